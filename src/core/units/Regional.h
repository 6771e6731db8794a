// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QString>

namespace carvolin {

// The date on the specification sheet. Under a United States English or a
// plain C locale it keeps the sheet's own form, "December/16/2026"; any
// other locale writes it as its people do, without the weekday
// ("16. Dezember 2026", "16 December 2026").
QString SheetDate(const QDate& date, const QLocale& locale = QLocale());

// Letter paper in the United States and Canada (and the few others that
// use it), A4 everywhere else.
QPageSize::PageSizeId DefaultPaper(const QLocale& locale = QLocale());

} // namespace carvolin
