// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/YarnColours.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnDatabase.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace carvolin {

// The yarn bank as a table: every yarn of the Yarns table, one row each,
// with the notes that no other view shows. The rows are read in the order of
// their numbers as the view comes to them, a few hundred at a time, so a bank
// of 100,000 yarns opens at once. Finding works on the rows held and on the
// rest as they come; sorting reads the rest in one go, then works on the
// rows held.
//
// A change typed into a cell is stored through a navigator of its own, so it
// meets the refusals and the checks for someone else's change that the yarn
// bank page's saves meet. A refusal is told through EditRefused and leaves
// the yarn as it was.
//
// The quantity on hand comes from the stash table, read in the same
// statement as the yarns, and is stored there with the same check for
// someone else's count that the yarn bank page's On Hand box makes. The
// model shows it in pounds; OnHandRole gives the pounds themselves, so a
// view in other units can show them its own way.
class YarnBankModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        DescriptionColumn,
        ColourColumn,
        FibreColumn,
        SizeColumn, // the count that starts the description ("8/2"), not kept apart
        YieldColumn,
        CostColumn,
        OnHandColumn, // from the stash table, not the Yarns table
        SupplierColumn,
        NotesColumn,
        ColumnCount
    };

    // The pounds on hand of a row's yarn; null when no quantity is recorded.
    static constexpr int OnHandRole = Qt::UserRole + 1;

    explicit YarnBankModel(QObject* parent = nullptr);

    // Reads the first rows of the yarn bank at path; what went wrong otherwise.
    TableReadResult Open(const QString& path);
    QString Path() const { return m_path; }
    // Reads the yarns again as they are stored now, keeping the sort and the words.
    TableReadResult Reread();

    // Only the yarns whose texts hold every word typed (see YarnSearch.h).
    void SetFilter(const QString& typed);
    QString Filter() const { return m_filter; }
    // Every yarn has been read (after a sort or the last fetch), and no
    // reading stopped short (see ReadingStopped).
    bool HasReadAll() const { return m_complete && !m_stopped; }
    // The yarns held, found or not.
    int HeldCount() const { return static_cast<int>(m_yarns.size()); }

    // The yarn's number on a row shown; null for no such row.
    QVariant KeyAt(int row) const;
    // The row that shows the yarn with this number, -1 when none does (yet).
    int RowOfKey(const QVariant& key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Stores text typed into a cell; the same as setData, with the reason
    // when it is refused.
    RecordChangeResult StoreText(const QModelIndex& index, const QString& text);
    // Stores the quantity on hand typed in the units given into an On Hand
    // cell, as the yarn bank page's On Hand box would: empty takes it away.
    RecordChangeResult StoreOnHand(const QModelIndex& index, const QString& typed, WeightMeasure measure);
    // The same, telling a refusal through EditRefused as setData does.
    bool SetOnHand(const QModelIndex& index, const QString& typed, WeightMeasure measure);

    // Rows read at a time while scrolling.
    static constexpr int FetchSize = 256;

    // Reads the next ReadAheadSize yarns, as scrolling would, so that the
    // whole bank is held soon after the table opens: called while the
    // program is idle, each call short enough not to be felt. The yarns it
    // reads that hold the words typed are added to the rows found.
    void ReadAhead();
    static constexpr int ReadAheadSize = 4096;

signals:
    // Reading the rest of the bank (on, or for a sort) failed part way:
    // the yarns read so far stay, nothing more is read until the table is
    // opened again, and message says why. Told once.
    void ReadingStopped(const QString& message);
    // A change typed into a cell was not stored; message says why.
    void EditRefused(const QModelIndex& index, const QString& typed, const QString& message);

private:
    struct Yarn {
        QVariantList values; // the Yarns columns as stored, in table order
        QString search;      // SearchText of the text columns
        QColor swatch;       // invalid: none stored
        std::optional<OnHand> onHand;
    };

    // Reads the yarns after the last held; all of them when limit is 0.
    TableReadResult ReadMore(int limit);
    bool ReadAll();
    void FetchRows(int count);
    // Tells the first reading on that failed through ReadingStopped.
    void Stopped(const TableReadResult& read);
    void MakeSearchText(Yarn& yarn) const;
    // The stored column of the Yarns table a column of the table shows; -1 for the size.
    int StoredColumn(int column) const;
    QString CellText(const Yarn& yarn, int column) const;
    void ShowRows();
    void OpenEditor();
    // Tells a refusal through EditRefused; whether it was stored.
    bool Told(const QModelIndex& index, const QString& typed, const RecordChangeResult& result);
    // The yarn as a weaver names it: fibre, description and colour.
    static QString YarnName(const Yarn& yarn);

    QString m_path;
    QStringList m_columnNames;
    int m_supplierColumn = SupplierYarnColumn;
    int m_notesColumn = NeverReadYarnColumn;
    std::vector<Yarn> m_yarns; // in the order of their numbers
    bool m_complete = false;
    bool m_stopped = false;
    std::vector<int> m_order; // every yarn, in the order of the sort
    std::vector<int> m_shown; // the rows on show: the found ones, in that order
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_filter;
    QStringList m_words;
    YarnColours m_guesses;
    RecordNavigator* m_editor = nullptr;
    // readings of the bank so far, and the one the editor was opened on
    unsigned m_reading = 0;
    unsigned m_editorReading = 0;
};

} // namespace carvolin
