// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/FabricDesign.h"
#include "file/FabricFileProblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <optional>

namespace carvolin {

// The name a design is saved under: a chosen name that does not contain
// ".txt" (exact case, anywhere) loses its blanks at both ends and gains
// ".txt"; any other name is used as chosen.
QString WithTextExtension(const QString& chosen);

// The lines of the fabric data file for a design saved at path, without
// line ends, in the order they are written.
QStringList FabricDataLines(const FabricDesign& design, const QString& path);

// The whole file: each line in Windows-1252 and ended by CR LF.
QByteArray FabricDataBytes(const FabricDesign& design, const QString& path);

// Where the writer's bytes go. Nothing counts as saved until Commit has
// succeeded; an output dropped before that leaves the old file alone.
class FabricOutput {
public:
    virtual ~FabricOutput() = default;
    virtual bool Open() = 0;
    virtual bool Write(QByteArrayView bytes) = 0;
    virtual bool Commit() = 0;
    virtual QString ErrorString() const = 0;
};

// Writes beside the named file and renames over it only on Commit, so a
// failure at any point leaves an existing file byte for byte as it was.
// Where the folder lets no new file be made beside it, an existing file that
// may be written is written in place instead. When neither works, the error
// names the folder or the file that refused.
class SaveFileOutput final : public FabricOutput {
public:
    explicit SaveFileOutput(const QString& path);

    bool Open() override;
    bool Write(QByteArrayView bytes) override;
    bool Commit() override;
    QString ErrorString() const override;

private:
    QSaveFile m_file;
    bool m_opened = false;
};

// Writes the design through output, line by line; the problem when any step
// fails, nothing when the whole file is in place.
std::optional<FabricFileProblem> WriteFabricData(const FabricDesign& design, const QString& path,
                                                 FabricOutput& output);

// WriteFabricData through a SaveFileOutput at path.
std::optional<FabricFileProblem> SaveFabricFile(const FabricDesign& design, const QString& path);

} // namespace carvolin
