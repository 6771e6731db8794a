// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/AppState.h"
#include "yarndb/YarnChoices.h"

#include <QComboBox>
#include <QStringListModel>

namespace carvolin::bench {

// The weft and warp pick lists as the program fills them: one read of the
// yarns, the rows cached, the items put into each list's model in one step.
class BothPickLists {
public:
    BothPickLists()
    {
        for (auto [list, items] : {std::pair{&m_weft, &m_weftItems}, std::pair{&m_warp, &m_warpItems}}) {
            list->setEditable(true);
            *items = new QStringListModel(list);
            list->setModel(*items);
        }
    }

    void Fill(AppState& state)
    {
        YarnChoiceLists lists = LoadBothYarnChoices(state, PickListForm::Weft);
        m_warpItems->setStringList(lists.warp);
        m_weftItems->setStringList(lists.weft);
    }

    int WeftCount() const { return m_weft.count(); }

private:
    QComboBox m_weft;
    QComboBox m_warp;
    QStringListModel* m_weftItems = nullptr;
    QStringListModel* m_warpItems = nullptr;
};

} // namespace carvolin::bench
