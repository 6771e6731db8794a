// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "design/CostsPerPound.h"
#include "design/DesignGrids.h"
#include "design/WarpOperations.h"
#include "draft/DraftWriter.h"
#include "draft/WifReader.h"
#include "file/FabricFileReader.h"
#include "file/FabricFileWriter.h"
#include "file/FileFolders.h"
#include "file/RecoveryFile.h"
#include "planner/FinishedSizePlan.h"
#include "session/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace carvolin {

namespace {

// Both file dialogs offer the same three choices, text files first, and
// open in the folder of the design last saved or read. The text
// files' caption has no blank before its pattern: "Text Files(*.txt)".
FileDialogSettings FabricDialogSettings(const QString& title)
{
    FileDialogSettings settings;
    settings.title = title;
    settings.filters = {QStringLiteral("All Files (*.*)"), QStringLiteral("Text Files(*.txt)"),
                        QStringLiteral("Batch Files (*.bat)")};
    settings.selectedFilter = 1;
    settings.startFolder = StartFolder(FileKind::Design);
    return settings;
}

} // namespace

namespace {

// The plan a design was made from, in its file beside the design (which
// keeps its fields); a plan file a design made otherwise left there would
// otherwise come back with it. False with the reason when it cannot be written.
bool SaveDesignPlan(const AppState& state, const QString& designPath, QString* problem)
{
    const QString path = DesignPlanPath(designPath);
    if (!state.DesignPlan) {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && ReadPlanFile(old.read(1 << 16))) {
            old.close();
            old.remove();
        }
        return true;
    }
    QSaveFile file(path);
    const QByteArray bytes = WritePlanFile(*state.DesignPlan);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *problem =
        QStringLiteral("The Design Was Saved, But The Plan It Was Made From Could Not Be Written To %1 "
                       "(%2).\r\nPlease Save The Design Again In Another Folder.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

std::shared_ptr<const PlanTexts> ReadDesignPlan(const QString& designPath)
{
    QFile file(DesignPlanPath(designPath));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::optional<PlanTexts> plan = ReadPlanFile(file.read(1 << 16));
    return plan ? std::make_shared<const PlanTexts>(std::move(*plan)) : nullptr;
}

} // namespace

bool MainFrame::SaveDesignDraft(const QString& designPath)
{
    if (QString problem; !SaveDesignPlan(State(), designPath, &problem)) {
        Ask().Message(problem);
        return false;
    }
    // the fabric file keeps its fields; the draft goes in a file of its own beside it
    const QString draftPath = DesignDraftPath(designPath);
    const std::shared_ptr<const Draft>& draft = State().WovenDraft;
    if (!draft) {
        // a draft this design once had would otherwise come back with it
        QFile old(draftPath);
        if (old.open(QIODevice::ReadOnly) && IsDesignDraft(old.read(1 << 20))) {
            old.close();
            old.remove();
        }
        return true;
    }
    QSaveFile file(draftPath);
    const QByteArray bytes = WriteDesignDraft(*draft, QStringLiteral(CARVOLIN_VERSION));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    Ask().Message(QStringLiteral("The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).\r\n"
                                 "Please Save The Design Again In Another Folder.")
                      .arg(QDir::toNativeSeparators(draftPath), file.errorString()));
    return false;
}

std::shared_ptr<const Draft> MainFrame::ReadDesignDraft(const QString& designPath)
{
    const QString draftPath = DesignDraftPath(designPath);
    QFile file(draftPath);
    if (!file.exists())
        return nullptr;
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!IsDesignDraft(bytes))
        return nullptr; // a WIF file of the same name that Carvolin did not keep for this design
    WifReadResult read = ReadWif(bytes);
    if (!read.draft) {
        Ask().Message(QStringLiteral("The Draft Kept Beside The Design, %1, Cannot Be Read.\r\n%2\r\n"
                                     "The Design Is Shown Without Its Draft.")
                          .arg(QDir::toNativeSeparators(draftPath), read.problem.Message()));
        return nullptr;
    }
    return std::make_shared<const Draft>(std::move(*read.draft));
}

bool MainFrame::SaveFabricData()
{
    return SaveDesign() != SaveOutcome::Failed;
}

MainFrame::SaveOutcome MainFrame::SaveDesign()
{
    const FileDialogSettings settings = FabricDialogSettings(QStringLiteral("Save Fabric Data"));
    Ask().ProcessPendingEvents();
    const QString chosen = Ask().SaveFileName(settings);
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled; // nothing chosen, nothing to lose

    const QString path = WithTextExtension(chosen);
    RememberFolder(FileKind::Design, path);
    if (!MayReplaceFile(path))
        return SaveOutcome::Cancelled;
    Ask().Message(path);
    if (const auto problem = SaveFabricFile(State().Design, path)) {
        Ask().Message(SaveProblemMessage(*problem));
        return SaveOutcome::Failed;
    }
    if (!SaveDesignDraft(path))
        return SaveOutcome::Failed;
    State().History.MarkSaved();
    State().History.Renamed(m_designPath, path);
    m_designPath = path;
    m_recovery->Remove(); // the file saved holds it all now
    UpdateEditActions();
    m_recent.Add(path);
    RefreshRecentMenu();
    return SaveOutcome::Saved;
}

bool MainFrame::MayReplaceFile(const QString& path)
{
    // the save dialogs leave the question of an existing file to the program
    return !QFileInfo::exists(path) ||
           Ask().Message(path + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                         MessageButtons::YesNoDefaultNo) == MessageAnswer::Yes;
}

void MainFrame::ReadFabricData()
{
    if (!MayReplaceDesign())
        return;
    const FileDialogSettings settings = FabricDialogSettings(QStringLiteral("Read Fabric Data"));
    Ask().ProcessPendingEvents();
    const QString path = Ask().OpenFileName(settings);
    if (path.isEmpty())
        return; // the design stays as it was
    RememberFolder(FileKind::Design, path);
    ReadDesignFile(path);
}

void MainFrame::ReadRecentDesign(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        Ask().Message(QStringLiteral("This Fabric File Can No Longer Be Found:\n%1\n"
                                     "It Has Been Taken Off The List Of Recent Designs. "
                                     "Use Read File To Look For It Elsewhere.")
                          .arg(QDir::toNativeSeparators(path)));
        m_recent.Remove(path);
        RefreshRecentMenu();
        return;
    }
    if (!MayReplaceDesign())
        return;
    ReadDesignFile(path);
}

void MainFrame::ReadDesignFile(const QString& path)
{
    // The file is read apart from the design on show, so a file that cannot
    // be read costs the weaver nothing.
    const FabricReadResult read = ReadFabricFile(path, State().Design);
    if (read.problem) {
        Ask().Message(ReadProblemMessage(*read.problem));
        return;
    }
    ShowDesignRead(read, path);

    // the design read is the one on file: nothing unsaved, and it heads the recent designs
    State().History.MarkSaved();
    UpdateEditActions();
    m_recent.Add(path);
    RefreshRecentMenu();
}

void MainFrame::ShowDesignRead(const FabricReadResult& read, const QString& path)
{
    // a draft kept beside the design's file comes back with it
    std::shared_ptr<const Draft> draft = path.isEmpty() ? nullptr : ReadDesignDraft(path);

    AppState& state = State();
    // the file keeps no prices: they come back from the yarn bank the pick
    // lists read, and the warp rows carry the waste for the length read
    FabricDesign design = read.design;
    Warp();
    RestoreCostsPerPound(design, PickListCosts(state));
    RecomputeWarpYarns(design);

    DesignSnapshot before = Snapshot(); // reading a file can be undone
    ResetDesign(state);
    state.Design = design;
    state.WovenDraft = std::move(draft);
    state.DesignPlan = path.isEmpty() ? nullptr : ReadDesignPlan(path);
    m_designPath = path;
    state.FileRead = path;
    RefreshWeftGrid(state);
    RefreshWarpGrid(state);
    RecordChange(std::move(before));
}

} // namespace carvolin
