// SPDX-License-Identifier: GPL-3.0-or-later
// The PulseAudio loopback capture against a private sound server (with-sound-server.sh): a tone
// played on the null sink reaches the Musical Rhythm bands; the capture follows a new default
// sink, reports a server that went away and resumes when it is back; stop is prompt.

#include "ChildProcessBound.h"
#include "DSoundCardAudioCapture.h"
#include "lightDealMain.h"
#include "LightTestSupport.h"
#include "SpectrumAnalyser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

#include <signal.h>

namespace {

constexpr double kToneHz = 29 * 44100 / 4096.0;  // 312.23 Hz, on bin 29
int g_audioWarnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countAudioWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category && QByteArray(context.category) == "zelka.audio")
        ++g_audioWarnings;
    g_previousHandler(type, context, message);
}

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(childProcess::kBoundMs) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool serverAnswers()
{
    return run(QStringLiteral("pactl"), {QStringLiteral("info")});
}

// A stop or a start with the server held still may take this long: far more than either needs,
// even on a loaded machine.
constexpr int kHeldUpMs = 5000;

// The state letter of a process, as /proc shows it ('T' once it is stopped).
char processState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');  // the name may hold spaces and brackets
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
}

// A process held still (SIGSTOP) for as long as this lives, or until release(). It is made once
// the process has stopped.
class HeldProcess
{
public:
    explicit HeldProcess(pid_t pid)
        : m_pid(pid)
    {
        ::kill(m_pid, SIGSTOP);
        m_stopped = QTest::qWaitFor([pid] { return processState(pid) == 'T'; }, kHeldUpMs);
    }
    ~HeldProcess() { release(); }
    HeldProcess(const HeldProcess &) = delete;
    HeldProcess &operator=(const HeldProcess &) = delete;
    void release() const { ::kill(m_pid, SIGCONT); }
    bool stopped() const { return m_stopped; }

private:
    pid_t m_pid;
    bool m_stopped = false;
};

colorInfoData rhythmRecord()
{
    colorInfoData record = lightRecord(0, 100);
    record.ledModeType = 1;
    return record;
}

}  // namespace

class LoopbackCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noServer();
    void stopIsPrompt();
    void toneReachesItsBand();
    void serverChanges();
};

void LoopbackCaptureTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ZELKA_SOUND_SERVER_PID"), "run through with-sound-server.sh");
    QVERIFY(serverAnswers());
}

void LoopbackCaptureTest::noServer()
{
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    DSoundCardAudioCapture capture;
    QCOMPARE(capture.start(), -1);
    QVERIFY(!capture.isRunning());
    QCOMPARE(capture.stop(), 0);
    if (saved.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

void LoopbackCaptureTest::stopIsPrompt()
{
    // A stop wakes the capture loop, which ends at once: it waits for neither the stream's next
    // fragment nor a time-out. Tried with the sound server held still, at moments of the stream's
    // first second: nothing but the stop can wake the loop then, so a stop that did not wake it
    // would not return for as long as the server is held. The bound is loose, for a loaded machine.
    const pid_t server = pid_t(qEnvironmentVariable("ZELKA_SOUND_SERVER_PID").toLongLong());
    for (int run = 0; run < 5; ++run) {
        DSoundCardAudioCapture capture;
        // A loaded machine's server may miss a start's wait: a few tries.
        QTRY_COMPARE_WITH_TIMEOUT(capture.start(), 0, 10000);
        QVERIFY(capture.isRunning());
        QTest::qWait(run * 150);  // pacing: somewhere in the stream's first second
        std::atomic<bool> stopped{false};
        bool prompt = false;
        {
            const HeldProcess held(server);
            QVERIFY(held.stopped());
            QTest::qWait(50);  // pacing: what the server sent before it stopped is taken first
            std::thread stopper([&] {
                capture.stop();
                stopped = true;
            });
            prompt = QTest::qWaitFor([&] { return stopped.load(); }, kHeldUpMs);
            held.release();  // a stop that waits for the server returns once it goes on
            stopper.join();
        }
        QVERIFY2(prompt, qPrintable(QStringLiteral("at %1 ms: the stop waited for the server").arg(run * 150)));
        QVERIFY(!capture.isRunning());
        QCOMPARE(capture.stop(), 0);
    }

    // A start waits for a server that does not answer its own wait, no longer. Counted from the
    // call, which a loaded machine can only make longer; loose above.
    const HeldProcess held(server);
    QVERIFY(held.stopped());
    DSoundCardAudioCapture capture;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(capture.start(), -1);
    const qint64 startMs = timer.elapsed();
    QVERIFY2(startMs >= DSoundCardAudioCapture::kStartWaitMs
                 && startMs < DSoundCardAudioCapture::kStartWaitMs + kHeldUpMs,
             qPrintable(QString::number(startMs)));
    QVERIFY(!capture.isRunning());
}

void LoopbackCaptureTest::toneReachesItsBand()
{
    // 10 s of the tone at amplitude 0.5, both channels.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("tone.raw"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(44100 * 10 * 4, '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    for (int i = 0; i < 44100 * 10; ++i) {
        const qint16 v = qint16(std::lround(0.5 * 32767 * std::sin(2 * M_PI * kToneHz * i / 44100.0)));
        qToLittleEndian<qint16>(v, p + 4 * i);
        qToLittleEndian<qint16>(v, p + 4 * i + 2);
    }
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QProcess player;
    player.start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                           QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"), path});
    QVERIFY(player.waitForStarted(childProcess::kBoundMs));
    QTest::qWait(1000);  // pacing: the tone is under way first; the check below waits for its condition

    lightDealMain engine;
    engine.setPreviewShown(true);  // the effect has a consumer: the capture runs for it
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setKeyboardLightConfig(rhythmRecord());
    QVector<QVector<double>> spectra;
    connect(engine.spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged, this, [&] {
        QVector<double> values;
        for (const lightDealMain::BandLevel &band : engine.bandLevels())
            values << band.value;
        spectra << values;
    });
    engine.setAudioCaptureRunning(true);
    // On a loaded machine the server may not answer a start within the capture's wait; the
    // engine tries again every kCaptureRetryMs, so allow a few of those.
    QTRY_VERIFY_WITH_TIMEOUT(engine.audioCapture()->isRunning(), 4 * lightDealMain::kCaptureRetryMs);
    // The steady state in the three latest spectra: band 3 at level 5, nothing else above level 1.
    const auto steady = [&spectra] {
        if (spectra.size() < 3)
            return false;
        for (int k = spectra.size() - 3; k < spectra.size(); ++k) {
            for (int band = 0; band < 11; ++band) {
                if (band == 3 ? spectra[k][band] < 0.7 : spectra[k][band] >= 0.25)
                    return false;
            }
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(steady(), 8000);
    engine.setAudioCaptureRunning(false);
    player.kill();
    player.waitForFinished(childProcess::kBoundMs);
    QVERIFY2(spectra.size() >= 3, qPrintable(QString::number(spectra.size())));
    for (int k = spectra.size() - 3; k < spectra.size(); ++k) {
        QVERIFY2(spectra[k][3] >= 0.7, qPrintable(QString::number(spectra[k][3])));
        for (int band = 0; band < 11; ++band)
            if (band != 3)
                QVERIFY2(spectra[k][band] < 0.25, qPrintable(QString("%1: %2").arg(band).arg(spectra[k][band])));
    }
    engine.stopAllLightThreads();
}

void LoopbackCaptureTest::serverChanges()
{
    lightDealMain engine;
    engine.setPreviewShown(true);  // the effect has a consumer: the capture runs for it
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setKeyboardLightConfig(rhythmRecord());
    engine.setAudioCaptureRunning(true);
    LoopbackAudio *capture = engine.audioCapture();
    // As above: a first start may find a loaded machine's server too slow to answer.
    QTRY_VERIFY_WITH_TIMEOUT(capture->isRunning(), 4 * lightDealMain::kCaptureRetryMs);
    QTRY_COMPARE_WITH_TIMEOUT(capture->defaultOutputName(), QStringLiteral("zelka_test"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(engine.lastOutputDeviceName(), QStringLiteral("zelka_test"), 5000);

    // A second sink made the default: the capture follows it, restarted once.
    QVERIFY(run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                          QStringLiteral("sink_name=zelka_second")}));
    QVERIFY(run(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("zelka_second")}));
    QTRY_COMPARE_WITH_TIMEOUT(engine.lastOutputDeviceName(), QStringLiteral("zelka_second"), 10000);
    QByteArray sources;
    QVERIFY(run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")},
                &sources));
    QByteArray monitorIndex;
    for (const QByteArray &line : sources.split('\n'))
        if (line.contains("zelka_second.monitor"))
            monitorIndex = line.split('\t').value(0);
    QVERIFY(!monitorIndex.isEmpty());
    // One stream, from the new sink's monitor: the old one went.
    QByteArray outputs;
    const auto streams = [&outputs] {
        outputs.clear();
        run(QStringLiteral("pactl"),
            {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")}, &outputs);
        return outputs.trimmed().split('\n');
    };
    QTRY_VERIFY_WITH_TIMEOUT(streams().size() == 1 && outputs.trimmed().split('\t').value(1) == monitorIndex, 10000);
    QCOMPARE(outputs.trimmed().split('\n').size(), 1);
    QCOMPARE(outputs.trimmed().split('\t').value(1), monitorIndex);

    // The server killed: the end signal, the capture not running, one logged failed start.
    // The capture thread emits the end; it is counted here through a queued call, as the engine
    // takes it, not by a spy that the capture thread would fill while this thread reads it.
    QObject receiver;
    int ended = 0;
    QObject::connect(
        capture, &LoopbackAudio::sigCaptureEnded, &receiver, [&ended] { ++ended; }, Qt::QueuedConnection);
    g_audioWarnings = 0;
    g_previousHandler = qInstallMessageHandler(countAudioWarnings);
    const qint64 pid = qEnvironmentVariable("ZELKA_SOUND_SERVER_PID").toLongLong();
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 10000);
    QVERIFY(!capture->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(g_audioWarnings, 1, 5000);
    QTest::qWait(6500);  // a span: a second failed start, five seconds on, is not logged again
    QCOMPARE(g_audioWarnings, 1);
    qInstallMessageHandler(g_previousHandler);

    // The server back: the watch resumes the capture; the effect stays.
    qint64 restarted = 0;
    QVERIFY(QProcess::startDetached(QStringLiteral("bash"),
                                    {QStringLiteral("-c"), QStringLiteral("exec ")
                                                               + qEnvironmentVariable("ZELKA_SOUND_SERVER_COMMAND")
                                                               + QStringLiteral(" >/dev/null 2>&1")},
                                    QString(), &restarted));
    QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 5000);
    // The watch tries again every kCaptureRetryMs; on a loaded machine a try made while the new
    // server is still busy starting can fail, so allow a few of them, not just two.
    QTRY_VERIFY_WITH_TIMEOUT(capture->isRunning(), 4 * lightDealMain::kCaptureRetryMs);
    QCOMPARE(engine.currentKeyEffect(), 100);
    QVERIFY(engine.isAudioCaptureRunning());
    engine.setAudioCaptureRunning(false);
    engine.stopAllLightThreads();
    ::kill(pid_t(restarted), SIGTERM);
}

QTEST_MAIN(LoopbackCaptureTest)
#include "tst_LoopbackCapture.moc"
