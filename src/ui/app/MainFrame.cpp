#include "MainFrame.h"

#include "app/InstructionsWindow.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/AppState.h"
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
    QAction* location = file->addAction(QStringLiteral("Yarn Bank &Location\u2026"));
    location->setObjectName(QStringLiteral("MnuFileYarnBankLocation"));
    connect(location, &QAction::triggered, this, &MainFrame::ShowYarnBankLocation);
    file->addSeparator();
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
    // The yarn bank page is created first: finding the database fills its
    // supplier pick list.
    m_yarnBank = new YarnBankPage(*this, m_client);
    LocateYarnDatabase();

    const QSize frameSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CenterOnScreen(screen->availableGeometry().size(), frameSize));
    resize(frameSize);

    m_yarnBank->SetLeft(HiddenLeft);
    m_yarnBank->HideSupplierLabel();
    m_main1 = new MainMenuPage(*this, m_client);
    m_main1->SetLeft(0);
    m_filling = new WeftPage(*this, m_client);
    m_filling->SetLeft(HiddenLeft);
    m_warp = new WarpPage(*this, m_client);
    m_warp->SetLeft(HiddenLeft);
    m_construct = new ConstructionPage(*this, m_client);
    m_construct->SetLeft(HiddenLeft);
    m_supplier = new SupplierPage(*this, m_client);
    m_supplier->SetLeft(HiddenLeft);
    m_converter = new ConverterPage(*this, m_client);
    m_converter->SetLeft(HiddenLeft);
    m_materialBill = new MaterialBillPage(*this, m_client);
    m_materialBill->SetLeft(HiddenLeft);

    m_shield->setFixedHeight(0);
    m_shield->hide();
    setWindowTitle(AppTitle());
}

QList<Page*> MainFrame::Pages() const
{
    return {m_yarnBank, m_main1, m_filling, m_warp, m_construct, m_supplier, m_converter, m_materialBill};
}

void MainFrame::ShowPage(Page* page)
{
    page->SetLeft(0);
    page->raise();
    RereadYarns(page);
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
