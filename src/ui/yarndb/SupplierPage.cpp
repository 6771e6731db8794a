#include "SupplierPage.h"

#include "app/MainFrame.h"
#include "app/MainMenuPage.h"

#include <QPushButton>

namespace carvolin {

SupplierPage::SupplierPage(MainFrame& frame, QWidget* parent) : Page(QStringLiteral("Supplier"), frame, parent)
{
    QPushButton* main = AddButton(this, QStringLiteral("Command3"), QStringLiteral("Main"), 6960, 5520, 1335, 495);
    connect(main, &QPushButton::clicked, this, [this] {
        Frame().SetCaption(QStringLiteral("Main Form - Make Selection To Proceed"));
        Frame().ShowPage(Frame().Main1());
        Frame().HidePage(this);
    });
}

} // namespace carvolin
