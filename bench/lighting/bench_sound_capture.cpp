// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of Musical Rhythm with the PulseAudio capture, against a private sound server:
//   tests/run-isolated.sh tests/lighting/with-sound-server.sh build/bench/bench_sound_capture
// The engine streams to an emulated keyboard with light synchronisation on, the preview off, a
// tone playing on the server's null sink; 30 s with effect 100, beside 30 s with the effect off,
// and 30 s with effect 100 chosen while nothing takes its frames (the stream off, no preview:
// the capture must not run then).

#include "../support/ProcThreads.h"
#include "DSoundCardAudioCapture.h"
#include "Emulator.h"
#include "lightDealMain.h"
#include "MainHidInterFace.h"
#include "XmlRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Adds user and system time, turning seconds and microseconds into nanoseconds: 1 s user plus
// 500000 µs system gives 1.5e9 ns.
qint64 processCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000LL
           + (qint64(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000LL;
}

// CPU of the threads with this name (schedstat, ns).
qint64 threadCpuNs(const QString &name)
{
    // Only threads whose comm equals the name exactly are counted, and a missing thread adds
    // nothing. The first field of schedstat is the thread's time on the CPU in nanoseconds.
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        // A thread that exits between the listing and the open is skipped.
        if (!comm.open(QIODevice::ReadOnly) || QString::fromLatin1(comm.readAll()).trimmed() != name)
            continue;
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

void runEventLoop(std::chrono::milliseconds duration)
{
    // Runs this thread's event loop for the whole duration, so its timers and queued signals keep
    // firing while the counters are sampled.
    QEventLoop loop;
    QTimer::singleShot(int(duration.count()), &loop, &QEventLoop::quit);
    loop.exec();
}

// A tone at 312 Hz, amplitude 0.5, looping on the default sink.
std::unique_ptr<QProcess> playTone()
{
    // The file has a fixed name in the temporary folder and is overwritten on each run.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("bench-tone.raw"));
    QFile file(path);
    // Without the file there is no player, and the caller checks for null before killing it.
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    // 44100 × 4 stereo frames of two 16-bit samples each, which is four seconds at 44100 Hz.
    QByteArray bytes(44100 * 4 * 4, '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    for (int i = 0; i < 44100 * 4; ++i) {
        // 29/4096 cycles per sample at 44100 Hz gives about 312.2 Hz. 16383 is about half of the
        // 16-bit peak.
        const qint16 v = qint16(std::lround(16383 * std::sin(2 * M_PI * 29 * i / 4096.0)));
        // The same sample goes to the left and right channels, little-endian, matching pacat's
        // s16le format.
        qToLittleEndian<qint16>(v, p + 4 * i);
        qToLittleEndian<qint16>(v, p + 4 * i + 2);
    }
    file.write(bytes);
    file.close();
    auto player = std::make_unique<QProcess>();
    // The shell loop restarts pacat whenever the four-second file ends, so the tone never stops.
    player->start(
        QStringLiteral("bash"),
        {QStringLiteral("-c"),
         QStringLiteral("while :; do pacat --raw --format=s16le --rate=44100 --channels=2 '%1'; done").arg(path)});
    return player;
}

void BM_MusicalRhythmCpu(benchmark::State &state)
{
    // The counters only mean something against the private server that the wrapper script starts
    // and names in this variable.
    if (!qEnvironmentVariableIsSet("ZELKA_SOUND_SERVER_PID")) {
        state.SkipWithError("run through tests/lighting/with-sound-server.sh");
        return;
    }
    emu::reset();
    const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec(QStringLiteral("ZK87A")));
    auto transport = std::make_unique<MainHidInterFace>(0, QStringLiteral("ZK87A"));
    if (transport->hidOpenPath(0, 0, emu::configurationPath(keyboard)) != 0) {
        state.SkipWithError("open failed");
        return;
    }
    transport->start();
    transport->setLightDataEnabled(true);
    auto player = playTone();
    lightDealMain engine;
    engine.setModelName(QStringLiteral("ZK87A"));
    engine.setHidInterface(transport.get());
    engine.setPreviewEnabled(false);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.initMusicalRhythm(87, 11, 30.0, 930.0);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);
    colorInfoData still;
    still.ledType = 0;
    still.ledBrightness = 4;
    colorInfoData rhythm = still;
    rhythm.ledType = 100;
    rhythm.ledModeType = 1;
    // Each figure is a difference over the measured wall time. For example, 3e8 ns of CPU over
    // 3e10 ns is 1%, and wake-ups are scaled from nanoseconds to per second.
    auto measure = [&](const char *prefix) {
        const qint64 process = processCpuNs();
        const qint64 capture = threadCpuNs(QLatin1String(DSoundCardAudioCapture::threadName()));
        const qint64 wakeups = ProcThreads::wakeups();
        const auto start = Clock::now();
        runEventLoop(std::chrono::seconds(30));
        const double wall = double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        state.counters[std::string(prefix) + "_process_cpu_pct"] = 100.0 * double(processCpuNs() - process) / wall;
        state.counters[std::string(prefix) + "_capture_thread_cpu_pct"] =
            100.0 * double(threadCpuNs(QLatin1String(DSoundCardAudioCapture::threadName())) - capture) / wall;
        state.counters[std::string(prefix) + "_wakeups_per_s"] = double(ProcThreads::wakeups() - wakeups) / wall * 1e9;
    };
    for (auto _ : state) {
        engine.setKeyboardLightConfig(still);
        // The still mode is measured first, as the baseline.
        measure("effect_off");
        engine.setKeyboardLightConfig(rhythm);
        engine.setAudioCaptureRunning(true);
        measure("rhythm");
        // With the send thread stopped, the frames have no taker while effect 100 stays chosen.
        engine.setHidSendThreadRunning(false);
        measure("rhythm_no_consumer");
        // Restores the starting state, so a further iteration would begin with the send thread on
        // and the capture off.
        engine.setHidSendThreadRunning(true);
        engine.setAudioCaptureRunning(false);
    }
    // Streaming and synchronisation are turned off before the light threads are stopped.
    engine.setHidSendThreadRunning(false);
    engine.setLightSynchronize(false);
    engine.stopAllLightThreads();
    if (player) {
        player->kill();
        player->waitForFinished();
    }
    // The transport is released before the emulator is reset, because its device is still open.
    transport.reset();
    emu::reset();
}
BENCHMARK(BM_MusicalRhythmCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
