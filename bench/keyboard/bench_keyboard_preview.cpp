// SPDX-License-Identifier: GPL-3.0-or-later
// What the lighting preview costs on screen: the ZK104S keyboard view with its engine running
// full-colour Wave on the keys and the side strip, the device taking the frames, with the view
// hidden and shown in turns (four rounds of each). Each phase reads the CPU of this process
// and of the X server (its process id in ZELKA_BENCH_X_SERVER_PID, set by
// bench/support/run-on-xvfb.sh, which starts a private Xvfb) from /proc, beside a bare thread
// sleeping to 1 ms deadlines in the same seconds. Exits with 1 when the shown view costs more
// than 1.5 points of a core above the hidden one, the X server included.
//
//   bench/support/run-on-xvfb.sh bench_keyboard_preview [seconds of each, in four rounds]

#include "../support/PreviewPhase.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "PreviewArea.h"
#include "sideLightButtonCustom.h"
#include "SideLightButtonInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStackedLayout>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

constexpr double kMaxExtraPoints = 1.5;

}  // namespace

using previewphase::Figures;
using previewphase::measure;
using previewphase::PaintCount;
using previewphase::settle;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 600) : 10;
    const QString xServer = previewphase::xServerToMeasure();

    // As the device page holds it: the picture below, the view on top, the picture's size + 20.
    PreviewArea preview;
    QWidget &area = preview.area;
    keyboardPage *page = preview.page;

    lightDealMain engine;
    engine.setModelName(QStringLiteral("ZK104S"));
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    QVector<KeyLightButtonInterface *> keys;
    for (keyboardButCustom *key : page->getKeyButtons())
        keys << key;
    engine.setKeyButtons(keys);
    QList<SideLightButtonInterface *> sides;
    for (sideLightButtonCustom *led : page->getSideLightButtons())
        sides << led;
    engine.setSideLightPresent(page->isSideLightHave());
    engine.setSideLightButtons(sides);
    colorInfoData wave;
    wave.ledType = 2;
    wave.ledBrightness = 4;
    wave.ledSpeed = 4;
    wave.ledModeType = 1;
    wave.ledKeyboardOrSide = 1;
    engine.setSideLightConfig(wave);
    wave.ledKeyboardOrSide = 0;
    engine.setKeyboardLightConfig(wave);
    engine.setPreviewEnabled(true);
    // The device takes the frames all along: the effect runs whether or not the view is seen.
    engine.setHidSendThreadRunning(true);

    // Hidden and shown take turns, a few rounds of each, so that both meet the same moments of
    // a busy machine; the figures are the means over the rounds.
    constexpr int kRounds = 4;
    const int phaseMs = qMax(1000, seconds * 1000 / kRounds);
    Figures hidden;
    Figures shown;
    double leastExtra = 1e9;
    double mostExtra = -1e9;
    PaintCount count;
    page->installEventFilter(&count);
    int shownPaints = 0;
    int shownMs = 0;
    area.show();
    for (int round = 0; round < kRounds; ++round) {
        area.hide();
        engine.setPreviewShown(false);
        settle(1000);
        const Figures h = measure(phaseMs, xServer);

        area.show();
        engine.setPreviewShown(true);
        settle(1000);
        const int paintsBefore = count.paints;
        const Figures v = measure(phaseMs, xServer);
        shownPaints += count.paints - paintsBefore;
        shownMs += phaseMs;

        const double extra = (v.program + v.xServer) - (h.program + h.xServer);
        leastExtra = qMin(leastExtra, extra);
        mostExtra = qMax(mostExtra, extra);
        for (auto [sum, one] : {std::pair{&hidden, h}, std::pair{&shown, v}}) {
            sum->program += one.program / kRounds;
            sum->xServer += one.xServer / kRounds;
            sum->sleeper += one.sleeper / kRounds;
        }
    }
    engine.setHidSendThreadRunning(false);
    engine.stopAllLightThreads();

    const double extra = (shown.program + shown.xServer) - (hidden.program + hidden.xServer);
    const bool ok = extra <= kMaxExtraPoints;
    std::printf("full-colour Wave, ZK104S, %d s each on %s, in %d rounds:\n", kRounds * phaseMs / 1000,
                qPrintable(QGuiApplication::platformName()), kRounds);
    std::printf("  hidden: program %.2f %% + X server %.2f %% of a core (1 ms sleeper %.2f %%)\n", hidden.program,
                hidden.xServer, hidden.sleeper);
    std::printf("  shown:  program %.2f %% + X server %.2f %% of a core (1 ms sleeper %.2f %%)\n", shown.program,
                shown.xServer, shown.sleeper);
    std::printf("  the view painted %.1f times a second\n", 1000.0 * shownPaints / shownMs);
    std::printf("  shown costs %.2f points above hidden (rounds %.2f-%.2f; limit %.1f): %s\n", extra, leastExtra,
                mostExtra, kMaxExtraPoints, ok ? "ok" : "OVER");
    return ok ? 0 : 1;
}
