// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectsWindow.h"

#include "app/PageHost.h"
#include "common/Dialogs.h"
#include "preview/ClothThreads.h"
#include "project/ProjectRecordWindow.h"
#include "project/ProjectStore.h"
#include "session/AppState.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnSearch.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace carvolin {

namespace {

// Lists the stored project records in a sortable, searchable table and lets the weaver open,
// delete and restore them. Refresh reads the records and their first photos from the yarn database
// into m_records and rebuilds the rows, each cell carrying its record's index. The buttons go
// through Selected, which turns the current row back into a record by that index. A successful
// delete or undo ends in another Refresh, so the table follows the database. Two free functions
// open the window and put the menu items in place.
enum Column {
    PhotoColumn,
    NameColumn,
    StageColumn,
    PlannedColumn,
    WarpedColumn,
    OffLoomColumn,
    FinishedColumn,
    YarnsColumn,
    Columns
};
constexpr int ThumbnailHeight = 48;
// the record's place in m_records, kept with its row through any sort
constexpr int RecordRole = Qt::UserRole + 1;
// Set on the name cell only. It holds the text Find matches against, so words from the weave and
// the notes are found although they have no column.
constexpr int SearchRole = Qt::UserRole + 2;

// The table sorts cells as text, and year-first dates with leading zeros sort in calendar order
// that way. A date not set gives an empty cell.
QString DateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The warp yarns by their ends, then the wefts: what the cloth is made of.
QString MainYarns(const ProjectRecord& r)
{
    std::vector<const ProjectYarn*> yarns;
    for (const ProjectYarn& y : r.Yarns)
        yarns.push_back(&y);
    // Warp of 120 threads, weft of 300 and warp of 400 come out as warp 400, warp 120, weft 300.
    // The sort is stable, so yarns of equal role and thread count keep the record's order.
    std::stable_sort(yarns.begin(), yarns.end(), [](const ProjectYarn* a, const ProjectYarn* b) {
        if (a->Role != b->Role)
            return a->Role == YarnRole::Warp;
        return a->Threads > b->Threads;
    });
    // A yarn used in both warp and weft is named once, at its warp place, since the first mention
    // wins.
    QStringList names;
    for (const ProjectYarn* y : yarns)
        if (!names.contains(y->Description))
            names << y->Description;
    return names.join(QStringLiteral(", "));
}

} // namespace

ProjectsWindow::ProjectsWindow(PageHost& frame) : QWidget(frame.Window(), Qt::Window), m_frame(frame)
{
    setObjectName(QStringLiteral("ProjectsWindow"));
    // Closing destroys the window, and m_deleted and m_deletedPhotos go with it. That is why an
    // undo lasts only as long as the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Projects"));
    auto* layout = new QVBoxLayout(this);
    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(tr("&Find:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("Find"));
    m_find->setPlaceholderText(tr("Words of a name, a stage, a weave, a yarn or the notes"));
    findLabel->setBuddy(m_find);
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find);
    layout->addLayout(findRow);
    connect(m_find, &QLineEdit::textChanged, this, &ProjectsWindow::Find);

    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("ProjectList"));
    m_table->setAccessibleName(tr("Projects"));
    m_table->setHorizontalHeaderLabels({tr("Photo"), tr("Name"), tr("Stage"), tr("Planned"), tr("Warped"),
                                        tr("Off The Loom"), tr("Finished"), tr("Main Yarns")});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(ThumbnailHeight + 6);
    // A box of 72 by 48, so a 3:2 photo fills it. A wider picture is shrunk to fit the width and
    // shows less than 48 high.
    m_table->setIconSize(QSize(ThumbnailHeight * 3 / 2, ThumbnailHeight));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(YarnsColumn, QHeaderView::Stretch);
    m_table->setSortingEnabled(true);
    // arrows move in the list; Tab goes on to the buttons, as in every grid of the program
    m_table->setTabKeyNavigation(false);
    // The lambda drops the row and column of the signal; OpenRecord works from the current row
    // instead.
    connect(m_table, &QTableWidget::cellActivated, this, [this] { OpenRecord(); });
    layout->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    // Object names paired with captions. QT_TR_NOOP only marks a caption for translation, and tr()
    // in the loop looks it up. The findChild calls below fetch the buttons by these names, so the
    // spellings must stay the same in both places.
    const std::pair<const char16_t*, const char*> captions[] = {{u"OpenRecord", QT_TR_NOOP("&Open Record")},
                                                                {u"OpenDesign", QT_TR_NOOP("Open &Design")},
                                                                {u"Delete", QT_TR_NOOP("D&elete…")},
                                                                {u"UndoDelete", QT_TR_NOOP("&Undo Delete")},
                                                                {u"Close", QT_TR_NOOP("&Close")}};
    for (const auto& [name, caption] : captions) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QString::fromUtf16(name));
        buttons->addWidget(b);
    }
    m_undo = findChild<QPushButton*>(QStringLiteral("UndoDelete"));
    m_undo->setEnabled(false);
    connect(findChild<QPushButton*>(QStringLiteral("OpenRecord")), &QPushButton::clicked, this,
            &ProjectsWindow::OpenRecord);
    connect(findChild<QPushButton*>(QStringLiteral("OpenDesign")), &QPushButton::clicked, this,
            &ProjectsWindow::OpenDesign);
    connect(findChild<QPushButton*>(QStringLiteral("Delete")), &QPushButton::clicked, this,
            &ProjectsWindow::DeleteRecord);
    connect(m_undo, &QPushButton::clicked, this, &ProjectsWindow::UndoDelete);
    connect(findChild<QPushButton*>(QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::close);
    layout->addLayout(buttons);
    resize(1000, 520);
    // Comes last because Refresh fills m_table and reads the text of m_find, which must both exist
    // by then.
    Refresh();
}

// Replaces the contents of m_records, so pointers handed out earlier by Selected must not be used
// after this call.
void ProjectsWindow::Refresh()
{
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    QString error;
    std::vector<std::pair<int64_t, StoredPhoto>> photos;
    // The photos are read only if the records were. Either failure empties the list, and the code
    // below then runs with no records and leaves an empty table.
    if (!ReadProjects(db, &m_records, &error) || !ReadFirstPhotos(db, &photos, &error)) {
        m_frame.Ask().Message(tr("The Project Records Cannot Be Read From The Yarn Bank (%1)").arg(error));
        m_records.clear();
    }
    // Keyed by record id, so a record without a photo simply finds no entry and keeps a blank
    // cell. A photo of 1200 by 800 becomes 72 by 48.
    std::map<int64_t, QImage> thumbnails;
    for (const auto& [id, photo] : photos)
        thumbnails[id] = photo.Image().scaledToHeight(ThumbnailHeight, Qt::SmoothTransformation);

    // With sorting on, setting an item in the sorted column could move the row at once, and the
    // remaining cells of that record would land in another record's row.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(int(m_records.size()));
    for (int row = 0; row < int(m_records.size()); ++row) {
        const ProjectRecord& r = m_records[size_t(row)];
        const QString texts[] = {QString(),
                                 r.Name,
                                 ProjectStage(r),
                                 DateText(r.Planned),
                                 DateText(r.Warped),
                                 DateText(r.OffLoom),
                                 DateText(r.Finished),
                                 MainYarns(r)};
        for (int c = 0; c < Columns; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setData(RecordRole, row);
            m_table->setItem(row, c, item);
        }
        QTableWidgetItem* photo = m_table->item(row, PhotoColumn);
        if (const auto t = thumbnails.find(r.Id); t != thumbnails.end()) {
            photo->setIcon(QIcon(QPixmap::fromImage(t->second)));
            photo->setToolTip(tr("The first photo of %1").arg(r.Name));
        }
        // found by the words the weaver sees and the ones they wrote
        m_table->item(row, NameColumn)
            ->setData(SearchRole, SearchText({r.Name, ProjectStage(r), r.Weave, StoredWeaveCaption(r.Weave),
                                              MainYarns(r), r.Notes}));
    }
    // Sorts the finished rows at once by the column the header has chosen. From here on a row
    // number no longer tells the place in m_records; only RecordRole does.
    m_table->setSortingEnabled(true);
    m_table->resizeColumnToContents(NameColumn);
    // The rows were filled anew, so what is typed in the box has to be applied to them again.
    Find(m_find->text());
}

// Rows are hidden, not removed, so changing the words brings them back without reading the
// database.
void ProjectsWindow::Find(const QString& typed)
{
    const QStringList words = SearchWords(typed);
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setRowHidden(
            row, !HoldsEveryWord(m_table->item(row, NameColumn)->data(SearchRole).toString(), words));
}

// Gives the record of the current row, or null when there is none. The pointer leads into
// m_records and holds only until the next Refresh.
const ProjectRecord* ProjectsWindow::Selected() const
{
    const int row = m_table->currentRow();
    // A row can stay current after Find has hidden it. Refusing it keeps the buttons from acting
    // on a record the weaver cannot see.
    if (row < 0 || m_table->isRowHidden(row) || !m_table->item(row, NameColumn))
        return nullptr;
    // If sorting put the record at index 5 in the top row, row 0 gives 5 here, and the sixth
    // record is returned.
    const int at = m_table->item(row, NameColumn)->data(RecordRole).toInt();
    return at >= 0 && at < int(m_records.size()) ? &m_records[size_t(at)] : nullptr;
}

void ProjectsWindow::OpenRecord()
{
    if (const ProjectRecord* r = Selected())
        OpenStoredProject(m_frame, *r);
}

void ProjectsWindow::OpenDesign()
{
    const ProjectRecord* r = Selected();
    if (!r)
        return;
    // Covers both a record with no design path and a design file since moved or removed.
    if (r->DesignPath.isEmpty() || !QFileInfo::exists(r->DesignPath)) {
        m_frame.Ask().Message(tr("The Design Of %1 Can No Longer Be Found:\n%2\nUse Read File To Look "
                                 "For It Elsewhere.")
                                  .arg(r->Name, r->DesignPath));
        return;
    }
    m_frame.ReadRecentDesign(r->DesignPath);
}

void ProjectsWindow::DeleteRecord()
{
    const ProjectRecord* r = Selected();
    if (!r)
        return;
    if (m_frame.Ask().Message(tr("Delete The Project Record %1 With Its Measurements, Notes And "
                                 "Photos?\nUndo Delete Puts It Back Until This Window Is Closed.")
                                  .arg(r->Name),
                              MessageButtons::YesNoDefaultNo, tr("Delete Project?")) != MessageAnswer::Yes)
        return;
    // A copy, because r points into m_records, which Refresh overwrites, while the record is still
    // needed for the undo.
    const ProjectRecord record = *r;
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    std::vector<StoredPhoto> photos;
    // The photos are handed back through the last argument, so that UndoDelete can store them
    // again with the record.
    const ProjectWriteResult result = DeleteProject(db, record, &photos);
    if (!result) {
        // Failed means the deletion itself went wrong and carries an error text; any other refusal
        // is reported as a record changed elsewhere. The list is read again in both cases to show
        // what is stored now.
        m_frame.Ask().Message(result.outcome == ProjectWriteResult::Outcome::Failed
                                  ? tr("The Project Could Not Be Deleted (%1)").arg(result.message)
                                  : ProjectChangedElsewhereMessage(result));
        Refresh();
        return;
    }
    // Closes the record's own window if it is open, so a deleted record is not left on screen for
    // editing.
    for (ProjectRecordWindow* open : m_frame.Window()->findChildren<ProjectRecordWindow*>())
        if (open->Record().Id == record.Id)
            open->close();
    // Kept only once the deletion has succeeded. There is room for one record, so deleting a
    // second gives up the undo of the first.
    m_deleted = record;
    m_deletedPhotos = std::move(photos);
    m_undo->setEnabled(true);
    Refresh();
}

void ProjectsWindow::UndoDelete()
{
    if (!m_deleted)
        return;
    QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
    const ProjectWriteResult result = RestoreProject(db, *m_deleted, m_deletedPhotos);
    // On failure the kept record and photos stay and the button remains enabled, so the undo can
    // be tried again.
    if (!result) {
        m_frame.Ask().Message(tr("The Project Could Not Be Put Back (%1)").arg(result.message));
        return;
    }
    m_deleted.reset();
    m_deletedPhotos.clear();
    m_undo->setEnabled(false);
    Refresh();
}

// Keeps to one window for each frame and returns it, or null when no yarn bank is open.
ProjectsWindow* OpenProjectsWindow(PageHost& frame)
{
    if (frame.State().DatabasePath.isEmpty()) {
        frame.Ask().Message(
            ProjectsWindow::tr("Project Records Are Kept In The Yarn Bank, Which Is Not Open - Please "
                               "Choose Yarn Bank Location In The File Menu"));
        return nullptr;
    }
    // The window is a child of the frame's window, which is how it is found here. It is refreshed
    // because records may have changed since it was last filled.
    if (auto* open = frame.Window()->findChild<ProjectsWindow*>()) {
        open->Refresh();
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new ProjectsWindow(frame);
    window->show();
    return window;
}

void AddProjectMenuItems(PageHost& frame, QMenu* file)
{
    QAction* record = file->addAction(ProjectsWindow::tr("Pro&ject Record…"));
    record->setObjectName(QStringLiteral("MnuFileProjectRecord"));
    // The lambda holds the frame by reference, so the frame must outlive the menu action. With
    // frame.Window() as context, the connection ends when that window is destroyed.
    QObject::connect(record, &QAction::triggered, frame.Window(), [&frame] { OpenProjectRecord(frame); });
    QAction* projects = file->addAction(ProjectsWindow::tr("Pr&ojects…"));
    projects->setObjectName(QStringLiteral("MnuFileProjects"));
    QObject::connect(projects, &QAction::triggered, frame.Window(), [&frame] { OpenProjectsWindow(frame); });
}

} // namespace carvolin
