// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainFrame.h"

#include "app/BringToFront.h"
#include "app/CaptionFit.h"
#include "app/CurrencyMenu.h"
#include "app/InstructionsWindow.h"
#include "app/LanguageMenu.h"
#include "app/MainMenuPage.h"
#include "app/ProgramLook.h"
#include "app/Twips.h"
#include "common/About.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "common/Language.h"
#include "converter/ConverterPage.h"
#include "design/ConstructionPage.h"
#include "design/DesignGrids.h"
#include "design/WarpPage.h"
#include "design/WeftPage.h"
#include "draft/DraftEditorWindow.h"
#include "file/FabricFileReader.h"
#include "file/RecoveryFile.h"
#include "materials/MaterialBill.h"
#include "materials/MaterialBillPage.h"
#include "planner/PlannerPage.h"
#include "preview/FabricPreviewWindow.h"
#include "project/ProjectRecordWindow.h"
#include "project/ProjectsWindow.h"
#include "session/AppState.h"
#include "session/DesignDocument.h"
#include "shell/ExchangeActions.h"
#include "shell/StashActions.h"
#include "stash/StashWindow.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace carvolin {

MainFrame::MainFrame(AppState& state, Dialogs& dialogs, const QString& programFolder, YarnBankOpening opening,
                     QWidget* parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_programFolder(programFolder),
      m_yarnBankOpening(opening)
{
    setObjectName(QStringLiteral("frmMain"));
    m_document = new DesignDocument(m_state, m_dialogs, RecoveryFolder(), this);
    // a design read comes with the yarn bank's prices, which the pick lists hold
    m_document->SetBeforeRead([this] { Warp(); });
    connect(m_document, &DesignDocument::Changed, this, &MainFrame::UpdateEditActions);
    connect(m_document, &DesignDocument::RecentChanged, this, &MainFrame::RefreshRecentMenu);
    connect(m_document, &DesignDocument::Saved, this, [this](const QString& path) {
        statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()));
    });
    connect(m_document, &DesignDocument::RecoveryNotWritten, this, [this](const QString& problem) {
        statusBar()->showMessage(tr("The Recovery File Could Not Be Written: %1").arg(problem));
    });
    SetCaption(AppTitle());
    setWindowIcon(ProgramIcon());
    m_state.Units = RememberedUnits();
    m_state.OnHandScale = RememberedOnHandScale();
    BuildMenu();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setBackgroundRole(QPalette::Dark); // the workspace colour behind the pages
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    // where the files just written went, said without a box to click away
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    // Maximised or enlarged, the pages fill the workspace and give the room
    // to their grids; the frame never gets smaller than a page.
    m_stage = new QWidget(m_client);
    m_stage->setObjectName(QStringLiteral("Stage"));
    m_stage->resize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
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
    // the frame goes only after the program ended cleanly (a crash never
    // gets here): nothing is left to recover
    m_document->EndRecovery();
    if (m_instructions)
        delete m_instructions.data();
    if (m_preview)
        delete m_preview.data();
    if (m_draftEditor)
        delete m_draftEditor.data();
}

FabricPreviewWindow* MainFrame::FabricPreview() const
{
    return m_preview.data();
}

void MainFrame::ShowFabricPreview()
{
    OpenYarnBank(); // the preview takes the yarns' colours from it
    if (!m_preview)
        m_preview = new FabricPreviewWindow(*this);
    BringToFront(m_preview);
}

DraftEditorWindow* MainFrame::DraftEditor() const
{
    return m_draftEditor.data();
}

void MainFrame::ShowDraftEditor()
{
    OpenYarnBank(); // the yarns to paint with and their colours come from it
    if (!m_draftEditor) {
        m_draftEditor = new DraftEditorWindow(*this);
        connect(m_draftEditor, &DraftEditorWindow::ExportWifAsked, this, [this] { ExportWif(*this); });
    }
    BringToFront(m_draftEditor);
}

void MainFrame::ShowYarnBankPage()
{
    Page* from = CurrentPage();
    ShowPage(YarnBank());
    if (from && from != m_yarnBank)
        HidePage(from);
}

void MainFrame::ShowYarnBankTable()
{
    OpenYarnBank();
    YarnBank()->ShowTable();
}

void MainFrame::ShowMaterialBill(Page* from)
{
    if (from)
        HidePage(from);
    ShowPage(MaterialBill());
    MaterialBill()->CalculateNewWovenLength();
}

void MainFrame::OpenPlanner()
{
    Planner()->Open();
}

Page* MainFrame::PageOf(PageId id)
{
    switch (id) {
    case PageId::MainMenu:
        return m_main1;
    case PageId::Construction:
        return Construct();
    case PageId::Weft:
        return Filling();
    case PageId::Warp:
        return Warp();
    case PageId::MaterialBill:
        return MaterialBill();
    case PageId::YarnBank:
        return YarnBank();
    case PageId::Supplier:
        return Supplier();
    case PageId::Converter:
        return S();
    case PageId::Planner:
        return Planner();
    }
    return m_main1;
}

InstructionsWindow* MainFrame::Instructions() const
{
    return m_instructions.data();
}

void MainFrame::BuildMenu()
{
    BuildFileMenu();

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("MnuEdit"));
    m_undo = edit->addAction(tr("&Undo"));
    m_undo->setObjectName(QStringLiteral("MnuEditUndo"));
    m_undo->setShortcut(QKeySequence::Undo);
    connect(m_undo, &QAction::triggered, this, &MainFrame::UndoDesign);
    m_redo = edit->addAction(tr("&Redo"));
    m_redo->setObjectName(QStringLiteral("MnuEditRedo"));
    // Ctrl+Y as well as the desktop's own key, as the guide says
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    m_redo->setShortcuts(redoKeys);
    connect(m_redo, &QAction::triggered, this, &MainFrame::RedoDesign);
    UpdateEditActions();
    QAction* save = menuBar()->addAction(tr("&Save"));
    save->setObjectName(QStringLiteral("MnuSave"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { m_document->SaveFabricDataInPlace(); });
    QAction* instructions = menuBar()->addAction(tr("&Instructions"));
    instructions->setObjectName(QStringLiteral("MnuInstructions"));
    instructions->setShortcut(QKeySequence(Qt::Key_F1));
    connect(instructions, &QAction::triggered, this, &MainFrame::ShowInstructions);
    QAction* preview = menuBar()->addAction(tr("Fa&bric Preview"));
    preview->setObjectName(QStringLiteral("MnuFabricPreview"));
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    preview->setShortcutContext(Qt::ApplicationShortcut);
    connect(preview, &QAction::triggered, this, &MainFrame::ShowFabricPreview);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* about = help->addAction(tr("&About Carvolin"));
    about->setObjectName(QStringLiteral("MnuHelpAbout"));
    connect(about, &QAction::triggered, this, &MainFrame::ShowAbout);
    // last, so that every menu the program always had keeps its place
    QMenu* view = menuBar()->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("MnuView"));
    QAction* table = view->addAction(tr("Yarn Bank &Table"));
    table->setObjectName(QStringLiteral("MnuViewYarnBankTable"));
    table->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    table->setShortcutContext(Qt::ApplicationShortcut);
    connect(table, &QAction::triggered, this, &MainFrame::ShowYarnBankTable);
    QAction* draftEditor = view->addAction(tr("&Draft Editor"));
    draftEditor->setObjectName(QStringLiteral("MnuViewDraftEditor"));
    connect(draftEditor, &QAction::triggered, this, &MainFrame::ShowDraftEditor);
    QMenu* units = view->addMenu(tr("&Units"));
    units->setObjectName(QStringLiteral("MnuViewUnits"));
    auto* unitChoice = new QActionGroup(units);
    const std::pair<const char*, UnitSystem> choices[] = {
        {QT_TR_NOOP("&Imperial - Inches, Yards And Pounds"), UnitSystem::Imperial},
        {QT_TR_NOOP("&Metric - Centimetres, Metres And Kilograms"), UnitSystem::Metric},
    };
    for (const auto& [caption, system] : choices) {
        QAction* choice = units->addAction(tr(caption));
        choice->setObjectName(system == UnitSystem::Metric ? QStringLiteral("MnuViewUnitsMetric")
                                                           : QStringLiteral("MnuViewUnitsImperial"));
        choice->setCheckable(true);
        choice->setChecked(m_state.Units == system);
        unitChoice->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, system] { SetUnits(system); });
    }
    // beside the units, as the weaver weighs what she has: a kitchen scale
    // in grams or ounces, a cone's label in pounds or kilograms
    QMenu* counts = view->addMenu(tr("&On Hand Counts In"));
    counts->setObjectName(QStringLiteral("MnuViewOnHand"));
    auto* countChoice = new QActionGroup(counts);
    const std::pair<const char*, WeightScale> scales[] = {
        {QT_TR_NOOP("&Pounds Or Kilograms"), WeightScale::Large},
        {QT_TR_NOOP("&Ounces Or Grams"), WeightScale::Small},
    };
    for (const auto& [caption, scale] : scales) {
        QAction* choice = counts->addAction(tr(caption));
        choice->setObjectName(scale == WeightScale::Small ? QStringLiteral("MnuViewOnHandSmall")
                                                          : QStringLiteral("MnuViewOnHandLarge"));
        choice->setCheckable(true);
        choice->setChecked(m_state.OnHandScale == scale);
        countChoice->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, scale] { SetOnHandScale(scale); });
    }
    AddCurrencyMenu(view, m_dialogs, [this] { RedrawFigures(); });
    AddLanguageMenu(view, m_dialogs);
}

void MainFrame::RedrawFigures()
{
    RedrawInUnits(m_state);
    // the bill's list of what to buy and the open stash lists; the yarn bank
    // page converts its own boxes, typing included
    if (m_materialBill)
        m_materialBill->ShowStashNeeds();
    for (StashWindow* window : findChildren<StashWindow*>())
        window->Refresh();
    // the pages' boxes and the preview follow the design's notice
    m_state.Changes.Notify();
}

void MainFrame::SetUnits(UnitSystem units)
{
    if (auto* choice =
            findChild<QAction*>(units == UnitSystem::Metric ? QStringLiteral("MnuViewUnitsMetric")
                                                            : QStringLiteral("MnuViewUnitsImperial")))
        choice->setChecked(true);
    RememberUnits(units);
    if (units == m_state.Units)
        return;
    const UnitSystem from = m_state.Units;
    m_state.Units = units;
    for (Page* page : Pages())
        page->ConvertBoxes(from);
    RedrawFigures();
    // the pick lists name each yarn's yield in the units on show
    if (m_pickListsRead)
        ReloadPickLists();
}

void MainFrame::SetOnHandScale(WeightScale scale)
{
    if (auto* choice =
            findChild<QAction*>(scale == WeightScale::Small ? QStringLiteral("MnuViewOnHandSmall")
                                                            : QStringLiteral("MnuViewOnHandLarge")))
        choice->setChecked(true);
    RememberOnHandScale(scale);
    if (scale == m_state.OnHandScale)
        return;
    const WeightScale before = m_state.OnHandScale;
    m_state.OnHandScale = scale;
    if (m_yarnBank)
        m_yarnBank->ShowOnHandScale(before);
    // the bill's list of what to buy, the shopping list and the stash report
    // weigh in it
    if (m_materialBill)
        m_materialBill->ShowStashNeeds();
    for (StashWindow* window : findChildren<StashWindow*>())
        window->Refresh();
}

void MainFrame::ShowAbout()
{
    m_dialogs.Message(AboutText(), MessageButtons::Ok, tr("About Carvolin"));
}

// Every item of the File menu is made here, in the order shown.
void MainFrame::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    m_fileMenu = file;
    QAction* makeNew = file->addAction(tr("Make &New Fabric"));
    makeNew->setObjectName(QStringLiteral("MnuFileNew"));
    makeNew->setShortcut(QKeySequence::New);
    connect(makeNew, &QAction::triggered, this, &MainFrame::MakeNewFabric);
    QAction* read = file->addAction(tr("&Read File"));
    read->setObjectName(QStringLiteral("MnuFileRead"));
    read->setShortcut(QKeySequence::Open);
    connect(read, &QAction::triggered, m_document, &DesignDocument::ReadFabricData);
    QAction* plan = file->addAction(tr("&Plan From Finished Size..."));
    plan->setObjectName(QStringLiteral("MnuFilePlan"));
    connect(plan, &QAction::triggered, this, &MainFrame::OpenPlanner);
    // beside the Save menu, which saves in place, the way to a new name; the
    // desktop may define no Save As key of its own: Ctrl+Shift+S, as the guide says
    QAction* saveAs = file->addAction(tr("Save &As…"));
    saveAs->setObjectName(QStringLiteral("MnuFileSaveAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this] { m_document->SaveFabricData(); });
    file->addSeparator();
    // files other programs read and write
    AddExchangeMenuItems(*this, file);
    QAction* location = file->addAction(tr("Yarn Bank &Location…"));
    location->setObjectName(QStringLiteral("MnuFileYarnBankLocation"));
    connect(location, &QAction::triggered, this, &MainFrame::ShowYarnBankLocation);
    AddStashMenuItems(*this, file);
    AddProjectMenuItems(*this, file);
    // the recent designs sit between these two, filled by RefreshRecentMenu
    m_recentStart = file->addSeparator();
    m_recentEnd = file->addSeparator();
    QAction* end = file->addAction(tr("&End"));
    end->setObjectName(QStringLiteral("MnuFileEnd"));
    // desktops without a standard quit key still get the usual one
    const QKeySequence quit(QKeySequence::Quit);
    end->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
    connect(end, &QAction::triggered, this, &QWidget::close);
    RefreshRecentMenu();
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        m_stage->resize(m_client->size().expandedTo(m_client->minimumSize()));
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // the window is painted while this event is handled; the yarn bank
        // is opened as soon as that is done
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &MainFrame::OpenYarnBank, Qt::QueuedConnection);
        QMetaObject::invokeMethod(m_document, &DesignDocument::OfferRecovery, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_yarnBankOpened && m_yarnBankOpening == YarnBankOpening::AfterWindowShown && windowHandle())
        windowHandle()->installEventFilter(this);
}

void MainFrame::OpenYarnBank()
{
    if (m_yarnBankOpened)
        return;
    m_yarnBankOpened = true;
    LocateYarnDatabase();
    // the yarn bank's supplier list offers the suppliers on file at start-up
    // until a supplier is saved; the few names are read now, the page that
    // shows them is made when first opened
    m_startupSuppliers = YarnBankPage::SupplierChoices(m_state.DatabasePath);
    // damage that only reading brought to light
    if (const QString report = TakeYarnDatabaseReport(m_state.DatabasePath); !report.isEmpty())
        m_dialogs.Message(report);
}

void MainFrame::Startup()
{
    if (m_yarnBankOpening == YarnBankOpening::AtOnce)
        OpenYarnBank();

    const QSize frameSize(TwipsToPixelsX(PageWidth), TwipsToPixelsY(PageHeight));
    resize(frameSize);
    // the menu bar comes on top of the page
    const QSize whole = size().expandedTo(minimumSizeHint());
    resize(whole);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() +
             CenterOnScreen(screen->availableGeometry().size(), whole));

    m_main1 = new MainMenuPage(*this, m_stage);
    FitCaptions(m_main1);
    m_main1->SetLeft(0);
    // the grids' headings belong to the design, not to the pages showing them
    DrawWeftGridHeader(m_state);
    DrawWarpGridHeader(m_state);

    m_shield->setFixedHeight(0);
    m_shield->hide();
    SetCaption(AppTitle());
    m_main1->FocusFirstInput();
    if (m_yarnBankOpening == YarnBankOpening::AtOnce)
        m_document->OfferRecovery();
}

template <typename P> P* MainFrame::Made(P*& page)
{
    if (!page) {
        OpenYarnBank(); // the pages behind the main menu may read it when made
        page = new P(*this, m_stage);
        page->SetLeft(HiddenLeft);
        // a caption longer in the weaver's language than the design's room
        FitCaptions(page);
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
    if (!m_materialBill) {
        Made(m_materialBill);
        connect(m_materialBill, &MaterialBillPage::ExportAsked, this, [this] { ExportMaterials(*this); });
        connect(m_materialBill, &MaterialBillPage::ProjectRecordAsked, this,
                [this] { OpenProjectRecord(*this); });
        connect(m_materialBill, &MaterialBillPage::ShoppingListAsked, this,
                [this] { ShowShoppingList(*this); });
        connect(m_materialBill, &MaterialBillPage::TakeFromStashAsked, this,
                [this] { TakeFromStash(*this); });
        connect(m_materialBill, &MaterialBillPage::SafetyMarginChanged, this, [this] {
            for (StashWindow* window : findChildren<StashWindow*>())
                window->Refresh();
        });
    }
    return m_materialBill;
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
    if (!m_supplier) {
        Made(m_supplier);
        // the yarn bank's supplier pick list follows the suppliers
        connect(m_supplier, &SupplierPage::SuppliersChanged, this,
                [this] { YarnBank()->LoadSupplierChoices(); });
    }
    return m_supplier;
}

ConverterPage* MainFrame::S()
{
    if (!m_converter) {
        Made(m_converter);
        connect(m_converter, &ConverterPage::YieldForYarnBank, this,
                [this](const QString& yield) { YarnBank()->TakeYield(yield); });
    }
    return m_converter;
}

PlannerPage* MainFrame::Planner()
{
    return Made(m_planner);
}

void MainFrame::ShowPickLists(PickListForm cacheForm)
{
    OpenYarnBank();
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
    return {YarnBank(), m_main1, Filling(), Warp(), Construct(), Supplier(), S(), MaterialBill(), Planner()};
}

void MainFrame::ShowPage(Page* page)
{
    if (!page->OwnCaption().isEmpty())
        SetCaption(page->OwnCaption());
    page->SetLeft(0);
    page->raise();
    QAccessibleEvent shown(page, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    page->Opened();
    page->FocusFirstInput();
}

Page* MainFrame::CurrentPage() const
{
    // pages not made yet are never on show
    for (Page* p : std::initializer_list<Page*>{m_yarnBank, m_main1, m_filling, m_warp, m_construct,
                                                m_supplier, m_converter, m_materialBill, m_planner})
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
    m_caption = caption;
    UpdateTitle();
}

QString MainFrame::Caption() const
{
    return m_caption;
}

void MainFrame::ShowFileWritten(const QString& path)
{
    statusBar()->showMessage(tr("Written To %1").arg(QDir::toNativeSeparators(path)));
}

void MainFrame::UpdateTitle()
{
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(m_caption, m_document->DesignName()));
    setWindowModified(m_state.HasUnsavedChanges());
}

void MainFrame::UndoDesign()
{
    // a take from the stash since the design was last changed goes back first
    if (UndoStashTake(*this)) {
        UpdateEditActions();
        return;
    }
    m_document->Undo();
}

void MainFrame::RedoDesign()
{
    // a take from the stash just undone comes back before any design step
    if (RedoStashTake(*this)) {
        UpdateEditActions();
        return;
    }
    m_document->Redo();
}

void MainFrame::UpdateEditActions()
{
    if (m_undo)
        m_undo->setEnabled(m_state.History.CanUndo() || CanUndoStashTake(*this));
    if (m_redo)
        m_redo->setEnabled(m_state.History.CanRedo() || CanRedoStashTake(*this));
    UpdateTitle();
    if (m_document)
        m_document->ScheduleRecovery();
}

void MainFrame::RefreshRecentMenu()
{
    for (QAction* a : m_recentActions) {
        m_fileMenu->removeAction(a);
        a->setObjectName(QString()); // no longer one of the list while it waits to go
        a->deleteLater();            // it may be the action being handled
    }
    m_recentActions.clear();
    const QStringList& paths = m_document->Recent().Paths();
    const QFontMetrics metrics(m_fileMenu->font());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                                 metrics.averageCharWidth() * 60);
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(u'&', QStringLiteral("&&"))),
            m_fileMenu);
        action->setObjectName(QStringLiteral("MnuRecent%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { m_document->ReadRecentDesign(path); });
        m_fileMenu->insertAction(m_recentEnd, action);
        m_recentActions.append(action);
    }
    m_recentStart->setVisible(!paths.isEmpty());
}

bool MainFrame::MakeNewFabric()
{
    if (!m_document->MayReplaceDesign())
        return false;
    Page* from = CurrentPage();
    SetCaption(tr("Enter Basic Construction Of Fabric"));
    ShowPage(Construct());
    if (from && from != m_construct)
        HidePage(from);
    m_document->StartNew();
    return true;
}

bool MainFrame::AskToQuit()
{
    // a yarn or supplier half typed is settled first, on its own page's terms
    if (m_yarnBank && !m_yarnBank->MayQuit())
        return false;
    if (m_supplier && !m_supplier->MayQuit())
        return false;
    // asking on every quit, even just after a save, only teaches a weaver
    // to answer No without reading
    if (!m_state.HasUnsavedChanges())
        return true;
    switch (m_dialogs.Message(tr("Do You Want To Save Fabric Construction ?"), MessageButtons::YesNoCancel,
                              tr("Save Data ?"))) {
    case MessageAnswer::Yes:
        // a cancelled or failed save keeps the design open
        return m_document->SaveDesign(DesignDocument::SaveWhere::InPlace) ==
               DesignDocument::SaveOutcome::Saved;
    case MessageAnswer::No:
        return true;
    default:
        return false; // Esc or the question's close box: the weaver stays with the design
    }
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
    m_document->EndRecovery();
    if (m_instructions)
        m_instructions->close();
    if (m_preview)
        m_preview->close();
    event->accept();
    emit ProgramEnded();
}

// The document does the work; the frame is where the weaver asks for it.
bool MainFrame::SaveFabricData()
{
    return m_document->SaveFabricData();
}

void MainFrame::ReadFabricData()
{
    m_document->ReadFabricData();
}

void MainFrame::ReadRecentDesign(const QString& path)
{
    m_document->ReadRecentDesign(path);
}

bool MainFrame::MayReplaceDesign()
{
    return m_document->MayReplaceDesign();
}

bool MainFrame::MayReplaceFile(const QString& path)
{
    return m_document->MayReplaceFile(path);
}

DesignSnapshot MainFrame::Snapshot() const
{
    return m_document->Snapshot();
}

void MainFrame::Restore(const DesignSnapshot& snapshot)
{
    m_document->Restore(snapshot);
}

void MainFrame::RecordChange(DesignSnapshot before)
{
    m_document->RecordChange(std::move(before));
}

const QString& MainFrame::DesignPath() const
{
    return m_document->Path();
}

QString MainFrame::DesignName() const
{
    return m_document->DesignName();
}

const RecentDesigns& MainFrame::Recent() const
{
    return m_document->Recent();
}

DesignDocument& MainFrame::Document()
{
    return *m_document;
}

void MainFrame::ShowInstructions()
{
    // A closed window is only waiting to be deleted; the next
    // "Instructions" opens a fresh one, at the top of the guide.
    if (!m_instructions || !m_instructions->isVisible()) {
        m_instructions =
            new InstructionsWindow(InstructionsWindow::GuidePlaces(m_programFolder, InstalledLanguage()));
        if (const QScreen* where = screen()) {
            // the frame's outer edge, title bar included, and the window's own;
            // the frame steps aside rather than be covered where the screen
            // holds both
            const QRect frameArea =
                InstructionsWindow::MakeRoomBeside(frameGeometry(), where->availableGeometry());
            if (frameArea != frameGeometry())
                move(pos() + (frameArea.topLeft() - frameGeometry().topLeft()));
            const QRect place = InstructionsWindow::PlaceBeside(frameArea, where->availableGeometry());
            const QSize decoration = m_instructions->frameGeometry().size() - m_instructions->size();
            m_instructions->move(place.topLeft());
            m_instructions->resize(place.size() - decoration);
        }
    }
    BringToFront(m_instructions);
}

} // namespace carvolin
