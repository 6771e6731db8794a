// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QByteArray>
#include <QString>

namespace carvolin {

// A draft as a WIF 1.1 file, CR LF lines in Windows-1252: everything ReadWif
// reads, so reading it back gives the same draft. Carvolin's own yarns go in
// its private section as the design export writes them.
QByteArray WriteDraftWif(const Draft& draft, const QString& sourceVersion);

// The draft kept beside a saved design says so in a private section of its
// own, so that a WIF file the weaver exported to the same name is never
// taken for it.
QByteArray WriteDesignDraft(const Draft& draft, const QString& sourceVersion);
bool IsDesignDraft(QByteArrayView bytes);

// Where the draft of the design file `designPath` is kept: beside it, the
// same name ending in .wif.
QString DesignDraftPath(const QString& designPath);

} // namespace carvolin
