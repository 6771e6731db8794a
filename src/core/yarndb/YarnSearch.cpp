// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnSearch.h"

namespace carvolin {

namespace {

bool IsWordPart(QChar c)
{
    // plain ASCII, as nearly every yarn's text is, is decided here at once
    if (const char16_t u = c.unicode(); u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'/' || u == u'.';
    return c.isLetterOrNumber() || c.isMark();
}

// Appends the folded words of text, each after a blank. Anything but plain
// ASCII is taken apart into letters and accents first, and the accents left out.
void AppendWords(QString& out, QStringView text)
{
    bool inWord = false;
    auto add = [&](QChar c) {
        if (!IsWordPart(c)) {
            inWord = false;
            return;
        }
        const char16_t u = c.unicode();
        if (u >= 0x80 && c.isMark())
            return;
        if (!inWord)
            out += u' ';
        inWord = true;
        // folding plain ASCII is taking the capitals down
        if (u < 0x80)
            out += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        else
            out += c.toCaseFolded();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            add(c);
            continue;
        }
        const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
        for (const QChar part : parts)
            add(part);
    }
    // a full stop ends a sentence more often than it starts a decimal
    if (out.endsWith(u'.'))
        out.chop(1);
}

} // namespace

QString SearchText(std::initializer_list<QStringView> texts)
{
    // room for every letter and a blank between each: plain text never
    // makes more, so the text is made in one allocation
    qsizetype room = 0;
    for (const QStringView text : texts)
        room += 2 * text.size();
    QString out;
    out.reserve(room);
    for (const QStringView text : texts)
        AppendWords(out, text);
    return out;
}

QString SearchText(QStringView text)
{
    return SearchText({text});
}

namespace {

// The number stands before the words, between two marks no word holds.
constexpr char16_t NumberMark = u'\x1F';

} // namespace

QString YarnSearchText(QStringView number, std::initializer_list<QStringView> texts)
{
    QString out = QString(NumberMark) + number.trimmed().toString() + NumberMark;
    out += SearchText(texts);
    return out;
}

QStringList SearchWords(QStringView typed)
{
    QStringList words;
    const QString folded = SearchText(typed);
    for (const QStringView word : QStringView(folded).split(u' ', Qt::SkipEmptyParts))
        words << u' ' + word.toString();
    return words;
}

bool HoldsEveryWord(QStringView searchText, const QStringList& words)
{
    QStringView number;
    QStringView text = searchText;
    if (searchText.startsWith(NumberMark)) {
        const qsizetype end = searchText.indexOf(NumberMark, 1);
        number = searchText.mid(1, end - 1);
        text = searchText.mid(end + 1);
    }
    for (const QString& word : words)
        if (!text.contains(word) && !(!number.isEmpty() && QStringView(word).mid(1) == number))
            return false;
    return true;
}

} // namespace carvolin
