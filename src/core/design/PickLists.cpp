// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickLists.h"

#include "common/NumberText.h"
#include "design/DesignText.h"
#include "design/DesignWorkspace.h"
#include "units/ShownFigures.h"

#include <QStringBuilder>

#include <charconv>
#include <cmath>
#include <iterator>

namespace carvolin {

namespace {

// The sign-spaced text of a yield or an identifier. They are whole numbers
// in practice, and the integer's digits are the same text the general
// significant-digit form gives below 10^15, made without a new string.
void AppendSpacedWholeOrNot(QString& out, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        const auto whole = static_cast<int64_t>(value);
        if (whole >= 0)
            out += u' ';
        char digits[24];
        const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), whole);
        out += QLatin1String(digits, static_cast<qsizetype>(end.ptr - digits));
    } else {
        out += SignSpaced(value);
    }
}

// The text without the blanks at either end (blanks only, as the warp list
// has always trimmed them).
QStringView TrimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// True when the description already names the fibre as a word of its own
// ("Linen 16/2 Natural" of a linen): the fibre is then not put in front
// again.
bool SaysFibre(QStringView description, QStringView fibre)
{
    fibre = TrimmedBlanks(fibre);
    if (fibre.isEmpty())
        return false;
    for (qsizetype at = description.indexOf(fibre, 0, Qt::CaseInsensitive); at >= 0;
         at = description.indexOf(fibre, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + fibre.size();
        if ((at == 0 || !description[at - 1].isLetterOrNumber()) &&
            (end == description.size() || !description[end].isLetterOrNumber()))
            return true;
    }
    return false;
}

} // namespace

YarnChoiceFiller::YarnChoiceFiller(DesignWorkspace& state, QStringList* weftItems, QStringList* warpItems,
                                   PickListForm cacheForm)
    : m_state(state), m_weftItems(weftItems), m_warpItems(warpItems),
      m_weftCache(cacheForm == PickListForm::Weft)
{
    // the lists were as long the last time they were read: room for as many
    // items again saves growing them step by step
    const auto expected = static_cast<qsizetype>(state.YarnChoices.size());
    for (QStringList* items : {weftItems, warpItems})
        if (items)
            items->reserve(expected);
}

void YarnChoiceFiller::Add(const YarnChoiceRow& row)
{
    const std::optional<int32_t> yards = row.yield ? ToInt32(*row.yield) : std::nullopt;
    if (!row.id || !yards || !row.cost)
        return;
    // A bank kept by another program may number its yarns past what a
    // design's file keeps (16 bits): such a yarn is offered all the same,
    // with its number in its item, and goes into a design numbered 0.
    const int16_t yarnId = ToInt16(*row.id).value_or(int16_t{0});

    const QLatin1Char blank(' ');
    m_tail.resize(0);
    m_tail += blank;
    // the yield in the units on show; what a design takes stays yd/lb
    if (m_state.Units == UnitSystem::Metric) {
        m_tail += blank;
        m_tail += ShownYieldText(*yards, m_state.Units, &m_state.Typed);
        m_tail += QLatin1String(" m/kg  ID:");
    } else {
        AppendSpacedWholeOrNot(m_tail, *row.yield);
        m_tail += QLatin1String(" yds/lb  ID:");
    }
    AppendSpacedWholeOrNot(m_tail, *row.id);
    // each item is made in one allocation
    if (m_weftItems)
        m_weftItems->append(QString(blank % row.color % blank % row.fiber % blank % row.name % m_tail));
    if (m_warpItems)
        m_warpItems->append(QString(blank % TrimmedBlanks(row.color) % blank % TrimmedBlanks(row.fiber) %
                                    blank % TrimmedBlanks(row.name) % m_tail));

    ++m_loaded;
    if (m_state.YarnChoices.size() < m_loaded)
        m_state.YarnChoices.resize(m_loaded);
    YarnChoice& choice = m_state.Choice(static_cast<int>(m_loaded));
    choice.YarnId = yarnId;
    choice.Yield = *yards;
    choice.CostPerPound = *row.cost;
    m_scratch.resize(0);
    const bool fibreSaid = SaysFibre(row.name, row.fiber);
    if (m_weftCache) {
        if (fibreSaid)
            m_scratch += blank % row.name;
        else
            m_scratch += blank % row.fiber % blank % row.name;
        choice.Description.Set(m_scratch);
        m_scratch.resize(0);
        m_scratch += blank % row.color;
        choice.Color.Set(m_scratch);
    } else {
        if (fibreSaid)
            m_scratch += row.name;
        else
            m_scratch += row.fiber % blank % row.name;
        choice.Description.Set(m_scratch);
        choice.Color.Set(row.color);
    }
}

} // namespace carvolin
