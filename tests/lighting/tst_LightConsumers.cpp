// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting tickers tick only for someone who takes their ticks: the device's frames, the
// preview on screen, or a key press whose shapes still move. A paused effect goes on from
// the step it stood at; a stop makes no step.
#include "FakeLoopbackAudio.h"
#include "HandClock.h"
#include "keyboardPage.h"
#include "KeyPreviewWatch.h"
#include "LightTestSupport.h"
#include "LightTime.h"
#include "mouseLightDealMain.h"
#include "MouseLightTestSupport.h"
#include "OnScreenWatch.h"
#include "SpectrumAnalyser.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadSide.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

// A stateful key effect: every render moves each cell's level on by one, and the colour
// shows the level, so the colours after n renders are those of step n and of no other.
// Effect 6 takes presses: a pressed key's level jumps to 5 and falls back to 0 one step per
// render, after which the frame stands still.
void initialiseCounting(KeyEffectState &state)
{
    for (auto &row : state.cells)
        for (LightCell &cell : row)
            cell = LightCell{0, 0, 0, 0, 0, 0, 0};
}

void renderCounting(KeyEffectState &state, uint32_t)
{
    for (int i = 0; i < KeyEffectState::kKeys; ++i) {
        LightCell &cell = state.cells[i / KeyEffectState::kColumns][i % KeyEffectState::kColumns];
        cell.level = (cell.level + 1 + i % 3) % 256;
        state.colors[i] = QColor(cell.level, i, 9, 200);
    }
}

void renderFading(KeyEffectState &state, uint32_t)
{
    for (int i = 0; i < KeyEffectState::kKeys; ++i) {
        LightCell &cell = state.cells[i / KeyEffectState::kColumns][i % KeyEffectState::kColumns];
        if (cell.level > 0)
            --cell.level;
        state.colors[i] = QColor(cell.level * 40, 0, 0, 200);
    }
}

void pressFading(KeyEffectState &state, int row, int column)
{
    state.cells[row][column].level = 5;
}

const LightEffectTable &countingTable()
{
    static const KeyEffectEntry keys[] = {
        {0, initialiseCounting, renderCounting, nullptr},
        {6, initialiseCounting, renderFading, pressFading},
    };
    static const SideEffectEntry sides[] = {{0, TestEffects::initialiseSide, TestEffects::renderSide}};
    static const LightEffectTable t{keys, 2, sides, 1};
    return t;
}

// Effects that note the time of each of their steps, by the first cell of the state they step.
using Clock = std::chrono::steady_clock;
std::map<const void *, std::vector<Clock::time_point>> g_stepTimes;

void renderTimedKeys(KeyEffectState &state, uint32_t)
{
    g_stepTimes[&state.cells[0][0]].push_back(Clock::now());
}

void renderTimedSide(SideEffectState &state, uint32_t)
{
    g_stepTimes[&state.cells[0]].push_back(Clock::now());
}

const LightEffectTable &timedTable()
{
    static const KeyEffectEntry keys[] = {{0, initialiseCounting, renderTimedKeys, nullptr}};
    static const SideEffectEntry sides[] = {{0, TestEffects::initialiseSide, renderTimedSide}};
    static const LightEffectTable t{keys, 1, sides, 1};
    return t;
}

// How many of the times lie in (after, upTo].
int countIn(const std::vector<Clock::time_point> &times, Clock::time_point after, Clock::time_point upTo)
{
    return int(std::upper_bound(times.cbegin(), times.cend(), upTo)
               - std::upper_bound(times.cbegin(), times.cend(), after));
}

// The lighting's time, moved on by hand: ticks and steps come at the instants the test makes,
// however long the machine takes to deliver them.
using LightHandClock = HandClock<LightTime>;

// A keyboard engine whose effects note their steps (timedTable), with a strip of 10 side LEDs,
// both effects applied, nothing consuming their ticks yet. Keys step every 14 ms, the strip
// every 17 ms.
struct TimedKeyboardRig {
    FakeKeyboardView view{10};
    lightDealMain engine{timedTable()};

    TimedKeyboardRig()
    {
        g_stepTimes.clear();
        view.attach(engine);
        engine.setSideLightPresent(true);
        engine.setSideLightConfig(lightRecord(1, 0, 4, 5));
        engine.setKeyboardLightConfig(lightRecord(0, 0, 4, 3));
    }
    ~TimedKeyboardRig() { engine.stopAllLightThreads(); }
    int keySteps() const { return int(g_stepTimes[&engine.keyCell(0, 0)].size()); }
    int sideSteps() const { return int(g_stepTimes[&engine.sideCell(0)].size()); }
};

bool sameKeyColors(const lightDealMain &a, const lightDealMain &b)
{
    for (int i = 0; i < lightDealMain::kKeys; ++i)
        if (a.keyColor(i) != b.keyColor(i))
            return false;
    return true;
}

// A keyboard engine with a view of 10 side LEDs, its key and side effect applied, nothing
// consuming its ticks yet.
struct KeyboardRig {
    FakeKeyboardView view{10};
    lightDealMain engine{countingTable()};

    explicit KeyboardRig(bool sideLights = true, int keyEffect = 0)
    {
        view.attach(engine);
        engine.setSideLightPresent(sideLights);
        if (sideLights)
            engine.setSideLightConfig(lightRecord(1, 0));
        engine.setKeyboardLightConfig(lightRecord(0, keyEffect));
    }
    ~KeyboardRig() { engine.stopAllLightThreads(); }
};

}  // namespace

class LightConsumersTest : public QObject
{
    Q_OBJECT
private slots:
    void keyboardTicksOnlyForAConsumer();
    void noSideTickerWithoutSideLights();
    void resumeGoesOnFromThePausedStep();
    void pressedShapesTickUntilTheyHaveSettled();
    void mouseTicksOnlyForAConsumer();
    void minimisedOrHiddenViewStopsTheTicks();
    void assignmentLookStartsNoTicker();
    void pressThenAnotherEffectStopsOnceHidden();
    void captureStopsWithoutAConsumer();
    void effectsKeepTimeShownHiddenAndToggled();
    void hiddenEffectsMakeUpHeldSteps_data();
    void hiddenEffectsMakeUpHeldSteps();
    void stopMakesNoStep_data();
    void stopMakesNoStep();
};

void LightConsumersTest::keyboardTicksOnlyForAConsumer()
{
    KeyboardRig rig;
    lightDealMain &engine = rig.engine;
    // Applied, running, and asked to preview, but the view is not on screen and nothing syncs.
    QVERIFY(engine.isKeyEffectRunning() && engine.isSideEffectRunning() && engine.isPreviewRunning());
    QVERIFY(!engine.isKeyTicking() && !engine.isSideTicking() && !engine.isPreviewTicking());
    const QColor before = engine.keyColor(0);
    const int paints = rig.view.key(0, 0).paints;
    QTest::qWait(120);  // a span: a tick, which must not come, has its chance
    QCOMPARE(engine.keyColor(0), before);
    QCOMPARE(rig.view.key(0, 0).paints, paints);

    // The view comes on screen: every ticker comes, the key effect moves and is painted.
    engine.setPreviewShown(true);
    QVERIFY(engine.isKeyTicking() && engine.isSideTicking() && engine.isPreviewTicking());
    QTRY_VERIFY_WITH_TIMEOUT(engine.keyColor(0) != before && rig.view.key(0, 0).getKeyColor() != before, 5000);

    // Off screen again, but the device takes frames: the effects go on, the preview does not.
    engine.setPreviewShown(false);
    engine.setHidSendThreadRunning(true);
    QVERIFY(engine.isKeyTicking() && engine.isSideTicking() && !engine.isPreviewTicking());
    const QColor streamed = engine.keyColor(0);
    QTRY_VERIFY_WITH_TIMEOUT(engine.keyColor(0) != streamed, 5000);

    // The last consumer goes.
    engine.setHidSendThreadRunning(false);
    QVERIFY(!engine.isKeyTicking() && !engine.isSideTicking() && !engine.isPreviewTicking());
    // A preview switched off by the device page is no consumer either.
    engine.setPreviewEnabled(false);
    engine.setPreviewShown(true);
    QVERIFY(!engine.isKeyTicking() && !engine.isPreviewTicking());
    engine.setPreviewEnabled(true);
    QVERIFY(engine.isKeyTicking() && engine.isPreviewTicking());
    // Stopped effects tick for nobody.
    engine.stopAllLightThreads();
    QVERIFY(!engine.isKeyTicking() && !engine.isSideTicking() && !engine.isPreviewTicking());
}

void LightConsumersTest::noSideTickerWithoutSideLights()
{
    KeyboardRig rig(false);
    rig.engine.setPreviewShown(true);
    rig.engine.setHidSendThreadRunning(true);
    QVERIFY(rig.engine.isKeyTicking());
    QVERIFY(rig.engine.isSideEffectRunning());
    QVERIFY(!rig.engine.isSideTicking());
    rig.engine.setSideLightPresent(true);
    QVERIFY(rig.engine.isSideTicking());
}

void LightConsumersTest::resumeGoesOnFromThePausedStep()
{
    KeyboardRig rig;
    lightDealMain &engine = rig.engine;
    // The same effect stepped by hand, one render per step.
    lightDealMain reference(countingTable());
    reference.setKeyboardLightConfig(lightRecord(0, 0));
    QVERIFY(!reference.isKeyTicking());
    int steps = 0;
    const auto catchUp = [&] {
        // Steps the reference until it shows the engine's frame; the effect's level cycle is
        // 256 steps long, so a match within 256 steps is the engine's step.
        for (int n = 0; n < 256 && !sameKeyColors(engine, reference); ++n, ++steps)
            reference.onDviceUpdateAllKeyColor();
        return sameKeyColors(engine, reference);
    };

    engine.setPreviewShown(true);
    QTRY_VERIFY_WITH_TIMEOUT(engine.keyColor(1).red() >= 6, 5000);
    engine.setPreviewShown(false);
    QVERIFY(catchUp());
    const int pausedAt = steps;

    // Paused: not one step is taken.
    QTest::qWait(150);  // a span: a step, which must not come, has its chance
    QVERIFY(sameKeyColors(engine, reference));

    // Back on screen: the effect goes on from the next step, frame by frame as the reference
    // gives them.
    engine.setPreviewShown(true);
    QTRY_VERIFY_WITH_TIMEOUT(!sameKeyColors(engine, reference), 5000);
    engine.setPreviewShown(false);
    reference.onDviceUpdateAllKeyColor();
    ++steps;
    QVERIFY(catchUp());
    QVERIFY(steps > pausedAt);
    QVERIFY(steps < pausedAt + 200);
}

void LightConsumersTest::pressedShapesTickUntilTheyHaveSettled()
{
    KeyboardRig rig(false, 6);
    lightDealMain &engine = rig.engine;
    QVERIFY(!engine.isKeyTicking());
    // A press while nobody watches: its shape is moved to its end, then the ticker stops.
    engine.keyPressLight(2, 3);
    QVERIFY(engine.isKeyTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.isKeyTicking(), 5000);
    QCOMPARE(engine.keyCell(2, 3).level, 0);
    QCOMPARE(engine.keyColor(2 * lightDealMain::kColumns + 3), QColor(0, 0, 0, 200));
    QVERIFY(!engine.isPreviewTicking());

    // With the view on screen the ticker stays when the shape has settled.
    engine.setPreviewShown(true);
    engine.keyPressLight(1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(engine.keyCell(1, 1).level, 0, 5000);
    QTest::qWait(100);  // a span: a stop, which must not come, has its chance
    QVERIFY(engine.isKeyTicking());
    // And a stop ends a press's ticks too.
    engine.setPreviewShown(false);
    engine.keyPressLight(1, 1);
    engine.stopAllLightThreads();
    QVERIFY(!engine.isKeyTicking());
}

void LightConsumersTest::mouseTicksOnlyForAConsumer()
{
    FakeMouseLeds leds;
    mouseLightDealMain engine;
    setMouseMaxima(engine);
    leds.attach(engine);
    engine.setAroundLightConfig(mouseRecord(0, 2));
    engine.setScrollLightConfig(mouseRecord(1, 1));
    engine.setLogoLightConfig(mouseRecord(2, 1));
    QVERIFY(engine.isAroundRunning() && engine.isPreviewRunning());
    QVERIFY(!engine.isAroundTicking() && !engine.isScrollTicking() && !engine.isLogoTicking());
    QVERIFY(!engine.isPreviewTicking());
    const int paints = leds[0].paints;
    QTest::qWait(120);  // a span: a tick, which must not come, has its chance
    QCOMPARE(leds[0].paints, paints);

    engine.setPreviewShown(true);
    QVERIFY(engine.isAroundTicking() && engine.isScrollTicking() && engine.isLogoTicking());
    QVERIFY(engine.isPreviewTicking());
    QTRY_VERIFY_WITH_TIMEOUT(leds[0].paints > paints + 2, 5000);

    engine.setPreviewShown(false);
    engine.setHidSendThreadRunning(true);
    QVERIFY(engine.isAroundTicking() && !engine.isPreviewTicking());
    engine.setHidSendThreadRunning(false);
    QVERIFY(!engine.isAroundTicking() && !engine.isScrollTicking() && !engine.isLogoTicking());
    engine.stopAllLightThreads();
}

void LightConsumersTest::minimisedOrHiddenViewStopsTheTicks()
{
    // The device page's arrangement: the view on a page of a stack in the main window.
    QWidget window;
    auto *stack = new QStackedWidget(&window);
    auto *view = new QWidget;
    auto *home = new QWidget;
    stack->addWidget(home);
    stack->addWidget(view);
    stack->setCurrentWidget(view);
    KeyboardRig rig;
    auto *watch = new OnScreenWatch(view);
    connect(watch, &OnScreenWatch::shownChanged, &rig.engine, &lightDealMain::setPreviewShown);
    rig.engine.setPreviewShown(watch->isShown());
    QVERIFY(!rig.engine.isKeyTicking());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(rig.engine.isKeyTicking() && rig.engine.isPreviewTicking());

    window.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.isKeyTicking(), 5000);
    QVERIFY(!rig.engine.isPreviewTicking());
    window.showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isKeyTicking(), 5000);

    // Another page in front, then the window in the tray.
    stack->setCurrentWidget(home);
    QVERIFY(!rig.engine.isKeyTicking());
    stack->setCurrentWidget(view);
    QVERIFY(rig.engine.isKeyTicking());
    window.hide();
    QVERIFY(!rig.engine.isKeyTicking() && !rig.engine.isPreviewTicking());
}

void LightConsumersTest::assignmentLookStartsNoTicker()
{
    // The key view on screen in its key assignment look shows no light: nothing ticks for it.
    QWidget window;
    auto *view = new keyboardPage(104, &window);
    KeyboardRig rig;
    auto *watch = new KeyPreviewWatch(view, view);
    connect(watch, &KeyPreviewWatch::shownChanged, &rig.engine, &lightDealMain::setPreviewShown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rig.engine.setPreviewShown(watch->isShown());
    QVERIFY(!rig.engine.isKeyTicking() && !rig.engine.isSideTicking() && !rig.engine.isPreviewTicking());

    // The lighting look previews; back in the assignment look nothing ticks again.
    view->setLightMode(true);
    QVERIFY(rig.engine.isKeyTicking() && rig.engine.isPreviewTicking());
    view->setLightMode(false);
    QVERIFY(!rig.engine.isKeyTicking() && !rig.engine.isSideTicking() && !rig.engine.isPreviewTicking());
}

void LightConsumersTest::pressThenAnotherEffectStopsOnceHidden()
{
    // Keys: a press under a press effect, then an effect whose frames never stand still.
    {
        KeyboardRig rig(false, 6);
        lightDealMain &engine = rig.engine;
        engine.setPreviewShown(true);
        engine.keyPressLight(2, 3);
        engine.setKeyboardLightConfig(lightRecord(0, 0));
        engine.setPreviewShown(false);
        QVERIFY(!engine.isKeyTicking());
        QTest::qWait(100);  // a span: a restart, which must not come, has its chance
        QVERIFY(!engine.isKeyTicking());

        // The same with the view hidden already: the new effect ends the press's ticks.
        engine.setKeyboardLightConfig(lightRecord(0, 6));
        engine.keyPressLight(2, 3);
        QVERIFY(engine.isKeyTicking());
        engine.setKeyboardLightConfig(lightRecord(0, 0));
        QVERIFY(!engine.isKeyTicking());

        // A view that goes leaves a press's shapes where they stand.
        engine.setKeyboardLightConfig(lightRecord(0, 6));
        engine.setPreviewShown(true);
        engine.keyPressLight(1, 1);
        engine.setPreviewShown(false);
        QVERIFY(!engine.isKeyTicking());
    }
    // The mouse: a Speed Respond press, then Wave.
    FakeMouseLeds leds;
    mouseLightDealMain engine;
    setMouseMaxima(engine);
    leds.attach(engine);
    engine.setAroundLightConfig(mouseRecord(0, 8));
    engine.keyPressLight();
    QVERIFY(engine.isAroundTicking());
    engine.setAroundLightConfig(mouseRecord(0, 2));
    QVERIFY(!engine.isAroundTicking());
    engine.setAroundLightConfig(mouseRecord(0, 8));
    engine.setPreviewShown(true);
    engine.keyPressLight();
    engine.setPreviewShown(false);
    QVERIFY(!engine.isAroundTicking());
    engine.stopAllLightThreads();
}

void LightConsumersTest::captureStopsWithoutAConsumer()
{
    FakeAudioLog log;
    KeyboardRig rig(false);
    lightDealMain &engine = rig.engine;
    colorInfoData rhythm = lightRecord(0, 100);
    engine.setKeyboardLightConfig(rhythm);
    // Chosen, but nobody takes the effect's frames: no sound is taken.
    engine.setAudioCaptureRunning(true);
    QVERIFY(engine.isAudioCaptureRunning());
    QCOMPARE(log.starts, 0);
    QVERIFY(!engine.isAudioWatchRunning());

    // The preview comes: the capture starts at once, and stops when the view goes.
    engine.setPreviewShown(true);
    QCOMPARE(log.starts, 1);
    QVERIFY(log.last && log.last->isRunning() && engine.isAudioWatchRunning());
    engine.setPreviewShown(false);
    QVERIFY(!log.last->isRunning() && !engine.isAudioWatchRunning());
    // The device's stream is a consumer too.
    engine.setHidSendThreadRunning(true);
    QCOMPARE(log.starts, 2);
    QVERIFY(log.last->isRunning());
    engine.setHidSendThreadRunning(false);
    QVERIFY(!log.last->isRunning());
    // Packets still on their way are not analysed.
    QSignalSpy analyses(engine.spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
    log.last->packet(QByteArray(lightDealMain::kAnalysisBlockBytes + 4, '\1'));
    QCOMPARE(engine.audioBufferSize(), 0);
    QTest::qWait(50);  // a span: an analysis, which must not come, has its chance
    QCOMPARE(analyses.count(), 0);
}

void LightConsumersTest::effectsKeepTimeShownHiddenAndToggled()
{
    // Three keyboards streaming to their devices: one with its view on screen (the preview's
    // tick steps the effects), one hidden (the effect tickers step them), one whose view comes
    // and goes every 170 ms. Over a few seconds each effect makes as many steps for the time
    // gone by as a timer of its interval ticks in the same run; a step lost at a switch, or a
    // fraction of a millisecond dropped at each preview tick, shows as a few per cent.
    constexpr int kKeyIntervalMs = 14;   // keys: speed 3 of five
    constexpr int kSideIntervalMs = 17;  // side strip: speed 5 of ten
    constexpr int kToggleMs = 170;
    constexpr int kRunMs = 6000;
    g_stepTimes.clear();
    const Clock::time_point made = Clock::now();  // before any engine, so before any step is due
    const char *const modes[] = {"shown", "hidden", "toggled"};
    std::vector<std::unique_ptr<FakeKeyboardView>> views;
    std::vector<std::unique_ptr<lightDealMain>> engines;
    for (int mode = 0; mode < 3; ++mode) {
        views.push_back(std::make_unique<FakeKeyboardView>(10));
        engines.push_back(std::make_unique<lightDealMain>(timedTable()));
        lightDealMain &engine = *engines.back();
        views.back()->attach(engine);
        engine.setSideLightPresent(true);
        engine.setSideLightConfig(lightRecord(1, 0, 4, 5));
        engine.setKeyboardLightConfig(lightRecord(0, 0, 4, 3));
        QCOMPARE(engine.keyTickInterval(), kKeyIntervalMs);
        QCOMPARE(engine.sideTickInterval(), kSideIntervalMs);
        engine.setHidSendThreadRunning(true);
        engine.setPreviewShown(mode == 0);
    }
    std::vector<Clock::time_point> keyTimer;
    std::vector<Clock::time_point> sideTimer;
    QTimer keyReference;
    QTimer sideReference;
    QTimer toggle;
    for (QTimer *timer : {&keyReference, &sideReference, &toggle})
        timer->setTimerType(Qt::PreciseTimer);
    connect(&keyReference, &QTimer::timeout, this, [&] { keyTimer.push_back(Clock::now()); });
    connect(&sideReference, &QTimer::timeout, this, [&] { sideTimer.push_back(Clock::now()); });
    connect(&toggle, &QTimer::timeout, this, [&] { engines[2]->setPreviewShown(!engines[2]->isPreviewShown()); });
    keyReference.start(kKeyIntervalMs);
    sideReference.start(kSideIntervalMs);
    toggle.start(kToggleMs);
    QTest::qWait(300);  // the start's steps pass before the run: a span, nothing is awaited
    const Clock::time_point from = Clock::now();
    QTest::qWait(kRunMs);  // the run the steps are counted over
    const Clock::time_point to = Clock::now();
    toggle.stop();
    keyReference.stop();
    sideReference.stop();
    for (auto &engine : engines)
        engine->stopAllLightThreads();

    // Steps ÷ (time ÷ interval) from an effect's first step in the run to its last, the timer's
    // ticks over the same span. A preview tick makes at once every step due by then, so the
    // steps of the first one (all due before the span) are left out.
    QStringList figures;
    QStringList failures;
    for (int mode = 0; mode < 3; ++mode) {
        struct Zone {
            const char *name;
            const void *state;
            const std::vector<Clock::time_point> *timer;
            int intervalMs;
        };
        const lightDealMain &engine = *engines[size_t(mode)];
        for (const Zone &zone : {Zone{"keys", &engine.keyCell(0, 0), &keyTimer, kKeyIntervalMs},
                                 Zone{"side", &engine.sideCell(0), &sideTimer, kSideIntervalMs}}) {
            const std::vector<Clock::time_point> &steps = g_stepTimes[zone.state];
            const auto first = std::lower_bound(steps.cbegin(), steps.cend(), from);
            const auto end = std::upper_bound(steps.cbegin(), steps.cend(), to);
            QVERIFY2(end - first >= 2, zone.name);
            const Clock::time_point t0 = *first;
            const Clock::time_point t1 = *(end - 1);
            const double due = std::chrono::duration<double, std::milli>(t1 - t0).count() / zone.intervalMs;
            const double effect = countIn(steps, t0 + std::chrono::milliseconds(1), t1) / due;
            const double timer = countIn(*zone.timer, t0, t1) / due;
            const QString line = QStringLiteral("%1 %2: steps %3 of the time's, the timer's %4")
                                     .arg(QLatin1String(modes[mode]), QLatin1String(zone.name))
                                     .arg(effect, 0, 'f', 4)
                                     .arg(timer, 0, 'f', 4);
            figures << line;
            // Not slower than the timer (a busy machine makes the timer drop ticks whose steps the
            // effects still make up).
            if (effect < timer - 0.01)
                failures << line;
            // Never more steps than the time holds. Counted from before the engines were made to the
            // run's end, as a step can come late but never early: load only lowers the count. (The
            // ratio above cannot say so: a first step late by 1 % of the run lifts it by 1 %.)
            const double held = std::chrono::duration<double, std::milli>(to - made).count() / zone.intervalMs;
            const int stepsMade = countIn(steps, made, to);
            if (stepsMade > held + 2)
                failures << QStringLiteral("%1 %2: %3 steps in the time of %4")
                                .arg(QLatin1String(modes[mode]), QLatin1String(zone.name))
                                .arg(stepsMade)
                                .arg(held, 0, 'f', 1);
        }
    }
    qInfo().noquote() << figures.join(QStringLiteral("; "));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void LightConsumersTest::hiddenEffectsMakeUpHeldSteps_data()
{
    QTest::addColumn<bool>("sideStrip");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("steps");
    // One step for each deadline from the first tick to the one after the hold: the first, the
    // late one, those held, the tick's own; but none due more than 120 ms before a tick's time.
    QTest::newRow("keys held 6 intervals") << false << 14 << 84 << 8;
    QTest::newRow("side strip held 5 intervals") << true << 17 << 85 << 7;
    // 1 at the first tick, none at the late one (its step lies more than 120 ms back), 9 at the
    // next (those due 112 .. 224 ms after the first).
    QTest::newRow("keys held past the limit") << false << 14 << 210 << 10;
}

void LightConsumersTest::hiddenEffectsMakeUpHeldSteps()
{
    QFETCH(bool, sideStrip);
    QFETCH(int, intervalMs);
    QFETCH(int, heldMs);
    QFETCH(int, steps);
    LightHandClock clock;
    TimedKeyboardRig rig;
    // Hidden, streaming to the device: each effect's own ticker steps it.
    rig.engine.setHidSendThreadRunning(true);
    const LightTicker *ticker =
        sideStrip ? static_cast<const LightTicker *>(rig.engine.findChild<updateLightMainThreadSide *>())
                  : rig.engine.findChild<updateLightMainThread *>();
    QVERIFY(ticker && ticker->isRunning());
    QCOMPARE(ticker->intervalMs(), intervalMs);
    const auto interval = std::chrono::milliseconds(intervalMs);
    const auto stepsMade = [&] { return sideStrip ? rig.sideSteps() : rig.keySteps(); };

    // The first tick, on time: one step.
    const LightTime::Clock::time_point first = ticker->nextTickDue();
    clock.setTo(first);
    QTRY_VERIFY_WITH_TIMEOUT(ticker->tickDue() == first, 5000);
    QCOMPARE(stepsMade(), 1);
    // The thread is held past the next deadlines: the tick of the first one missed comes late,
    // then the clock's next tick makes up the steps of those between.
    clock.advance(std::chrono::milliseconds(heldMs));
    QTRY_VERIFY_WITH_TIMEOUT(ticker->tickDue() == first + interval, 5000);
    clock.advance(interval);
    const LightTime::Clock::time_point afterHold = first + std::chrono::milliseconds(heldMs) + interval;
    QTRY_VERIFY_WITH_TIMEOUT(ticker->tickDue() == afterHold, 5000);
    QCOMPARE(stepsMade(), steps);
}

void LightConsumersTest::stopMakesNoStep_data()
{
    QTest::addColumn<bool>("streaming");
    QTest::newRow("preview") << false;
    QTest::newRow("preview and the device's stream") << true;
}

void LightConsumersTest::stopMakesNoStep()
{
    QFETCH(bool, streaming);
    LightHandClock clock;
    TimedKeyboardRig rig;
    lightDealMain &engine = rig.engine;
    engine.setHidSendThreadRunning(streaming);
    engine.setPreviewShown(true);
    // The preview's tick steps both effects; their tickers are still.
    QVERIFY(engine.isPreviewTicking());
    QVERIFY(!engine.findChild<updateLightMainThread *>()->isRunning());
    QVERIFY(!engine.findChild<updateLightMainThreadSide *>()->isRunning());
    clock.advance(std::chrono::milliseconds(60));
    QTRY_VERIFY_WITH_TIMEOUT(rig.keySteps() > 0 && rig.sideSteps() > 0, 5000);

    // Steps come due that no preview tick has made yet; the stop makes none of them.
    clock.advance(std::chrono::milliseconds(100));
    const int keySteps = rig.keySteps();
    const int sideSteps = rig.sideSteps();
    engine.stopAllLightThreads();
    QCOMPARE(rig.keySteps(), keySteps);
    QCOMPARE(rig.sideSteps(), sideSteps);
    QVERIFY(!engine.isKeyTicking() && !engine.isSideTicking() && !engine.isPreviewTicking());
    QVERIFY(!engine.isSendRunning());
}

QTEST_MAIN(LightConsumersTest)
#include "tst_LightConsumers.moc"
