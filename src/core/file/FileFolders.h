// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace carvolin {

// The kinds of file the weaver saves or reads, each remembered apart: the
// designs in one folder, the PDFs in another.
enum class FileKind { Design, Pdf, Csv, Wif, Picture };

// Where a file dialog for this kind opens: the folder the last file of the
// kind was saved to or read from, at first (or when that folder is gone)
// the user's Documents folder, never the program's own folder.
QString StartFolder(FileKind kind);

// Remembers the folder of filePath, just saved or read, in the user's
// settings, so the next start opens there too.
void RememberFolder(FileKind kind, const QString& filePath);

} // namespace carvolin
