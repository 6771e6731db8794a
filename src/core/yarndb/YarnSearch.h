// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

namespace carvolin {

// Finding a yarn by a few words typed ("navy cotton 5/2"): a yarn is found
// when each word typed starts one of the words of its texts, in any order,
// without regard to case or accents ("fil" finds "Filé"). A size such as
// "5/2" or "8.5" is one word; any other mark between letters parts words, so
// "green" finds "Blue-Green".

// The texts of a yarn made ready for the search once, when it is read:
// every word folded and each one after a blank (" navy cotton 5/2").
QString SearchText(std::initializer_list<QStringView> texts);
QString SearchText(QStringView text);

// The search text of one yarn: its texts as above, and its number, which
// only the whole number typed finds (typing 11018 finds yarn 11018, not
// yarn 110185, nor a yarn whose yield or notes hold 11018 as part of a
// longer figure). The yarn bank table and the weft and warp pick lists find
// a yarn by this one rule.
QString YarnSearchText(QStringView number, std::initializer_list<QStringView> texts);

// The words typed, folded the same way, each with the blank that starts a
// word in front; empty when nothing but blanks was typed.
QStringList SearchWords(QStringView typed);

// True when every word (as SearchWords gives them) starts a word of
// searchText (as SearchText gives it), or is the yarn's whole number (as
// YarnSearchText gives it); no words at all find every yarn.
bool HoldsEveryWord(QStringView searchText, const QStringList& words);

} // namespace carvolin
