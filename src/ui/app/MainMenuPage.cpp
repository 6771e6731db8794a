// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenuPage.h"

#include "session/AppState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace carvolin {

MainMenuPage::MainMenuPage(PageHost& host, QWidget* parent) : Page(QStringLiteral("Main1"), host, parent)
{
    SetOwnCaption(tr("Main Form - Make Selection To Proceed"));
    setAccessibleName(tr("Main Menu"));
    QGroupBox* banner = AddFrame(this, QStringLiteral("Frame3"), QString(), 1200, 480, 7455, 2055);
    banner->setAccessibleName(QStringLiteral("Carvolin"));
    QLabel* title = AddLabel(banner, QStringLiteral("Label1"), QStringLiteral("Carvolin"), 120, 300, 7215,
                             600, Qt::AlignCenter);
    StyleHeading(title, 18);
    QLabel* subtitle = AddLabel(banner, QStringLiteral("Label2"),
                                tr("Yarn weight and cost planning for hand weavers\nVersion %1")
                                    .arg(QStringLiteral(CARVOLIN_VERSION)),
                                120, 1020, 7215, 840, Qt::AlignCenter);
    StyleHeading(subtitle, 12);

    QGroupBox* newWork = AddFrame(this, QStringLiteral("Frame1"), QString(), 1200, 2760, 3015, 4095);
    newWork->setAccessibleName(tr("New Work"));
    QGroupBox* saved =
        AddFrame(this, QStringLiteral("Frame2"), tr(" Read Saved Fabric "), 5640, 2760, 3015, 4095);

    const int tops[] = {600, 1440, 2280, 3120};
    auto button = [&](QGroupBox* box, const char* name, const QString& caption, int slot) {
        return AddButton(box, QString::fromLatin1(name), caption, 840, tops[slot], 1335, 615);
    };

    //: the run of blanks sets where the caption breaks into two lines on its button
    QPushButton* makeNew = button(newWork, "Command7", tr("  Make New         Fabric"), 0);
    //: the run of blanks sets where the caption breaks into two lines on its button
    QPushButton* convert = button(newWork, "Command1", tr("Convert Yarn        Size"), 1);
    QPushButton* yarnInfo = button(newWork, "Command8", tr("    Yarn Information"), 2);
    QPushButton* supplierInfo = button(newWork, "Command9", tr("  Supplier Information"), 3);
    QPushButton* readFile = button(saved, "Command4", tr("Read File"), 0);
    QPushButton* showWeft = button(saved, "Command6", tr("Show Weft"), 1);
    QPushButton* showWarp = button(saved, "Command5", tr("Show Warp"), 2);
    QPushButton* materials = button(saved, "Command3", tr(" List Of Materials"), 3);

    // Planning from the finished size stands below both groups, so the
    // buttons inside them keep their places.
    QPushButton* plan =
        AddButton(this, QStringLiteral("PlanButton"), tr("Plan From Finished Size"), 3720, 7080, 2415, 615);
    connect(plan, &QPushButton::clicked, this, [this] { Host().OpenPlanner(); });
    SetAltKey(plan, 'P');
    SetAltKey(makeNew, 'N');
    SetAltKey(convert, 'C');
    SetAltKey(yarnInfo, 'Y');
    SetAltKey(supplierInfo, 'U');
    SetAltKey(readFile, 'R');
    SetAltKey(showWeft, 'W');
    SetAltKey(showWarp, 'A');
    SetAltKey(materials, 'L');

    connect(makeNew, &QPushButton::clicked, this, [this] { Host().MakeNewFabric(); });
    connect(convert, &QPushButton::clicked, this, [this] {
        Host().ShowPage(PageId::Converter);
        Host().HidePage(this);
    });
    connect(yarnInfo, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::YarnBank);
    });
    connect(supplierInfo, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::Supplier);
    });
    connect(readFile, &QPushButton::clicked, this, [this] { Host().ReadFabricData(); });
    connect(showWeft, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::Weft);
        Host().SetCaption(tr("Show Weft Yarns"));
    });
    connect(showWarp, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::Warp);
        Host().SetCaption(tr("Show Warp Yarns"));
    });
    connect(materials, &QPushButton::clicked, this, [this] { Host().ShowMaterialBill(this); });
}

} // namespace carvolin
