// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a profile and clicking a key on the device page, with an emulated keyboard and mouse
// and the realistic profile file (ten profiles, fifty key assignments, bound macros, custom
// lightings) in the devices' folders. All of it holds the GUI thread that answers key reports.

#include "DDataManager.h"
#include "DDevicePage.h"
#include "Emulator.h"
#include "RealisticProfileFile.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

hidStructInfo record(emu::DeviceId id, const char *model, int deviceType)
{
    hidStructInfo info;
    info.vid = emu::spec(id).vendorId;
    info.pid = emu::spec(id).productId;
    std::strncpy(info.hidPath, emu::configurationPath(id).toLatin1().constData(), sizeof info.hidPath - 1);
    std::strncpy(info.hidName, model, sizeof info.hidName - 1);
    info.deviceType = deviceType;
    return info;
}

// The realistic file where the page looks for a device's profiles.
void placeProfileFile(const char *model, const QByteArray &serial)
{
    // The folder is the user config dir, then the model, then the serial, so the copy sits where
    // the page looks for the profiles of the plugged device.
    const QString folder = DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + QLatin1String(model)
                           + QLatin1Char('/') + QString::fromLatin1(serial);
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/brivexProFile.xml");
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier fixture is
    // removed first.
    QFile::remove(target);
    QFile::copy(QFile::decodeName(benchfixture::fixture().path), target);
}

// Members are built in declaration order: dir must exist before macroPath is taken from it, and
// xml before page, which is handed a pointer to it.
struct PageFixture {
    xmlInterface xml;
    QTemporaryDir dir;
    QByteArray macroPath = QFile::encodeName(dir.filePath(QStringLiteral("macro.xml")));
    DDevicePage page;
    emu::DeviceId device = -1;

    explicit PageFixture(bool mouse)
    {
        // The macro file is created before the page is pointed at it.
        if (!xml.createXmlFile(macroPath.constData()))
            qFatal("the macro library of the bench could not be made");
        page.setMacroXml(macroPath.constData(), &xml);
        emu::DeviceSpec spec = mouse ? emu::mouseSpec() : emu::keyboardSpec(QStringLiteral("ZK87A"));
        // The 32-byte serial ('m' for the mouse, 'k' for the keyboard) names both the emulated
        // device and the profile folder placed for it.
        spec.serial = QByteArray(32, mouse ? 'm' : 'k');
        placeProfileFile(mouse ? "ZM1" : "ZK87A", spec.serial);
        device = emu::plug(spec);
        // Device type 1 is passed for the mouse and 0 for the keyboard.
        page.setHidStructInfoList({record(device, mouse ? "ZM1" : "ZK87A", mouse ? 1 : 0)});
        QElapsedTimer timer;
        timer.start();
        // Events are pumped in 20 ms slices until the page reports a profile path, for at most 10
        // s. Past that, the benchmark runs anyway.
        while (page.profileXmlPath().isEmpty() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The emulator is reset when the fixture goes, so each benchmark plugs its device afresh.
    ~PageFixture() { emu::reset(); }
};

void settle()
{
    // Events queued by the timed call are handled with timing paused, so they neither pile up nor
    // count.
    QCoreApplication::processEvents();
}

void BM_ApplyKeyboardProfile(benchmark::State &state)
{
    PageFixture f(false);
    int profile = 1;
    for (auto _ : state) {
        f.page.applyKeyboardProfile(profile);
        // This cycles through profiles 1 to 10: 1 gives 2, and 10 gives 1.
        profile = profile % 10 + 1;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyKeyboardProfile)->Unit(benchmark::kMillisecond);

void BM_ApplyMouseProfile(benchmark::State &state)
{
    PageFixture f(true);
    int profile = 1;
    for (auto _ : state) {
        f.page.applyMouseProfile(profile);
        profile = profile % 10 + 1;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyMouseProfile)->Unit(benchmark::kMillisecond);

void BM_KeyClick(benchmark::State &state)
{
    PageFixture f(false);
    int key = 4;
    for (auto _ : state) {
        // The slot is reached by name through the meta-object, with an int key and a QString.
        QMetaObject::invokeMethod(&f.page, "onKeyboardClicked", Q_ARG(int, key), Q_ARG(QString, QStringLiteral("K")));
        // Keys cycle from 4 to 53, then back to 4.
        key = key >= 53 ? 4 : key + 1;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyClick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Its own home, never the user's.
    QTemporaryDir home;
    // The environment is set before QApplication so config and data folders resolve inside the
    // temporary home. The offscreen platform needs no display.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelka.*.debug=false"));
    // Runs after QApplication is built, so Qt sees argc and argv first and Google Benchmark then
    // takes its own flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
