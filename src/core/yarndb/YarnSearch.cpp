// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnSearch.h"

namespace carvolin {

namespace {

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'/' || c == u'.';
}

// Appends the folded words of text, each after a blank. Plain ASCII, as
// nearly every yarn's text is, is folded here a letter at a time; anything
// else is taken apart into letters and accents first, and the accents left out.
void AppendWords(QString& out, QStringView text)
{
    bool inWord = false;
    auto add = [&](QChar c) {
        if (!IsWordPart(c)) {
            inWord = false;
            return;
        }
        if (c.isMark())
            return;
        if (!inWord)
            out += u' ';
        inWord = true;
        out += c.toCaseFolded();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const char16_t u = c.unicode(); u < 0x80) {
            // no marks here, and folding is taking the capitals down
            const bool lower = u >= u'a' && u <= u'z';
            const bool upper = u >= u'A' && u <= u'Z';
            if (!lower && !upper && !(u >= u'0' && u <= u'9') && u != u'/' && u != u'.') {
                inWord = false;
                continue;
            }
            if (!inWord)
                out += u' ';
            inWord = true;
            out += QChar(upper ? char16_t(u + (u'a' - u'A')) : u);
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
    for (const QString& word : words)
        if (!searchText.contains(word))
            return false;
    return true;
}

} // namespace carvolin
