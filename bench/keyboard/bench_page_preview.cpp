// SPDX-License-Identifier: GPL-3.0-or-later
// What the lighting preview costs on the real page: the main window over an emulated ZK87A,
// its device page in the lighting view with full-colour Wave chosen, the window hidden and
// shown in turns (four rounds of each). Each phase reads the CPU and wake-ups of this process
// and the CPU of the X server (its process id in ZELKA_BENCH_X_SERVER_PID, set by
// bench/support/run-on-xvfb.sh, which starts a private Xvfb and a home folder of its own) from
// /proc, beside a bare thread sleeping to 1 ms deadlines in the same seconds, so that a busy
// minute shows as such. Exits with 1 when the shown page costs more than 1.5 points of a core
// above the hidden one, the X server included.
//
//   ZELKA_XVFB_SIZE=1600x900 bench/support/run-on-xvfb.sh bench_page_preview [seconds of each, in four rounds]

#include "../support/PreviewPhase.h"
#include "KeyboardInMainWindow.h"
#include "keyboardPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMap>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double kMaxExtraPoints = 1.5;
constexpr int kTimeoutMs = 30000;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "FATAL: %s\n", what);
    std::exit(2);
}

}  // namespace

using previewphase::Figures;
using previewphase::measure;
using previewphase::PaintCount;
using previewphase::settle;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelka.*.debug=false"));
    const int seconds = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 600) : 10;
    const QString xServer = qEnvironmentVariable("ZELKA_BENCH_X_SERVER_PID");
    if (QGuiApplication::platformName() != QLatin1String("xcb") || xServer.isEmpty())
        std::fprintf(stderr, "note: platform %s, no X server measured (bench/support/run-on-xvfb.sh runs it on Xvfb)\n",
                     qPrintable(QGuiApplication::platformName()));

    KeyboardInMainWindow opened;
    const QString failure = opened.open('w', kTimeoutMs);
    if (!failure.isEmpty())
        fail(qPrintable(failure));
    DDevicePage *page = opened.page;
    DMainWidget *window = opened.window.get();
    keyboardPage *view = page->findChild<keyboardPage *>();
    auto *lighting = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"));
    if (!view || !lighting)
        fail("the device page has no key view or no lighting button");
    lighting->click();
    auto *wave = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"));
    auto *fullColour = page->findChild<QCheckBox *>(QStringLiteral("checkBox_FullColorMode"));
    if (!wave || !fullColour)
        fail("the lighting view has no Wave button or no full-colour box");
    wave->click();
    if (!fullColour->isChecked())
        fullColour->click();
    if (!fullColour->isChecked() || !view->isLightMode() || !view->isVisible())
        fail("the lighting view does not show full-colour Wave");

    // Hidden and shown take turns, a few rounds of each, so that both meet the same moments of
    // a busy machine; the figures are the means over the rounds.
    constexpr int kRounds = 4;
    const int phaseMs = qMax(1000, seconds * 1000 / kRounds);
    Figures hidden;
    Figures shown;
    double leastExtra = 1e9;
    double mostExtra = -1e9;
    QStringList roundLines;
    PaintCount count;
    view->installEventFilter(&count);
    int shownPaints = 0;
    int shownMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        window->hide();
        settle(1000);
        const Figures h = measure(phaseMs, xServer);

        window->show();
        if (!QTest::qWaitForWindowExposed(window, kTimeoutMs))
            fail("the window was not shown again");
        settle(1000);
        const int paintsBefore = count.paints;
        const Figures v = measure(phaseMs, xServer);
        shownPaints += count.paints - paintsBefore;
        shownMs += phaseMs;

        const double extra = (v.program + v.xServer) - (h.program + h.xServer);
        leastExtra = qMin(leastExtra, extra);
        mostExtra = qMax(mostExtra, extra);
        // A busy moment of the machine shows in the sleeper's cost of the same seconds.
        roundLines << QStringLiteral("  round %1: shown costs %2 points above hidden; the sleeper took %3 % hidden, "
                                     "%4 % shown")
                          .arg(round + 1)
                          .arg(extra, 0, 'f', 2)
                          .arg(h.sleeper, 0, 'f', 2)
                          .arg(v.sleeper, 0, 'f', 2);
        for (auto [sum, one] : {std::pair{&hidden, h}, std::pair{&shown, v}}) {
            sum->program += one.program / kRounds;
            sum->xServer += one.xServer / kRounds;
            sum->sleeper += one.sleeper / kRounds;
            sum->wakeups += one.wakeups / kRounds;
            for (auto it = one.threadWakeups.cbegin(); it != one.threadWakeups.cend(); ++it)
                sum->threadWakeups[it.key()] += it.value() / kRounds;
        }
    }
    if (shownPaints == 0)
        fail("the view painted no frame while shown");

    const double extra = (shown.program + shown.xServer) - (hidden.program + hidden.xServer);
    const bool ok = extra <= kMaxExtraPoints;
    std::printf("full-colour Wave on the device page's lighting view (ZK87A, main window), %d s each on %s, in %d "
                "rounds:\n",
                kRounds * phaseMs / 1000, qPrintable(QGuiApplication::platformName()), kRounds);
    std::printf("  hidden: program %.2f %% + X server %.2f %% of a core, %.0f wake-ups/s (1 ms sleeper %.2f %%)\n",
                hidden.program, hidden.xServer, hidden.wakeups, hidden.sleeper);
    std::printf("  shown:  program %.2f %% + X server %.2f %% of a core, %.0f wake-ups/s (1 ms sleeper %.2f %%)\n",
                shown.program, shown.xServer, shown.wakeups, shown.sleeper);
    std::printf("  shown, wake-ups/s by thread:");
    for (auto it = shown.threadWakeups.cbegin(); it != shown.threadWakeups.cend(); ++it)
        if (it.value() >= 1)
            std::printf(" %s %.0f", qPrintable(it.key()), it.value());
    std::printf("\n");
    for (const QString &line : qAsConst(roundLines))
        std::printf("%s\n", qPrintable(line));
    std::printf("  the view painted %.1f times a second\n", 1000.0 * shownPaints / shownMs);
    std::printf("  shown costs %.2f points above hidden (rounds %.2f-%.2f; limit %.1f): %s\n", extra, leastExtra,
                mostExtra, kMaxExtraPoints, ok ? "ok" : "OVER");
    return ok ? 0 : 1;
}
