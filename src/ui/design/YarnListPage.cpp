// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnListPage.h"

#include "design/DesignStyle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>

namespace carvolin {

// Supplies the yarn pick list and the dialog-font widgets that a derived page builds itself from.
// A page calls AddYarnList first, since the methods that fill or read the list use m_yarnList and
// m_items unchecked. A reload runs through RereadChoices, which saves the shown text, lets the
// page load new items through ShowChoices, and restores the text.
YarnListPage::YarnListPage(const QString& name, PageHost& host, QWidget* parent) : Page(name, host, parent) {}

QComboBox* YarnListPage::AddYarnList(int left, int top, int width, int height, QLabel* label)
{
    m_yarnList =
        PlaceComboBox(new PickListBox(this), QStringLiteral("Combo1"), left, top, width, height, label);
    // a list model takes thousands of yarns in one step, without an item
    // object for each
    m_items = new QStringListModel(m_yarnList);
    m_yarnList->setModel(m_items);
    return m_yarnList;
}

void YarnListPage::ShowChoices(const QStringList& items)
{
    // Blocks the combo box's signals until the method returns, so a refill is not taken for a pick
    // by the user.
    const QSignalBlocker quiet(m_yarnList);
    m_items->setStringList(items);
    // Replacing the items can leave one of them current; -1 makes sure none is.
    m_yarnList->setCurrentIndex(-1);
    m_yarnList->clearEditText();
    ReportYarnDatabase();
}

QLabel* YarnListPage::AddDialogLabel(const char16_t* name, const QString& caption, int left, int top,
                                     int width, int height, Qt::Alignment align)
{
    QLabel* l = AddLabel(this, QString::fromUtf16(name), caption, left, top, width, height, align);
    UseDialogFont(l);
    if (align & Qt::AlignRight)
        FitOnOneLine(l);
    return l;
}

QPushButton* YarnListPage::AddDialogButton(QWidget* parentWidget, const char16_t* name,
                                           const QString& caption, int left, int top, int width, int height)
{
    QPushButton* b = AddButton(parentWidget, QString::fromUtf16(name), caption, left, top, width, height);
    UseDialogFont(b);
    return b;
}

QGroupBox* YarnListPage::AddOtherPagesPanel(int left, int top, int width, int height)
{
    QGroupBox* panel = AddFrame(this, QStringLiteral("Frame1"), QString(), left, top, width, height);
    panel->setAccessibleName(tr("Other Pages"));
    FillPanel(panel, NavigationPanelColor);
    return panel;
}

QString YarnListPage::ShownYarn() const
{
    return m_yarnList->currentText();
}

// Selects the saved yarn again if it is still listed. If not, its text goes back into the edit
// field with no item chosen, so a half-typed name survives a reload too.
void YarnListPage::KeepShownYarn(const QString& shown)
{
    const QSignalBlocker quiet(m_yarnList);
    // Empty text skips the search, as findText could otherwise match a blank item.
    const int at = shown.isEmpty() ? -1 : m_yarnList->findText(shown);
    m_yarnList->setCurrentIndex(at);
    if (at < 0)
        m_yarnList->setEditText(shown);
}

} // namespace carvolin
