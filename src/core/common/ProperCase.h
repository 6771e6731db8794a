// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/FixedText.h"

#include <QString>

namespace carvolin {

// Upper-cases the first letter of each word and lower-cases the rest. The
// converted text also replaces the text given, so a stored field handed in
// comes back converted. A letter after two blanks stays lower case, and a
// text that ends in a blank gains one more blank.
QString ProperCase(QString& text);

// The same for a fixed-length field: the converted text is stored back by the
// field's own rule (cut to its length) and returned whole.
template <int N> QString ProperCase(FixedText<N>& field)
{
    QString text = field.Text();
    const QString converted = ProperCase(text);
    field.Set(converted);
    return converted;
}

} // namespace carvolin
