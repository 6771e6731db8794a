// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace carvolin::fabricfile {

// Blanks (spaces, not tabs) removed at both ends, as the file's lines and
// the chosen names are trimmed.
inline QString TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin).toString();
}

} // namespace carvolin::fabricfile
