// SPDX-License-Identifier: GPL-3.0-or-later
// Several people may share one yarn bank on a server: the pages that show
// yarns read them afresh each time they are shown (each from its Opened),
// never over an add or edit under way.
#include "common/Dialogs.h"
#include "session/AppState.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/ServerLocation.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

namespace carvolin {

namespace {
bool Busy(const RecordNavigator& nav)
{
    return nav.Mode() != RecordNavigator::EditMode::None || nav.HasPendingChanges();
}

// Reads the records again and goes back to the one shown; a server that
// cannot be reached is reported (a file's problems were reported at start).
void RereadRecords(RecordNavigator& nav, const QString& path, const QString& keyColumn, Dialogs& ask)
{
    const QVariant shown = nav.Field(keyColumn);
    nav.SetDatabase(path);
    const TableReadResult r = nav.Refresh();
    if (!r) {
        if (IsServerLocation(path) && !r.message.isEmpty())
            ask.Message(r.message);
        return;
    }
    nav.MoveToKey(shown);
}

} // namespace

void YarnBankPage::Reread()
{
    if (Busy(*m_data1))
        return;
    RereadRecords(*m_data1, State().DatabasePath, QStringLiteral("YARNID"), Ask());
    LoadSupplierChoices();
}

void SupplierPage::Reread()
{
    if (Busy(*m_data1))
        return;
    RereadRecords(*m_data1, State().DatabasePath, QStringLiteral("SupplierID"), Ask());
}

} // namespace carvolin
