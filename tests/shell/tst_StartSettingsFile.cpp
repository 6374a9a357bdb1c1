// SPDX-License-Identifier: GPL-3.0-or-later
// A first start writes its settings once the window is on the screen. A program that ends right
// after its window shows (at once, or by SIGTERM) has still written them, whole. Runs zelka-demo
// as a separate process, in a home of its own.

#include "ChildProcessBound.h"
#include "IsolatedEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kDemo = QStringLiteral(ZELKA_DEMO);
const QString kProgram = QStringLiteral(ZELKA_PROGRAM);
// Every wait here is on the program, a child process.
const int kTimeoutMs = childProcess::kBoundMs;

// A program started under a file size limit ("ulimit -f"), with the signal that limit sends at its
// default: it ends the process unless the program handles it.
class FileSizeLimitedProcess : public QProcess
{
public:
    explicit FileSizeLimitedProcess(rlim_t bytes)
        : m_bytes(bytes)
    {
    }

protected:
    void setupChildProcess() override
    {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
        limit.rlim_cur = m_bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
    }

private:
    const rlim_t m_bytes;
};

// A settings file of 3 KiB, mostly another tool's, written to `path`; gives its bytes, empty when it
// could not be written.
QByteArray plantLargeSettings(const QString &path)
{
    const QByteArray bytes = "[Language]\nselectLanguageIndex=3\n\n[Theme]\nselectThemeIndex=1\n\n[AnotherTool]\nnote="
                             + QByteArray(3 * 1024, 'n') + "\n";
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size())
        return {};
    return bytes;
}

}  // namespace

class tst_StartSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void endRightAfterTheWindowShows_data();
    void endRightAfterTheWindowShows();
    void relativeFolders_nothingBelowTheWorkingFolder_data();
    void relativeFolders_nothingBelowTheWorkingFolder();
    void fileSizeLimitBelowTheFile_notEndedFileWhole();
    void realProgram_fileSizeLimitBelowTheFile_runsOn();
};

void tst_StartSettingsFile::endRightAfterTheWindowShows_data()
{
    QTest::addColumn<bool>("quitWhenShown");
    QTest::newRow("quits when shown") << true;
    QTest::newRow("SIGTERM when running") << false;
}

void tst_StartSettingsFile::endRightAfterTheWindowShows()
{
    QFETCH(bool, quitWhenShown);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = isolatedEnvironment(root);
    QVERIFY(!env.isEmpty());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    if (quitWhenShown)
        env.insert(QStringLiteral("ZELKA_DEMO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));

    QProcess demo;
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(kDemo, QStringList());
    QVERIFY(demo.waitForStarted(kTimeoutMs));
    if (!quitWhenShown) {
        // Its window is built and the event loop is about to begin.
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        while (!output.contains("*** Brivex Runing ***") && timer.elapsed() < kTimeoutMs
               && demo.state() == QProcess::Running) {
            demo.waitForReadyRead(20);
            output += demo.readAll();
        }
        QVERIFY2(output.contains("*** Brivex Runing ***"), output.constData());
        QCOMPARE(::kill(pid_t(demo.processId()), SIGTERM), 0);
    }
    QVERIFY(demo.waitForFinished(kTimeoutMs));
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), 0);

    // Every value a first start sets, from the application object, the data manager and the window.
    const QString folder = root.filePath(QStringLiteral("data/zelka-demo/UserConfig"));
    const QString path = folder + QStringLiteral("/BrivexConfig.ini");
    QVERIFY(QFileInfo(path).isFile());
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(QStringLiteral("Language/selectLanguageIndex")).toString(), QStringLiteral("3"));
    QCOMPARE(settings.value(QStringLiteral("Theme/selectThemeIndex")).toString(), QStringLiteral("0"));
    QCOMPARE(settings.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toString(), QStringLiteral("false"));
    QCOMPARE(settings.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_1.04.15"));
    QCOMPARE(settings.value(QStringLiteral("AutoStart/isAutoStart")).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(QStringLiteral("MinimizeToTray/isMinimizeToTray")).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(QStringLiteral("CloseToTray/isCloseToTray")).toString(), QStringLiteral("true"));
    QVERIFY(settings.contains(QStringLiteral("MainWinID/MainWinIdNum")));
    // Nothing half-written beside it: no temporary copy, no lock left behind.
    const QStringList leftovers =
        QDir(folder).entryList({QStringLiteral("*BrivexConfig*")}, QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(leftovers, QStringList{QStringLiteral("BrivexConfig.ini")});
}

void tst_StartSettingsFile::relativeFolders_nothingBelowTheWorkingFolder_data()
{
    QTest::addColumn<QStringList>("relative");  // NAME=value, each a folder relative to the working one
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<QString>("settingsFile");  // below the test's root; empty: none is written anywhere
    // The program ignores them and uses the defaults below its home.
    QTest::newRow("relative data and configuration homes")
        << QStringList{QStringLiteral("XDG_DATA_HOME=data"), QStringLiteral("XDG_CONFIG_HOME=config")} << QStringList()
        << QStringLiteral("home/.local/share/zelka-demo/UserConfig/BrivexConfig.ini");
    // No home and no data folder: nothing is saved.
    QTest::newRow("relative home, no data home")
        << QStringList{QStringLiteral("HOME=home")} << QStringList{QStringLiteral("XDG_DATA_HOME")} << QString();
}

void tst_StartSettingsFile::relativeFolders_nothingBelowTheWorkingFolder()
{
    // Relative folders name folders below wherever the program was started.
    QFETCH(QStringList, relative);
    QFETCH(QStringList, unset);
    QFETCH(QString, settingsFile);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = isolatedEnvironment(root);
    QVERIFY(!env.isEmpty());
    for (const QString &setting : qAsConst(relative))
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    for (const QString &name : qAsConst(unset))
        env.remove(name);
    env.insert(QStringLiteral("ZELKA_DEMO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    const QString working = root.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(working));

    QProcess demo;
    demo.setProcessEnvironment(env);
    demo.setWorkingDirectory(working);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(kDemo, QStringList());
    QVERIFY(demo.waitForStarted(kTimeoutMs));
    QVERIFY(demo.waitForFinished(kTimeoutMs));
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), 0);

    QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QStringList written;
    QDirIterator files(root.path(), {QStringLiteral("BrivexConfig.ini")}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(root.path()).relativeFilePath(files.next());
    QCOMPARE(written, settingsFile.isEmpty() ? QStringList() : QStringList{settingsFile});
}

void tst_StartSettingsFile::fileSizeLimitBelowTheFile_notEndedFileWhole()
{
    // Under a limit of 2 KiB the start-up write of a 3 KiB settings file cannot be made: it fails as
    // on a full disk, the file stays as it was, and the program runs on (the signal the limit sends
    // ended it with every start).
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = isolatedEnvironment(root);
    QVERIFY(!env.isEmpty());
    env.insert(QStringLiteral("ZELKA_DEMO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    const QString folder = root.filePath(QStringLiteral("data/zelka-demo/UserConfig"));
    const QString path = folder + QStringLiteral("/BrivexConfig.ini");
    const QByteArray before = plantLargeSettings(path);
    QVERIFY(!before.isEmpty());

    FileSizeLimitedProcess demo(2 * 1024);
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(kDemo, QStringList());
    QVERIFY(demo.waitForStarted(kTimeoutMs));
    QVERIFY(demo.waitForFinished(kTimeoutMs));
    const QByteArray output = demo.readAll();
    QVERIFY2(demo.exitStatus() == QProcess::NormalExit, output.constData());
    QCOMPARE(demo.exitCode(), 0);
    QVERIFY2(output.contains("shown"), output.constData());
    // The write was tried, failed whole, and the log says why.
    QVERIFY2(output.contains("is not written: File too large"), output.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    const QStringList leftovers =
        QDir(folder).entryList({QStringLiteral("*BrivexConfig*")}, QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(leftovers, QStringList{QStringLiteral("BrivexConfig.ini")});
}

// The program itself (its own entry, real hidapi, no device here) under the same limit: its start-up
// write fails whole, it runs on, and it ends in order on SIGTERM.
void tst_StartSettingsFile::realProgram_fileSizeLimitBelowTheFile_runsOn()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = isolatedEnvironment(root);
    QVERIFY(!env.isEmpty());
    const QString folder = root.filePath(QStringLiteral("data/zelka/UserConfig"));
    const QString path = folder + QStringLiteral("/BrivexConfig.ini");
    const QByteArray before = plantLargeSettings(path);
    QVERIFY(!before.isEmpty());

    FileSizeLimitedProcess program(2 * 1024);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kProgram, QStringList());
    QVERIFY(program.waitForStarted(kTimeoutMs));
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("is not written: File too large") && timer.elapsed() < kTimeoutMs
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(20);
        output += program.readAll();
    }
    QVERIFY2(program.state() == QProcess::Running, output.constData());
    QVERIFY2(output.contains("*** Brivex Runing ***"), output.constData());
    QVERIFY2(output.contains("is not written: File too large"), output.constData());
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(kTimeoutMs));
    output += program.readAll();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, output.constData());
    QCOMPARE(program.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_GUILESS_MAIN(tst_StartSettingsFile)
#include "tst_StartSettingsFile.moc"
