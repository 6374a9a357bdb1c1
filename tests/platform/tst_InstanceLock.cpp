// SPDX-License-Identifier: GPL-3.0-or-later
// The instance lock against what a crash, another host or a hostile hand leaves in its place, the
// same lock found from every session on the same data folder, and where the lock and the socket go
// when the data folder or the runtime folder cannot take them.

#include "ChildProcessBound.h"
#include "FileAside.h"
#include "ImmutableFolder.h"
#include "InstanceLock.h"
#include "LockPlace.h"
#include "LockPlaceFixture.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("zelka-lock-test");

// Collects the warnings of one case.
QStringList *s_messages = nullptr;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (s_messages)
        s_messages->append(message);
}

qint64 deadPid()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForFinished(childProcess::kBoundMs);
    return process.processId() > 0 ? process.processId() : 999999;
}

// A live process of another user for as long as this object lives: as root, a child that drops to
// the uid of "nobody" (and stays dumpable, so /proc shows it as that user's); otherwise process 1.
class OtherUsersProcess
{
public:
    OtherUsersProcess()
    {
        if (::geteuid() != 0) {
            m_pid = 1;
            return;
        }
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
            const char byte = dropped ? 'y' : 'n';
            if (::write(ready[1], &byte, 1) != 1 || !dropped)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 'n';
        const bool told = child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        m_child = child;
        if (told && byte == 'y')
            m_pid = child;
    }
    ~OtherUsersProcess()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    OtherUsersProcess(const OtherUsersProcess &) = delete;
    OtherUsersProcess &operator=(const OtherUsersProcess &) = delete;
    // 0 when no such process could be made.
    qint64 pid() const { return m_pid; }

private:
    pid_t m_child = 0;
    qint64 m_pid = 0;
};

// Makes a data folder of "nobody"'s below `outer` (which that user may pass through) and gives the
// lock's path in it; empty when it could not be made.
QString nobodysLockPlace(const QTemporaryDir &outer, QString *dataFolder)
{
    if (!outer.isValid()
        || !QFile::setPermissions(outer.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                                    | QFile::ExeOther))
        return {};
    *dataFolder = outer.filePath(QStringLiteral("data"));
    const QByteArray encoded = QFile::encodeName(*dataFolder);
    if (!QDir().mkpath(*dataFolder) || ::chown(encoded.constData(), 65534, 65534) != 0
        || ::chmod(encoded.constData(), 0700) != 0)
        return {};
    return *dataFolder + QStringLiteral("/instance.lock");
}

// Waits for a child that met the lock to end with status 0; empty when it did, otherwise what went wrong.
// Loose, for a loaded machine: a start that waits on the lock waits for good.
QString childEndedWell(pid_t child)
{
    if (child <= 0)
        return QStringLiteral("no child was started");
    int status = -1;
    if (!childProcess::reapedWithinBound(child, &status))
        return QStringLiteral("the start waited for the lock");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child ended with status %1").arg(status);
    return {};
}

// Another copy of the program, played by a hook between this copy's look at the lock's place and
// its setting aside of what it saw: the other copy sets the garbage aside itself and takes its live
// lock there.
struct OtherCopy {
    QString place;
    std::unique_ptr<QLockFile> lock;
    ino_t inode = 0;
    int sets = 0;
};
OtherCopy *s_otherCopy = nullptr;

void otherCopyTakesTheLock(const QString &path)
{
    if (!s_otherCopy || path != s_otherCopy->place || s_otherCopy->lock)
        return;
    if (!FileAside::moveAside(path).isEmpty())
        ++s_otherCopy->sets;
    s_otherCopy->lock = std::make_unique<QLockFile>(path);
    struct stat st {
    };
    if (s_otherCopy->lock->tryLock(0) && ::lstat(QFile::encodeName(path).constData(), &st) == 0)
        s_otherCopy->inode = st.st_ino;
}

}  // namespace

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void leftoverLock_data();
    void leftoverLock();
    void liveHolderOfThisUser_keepsTheLock();
    void otherSessionOnTheSameFiles_findsTheLock_data();
    void otherSessionOnTheSameFiles_findsTheLock();
    void withoutDataOrRuntimeFolder_lockAndSocketStayTheUsers();
    void inTheSocketsPlace_onlyASocketIsRemoved_data();
    void inTheSocketsPlace_onlyASocketIsRemoved();
    void inTheLocksPlace_setAsideAndTaken_data();
    void inTheLocksPlace_setAsideAndTaken();
    void lockThisUserCannotWrite_setAsideAndTaken();
    void placeEmptiedBeforeSetAside_lookedAtAgain();
    void otherCopysLockTakenAfterTheLook_isPutBack();
    void umaskWithoutOwnerBits_lockStaysOwnerWritable_data();
    void umaskWithoutOwnerBits_lockStaysOwnerWritable();
    void ownLiveLockWithoutOwnerWrite_keepsTheLock();
    void staleLockThatCannotBeRemoved_runsUnguarded();

private:
    // The folder of the program's files that the lock guards.
    QString dataFolder() const { return m_root->filePath(QStringLiteral("data/zelka")); }

    std::unique_ptr<QTemporaryDir> m_root;
    QStringList m_messages;
    QtMessageHandler m_previousHandler = nullptr;
};

void tst_InstanceLock::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    const QString runtime = m_root->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root->filePath(QStringLiteral("cache"))));
    qputenv("TMPDIR", QFile::encodeName(m_root->filePath(QStringLiteral("tmp"))));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("tmp"))));
    m_messages.clear();
    s_messages = &m_messages;
    m_previousHandler = qInstallMessageHandler(collect);
}

void tst_InstanceLock::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    s_messages = nullptr;
    m_root.reset();
}

void tst_InstanceLock::leftoverLock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty") << "file" << QByteArray();
    QTest::newRow("garbled") << "file" << QByteArray("\x01\x02garbage\n\xff");
    QTest::newRow("other host, live pid")
        << "file" << QByteArray::number(QCoreApplication::applicationPid()) + "\nzelka\nelsewhere.example\n";
    QTest::newRow("dead pid") << "file" << QByteArray::number(deadPid()) + "\nzelka\n" + host + "\n";
    // The pid is filled in by the case, from a process it makes.
    QTest::newRow("pid of another user") << "other user" << QByteArray("\nzelka\n") + host + "\n";
}

void tst_InstanceLock::leftoverLock()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    const QString path = InstanceLock::lockPath(dataFolder(), kName);
    QCOMPARE(path, dataFolder() + QStringLiteral("/instance.lock"));
    std::optional<OtherUsersProcess> otherUser;
    // A live process of another user holds no lock of this user's.
    if (kind == QLatin1String("other user")) {
        otherUser.emplace();
        QVERIFY(otherUser->pid() > 0);
        content.prepend(QByteArray::number(otherUser->pid()));
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    InstanceLock lock(dataFolder(), kName);
    QVERIFY(lock.acquire());
    // The stale lock was taken over: it now names this process, and a second lock must wait.
    qint64 pid = 0;
    QString host;
    QString application;
    QVERIFY(QLockFile(path).getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    InstanceLock second(dataFolder(), kName);
    QVERIFY(!second.acquire());
    lock.unlock();
    QVERIFY(second.acquire());
}

void tst_InstanceLock::liveHolderOfThisUser_keepsTheLock()
{
    QLockFile holder(InstanceLock::lockPath(dataFolder(), kName));
    QVERIFY(holder.tryLock(0));
    InstanceLock lock(dataFolder(), kName);
    QVERIFY(!lock.acquire());
    QVERIFY(QFile::exists(InstanceLock::lockPath(dataFolder(), kName)));
}

void tst_InstanceLock::otherSessionOnTheSameFiles_findsTheLock_data()
{
    // What differs in the session of a later start on the same home and data folders (a terminal of
    // another session, su, ssh): each lock place and socket place it could go by.
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("value");  // empty: unset
    QTest::newRow("no runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QString();
    QTest::newRow("another runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QStringLiteral("other-runtime");
    QTest::newRow("another cache folder, no runtime folder")
        << QByteArray("XDG_CACHE_HOME") << QStringLiteral("other-cache");
    QTest::newRow("another temporary folder") << QByteArray("TMPDIR") << QStringLiteral("other-tmp");
}

void tst_InstanceLock::otherSessionOnTheSameFiles_findsTheLock()
{
    // A start without a runtime folder beside one with it took a lock of its own in its cache
    // folder: two copies ran on the same files. The lock lies in the data folder, whatever the
    // session says, and so does the first place of the socket.
    QFETCH(QByteArray, variable);
    QFETCH(QString, value);
    InstanceLock first(dataFolder(), kName);
    QVERIFY(first.acquire());
    const QString socket = InstanceLock::serverPaths(dataFolder(), kName).value(0);
    QCOMPARE(socket, dataFolder() + QStringLiteral("/instance.socket"));

    if (variable == "XDG_CACHE_HOME")
        qunsetenv("XDG_RUNTIME_DIR");
    if (value.isEmpty()) {
        qunsetenv(variable.constData());
    } else {
        const QString folder = m_root->filePath(value);
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable.constData(), QFile::encodeName(folder));
    }
    QCOMPARE(InstanceLock::lockPath(dataFolder(), kName), dataFolder() + QStringLiteral("/instance.lock"));
    InstanceLock later(dataFolder(), kName);
    QVERIFY(!later.acquire());
    QCOMPARE(InstanceLock::serverPaths(dataFolder(), kName).value(0), socket);
}

void tst_InstanceLock::withoutDataOrRuntimeFolder_lockAndSocketStayTheUsers()
{
    // A data folder and a runtime folder that cannot exist: their parent is a plain file.
    const QString plainFile = m_root->filePath(QStringLiteral("plain-file"));
    {
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString noData = plainFile + QStringLiteral("/data/zelka");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(plainFile + QStringLiteral("/runtime")));
    const QString lockPath = InstanceLock::lockPath(noData, kName);
    QCOMPARE(lockPath, m_root->filePath(QStringLiteral("cache/")) + kName + QStringLiteral(".lock"));
    InstanceLock lock(noData, kName);
    QVERIFY(lock.acquire());
    QVERIFY(QFile::exists(lockPath));

    // The socket's places: a folder of the user's own in the cache folder first, the temporary
    // folder (which a cleaner may empty) only after it.
    const QString socket = QLatin1Char('/') + kName + QStringLiteral(".socket");
    const QString cached = m_root->filePath(QStringLiteral("cache/zelka-%1").arg(::geteuid()));
    const QString own = m_root->filePath(QStringLiteral("tmp/zelka-%1").arg(::geteuid()));
    QCOMPARE(InstanceLock::serverPaths(noData, kName), (QStringList{cached + socket, own + socket}));
    struct stat st {
    };
    for (const QString &folder : {cached, own}) {
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QVERIFY(QFile::encodeName(folder + socket).size() <= InstanceLock::kMaxSocketPathBytes);
    }

    // A folder of that name that others may enter is closed first; a link in its place is refused.
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                           | QFile::ExeOther));
    QCOMPARE(InstanceLock::serverPaths(noData, kName), (QStringList{cached + socket, own + socket}));
    QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);

    // The data folder comes first, then a runtime folder; one too long for a socket path keeps the
    // lock only.
    const QString runtime = m_root->filePath(QStringLiteral("runtime"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCOMPARE(InstanceLock::serverPaths(noData, kName), (QStringList{runtime + socket, cached + socket, own + socket}));
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString inData = dataFolder() + QStringLiteral("/instance.socket");
    QCOMPARE(InstanceLock::serverPaths(dataFolder(), kName),
             (QStringList{inData, runtime + socket, cached + socket, own + socket}));
    const QString longData = m_root->filePath(QString(120, QLatin1Char('d')));
    QCOMPARE(InstanceLock::lockPath(longData, kName), longData + QStringLiteral("/instance.lock"));
    QCOMPARE(InstanceLock::serverPaths(longData, kName),
             (QStringList{runtime + socket, cached + socket, own + socket}));
    const QString longRuntime = m_root->filePath(QString(120, QLatin1Char('r')));
    QVERIFY(QDir().mkpath(longRuntime));
    QFile::setPermissions(longRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(longRuntime));
    QCOMPARE(QFileInfo(InstanceLock::lockPath(noData, kName)).absolutePath(), longRuntime);
    QCOMPARE(InstanceLock::serverPaths(noData, kName), (QStringList{cached + socket, own + socket}));

    // Someone else's link in a folder's place: that place is left out, never a folder not ours.
    QVERIFY(QDir(cached).removeRecursively());
    QVERIFY(QFile::link(m_root->path(), cached));
    QCOMPARE(InstanceLock::serverPaths(noData, kName), QStringList{own + socket});
    QVERIFY(QFile::remove(cached));
    QVERIFY(QDir(own).removeRecursively());
    QVERIFY(QFile::link(m_root->path(), own));
    QCOMPARE(InstanceLock::serverPaths(noData, kName), QStringList{cached + socket});
    QVERIFY(QFile::remove(own));
    // ... and so when the temporary folder takes no folder at all.
    const ImmutableFolder temporary(m_root->filePath(QStringLiteral("tmp")));
    if (!temporary.ok())
        QSKIP("the file system or the user cannot make a folder immutable here");
    QCOMPARE(InstanceLock::serverPaths(noData, kName), QStringList{cached + socket});
}

void tst_InstanceLock::inTheSocketsPlace_onlyASocketIsRemoved_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("free");
    QTest::newRow("a socket a killed copy left") << "socket" << true;
    QTest::newRow("a plain file") << "garbage" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a dangling link") << "dangling link" << false;
}

void tst_InstanceLock::inTheSocketsPlace_onlyASocketIsRemoved()
{
    // The socket's first place is in the data folder, among the user's files: what the program did
    // not leave there is not removed, but named in the log, and the next place is used.
    QFETCH(QString, kind);
    QFETCH(bool, free);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString path = InstanceLock::serverPaths(dataFolder(), kName).value(0);
    QCOMPARE(path, dataFolder() + QStringLiteral("/instance.socket"));
    QVERIFY(lockplace::plant(path, kind));
    QCOMPARE(InstanceLock::removeStaleServer(path), free);
    struct stat st {
    };
    const bool there = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    QCOMPARE(there, !free);
    if (!free) {
        QCOMPARE(unsigned(st.st_mode & S_IFMT), lockplace::fileType(kind));
        QVERIFY2(m_messages.join(QLatin1Char('\n')).contains(path), qPrintable(m_messages.join(QLatin1Char('\n'))));
    }
}

void tst_InstanceLock::inTheLocksPlace_setAsideAndTaken_data()
{
    // What stands at the lock, or at the lock Qt takes to remove a stale one.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atTheRemovalLock");  // beside a stale lock
    for (const QString &kind : lockplace::kinds()) {
        QTest::addRow("%s at the lock", qPrintable(kind)) << kind << false;
        QTest::addRow("%s at the removal lock", qPrintable(kind)) << kind << true;
    }
}

void tst_InstanceLock::inTheLocksPlace_setAsideAndTaken()
{
    // Qt's lock reads what is in its way (a FIFO keeps it waiting for good) and cannot remove what it
    // cannot open (the program would refuse every start). It is set aside, and the lock taken.
    QFETCH(QString, kind);
    QFETCH(bool, atTheRemovalLock);
    const QString path = InstanceLock::lockPath(dataFolder(), kName);
    const QString place = atTheRemovalLock ? path + QStringLiteral(".rmlock") : path;
    if (atTheRemovalLock)
        QVERIFY(lockplace::plantStaleLock(path));
    QVERIFY(lockplace::plant(place, kind));

    InstanceLock lock(dataFolder(), kName);
    bool acquired = false;
    QVERIFY2(lockplace::returnsWithin(std::chrono::seconds(10), [&] { acquired = lock.acquire(); }, {place}),
             "the start waited for the lock");
    QVERIFY(acquired);
    // This process holds it: it names this process, and a second copy must wait.
    qint64 pid = 0;
    QString host;
    QString application;
    QVERIFY(QLockFile(path).getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    InstanceLock second(dataFolder(), kName);
    QVERIFY(!second.acquire());

    // Kept aside as it was, and the log says so, and nothing else.
    QCOMPARE(lockplace::setAsideKinds(place), QList<unsigned>{lockplace::fileType(kind)});
    if (kind == QLatin1String("link to a fresh file"))
        QVERIFY(lockplace::linkTargetWhole(place));
    const QString log = m_messages.join(QLatin1Char('\n'));
    QVERIFY2(log.contains(place + QStringLiteral(" was ")) && log.contains(QStringLiteral("set aside as")),
             qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("removed")), qPrintable(log));
}

void tst_InstanceLock::lockThisUserCannotWrite_setAsideAndTaken()
{
    // A lock of a dead copy that this user may read but not write (left by a run as root): Qt opens
    // it to write before it removes it, so it never could, and every start ended.
    if (::geteuid() != 0) {
        const QString path = InstanceLock::lockPath(dataFolder(), kName);
        QVERIFY(lockplace::plantStaleLock(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
        InstanceLock lock(dataFolder(), kName);
        QVERIFY(lock.acquire());
        QCOMPARE(lockplace::setAsideKinds(path), QList<unsigned>{S_IFREG});
        return;
    }
    // As root, nothing stops a write: the lock is met by a child that has become "nobody", in a
    // data folder of that user's (below a folder that user may pass through).
    const QTemporaryDir outer(QStringLiteral("/tmp/zelka-lock-XXXXXX"));
    QString folder;
    const QString path = nobodysLockPlace(outer, &folder);
    QVERIFY(!path.isEmpty());
    QVERIFY(lockplace::plantStaleLock(path));  // root's, mode 0644

    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        if (InstanceLock::lockPath(folder, kName) != path)
            ::_exit(3);
        InstanceLock lock(folder, kName);
        const bool acquired = lock.acquire();
        qint64 pid = 0;
        QString host;
        QString application;
        const bool held = QLockFile(path).getLockInfo(&pid, &host, &application) && pid == ::getpid();
        ::_exit(acquired && held ? 0 : 1);
    }
    const QString ended = childEndedWell(child);
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
    QCOMPARE(lockplace::setAsideKinds(path), QList<unsigned>{S_IFREG});
}

void tst_InstanceLock::placeEmptiedBeforeSetAside_lookedAtAgain()
{
    // What stood at the lock's place is gone by the time it would be set aside: the place is looked
    // at again and the lock taken, not given up (running without the guard).
    const QString path = InstanceLock::lockPath(dataFolder(), kName);
    QVERIFY(lockplace::plant(path, QStringLiteral("FIFO")));
    LockPlace::setBeforeSetAside([](const QString &place) { lockplace::takeAway(place); });
    InstanceLock lock(dataFolder(), kName);
    const bool acquired = lock.acquire();
    LockPlace::setBeforeSetAside(nullptr);
    QVERIFY(acquired);
    qint64 pid = 0;
    QString host;
    QString application;
    QVERIFY(QLockFile(path).getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    InstanceLock second(dataFolder(), kName);
    QVERIFY(!second.acquire());
    const QString log = m_messages.join(QLatin1Char('\n'));
    QVERIFY2(!log.contains(QStringLiteral("could not be set aside")), qPrintable(log));
}

void tst_InstanceLock::otherCopysLockTakenAfterTheLook_isPutBack()
{
    // Garbage at the lock's place, seen by two copies at once: the other copy sets it aside and takes
    // the lock before this one renames what is at the name. This copy set the other's live lock
    // aside and took the lock as well: both ran. What it moves is not what it saw, so it goes back,
    // and this copy finds the other running.
    const QString path = InstanceLock::lockPath(dataFolder(), kName);
    QVERIFY(lockplace::plant(path, QStringLiteral("garbage")));
    OtherCopy other;
    other.place = path;
    s_otherCopy = &other;
    LockPlace::setBeforeSetAside(otherCopyTakesTheLock);
    const int setAsideBefore = LockPlace::setAsideFiles().size();
    InstanceLock lock(dataFolder(), kName);
    const bool acquired = lock.acquire();
    LockPlace::setBeforeSetAside(nullptr);
    s_otherCopy = nullptr;
    QVERIFY(other.lock && other.lock->isLocked() && other.inode != 0);
    QCOMPARE(other.sets, 1);

    QVERIFY(!acquired);
    // The other copy's lock stands at its name; only the garbage is kept aside, by the other copy.
    struct stat st {
    };
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_ino, other.inode);
    QCOMPARE(lockplace::setAsideKinds(path), QList<unsigned>{S_IFREG});
    QCOMPARE(LockPlace::setAsideFiles().size(), setAsideBefore);
    other.lock->unlock();
}

void tst_InstanceLock::umaskWithoutOwnerBits_lockStaysOwnerWritable_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("0222") << 0222;
    QTest::newRow("0277") << 0277;
}

void tst_InstanceLock::umaskWithoutOwnerBits_lockStaysOwnerWritable()
{
    // Under a umask that takes the owner's write bit, a lock as Qt makes it is one its own owner may
    // not write, which a later copy took for a file in its way. The lock is its owner's to read and
    // write, and the umask is as it was.
    QFETCH(int, mask);
    const mode_t before = ::umask(mode_t(mask));
    InstanceLock lock(dataFolder(), kName);
    const bool acquired = lock.acquire();
    const mode_t after = ::umask(before);
    QVERIFY(acquired);
    QCOMPARE(int(after), mask);
    struct stat st {
    };
    QVERIFY(::lstat(QFile::encodeName(InstanceLock::lockPath(dataFolder(), kName)).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & (S_IRUSR | S_IWUSR)), int(S_IRUSR | S_IWUSR));
}

void tst_InstanceLock::ownLiveLockWithoutOwnerWrite_keepsTheLock()
{
    // A live lock of this user's whose owner may not write it (made under a umask of 0277 by a copy
    // that runs): never set aside for its mode bits; the later copy finds the first running. Met by a
    // user no permission bit is lost on: as root, a child that has become "nobody".
    const auto liveLockKept = [](const QString &folder, const QString &path) {
        // As Qt writes it: Qt takes a lock that names another program for one whose process id was reused.
        const QByteArray text = QByteArray::number(::getpid()) + '\n'
                                + QFile::encodeName(InstanceLock::executableName()) + '\n'
                                + QSysInfo::machineHostName().toUtf8() + '\n';
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0400);
        const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
        if (fd >= 0)
            ::close(fd);
        InstanceLock lock(folder, kName);
        return written && !lock.acquire() && lockplace::setAsideKinds(path).isEmpty() && QFileInfo(path).isFile();
    };
    if (::geteuid() != 0) {
        QVERIFY(liveLockKept(dataFolder(), InstanceLock::lockPath(dataFolder(), kName)));
        return;
    }
    const QTemporaryDir outer(QStringLiteral("/tmp/zelka-lock-XXXXXX"));
    QString folder;
    const QString path = nobodysLockPlace(outer, &folder);
    QVERIFY(!path.isEmpty());

    const pid_t child = ::fork();
    if (child == 0) {
        // Dumpable, so that /proc shows this process as that user's.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::prctl(PR_SET_DUMPABLE, 1) != 0)
            ::_exit(2);
        if (InstanceLock::lockPath(folder, kName) != path)
            ::_exit(3);
        ::_exit(liveLockKept(folder, path) ? 0 : 1);
    }
    const QString ended = childEndedWell(child);
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

void tst_InstanceLock::staleLockThatCannotBeRemoved_runsUnguarded()
{
    // A stale lock in a data folder where nothing can be removed: it is made immutable.
    const QString path = InstanceLock::lockPath(dataFolder(), kName);
    QCOMPARE(QFileInfo(path).absolutePath(), dataFolder());
    QVERIFY(lockplace::plantStaleLock(path));
    const QByteArray planted = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    bool acquired = false;
    {
        const ImmutableFolder frozen(dataFolder());
        if (!frozen.ok())
            QSKIP("the immutable attribute cannot be set here");
        InstanceLock lock(dataFolder(), kName);
        acquired = lock.acquire();
    }
    // The program runs, without the guard, and says so; it does not claim the lock was removed.
    QVERIFY(acquired);
    const QString log = m_messages.join(QLatin1Char('\n'));
    QVERIFY2(log.contains(QStringLiteral("cannot be removed; running without the guard")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("; removed")), qPrintable(log));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), planted);
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_InstanceLock.moc"
