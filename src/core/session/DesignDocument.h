// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/DesignHistory.h"
#include "file/RecentDesigns.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

namespace carvolin {

struct AppState;
class Dialogs;
struct Draft;
struct FabricReadResult;
class RecoveryFile;

// The design as a document: the file it was read from or saved to, its undo
// steps, the recovery file kept while it has unsaved changes, saving and
// reading it, the recent designs, and the questions asked before a design is
// replaced or a file written over. It knows nothing of windows: the frame
// shows what it tells (its name and unsaved mark, the recent designs).
class DesignDocument final : public QObject {
    Q_OBJECT
public:
    DesignDocument(AppState& state, Dialogs& dialogs, const QString& recoveryFolder,
                   QObject* parent = nullptr);
    ~DesignDocument() override;

    // The file the design on hand was read from or saved to; empty for a
    // new design.
    const QString& Path() const { return m_path; }
    // The design's file name, or "Untitled".
    QString DesignName() const;
    const RecentDesigns& Recent() const { return m_recent; }

    // Run before a design read is put on show, to have the yarn bank's
    // prices at hand (the file keeps none).
    void SetBeforeRead(std::function<void()> beforeRead) { m_beforeRead = std::move(beforeRead); }

    // The design with what goes with it, for the undo history; Restore puts
    // one back and tells the change, so the pages draw it again.
    DesignSnapshot Snapshot() const;
    void Restore(const DesignSnapshot& snapshot);
    // Keeps `before` as an undo step when the design has changed since.
    void RecordChange(DesignSnapshot before);
    // One step back or forward; false when there is none.
    bool Undo();
    bool Redo();

    enum class SaveOutcome { Saved, Cancelled, Failed };
    // Writes the design and its draft: InPlace to the design's own file,
    // asking for a name only for a design never saved; Ask always asks,
    // offering the design's own name (Save As).
    enum class SaveWhere { InPlace, Ask };
    SaveOutcome SaveDesign(SaveWhere where);
    // False only when a chosen file could not be written (the user has been
    // told). SaveFabricData asks for the name, SaveFabricDataInPlace (Save,
    // Ctrl+S) writes a design that has a file there at once.
    bool SaveFabricData();
    bool SaveFabricDataInPlace();
    // "Read File": asks first about unsaved changes, then for the file.
    void ReadFabricData();
    // A design from the list of recent designs, read as "Read File" reads
    // one; a file that is gone is reported and taken off the list.
    void ReadRecentDesign(const QString& path);
    // An empty design with no file, nothing unsaved.
    void StartNew();

    // Before the design on hand is replaced: with unsaved changes the user
    // may save them, drop them or stay. True when the design may go.
    bool MayReplaceDesign();
    // True when path may be written: no such file yet, or the user said Yes
    // to replacing it (No is the default, so Enter alone keeps the file).
    bool MayReplaceFile(const QString& path);

    // After a crash: the design left in a recovery file, offered back.
    void OfferRecovery();
    // The recovery file is brought up to date a moment after a change.
    void ScheduleRecovery();
    // The program ends cleanly: nothing is left to recover.
    void EndRecovery();

signals:
    // The design's file, its undo steps or whether it is saved changed.
    void Changed();
    void RecentChanged();
    void RecoveryNotWritten(const QString& problem);
    // The design was written to path, which the frame says in its status bar.
    void Saved(const QString& path);

private:
    void ReadDesignFile(const QString& path);
    // The design's draft and plan beside its file: written (or old ones
    // taken away) with the design, read back with it. Any trouble is told.
    bool SaveDesignDraft(const QString& designPath);
    std::shared_ptr<const Draft> ReadDesignDraft(const QString& designPath);
    // A design read (from its file or a recovery file) put on show as one
    // step Undo takes back; path is the design's own file.
    void ShowDesignRead(const FabricReadResult& read, const QString& path);
    // Writes the design in progress to the recovery file, or removes the
    // file once nothing is left unsaved.
    void KeepRecovery();

    AppState& m_state;
    Dialogs& m_dialogs;
    QString m_path;
    RecentDesigns m_recent;
    std::unique_ptr<RecoveryFile> m_recovery;
    QString m_recoveryFolder;
    QTimer* m_recoveryTimer = nullptr;
    std::function<void()> m_beforeRead;
};

} // namespace carvolin
