#include "MainFrame.h"

#include "app/InstructionsWindow.h"
#include "app/MainMenuPage.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "converter/ConverterPage.h"
#include "design/AppState.h"
#include "design/ConstructionPage.h"
#include "design/DesignGrids.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "materials/MaterialBillPage.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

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
    // Maximised or enlarged, the page stays whole in the middle of the
    // workspace; the frame never gets smaller than a page.
    m_stage = new QWidget(m_client);
    m_stage->setObjectName(QStringLiteral("Stage"));
    m_stage->setFixedSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    m_client->setMinimumSize(m_stage->size());
    m_client->installEventFilter(this);
    m_shield = new QWidget(m_stage);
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
    BuildFileMenu();
    QAction* save = menuBar()->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("MnuSave"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { SaveFabricData(); });
    QAction* instructions = menuBar()->addAction(QStringLiteral("&Instructions"));
    instructions->setObjectName(QStringLiteral("MnuInstructions"));
    instructions->setShortcut(QKeySequence(Qt::Key_F1));
    connect(instructions, &QAction::triggered, this, &MainFrame::ShowInstructions);
}

// Every item of the File menu is made here, in the order shown.
void MainFrame::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    QAction* makeNew = file->addAction(QStringLiteral("Make &New Fabric"));
    makeNew->setObjectName(QStringLiteral("MnuFileNew"));
    makeNew->setShortcut(QKeySequence::New);
    connect(makeNew, &QAction::triggered, this, &MainFrame::MakeNewFabric);
    QAction* read = file->addAction(QStringLiteral("&Read File"));
    read->setObjectName(QStringLiteral("MnuFileRead"));
    read->setShortcut(QKeySequence::Open);
    connect(read, &QAction::triggered, this, &MainFrame::ReadFabricData);
    file->addSeparator();
    QAction* end = file->addAction(QStringLiteral("&End"));
    end->setObjectName(QStringLiteral("MnuFileEnd"));
    // desktops without a standard quit key still get the usual one
    const QKeySequence quit(QKeySequence::Quit);
    end->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
    connect(end, &QAction::triggered, this, &QWidget::close);
}

void MainFrame::MakeNewFabric()
{
    Page* from = CurrentPage();
    SetCaption(QStringLiteral("Enter Basic Construction Of Fabric"));
    ShowPage(Construct());
    if (from && from != Construct())
        HidePage(from);
    ResetDesign(State());
    // the emptied grids keep their column headers, so they are read out
    DrawWeftGridHeader(State());
    DrawWarpGridHeader(State());
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        CenterStage();
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::CenterStage()
{
    const QSize room = m_client->size();
    m_stage->move(std::max(0, (room.width() - m_stage->width()) / 2),
                  std::max(0, (room.height() - m_stage->height()) / 2));
}

void MainFrame::Startup()
{
    // The yarn bank page is created first: finding the database fills its
    // supplier pick list.
    m_yarnBank = new YarnBankPage(*this, m_stage);
    LocateYarnDatabase();

    const QSize frameSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    resize(frameSize);
    // the menu bar comes on top of the page
    const QSize whole = size().expandedTo(minimumSizeHint());
    resize(whole);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() + CenterOnScreen(screen->availableGeometry().size(), whole));

    m_yarnBank->SetLeft(HiddenLeft);
    m_yarnBank->HideSupplierLabel();
    m_main1 = new MainMenuPage(*this, m_stage);
    m_main1->SetLeft(0);
    m_filling = new WeftPage(*this, m_stage);
    m_filling->SetLeft(HiddenLeft);
    m_warp = new WarpPage(*this, m_stage);
    m_warp->SetLeft(HiddenLeft);
    m_construct = new ConstructionPage(*this, m_stage);
    m_construct->SetLeft(HiddenLeft);
    m_supplier = new SupplierPage(*this, m_stage);
    m_supplier->SetLeft(HiddenLeft);
    m_converter = new ConverterPage(*this, m_stage);
    m_converter->SetLeft(HiddenLeft);
    m_materialBill = new MaterialBillPage(*this, m_stage);
    m_materialBill->SetLeft(HiddenLeft);

    m_shield->setFixedHeight(0);
    m_shield->hide();
    setWindowTitle(AppTitle());
    m_main1->FocusFirstInput();
}

QList<Page*> MainFrame::Pages() const
{
    return {m_yarnBank, m_main1, m_filling, m_warp, m_construct, m_supplier, m_converter, m_materialBill};
}

void MainFrame::ShowPage(Page* page)
{
    page->SetLeft(0);
    page->raise();
    QAccessibleEvent shown(page, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    page->FocusFirstInput();
}

Page* MainFrame::CurrentPage() const
{
    for (Page* p : Pages())
        if (p && p->IsShown())
            return p;
    return nullptr;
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
