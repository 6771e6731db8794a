// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte Windows-1252 text of the fabric data files, which weavers
// move between this program and older Windows ones.
namespace carvolin {

// One byte per character; a character the code page cannot hold becomes "?".
QByteArray EncodeCp1252(QStringView text);

// One character per byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same
// number, as Windows reads them, so they are written back unchanged.
QString DecodeCp1252(QByteArrayView bytes);

} // namespace carvolin
