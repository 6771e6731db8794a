#include "WarpPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace carvolin {

WarpPage::WarpPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("Warp"), frame, parent)
{
    AddTextBox(this, QStringLiteral("Text3"), 2280, 4680, 1095, 285,
               AddLabel(this, QStringLiteral("Label4"), QStringLiteral("Warp Pattern Repeat:"), 120, 4680, 2055, 375,
                        Qt::AlignCenter));
    AddTextBox(this, QStringLiteral("Text2"), 8160, 4680, 975, 285,
               AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Warp Ends:"), 6960, 4680, 1140, 285,
                        Qt::AlignRight | Qt::AlignVCenter));
    AddTextBox(this, QStringLiteral("Text4"), 6240, 5760, 735, 285,
               AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Number Of Repeats:"), 6120, 5280, 1095, 495,
                        Qt::AlignCenter));
    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 960, 6480, 8295, 1215);
    QPushButton* weft = AddButton(frame1, QStringLiteral("Command7"), QStringLiteral("Weft"), 720, 360, 1215, 615);
    QPushButton* main = AddButton(frame1, QStringLiteral("Command6"), QStringLiteral(" Main"), 2560, 360, 1215, 615);
    QPushButton* save = AddButton(frame1, QStringLiteral("Command3"), QStringLiteral("Save Fabric Construction"), 4400,
                                  360, 1215, 615);
    QPushButton* materials = AddButton(frame1, QStringLiteral("Command8"), QStringLiteral(" List Of Materials"), 6240,
                                       360, 1215, 615);
    connect(weft, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Enter Weft Information"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Filling());
    });
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
    connect(save, &QPushButton::clicked, this, [this] { Frame().SaveFabricData(); });
    connect(materials, &QPushButton::clicked, this, [this] {
        Frame().HidePage(this);
        Frame().ShowPage(Frame().MaterialBill());
        Frame().MaterialBill()->CalculateNewWovenLength();
    });
}

void WarpPage::LoadWarpChoices() {}

} // namespace carvolin
