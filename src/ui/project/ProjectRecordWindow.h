// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/ProjectPhoto.h"
#include "project/ProjectRecord.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QComboBox;
class QTableWidget;

namespace carvolin {

class PageHost;

// "Project Record": what became of one cloth. The plan it was woven to, the
// dates, the measurements at each stage with the real losses worked out
// beside the planned ones, the yarn left of each yarn, notes and photos.
// Kept in the yarn database when saved.
class ProjectRecordWindow final : public QWidget {
    Q_OBJECT
public:
    ProjectRecordWindow(PageHost& frame, const ProjectRecord& record);

    const ProjectRecord& Record() const { return m_record; }

    // Reads the boxes and stores the record; false (the weaver told why, the
    // box in question focused) when a figure cannot be right or the store failed.
    bool Save();
    // Adds the picture at path (asked for when empty).
    bool AddPhoto(const QString& path = QString());
    void RemovePhoto();
    void ShowPhotoFullSize(int index);
    void PrintSheet();
    // Saves the sheet as a PDF at path (asked for when empty).
    bool SaveSheetAsPdf(const QString& path = QString());

private:
    void ShowRecord();
    void ShowRealFigures();
    void ShowYarns();
    void ShowPhotos();
    void ReadPhotos();
    // The boxes read into a record; false with the weaver told.
    bool ReadBoxes(ProjectRecord* record);
    bool LayOutSheet(class PrinterSurface& surface);

    PageHost& m_frame;
    ProjectRecord m_record;
    std::vector<StoredPhoto> m_photos;
    QLineEdit* m_name = nullptr;
    QComboBox* m_weave = nullptr;
    QLineEdit* m_dates[4] = {};
    QLabel* m_plan = nullptr;
    std::vector<QLineEdit*> m_measured;
    QTableWidget* m_figures = nullptr;
    QTableWidget* m_yarns = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QListWidget* m_photoList = nullptr;
    bool m_filling = false;
};

// "Project Record…": the record of the design on hand, made when it has none
// (the design must have been saved, so the record can be linked to it).
ProjectRecordWindow* OpenProjectRecord(PageHost& frame);
// The window of a stored record, found open or made.
ProjectRecordWindow* OpenStoredProject(PageHost& frame, const ProjectRecord& record);

} // namespace carvolin
