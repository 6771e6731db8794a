// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabricFileWriter.h"

#include "common/Cp1252.h"
#include "common/NumberText.h"
#include "file/FabricFileLabels.h"
#include "file/TextBlanks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace carvolin {

namespace ff = fabricfile;

namespace {

// A line break inside a text would split its line in two and shift every
// record after it, so a stored text goes out on one line.
QString OnOneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// the same rounding as the grids and the bill of materials: the single's
// 7-digit text is what gets rounded
QString ThreeDecimals(float value)
{
    return PictureViaText(value, u"##0.000");
}

} // namespace

QString WithTextExtension(const QString& chosen)
{
    if (chosen.contains(QStringLiteral(".txt")))
        return chosen;
    return ff::TrimBlanks(chosen) + QStringLiteral(".txt");
}

QStringList FabricDataLines(const FabricDesign& d, const QString& path)
{
    QStringList lines;
    lines.reserve(13 + ff::WeftRecordLines * d.WeftYarnCount + ff::WarpRecordLines * d.WarpYarnCount);
    lines << ff::FileName + OnOneLine(ff::TrimBlanks(path));
    lines << ff::ReedWidth + SignSpaced(d.ReedWidth);
    lines << ff::PatternRepeat + SignSpaced(d.WeftPatternRepeat);
    lines << ff::PicksPerInch + SignSpaced(d.PicksPerInch);
    lines << ff::WarpRepeat + SignSpaced(d.WarpPatternRepeat);
    lines << ff::NumberOfWarpRepeats + SignSpaced(d.WarpRepeats);
    lines << ff::WarpEnds + SignSpaced(d.WarpEnds);
    lines << ff::WarpLength + SignSpaced(d.WarpLength);
    lines << ff::WarpWaste + SignSpaced(d.WarpWaste);

    lines << QString(ff::StartWeftLine);
    lines << ff::NumberOfWeftYarns + SignSpaced(d.WeftYarnCount);
    for (int i = 1; i <= d.WeftYarnCount; ++i) {
        const WeftYarnEntry& e = d.Weft(i);
        lines << ff::WeftNumber + SignSpaced(static_cast<int64_t>(i));
        lines << ff::YarnId + SignSpaced(e.YarnId);
        lines << ff::Description + OnOneLine(e.Description);
        lines << ff::Color + OnOneLine(e.Color);
        lines << ff::Yield + SignSpaced(e.Yield);
        lines << ff::Shots + SignSpaced(e.Shots);
        lines << ff::Weight + ThreeDecimals(e.Weight);
        lines << ff::Cost + ThreeDecimals(e.Cost);
    }

    lines << QString(ff::StartWarpLine);
    lines << ff::NumberOfWarpYarns + SignSpaced(d.WarpYarnCount);
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        const WarpYarnEntry& e = d.Warp(i);
        lines << ff::WarpNumber + SignSpaced(static_cast<int64_t>(i));
        lines << ff::YarnId + SignSpaced(e.YarnId);
        lines << ff::Description + OnOneLine(e.Description);
        lines << ff::Color + OnOneLine(e.Color);
        lines << ff::Yield + SignSpaced(e.Yield);
        lines << ff::RepeatEnds + SignSpaced(e.RepeatEnds);
        lines << ff::Shots + SignSpaced(e.Shots);
        lines << ff::Weight + ThreeDecimals(e.Weight);
        lines << ff::Cost + ThreeDecimals(e.Cost);
    }
    return lines;
}

QByteArray FabricDataBytes(const FabricDesign& design, const QString& path)
{
    QByteArray bytes;
    for (const QString& line : FabricDataLines(design, path))
        bytes += EncodeCp1252(line) + "\r\n";
    return bytes;
}

SaveFileOutput::SaveFileOutput(const QString& path) : m_file(path)
{
    // a weaver's own file in a shared folder that takes no new files
    m_file.setDirectWriteFallback(true);
}

bool SaveFileOutput::Open()
{
    m_opened = m_file.open(QIODevice::WriteOnly);
    return m_opened;
}

bool SaveFileOutput::Write(QByteArrayView bytes)
{
    return m_file.write(bytes.data(), bytes.size()) == bytes.size();
}

bool SaveFileOutput::Commit()
{
    return m_file.commit();
}

QString SaveFileOutput::ErrorString() const
{
    QString text = m_file.errorString();
    if (m_opened)
        return text;
    // say which of the two refused: the folder, the file, or both
    const QFileInfo file(m_file.fileName());
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        //: %1 is the system's own reason, %2 the folder
        return QCoreApplication::translate("FabricFileWriter", "%1: there is no folder %2")
            .arg(text, QDir::toNativeSeparators(folder.filePath()));
    const bool folderRefuses = !folder.isWritable();
    const bool fileRefuses = file.exists() && !file.isWritable();
    if (folderRefuses && fileRefuses)
        return QCoreApplication::translate(
                   "FabricFileWriter",
                   "%1: the folder %2 takes no new files and the file itself is read-only")
            .arg(text, QDir::toNativeSeparators(folder.filePath()));
    if (folderRefuses)
        return QCoreApplication::translate("FabricFileWriter", "%1: the folder %2 takes no new files")
            .arg(text, QDir::toNativeSeparators(folder.filePath()));
    if (fileRefuses)
        return QCoreApplication::translate("FabricFileWriter", "%1: the file is read-only").arg(text);
    return text;
}

std::optional<FabricFileProblem> WriteFabricData(const FabricDesign& design, const QString& path,
                                                 FabricOutput& output)
{
    const auto problem = [&](const QString& what) {
        return FabricFileProblem{path, 0, what.arg(output.ErrorString())};
    };
    if (!output.Open())
        return problem(
            QCoreApplication::translate("FabricFileWriter", "The file could not be created (%1)."));
    for (const QString& line : FabricDataLines(design, path))
        if (!output.Write(EncodeCp1252(line) + "\r\n"))
            return problem(QCoreApplication::translate("FabricFileWriter", "Writing the file failed (%1)."));
    if (!output.Commit())
        return problem(
            QCoreApplication::translate("FabricFileWriter", "The file could not be completed (%1)."));
    return std::nullopt;
}

std::optional<FabricFileProblem> SaveFabricFile(const FabricDesign& design, const QString& path)
{
    SaveFileOutput output(path);
    return WriteFabricData(design, path, output);
}

} // namespace carvolin
