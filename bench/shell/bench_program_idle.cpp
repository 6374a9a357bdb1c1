// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program at rest: zelka-demo (emulated keyboard and mouse, offscreen, its own
// temporary HOME) is started, left to settle, and then watched from /proc for some seconds:
// the wake-ups of all its threads (voluntary and involuntary context switches) and its CPU
// time. In the same seconds a bare thread of this process sleeps to 1 ms deadlines; its CPU is
// the yardstick. Runs:
// - a first start (fresh home) with the devices up to date (ZELKA_DEMO_NO_UPDATE);
// - a later start (the same home again);
// - a later start with the keyboard's device page open (ZELKA_DEMO_OPEN_KEYBOARD) in its
//   key-assignment look, where a user leaves the program after assigning keys: no light is
//   drawn there, so it is held to the same limits;
// - a first start with an update offered: the update window opens over the home page, and its
//   warning line moves every 20 ms while it is on screen. Somebody looks at that window, so
//   its figures are printed beside the others but held to no limit.
// Prints the figures beside the limits and exits with 1 when one is exceeded.
//
//   bench_program_idle [seconds [settle-seconds]]

#include "../support/BareSleeper.h"
#include "../support/DemoProcess.h"
#include "../support/ProcThreads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

constexpr double kMaxWakeupsPerSecond = 30.0;
constexpr double kMaxShareOfSleeper = 0.25;

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class Update { NotOffered, Offered };
enum class Page { Home, KeyboardKeys };

// Waits until the program prints `line`; false when it does not within the time.
bool waitForLine(QProcess &program, const QByteArray &line, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        if (program.canReadLine() || program.waitForReadyRead(200)) {
            while (program.canReadLine())
                if (program.readLine().trimmed() == line)
                    return true;
        }
        if (program.state() != QProcess::Running)
            return false;
    }
    return false;
}

// One run; returns false when a limit is exceeded.
bool run(const char *label, const QString &home, Update update, Page page, int seconds, int settleSeconds)
{
    QProcess program;
    QProcessEnvironment environment = DemoProcess::environment(home);
    if (update == Update::NotOffered)
        environment.insert(QStringLiteral("ZELKA_DEMO_NO_UPDATE"), QStringLiteral("1"));
    if (page == Page::KeyboardKeys)
        environment.insert(QStringLiteral("ZELKA_DEMO_OPEN_KEYBOARD"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (page == Page::Home)
        program.setStandardOutputFile(QProcess::nullDevice());
    program.start(DemoProcess::programPath(QStringLiteral("zelka-demo")), QStringList());
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "FATAL: zelka-demo did not start\n");
        std::exit(2);
    }
    // The settling time counts from the page being open.
    if (page == Page::KeyboardKeys && !waitForLine(program, "keyboard page", 30000)) {
        std::fprintf(stderr, "FATAL: zelka-demo did not open the keyboard's page\n");
        std::exit(2);
    }
    wait(settleSeconds * 1000);
    if (program.state() != QProcess::Running) {
        std::fprintf(stderr, "FATAL: zelka-demo ended before it was measured\n");
        std::exit(2);
    }
    const QString pid = QString::number(program.processId());
    const QStringList everyThread{QString()};

    BareSleeper sleeper;
    sleeper.start();
    const qint64 wakeupsBefore = ProcThreads::wakeups(pid);
    const qint64 cpuBefore = ProcThreads::cpuNs(everyThread, pid);
    QElapsedTimer wall;
    wall.start();
    wait(seconds * 1000);
    const qint64 wakeups = ProcThreads::wakeups(pid) - wakeupsBefore;
    const qint64 cpu = ProcThreads::cpuNs(everyThread, pid) - cpuBefore;
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    const qint64 sleeperCpu = sleeper.finish();

    program.terminate();
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished(5000);
    }

    const double wakeupsPerS = double(wakeups) / wallS;
    const double cpuPct = 100.0 * double(cpu) / 1e9 / wallS;
    const double sleeperPct = 100.0 * double(sleeperCpu) / 1e9 / wallS;
    const double share = sleeperPct > 0 ? cpuPct / sleeperPct : 0;
    const bool limited = update == Update::NotOffered;
    const bool ok = !limited || (wakeupsPerS <= kMaxWakeupsPerSecond && share <= kMaxShareOfSleeper);
    if (limited)
        std::printf("%-30s %5.1f wake-ups/s (limit %.0f), CPU %.3f %% of a core = %.2fx the 1 ms sleeper's %.3f %% "
                    "(limit %.2fx) over %.1f s: %s\n",
                    label, wakeupsPerS, kMaxWakeupsPerSecond, cpuPct, share, sleeperPct, kMaxShareOfSleeper, wallS,
                    ok ? "ok" : "OVER");
    else
        std::printf("%-30s %5.1f wake-ups/s, CPU %.3f %% of a core = %.2fx the 1 ms sleeper's %.3f %% over %.1f s "
                    "(a window on screen: no limit)\n",
                    label, wakeupsPerS, cpuPct, share, sleeperPct, wallS);
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 600) : 10;
    const int settle = argc > 2 ? qBound(1, QByteArray(argv[2]).toInt(), 600) : 8;
    QTemporaryDir home;
    QTemporaryDir otherHome;
    if (!home.isValid() || !otherHome.isValid()) {
        std::fprintf(stderr, "FATAL: no temporary home\n");
        return 2;
    }
    bool ok = run("first start", home.path(), Update::NotOffered, Page::Home, seconds, settle);
    ok = run("later start", home.path(), Update::NotOffered, Page::Home, seconds, settle) && ok;
    ok = run("keyboard page, key assignment", home.path(), Update::NotOffered, Page::KeyboardKeys, seconds, settle)
         && ok;
    run("first start, update offered", otherHome.path(), Update::Offered, Page::Home, seconds, settle);
    return ok ? 0 : 1;
}
