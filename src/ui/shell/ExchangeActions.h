// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FileWriting.h"

#include "file/FileFolders.h"
#include "preview/ClothThreads.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class QMenu;

namespace carvolin {

class MainFrame;

// The File menu's exports and imports: the yarn bank and the suppliers as
// CSV for a spreadsheet, yarn lists brought in from CSV, and the design as a
// WIF file for weaving programs.
void AddExchangeMenuItems(MainFrame& frame, QMenu* file);

// The yarn database, or nothing when it cannot be reached (the user has been told).
std::optional<QSqlDatabase> OpenYarnDatabase(MainFrame& frame);

// Each asks for a file, tells the user what went wrong if anything did, and
// changes nothing else; true when a file was written or yarns were stored.
bool ExportYarnBank(MainFrame& frame);
bool ExportSuppliers(MainFrame& frame);
bool ImportYarns(MainFrame& frame);
bool ExportMaterials(MainFrame& frame);
// The design as a WIF draft in the given weave; the File menu's item writes
// plain weave unless another weave is handed in.
bool ExportWif(MainFrame& frame, Weave weave = Weave::Plain);

} // namespace carvolin
