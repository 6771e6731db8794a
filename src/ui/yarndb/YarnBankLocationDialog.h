// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "yarndb/ServerLocation.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace carvolin {

class PageHost;

// File > Yarn Bank Location…: the yarn bank on this computer (the file) or
// on a server the studio shares. Test Connection says in plain words what
// is wrong; the copy puts this computer's yarns into an empty shared bank.
class YarnBankLocationDialog final : public QDialog {
    Q_OBJECT
public:
    YarnBankLocationDialog(PageHost& frame, QWidget* parent);

    // The server typed into the boxes, or nothing with a message naming the
    // box that needs attention.
    std::optional<ServerLocation> TypedServer(QString* problem) const;

    void TestConnection();
    void CopyToServer();
    void accept() override;

private:
    void ShowChoice();
    bool ServerFromBoxes(ServerLocation* where);

    PageHost& m_frame;
    QRadioButton* m_thisComputer = nullptr;
    QRadioButton* m_server = nullptr;
    QLineEdit* m_host = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_user = nullptr;
    QComboBox* m_sslMode = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_copy = nullptr;
};

} // namespace carvolin
