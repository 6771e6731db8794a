#include "ConstructionPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "design/WeftPage.h"

#include <QLabel>
#include <QPushButton>

namespace carvolin {

ConstructionPage::ConstructionPage(MainFrame& frame, QWidget* parent)
    : Page(QStringLiteral("Construct"), frame, parent)
{
    QLabel* fileLabel = AddLabel(this, QStringLiteral("Label9"), QStringLiteral("File Read:"), 1200, 5880, 1455, 285,
                                 Qt::AlignRight | Qt::AlignVCenter);
    AddTextBox(this, QStringLiteral("Text7"), 2760, 5880, 2295, 285, fileLabel);
    QPushButton* next = AddButton(this, QStringLiteral("Command2"), QStringLiteral("Next"), 4320, 6600, 1455, 615);
    QPushButton* main = AddButton(this, QStringLiteral("Command1"), QStringLiteral("Main"), 4320, 7320, 1455, 615);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
    connect(next, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Enter Weft Information"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Filling());
    });
}

} // namespace carvolin
