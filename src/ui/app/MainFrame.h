#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace carvolin {

struct AppState;
class Dialogs;
class Page;
class MainMenuPage;
class ConstructionPage;
class WeftPage;
class WarpPage;
class MaterialBillPage;
class YarnBankPage;
class SupplierPage;
class ConverterPage;
class InstructionsWindow;
enum class PickListForm;

// The frame: menu bar, the client area where the pages take turns, the quit
// prompt. It owns nothing of the design; the application state is handed in.
class MainFrame final : public QMainWindow {
    Q_OBJECT
public:
    // programFolder is where the program, its guide and (when writable) its
    // database live.
    MainFrame(AppState& state, Dialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);
    ~MainFrame() override;

    AppState& State() { return m_state; }
    Dialogs& Ask() { return m_dialogs; }
    const QString& ProgramFolder() const { return m_programFolder; }

    void ShowPage(Page* page);
    void HidePage(Page* page);
    void SetCaption(const QString& caption);
    QString Caption() const;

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
    // Every page (those not made yet are made).
    QList<Page*> Pages();

    // Refills both yarn pick lists and the shared cache from one read of the
    // Yarns table, as after a yarn is saved (the cache in the weft form).
    void ReloadPickLists();

    // The fabric data file. SaveFabricData returns false only when a chosen
    // file could not be written (the user has been told).
    bool SaveFabricData();
    void ReadFabricData();

    // Opens the user's guide, or brings the open one to the front.
    void ShowInstructions();
    InstructionsWindow* Instructions() const;

    // The quit prompt; true when the program is to end.
    bool AskToQuit();
    bool HasEnded() const { return m_ended; }

signals:
    void ProgramEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void Startup();
    void LocateYarnDatabase();
    template <typename P>
    P* Made(P*& page);
    void ShowPickLists(PickListForm cacheForm);

    AppState& m_state;
    Dialogs& m_dialogs;
    QString m_programFolder;
    QWidget* m_client = nullptr;
    QWidget* m_shield = nullptr;
    MainMenuPage* m_main1 = nullptr;
    ConstructionPage* m_construct = nullptr;
    WeftPage* m_filling = nullptr;
    WarpPage* m_warp = nullptr;
    MaterialBillPage* m_materialBill = nullptr;
    YarnBankPage* m_yarnBank = nullptr;
    SupplierPage* m_supplier = nullptr;
    ConverterPage* m_converter = nullptr;
    QPointer<InstructionsWindow> m_instructions;
    // Items read for a pick-list page not made yet; it takes them when made.
    QStringList m_waitingWeftItems;
    QStringList m_waitingWarpItems;
    bool m_pickListsRead = false;
    QStringList m_startupSuppliers;
    bool m_ended = false;
};

} // namespace carvolin
