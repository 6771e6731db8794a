// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace carvolin {

struct DesignWorkspace;

// The two forms of the yarn pick lists. The weft form keeps the texts as
// stored and puts a blank in front of the cached description and colour; the
// warp form trims the texts of the item and caches them as they are.
enum class PickListForm { Weft, Warp };

// The items of both lists.
struct YarnChoiceLists {
    QStringList weft;
    QStringList warp;
};

// What the pick lists take of each yarn of the bank: nullopt is a value that
// is not a number. A missing text is empty and a missing yield 0; the texts
// are good only for the call they are handed to. The yarn bank reads them
// (yarndb/YarnChoices.h); the lists are made here.
struct YarnChoiceRow {
    std::optional<double> id;
    std::optional<double> yield;
    std::optional<Currency> cost;
    QStringView name;
    QStringView fiber;
    QStringView color;
};

// Makes the items of the lists asked for and caches each yarn in
// state.YarnChoices (entry k + 1 for item k), one yarn at a time in the
// order the bank lists them; the cache takes the form cacheForm. A row with
// a value that does not fit its field is skipped whole, so items and
// entries stay aligned. Entries past the rows added keep what an earlier
// load left there. The scratch strings keep their room from row to row, so
// a row makes only its items and whatever the cache has no room for yet.
class YarnChoiceFiller final {
public:
    YarnChoiceFiller(DesignWorkspace& state, QStringList* weftItems, QStringList* warpItems,
                     PickListForm cacheForm);

    void Add(const YarnChoiceRow& row);

private:
    DesignWorkspace& m_state;
    QStringList* m_weftItems;
    QStringList* m_warpItems;
    bool m_weftCache;
    size_t m_loaded = 0;
    QString m_tail;
    QString m_scratch;
};

} // namespace carvolin
