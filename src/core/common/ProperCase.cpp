// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProperCase.h"

namespace carvolin {

QString ProperCase(QString& text)
{
    const QString lower = text.toLower();
    const qsizetype n = lower.size();
    QString result;
    result.reserve(n + 1);
    auto charAt = [&](qsizetype pos) { return pos < n ? lower[pos] : QChar(u' '); };
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = lower[i];
        if (i == 0)
            c = c.toUpper();
        if (c == u' ') {
            // the character after a blank starts a word
            result.append(u' ');
            ++i;
            result.append(charAt(i).toUpper());
        } else {
            result.append(c);
        }
    }
    text = result;
    return result;
}

} // namespace carvolin
