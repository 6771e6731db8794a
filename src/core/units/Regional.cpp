// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/Regional.h"

#include <QRegularExpression>

namespace carvolin {

QString SheetDate(const QDate& date, const QLocale& locale)
{
    const bool sheetsOwnForm =
        locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates);
    if (sheetsOwnForm)
        return QLocale::c().toString(date, u"MMMM/dd/yyyy");
    // the locale's long form, the weekday and its separator taken out
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.\\s]*|[,\\s]*d{4}"));
    format.remove(weekday);
    return locale.toString(date, format.trimmed());
}

QPageSize::PageSizeId DefaultPaper(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::PuertoRico:
        return QPageSize::Letter;
    case QLocale::AnyTerritory:
        // the C locale names no country; the sheet was laid out on Letter
        return locale.language() == QLocale::C ? QPageSize::Letter : QPageSize::A4;
    default:
        return QPageSize::A4;
    }
}

} // namespace carvolin
