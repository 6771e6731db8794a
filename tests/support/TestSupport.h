// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace carvolin::test {

// Reads a whole file as bytes; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);

// Writes bytes to a file, replacing it; false when it cannot be written.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// The program's locale while it lives, as the system could have set it at
// start ("de_DE" writes decimals with a comma); the one before after it.
class LocaleForTest final {
public:
    explicit LocaleForTest(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleForTest() { QLocale::setDefault(m_before); }
    LocaleForTest(const LocaleForTest&) = delete;
    LocaleForTest& operator=(const LocaleForTest&) = delete;

private:
    QLocale m_before;
};

// The program in one of its languages ("de") for one test: its texts and
// its country's way of writing figures, English again afterwards.
class LanguageForTest final {
public:
    explicit LanguageForTest(const QString& code);
    ~LanguageForTest();
    LanguageForTest(const LanguageForTest&) = delete;
    LanguageForTest& operator=(const LanguageForTest&) = delete;

private:
    QLocale m_before;
};

// Every language the program speaks, English first, as test parameters.
std::vector<std::string> LanguageCodes();
// The same without English.
std::vector<std::string> OtherLanguageCodes();

} // namespace carvolin::test

#include "common/Currency.h"
#include "yarndb/YarnDatabase.h"

#include <cstdint>

namespace carvolin::test {

// A yarn for a test's yarn bank with each field set by its name, so that no
// test can give one field in another's place:
//   TestYarn("8/2", 3360, "18.5").Fiber("Cotton").Supplier("Riverbend").Color("Natural")
// The cost is written as the yarn bank page shows it, or given exactly. A
// field not named stays null, as a yarn added without it is stored.
class TestYarn {
public:
    TestYarn(const QString& description, double yield, const char* cost)
        : TestYarn(description, yield, *Currency::FromText(QString::fromLatin1(cost)))
    {}
    TestYarn(const QString& description, double yield, Currency cost)
    {
        m_yarn.description = description;
        m_yarn.yield = yield;
        m_yarn.cost = cost;
    }
    TestYarn& Fiber(const QString& fiber)
    {
        m_yarn.fiber = fiber;
        return *this;
    }
    TestYarn& Supplier(const QString& supplier)
    {
        m_yarn.supplier = supplier;
        return *this;
    }
    TestYarn& Notes(const QString& notes)
    {
        m_yarn.notes = notes;
        return *this;
    }
    TestYarn& Color(const QString& color)
    {
        m_yarn.color = color;
        return *this;
    }
    operator YarnRecord() const { return m_yarn; }

private:
    YarnRecord m_yarn;
};

// Creates a yarn database file at path with both tables and the given yarns
// and supplier names; fails the calling test on error.
void MakeYarnDatabase(const QString& path, const QList<YarnRecord>& yarns,
                      const QStringList& supplierNames = {});

} // namespace carvolin::test
