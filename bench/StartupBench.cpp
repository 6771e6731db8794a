// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of the program until the main menu is on screen, beside a
// bare window shown the same way, on yarn databases of 1,000 and 10,000
// yarns. Prints both, their ratio and the resident memory.
//
//   bench_startup [rounds]      (20 rounds unless given; 15 at the least)
//
// Whole processes: the bench starts itself once per round, the program and
// the bare window in turn; the child shows one window and exits. The time
// runs from starting the child, so loading the libraries and Qt's start-up
// count, to the moment the window is shown (the child reports it through a
// pipe), and again to the child's end. Wall time, the child's processor
// time (user and system, which a busy machine disturbs less) and its peak
// resident size are taken for each child; medians are printed. The program
// opens its yarn bank just after its window is shown, so it reports once
// more when that is done, and a program that goes on to make every page and
// fill both pick lists is timed to that point as well. A bare window showing
// one word is run beside them: the share of the start-up that any text costs.
//
// Inside one process (1,000 yarns): the windows made and closed in turn.

#include "app/ProgramLook.h"
#include "session/AppState.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogs.h"
#include "yarndb/YarnDatabase.h"

#include "BankFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace carvolin;

namespace {

// Shows the window and returns once it is on screen: the first paint is done
// while the window system's word that it is exposed is handled.
void WaitUntilExposed(QWidget& window)
{
    window.show();
    QElapsedTimer patience;
    patience.start();
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && patience.elapsed() < 5000)
        QCoreApplication::processEvents();
}

void WaitUntilShown(QWidget& window)
{
    WaitUntilExposed(window);
    QCoreApplication::processEvents();
}

struct Figures {
    double median = 0;
    double mean = 0;
    double least = 0;
};

Figures Measure(int rounds, const std::function<double()>& once)
{
    once(); // the first round loads fonts and plugins for both alike
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(once());
    std::sort(times.begin(), times.end());
    Figures f;
    f.median = times[times.size() / 2];
    f.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    f.least = times.front();
    return f;
}

double CpuMs(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The file descriptor on which a child reports that its window is shown.
constexpr int ReportFd = 3;

// What a child reports when its window is shown: the moment (the monotonic
// clock is one for every process), its processor time and its peak
// resident size so far.
void ReportShown()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double figures[3] = {MonotonicMs(), CpuMs(usage), static_cast<double>(usage.ru_maxrss) / 1024.0};
    if (write(ReportFd, figures, sizeof figures) != static_cast<ssize_t>(sizeof figures))
        std::fprintf(stderr, "the child could not report\n");
}

// The child of a whole-process round: shows one window and ends. It reports
// twice: when the window is on screen, and when the program is ready for
// work, its yarn bank opened just after the window (the bare windows have
// nothing more to do and report the same moment again).
int RunChild(const QString& what, const QString& folder)
{
    if (what.startsWith(QStringLiteral("frame"))) {
        SetUpProgramLook(); // as the program does before its window
        AppState state;
        ScriptedDialogs dialogs;
        MainFrame frame(state, dialogs, folder, YarnBankOpening::AfterWindowShown);
        WaitUntilExposed(frame);
        ReportShown();
        QElapsedTimer patience;
        patience.start();
        while (!frame.YarnBankOpened() && patience.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (what == QStringLiteral("frame-all")) {
            frame.Pages(); // every page made, both pick lists filled
            QCoreApplication::processEvents();
        }
        ReportShown();
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame.close();
        return 0;
    }
    QMainWindow window;
    window.resize(667, 600);
    // the bare window with one word of text: what any text costs at start,
    // the system's fonts looked through and the first glyphs drawn
    if (what == QStringLiteral("bare-text"))
        window.setCentralWidget(new QLabel(QStringLiteral("Carvolin"), &window));
    WaitUntilExposed(window);
    ReportShown();
    ReportShown();
    window.close();
    return 0;
}

// Wall time from the start, processor time (ms) and peak resident size (MB)
// of a child at one moment.
struct Moment {
    double wallMs = 0;
    double cpuMs = 0;
    double rssMb = 0;
};

// One child process: when its window was shown, when it was ready (the
// program's yarn bank opened) and when it ended.
struct ChildRun {
    Moment shown;
    Moment ready;
    Moment end;
};

bool ReadMoment(int fd, double start, Moment* moment)
{
    double figures[3] = {0, 0, 0};
    if (read(fd, figures, sizeof figures) != static_cast<ssize_t>(sizeof figures))
        return false;
    *moment = {figures[0] - start, figures[1], figures[2]};
    return true;
}

ChildRun RunProcess(const QStringList& arguments)
{
    QList<QByteArray> bytes{QCoreApplication::applicationFilePath().toLocal8Bit()};
    for (const QString& a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int report[2] = {-1, -1};
    if (pipe(report) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], ReportFd);
    const double start = MonotonicMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    ChildRun r;
    if (spawned != 0) {
        close(report[0]);
        return r;
    }
    if (ReadMoment(report[0], start, &r.shown))
        ReadMoment(report[0], start, &r.ready);
    close(report[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.end = {MonotonicMs() - start, CpuMs(usage), static_cast<double>(usage.ru_maxrss) / 1024.0};
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The medians of one moment over the rounds of one kind of child.
struct Medians {
    std::vector<double> wall, cpu, rss;
    void Add(const Moment& m)
    {
        wall.push_back(m.wallMs);
        cpu.push_back(m.cpuMs);
        rss.push_back(m.rssMb);
    }
    void Print(const char* name) const
    {
        std::printf("%-34s %10.2f %10.2f %10.2f\n", name, Median(wall), Median(cpu), Median(rss));
    }
};

// The ratio of the medians, and the median of each round's own ratio (the
// two children of a round ran one after the other, so a drift in the
// machine's speed over the run falls out of it).
void PrintRatios(const char* against, const Medians& a, const Medians& b)
{
    const auto ratio = [](const std::vector<double>& x, const std::vector<double>& y) {
        const double m = Median(y);
        return m > 0 ? Median(x) / m : 0.0;
    };
    const auto roundByRound = [](const std::vector<double>& x, const std::vector<double>& y) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
            if (y[i] > 0)
                ratios.push_back(x[i] / y[i]);
        return Median(ratios);
    };
    std::printf("  ratio to %s: wall %.3f, cpu %.3f, memory %.3f; round by round: wall %.3f, cpu %.3f\n",
                against, ratio(a.wall, b.wall), ratio(a.cpu, b.cpu), ratio(a.rss, b.rss),
                roundByRound(a.wall, b.wall), roundByRound(a.cpu, b.cpu));
}

// The program and the bare windows started in turn, round after round, so a
// change in the machine's load falls on all alike.
void CompareProcesses(int rounds, int yarns, const QString& folder)
{
    const QStringList program{QStringLiteral("--child"), QStringLiteral("frame"), folder};
    const QStringList full{QStringLiteral("--child"), QStringLiteral("frame-all"), folder};
    const QStringList bare{QStringLiteral("--child"), QStringLiteral("bare")};
    const QStringList bareText{QStringLiteral("--child"), QStringLiteral("bare-text")};
    RunProcess(program); // the first start loads fonts and plugins into the page cache
    RunProcess(bare);
    RunProcess(bareText);
    Medians shown[3], ready[2], end[2];
    for (int i = 0; i < rounds; ++i) {
        const ChildRun p = RunProcess(program);
        const ChildRun b = RunProcess(bare);
        const ChildRun f = RunProcess(full);
        const ChildRun t = RunProcess(bareText);
        shown[0].Add(p.shown);
        shown[1].Add(b.shown);
        shown[2].Add(t.shown);
        ready[0].Add(p.ready);
        ready[1].Add(f.ready);
        end[0].Add(p.end);
        end[1].Add(b.end);
    }
    std::printf("whole processes, %d yarns on file, medians of %d rounds\n", yarns, rounds);
    std::printf("%-34s %10s %10s %10s\n", "until the window is shown:", "wall ms", "cpu ms", "peak MB");
    shown[0].Print("Carvolin, main menu");
    shown[1].Print("bare Qt window");
    shown[2].Print("bare window, one word");
    PrintRatios("the bare window", shown[0], shown[1]);
    PrintRatios("the bare window with one word", shown[0], shown[2]);
    std::printf("until Carvolin is ready, its yarn bank opened after the window:\n");
    ready[0].Print("Carvolin, main menu");
    ready[1].Print("Carvolin, every page made");
    PrintRatios("the bare window shown", ready[0], shown[1]);
    PrintRatios("the bare window shown (every page made)", ready[1], shown[1]);
    std::printf("until the process ends (window closed, everything freed):\n");
    end[0].Print("Carvolin, main menu");
    end[1].Print("bare Qt window");
    PrintRatios("the bare window", end[0], end[1]);
    std::printf("\n");
}

void PrintFigures(const char* title, const Figures& program, const Figures& bare)
{
    std::printf("%s\n", title);
    std::printf("%-28s %10s %10s %10s\n", "", "median ms", "mean ms", "least ms");
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "Carvolin frame, all pages", program.median, program.mean,
                program.least);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "bare Qt window", bare.median, bare.mean, bare.least);
    std::printf("ratio (median): %.1f\n\n", bare.median > 0 ? program.median / bare.median : 0.0);
}

// The engine's own checks of a file of 10,000 yarns, beside the start-up
// they would be part of: the quick one runs at every start.
void PrintFileChecks(const QString& folder, int rounds, double startupMedian)
{
    const QString path = folder + QStringLiteral("/checked.db");
    constexpr int yarns = 10000;
    if (!bench::MakeYarnBank(path, yarns)) {
        std::fprintf(stderr, "the checked database could not be made\n");
        return;
    }
    auto timeOf = [&](const QString& pragma) {
        return Measure(rounds, [&] {
            CloseYarnDatabase(path); // a start opens the file afresh
            QSqlDatabase db = YarnDatabaseConnection(path);
            QElapsedTimer timer;
            timer.start();
            QSqlQuery q(db);
            q.exec(pragma);
            while (q.next()) {
            }
            return static_cast<double>(timer.nsecsElapsed()) / 1e6;
        });
    };
    const Figures quick = timeOf(QStringLiteral("PRAGMA quick_check"));
    const Figures full = timeOf(QStringLiteral("PRAGMA integrity_check"));
    CloseYarnDatabase(path);
    std::printf("checking a yarn database of %d yarns:\n", yarns);
    std::printf("%-28s %10s %10s %10s\n", "", "median ms", "mean ms", "least ms");
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "PRAGMA quick_check (used)", quick.median, quick.mean,
                quick.least);
    std::printf("%-28s %10.2f %10.2f %10.2f\n", "PRAGMA integrity_check", full.median, full.mean, full.least);
    std::printf("start-up of the frame, in-process median for comparison: %.2f ms\n\n", startupMedian);
}

// Start-up while another program holds the file locked: one short wait
// beside the usual start-up.
void PrintLockedStart(const QString& folder, const QString& path, double startupMedian)
{
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
    other.setDatabaseName(path);
    if (!other.open() || !QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        std::fprintf(stderr, "the lock could not be taken\n");
        return;
    }
    const Figures locked = Measure(3, [&] {
        QElapsedTimer timer;
        timer.start();
        AppState state;
        ScriptedDialogs dialogs;
        auto* frame = new MainFrame(state, dialogs, folder);
        WaitUntilShown(*frame);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame->close();
        delete frame;
        CloseYarnDatabase(path);
        return ms;
    });
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));
    std::printf("start-up with the yarn database locked by another program (3 rounds):\n");
    std::printf("%-28s %10.2f ms median (unlocked %.2f ms, difference %.2f ms)\n\n",
                "Carvolin frame, all pages", locked.median, startupMedian, locked.median - startupMedian);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return RunChild(QString::fromLocal8Bit(argv[2]),
                        argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    const int rounds = argc > 1 ? std::max(15, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    QString folder;
    for (const int yarns : {1000, 10000}) {
        folder = dir.path() + QStringLiteral("/program%1").arg(yarns);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/") + DatabaseFileName;
        if (!bench::MakeYarnBank(path, yarns)) {
            std::fprintf(stderr, "the yarn database could not be made\n");
            return 1;
        }
        CloseYarnDatabase(path);
    }
    std::printf("start-up until the main menu is shown (%s platform)\n\n",
                qPrintable(QGuiApplication::platformName()));
    for (const int yarns : {1000, 10000})
        CompareProcesses(rounds, yarns, dir.path() + QStringLiteral("/program%1").arg(yarns));

    const int yarnCount = 1000;
    folder = dir.path() + QStringLiteral("/program1000");
    const QString path = folder + QStringLiteral("/") + DatabaseFileName;
    const Figures program = Measure(rounds, [&] {
        QElapsedTimer timer;
        timer.start();
        AppState state;
        ScriptedDialogs dialogs;
        auto* frame = new MainFrame(state, dialogs, folder);
        WaitUntilShown(*frame);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame->close();
        delete frame;
        CloseYarnDatabase(path); // every start opens the file afresh
        return ms;
    });
    const Figures bare = Measure(rounds, [] {
        QElapsedTimer timer;
        timer.start();
        auto* window = new QMainWindow;
        window->resize(667, 600);
        WaitUntilShown(*window);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        window->close();
        delete window;
        return ms;
    });

    std::printf("inside one process, %d yarns on file, %d rounds:\n", yarnCount, rounds);
    PrintFigures("window made until shown:", program, bare);
    PrintFileChecks(dir.path(), rounds, program.median);
    PrintLockedStart(folder, path, program.median);
    return 0;
}
