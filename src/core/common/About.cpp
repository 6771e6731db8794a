// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <csv.h>

#ifndef CARVOLIN_VERSION
#define CARVOLIN_VERSION "0"
#endif

namespace carvolin {

QString AboutText()
{
    const QString csvVersion = QStringLiteral("%1.%2.%3").arg(CSV_MAJOR).arg(CSV_MINOR).arg(CSV_RELEASE);
    return QCoreApplication::translate(
               "About",
               "Carvolin %1\n"
               "Yarn weight and cost planning for hand weavers.\n"
               "\n"
               "Carvolin is free software: you can redistribute it and/or modify it under the terms "
               "of the GNU General Public License, version 3 or (at your option) any later version "
               "(GPL-3.0-or-later). It comes with no warranty. The full licence is in the file LICENSE "
               "that comes with the program, and at https://www.gnu.org/licenses/gpl-3.0.html.\n"
               "\n"
               "Built with:\n"
               "Qt %2, GNU LGPL version 3 (LGPL-3.0-only)\n"
               "SQLite, through Qt's SQL driver, public domain\n"
               "libcsv %3, GNU LGPL version 2.1 or later (LGPL-2.1-or-later)")
        .arg(QStringLiteral(CARVOLIN_VERSION), QString::fromLatin1(qVersion()), csvVersion);
}

} // namespace carvolin
