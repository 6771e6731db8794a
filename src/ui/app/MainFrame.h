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

    MainMenuPage* Main1() { return m_main1; }
    ConstructionPage* Construct() { return m_construct; }
    WeftPage* Filling() { return m_filling; }
    WarpPage* Warp() { return m_warp; }
    MaterialBillPage* MaterialBill() { return m_materialBill; }
    YarnBankPage* YarnBank() { return m_yarnBank; }
    SupplierPage* Supplier() { return m_supplier; }
    ConverterPage* S() { return m_converter; }
    QList<Page*> Pages() const;

    // The fabric data file. SaveFabricData returns false only when a chosen
    // file could not be written (the user has been told).
    bool SaveFabricData();
    void ReadFabricData();

    // Opens the user's guide, or brings the open one to the front.
    void ShowInstructions();
    InstructionsWindow* Instructions() const;

    // Where the yarn bank lives: the dialog of the File menu, the switch to
    // a file path or a server key, and the file on this computer.
    void ShowYarnBankLocation();
    void UseYarnBank(const QString& key);
    QString FileYarnBankPath();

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
    // The server named on the command line or remembered, connected (or
    // reported); empty for the file on this computer.
    QString ServerChosenAtStartup();
    // Pages that show yarns read them afresh when they are shown.
    void RereadYarns(Page* page);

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
    bool m_ended = false;
};

} // namespace carvolin
