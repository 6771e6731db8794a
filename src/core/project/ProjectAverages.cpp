// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectAverages.h"

#include "common/NumberEntry.h"
#include "draft/Draft.h"
#include "planner/FinishedSizePlan.h"
#include "preview/ClothThreads.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace carvolin {

namespace {

// Fibres and weaves are compared as words, whatever their case and spacing.
QString Folded(const QString& text)
{
    return text.simplified().toCaseFolded();
}

Measure LossOf(const RealFigures& f, PlanLoss loss)
{
    switch (loss) {
    case PlanLoss::TakeUp:
        return f.TakeUp;
    case PlanLoss::LengthShrinkage:
        return f.LengthShrinkage;
    case PlanLoss::DrawIn:
        return f.DrawIn;
    case PlanLoss::WidthShrinkage:
        return f.WidthShrinkage;
    }
    return std::nullopt;
}

bool SameYarn(const ClothLike& a, const ClothLike& b)
{
    if (a.YarnId > 0 && b.YarnId > 0)
        return a.YarnId == b.YarnId;
    return !Folded(a.YarnDescription).isEmpty() && Folded(a.YarnDescription) == Folded(b.YarnDescription);
}

bool SameFibre(const ClothLike& a, const ClothLike& b)
{
    return !Folded(a.Fibre).isEmpty() && Folded(a.Fibre) == Folded(b.Fibre);
}

bool SameWeave(const ClothLike& a, const ClothLike& b)
{
    return !Folded(a.Weave).isEmpty() && Folded(a.Weave) == Folded(b.Weave);
}

} // namespace

QString DraftWeave(const Draft& draft)
{
    if (!draft.title.trimmed().isEmpty())
        return draft.title.simplified();
    // What the cloth is: which shafts each end is on and which each pick lifts.
    // The name is kept with each project record and compared with other
    // records' weaves, so it stays the same in every language.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](uint64_t v) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v));
    };
    add(draft.risingShed ? 1 : 0);
    add(draft.threading.size());
    for (uint64_t shafts : draft.threading)
        add(shafts);
    const std::vector<uint64_t> picks = AllPickShafts(draft);
    add(picks.size());
    for (uint64_t shafts : picks)
        add(shafts);
    return QStringLiteral("%1-Shaft Draft %2")
        .arg(draft.shafts)
        .arg(QString::fromLatin1(hash.result().toHex().left(6).toUpper()));
}

ClothLike ClothOf(const ProjectRecord& record)
{
    ClothLike like;
    like.Weave = record.Weave;
    if (const ProjectYarn* main = MainWarpYarn(record)) {
        like.Fibre = main->Fibre;
        like.YarnId = main->YarnId;
        like.YarnDescription = main->Description;
    }
    return like;
}

QString OfferedAverage::Text() const
{
    //: "your linen, plain weave: 11.5 % over 4 projects"; %1 names the yarn, fibre or weave alike
    return QCoreApplication::translate("ProjectAverages", "your %1: %2 over %3 projects")
        .arg(Likeness, LocalFiguresIn(PercentText(Percent)))
        .arg(Projects);
}

QString OfferedAverage::BoxText() const
{
    return PlanNumber(Percent, 1);
}

std::optional<OfferedAverage> OfferAverage(const std::vector<ProjectRecord>& projects, const ClothLike& like,
                                           PlanLoss loss)
{
    struct Likeness {
        bool yarn, fibre, weave;
    };
    const Likeness tries[] = {
        {true, false, true},  {false, true, true},  {true, false, false},
        {false, true, false}, {false, false, true},
    };
    for (const Likeness& t : tries) {
        double sum = 0;
        int count = 0;
        for (const ProjectRecord& record : projects) {
            if (!record.Finished.isValid())
                continue;
            const ClothLike other = ClothOf(record);
            if ((t.yarn && !SameYarn(like, other)) || (t.fibre && !SameFibre(like, other)) ||
                (t.weave && !SameWeave(like, other)))
                continue;
            const Measure value = LossOf(ComputeRealFigures(record), loss);
            if (!value)
                continue;
            sum += *value;
            ++count;
        }
        if (count < FewestProjectsForAnAverage)
            continue;
        QStringList words;
        if (t.yarn)
            words << like.YarnDescription.simplified();
        if (t.fibre)
            words << like.Fibre.simplified().toLower();
        if (t.weave) {
            // a weave the program names is named in the language on show, as
            // its lists name it; the English name and the weaver's own words
            // stay in the lower case the sentence reads them in
            const QString caption = StoredWeaveCaption(like.Weave);
            words << (caption == like.Weave ? like.Weave.simplified().toLower() : caption);
        }
        return OfferedAverage{sum / count, count, words.join(QStringLiteral(", "))};
    }
    return std::nullopt;
}

} // namespace carvolin
