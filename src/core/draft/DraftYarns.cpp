// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftYarns.h"

#include "preview/YarnColours.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace carvolin {

SideYarns DistinctYarns(const Draft& draft, bool warp)
{
    const std::vector<int>& colours = warp ? draft.warpColours : draft.weftColours;
    const std::vector<int>& yarns = warp ? draft.warpYarns : draft.weftYarns;
    SideYarns side;
    side.ofThread.resize(colours.size());
    std::map<std::pair<int, int>, int> index; // (yarn, colour when no yarn) -> distinct yarn
    for (size_t i = 0; i < colours.size(); ++i) {
        const int yarn = i < yarns.size() ? yarns[i] : -1;
        const std::pair<int, int> key{yarn, yarn >= 0 ? -1 : colours[i]};
        auto [it, added] = index.try_emplace(key, static_cast<int>(side.yarns.size()));
        if (added) {
            DraftSideYarn y;
            y.warp = warp;
            y.yarn = yarn;
            y.paletteIndex = colours[i];
            if (colours[i] >= 0 && static_cast<size_t>(colours[i]) < draft.palette.size())
                y.colour = draft.palette[static_cast<size_t>(colours[i])];
            if (yarn >= 0) {
                const DraftYarn& d = draft.yarns[static_cast<size_t>(yarn)];
                y.name = d.name;
                y.yardsPerPound = d.yardsPerPound;
                y.yarnId = d.yarnId;
                y.colourName = d.colourName;
                y.costTenThousandths = d.costTenThousandths;
                if (d.colour.isValid())
                    y.colour = d.colour;
            }
            side.yarns.push_back(y);
        }
        side.ofThread[i] = it->second;
        ++side.yarns[static_cast<size_t>(it->second)].threads;
    }
    return side;
}

QString DraftYarnLabel(const DraftSideYarn& yarn)
{
    if (!yarn.name.isEmpty())
        return yarn.name;
    return (yarn.warp ? QCoreApplication::translate("DraftYarns", "Warp colour %1 (%2)")
                      : QCoreApplication::translate("DraftYarns", "Weft colour %1 (%2)"))
        .arg(yarn.paletteIndex + 1)
        .arg(SwatchText(yarn.colour));
}

DraftConstruction ConstructionOf(const Draft& draft)
{
    DraftConstruction c;
    c.warp = DistinctYarns(draft, true);
    c.weft = DistinctYarns(draft, false);

    // an end is the same as another when it is threaded alike in the same yarn
    std::vector<std::pair<uint64_t, int>> ends(draft.threading.size());
    for (size_t i = 0; i < ends.size(); ++i)
        ends[i] = {draft.threading[i], c.warp.ofThread[i]};
    c.warpRepeatEnds = RepeatLength(ends);
    c.warpRepeats = c.warpRepeatEnds > 0 ? static_cast<int64_t>(ends.size()) / c.warpRepeatEnds : 0;
    c.repeatEnds.assign(c.warp.yarns.size(), 0);
    c.extraEnds.assign(c.warp.yarns.size(), 0);
    for (size_t i = 0; i < ends.size(); ++i) {
        const auto yarn = static_cast<size_t>(c.warp.ofThread[i]);
        if (static_cast<int64_t>(i) < c.warpRepeatEnds)
            ++c.repeatEnds[yarn];
        else if (static_cast<int64_t>(i) >= c.warpRepeatEnds * c.warpRepeats)
            ++c.extraEnds[yarn];
    }

    c.weftRepeatPicks = RepeatLength(c.weft.ofThread);
    c.repeatPicks.assign(c.weft.yarns.size(), 0);
    for (int64_t p = 0; p < c.weftRepeatPicks; ++p)
        ++c.repeatPicks[static_cast<size_t>(c.weft.ofThread[static_cast<size_t>(p)])];
    return c;
}

namespace {

// sRGB to CIE L*a*b* under the D65 white
std::array<double, 3> Lab(const QColor& colour)
{
    const QColor c = colour.toRgb();
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.red());
    const double g = linear(c.green());
    const double b = linear(c.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

bool SameName(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

// The draft's name is the bank's description with or without the fibre.
bool NamesBankYarn(const QString& name, const BankYarn& bank)
{
    return SameName(bank.description, name) || SameName(bank.ownDescription, name);
}

// The words of a yarn's name, case-folded: "8/2" stays one word, so a count
// is matched whole and "8/2" never matches "2/8".
QStringList NameWords(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\s,;()\u2013\u2014]+"));
    QStringList words = text.toCaseFolded().split(breaks, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

// How many of the bank yarn's words the draft's name leaves out, when the bank
// yarn's description and fibre hold every word of the name (in any order);
// nullopt when one of the name's words is missing. Weavers write the same
// yarn as "8/2 Cotton" in a draft and "Cotton 8/2 Unmercerized" in the bank.
std::optional<int> ExtraWords(const QStringList& nameWords, const BankYarn& bank)
{
    QStringList bankWords = NameWords(bank.description);
    bankWords.append(NameWords(bank.ownDescription));
    bankWords.removeDuplicates();
    for (const QString& w : nameWords)
        if (!bankWords.contains(w))
            return std::nullopt;
    int extra = 0;
    for (const QString& w : bankWords)
        if (!nameWords.contains(w))
            ++extra;
    return extra;
}

} // namespace

double ColourDistance(const QColor& a, const QColor& b)
{
    const std::array<double, 3> x = Lab(a);
    const std::array<double, 3> y = Lab(b);
    return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

int GuessBankYarn(const DraftSideYarn& yarn, const std::vector<BankYarn>& bank)
{
    if (yarn.yarnId > 0) {
        for (size_t i = 0; i < bank.size(); ++i)
            if (bank[i].yarnId == yarn.yarnId && NamesBankYarn(yarn.name, bank[i]))
                return static_cast<int>(i);
    }
    const QString name = yarn.name.simplified();
    if (!name.isEmpty()) {
        for (size_t i = 0; i < bank.size(); ++i)
            if (NamesBankYarn(name, bank[i]) &&
                (yarn.colourName.isEmpty() || SameName(bank[i].colourName, yarn.colourName)))
                return static_cast<int>(i);
        for (size_t i = 0; i < bank.size(); ++i)
            if (NamesBankYarn(name, bank[i]))
                return static_cast<int>(i);
        const QStringList nameWords = NameWords(name);
        int bestByWords = -1;
        int fewestExtra = 0;
        double nearest = 0;
        for (size_t i = 0; i < bank.size() && !nameWords.isEmpty(); ++i) {
            const std::optional<int> extra = ExtraWords(nameWords, bank[i]);
            if (!extra)
                continue;
            // an unknown colour on either side counts as far as colours go
            const double d = bank[i].colour.isValid() && yarn.colour.isValid()
                                 ? ColourDistance(bank[i].colour, yarn.colour)
                                 : std::numeric_limits<double>::max();
            if (bestByWords < 0 || *extra < fewestExtra || (*extra == fewestExtra && d < nearest)) {
                bestByWords = static_cast<int>(i);
                fewestExtra = *extra;
                nearest = d;
            }
        }
        if (bestByWords >= 0)
            return bestByWords;
    }
    int best = -1;
    double bestDistance = 0;
    for (size_t i = 0; i < bank.size(); ++i) {
        if (!bank[i].colour.isValid() || !yarn.colour.isValid())
            continue;
        const double d = ColourDistance(bank[i].colour, yarn.colour);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    if (best < 0 && !bank.empty())
        best = 0;
    return best;
}

} // namespace carvolin
