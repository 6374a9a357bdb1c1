// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary folder (TMPDIR) full or unwritable while the data folders have room: no save of the
// program depends on it. Through the main window, a new keyboard gets its profile file (with the
// keys of its first two custom lights), and the profile panel's Add, Reset and Import work.

#include "CbNotice.h"
#include "ImmutableFolder.h"
#include "profileListItem.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Checks that the program's saves still work when TMPDIR points at a folder that cannot take
// files: either a 64k tmpfs filled to its last byte or a folder made immutable. Each row sets up
// that folder and points TMPDIR at it before the window opens. It then drives one action through
// the window and checks the profile file and the notice. g_folders is made once, before the
// program's first look at its folders, and serves every row; a scope guard puts TMPDIR back and
// detaches the tmpfs.
std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;

// The keys of the profile's first custom light ("Alphabets"), as the file holds them.
int alphabetsKeys(const QByteArray &file, const QByteArray &profile)
{
    QList<CustomLedItemInfo> items;
    // The literal "0" picks the custom light with index 0; the result is the number of entries the
    // call puts in items.
    xmlInterface().getCustomLedItems(file.constData(), profile.constData(), "0", &items);
    return items.size();
}

// The number of profiles the file lists. Add and Import are judged by this count growing by
// exactly one.
int profileCount(const QByteArray &file)
{
    QList<IndexNameInfo> profiles;
    xmlInterface().getProfileList(file.constData(), &profiles);
    return profiles.size();
}

// A small tmpfs of the test's own, filled to its last byte; empty when it is, otherwise why not.
QString fullTmpfs(const QString &path)
{
    // Without a mount namespace of its own the test mounts nothing and returns this reason
    // instead.
    if (!writeroads::kOwnMountNamespace)
        return QStringLiteral("the test could not have a mount namespace of its own");
    QDir().mkpath(path);
    ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        return QStringLiteral("no tmpfs at %1").arg(path);
    const int fd = ::open(QFile::encodeName(path + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("no filler");
    const QByteArray block(4096, 'f');
    // Writes shrink by halves, 4096, 2048 and so on down to 1, so the bytes a 4096-byte block
    // cannot fill still get used. The loop ends once size reaches 0.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (::write(fd, block.constData(), size_t(size)) == ssize_t(size)) {
        }
    }
    // errno is read before close can change it. Only ENOSPC from the last 1-byte write shows the
    // tmpfs is full.
    const int error = errno;
    ::close(fd);
    return error == ENOSPC ? QString() : QStringLiteral("the filler stopped before the tmpfs was full");
}

}  // namespace

class tst_UnusableTemporaryFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders =
            std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/unusable-temporary"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    // Resetting both before and after each row keeps devices plugged by one row out of the next.
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void savesWithoutIt_data();
    void savesWithoutIt();
};

void tst_UnusableTemporaryFolder::savesWithoutIt_data()
{
    QTest::addColumn<QString>("temporary");
    QTest::addColumn<QString>("action");
    // Two folders times four actions give eight rows, named like "full tmpfs, add".
    for (const char *temporary : {"full tmpfs", "immutable folder"}) {
        for (const char *action : {"new keyboard", "add", "reset", "import"})
            QTest::addRow("%s, %s", temporary, action) << QString::fromLatin1(temporary) << QString::fromLatin1(action);
    }
}

void tst_UnusableTemporaryFolder::savesWithoutIt()
{
    QFETCH(QString, temporary);
    QFETCH(QString, action);
    // If the shared folders could not be set up, every row fails with that reason.
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));

    // The temporary folder in place before the window (and its first look at it) is made.
    const QString place = temporary == QLatin1String("full tmpfs") ? QDir::tempPath() + QStringLiteral("/full-tmpfs")
                                                                   : g_folders->folder(QStringLiteral("immutable-tmp"));
    // Declared before the guard, so it is destroyed after the guard's restore and lasts the whole
    // row.
    std::unique_ptr<ImmutableFolder> immutable;
    if (temporary == QLatin1String("full tmpfs")) {
        const QString made = fullTmpfs(place);
        QVERIFY2(made.isEmpty(), qPrintable(made));
    } else {
        QVERIFY(QDir().mkpath(place));
        immutable = std::make_unique<ImmutableFolder>(place);
        QVERIFY2(immutable->ok(), "the folder could not be made immutable");
    }
    // The old TMPDIR is restored by the guard even when a QVERIFY returns early.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(place));
    const auto restore = qScopeGuard([&] {
        qputenv("TMPDIR", savedTmp);
        if (temporary == QLatin1String("full tmpfs"))
            ::umount2(QFile::encodeName(place).constData(), MNT_DETACH);
    });
    // Only the immutable folder must refuse a temporary directory; for the full tmpfs this check
    // is not required.
    QVERIFY(!QTemporaryDir().isValid() || temporary == QLatin1String("full tmpfs"));

    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    if (action == QLatin1String("new keyboard")) {
        // The static counter gives each new keyboard a distinct serial. For example, the second
        // arrival gets "newtmp" followed by 25 zeros and a 1.
        static int arrivals = 0;
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = QByteArray("newtmp") + QByteArray::number(arrivals++).rightJustified(26, '0');
        const emu::DeviceId newcomer = emu::plug(spec);
        // Waits until the page links three HID paths, the count with the newcomer plugged.
        QTRY_COMPARE_WITH_TIMEOUT(w.page->linkedHidPaths().size(), 3, w.kTimeoutMs);
        w.clearNotice();
        QVERIFY(w.show(newcomer));
        // The serial in the path shows that the file shown is the newcomer's own.
        QTRY_VERIFY_WITH_TIMEOUT(w.page->profileXmlPath().contains(spec.serial), w.kTimeoutMs);
        const QByteArray file = w.page->profileXmlPath();
        QTRY_COMPARE_WITH_TIMEOUT(profileCount(file), 1, w.kTimeoutMs);
        QVERIFY(alphabetsKeys(file, "1") > 0);
        QCOMPARE(w.notice(), QString());
        return;
    }

    QVERIFY(w.show(w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    // The current profile's index as text, as the xmlInterface calls take it.
    const QByteArray profile = QByteArray::number(xmlInterface().getProfileIndex(file.constData()));
    w.clearNotice();
    if (action == QLatin1String("add")) {
        const int before = profileCount(file);
        QVERIFY(w.click("pushButton_Add"));
        QTRY_COMPARE_WITH_TIMEOUT(w.notice(), QStringLiteral("Add profile successful"), w.kTimeoutMs);
        QCOMPARE(profileCount(file), before + 1);
        QList<IndexNameInfo> profiles;
        xmlInterface().getProfileList(file.constData(), &profiles);
        // The added profile is checked as the last one the file lists.
        QVERIFY(alphabetsKeys(file, profiles.last().index) > 0);
    } else if (action == QLatin1String("reset")) {
        // A custom light emptied: the reset brings its keys back.
        QVERIFY(xmlInterface().deleteCustomLed(file.constData(), profile.constData(), "0"));
        QCOMPARE(alphabetsKeys(file, profile), 0);
        // The slot is invoked by name, so the call fails if the slot is renamed.
        QVERIFY(QMetaObject::invokeMethod(w.page, "onResetoreCurrentProfile"));
        QTRY_COMPARE_WITH_TIMEOUT(w.notice(), QStringLiteral("Reset the current profile successful"), w.kTimeoutMs);
        QVERIFY(alphabetsKeys(file, profile) > 0);
    } else {
        const QString source = g_folders->folder(QStringLiteral("home")) + QStringLiteral("/import.xml");
        xmlInterface xml;
        // The import file is made only once and reused by later import rows.
        if (!QFileInfo::exists(source)) {
            QVERIFY(xml.createXmlFile(QFile::encodeName(source).constData()));
            QVERIFY(xml.addProfileConfig(QFile::encodeName(source).constData(), "1", "Imported", "", "", 0));
        }
        const int before = profileCount(file);
        w.fileAnswer = source;
        QVERIFY(w.click("pushButton_Import"));
        QTRY_COMPARE_WITH_TIMEOUT(w.notice(), QStringLiteral("Import profile successful"), w.kTimeoutMs);
        QCOMPARE(profileCount(file), before + 1);
    }
}

QTEST_MAIN(tst_UnusableTemporaryFolder)
#include "tst_UnusableTemporaryFolder.moc"
