// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as separate processes: one copy at a time on a data folder, whatever the
// session of each start, the hand-over to the running copy (also where its socket's first place
// takes none), locks left by a killed copy, the notice of a running copy that cannot be reached, the
// auto start rule, the start-up language, the notice of a crash at the next start, and the buttons
// of those notices in the program's language.

#include "ChildProcessBound.h"
#include "LockPlaceFixture.h"
#include "OwnMountNamespace.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kHelper = QStringLiteral(ZELKA_APP_HELPER);
const QString kHelperName = QFileInfo(kHelper).fileName();
// How long a copy may take to start, show what it shows and end: a fraction of a second on a quiet
// machine, but a sanitizer build at a load of 70 on eight cores has taken more than 20 s.
const int kTimeoutMs = childProcess::kBoundMs;
// What a later copy says when a running copy holds the lock but cannot be reached.
const QStringList kUnreachable{
    QStringLiteral("box Already running|The program is already running, but it did not answer this start. Look for "
                   "its icon in the system tray, or end it and start the program again."),
    QStringLiteral("buttons OK")};

// A small tmpfs of the test's own at path whose every inode is taken once the folder `inside` is
// made in it (as a start before has left it): nothing more can be made there, a socket neither.
// Empty when it is, otherwise why not.
QString tmpfsWithoutInodes(const QString &path, const QString &inside)
{
    if (!ownmount::kMade)
        return QStringLiteral("the test could not have a mount namespace of its own");
    if (!QDir().mkpath(path)
        || ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=1m,nr_inodes=32,mode=0700") != 0)
        return QStringLiteral("no tmpfs at %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (::mkdir(QFile::encodeName(path + QLatin1Char('/') + inside).constData(), 0700) != 0)
        return QStringLiteral("no folder %1 in the tmpfs").arg(inside);
    for (int n = 0;; ++n) {
        const QByteArray filler = QFile::encodeName(path + QStringLiteral("/filler-%1").arg(n));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == ENOSPC ? QString() : QStringLiteral("the filler stopped before the inodes ran out");
        ::close(fd);
    }
}

// One copy of the program: its output lines as they come.
class Copy
{
public:
    Copy(const QProcessEnvironment &env, const QString &program, const QStringList &args)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, args);
    }
    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kTimeoutMs);
        }
    }

    QStringList lines()
    {
        m_buffer += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_buffer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool waitForLine(const QString &line, int timeoutMs = kTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!lines().contains(line)) {
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return lines().contains(line);
            m_process.waitForReadyRead(100);
        }
        return true;
    }
    // The first line starting with the prefix, once it has come.
    QString firstLine(const QString &prefix)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (const QString &line : lines()) {
                if (line.startsWith(prefix))
                    return line;
            }
            if (timer.elapsed() > kTimeoutMs || m_process.state() == QProcess::NotRunning)
                return QString();
            m_process.waitForReadyRead(100);
        }
    }
    bool waitForFinished() { return m_process.waitForFinished(kTimeoutMs); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(kTimeoutMs);
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_buffer;
};

}  // namespace

class tst_AppInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondCopyHandsOverAndEnds_data();
    void secondCopyHandsOverAndEnds();
    void otherSessionOnTheSameFiles_findsTheRunningCopy_data();
    void otherSessionOnTheSameFiles_findsTheRunningCopy();
    void killedCopyLeavesNoBlock();
    void silentOwner_laterCopySaysSoAndEnds();
    void firstPlaceOfTheSocketFails_laterCopyReachesOrSaysSo_data();
    void firstPlaceOfTheSocketFails_laterCopyReachesOrSaysSo();
    void autoUpOnlyInArguments_data();
    void autoUpOnlyInArguments();
    void startLanguage_data();
    void startLanguage();
    void programFontIsTheStandIn();
    void crashIsNoticedAtNextStart();
    void noticeButtonsInTheLanguage_data();
    void noticeButtonsInTheLanguage();
    void lockPlaceInTheWay_startsAndWrites_data();
    void lockPlaceInTheWay_startsAndWrites();
    void umaskWithoutOwnerWrite_secondCopyFindsTheFirst_data();
    void umaskWithoutOwnerWrite_secondCopyFindsTheFirst();

private:
    QString dataFolder() const { return m_dataHome + QLatin1Char('/') + kHelperName; }
    QString lockPath() const { return dataFolder() + QStringLiteral("/instance.lock"); }
    QString userConfigPath() const { return dataFolder() + QStringLiteral("/UserConfig/BrivexConfig.ini"); }
    QString runtimeFolder() const { return m_root->filePath(QStringLiteral("runtime")); }
    // The socket a copy listens on, in the first of its places that holds one; empty for none.
    // Where the test's folders are too long for a socket's path, the places are those of /tmp.
    QString socketMade() const;
    void setUserValue(const QString &key, const QVariant &value);
    // A copy of the program in a folder of the given name, with the translations beside it.
    QString installCopy(const QString &folder);
    std::unique_ptr<Copy> start(const QStringList &args = {}, const QString &program = kHelper)
    {
        return std::make_unique<Copy>(m_env, program, args);
    }
    // Changes the session of the starts that follow as the name says; empty when it could.
    QString changeSession(const QString &change);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dataHome;
    QProcessEnvironment m_env;
    QStringList m_mounts;
};

void tst_AppInstance::init()
{
    // Every case has its own home, data and runtime folders, so no lock or socket is shared.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    for (const char *dir : {"home", "data", "config", "cache", "runtime"})
        QVERIFY(QDir().mkpath(m_root->filePath(QLatin1String(dir))));
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_dataHome = m_root->filePath(QStringLiteral("data"));
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root->filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root->filePath(QStringLiteral("cache")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    m_env.remove(QStringLiteral("LANGUAGE"));
}

void tst_AppInstance::cleanup()
{
    for (const QString &mount : qAsConst(m_mounts))
        ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
    m_mounts.clear();
    m_root.reset();
}

QString tst_AppInstance::socketMade() const
{
    const QString file = QLatin1Char('/') + kHelperName + QStringLiteral(".socket");
    const QString own = QStringLiteral("/zelka-%1").arg(::geteuid()) + file;
    const QString temporary = m_env.value(QStringLiteral("TMPDIR"), QDir::tempPath());
    for (const QString &place :
         {dataFolder() + QStringLiteral("/instance.socket"), runtimeFolder() + file,
          m_root->filePath(QStringLiteral("cache")) + own, temporary + own, QStringLiteral("/tmp") + own}) {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(place).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            return place;
    }
    return QString();
}

void tst_AppInstance::setUserValue(const QString &key, const QVariant &value)
{
    QSettings settings(userConfigPath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

QString tst_AppInstance::installCopy(const QString &folder)
{
    const QString dir = m_root->filePath(folder);
    const QString translations = dir + QStringLiteral("/translation");
    QDir().mkpath(translations);
    const QString program = dir + QLatin1Char('/') + kHelperName;
    if (!QFile::copy(kHelper, program))
        return QString();
    QFile::setPermissions(program, QFile::permissions(kHelper));
    const QDir built(QStringLiteral(ZELKA_TRANSLATION_DIR));
    for (const QString &qm : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QFile::copy(built.filePath(qm), translations + QLatin1Char('/') + qm);
    return program;
}

void tst_AppInstance::secondCopyHandsOverAndEnds_data()
{
    QTest::addColumn<QStringList>("secondArgs");
    QTest::newRow("with an argument") << QStringList{QStringLiteral("profile.xml")};
    QTest::newRow("without arguments") << QStringList{};
}

void tst_AppInstance::secondCopyHandsOverAndEnds()
{
    QFETCH(QStringList, secondArgs);
    // The first copy starts hidden to the tray.
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
    auto first = start({QStringLiteral("--AutoUp")});
    QVERIFY(first->waitForLine(QStringLiteral("window visible=0 minimized=0")));

    auto second = start(secondArgs);
    QVERIFY(second->waitForFinished());
    QCOMPARE(second->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->process().exitCode(), 1);
    QVERIFY2(second->lines().isEmpty(), qPrintable(second->lines().join(QLatin1Char('\n'))));

    // The first copy brings its window forward and runs on.
    QVERIFY(first->waitForLine(QStringLiteral("window visible=1 minimized=0")));
    QCOMPARE(first->process().state(), QProcess::Running);
}

QString tst_AppInstance::changeSession(const QString &change)
{
    const auto ownFolder = [this](const QString &name) {
        const QString folder = m_root->filePath(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    };
    for (const QString &part : change.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("no runtime folder")) {
            m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else if (part == QLatin1String("runtime folder")) {
            m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        } else if (part == QLatin1String("other cache folder")) {
            m_env.insert(QStringLiteral("XDG_CACHE_HOME"), ownFolder(QStringLiteral("other-cache")));
        } else if (part == QLatin1String("other temporary folder")) {
            m_env.insert(QStringLiteral("TMPDIR"), ownFolder(QStringLiteral("other-tmp")));
        } else {
            return QStringLiteral("no such change: %1").arg(part);
        }
    }
    return QString();
}

void tst_AppInstance::otherSessionOnTheSameFiles_findsTheRunningCopy_data()
{
    // The first copy's session, the later copy's, on the same home and data folders (a terminal of
    // another session, su, ssh); and whether the data folder's path leaves room for a socket.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");
    QTest::addColumn<bool>("socketInTheDataFolder");
    QTest::newRow("later without a runtime folder") << ""
                                                    << "no runtime folder" << true;
    QTest::newRow("first without a runtime folder, later with one and another cache folder")
        << "no runtime folder"
        << "runtime folder, other cache folder" << true;
    QTest::newRow("later without a runtime folder, with other cache and temporary folders")
        << ""
        << "no runtime folder, other cache folder, other temporary folder" << true;
    // The later copy cannot reach the running one, but still finds it running and says so.
    QTest::newRow("later without a runtime folder, data folder too long for a socket") << ""
                                                                                       << "no runtime folder" << false;
}

void tst_AppInstance::otherSessionOnTheSameFiles_findsTheRunningCopy()
{
    // The lock lay in the session's runtime folder, else its cache folder: a later start without a
    // runtime folder took a lock of its own, and two windows and two tray icons ran on the same files.
    QFETCH(QString, first);
    QFETCH(QString, later);
    QFETCH(bool, socketInTheDataFolder);
    if (!socketInTheDataFolder) {
        m_dataHome = m_root->filePath(QString(110, QLatin1Char('d')));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
    }
    const QString firstSession = changeSession(first);
    QVERIFY2(firstSession.isEmpty(), qPrintable(firstSession));
    // The first copy starts hidden to the tray.
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
    auto running = start({QStringLiteral("--AutoUp")});
    QVERIFY(running->waitForLine(QStringLiteral("window visible=0 minimized=0")));
    QVERIFY(QFileInfo(lockPath()).isFile());

    const QString laterSession = changeSession(later);
    QVERIFY2(laterSession.isEmpty(), qPrintable(laterSession));
    // A later copy that wrongly ran would end by itself, and show a window on the way.
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("300"));
    auto second = start();
    QVERIFY(second->waitForFinished());
    QCOMPARE(second->process().exitStatus(), QProcess::NormalExit);
    if (socketInTheDataFolder) {
        QVERIFY2(second->lines().isEmpty(), qPrintable(second->lines().join(QLatin1Char('\n'))));
        QCOMPARE(second->process().exitCode(), 1);
        QVERIFY(running->waitForLine(QStringLiteral("window visible=1 minimized=0")));
    } else {
        QCOMPARE(second->lines(), kUnreachable);
        QCOMPARE(second->process().exitCode(), 1);
    }
    QCOMPARE(running->process().state(), QProcess::Running);
}

void tst_AppInstance::killedCopyLeavesNoBlock()
{
    auto first = start();
    QVERIFY(first->waitForLine(QStringLiteral("window visible=1 minimized=0")));
    first->kill();
    // What the killed copy leaves behind.
    QVERIFY(QFile::exists(lockPath()));
    QVERIFY(!socketMade().isEmpty());

    auto next = start();
    QVERIFY(next->waitForLine(QStringLiteral("window visible=1 minimized=0")));

    // ... and the new copy is the one later copies find.
    auto later = start();
    QVERIFY(later->waitForFinished());
    QCOMPARE(later->process().exitCode(), 1);
    QCOMPARE(next->process().state(), QProcess::Running);
}

void tst_AppInstance::silentOwner_laterCopySaysSoAndEnds()
{
    // A living process holds the lock but never answers (a copy still starting, or hung): the
    // later copy ended with a log line only, and the user saw nothing happen.
    QVERIFY(QDir().mkpath(dataFolder()));
    QLockFile lock(lockPath());
    QVERIFY(lock.tryLock(0));

    auto copy = start();
    QVERIFY(copy->waitForFinished());
    QCOMPARE(copy->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->process().exitCode(), 1);
    QCOMPARE(copy->lines(), kUnreachable);
}

void tst_AppInstance::firstPlaceOfTheSocketFails_laterCopyReachesOrSaysSo_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("reached");
    // Without a runtime folder the socket went into the temporary folder first: with no inode left
    // there the first copy ran with no server, and a cleaner could take its socket away.
    QTest::newRow("no runtime folder, temporary folder without inodes") << "temporary full" << true;
    QTest::newRow("a folder in the socket's place in the data folder") << "folder in the place" << true;
    // Not what a copy left: it stays, and the socket goes to the next place.
    QTest::newRow("a file of the user's in the socket's place in the data folder") << "file in the place" << true;
    QTest::newRow("no runtime folder, the socket removed under the running copy") << "socket removed" << false;
}

void tst_AppInstance::firstPlaceOfTheSocketFails_laterCopyReachesOrSaysSo()
{
    QFETCH(QString, way);
    QFETCH(bool, reached);
    const QString temporary = m_root->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    m_env.insert(QStringLiteral("TMPDIR"), temporary);
    const QString firstPlace = dataFolder() + QStringLiteral("/instance.socket");
    if (way == QLatin1String("folder in the place")) {
        QVERIFY(QDir().mkpath(firstPlace));
    } else if (way == QLatin1String("file in the place")) {
        QVERIFY(QDir().mkpath(dataFolder()));
        QVERIFY(lockplace::plant(firstPlace, QStringLiteral("garbage")));
    } else {
        m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (way == QLatin1String("temporary full")) {
            m_mounts.append(temporary);
            const QString made = tmpfsWithoutInodes(temporary, QStringLiteral("zelka-%1").arg(::geteuid()));
            QVERIFY2(made.isEmpty(), qPrintable(made));
        }
    }

    // The first copy starts hidden to the tray.
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
    auto first = start({QStringLiteral("--AutoUp")});
    QVERIFY(first->waitForLine(QStringLiteral("window visible=0 minimized=0")));
    if (way == QLatin1String("socket removed")) {
        const QString socket = socketMade();
        QVERIFY(!socket.isEmpty());
        QVERIFY(QFile::remove(socket));
    }

    auto second = start();
    QVERIFY(second->waitForFinished());
    QCOMPARE(second->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->process().exitCode(), 1);
    if (reached) {
        QVERIFY2(second->lines().isEmpty(), qPrintable(second->lines().join(QLatin1Char('\n'))));
        QVERIFY(first->waitForLine(QStringLiteral("window visible=1 minimized=0")));
    } else {
        QCOMPARE(second->lines(), kUnreachable);
    }
    QCOMPARE(first->process().state(), QProcess::Running);
    if (way == QLatin1String("file in the place"))
        QVERIFY(QFileInfo(firstPlace).isFile());
}

void tst_AppInstance::autoUpOnlyInArguments_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QString>("state");

    const QStringList autoUp{QStringLiteral("--AutoUp")};
    const QString hidden = QStringLiteral("visible=0 minimized=0");
    const QString shown = QStringLiteral("visible=1 minimized=0");
    QTest::newRow("auto start entry") << "bin" << true << autoUp << true << hidden;
    QTest::newRow("auto start entry, no tray host")
        << "bin" << true << autoUp << false << QStringLiteral("visible=1 minimized=1");
    QTest::newRow("auto start off") << "bin" << false << autoUp << true << shown;
    QTest::newRow("AutoUp only in the folder") << "AutoUpTools" << true << QStringList{} << true << shown;
    QTest::newRow("other argument") << "bin" << true << QStringList{QStringLiteral("reopen")} << true << shown;
    QTest::newRow("case matters") << "bin" << true << QStringList{QStringLiteral("--autoup")} << true << shown;
}

void tst_AppInstance::autoUpOnlyInArguments()
{
    QFETCH(QString, folder);
    QFETCH(bool, autoStart);
    QFETCH(QStringList, args);
    QFETCH(bool, tray);
    QFETCH(QString, state);

    setUserValue(QStringLiteral("AutoStart/isAutoStart"), autoStart);
    const QString program = installCopy(folder);
    QVERIFY(!program.isEmpty());
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("300"));
    m_env.insert(QStringLiteral("HELPER_TRAY"), tray ? QStringLiteral("1") : QStringLiteral("0"));
    auto copy = start(args, program);
    QVERIFY(copy->waitForFinished());
    QCOMPARE(copy->process().exitCode(), 0);
    // The first state the window reports after start-up.
    QCOMPARE(copy->firstLine(QStringLiteral("window ")), QStringLiteral("window ") + state);
}

void tst_AppInstance::startLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("written");

    QTest::newRow("first start, German system") << QVariant() << "de_DE.UTF-8"
                                                << "Anmelden" << 10;
    QTest::newRow("stored French wins") << QVariant(13) << "de_DE.UTF-8"
                                        << "Connexion" << 13;
    QTest::newRow("stored -1 is the system's") << QVariant(-1) << "de_DE.UTF-8"
                                               << "Anmelden" << 10;
    QTest::newRow("stored 99 is the system's") << QVariant(99) << "de_DE.UTF-8"
                                               << "Anmelden" << 10;
    QTest::newRow("stored text is the system's") << QVariant(QStringLiteral("French")) << "de_DE.UTF-8"
                                                 << "Anmelden" << 10;
    QTest::newRow("first start, Dutch system") << QVariant() << "nl_NL.UTF-8"
                                               << "Login" << 3;
    QTest::newRow("Taiwan") << QVariant() << "zh_TW.UTF-8"
                            << "登入" << 2;
}

void tst_AppInstance::startLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, written);

    if (stored.isValid())
        setUserValue(QStringLiteral("Language/selectLanguageIndex"), stored);
    const QString program = installCopy(QStringLiteral("bin"));
    QVERIFY(!program.isEmpty());
    m_env.insert(QStringLiteral("LC_ALL"), locale);
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("100"));
    auto copy = start({}, program);
    QVERIFY(copy->waitForFinished());
    QCOMPARE(copy->firstLine(QStringLiteral("text ")), QStringLiteral("text ") + text);

    QSettings settings(userConfigPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), written);
}

void tst_AppInstance::programFontIsTheStandIn()
{
    // The program's family is not found on Linux; its stand-in is known before the first text,
    // so every text shows in it (not in whatever the family was first found as).
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("100"));
    auto copy = start();
    QVERIFY(copy->waitForFinished());
    const QStringList families = copy->firstLine(QStringLiteral("font ")).mid(5).split(QLatin1Char('|'));
    QCOMPARE(families.size(), 2);
    QCOMPARE(families.at(0), families.at(1));
}

void tst_AppInstance::crashIsNoticedAtNextStart()
{
    m_env.insert(QStringLiteral("HELPER_CRASH"), QStringLiteral("segv"));
    auto crashing = start();
    QVERIFY(crashing->waitForFinished());
    QCOMPARE(crashing->process().exitStatus(), QProcess::CrashExit);
    const QDir dump(dataFolder() + QStringLiteral("/dump"));
    QCOMPARE(dump.entryList({QStringLiteral("*.dmp")}, QDir::Files).size(), 1);

    // The copy is told to quit before the crash notice is answered (as a loaded machine shows the
    // notice late): it must answer the notice and end, not lose the quit in the notice's own loop.
    m_env.remove(QStringLiteral("HELPER_CRASH"));
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("1"));
    auto next = start();
    QVERIFY2(next->waitForFinished(), "the copy ran on after its quit");
    QCOMPARE(next->firstLine(QStringLiteral("box ")),
             QStringLiteral("box Exe Crash|<FONT size=3><div><b>I'm very sorroy for this crash !</b></div>"));

    // Only once.
    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("500"));
    auto third = start();
    QVERIFY(third->waitForFinished());
    QVERIFY(third->firstLine(QStringLiteral("window ")).startsWith(QStringLiteral("window visible=1")));
    QCOMPARE(third->firstLine(QStringLiteral("box ")), QString());
}

void tst_AppInstance::noticeButtonsInTheLanguage_data()
{
    // The notices a start shows before its window or without one: their buttons read in the
    // program's language, as their texts do, also where the system has no translation of Qt's own.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("Arabic, already running") << 7 << "already running" << QStringLiteral("buttons موافق");
    QTest::newRow("Simplified Chinese, already running") << 1 << "already running" << QStringLiteral("buttons 确定");
    QTest::newRow("Spanish, last crash") << 8 << "last crash" << QStringLiteral("buttons Aceptar");
    QTest::newRow("Korean, last crash") << 5 << "last crash" << QStringLiteral("buttons 확인");
    QTest::newRow("English, already running") << 3 << "already running" << QStringLiteral("buttons OK");
}

void tst_AppInstance::noticeButtonsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, notice);
    QFETCH(QString, buttons);
    setUserValue(QStringLiteral("Language/selectLanguageIndex"), language);
    const QString program = installCopy(QStringLiteral("bin"));
    QVERIFY(!program.isEmpty());
    QLockFile lock(lockPath());
    if (notice == QLatin1String("already running")) {
        // A living process holds the lock and never answers. A copy that wrongly ran ends by itself.
        QVERIFY(lock.tryLock(0));
        m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("300"));
    } else {
        m_env.insert(QStringLiteral("HELPER_CRASH"), QStringLiteral("segv"));
        auto crashing = start({}, program);
        QVERIFY(crashing->waitForFinished());
        QCOMPARE(crashing->process().exitStatus(), QProcess::CrashExit);
        m_env.remove(QStringLiteral("HELPER_CRASH"));
        m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("1"));
    }
    auto copy = start({}, program);
    QVERIFY(copy->waitForFinished());
    QVERIFY(!copy->firstLine(QStringLiteral("box ")).isEmpty());
    QCOMPARE(copy->firstLine(QStringLiteral("buttons ")), buttons);
}

void tst_AppInstance::lockPlaceInTheWay_startsAndWrites_data()
{
    // What stands at the instance lock, or at the lock Qt takes for a write of the settings file.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lock");  // "instance" or "settings"
    QTest::addColumn<bool>("atTheRemovalLock");
    QTest::newRow("FIFO at the instance lock") << "FIFO"
                                               << "instance" << false;
    QTest::newRow("dangling link at the instance lock") << "dangling link"
                                                        << "instance" << false;
    QTest::newRow("FIFO at the instance lock's removal lock") << "FIFO"
                                                              << "instance" << true;
    QTest::newRow("dangling link at the settings lock") << "dangling link"
                                                        << "settings" << false;
    QTest::newRow("link to itself at the settings lock") << "link to itself"
                                                         << "settings" << false;
    QTest::newRow("folder at the settings lock's removal lock") << "folder"
                                                                << "settings" << true;
    // Written just now, so Qt would date it as a lock taken just now and wait its 30 s.
    QTest::newRow("garbage at the settings lock") << "garbage"
                                                  << "settings" << false;
    QTest::newRow("garbage at the instance lock") << "garbage"
                                                  << "instance" << false;
}

void tst_AppInstance::lockPlaceInTheWay_startsAndWrites()
{
    // Each of these kept every start from its window, or froze the window at the settings' write
    // (the copy here writes the start-up language as it ends), or ended every start.
    QFETCH(QString, kind);
    QFETCH(QString, lock);
    QFETCH(bool, atTheRemovalLock);
    const QString lockFile =
        lock == QLatin1String("instance") ? lockPath() : userConfigPath() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(QFileInfo(userConfigPath()).absolutePath()));
    const QString place = atTheRemovalLock ? lockFile + QStringLiteral(".rmlock") : lockFile;
    if (atTheRemovalLock)
        QVERIFY(lockplace::plantStaleLock(lockFile));
    QVERIFY(lockplace::plant(place, kind));

    m_env.insert(QStringLiteral("HELPER_QUIT_MS"), QStringLiteral("300"));
    auto copy = start();
    QVERIFY(copy->firstLine(QStringLiteral("window ")).startsWith(QStringLiteral("window visible=1")));
    // The settings are written once the window is on the screen, and the copy ends 300 ms later:
    // a write that waits on the lock's place waits for good, or for Qt's stale time of 30 s.
    QVERIFY2(copy->waitForFinished(), "the copy waited for the lock");
    QCOMPARE(copy->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->process().exitCode(), 0);
    // What stood there was set aside, not waited on: a garbage lock Qt waits for is one it removes
    // itself after its 30 s, and nothing is set aside. No clock is read, so load cannot tell them apart wrongly.
    QCOMPARE(lockplace::setAsideKinds(place), QList<unsigned>{lockplace::fileType(kind)});
    const QSettings settings(userConfigPath(), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(settings.contains(QStringLiteral("Language/selectLanguageIndex")));
}

void tst_AppInstance::umaskWithoutOwnerWrite_secondCopyFindsTheFirst_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 0222") << 0222;
    QTest::newRow("umask 0277") << 0277;
}

void tst_AppInstance::umaskWithoutOwnerWrite_secondCopyFindsTheFirst()
{
    // Under a umask that takes the owner's write bit, the first copy's lock was one its owner may
    // not write: a second copy set it aside and ran beside the first. The copies run as a user whom
    // the permission bits bind: as root, without the rights that pass over them.
    QFETCH(int, mask);
    QString program = kHelper;
    QStringList prefix;
    if (::geteuid() == 0) {
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        QVERIFY2(!program.isEmpty(), "setpriv (util-linux) is needed to run the copies without root's rights");
        prefix = QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), kHelper};
    }
    // The first copy starts hidden to the tray.
    setUserValue(QStringLiteral("AutoStart/isAutoStart"), true);
    const mode_t before = ::umask(mode_t(mask));
    auto first = start(prefix + QStringList{QStringLiteral("--AutoUp")}, program);
    ::umask(before);
    QVERIFY(first->waitForLine(QStringLiteral("window visible=0 minimized=0")));
    const QString lock = lockPath();
    struct stat st {
    };
    QVERIFY(::lstat(QFile::encodeName(lock).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & (S_IRUSR | S_IWUSR)), int(S_IRUSR | S_IWUSR));

    ::umask(mode_t(mask));
    auto second = start(prefix, program);
    ::umask(before);
    QVERIFY(second->waitForFinished());
    QCOMPARE(second->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->process().exitCode(), 1);
    QVERIFY(first->waitForLine(QStringLiteral("window visible=1 minimized=0")));
    QCOMPARE(first->process().state(), QProcess::Running);
    QCOMPARE(lockplace::setAsideKinds(lock), QList<unsigned>());
}

QTEST_GUILESS_MAIN(tst_AppInstance)
#include "tst_AppInstance.moc"
