#include "WeftPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WarpPage.h"
#include "materials/MaterialBillPage.h"

#include <QGroupBox>
#include <QPushButton>

namespace carvolin {

WeftPage::WeftPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("Filling"), frame, parent)
{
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

} // namespace carvolin
