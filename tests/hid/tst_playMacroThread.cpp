// SPDX-License-Identifier: GPL-3.0-or-later
#include "MacroStepFixture.h"
#include "playMacroThread.h"
#include "ThreadEnd.h"
#include "xmlInterface.h"

#include <QtTest>

#include <chrono>
#include <cstring>
#include <mutex>

using Clock = std::chrono::steady_clock;

namespace {

// Waits end as soon as they are met; the bounds are generous for a loaded machine.
constexpr int kWaitMs = 20000;
// A cut 60 s wait must end well before the 60 s, however busy the machine.
constexpr qint64 kCutMs = 20000;

// The steps a thread hands on, as "sendType,keyDec,keyFlags", with the time of each.
struct Recorder {
    std::mutex mutex;
    QStringList steps;
    QVector<Clock::time_point> times;

    // The connection has no context object, so Qt calls the lambda directly in whichever thread
    // emits the signal. That can be the playing thread, which is why each append is taken under
    // the mutex.
    explicit Recorder(playMacroThread &thread)
    {
        // Each emitted step is stored as its three arguments joined by commas. For example, type
        // 0, key 4, flags 1 is stored as "0,4,1", and the matching steady-clock time goes into
        // times at the same position.
        QObject::connect(&thread, &playMacroThread::sigPlayMacroKeyDecSend, [this](int type, int key, int flags) {
            std::lock_guard<std::mutex> lock(mutex);
            steps << QStringLiteral("%1,%2,%3").arg(type).arg(key).arg(flags);
            times << Clock::now();
        });
    }
    // Returns a copy made under the lock, so a test can read it while the thread may still be
    // emitting.
    QStringList taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return steps;
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return steps.size();
    }
};

// Whole milliseconds since start, measured on the steady clock so that wall-clock changes cannot
// shift the result.
qint64 msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

// Each test binds macro steps into a fresh profile file, plays them through playMacroThread and
// checks the emitted steps through Recorder. Some tests also read the thread's stepWaits,
// longestStepWaitMs and loopPasses counters.
class tst_playMacroThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stepsBecomeSignals_data();
    void stepsBecomeSignals();
    void shortDelaysPlayAsTheMinimum_data();
    void shortDelaysPlayAsTheMinimum();
    void repeatCount_data();
    void repeatCount();
    void toggleStopsDuringALongWaitAndStartsAgain();
    void releaseOfAHeldMacroCutsTheWait();
    void boundCopyIsFoundByIndexNotName();
    void missingMacroPlaysNothing();
    void destroyingAPlayingThreadReturnsAtOnce();
    void delaysBeyondThePageAreHeld();

private:
    void bind(int profile, int macroIndex, const QList<MacroEventInfo> &steps, const char *name = "Macro");

    // Replaced in init before every test, so the previous temporary directory and its profile file
    // are deleted and each test starts from two empty profiles.
    std::unique_ptr<QTemporaryDir> m_dir;
    xmlInterface m_xml;
    // Kept as an encoded QByteArray because xmlInterface takes const char* paths, and constData()
    // must stay valid for the whole test.
    QByteArray m_path;
};

void tst_playMacroThread::initTestCase()
{
    // Every worker here ends before its owner enters wait(): the order in which only ThreadEnd's
    // steps order the two for the race detector, so a missing step is reported on every run.
    ThreadEnd::setWorkerEndsFirst(true);
}

// QtTest calls this before each test function and before each data row, so rows never see each
// other's bound macros.
void tst_playMacroThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = QFile::encodeName(m_dir->filePath(QStringLiteral("brivexProFile.xml")));
    QVERIFY(m_xml.createXmlFile(m_path.constData()));
    // A second profile lets boundCopyIsFoundByIndexNotName bind the same macro index under two
    // profiles.
    QVERIFY(m_xml.addProfileConfig(m_path.constData(), "1", "Profile 1", "", "", 0));
    QVERIFY(m_xml.addProfileConfig(m_path.constData(), "2", "Profile 2", "", "", 0));
}

// The profile and macro index are passed as decimal text. A failed QVERIFY here returns only from
// this helper, but QtTest still records the failure against the running test.
void tst_playMacroThread::bind(int profile, int macroIndex, const QList<MacroEventInfo> &steps, const char *name)
{
    QVERIFY(m_xml.addBindMacro(m_path.constData(), QByteArray::number(profile).constData(), steps,
                               QByteArray::number(macroIndex).constData(), name));
}

// Each row places one step with the given type, code and explain, and gives the signal text it
// should produce, or an empty list when it should produce none.
void tst_playMacroThread::stepsBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("explain");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("key down") << QByteArray("key") << QByteArray("4") << QByteArray("down") << QStringList{"0,4,1"};
    QTest::newRow("key up") << QByteArray("key") << QByteArray("4") << QByteArray("up") << QStringList{"0,4,0"};
    // Only the exact lower-case "down" sets flags to 1; any other explain, here "Down", sends
    // flags 0.
    QTest::newRow("only exactly down is down")
        << QByteArray("key") << QByteArray("30") << QByteArray("Down") << QStringList{"0,30,0"};
    QTest::newRow("type containing key") << QByteArray("keyboard") << QByteArray("5") << QByteArray("down")
                                         << QStringList{"0,5,1"};
    QTest::newRow("type is case-sensitive")
        << QByteArray("Key") << QByteArray("5") << QByteArray("down") << QStringList();
    // Mouse steps become type 1 with a button value: 513/514 give 1, 516/517 give 2, 519/520 give
    // 4. The code must match its explain, otherwise nothing is sent, as the later rows show.
    QTest::newRow("left down") << QByteArray("mouse") << QByteArray("513") << QByteArray("down")
                               << QStringList{"1,1,1"};
    QTest::newRow("left up") << QByteArray("mouse") << QByteArray("514") << QByteArray("up") << QStringList{"1,1,0"};
    QTest::newRow("right down") << QByteArray("mouse") << QByteArray("516") << QByteArray("down")
                                << QStringList{"1,2,1"};
    QTest::newRow("right up") << QByteArray("mouse") << QByteArray("517") << QByteArray("up") << QStringList{"1,2,0"};
    QTest::newRow("middle down") << QByteArray("mouse") << QByteArray("519") << QByteArray("down")
                                 << QStringList{"1,4,1"};
    QTest::newRow("middle up") << QByteArray("mouse") << QByteArray("520") << QByteArray("up") << QStringList{"1,4,0"};
    QTest::newRow("down code with up") << QByteArray("mouse") << QByteArray("513") << QByteArray("up") << QStringList();
    QTest::newRow("up code with down") << QByteArray("mouse") << QByteArray("514") << QByteArray("down")
                                       << QStringList();
    QTest::newRow("wheel") << QByteArray("mouse") << QByteArray("522") << QByteArray("down") << QStringList();
    QTest::newRow("side button") << QByteArray("mouse") << QByteArray("523") << QByteArray("down") << QStringList();
    QTest::newRow("other side button") << QByteArray("mouse") << QByteArray("524") << QByteArray("up") << QStringList();
    QTest::newRow("unknown type") << QByteArray("pause") << QByteArray("4") << QByteArray("down") << QStringList();
}

void tst_playMacroThread::stepsBecomeSignals()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, explain);
    // The step under test between two key steps, so a step that sends nothing is still waited.
    bind(1, 1, {macroStep("key", "10", "down"), macroStep(type, code, explain), macroStep("key", "11", "down")});

    playMacroThread thread;
    Recorder recorder(thread);
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    const Clock::time_point start = Clock::now();
    // Arguments as used across these tests: mode, repeat count, macro index, then 1 for a press or
    // 0 for a release.
    thread.playMacro(1, 1, 1, 1);
    QVERIFY(thread.wait(10000));

    QFETCH(QStringList, expected);
    QCOMPARE(recorder.taken(), QStringList{"0,10,1"} + expected + QStringList{"0,11,1"});
    // Three steps, each waited at least 9 ms, give at least 27 ms. That is one millisecond under
    // the 10 ms minimum, left for clock slack.
    QVERIFY(msSince(start) >= 3 * 9);
}

void tst_playMacroThread::shortDelaysPlayAsTheMinimum_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("least");
    // Delays under 6 ms, including zero and negative ones, play as 10 ms; from 6 ms up the delay
    // is kept as given.
    QTest::newRow("0 plays as 10") << 0 << 10;
    QTest::newRow("5 plays as 10") << 5 << 10;
    QTest::newRow("negative plays as 10") << -40 << 10;
    QTest::newRow("6 plays as 6") << 6 << 6;
    QTest::newRow("40") << 40 << 40;
}

void tst_playMacroThread::shortDelaysPlayAsTheMinimum()
{
    QFETCH(int, delay);
    QFETCH(int, least);
    QList<MacroEventInfo> steps;
    for (int i = 0; i < 4; ++i)
        steps << macroStep("key", "4", i % 2 ? "up" : "down", delay);
    bind(1, 2, steps);

    playMacroThread thread;
    Recorder recorder(thread);
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    thread.playMacro(1, 1, 2, 1);
    QVERIFY(thread.wait(10000));
    // Tried where the thread sets it; the times below only show that the waits are kept.
    QCOMPARE(thread.longestStepWaitMs(), least);
    // One wait per step: four steps give four waits.
    QCOMPARE(thread.stepWaits(), 4);
    QCOMPARE(recorder.times.size(), 4);
    // A gap below least milliseconds minus 0.5 ms fails. For example, with least 10 any gap under
    // 9500 µs fails.
    for (int i = 1; i < recorder.times.size(); ++i) {
        const auto gap =
            std::chrono::duration_cast<std::chrono::microseconds>(recorder.times[i] - recorder.times[i - 1]);
        // The clock's slack only lengthens a wait.
        QVERIFY2(gap.count() >= least * 1000 - 500, qPrintable(QString::number(gap.count())));
    }
}

// Mode 1 plays once whatever the count; mode 2 plays repeatNum passes, none when the count is zero
// or negative; mode 7 plays nothing.
void tst_playMacroThread::repeatCount_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("repeatNum");
    QTest::addColumn<int>("passes");
    QTest::newRow("once ignores the count") << 1 << 5 << 1;
    QTest::newRow("three times") << 2 << 3 << 3;
    QTest::newRow("zero times") << 2 << 0 << 0;
    QTest::newRow("negative count") << 2 << -2 << 0;
    QTest::newRow("unknown mode") << 7 << 3 << 0;
}

void tst_playMacroThread::repeatCount()
{
    QFETCH(int, mode);
    QFETCH(int, repeatNum);
    QFETCH(int, passes);
    bind(1, 4, {macroStep("key", "4", "down"), macroStep("key", "4", "up")});

    playMacroThread thread;
    Recorder recorder(thread);
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    thread.playMacro(mode, repeatNum, 4, 1);
    QVERIFY(thread.wait(10000));
    QStringList expected;
    // Each pass adds a down/up pair, so three passes expect six entries.
    for (int i = 0; i < passes; ++i)
        expected << "0,4,1"
                 << "0,4,0";
    QCOMPARE(recorder.taken(), expected);
}

void tst_playMacroThread::toggleStopsDuringALongWaitAndStartsAgain()
{
    bind(1, 5, {macroStep("key", "4", "down"), macroStep("key", "4", "up", 60000), macroStep("key", "6", "down")});

    playMacroThread thread;
    Recorder recorder(thread);
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    // Mode 3 toggles: each press either starts the play or stops it.
    thread.playMacro(3, 1, 5, 1);
    // In the 60 s wait before the second step (the first step's wait was the first).
    QTRY_COMPARE_WITH_TIMEOUT(thread.stepWaits(), 2, kWaitMs);
    QCOMPARE(recorder.count(), 1);
    QVERIFY(thread.isRunning());

    // The second press ends the play within the 60 s wait; the step whose wait was cut still
    // goes out, the next one does not.
    const Clock::time_point stop = Clock::now();
    // playMacro returns only after the stopped thread has finished, since isFinished is checked
    // right away with no wait().
    thread.playMacro(3, 1, 5, 1);
    QVERIFY2(msSince(stop) < kCutMs, qPrintable(QString::number(msSince(stop))));
    QVERIFY(thread.isFinished());
    QCOMPARE(recorder.taken(), (QStringList{"0,4,1", "0,4,0"}));

    // A third press plays from the first step again.
    thread.playMacro(3, 1, 5, 1);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(), 3, kWaitMs);
    // The last step is the first step again, not the third, so a new play restarts from the top
    // instead of resuming.
    QCOMPARE(recorder.taken().last(), QStringLiteral("0,4,1"));
    // Stops the restarted play so the thread has finished before it goes out of scope.
    thread.playMacro(3, 1, 5, 1);
    QVERIFY(thread.isFinished());
}

void tst_playMacroThread::releaseOfAHeldMacroCutsTheWait()
{
    bind(1, 6, {macroStep("key", "4", "down", 60000), macroStep("key", "5", "down")});

    playMacroThread thread;
    Recorder recorder(thread);
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    // Mode 4 plays while held: the press with 1 starts it and the later call with 0 releases it.
    thread.playMacro(4, 1, 6, 1);
    QTRY_COMPARE_WITH_TIMEOUT(thread.stepWaits(), 1, kWaitMs);  // inside the first step's 60 s wait

    const Clock::time_point release = Clock::now();
    thread.playMacro(4, 1, 6, 0);
    QVERIFY2(msSince(release) < kCutMs, qPrintable(QString::number(msSince(release))));
    QVERIFY(thread.isFinished());
    // As with the toggle stop, the step whose wait was cut still goes out, and nothing after it
    // does.
    QCOMPARE(recorder.taken(), QStringList{"0,4,1"});
}

void tst_playMacroThread::boundCopyIsFoundByIndexNotName()
{
    // The copy under index 3 was renamed; another copy carries the name "Macro3"; profile 1
    // has a different macro 3.
    bind(2, 7, {macroStep("key", "7", "down")}, "Macro3");
    bind(2, 3, {macroStep("key", "30", "down"), macroStep("key", "30", "up")}, "Renamed");
    bind(1, 3, {macroStep("key", "9", "down")}, "Macro3");

    playMacroThread thread;
    Recorder recorder(thread);
    // Profile 2 is selected, so only macros bound under profile 2 are searched. Index 3 there is
    // the one named "Renamed".
    thread.setProfileXml(&m_xml, m_path.constData(), 2);
    thread.playMacro(1, 1, 3, 1);
    QVERIFY(thread.wait(10000));
    QCOMPARE(recorder.taken(), (QStringList{"0,30,1", "0,30,0"}));
}

void tst_playMacroThread::missingMacroPlaysNothing()
{
    bind(1, 1, {macroStep("key", "4", "down")});

    playMacroThread once;
    Recorder onceRecorder(once);
    once.setProfileXml(&m_xml, m_path.constData(), 1);
    // Index 9 was never bound, so three requested passes emit nothing and the thread still ends.
    once.playMacro(2, 3, 9, 1);
    QVERIFY(once.wait(5000));
    QCOMPARE(onceRecorder.count(), 0);

    // Toggled without steps: it keeps looking, a pass every few milliseconds rather than
    // thousands, until the stop, which ends it at once.
    playMacroThread toggled;
    toggled.setProfileXml(&m_xml, m_path.constData(), 1);
    QElapsedTimer playing;
    playing.start();
    toggled.playMacro(3, 1, 9, 1);
    // loopPasses counts passes over the missing macro while toggled on; waiting for three shows
    // the loop is still looking.
    QTRY_VERIFY_WITH_TIMEOUT(toggled.loopPasses() >= 3, kWaitMs);
    QVERIFY(toggled.isRunning());
    toggled.playMacro(3, 1, 9, 1);
    QVERIFY(toggled.isFinished());
    const qint64 elapsedMs = playing.elapsed();
    const int passes = toggled.loopPasses();
    // Allows at most one pass per kShortDelayMs of elapsed time, plus two. For example, 50 ms
    // elapsed with a kShortDelayMs of 10 allows up to 7 passes.
    QVERIFY2(passes >= 1 && passes <= elapsedMs / playMacroThread::kShortDelayMs + 2,
             qPrintable(QStringLiteral("%1 passes in %2 ms").arg(passes).arg(elapsedMs)));
}

void tst_playMacroThread::destroyingAPlayingThreadReturnsAtOnce()
{
    bind(1, 8, {macroStep("key", "4", "down", 60000)});
    // On the heap so that its count can still be read after the thread's scope has closed.
    Recorder *recorder = nullptr;
    const Clock::time_point start = Clock::now();
    {
        playMacroThread thread;
        recorder = new Recorder(thread);
        thread.setProfileXml(&m_xml, m_path.constData(), 1);
        thread.playMacro(1, 1, 8, 1);
        QTRY_COMPARE_WITH_TIMEOUT(thread.stepWaits(), 1, kWaitMs);  // inside the 60 s wait
    }
    QVERIFY2(msSince(start) < kCutMs, qPrintable(QString::number(msSince(start))));
    // Unlike a stop, destruction sends nothing: the only step, whose wait was cut, never goes out.
    QCOMPARE(recorder->count(), 0);
    delete recorder;
}

// A delay from elsewhere beyond what the macro page lets a user enter waits no longer than that.
void tst_playMacroThread::delaysBeyondThePageAreHeld()
{
    // A delay of 4,000,000 ms is capped to kMaxDelayMs, which longestStepWaitMs reports once the
    // first wait has begun.
    bind(1, 6, {macroStep("key", "4", "down", 4000000), macroStep("key", "4", "up")});
    playMacroThread thread;
    thread.setProfileXml(&m_xml, m_path.constData(), 1);
    thread.playMacro(1, 1, 6, 1);
    QTRY_VERIFY_WITH_TIMEOUT(thread.stepWaits() >= 1, kWaitMs);
    QCOMPARE(thread.longestStepWaitMs(), playMacroThread::kMaxDelayMs);
    // Ends the capped wait and joins the thread before it is destroyed.
    thread.stopAndWait();
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_playMacroThread)
#include "tst_playMacroThread.moc"
