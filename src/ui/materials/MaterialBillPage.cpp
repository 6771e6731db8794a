#include "MaterialBillPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace carvolin {

MaterialBillPage::MaterialBillPage(MainFrame& frame, QWidget* parent)
    : Page(QStringLiteral("MaterialBill"), frame, parent)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    AddTextBox(this, QStringLiteral("Text1"), 5040, 4080, 1215, 285,
               AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Yards Woven:"), 3720, 4080, 1215, 255));
    AddTextBox(this, QStringLiteral("Text2"), 5040, 4560, 1216, 285,
               AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Reed Width:"), 3240, 4560, 1695, 255, right));
    AddTextBox(this, QStringLiteral("Text3"), 5040, 5040, 1215, 285,
               AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Weft Shots / Inch:"), 3120, 5040, 1815, 255,
                        right));
    AddTextBox(this, QStringLiteral("Text4"), 5040, 5520, 1215, 285,
               AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Warp Waste:"), 2760, 5520, 2175, 255, right));
    AddTextBox(this, QStringLiteral("Text5"), 5040, 6000, 1215, 285,
               AddLabel(this, QStringLiteral("Label4"), QStringLiteral("Weft Pattern Repeat:"), 2880, 6000, 2055, 255,
                        right));
    AddButton(this, QStringLiteral("Command1"), QStringLiteral("Calculate New Woven Length"), 6480, 3960, 1935, 495);
    QGroupBox* frame1 = AddFrame(this, QStringLiteral("Frame1"), QString(), 1560, 6720, 6735, 1215);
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
