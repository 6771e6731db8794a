// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace carvolin {

// A section of its own that a file carries after the draft, such as the
// yarns of the design it was made from: other programs pass over private
// sections.
struct WifSection {
    QString name;
    std::vector<std::pair<QString, QString>> keys; // key, value, in order
};

// How a file is written beyond the draft itself. A draft read from a file is
// written so that reading it back gives the same draft (spacing to the last
// digit, no default colours). A design's export writes the spacing as a
// weaver would read it and names each side's default colour, as drafting
// programs that colour only the threads that differ expect.
struct WifLayout {
    int spacingDigits = 17;            // significant digits of a thread spacing
    bool defaultThreadColours = false; // WARP and WEFT name their first thread's colour
    std::vector<WifSection> privateSections;
};

// A draft as a WIF 1.1 file, CR LF lines in Windows-1252: everything ReadWif
// reads, so reading it back gives the same draft. Carvolin's own yarns go in
// its private section as the design export writes them. This is the one
// writer of WIF files: the design export makes a draft and writes it here.
QByteArray WriteDraftWif(const Draft& draft, const QString& sourceVersion, const WifLayout& layout = {});

// The draft kept beside a saved design says so in a private section of its
// own, so that a WIF file the weaver exported to the same name is never
// taken for it.
QByteArray WriteDesignDraft(const Draft& draft, const QString& sourceVersion);
bool IsDesignDraft(QByteArrayView bytes);

// Where the draft of the design file `designPath` is kept: beside it, the
// same name ending in .wif.
QString DesignDraftPath(const QString& designPath);

} // namespace carvolin
