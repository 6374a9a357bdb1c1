// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a file aside under the first free name beside it: whatever sits at a name (a link that
// leads nowhere or round in a loop, a link to another file, a file) takes it, is left as it was,
// and the file goes under the next name.

#include "FileAside.h"
#include "FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kBytes = "the file set aside\n";

}  // namespace

class tst_FileAside : public QObject
{
    Q_OBJECT

private slots:
    void takenName_theNextIsUsed_data();
    void takenName_theNextIsUsed();
};

void tst_FileAside::takenName_theNextIsUsed_data()
{
    QTest::addColumn<QString>("taker");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a link that leads nowhere") << QStringLiteral("dangling link");
    // Looking through it fails (too many levels of links), not "no such file".
    QTest::newRow("a link to itself") << QStringLiteral("looping link");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link to a file");
    QTest::newRow("a file") << QStringLiteral("file");
}

void tst_FileAside::takenName_theNextIsUsed()
{
    QFETCH(QString, taker);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QString path = folder.filePath(QStringLiteral("file.xml"));
    QVERIFY(writeFixture(path, kBytes));
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    QVERIFY(writeFixture(victim, "someone else's"));

    // The taker at the first name the file could be given over the next minute.
    QStringList taken;
    if (!taker.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int second = 0; second < 60; ++second) {
            const QString name = QStringLiteral("file.xml.unreadable-")
                                 + now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            const QString at = folder.filePath(name);
            if (taker == QLatin1String("dangling link"))
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nothing")), at));
            else if (taker == QLatin1String("looping link"))
                QVERIFY(QFile::link(name, at));
            else if (taker == QLatin1String("link to a file"))
                QVERIFY(QFile::link(victim, at));
            else
                QVERIFY(writeFixture(at, "taken"));
            taken << name;
        }
    }

    QString error;
    const QString aside = FileAside::moveAside(path, &error);
    QVERIFY2(!aside.isEmpty(), qPrintable(error));

    const QString name = QFileInfo(aside).fileName();
    QCOMPARE(QFileInfo(aside).path(), folder.path());
    QVERIFY2(name.startsWith(QStringLiteral("file.xml.unreadable-")), qPrintable(name));
    QCOMPARE(name.endsWith(QStringLiteral("-1")), !taker.isEmpty());
    if (!taker.isEmpty())
        QVERIFY2(taken.contains(name.chopped(2)), qPrintable(name));
    const QFileInfo moved(aside);
    QVERIFY(moved.isFile() && !moved.isSymLink());
    QCOMPARE(readAll(aside), kBytes);
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());

    // What took the names is as it was.
    QCOMPARE(readAll(victim), QByteArray("someone else's"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("victim")});
    for (const QString &entry : qAsConst(taken)) {
        const QFileInfo info(folder.filePath(entry));
        QCOMPARE(info.isSymLink(), taker != QLatin1String("file"));
        if (taker == QLatin1String("file"))
            QCOMPARE(readAll(info.filePath()), QByteArray("taken"));
    }
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
        taken.size() + 1);
}

QTEST_GUILESS_MAIN(tst_FileAside)
#include "tst_FileAside.moc"
