// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of the program: the frame with every page created on a yarn
// database of 1,000 yarns, until the main menu is on screen, beside a bare
// window shown the same way. Prints both and their ratio.
//
//   bench_startup [rounds]      (20 rounds unless given)
//
// Two figures are given for each: inside one process (the windows made and
// closed in turn) and as whole processes (the bench starts itself once per
// round, the child shows one window and exits; the time runs from starting
// the child to its end, so loading the libraries and Qt's start-up count).

#include "app/MainFrame.h"
#include "common/ScriptedDialogs.h"
#include "design/AppState.h"
#include "yarndb/YarnDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

using namespace carvolin;

namespace
{

void WaitUntilShown(QWidget& window)
{
    window.show();
    QElapsedTimer patience;
    patience.start();
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && patience.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool MakeDatabase(const QString& path, int yarns)
{
    QSqlDatabase db = YarnDatabaseConnection(path);
    QString error;
    if (!db.isOpen() || !CreateYarnSchema(db, &error) || !db.transaction())
        return false;
    const char* suppliers[] = {"Riverbend Weaving Supply", "Old Mill Yarn Company", "Prairie Loom & Fiber"};
    for (const char* name : suppliers)
        if (!InsertSupplier(db, {{QStringLiteral("SupplierName"), QString::fromLatin1(name)}}, &error))
            return false;
    for (int i = 0; i < yarns; ++i) {
        YarnRecord y;
        y.description = QStringLiteral("%1/2").arg(2 + i % 38);
        y.yield = 840.0 * (2 + i % 38) / 2;
        y.cost = Currency::FromTenThousandths(120000 + 37 * i);
        y.fiber = i % 3 == 0   ? QStringLiteral("Cotton")
                  : i % 3 == 1 ? QStringLiteral("Linen")
                               : QStringLiteral("Wool");
        y.supplier = QString::fromLatin1(suppliers[i % 3]);
        y.color = QStringLiteral("Shade %1").arg(i);
        if (!InsertYarn(db, y, &error))
            return false;
    }
    return db.commit();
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

// The child of a whole-process round: shows one window and ends.
int RunChild(const QString& what, const QString& folder)
{
    if (what == QStringLiteral("frame")) {
        AppState state;
        ScriptedDialogs dialogs;
        MainFrame frame(state, dialogs, folder);
        WaitUntilShown(frame);
        dialogs.SetNextAnswer(MessageAnswer::No);
        frame.close();
        return 0;
    }
    QMainWindow window;
    window.resize(667, 600);
    WaitUntilShown(window);
    window.close();
    return 0;
}

Figures MeasureProcesses(int rounds, const QStringList& arguments)
{
    return Measure(rounds, [&] {
        QElapsedTimer timer;
        timer.start();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(30000);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    });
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return RunChild(QString::fromLocal8Bit(argv[2]), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/program");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/") + DatabaseFileName;
    constexpr int yarnCount = 1000;
    if (!MakeDatabase(path, yarnCount)) {
        std::fprintf(stderr, "the yarn database could not be made\n");
        return 1;
    }
    CloseYarnDatabase(path);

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

    const Figures programProcess =
        MeasureProcesses(rounds, {QStringLiteral("--child"), QStringLiteral("frame"), folder});
    const Figures bareProcess = MeasureProcesses(rounds, {QStringLiteral("--child"), QStringLiteral("bare")});

    std::printf("start-up until the main menu is shown, %d rounds, %d yarns on file (%s platform)\n\n", rounds,
                yarnCount, qPrintable(QGuiApplication::platformName()));
    PrintFigures("whole process, from start to exit:", programProcess, bareProcess);
    PrintFigures("inside one process, window made until shown:", program, bare);
    return 0;
}
