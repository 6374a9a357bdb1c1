// SPDX-License-Identifier: GPL-3.0-or-later
// What the lighting preview costs on the real page: the main window over an emulated ZK87A,
// its device page in the lighting view with full-colour Wave chosen, the window hidden, shown,
// and hidden beside a bare window animating the view's area at the preview's rate (the
// yardstick), in turns (four rounds of each). Each phase reads the CPU and wake-ups of this
// process (by thread too) and the CPU of the X server (its process id in ZELKA_BENCH_X_SERVER_PID, set by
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
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMap>
#include <QPainter>
#include <QScreen>
#include <QTime>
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

// A bare window that fills an area of its own with a new colour every 30 ms (the whole window
// until it is told another).
class Yardstick : public QWidget
{
public:
    Yardstick()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_hue = (m_hue + 3) % 360;
            update(m_area.isEmpty() ? rect() : m_area);
        });
    }

    void setArea(const QRect &area) { m_area = area; }

protected:
    void showEvent(QShowEvent *) override { m_timer.start(); }
    void hideEvent(QHideEvent *) override { m_timer.stop(); }
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(this).fillRect(event->rect(), QColor::fromHsv(m_hue, 255, 200));
    }

private:
    QTimer m_timer;
    int m_hue = 0;
    QRect m_area;
};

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
    const QString xServer = previewphase::xServerToMeasure();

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

    // Xvfb draws the pointer in software and blends it again for every update beneath it, which
    // a screen with a hardware pointer does not: the pointer waits in the screen's corner.
    QCursor::setPos(window->screen()->geometry().topLeft());

    // The yardstick: a bare window over the view's place, as large as the view, that fills the
    // area the preview paints with a new colour every 30 ms from a precise timer. What it costs
    // above hidden is what any animation of that area at the preview's rate costs with Qt on this
    // X server (the wake-ups, the backing store's round trip and the copy to the screen) before
    // any lighting is computed or drawn.
    Yardstick yardstick;
    yardstick.setGeometry(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));

    // Hidden, shown and the yardstick take turns, a few rounds of each, so that all meet the same
    // moments of a busy machine; the figures are the means over the rounds.
    constexpr int kRounds = 4;
    const int phaseMs = qMax(1000, seconds * 1000 / kRounds);
    Figures hidden;
    Figures shown;
    Figures bare;
    double leastExtra = 1e9;
    double mostExtra = -1e9;
    QStringList roundLines;
    PaintCount count;
    view->installEventFilter(&count);
    PaintCount yardstickCount;
    yardstick.installEventFilter(&yardstickCount);
    int shownPaints = 0;
    int barePaints = 0;
    int shownMs = 0;
    const auto showAndSettle = [](QWidget *w) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w, kTimeoutMs))
            fail("a window was not shown");
        settle(1000);
    };
    for (int round = 0; round < kRounds; ++round) {
        window->hide();
        settle(1000);
        const Figures h = measure(phaseMs, xServer);

        showAndSettle(window);
        // For a profiler attached from outside: when the shown phase's measure begins.
        std::fprintf(stderr, "%s shown, round %d\n",
                     qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))), round + 1);
        const int paintsBefore = count.paints;
        const Figures v = measure(phaseMs, xServer);
        shownPaints += count.paints - paintsBefore;
        shownMs += phaseMs;
        window->hide();

        // The same area as the preview's paints (the keys whose light changed).
        yardstick.setArea(count.lastArea);
        showAndSettle(&yardstick);
        const int yardstickBefore = yardstickCount.paints;
        const Figures y = measure(phaseMs, xServer);
        barePaints += yardstickCount.paints - yardstickBefore;
        yardstick.hide();

        const double extra = (v.program + v.xServer) - (h.program + h.xServer);
        const double bareExtra = (y.program + y.xServer) - (h.program + h.xServer);
        leastExtra = qMin(leastExtra, extra);
        mostExtra = qMax(mostExtra, extra);
        // A busy moment of the machine shows in the sleeper's cost of the same seconds.
        roundLines << QStringLiteral("  round %1: shown costs %2 points above hidden, the yardstick %3; the sleeper "
                                     "took %4 % hidden, %5 % shown, %6 % beside the yardstick")
                          .arg(round + 1)
                          .arg(extra, 0, 'f', 2)
                          .arg(bareExtra, 0, 'f', 2)
                          .arg(h.sleeper, 0, 'f', 2)
                          .arg(v.sleeper, 0, 'f', 2)
                          .arg(y.sleeper, 0, 'f', 2);
        for (auto [sum, one] : {std::pair{&hidden, h}, std::pair{&shown, v}, std::pair{&bare, y}}) {
            sum->program += one.program / kRounds;
            sum->xServer += one.xServer / kRounds;
            sum->sleeper += one.sleeper / kRounds;
            sum->wakeups += one.wakeups / kRounds;
            for (auto it = one.threadWakeups.cbegin(); it != one.threadWakeups.cend(); ++it)
                sum->threadWakeups[it.key()] += it.value() / kRounds;
            for (auto it = one.threadCpu.cbegin(); it != one.threadCpu.cend(); ++it)
                sum->threadCpu[it.key()] += it.value() / kRounds;
        }
    }
    if (shownPaints == 0)
        fail("the view painted no frame while shown");

    const double extra = (shown.program + shown.xServer) - (hidden.program + hidden.xServer);
    const double bareExtra = (bare.program + bare.xServer) - (hidden.program + hidden.xServer);
    const bool ok = extra <= kMaxExtraPoints;
    std::printf("full-colour Wave on the device page's lighting view (ZK87A, main window), %d s each on %s, in %d "
                "rounds:\n",
                kRounds * phaseMs / 1000, qPrintable(QGuiApplication::platformName()), kRounds);
    const auto printPhase = [](const char *name, const Figures &f) {
        std::printf("  %-10s program %.2f %% + X server %.2f %% of a core, %.0f wake-ups/s (1 ms sleeper %.2f %%)\n",
                    name, f.program, f.xServer, f.wakeups, f.sleeper);
    };
    printPhase("hidden:", hidden);
    printPhase("shown:", shown);
    printPhase("yardstick:", bare);
    const auto printThreads = [&hidden](const char *name, const Figures &f) {
        std::printf("  %s, wake-ups/s by thread:", name);
        for (auto it = f.threadWakeups.cbegin(); it != f.threadWakeups.cend(); ++it)
            if (it.value() >= 1)
                std::printf(" %s %.0f", qPrintable(it.key()), it.value());
        std::printf("\n  %s minus hidden, %% of a core by thread:", name);
        for (auto it = f.threadCpu.cbegin(); it != f.threadCpu.cend(); ++it) {
            const double threadExtra = it.value() - hidden.threadCpu.value(it.key());
            if (qAbs(threadExtra) >= 0.01)
                std::printf(" %s %.2f", qPrintable(it.key()), threadExtra);
        }
        std::printf("\n");
    };
    printThreads("shown", shown);
    printThreads("yardstick", bare);
    for (const QString &line : qAsConst(roundLines))
        std::printf("%s\n", qPrintable(line));
    std::printf("  the view painted %.1f times a second, the yardstick %.1f\n", 1000.0 * shownPaints / shownMs,
                1000.0 * barePaints / shownMs);
    std::printf("  the yardstick costs %.2f points above hidden; the preview %.2f above the yardstick\n", bareExtra,
                extra - bareExtra);
    std::printf("  shown costs %.2f points above hidden (rounds %.2f-%.2f; limit %.1f): %s\n", extra, leastExtra,
                mostExtra, kMaxExtraPoints, ok ? "ok" : "OVER");
    return ok ? 0 : 1;
}
