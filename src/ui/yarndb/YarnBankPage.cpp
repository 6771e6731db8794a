#include "YarnBankPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"

#include <QPushButton>

namespace carvolin {

YarnBankPage::YarnBankPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("frmYarnBank"), frame, parent)
{
    QPushButton* main = AddButton(this, QStringLiteral("Command6"), QStringLiteral("Main"), 3840, 6840, 1215, 495);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().HidePage(this);
        Frame().ShowPage(Frame().Main1());
    });
}

void YarnBankPage::HideSupplierLabel() {}

} // namespace carvolin
