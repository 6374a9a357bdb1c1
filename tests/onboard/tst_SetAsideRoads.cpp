// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a file that cannot be read is set aside (a profile file, an on-board list or layer,
// the settings file): it is renamed beside itself to a name with nothing at it and never copied,
// so a link planted at the name it would get leads nowhere still; where the rename fails the file
// stays where it is and nothing is made from it.

#include "FileBytes.h"
#include "OnboardFilesSetup.h"
#include "ProfileFiles.h"
#include "UserSettings.h"
#include "xmlInterface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kBrokenXml = "<Parameters profileIndex=\"1\"><config index=\"1\"";
// A value Qt's settings reader would end the program on.
const QByteArray kHostileSettings = "[Junk]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";

// Every entry of the folder, links and hidden ones included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class tst_SetAsideRoads : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFile_isRenamedBesideItself_data();
    void unreadableFile_isRenamedBesideItself();
};

void tst_SetAsideRoads::unreadableFile_isRenamedBesideItself_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("renameFails");
    for (const char *road : {"profile", "on-board list", "on-board Default layer", "on-board FN1 layer", "settings"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, links at the names it would get").arg(road))) << road << false;
        // Its name with the set-aside ending passes the longest a file name may be.
        QTest::newRow(qPrintable(QStringLiteral("%1, the rename fails").arg(road))) << road << true;
    }
}

void tst_SetAsideRoads::unreadableFile_isRenamedBesideItself()
{
    QFETCH(QString, road);
    QFETCH(bool, renameFails);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());

    const QString name = renameFails ? QString(240, QLatin1Char('f')) : QStringLiteral("file.xml");
    const QString path = folder.filePath(name);
    const QByteArray bytes = road == QLatin1String("settings") ? kHostileSettings : kBrokenXml;
    QVERIFY(writeFixture(path, bytes));

    // Links that lead nowhere, at every name the file could be given over the next minute.
    QStringList planted;
    if (!renameFails) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int second = 0; second < 60; ++second) {
            const QString stamped =
                path + QStringLiteral(".unreadable-") + now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            for (const QString &link : {stamped, stamped + QStringLiteral("-1")}) {
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("victim%1").arg(planted.size())), link));
                planted << QFileInfo(link).fileName();
            }
        }
    }

    xmlInterface xml;
    bool madeAnew = false;
    if (road == QLatin1String("profile")) {
        QString aside;
        const ProfileFiles::Outcome outcome =
            ProfileFiles::prepare(&xml, path, 0, QStringLiteral("ZK87A"), false, &aside);
        QCOMPARE(outcome, renameFails ? ProfileFiles::Outcome::Failed : ProfileFiles::Outcome::Replaced);
        madeAnew = outcome == ProfileFiles::Outcome::Replaced;
    } else if (road == QLatin1String("settings")) {
        const int before = UserSettings::setAsideFiles().size();
        UserSettings settings(path);
        settings.setValue(UserSettingsKey::Theme, 2);
        QVERIFY(settings.sync());
        QCOMPARE(UserSettings::setAsideFiles().size(), before + 1);
        QCOMPARE(UserSettings::setAsideFiles().last().asidePath.isEmpty(), renameFails);
        madeAnew = !renameFails;
    } else {
        // The unreadable one of the three on-board files; the other two are not there yet.
        QString list = folder.filePath(QStringLiteral("list.xml"));
        QString layers[2] = {folder.filePath(QStringLiteral("default.xml")),
                             folder.filePath(QStringLiteral("fn1.xml"))};
        QString &unreadable = road == QLatin1String("on-board list")            ? list
                              : road == QLatin1String("on-board Default layer") ? layers[0]
                                                                                : layers[1];
        unreadable = path;
        OnboardFilesSetup setup(&xml, QStringLiteral("ZK87A"), QFile::encodeName(list), QFile::encodeName(layers[0]),
                                QFile::encodeName(layers[1]));
        const OnboardFilesSetup::Outcome outcome = setup.prepare();
        // Created: the list was not there; Repaired: the list was set aside.
        QCOMPARE(outcome == OnboardFilesSetup::Outcome::Failed, renameFails);
        madeAnew = outcome != OnboardFilesSetup::Outcome::Failed;
    }

    // Nothing was written where a link leads, and every link is still there as it was.
    QCOMPARE(entries(elsewhere.path()), QStringList());
    for (const QString &link : qAsConst(planted))
        QVERIFY2(QFileInfo(folder.filePath(link)).isSymLink(), qPrintable(link));

    // The file's bytes are in one plain file of the folder: under a new name beside the old one,
    // or, where it could not be renamed, where they were.
    QStringList holders;
    for (const QString &entry : entries(folder.path())) {
        const QFileInfo info(folder.filePath(entry));
        if (!info.isSymLink() && info.isFile() && readAll(info.filePath()) == bytes)
            holders << entry;
    }
    QCOMPARE(holders.size(), 1);
    if (renameFails) {
        QCOMPARE(holders.first(), name);
    } else {
        QVERIFY2(holders.first().startsWith(name + QStringLiteral(".unreadable-")), qPrintable(holders.first()));
        QVERIFY(madeAnew);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }
}

QTEST_GUILESS_MAIN(tst_SetAsideRoads)
#include "tst_SetAsideRoads.moc"
