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

QString SearchText(const QStringList& texts)
{
    QString out;
    for (const QString& text : texts)
        AppendWords(out, text);
    return out;
}

QString SearchText(QStringView text)
{
    QString out;
    AppendWords(out, text);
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
    for (const QString& word : words)
        if (!searchText.contains(word))
            return false;
    return true;
}

} // namespace carvolin
