#include "MaterialBillPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"

#include <QGroupBox>
#include <QPushButton>

namespace carvolin {

MaterialBillPage::MaterialBillPage(MainFrame& frame, QWidget* parent)
    : Page(QStringLiteral("MaterialBill"), frame, parent)
{
    AddButton(this, QStringLiteral("Command1"), QStringLiteral("Calculate New Woven Length"), 6480, 3960, 1935, 495);
    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1440, 6480, 6735, 1215);
    QPushButton* weft = AddButton(frame1, QStringLiteral("Command3"), QStringLiteral("Weft"), 960, 360, 1215, 615);
    QPushButton* warp = AddButton(frame1, QStringLiteral("Command4"), QStringLiteral("Warp"), 2760, 360, 1215, 615);
    QPushButton* main = AddButton(frame1, QStringLiteral("Command5"), QStringLiteral(" Main"), 4680, 360, 1215, 615);
    connect(weft, &QPushButton::clicked, this, [this] {
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Filling());
    });
    connect(warp, &QPushButton::clicked, this, [this] {
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Warp());
    });
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
}

void MaterialBillPage::CalculateNewWovenLength() {}

} // namespace carvolin
