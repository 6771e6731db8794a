// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnBankLocationDialog.h"

#include "app/PageHost.h"
#include "common/Dialogs.h"
#include "project/ProjectStore.h"
#include "session/AppState.h"
#include "yarndb/YarnDatabase.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace carvolin {

YarnBankLocationDialog::YarnBankLocationDialog(PageHost& frame, QWidget* parent)
    : QDialog(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("frmYarnBankLocation"));
    setWindowTitle(tr("Yarn Bank Location"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Where do the yarns and suppliers live?"), this);
    layout->addWidget(intro);
    m_thisComputer = new QRadioButton(tr("This &computer"), this);
    m_thisComputer->setObjectName(QStringLiteral("ThisComputer"));
    m_server = new QRadioButton(tr("A &shared server"), this);
    m_server->setObjectName(QStringLiteral("SharedServer"));
    layout->addWidget(m_thisComputer);
    layout->addWidget(m_server);

    auto* box = new QGroupBox(tr("Shared server"), this);
    box->setObjectName(QStringLiteral("ServerBox"));
    auto* form = new QFormLayout(box);
    auto line = [&](const QString& name, const QString& caption) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(name);
        form->addRow(caption, edit); // the label is the box's buddy
        return edit;
    };
    m_host = line(QStringLiteral("Host"), tr("&Host:"));
    m_port = new QSpinBox(box);
    m_port->setObjectName(QStringLiteral("Port"));
    m_port->setRange(1, 65535);
    m_port->setValue(5432);
    form->addRow(tr("&Port:"), m_port);
    m_database = line(QStringLiteral("Database"), tr("&Database:"));
    m_user = line(QStringLiteral("User"), tr("&User name:"));
    m_sslMode = new QComboBox(box);
    m_sslMode->setObjectName(QStringLiteral("SslMode"));
    m_sslMode->addItems(SslModes());
    //: the encryption of the connection to the server
    form->addRow(tr("&TLS:"), m_sslMode);
    auto* note = new QLabel(tr("The password comes from ~/.pgpass, or is asked for once."), box);
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(box);

    m_test = new QPushButton(tr("Test Co&nnection"), this);
    m_test->setObjectName(QStringLiteral("TestConnection"));
    m_copy = new QPushButton(tr("Copy This Computer's Yarn Bank To The Server"), this);
    m_copy->setObjectName(QStringLiteral("CopyToServer"));
    layout->addWidget(m_test);
    layout->addWidget(m_copy);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Use"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Use This Yarn Bank"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &YarnBankLocationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_test, &QPushButton::clicked, this, &YarnBankLocationDialog::TestConnection);
    connect(m_copy, &QPushButton::clicked, this, &YarnBankLocationDialog::CopyToServer);
    connect(m_server, &QRadioButton::toggled, this, &YarnBankLocationDialog::ShowChoice);

    // the boxes start from the server in use, else the one remembered
    std::optional<ServerLocation> where;
    if (IsServerLocation(m_frame.State().DatabasePath))
        where = ParseServerUri(m_frame.State().DatabasePath, nullptr);
    if (!where) {
        QSettings settings;
        where = RememberedServer(settings);
    }
    if (where) {
        m_host->setText(where->host);
        m_port->setValue(where->port);
        m_database->setText(where->database);
        m_user->setText(where->user);
        m_sslMode->setCurrentText(where->sslMode);
    } else {
        m_sslMode->setCurrentText(QStringLiteral("prefer"));
    }
    (IsServerLocation(m_frame.State().DatabasePath) ? m_server : m_thisComputer)->setChecked(true);
    ShowChoice();
}

void YarnBankLocationDialog::ShowChoice()
{
    const bool server = m_server->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_host, m_port, m_database, m_user, m_sslMode, m_test, m_copy})
        w->setEnabled(server);
}

std::optional<ServerLocation> YarnBankLocationDialog::TypedServer(QString* problem) const
{
    ServerLocation where;
    where.host = m_host->text().trimmed();
    where.port = m_port->value();
    where.database = m_database->text().trimmed();
    where.user = m_user->text().trimmed();
    where.sslMode = m_sslMode->currentText();
    auto missing = [problem](const QString& why) {
        *problem = why;
        return std::nullopt;
    };
    if (where.host.isEmpty())
        return missing(tr("Please Fill In The Host Box With The Shared Server's Host."));
    if (where.database.isEmpty())
        return missing(tr("Please Fill In The Database Box With The Shared Server's Database."));
    if (where.user.isEmpty())
        return missing(tr("Please Fill In The User Name Box With The Shared Server's User Name."));
    // the address must read back as the same place (no stray / or ? in a name)
    if (ParseServerUri(where.ToUri(), nullptr) != where) {
        *problem = tr("The Host, Database Or User Name Holds A Character A Server Address Cannot "
                      "Carry; Please Check Them.");
        return std::nullopt;
    }
    return where;
}

bool YarnBankLocationDialog::ServerFromBoxes(ServerLocation* where)
{
    QString problem;
    const std::optional<ServerLocation> typed = TypedServer(&problem);
    if (!typed) {
        m_frame.Ask().Message(problem);
        return false;
    }
    *where = *typed;
    return true;
}

void YarnBankLocationDialog::TestConnection()
{
    ServerLocation where;
    if (!ServerFromBoxes(&where))
        return;
    const ServerCheck check = ConnectToServer(where, m_frame.Ask(), false);
    if (!check) {
        m_frame.Ask().Message(check.message, MessageButtons::Ok, tr("Test Connection"));
        return;
    }
    QString text;
    if (check.emptyDatabase) {
        text = tr("The Server Answered. The Database %1 Is Empty: The Yarn Bank's Tables Will Be "
                  "Made When You Use It, And This Computer's Yarns Can Then Be Copied Into It.")
                   .arg(where.database);
    } else {
        QSqlQuery count(ServerConnection(where.ToUri()));
        const bool counted = count.exec(QStringLiteral("SELECT count(*) FROM \"Yarns\"")) && count.next();
        text = counted ? tr("The Server Answered. The Database %1 Holds A Yarn Bank Of %2 Yarns.")
                             .arg(where.database, QString::number(count.value(0).toLongLong()))
                       : tr("The Server Answered. The Database %1 Holds A Yarn Bank.").arg(where.database);
    }
    m_frame.Ask().Message(text, MessageButtons::Ok, tr("Test Connection"));
}

void YarnBankLocationDialog::CopyToServer()
{
    ServerLocation where;
    if (!ServerFromBoxes(&where))
        return;
    const QString file = m_frame.FileYarnBankPath();
    const MessageAnswer sure = m_frame.Ask().Message(
        tr("Copy Every Yarn And Supplier Of This Computer's Yarn Bank\n%1\nTo The Database %2 On %3?")
            .arg(QDir::toNativeSeparators(file), where.database, where.host),
        MessageButtons::YesNo, tr("Copy Yarn Bank"));
    if (sure != MessageAnswer::Yes)
        return;
    const ServerCheck check = ConnectToServer(where, m_frame.Ask(), true);
    if (!check) {
        m_frame.Ask().Message(check.message, MessageButtons::Ok, tr("Copy Yarn Bank"));
        return;
    }
    const CopyResult copied = CopyFileYarnBankToServer(file, where.ToUri());
    QString message = copied.message;
    if (copied.ok) {
        // the records of the cloths woven go with the yarns they were woven of
        QSqlDatabase from = YarnDatabaseConnection(file);
        QSqlDatabase to = YarnDatabaseConnection(where.ToUri());
        QString error;
        const std::optional<int> projects = CopyProjects(from, to, &error);
        if (!projects)
            message +=
                QStringLiteral("\n\n") + tr("The Project Records Could Not Be Copied (%1); They Are Still "
                                            "In This Computer's Yarn Bank.")
                                             .arg(error);
        else if (*projects > 0)
            message += QStringLiteral("\n\n") +
                       tr("%1 Project Records Were Copied With Their Photos.").arg(*projects);
    }
    m_frame.Ask().Message(message, MessageButtons::Ok, tr("Copy Yarn Bank"));
}

void YarnBankLocationDialog::accept()
{
    QSettings settings;
    if (m_thisComputer->isChecked()) {
        RememberYarnBankLocation(settings, std::nullopt);
        m_frame.UseYarnBank(m_frame.FileYarnBankPath());
        QDialog::accept();
        return;
    }
    ServerLocation where;
    if (!ServerFromBoxes(&where))
        return;
    const ServerCheck check = ConnectToServer(where, m_frame.Ask(), true);
    if (!check) {
        // the dialog stays open with what was typed, to put right
        m_frame.Ask().Message(check.message);
        return;
    }
    RememberYarnBankLocation(settings, where);
    m_frame.UseYarnBank(where.ToUri());
    QDialog::accept();
}

} // namespace carvolin
