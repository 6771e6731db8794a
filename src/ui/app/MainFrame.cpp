#include "MainFrame.h"

#include "app/InstructionsWindow.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/AppState.h"
#include "design/DesignGrids.h"
#include "design/PickLists.h"
#include "design/ConstructionPage.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace carvolin {

MainFrame::MainFrame(AppState& state, Dialogs& dialogs, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/carvolin.svg")));
    BuildMenu();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setBackgroundRole(QPalette::Dark); // the workspace colour behind the pages
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    m_shield = new QWidget(m_client);
    m_shield->setObjectName(QStringLiteral("Shield"));
    m_shield->setAutoFillBackground(true);
    m_shield->setGeometry(TwipsRect(0, 0, PageWidth, PageHeight));
    Startup();
}

MainFrame::~MainFrame()
{
    if (m_instructions)
        delete m_instructions.data();
}

InstructionsWindow* MainFrame::Instructions() const
{
    return m_instructions.data();
}

void MainFrame::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    QAction* end = file->addAction(QStringLiteral("&End"));
    end->setObjectName(QStringLiteral("MnuFileEnd"));
    connect(end, &QAction::triggered, this, &QWidget::close);
    QAction* save = menuBar()->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("MnuSave"));
    connect(save, &QAction::triggered, this, [this] { SaveFabricData(); });
    QAction* instructions = menuBar()->addAction(QStringLiteral("&Instructions"));
    instructions->setObjectName(QStringLiteral("MnuInstructions"));
    connect(instructions, &QAction::triggered, this, &MainFrame::ShowInstructions);
}

void MainFrame::Startup()
{
    LocateYarnDatabase();
    // the yarn bank's supplier list offers the suppliers on file at start-up
    // until a supplier is saved; the few names are read now, the page that
    // shows them is made when first opened
    m_startupSuppliers = YarnBankPage::SupplierChoices(m_state.DatabasePath);

    const QSize frameSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CenterOnScreen(screen->availableGeometry().size(), frameSize));
    resize(frameSize);

    m_main1 = new MainMenuPage(*this, m_client);
    m_main1->SetLeft(0);
    // the grids' headings belong to the design, not to the pages showing them
    DrawWeftGridHeader(m_state);
    DrawWarpGridHeader(m_state);

    m_shield->setFixedHeight(0);
    m_shield->hide();
    setWindowTitle(AppTitle());
}

template <typename P>
P* MainFrame::Made(P*& page)
{
    if (!page) {
        page = new P(*this, m_client);
        page->SetLeft(HiddenLeft);
    }
    return page;
}

ConstructionPage* MainFrame::Construct()
{
    return Made(m_construct);
}

WeftPage* MainFrame::Filling()
{
    if (!m_filling) {
        // at start-up the weft list was loaded first, then the warp list
        if (!m_pickListsRead)
            ShowPickLists(PickListForm::Warp);
        Made(m_filling)->ShowChoices(m_waitingWeftItems);
        m_waitingWeftItems.clear();
    }
    return m_filling;
}

WarpPage* MainFrame::Warp()
{
    if (!m_warp) {
        if (!m_pickListsRead)
            ShowPickLists(PickListForm::Warp);
        Made(m_warp)->ShowChoices(m_waitingWarpItems);
        m_waitingWarpItems.clear();
    }
    return m_warp;
}

MaterialBillPage* MainFrame::MaterialBill()
{
    return Made(m_materialBill);
}

YarnBankPage* MainFrame::YarnBank()
{
    if (!m_yarnBank) {
        Made(m_yarnBank)->HideSupplierLabel();
        m_yarnBank->BindRecordSets();
        m_yarnBank->ShowSupplierChoices(m_startupSuppliers);
        m_startupSuppliers.clear();
    }
    return m_yarnBank;
}

SupplierPage* MainFrame::Supplier()
{
    return Made(m_supplier);
}

ConverterPage* MainFrame::S()
{
    return Made(m_converter);
}

void MainFrame::ShowPickLists(PickListForm cacheForm)
{
    YarnChoiceLists lists = LoadBothYarnChoices(m_state, cacheForm);
    m_pickListsRead = true;
    if (m_filling)
        m_filling->ShowChoices(lists.weft);
    else
        m_waitingWeftItems = std::move(lists.weft);
    if (m_warp)
        m_warp->ShowChoices(lists.warp);
    else
        m_waitingWarpItems = std::move(lists.warp);
}

void MainFrame::ReloadPickLists()
{
    // the warp list was reloaded first, then the weft list
    ShowPickLists(PickListForm::Weft);
}

QList<Page*> MainFrame::Pages()
{
    return {YarnBank(), m_main1, Filling(), Warp(), Construct(), Supplier(), S(), MaterialBill()};
}

void MainFrame::ShowPage(Page* page)
{
    page->SetLeft(0);
    page->raise();
}

void MainFrame::HidePage(Page* page)
{
    page->SetLeft(HiddenLeft);
}

void MainFrame::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString MainFrame::Caption() const
{
    return windowTitle();
}

bool MainFrame::AskToQuit()
{
    const MessageAnswer answer = m_dialogs.Message(QStringLiteral("Do You Want To Save Fabric Construction ?"),
                                                   MessageButtons::YesNo, QStringLiteral("Save Data ?"));
    if (answer == MessageAnswer::Yes && !SaveFabricData())
        return false; // the file could not be written: keep the design open
    return true;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    if (!AskToQuit()) {
        event->ignore();
        return;
    }
    m_ended = true;
    if (m_instructions)
        m_instructions->close();
    event->accept();
    emit ProgramEnded();
}

} // namespace carvolin
