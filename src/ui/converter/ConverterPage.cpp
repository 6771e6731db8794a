#include "ConverterPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"
#include "yarndb/YarnBankPage.h"

#include <QPushButton>

namespace carvolin {

ConverterPage::ConverterPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("S"), frame, parent)
{
    QPushButton* main = AddButton(this, QStringLiteral("Command1"), QStringLiteral("Main"), 4320, 7560, 1215, 495);
    QPushButton* useYield = AddButton(this, QStringLiteral("Command2"), QStringLiteral("Use Yield"), 2760, 7560, 1215,
                                      495);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
    connect(useYield, &QPushButton::clicked, this, [this] {
        Frame().ShowPage(Frame().YarnBank());
        Frame().HidePage(this);
    });
}

} // namespace carvolin
