#include "WeftPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WarpPage.h"
#include "materials/MaterialBillPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace carvolin {

WeftPage::WeftPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("Filling"), frame, parent)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    AddTextBox(this, QStringLiteral("Text2"), 2520, 3960, 855, 285,
               AddLabel(this, QStringLiteral("Label4"), QStringLiteral("Reed Width:"), 1320, 3960, 1140, 285, right));
    AddTextBox(this, QStringLiteral("Text3"), 5040, 3960, 855, 285,
               AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Weft Repeat:"), 3720, 3960, 1260, 285, right));
    AddTextBox(this, QStringLiteral("Text4"), 7560, 3960, 855, 285,
               AddLabel(this, QStringLiteral("Label6"), QStringLiteral("Shots/inch:"), 6360, 3960, 1140, 285, right));
    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1440, 6480, 6735, 1215);
    QPushButton* materials = AddButton(frame1, QStringLiteral("Command8"), QStringLiteral(" List Of Materials"), 960,
                                       360, 1215, 615);
    QPushButton* warp = AddButton(frame1, QStringLiteral("Command7"), QStringLiteral("Warp"), 2760, 360, 1215, 615);
    QPushButton* main = AddButton(frame1, QStringLiteral("Command6"), QStringLiteral(" Main"), 4680, 360, 1215, 615);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
    connect(warp, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Warp Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Warp());
    });
    connect(materials, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Bill Of Material Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().MaterialBill()->CalculateNewWovenLength();
        Frame().ShowPage(Frame().MaterialBill());
    });
}

void WeftPage::LoadWeftChoices() {}

} // namespace carvolin
