// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PageHost.h"
#include "design/DesignHistory.h"
#include "file/RecentDesigns.h"
#include "preview/ClothThreads.h"
#include "units/Units.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace carvolin {

struct AppState;
class Dialogs;
class Page;
class MainMenuPage;
class DesignDocument;
struct FabricReadResult;
class ConstructionPage;
class WeftPage;
class WarpPage;
class MaterialBillPage;
class YarnBankPage;
class SupplierPage;
class ConverterPage;
class PlannerPage;
class InstructionsWindow;
enum class PickListForm;
class FabricPreviewWindow;
class DraftEditorWindow;
struct Draft;

// When the frame opens the yarn bank: as it is made, or once its window is on
// screen, so the main menu (which shows nothing of the yarn bank) is not kept
// waiting for the database, and anything the opening has to say comes up over
// the window.
enum class YarnBankOpening { AtOnce, AfterWindowShown };

// The frame: menu bar, the client area where the pages take turns, the quit
// prompt. It owns nothing of the design; the application state is handed in.
class MainFrame final : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    // programFolder is where the program, its guide and (when writable) its
    // database live.
    MainFrame(AppState& state, Dialogs& dialogs, const QString& programFolder,
              YarnBankOpening opening = YarnBankOpening::AtOnce, QWidget* parent = nullptr);
    ~MainFrame() override;

    AppState& State() override { return m_state; }
    Dialogs& Ask() override { return m_dialogs; }
    QWidget* Window() override { return this; }
    Page* PageOf(PageId id) override;
    const QString& ProgramFolder() const { return m_programFolder; }

    // Showing a page puts the focus on its first input and tells a screen
    // reader which page it is.
    using PageHost::ShowPage;
    void ShowPage(Page* page) override;
    void HidePage(Page* page) override;
    // The page at Left 0; null only while the pages are being made.
    Page* CurrentPage() const override;
    // The caption names the step of the work; the window's title adds the
    // design's file name and the mark of unsaved changes.
    void SetCaption(const QString& caption) override;
    QString Caption() const;
    // The file the design on hand was read from or saved to; empty for a
    // new design.
    const QString& DesignPath() const override;
    // The design's file name, or "Untitled".
    QString DesignName() const;
    // True when path may be written: no such file yet, or the user said Yes
    // to replacing it (No is the default, so Enter alone keeps the file).
    bool MayReplaceFile(const QString& path) override;
    // Names a file just written (a PDF, an export, a picture) in the status bar.
    void ShowFileWritten(const QString& path) override;

    // Only the main menu is made at start-up; every other page is made, and
    // reads what it shows, when it is first asked for.
    MainMenuPage* Main1() { return m_main1; }
    ConstructionPage* Construct();
    WeftPage* Filling();
    WarpPage* Warp();
    MaterialBillPage* MaterialBill();
    YarnBankPage* YarnBank();
    SupplierPage* Supplier();
    ConverterPage* S();
    PlannerPage* Planner();
    // Every page (those not made yet are made).
    QList<Page*> Pages();

    // Finds, checks and opens the yarn bank, telling the user of any trouble,
    // unless that was done already. Anything that reads the yarn bank comes
    // through here first, so a frame waiting for its window opens it early
    // when asked.
    void OpenYarnBank() override;
    bool YarnBankOpened() const { return m_yarnBankOpened; }

    // Refills both yarn pick lists and the shared cache from one read of the
    // Yarns table, as after a yarn is saved (the cache in the weft form).
    void ReloadPickLists() override;

    // The fabric data file. SaveFabricData returns false only when a chosen
    // file could not be written (the user has been told).
    bool SaveFabricData() override;
    void ReadFabricData() override;
    // A design from the File menu's list of recent designs, read as "Read
    // File" reads one; a file that is gone is reported and taken off the list.
    void ReadRecentDesign(const QString& path) override;
    const RecentDesigns& Recent() const;
    // The design as a document: its file, undo steps, recovery, save and read.
    DesignDocument& Document();

    // "Make New Fabric": the construction page over an empty design.
    // True when the new fabric was started (the user may keep the design on hand).
    bool MakeNewFabric() override;

    // Before the design on hand is replaced: with unsaved changes the user
    // may save them, drop them or stay. True when the design may go.
    bool MayReplaceDesign() override;

    // The design with what goes with it, for the undo history; Restore puts
    // one back and the pages draw it again exactly.
    DesignSnapshot Snapshot() const override;
    void Restore(const DesignSnapshot& snapshot) override;
    // Keeps `before` as an undo step when the design has changed since.
    void RecordChange(DesignSnapshot before) override;
    void UndoDesign() override;
    void RedoDesign() override;

    // Opens the user's guide, or brings the open one to the front.
    void ShowInstructions();
    InstructionsWindow* Instructions() const;

    // Opens the fabric preview, or brings the open one to the front.
    void ShowFabricPreview() override;
    void ShowMaterialBill(Page* from) override;
    void OpenPlanner() override;
    // "Draft Editor": the design's draft, to draw and change
    void ShowDraftEditor() override;
    DraftEditorWindow* DraftEditor() const;
    // Brings the yarn bank page up in place of the page on show.
    void ShowYarnBankPage() override;
    // "Yarn Bank Table", from the menu as from the yarn bank page's button.
    void ShowYarnBankTable();
    FabricPreviewWindow* FabricPreview() const;
    // The weave the preview shows and the printed sheet draws.
    Weave ClothWeave() const override { return m_clothWeave; }
    void SetClothWeave(Weave weave) override { m_clothWeave = weave; }
    // Help, About Carvolin: the name, version, licence and libraries.
    void ShowAbout();
    // Where the yarn bank lives: the dialog of the File menu, the switch to
    // a file path or a server key, and the file on this computer.
    void ShowYarnBankLocation();
    void UseYarnBank(const QString& key) override;
    QString FileYarnBankPath() override;
    // View, Units: the units every page, grid, sheet and export speak. The
    // boxes' figures are converted, the grids redrawn, the choice remembered.
    void SetUnits(UnitSystem units);
    // View > On Hand Counts In: pounds or kilograms, or ounces or grams.
    void SetOnHandScale(WeightScale scale);
    // Every figure on show drawn again in the units and the currency sign
    // chosen: the grids, the warp balance, the bill's stash list, the
    // preview and the open stash windows. The design does not change.
    void RedrawFigures() override;

    // The quit prompt, asked only when something would be lost: typing on
    // the yarn bank or supplier page not yet saved, and a design with
    // unsaved changes. True when the program is to end.
    bool AskToQuit();
    bool HasEnded() const { return m_ended; }

signals:
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After any change of the design or of whether it is saved: Undo and
    // Redo, the window's title.
    void UpdateEditActions();
    void UpdateTitle();
    void RefreshRecentMenu();

    void BuildMenu();
    void BuildFileMenu();
    void Startup();
    void LocateYarnDatabase();
    template <typename P> P* Made(P*& page);
    void ShowPickLists(PickListForm cacheForm);
    // The server named on the command line or remembered, connected (or
    // reported); empty for the file on this computer.
    QString ServerChosenAtStartup();

    AppState& m_state;
    Dialogs& m_dialogs;
    QString m_caption;
    QString m_programFolder;
    YarnBankOpening m_yarnBankOpening;
    bool m_yarnBankOpened = false;
    QWidget* m_client = nullptr;
    QWidget* m_stage = nullptr; // the area the pages share: the client area, at least a page's size
    QWidget* m_shield = nullptr;
    MainMenuPage* m_main1 = nullptr;
    ConstructionPage* m_construct = nullptr;
    WeftPage* m_filling = nullptr;
    WarpPage* m_warp = nullptr;
    MaterialBillPage* m_materialBill = nullptr;
    YarnBankPage* m_yarnBank = nullptr;
    SupplierPage* m_supplier = nullptr;
    ConverterPage* m_converter = nullptr;
    PlannerPage* m_planner = nullptr;
    QPointer<InstructionsWindow> m_instructions;
    // Items read for a pick-list page not made yet; it takes them when made.
    QStringList m_waitingWeftItems;
    QStringList m_waitingWarpItems;
    bool m_pickListsRead = false;
    QStringList m_startupSuppliers;
    QPointer<FabricPreviewWindow> m_preview;
    QPointer<DraftEditorWindow> m_draftEditor;
    Weave m_clothWeave = Weave::Plain;
    bool m_ended = false;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentStart = nullptr; // separators around the recent designs
    QAction* m_recentEnd = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    DesignDocument* m_document = nullptr;
};

} // namespace carvolin
