// SPDX-License-Identifier: GPL-3.0-or-later
// What a weaver does on a yarn bank of 10,000 yarns, each action timed as
// the click that starts it: "Next" on the construction page, "Add Yarn" on
// the weft page, a saved yarn reloading both pick lists, opening the yarn
// bank from the main menu and moving to its last yarn. The actions run on
// the real frame; those marked First run on a frame just started, so the
// page they show is made and fills its lists within the click.
//
// Beside them, as the baseline of one frame on screen: a bare window's
// button click that only switches a page.

#include "BankFile.h"

#include "app/MainMenuPage.h"
#include "design/ConstructionPage.h"
#include "design/WeftPage.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace carvolin;

namespace {

constexpr int BankYarns = 10000;

// A program folder holding a yarn bank of 10,000 yarns, made once.
const QString& ProgramFolder()
{
    static QTemporaryDir dir;
    static QString folder;
    if (folder.isEmpty()) {
        folder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(folder);
        if (!bench::MakeYarnBank(folder + QStringLiteral("/") + DatabaseFileName, BankYarns)) {
            std::fprintf(stderr, "cannot make the yarn bank\n");
            std::exit(1);
        }
    }
    return folder;
}

struct Program {
    AppState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainFrame> frame;

    Program() : frame(std::make_unique<MainFrame>(state, dialogs, ProgramFolder())) { frame->show(); }
    ~Program()
    {
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame.reset();
        CloseYarnDatabase(ProgramFolder() + QStringLiteral("/") + DatabaseFileName);
    }

    void Click(QWidget* page, const char* name)
    {
        page->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    // The construction of the weft page tests: 12 shots in the weft repeat.
    void FillConstruction()
    {
        const std::pair<const char*, const char*> boxes[] = {
            {"Text8", "12"}, {"Text1", "10"}, {"Text2", "18"}, {"Text5", "10"},
            {"Text3", "10"}, {"Text6", "12"}, {"Text4", "20"}};
        for (const auto& [name, text] : boxes)
            frame->Construct()->SetBox(QString::fromLatin1(name), QString::fromLatin1(text));
    }

    // The construction entered and "Next" pressed: the weft page, made and
    // with both pick lists filled.
    WeftPage* StartWeft()
    {
        FillConstruction();
        Click(frame->Construct(), "Command2");
        return frame->Filling();
    }
};

QComboBox* YarnList(WeftPage* weft)
{
    return weft->findChild<QComboBox*>(QStringLiteral("Combo1"));
}

void CountYarns(benchmark::State& state)
{
    state.counters["yarns"] = BankYarns;
}

void BM_Next(benchmark::State& state)
{
    Program p;
    p.StartWeft();
    for (auto _ : state) {
        p.frame->ShowPage(p.frame->Construct());
        p.Click(p.frame->Construct(), "Command2");
    }
    CountYarns(state);
}
BENCHMARK(BM_Next)->Unit(benchmark::kMillisecond);

void BM_NextFirst(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>();
        p->Click(p->frame->Main1(), "Command7");
        p->FillConstruction();
        state.ResumeTiming();
        p->Click(p->frame->Construct(), "Command2");
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    CountYarns(state);
}
BENCHMARK(BM_NextFirst)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AddYarn(benchmark::State& state)
{
    Program p;
    WeftPage* weft = p.StartWeft();
    QComboBox* list = YarnList(weft);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (added == 12) { // the weft repeat is full: start the design again
            p.frame->ShowPage(p.frame->Construct());
            p.Click(p.frame->Construct(), "Command2");
            added = 0;
        }
        list->setCurrentIndex(BankYarns - 1 - added);
        weft->SetBox(QStringLiteral("Text1"), QStringLiteral("1"));
        state.ResumeTiming();
        p.Click(weft, "Command2");
        ++added;
    }
    if (!p.dialogs.Asked().isEmpty())
        state.SkipWithError("the weft page refused a yarn");
    CountYarns(state);
}
BENCHMARK(BM_AddYarn)->Unit(benchmark::kMillisecond);

// The weft pick list opened just after its yarns were read again: the
// open list is fitted to its longest yarn then, and after the first
// opening only new texts are measured.
void BM_OpenPickListAfterReload(benchmark::State& state)
{
    Program p;
    WeftPage* weft = p.StartWeft();
    QComboBox* list = YarnList(weft);
    for (auto _ : state) {
        state.PauseTiming();
        weft->LoadWeftChoices();
        state.ResumeTiming();
        list->showPopup();
        state.PauseTiming();
        list->hidePopup();
        state.ResumeTiming();
    }
    CountYarns(state);
}
BENCHMARK(BM_OpenPickListAfterReload)->Unit(benchmark::kMillisecond);

// An edited yarn saved on the yarn bank: the yarn stored, the one after it
// shown, both pick lists read again and refilled.
void BM_SaveYarnReloadingLists(benchmark::State& state)
{
    Program p;
    p.frame->Filling(); // both lists on show, as after the design pages were used
    YarnBankPage* bank = p.frame->YarnBank();
    p.frame->ShowPage(bank);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bank->SetBox(QStringLiteral("Text7"), QStringLiteral("Shade %1 again").arg(n++));
        state.ResumeTiming();
        p.Click(bank, "Command2");
        state.PauseTiming();
        if (bank->Data1().CurrentRow() >= BankYarns - 1)
            bank->Data1().MoveFirst();
        state.ResumeTiming();
    }
    if (!p.dialogs.Asked().isEmpty())
        state.SkipWithError("the yarn was not saved");
    CountYarns(state);
}
BENCHMARK(BM_SaveYarnReloadingLists)->Unit(benchmark::kMillisecond);

void BM_OpenYarnBank(benchmark::State& state)
{
    Program p;
    for (auto _ : state) {
        p.Click(p.frame->Main1(), "Command8");
        state.PauseTiming();
        p.frame->HidePage(p.frame->YarnBank());
        p.frame->ShowPage(p.frame->Main1());
        state.ResumeTiming();
    }
    CountYarns(state);
}
BENCHMARK(BM_OpenYarnBank)->Unit(benchmark::kMillisecond);

void BM_OpenYarnBankFirst(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>();
        state.ResumeTiming();
        p->Click(p->frame->Main1(), "Command8");
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    CountYarns(state);
}
BENCHMARK(BM_OpenYarnBankFirst)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MoveToLastYarn(benchmark::State& state)
{
    Program p;
    YarnBankPage* bank = p.frame->YarnBank();
    p.frame->ShowPage(bank);
    QWidget* bar = bank->findChild<QWidget*>(QStringLiteral("Data1"));
    for (auto _ : state) {
        p.Click(bar, "MoveLast");
        state.PauseTiming();
        p.Click(bar, "MoveFirst");
        state.ResumeTiming();
    }
    if (bank->Data1().RecordCount() != BankYarns)
        state.SkipWithError("the yarn bank does not hold every yarn");
    CountYarns(state);
}
BENCHMARK(BM_MoveToLastYarn)->Unit(benchmark::kMillisecond);

// Baseline: a click that only switches between two bare pages.
void BM_BareClick(benchmark::State& state)
{
    QWidget window;
    auto* a = new QWidget(&window);
    auto* b = new QWidget(&window);
    auto* button = new QPushButton(QStringLiteral("Switch"), a);
    QObject::connect(button, &QPushButton::clicked, &window, [a, b] {
        a->setVisible(!a->isVisible());
        b->setVisible(!a->isVisible());
        b->raise();
    });
    window.show();
    for (auto _ : state)
        button->click();
}
BENCHMARK(BM_BareClick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ProgramFolder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
