// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightTestSupport.h"
#include "LightTickClock.h"
#include "sendLightUpdataThread.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadAround.h"
#include "updateLightMainThreadSide.h"
#include "updateLightMainThreadUI.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace {

// One ticker of each kind behind a common face: the ticker and a counter of its signal.
struct CountedTicker {
    std::unique_ptr<LightTicker> ticker;
    int ticks = 0;
};

std::unique_ptr<CountedTicker> makeTicker(int kind)
{
    auto counted = std::make_unique<CountedTicker>();
    CountedTicker *c = counted.get();
    switch (kind) {
    case 0: {
        auto *t = new updateLightMainThread;
        QObject::connect(t, &updateLightMainThread::sigDviceUpdateAllKeyColor, [c] { ++c->ticks; });
        t->setInterval(28);
        counted->ticker.reset(t);
        break;
    }
    case 1: {
        auto *t = new updateLightMainThreadSide;
        QObject::connect(t, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, [c] { ++c->ticks; });
        t->setInterval(28);
        counted->ticker.reset(t);
        break;
    }
    case 2: {
        auto *t = new updateLightMainThreadUI;
        QObject::connect(t, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, [c] { ++c->ticks; });
        counted->ticker.reset(t);
        break;
    }
    default: {
        auto *t = new sendLightUpdataThread;
        QObject::connect(t, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, [c] { ++c->ticks; });
        counted->ticker.reset(t);
        break;
    }
    }
    return counted;
}

}  // namespace

class LightTickersTest : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void intervalIsClamped_data();
    void intervalIsClamped();
    void kinds_data();
    void noTickAfterStopReturns_data() { kinds_data(); }
    void noTickAfterStopReturns();
    void stopThenStartKeepsTicking_data() { kinds_data(); }
    void stopThenStartKeepsTicking();
    void busyGuiGetsOneTickPerTicker();
    void intervalChangesWhileRunning();
    void runningEngineDestroyed();
    void gridPoints_data();
    void gridPoints();
    void alignedCadence();
    void tickEndsAnotherTicker_data();
    void tickEndsAnotherTicker();
    void tickersShareTheClocksWakeUps_data();
    void tickersShareTheClocksWakeUps();
    void tickerOfAnotherThreadTicksThere();
};

void LightTickersTest::construction()
{
    updateLightMainThread key;
    updateLightMainThreadSide side;
    updateLightMainThreadUI preview;
    sendLightUpdataThread send;
    QVERIFY(!key.isRunning());
    QVERIFY(!side.isRunning());
    QVERIFY(!preview.isRunning());
    QVERIFY(!send.isRunning());
    QCOMPARE(key.intervalMs(), 15);
    QCOMPARE(side.intervalMs(), 15);
    QCOMPARE(preview.intervalMs(), 30);
    QCOMPARE(send.intervalMs(), 30);
}

void LightTickersTest::intervalIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("below") << 5 << 8;
    QTest::newRow("above") << 40 << 28;
    QTest::newRow("inside") << 14 << 14;
    QTest::newRow("lower bound") << 8 << 8;
    QTest::newRow("upper bound") << 28 << 28;
    QTest::newRow("negative") << -100 << 8;
}

void LightTickersTest::intervalIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    updateLightMainThread key;
    updateLightMainThreadSide side;
    key.setInterval(requested);
    side.setInterval(requested);
    QCOMPARE(key.intervalMs(), stored);
    QCOMPARE(side.intervalMs(), stored);
}

void LightTickersTest::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("key effect") << 0;
    QTest::newRow("side effect") << 1;
    QTest::newRow("preview") << 2;
    QTest::newRow("send") << 3;
}

void LightTickersTest::noTickAfterStopReturns()
{
    QFETCH(int, kind);
    auto counted = makeTicker(kind);
    counted->ticker->setRunning(true);
    QVERIFY(counted->ticker->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(counted->ticks >= 2, 5000);

    // Keep the GUI thread busy long enough that a tick is queued for it, then stop (the stall is
    // what is tried).
    QThread::msleep(80);
    counted->ticker->setRunning(false);
    QVERIFY(!counted->ticker->isRunning());
    const int atStop = counted->ticks;
    QTest::qWait(150);  // a span: a tick, which must not come, has its chance
    QCOMPARE(counted->ticks, atStop);
}

void LightTickersTest::stopThenStartKeepsTicking()
{
    QFETCH(int, kind);
    auto counted = makeTicker(kind);
    counted->ticker->setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(counted->ticks >= 1, 5000);
    QThread::msleep(60);  // a tick waits in the queue: the stall is what is tried
    counted->ticker->setRunning(false);
    counted->ticker->setRunning(true);
    QVERIFY(counted->ticker->isRunning());
    const int atRestart = counted->ticks;
    QTRY_VERIFY_WITH_TIMEOUT(counted->ticks >= atRestart + 3, 5000);
    counted->ticker->setRunning(true);  // a second start changes nothing
    QVERIFY(counted->ticker->isRunning());
}

void LightTickersTest::busyGuiGetsOneTickPerTicker()
{
    std::vector<std::unique_ptr<CountedTicker>> tickers;
    for (int kind = 0; kind < 4; ++kind) {
        tickers.push_back(makeTicker(kind));
        tickers.back()->ticker->setRunning(true);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(tickers.cbegin(), tickers.cend(), [](const auto &c) { return c->ticks >= 2; }),
                             5000);
    for (auto &c : tickers)
        c->ticks = 0;
    QThread::msleep(300);  // the GUI thread is blocked for ten or more periods of every ticker
    // The ticks come from the clock's timer: the thread runs its events for a while, so that a
    // burst of the missed ticks would arrive. One tick for the time held up, then those of the
    // time since.
    QElapsedTimer since;
    since.start();
    QTest::qWait(50);  // the span the ticks are counted over
    const qint64 runMs = since.elapsed();
    for (auto &c : tickers) {
        const qint64 bound = 1 + runMs / c->ticker->intervalMs() + 1;
        QVERIFY2(c->ticks <= bound, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(c->ticks).arg(runMs)));
    }
    for (auto &c : tickers)
        c->ticker->setRunning(false);
}

void LightTickersTest::intervalChangesWhileRunning()
{
    // A running ticker takes a new interval without a restart.
    updateLightMainThread key;
    int ticks = 0;
    connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, [&] { ++ticks; });
    key.setInterval(28);
    key.setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 5000);
    key.setInterval(8);
    QCOMPARE(key.intervalMs(), 8);
    QVERIFY(key.isRunning());
    const int start = ticks;
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= start + 10, 5000);
    key.setRunning(false);
}

void LightTickersTest::runningEngineDestroyed()
{
    auto view = std::make_unique<FakeKeyboardView>(10);
    auto engine = std::make_unique<lightDealMain>(TestEffects::table());
    view->attach(*engine);
    engine->setSideLightPresent(true);
    engine->setSideLightConfig(lightRecord(1, 0));
    engine->setKeyboardLightConfig(lightRecord(0, 0));
    engine->setHidSendThreadRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(engine->keyColor(0).isValid() && engine->keyColor(0).alpha() == 200, 5000);
    QThread::msleep(60);  // ticks of every ticker are queued for the engine (the stall is what is tried)
    engine.reset();
    QTest::qWait(100);  // and are never delivered into it: a span, as nothing is to come
    view.reset();
}

void LightTickersTest::gridPoints_data()
{
    QTest::addColumn<qint64>("intervalUs");
    QTest::addColumn<qint64>("timeUs");
    QTest::addColumn<qint64>("pointUs");
    QTest::newRow("on the epoch") << qint64(8000) << qint64(0) << qint64(0);
    QTest::newRow("before the epoch") << qint64(8000) << qint64(-5000) << qint64(0);
    QTest::newRow("just after the epoch") << qint64(8000) << qint64(1) << qint64(8000);
    QTest::newRow("on a point") << qint64(8000) << qint64(24000) << qint64(24000);
    QTest::newRow("just after a point") << qint64(8000) << qint64(24001) << qint64(32000);
    QTest::newRow("just before a point") << qint64(30000) << qint64(89999) << qint64(90000);
    QTest::newRow("far on") << qint64(28000) << qint64(3600000001) << qint64(3600016000);
}

void LightTickersTest::gridPoints()
{
    QFETCH(qint64, intervalUs);
    QFETCH(qint64, timeUs);
    QFETCH(qint64, pointUs);
    using Clock = LightTickClock::Clock;
    const Clock::time_point epoch = Clock::now();
    const Clock::time_point point = LightTickClock::gridPointAtOrAfter(epoch, std::chrono::microseconds(intervalUs),
                                                                       epoch + std::chrono::microseconds(timeUs));
    QCOMPARE(qint64(std::chrono::duration_cast<std::chrono::microseconds>(point - epoch).count()), pointUs);
}

void LightTickersTest::alignedCadence()
{
    // Aligning keeps the cadence: the k-th tick (from 0) never comes before k + 1 intervals after
    // the start (so never more ticks than whole intervals), and the ticks keep coming.
    using Clock = LightTickClock::Clock;
    constexpr int kIntervalMs = 8;
    updateLightMainThread key;
    key.setInterval(kIntervalMs);
    std::vector<Clock::time_point> ticks;
    connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ticks.push_back(Clock::now()); });
    const Clock::time_point started = Clock::now();
    key.setRunning(true);
    // The ticks keep coming: about 50 in 400 ms, later on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 50, 20000);
    key.setRunning(false);

    for (size_t k = 0; k < ticks.size(); ++k)
        QVERIFY2(ticks[k] - started >= std::chrono::milliseconds(kIntervalMs) * (k + 1),
                 qPrintable(QString::number(k)));
    QVERIFY2(ticks.size() >= 12, qPrintable(QString::number(ticks.size())));
}

void LightTickersTest::tickEndsAnotherTicker_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("stopped") << false;
    QTest::newRow("destroyed") << true;
}

void LightTickersTest::tickEndsAnotherTicker()
{
    // Tickers of one interval get their ticks together; a tick's slot that stops or destroys the
    // other ticker leaves it silent from then on, whatever of its tick was already handed over.
    QFETCH(bool, destroy);
    updateLightMainThread key;
    auto around = std::make_unique<updateLightMainThreadAround>();
    key.setInterval(8);
    around->setInterval(8);
    int keyTicks = 0;
    int aroundTicks = 0;
    int aroundTicksAtEnd = -1;
    connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] {
        if (++keyTicks != 10)
            return;
        aroundTicksAtEnd = aroundTicks;
        if (destroy)
            around.reset();
        else
            around->setRunning(false);
    });
    connect(around.get(), &updateLightMainThreadAround::sigDviceUpdateMouseAroundColor, this, [&] { ++aroundTicks; });
    around->setRunning(true);
    key.setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(keyTicks >= 20, 5000);
    key.setRunning(false);
    QCOMPARE(aroundTicks, aroundTicksAtEnd);
    QVERIFY(aroundTicks >= 1);
}

void LightTickersTest::tickersShareTheClocksWakeUps_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");         // a multiple of first
    QTest::addColumn<int>("secondAtStart");  // second's interval before it is changed to second
    QTest::newRow("equal") << 8 << 8 << 8;
    QTest::newRow("equal, slow") << 28 << 28 << 28;
    QTest::newRow("double") << 8 << 16 << 16;
    QTest::newRow("the longest and its half") << 14 << 28 << 28;
    QTest::newRow("equal after a change of interval") << 8 << 8 << 28;
}

void LightTickersTest::tickersShareTheClocksWakeUps()
{
    // Tickers of one interval, or of a multiple of it, started apart, are ticked in the same
    // wake-ups of the thread's clock, and the clock wakes only for a tick.
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, secondAtStart);
    const LightTickClock *clock = LightTickClock::forThisThread();
    updateLightMainThread key;
    updateLightMainThreadSide side;
    key.setInterval(first);
    side.setInterval(secondAtStart);
    std::vector<unsigned long long> keyWakeUps;
    std::vector<unsigned long long> sideWakeUps;
    connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, this,
            [&] { keyWakeUps.push_back(clock->wakeUpCount()); });
    connect(&side, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
            [&] { sideWakeUps.push_back(clock->wakeUpCount()); });
    const unsigned long long before = clock->wakeUpCount();
    key.setRunning(true);
    QThread::msleep(3);  // pacing: off the first one's phase
    side.setRunning(true);
    if (secondAtStart != second) {
        // Pacing: the change comes while both run.
        QTest::qWait(5);
        side.setInterval(second);  // in place, onto the new interval's grid
    }
    // About forty of the side's ticks, later on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(sideWakeUps.size() >= 40 && !keyWakeUps.empty(), 40 * second + 20000);
    side.setRunning(false);
    key.setRunning(false);

    QVERIFY2(sideWakeUps.size() >= 5, qPrintable(QString::number(sideWakeUps.size())));
    const std::set<unsigned long long> keySet(keyWakeUps.cbegin(), keyWakeUps.cend());
    for (unsigned long long wakeUp : sideWakeUps) {
        if (wakeUp < keyWakeUps.front())
            continue;  // a changed interval may bring the side's tick before the key's first
        QVERIFY2(keySet.count(wakeUp) == 1, qPrintable(QStringLiteral("wake-up %1 ticked the side alone").arg(wakeUp)));
    }
    QCOMPARE(keySet.size(), keyWakeUps.size());  // one tick a wake-up and ticker
    // No wake-up without a tick: every one ticked the key ticker, save those the side had alone
    // before the key's first.
    const auto sideAlone = std::count_if(sideWakeUps.cbegin(), sideWakeUps.cend(),
                                         [&](unsigned long long w) { return w < keyWakeUps.front(); });
    QCOMPARE(clock->wakeUpCount() - before, keyWakeUps.size() + size_t(sideAlone));
}

void LightTickersTest::tickerOfAnotherThreadTicksThere()
{
    // A ticker living in a thread of its own is ticked by that thread's clock, in that thread;
    // the clock ends with the thread. The ticker is made, run and destroyed in the worker.
    class Worker : public QThread
    {
    public:
        std::atomic<int> ticks{0};
        std::atomic<bool> elsewhere{false};

    protected:
        void run() override
        {
            updateLightMainThread key;
            key.setInterval(8);
            QEventLoop loop;
            connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, &loop, [&] {
                elsewhere = elsewhere || QThread::currentThread() != this;
                if (++ticks == 5)
                    loop.quit();
            });
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            key.setRunning(true);
            loop.exec();
        }
    };
    Worker worker;
    worker.start();
    QVERIFY(worker.wait(10000));
    QCOMPARE(worker.ticks.load(), 5);
    QVERIFY(!worker.elsewhere);
}

QTEST_GUILESS_MAIN(LightTickersTest)
#include "tst_LightTickers.moc"
