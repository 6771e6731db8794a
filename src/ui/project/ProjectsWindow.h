// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/ProjectPhoto.h"
#include "project/ProjectRecord.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace carvolin {

class PageHost;

// "Projects": every project record of the yarn bank, with its photo, dates,
// stage and main yarns; sorts by any column, finds by words as the yarn
// bank table does, opens a record or its design, and deletes a record with
// an undo.
class ProjectsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ProjectsWindow(PageHost& frame);

    // Reads the records again.
    void Refresh();
    // Shows only the records holding every word typed.
    void Find(const QString& words);
    void OpenRecord();
    void OpenDesign();
    // Asks first; the record can be put back with UndoDelete.
    void DeleteRecord();
    void UndoDelete();

    QTableWidget* Table() const { return m_table; }

private:
    // The record of the selected row.
    const ProjectRecord* Selected() const;

    PageHost& m_frame;
    std::vector<ProjectRecord> m_records;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_find = nullptr;
    QPushButton* m_undo = nullptr;
    std::optional<ProjectRecord> m_deleted;
    std::vector<StoredPhoto> m_deletedPhotos;
};

ProjectsWindow* OpenProjectsWindow(PageHost& frame);

// The File menu's "Project Record…" and "Projects…".
void AddProjectMenuItems(PageHost& frame, QMenu* file);

} // namespace carvolin
