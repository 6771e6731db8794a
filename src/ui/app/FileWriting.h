// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file/FileFolders.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace carvolin {

class PageHost;

// Asks for the file to write, with the extension added when the user left it
// out and the question about an existing file; empty when cancelled.
QString ChooseFileToWrite(PageHost& frame, FileKind kind, const QString& title, const QString& filter,
                          const QString& extension);
// Writes the whole file or, when that fails, leaves any file that was there
// as it was and tells the user (what names the contents).
bool WriteWhole(PageHost& frame, const QString& path, const QByteArray& bytes, const QString& what);

// For a file of columns written in a language other than English: whether
// its headings and words are to be in English, for other programs to read
// (true), or in the weaver's language (false); nothing when she cancels.
// In English nothing is asked.
std::optional<bool> AskForOtherPrograms(PageHost& frame);

} // namespace carvolin
