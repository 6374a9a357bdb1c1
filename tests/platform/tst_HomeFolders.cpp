// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the environment names: a relative one is ignored (the default applies), never taken
// below the working folder.

#include "HomeFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// QFETCH and addColumn can only carry types known to the meta-type system, so the fault enum has
// to be declared before the data table can hold it.
Q_DECLARE_METATYPE(HomeFolders::HomeFault)

class tst_HomeFolders : public QObject
{
    Q_OBJECT

private slots:
    void relativeFolders_areIgnored_data();
    void relativeFolders_areIgnored();
    void relativeDataHome_fallsBackToTheHomeDefault();
    void withoutHome_noFolderCanBeMade();
    void undecodableDataHome_noSiblingFolder();
};

void tst_HomeFolders::relativeFolders_areIgnored_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");  // empty: unset
    // How many lines ignoreRelativeFolders returns for the row; the rows expect at most one per
    // variable, even when several of its entries go.
    QTest::addColumn<int>("dropped");
    QTest::addColumn<HomeFolders::HomeFault>("homeFault");
    // Each HOME row that is dropped expects HOME rewritten to this value rather than unset, so
    // "after" is never empty there.
    const QByteArray noHome(HomeFolders::kNoHome);
    const auto none = HomeFolders::HomeFault::None;
    QTest::newRow("data home, relative") << QByteArray("XDG_DATA_HOME") << QByteArray("data") << QByteArray() << 1
                                         << none;
    QTest::newRow("config home, '.'") << QByteArray("XDG_CONFIG_HOME") << QByteArray(".") << QByteArray() << 1 << none;
    QTest::newRow("runtime folder, relative")
        << QByteArray("XDG_RUNTIME_DIR") << QByteArray("run/user") << QByteArray() << 1 << none;
    QTest::newRow("data home, full path")
        << QByteArray("XDG_DATA_HOME") << QByteArray("/srv/data") << QByteArray("/srv/data") << 0 << none;
    QTest::newRow("data home, not UTF-8")
        << QByteArray("XDG_DATA_HOME") << QByteArray("/srv/d\xe9ta") << QByteArray() << 1 << none;
    QTest::newRow("data home, UTF-8") << QByteArray("XDG_DATA_HOME") << QByteArray("/srv/d\xc3\xa9ta")
                                      << QByteArray("/srv/d\xc3\xa9ta") << 0 << none;
    // Only the relative entry is removed, and the full path stays: "share:/usr/share" leaves
    // "/usr/share", and still one line is returned.
    QTest::newRow("data folders, one relative")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("share:/usr/share") << QByteArray("/usr/share") << 1 << none;
    // The invalid entry is dropped without decoding the rest: the valid UTF-8 entry after it must
    // keep its exact bytes.
    QTest::newRow("data folders, one not UTF-8, the others kept byte for byte")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("/opt/\xff:/usr/share:/srv/\xc3\xa9")
        << QByteArray("/usr/share:/srv/\xc3\xa9") << 1 << none;
    // When no entry is left, the variable is expected to be unset rather than set to an empty
    // list.
    QTest::newRow("config folders, all relative")
        << QByteArray("XDG_CONFIG_DIRS") << QByteArray("a:b") << QByteArray() << 1 << none;
    QTest::newRow("home, relative") << QByteArray("HOME") << QByteArray("home/me") << noHome << 1
                                    << HomeFolders::HomeFault::NotAFullPath;
    QTest::newRow("home, empty") << QByteArray("HOME") << QByteArray("") << noHome << 1
                                 << HomeFolders::HomeFault::Unset;
    QTest::newRow("home, not UTF-8") << QByteArray("HOME") << QByteArray("/home/m\xe9") << noHome << 1
                                     << HomeFolders::HomeFault::NotSystemEncoding;
    QTest::newRow("home, full path") << QByteArray("HOME") << QByteArray("/home/me") << QByteArray("/home/me") << 0
                                     << none;
}

void tst_HomeFolders::relativeFolders_areIgnored()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    QFETCH(int, dropped);
    QFETCH(HomeFolders::HomeFault, homeFault);
    // HOME is saved too, since the HOME rows expect ignoreRelativeFolders to rewrite it.
    const QByteArray saved = qgetenv(name.constData());
    const QByteArray savedHome = qgetenv("HOME");
    qputenv(name.constData(), value);
    const QStringList lines = HomeFolders::ignoreRelativeFolders();
    const QByteArray seen = qgetenv(name.constData());
    const bool seenSet = qEnvironmentVariableIsSet(name.constData());
    const bool unusable = HomeFolders::homeIsUnusable();
    const HomeFolders::HomeFault fault = HomeFolders::homeFault();
    // Everything is restored before the first QCOMPARE, because a failing comparison returns from
    // the slot and would leave the altered environment for the later tests.
    qputenv(name.constData(), saved);
    qputenv("HOME", savedHome);

    QCOMPARE(seen, after);
    // An empty "after" stands for an unset variable, so an empty but set value would fail here.
    QCOMPARE(seenSet, !after.isEmpty());
    QCOMPARE(lines.size(), dropped);
    if (!lines.isEmpty())
        QVERIFY(lines.first().startsWith(QLatin1String(name)));
    // homeIsUnusable must agree with homeFault: unusable exactly when the fault is anything but
    // None.
    QCOMPARE(unusable, homeFault != HomeFolders::HomeFault::None);
    QCOMPARE(fault, homeFault);
}

void tst_HomeFolders::withoutHome_noFolderCanBeMade()
{
    // Qt's stand-in for a missing home is the root folder, where a program run as root would make
    // ".local/share"; the data folder must lie where no folder can be made. Nothing is made here:
    // the nearest existing folder on the way is looked at.
    QTemporaryDir working;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QString savedFolder = QDir::currentPath();
    // A relative HOME would resolve under this throwaway working folder, so a wrong result cannot
    // touch the real working folder.
    QDir::setCurrent(working.path());
    qputenv("HOME", "home");
    qunsetenv("XDG_DATA_HOME");
    HomeFolders::ignoreRelativeFolders();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const bool unusable = HomeFolders::homeIsUnusable();
    QDir::setCurrent(savedFolder);
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);

    QVERIFY(unusable);
    // The loop climbs one path step at a time to the nearest path that exists; if that is not a
    // folder, no folder can be made below it, so the location can never be created.
    QString existing = location;
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    QVERIFY2(!QFileInfo(existing).isDir(), qPrintable(location));
}

void tst_HomeFolders::undecodableDataHome_noSiblingFolder()
{
    // A path Qt cannot name is never used in the form it can: the default applies.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The byte 0xE9 alone is not valid UTF-8, so a decoded form of this path would name a
    // different folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()) + "/d\xe9ta");
    HomeFolders::ignoreRelativeFolders();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    // The invalid data home is set aside entirely, and the default below HOME is used.
    QCOMPARE(location, home.path() + QStringLiteral("/.local/share"));
}

void tst_HomeFolders::relativeDataHome_fallsBackToTheHomeDefault()
{
    QTemporaryDir home;
    QTemporaryDir working;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QString savedFolder = QDir::currentPath();
    QDir::setCurrent(working.path());
    qputenv("HOME", QFile::encodeName(home.path()));
    // The value "data" is relative; if it were used, it would resolve below the working folder set
    // above.
    qputenv("XDG_DATA_HOME", "data");
    HomeFolders::ignoreRelativeFolders();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir::setCurrent(savedFolder);
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    // The expected location is HOME's default, not the folder named "data" inside the working
    // folder.
    QCOMPARE(location, home.path() + QStringLiteral("/.local/share"));
}

QTEST_GUILESS_MAIN(tst_HomeFolders)
#include "tst_HomeFolders.moc"
