// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the environment names: a relative one is ignored (the default applies), never taken
// below the working folder.

#include "HomeFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class tst_HomeFolders : public QObject
{
    Q_OBJECT

private slots:
    void relativeFolders_areIgnored_data();
    void relativeFolders_areIgnored();
    void relativeDataHome_fallsBackToTheHomeDefault();
};

void tst_HomeFolders::relativeFolders_areIgnored_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");  // empty: unset
    QTest::addColumn<bool>("homeUnusable");
    QTest::newRow("data home, relative") << QByteArray("XDG_DATA_HOME") << QByteArray("data") << QByteArray() << false;
    QTest::newRow("config home, '.'") << QByteArray("XDG_CONFIG_HOME") << QByteArray(".") << QByteArray() << false;
    QTest::newRow("runtime folder, relative")
        << QByteArray("XDG_RUNTIME_DIR") << QByteArray("run/user") << QByteArray() << false;
    QTest::newRow("data home, full path")
        << QByteArray("XDG_DATA_HOME") << QByteArray("/srv/data") << QByteArray("/srv/data") << false;
    QTest::newRow("data folders, one relative")
        << QByteArray("XDG_DATA_DIRS") << QByteArray("share:/usr/share") << QByteArray("/usr/share") << false;
    QTest::newRow("config folders, all relative")
        << QByteArray("XDG_CONFIG_DIRS") << QByteArray("a:b") << QByteArray() << false;
    QTest::newRow("home, relative") << QByteArray("HOME") << QByteArray("home/me") << QByteArray() << true;
    QTest::newRow("home, empty") << QByteArray("HOME") << QByteArray("") << QByteArray() << true;
    QTest::newRow("home, full path") << QByteArray("HOME") << QByteArray("/home/me") << QByteArray("/home/me") << false;
}

void tst_HomeFolders::relativeFolders_areIgnored()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    QFETCH(bool, homeUnusable);
    const QByteArray saved = qgetenv(name.constData());
    const QByteArray savedHome = qgetenv("HOME");
    qputenv(name.constData(), value);
    const QStringList dropped = HomeFolders::ignoreRelativeFolders();
    const QByteArray seen = qgetenv(name.constData());
    const bool seenSet = qEnvironmentVariableIsSet(name.constData());
    const bool unusable = HomeFolders::homeIsUnusable();
    qputenv(name.constData(), saved);
    qputenv("HOME", savedHome);

    QCOMPARE(seen, after);
    QCOMPARE(seenSet, !after.isEmpty() || value.isEmpty());
    QCOMPARE(dropped.size(), value == after || value.isEmpty() ? 0 : 1);
    if (!dropped.isEmpty())
        QVERIFY(dropped.first().startsWith(QLatin1String(name)));
    QCOMPARE(unusable, homeUnusable);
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
    qputenv("XDG_DATA_HOME", "data");
    HomeFolders::ignoreRelativeFolders();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir::setCurrent(savedFolder);
    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    QCOMPARE(location, home.path() + QStringLiteral("/.local/share"));
}

QTEST_GUILESS_MAIN(tst_HomeFolders)
#include "tst_HomeFolders.moc"
