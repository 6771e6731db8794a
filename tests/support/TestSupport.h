// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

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

} // namespace carvolin::test

#include "yarndb/YarnDatabase.h"

namespace carvolin::test {

// Creates a yarn database file at path with both tables and the given yarns
// and supplier names; fails the calling test on error.
void MakeYarnDatabase(const QString& path, const QList<YarnRecord>& yarns,
                      const QStringList& supplierNames = {});

} // namespace carvolin::test
