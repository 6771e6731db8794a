#include "WarpPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"

#include <QGroupBox>
#include <QPushButton>

namespace carvolin {

WarpPage::WarpPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("Warp"), frame, parent)
{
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

} // namespace carvolin
