// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDocument.h"

#include <QCoreApplication>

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
#include <QLocale>
#include <QSaveFile>
#include <QTimer>

namespace carvolin {

DesignDocument::DesignDocument(AppState& state, Dialogs& dialogs, const QString& recoveryFolder,
                               QObject* parent)
    : QObject(parent), m_state(state), m_dialogs(dialogs),
      m_recovery(std::make_unique<RecoveryFile>(recoveryFolder)), m_recoveryFolder(recoveryFolder)
{
    // each change is in the recovery file within a second, several changes
    // in that second written once
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(1000);
    connect(m_recoveryTimer, &QTimer::timeout, this, &DesignDocument::KeepRecovery);
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::ScheduleRecovery()
{
    if (!m_recoveryTimer->isActive())
        m_recoveryTimer->start();
}

void DesignDocument::EndRecovery()
{
    m_recoveryTimer->stop();
    m_recovery->Remove();
}

bool DesignDocument::SaveFabricData()
{
    return SaveDesign(SaveWhere::Ask) != SaveOutcome::Failed;
}

bool DesignDocument::SaveFabricDataInPlace()
{
    return SaveDesign(SaveWhere::InPlace) != SaveOutcome::Failed;
}

void DesignDocument::StartNew()
{
    {
        const DesignSnapshot before = Snapshot();
        ResetDesign(m_state);
        // the emptied grids keep their column headers, so they are read out
        DrawWeftGridHeader(m_state);
        DrawWarpGridHeader(m_state);
        // the new design has no file yet
        m_path.clear();
        m_state.FileRead.clear();
        RecordChange(before);
    }
    m_state.History.MarkSaved(); // a new design has nothing to lose yet
    emit Changed();
}

bool DesignDocument::Undo()
{
    if (!m_state.History.CanUndo())
        return false;
    Restore(m_state.History.Undo(Snapshot()));
    emit Changed();
    return true;
}

bool DesignDocument::Redo()
{
    if (!m_state.History.CanRedo())
        return false;
    Restore(m_state.History.Redo(Snapshot()));
    emit Changed();
    return true;
}

namespace {

// Both file dialogs offer the same three choices, text files first, and
// open in the folder of the design last saved or read. The text
// files' caption has no blank before its pattern: "Text Files(*.txt)".
FileDialogSettings FabricDialogSettings(const QString& title)
{
    FileDialogSettings settings;
    settings.title = title;
    settings.filters = {QCoreApplication::translate("DesignDocument", "All Files (*.*)"),
                        QCoreApplication::translate("DesignDocument", "Text Files(*.txt)"),
                        QCoreApplication::translate("DesignDocument", "Batch Files (*.bat)")};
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
        QCoreApplication::translate(
            "DesignDocument", "The Design Was Saved, But The Plan It Was Made From Could Not Be Written "
                              "To %1 (%2).\r\nPlease Save The Design Again In Another Folder.")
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

bool DesignDocument::SaveDesignDraft(const QString& designPath)
{
    if (QString problem; !SaveDesignPlan(m_state, designPath, &problem)) {
        m_dialogs.Message(problem);
        return false;
    }
    // the fabric file keeps its fields; the draft goes in a file of its own beside it
    const QString draftPath = DesignDraftPath(designPath);
    const std::shared_ptr<const Draft>& draft = m_state.WovenDraft;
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
    m_dialogs.Message(tr("The Design Was Saved, But Its Draft Could Not Be Written To %1 (%2).\r\n"
                         "Please Save The Design Again In Another Folder.")
                          .arg(QDir::toNativeSeparators(draftPath), file.errorString()));
    return false;
}

std::shared_ptr<const Draft> DesignDocument::ReadDesignDraft(const QString& designPath)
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
        m_dialogs.Message(tr("The Draft Kept Beside The Design, %1, Cannot Be Read.\r\n%2\r\n"
                             "The Design Is Shown Without Its Draft.")
                              .arg(QDir::toNativeSeparators(draftPath), read.problem.Message()));
        return nullptr;
    }
    return std::make_shared<const Draft>(std::move(*read.draft));
}

DesignDocument::SaveOutcome DesignDocument::SaveDesign(SaveWhere where)
{
    QString path = m_path;
    if (where == SaveWhere::Ask || path.isEmpty()) {
        FileDialogSettings settings = FabricDialogSettings(tr("Save Fabric Data"));
        settings.selectedFile = m_path; // Save As offers the name the design has
        m_dialogs.ProcessPendingEvents();
        const QString chosen = m_dialogs.SaveFileName(settings);
        if (chosen.isEmpty())
            return SaveOutcome::Cancelled; // nothing chosen, nothing to lose
        path = WithTextExtension(chosen);
        RememberFolder(FileKind::Design, path);
        // the design's own file is no other file to ask about
        if (QFileInfo(path) != QFileInfo(m_path) && !MayReplaceFile(path))
            return SaveOutcome::Cancelled;
    }
    if (const auto problem = SaveFabricFile(m_state.Design, path)) {
        m_dialogs.Message(SaveProblemMessage(*problem));
        return SaveOutcome::Failed;
    }
    if (!SaveDesignDraft(path))
        return SaveOutcome::Failed;
    m_state.History.MarkSaved();
    m_state.History.Renamed(m_path, path);
    m_path = path;
    m_recovery->Remove(); // the file saved holds it all now
    emit Changed();
    m_recent.Add(path);
    emit RecentChanged();
    emit Saved(path);
    return SaveOutcome::Saved;
}

bool DesignDocument::MayReplaceFile(const QString& path)
{
    // the save dialogs leave the question of an existing file to the program
    return !QFileInfo::exists(path) ||
           m_dialogs.Message(tr("%1 already exists.\r\nDo you want to replace it?").arg(path),
                             MessageButtons::YesNoDefaultNo) == MessageAnswer::Yes;
}

void DesignDocument::ReadFabricData()
{
    if (!MayReplaceDesign())
        return;
    const FileDialogSettings settings = FabricDialogSettings(tr("Read Fabric Data"));
    m_dialogs.ProcessPendingEvents();
    const QString path = m_dialogs.OpenFileName(settings);
    if (path.isEmpty())
        return; // the design stays as it was
    RememberFolder(FileKind::Design, path);
    ReadDesignFile(path);
}

void DesignDocument::ReadRecentDesign(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        m_dialogs.Message(tr("This Fabric File Can No Longer Be Found:\n%1\n"
                             "It Has Been Taken Off The List Of Recent Designs. "
                             "Use Read File To Look For It Elsewhere.")
                              .arg(QDir::toNativeSeparators(path)));
        m_recent.Remove(path);
        emit RecentChanged();
        return;
    }
    if (!MayReplaceDesign())
        return;
    ReadDesignFile(path);
}

void DesignDocument::ReadDesignFile(const QString& path)
{
    // The file is read apart from the design on show, so a file that cannot
    // be read costs the weaver nothing.
    const FabricReadResult read = ReadFabricFile(path, m_state.Design);
    if (read.problem) {
        m_dialogs.Message(ReadProblemMessage(*read.problem));
        return;
    }
    ShowDesignRead(read, path);

    // the design read is the one on file: nothing unsaved, and it heads the recent designs
    m_state.History.MarkSaved();
    emit Changed();
    m_recent.Add(path);
    emit RecentChanged();
}

void DesignDocument::ShowDesignRead(const FabricReadResult& read, const QString& path)
{
    // a draft kept beside the design's file comes back with it
    std::shared_ptr<const Draft> draft = path.isEmpty() ? nullptr : ReadDesignDraft(path);

    AppState& state = m_state;
    // the file keeps no prices: they come back from the yarn bank the pick
    // lists read, and the warp rows carry the waste for the length read
    FabricDesign design = read.design;
    if (m_beforeRead)
        m_beforeRead(); // the yarn bank's prices, which the pick lists hold
    RestoreCostsPerPound(design, PickListCosts(state));
    RecomputeWarpYarns(design);

    DesignSnapshot before = Snapshot(); // reading a file can be undone
    ResetDesign(state);
    state.Design = design;
    state.WovenDraft = std::move(draft);
    state.DesignPlan = path.isEmpty() ? nullptr : ReadDesignPlan(path);
    m_path = path;
    state.FileRead = path;
    RefreshWeftGrid(state);
    RefreshWarpGrid(state);
    RecordChange(std::move(before));
}

void DesignDocument::OfferRecovery()
{
    for (LeftRecovery& left : FindLeftRecoveries(m_recoveryFolder)) {
        const QString question =
            tr("Recover The Fabric You Were Working On?\n%1, Last Changed %2")
                .arg(left.DesignName(), QLocale().toString(left.Written(), QLocale::ShortFormat));
        const MessageAnswer answer = m_dialogs.Message(question, MessageButtons::YesNo, tr("Recover"));
        if (answer == MessageAnswer::No) {
            left.Remove();
            continue;
        }
        if (answer != MessageAnswer::Yes)
            return; // dismissed: the file stays for the next start
        const FabricReadResult read = ParseFabricData(left.Bytes(), m_state.Design, left.Path());
        if (read.problem) {
            m_dialogs.Message(ReadProblemMessage(*read.problem));
            return; // the file stays, for the weaver to look at
        }
        ShowDesignRead(read, left.DesignPath());
        // kept under its own file name, but unsaved until the weaver saves
        // it; taking it up is no step: Undo starts with the weaver's own next change
        m_state.History.StartAfresh(false);
        emit Changed();
        KeepRecovery();
        left.Remove();
        return; // one design at a time: any older one is offered at the next start
    }
}

void DesignDocument::KeepRecovery()
{
    m_recoveryTimer->stop();
    if (!m_state.HasUnsavedChanges()) {
        m_recovery->Remove();
        return;
    }
    if (const auto problem = m_recovery->Write(m_state.Design, m_path))
        emit RecoveryNotWritten(*problem);
}

bool DesignDocument::MayReplaceDesign()
{
    if (!m_state.HasUnsavedChanges())
        return true;
    switch (m_dialogs.Message(tr("Save Changes To This Fabric?"), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return SaveDesign(SaveWhere::InPlace) == SaveOutcome::Saved; // a cancelled or failed save keeps it
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

DesignSnapshot DesignDocument::Snapshot() const
{
    DesignSnapshot s;
    s.Design = m_state.Design;
    s.WeftGrid = m_state.WeftGrid.Contents();
    s.WarpGrid = m_state.WarpGrid.Contents();
    s.MaterialGrid = m_state.MaterialGrid.Contents();
    s.MaterialRowCount = m_state.MaterialRowCount;
    s.Path = m_path;
    s.WovenDraft = m_state.WovenDraft;
    s.DraftYarnsToAdd = m_state.DraftYarnsToAdd;
    s.DesignPlan = m_state.DesignPlan;
    s.FileRead = m_state.FileRead;
    s.ConstructionEntry = m_state.ConstructionEntry;
    return s;
}

void DesignDocument::Restore(const DesignSnapshot& s)
{
    m_state.Design = s.Design;
    m_state.WeftGrid.Restore(s.WeftGrid);
    m_state.WarpGrid.Restore(s.WarpGrid);
    m_state.MaterialGrid.Restore(s.MaterialGrid);
    m_state.MaterialRowCount = s.MaterialRowCount;
    m_state.WovenDraft = s.WovenDraft;
    m_state.DraftYarnsToAdd = s.DraftYarnsToAdd;
    m_state.DesignPlan = s.DesignPlan;
    // each step names its design's file; a save renames the steps of the
    // design it saved, so only undoing a read brings back another name
    m_path = s.Path;
    m_state.FileRead = s.FileRead;
    m_state.ConstructionEntry = s.ConstructionEntry;
    m_state.Changes.Notify(); // the pages and the preview draw the design brought back
}

void DesignDocument::RecordChange(DesignSnapshot before)
{
    // what the files keep is the design record and its draft: only a change
    // to them is a step
    if (before.Design != m_state.Design || before.WovenDraft != m_state.WovenDraft) {
        m_state.History.Record(std::move(before));
        // whatever the operation told on the way, the pages end on the design as it is
        m_state.Changes.Notify();
    }
    emit Changed();
}

QString DesignDocument::DesignName() const
{
    //: the name of a design not yet saved
    return m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
}

} // namespace carvolin
