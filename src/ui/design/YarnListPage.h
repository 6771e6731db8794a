// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"

class QComboBox;
class QGroupBox;
class QStringListModel;

namespace carvolin {

// What the weft and warp pages share: a yarn pick list filled from the
// Yarns table, their labels and buttons in the dialog font, and the panel of
// buttons to the other pages.
class YarnListPage : public Page {
    Q_OBJECT
public:
    YarnListPage(const QString& name, PageHost& host, QWidget* parent);

    // Puts the items into the pick list in one batch, nothing chosen.
    void ShowChoices(const QStringList& items);

protected:
    // The pick list, placed in twips under its label.
    QComboBox* AddYarnList(int left, int top, int width, int height, QLabel* label);
    // A label or button in the dialog font; a label aligned to the right
    // (towards its box) is kept on one line.
    QLabel* AddDialogLabel(const char16_t* name, const QString& caption, int left, int top, int width,
                           int height, Qt::Alignment align);
    QPushButton* AddDialogButton(QWidget* parentWidget, const char16_t* name, const QString& caption,
                                 int left, int top, int width, int height);
    // The coloured panel that holds the buttons to the other pages.
    QGroupBox* AddOtherPagesPanel(int left, int top, int width, int height);
    // Fills the pick list again through `load`, keeping the yarn it showed
    // when that is still there.
    template <typename Load> void RereadChoices(Load load)
    {
        const QString shown = ShownYarn();
        load();
        KeepShownYarn(shown);
    }

    QComboBox* m_yarnList = nullptr;

private:
    QString ShownYarn() const;
    void KeepShownYarn(const QString& shown);

    QStringListModel* m_items = nullptr; // the pick list's items
};

} // namespace carvolin
