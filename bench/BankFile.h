// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "yarndb/YarnDatabase.h"

#include <QSqlDatabase>

namespace carvolin::bench {

// Fills an empty yarn bank, on file or on a server, with `yarns` yarns from
// three suppliers, descriptions and colours varied as a weaver's are.
inline bool FillYarnBank(QSqlDatabase& db, int yarns)
{
    QString error;
    if (!db.isOpen() || !db.transaction())
        return false;
    const char* suppliers[] = {"Riverbend Weaving Supply", "Old Mill Yarn Company", "Prairie Loom & Fiber"};
    for (const char* name : suppliers)
        if (!InsertSupplier(db, {{QStringLiteral("SupplierName"), QString::fromLatin1(name)}}, &error))
            return false;
    for (int i = 0; i < yarns; ++i) {
        YarnRecord y;
        y.description = QStringLiteral("%1/2").arg(2 + i % 38);
        y.yield = 840.0 * (2 + i % 38) / 2;
        y.cost = Currency::FromTenThousandths(120000 + 37 * i);
        y.fiber = i % 3 == 0   ? QStringLiteral("Cotton")
                  : i % 3 == 1 ? QStringLiteral("Linen")
                               : QStringLiteral("Wool");
        y.supplier = QString::fromLatin1(suppliers[i % 3]);
        y.color = QStringLiteral("Shade %1").arg(i);
        if (!InsertYarn(db, y, &error))
            return false;
    }
    return db.commit();
}

// A yarn database file of `yarns` yarns, as FillYarnBank makes them.
inline bool MakeYarnBank(const QString& path, int yarns)
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    QString error;
    return db.isOpen() && CreateYarnSchema(db, &error) && FillYarnBank(db, yarns);
}

} // namespace carvolin::bench
