// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QFile>

namespace carvolin::test {

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace carvolin::test

#include <gtest/gtest.h>

namespace carvolin::test {

void MakeYarnDatabase(const QString& path, const QList<YarnRecord>& yarns, const QStringList& supplierNames)
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    ASSERT_TRUE(db.isOpen());
    QString error;
    ASSERT_TRUE(CreateYarnSchema(db, &error)) << error.toStdString();
    for (const YarnRecord& y : yarns)
        ASSERT_TRUE(InsertYarn(db, y, &error).has_value()) << error.toStdString();
    for (const QString& name : supplierNames)
        ASSERT_TRUE(InsertSupplier(db, {{QStringLiteral("SupplierName"), name}}, &error).has_value())
            << error.toStdString();
}

} // namespace carvolin::test

#include "common/Language.h"

namespace carvolin::test {

LanguageForTest::LanguageForTest(const QString& code)
{
    InstallLanguage(code);
    QLocale::setDefault(LocaleOfLanguage(code));
}

LanguageForTest::~LanguageForTest()
{
    InstallLanguage(QStringLiteral("en"));
    QLocale::setDefault(m_before);
}

std::vector<std::string> LanguageCodes()
{
    std::vector<std::string> codes;
    for (const Language& language : Languages())
        codes.push_back(language.code.toStdString());
    return codes;
}

std::vector<std::string> OtherLanguageCodes()
{
    std::vector<std::string> codes = LanguageCodes();
    codes.erase(codes.begin());
    return codes;
}

} // namespace carvolin::test
