// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

class TimerTest : public QObject
{
    Q_OBJECT
private slots:
    void ticksUntilStopped();
    void intervalIsHonoured();
    void stopFromInsideTheTick();
    void destroyedWhileRunning();
    void queuedToTheReceiversThread();
    void noReceiverNoTick();
};

void TimerTest::ticksUntilStopped()
{
    Timer timer;
    std::atomic<int> ticks{0};
    connect(
        &timer, &Timer::sigTimeout, this, [&] { ++ticks; }, Qt::DirectConnection);
    QVERIFY(!timer.GetIsCreateFlag());
    timer.start(1);
    QVERIFY(timer.GetIsCreateFlag());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10, 5000);

    timer.stop();
    QVERIFY(!timer.GetIsCreateFlag());
    const int atStop = ticks;
    QTest::qWait(50);  // a span: a tick, which must not come, has its chance
    QCOMPARE(ticks.load(), atStop);

    timer.stop();  // stopping a stopped timer does nothing
    QVERIFY(!timer.GetIsCreateFlag());

    timer.start(1);  // and it can run again
    QTRY_VERIFY_WITH_TIMEOUT(ticks > atStop, 5000);
}

namespace {

using Clock = std::chrono::steady_clock;

// The ticks of one timer, each with when it came and the deadline it left for the next one.
class TickLog
{
public:
    explicit TickLog(Timer &timer)
    {
        QObject::connect(
            &timer, &Timer::sigTimeout, &timer,
            [this, &timer] {
                const Clock::time_point now = Clock::now();
                const Clock::time_point next = timer.nextTickDue();
                std::lock_guard<std::mutex> lock(m_mutex);
                m_ticks.push_back({now, next});
            },
            Qt::DirectConnection);
    }
    struct Tick {
        Clock::time_point when;
        Clock::time_point next;
    };
    std::vector<Tick> ticks() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ticks;
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_ticks.size());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Tick> m_ticks;
};

// Every tick comes at or after its deadline and sets the next one a period on; a tick so late that
// the next deadline has passed too sets it a period from when it came instead (no burst follows).
// The first tick's own deadline was set before anything was logged: its next is only bounded.
// A tick that runs while the timer is being stopped finds no next deadline; only the last may.
QString deadlineFault(int intervalMs, const std::vector<TickLog::Tick> &ticks)
{
    const Clock::duration period = std::chrono::milliseconds(intervalMs);
    for (size_t i = 0; i < ticks.size(); ++i) {
        const TickLog::Tick &tick = ticks[i];
        const bool stopping = tick.next == Clock::time_point{};
        bool kept = stopping ? i + 1 == ticks.size() : tick.next <= tick.when + period;
        if (i > 0) {
            const Clock::time_point due = ticks[i - 1].next;
            const bool onTime = tick.next == due + period;
            const bool afterAStall = tick.next >= due + 2 * period && kept;
            kept = tick.when >= due && (onTime || afterAStall || (stopping && kept));
        }
        if (!kept) {
            const auto us = [&ticks](Clock::time_point t) {
                return QString::number(
                    std::chrono::duration_cast<std::chrono::microseconds>(t - ticks.front().when).count());
            };
            return QStringLiteral("%1 ms timer, tick %2: due %3 us, came %4 us, next due %5 us")
                .arg(intervalMs)
                .arg(i)
                .arg(i > 0 ? us(ticks[i - 1].next) : QStringLiteral("?"), us(tick.when), us(tick.next));
        }
    }
    return QString();
}

}  // namespace

void TimerTest::intervalIsHonoured()
{
    // The intervals are tried on the deadlines the ticker sets: the first one interval after the
    // start (a timer that cannot tick before it is read), each next one an interval after the one
    // before.
    Timer later;
    connect(
        &later, &Timer::sigTimeout, this, [] {}, Qt::DirectConnection);
    QCOMPARE(later.nextTickDue(), Clock::time_point{});  // not ticking
    const Clock::time_point beforeStart = Clock::now();
    later.start(60000);
    const Clock::time_point afterStart = Clock::now();
    QVERIFY(later.nextTickDue() >= beforeStart + std::chrono::seconds(60));
    QVERIFY(later.nextTickDue() <= afterStart + std::chrono::seconds(60));
    later.stop();
    QCOMPARE(later.nextTickDue(), Clock::time_point{});

    Timer fast;
    Timer slow;
    const TickLog fastTicks(fast);
    const TickLog slowTicks(slow);
    QElapsedTimer clock;
    clock.start();
    fast.start(1);
    slow.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(slowTicks.count() >= 5 && fastTicks.count() >= 5, 10000);
    slow.stop();
    fast.stop();
    const qint64 elapsed = clock.elapsed();
    const QString fastFault = deadlineFault(1, fastTicks.ticks());
    QVERIFY2(fastFault.isEmpty(), qPrintable(fastFault));
    const QString slowFault = deadlineFault(10, slowTicks.ticks());
    QVERIFY2(slowFault.isEmpty(), qPrintable(slowFault));

    // Loose, on the wall clock: never more ticks than intervals in the time the timers ran (one
    // interval of slack for where the clock was read; a catch-up burst would be far more). A busy
    // machine only makes fewer.
    QVERIFY2(slowTicks.count() <= elapsed / 10 + 2,
             qPrintable(QString::number(slowTicks.count()) + " in " + QString::number(elapsed)));
    QVERIFY2(fastTicks.count() <= elapsed + 2,
             qPrintable(QString::number(fastTicks.count()) + " in " + QString::number(elapsed)));
}

void TimerTest::stopFromInsideTheTick()
{
    Timer timer;
    std::atomic<int> ticks{0};
    connect(
        &timer, &Timer::sigTimeout, this,
        [&] {
            ++ticks;
            timer.stop();
        },
        Qt::DirectConnection);
    timer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 5000);
    QTest::qWait(30);  // a span: a second tick, which must not come, has its chance
    QCOMPARE(ticks.load(), 1);

    // The ticker still serves other timers afterwards.
    Timer other;
    std::atomic<int> otherTicks{0};
    connect(
        &other, &Timer::sigTimeout, this, [&] { ++otherTicks; }, Qt::DirectConnection);
    other.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(otherTicks >= 3, 5000);
}

void TimerTest::destroyedWhileRunning()
{
    std::atomic<int> ticks{0};
    for (int i = 0; i < 20; ++i) {
        auto timer = std::make_unique<Timer>();
        connect(
            timer.get(), &Timer::sigTimeout, this, [&] { ++ticks; }, Qt::DirectConnection);
        timer->start(1);
        QThread::usleep(500 + 100 * i);  // pacing: each destroyed at another point of its ticks
        timer.reset();                   // must stop it first; a tick after this would touch freed memory
    }
    const int afterAll = ticks;
    QTest::qWait(20);  // a span: a tick, which must not come, has its chance
    QCOMPARE(ticks.load(), afterAll);
}

void TimerTest::queuedToTheReceiversThread()
{
    Timer timer;
    QObject receiver;
    QThread *seenOn = nullptr;
    connect(&timer, &Timer::sigTimeout, &receiver, [&] { seenOn = QThread::currentThread(); });
    timer.start(2);
    QTRY_VERIFY_WITH_TIMEOUT(seenOn != nullptr, 5000);
    timer.stop();
    QCOMPARE(seenOn, QThread::currentThread());
}

// A started timer that nobody listens to keeps its flag but is not scheduled; a receiver that
// connects later gets its ticks.
void TimerTest::noReceiverNoTick()
{
    std::atomic<int> ticks{0};  // made before the timer's thread starts, and outlives it
    Timer timer;
    timer.start(1);
    QVERIFY(timer.GetIsCreateFlag());
    QVERIFY(!timer.isTicking());

    connect(
        &timer, &Timer::sigTimeout, this, [&] { ++ticks; }, Qt::DirectConnection);
    QVERIFY(timer.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);

    timer.stop();
    QVERIFY(!timer.isTicking());
    QVERIFY(!timer.GetIsCreateFlag());
    timer.start(2);  // the receiver is still connected
    QVERIFY(timer.isTicking());
    timer.stop();
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_Timer.moc"
