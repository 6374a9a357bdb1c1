// SPDX-License-Identifier: GPL-3.0-or-later
// A user who keeps a file of the program's in a dotfiles or synced folder and links it back: the
// first save puts a file of its own at the name (no save follows a link), the file the link led to
// stays byte for byte as it was, wherever it is (a folder the program may not write in too), and the
// window says so once, naming the file and where the link led.

#include "AutoStartEntry.h"
#include "DDataManager.h"
#include "FileBytes.h"
#include "ImmutableFolder.h"
#include "UserSettings.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;

// A save of the file, as the program makes it, and whether the file then holds its change.
struct Save {
    QString name;
    std::function<bool()> run;
    std::function<bool()> holdsTheChange;
};

// The save of one of the program's files ("settings", "profile", "macro library" or "auto-start
// entry") in the window; no run when it could not be prepared.
Save saveOf(const QString &file, WriteFailureWindow &w, xmlInterface &xml)
{
    Save save;
    if (file == QLatin1String("settings")) {
        save.name = UserSettings::filePath();
        const bool minimize = !UserSettings().minimizeToTray();
        save.run = [minimize] {
            UserSettings settings;
            settings.setValue(UserSettingsKey::MinimizeToTray, minimize);
            return settings.sync();
        };
        save.holdsTheChange = [minimize] {
            return readAll(UserSettings::filePath())
                .contains(QByteArray("[MinimizeToTray]\nisMinimizeToTray=") + (minimize ? "true" : "false"));
        };
    } else if (file == QLatin1String("profile")) {
        save.name = QFile::decodeName(w.page->profileXmlPath());
        const QByteArray path = w.page->profileXmlPath();
        const auto profiles = [&xml, path] {
            QList<IndexNameInfo> list;
            xml.getProfileList(path.constData(), &list);
            return list.size();
        };
        const int before = profiles();
        save.run = [&w] {
            w.clearNotice();
            return w.click("pushButton_Add")
                   && QTest::qWaitFor([&w] { return w.notice() == QLatin1String("Add profile successful"); },
                                      w.kTimeoutMs);
        };
        save.holdsTheChange = [profiles, before] { return profiles() == before + 1; };
    } else if (file == QLatin1String("macro library")) {
        save.name = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml");
        const QByteArray path = QFile::encodeName(save.name);
        static int macros = 0;
        const QByteArray index = QByteArray::number(100 + macros++);
        save.run = [&xml, path, index] { return xml.addMacroNode(path.constData(), index.constData(), "Linked"); };
        save.holdsTheChange = [&xml, path, index] {
            NodeIndexName found{};
            xml.getNodeIndexName(path.constData(), index.constData(), &found);
            return QByteArray(found.name) == "Linked";
        };
    } else {
        const QString program = QStringLiteral("zelka-linked");
        save.name = AutoStartEntry::entryPath(program);
        if (!AutoStartEntry::enable(program, QStringLiteral("/usr/bin/zelka")))
            return {};
        save.run = [program] { return AutoStartEntry::enable(program, QStringLiteral("/opt/zelka/bin/zelka")); };
        save.holdsTheChange = [name = save.name] { return readAll(name).contains("/opt/zelka/bin/zelka"); };
    }
    return save;
}

// The file at the name moved to the target, as it was, and a link to it made at the name.
bool movedAndLinkedBack(const QString &name, const QString &target)
{
    return QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::rename(name, target) && QFile::link(target, name);
}

// What the window's lasting notice says of a link replaced at a file named `kept`.
QString linkNamed(const QString &kept, const QString &target)
{
    return QStringLiteral("%1 was a link to %2; the program saved it as a file of its own in the link's place and left "
                          "%2 as it was.")
        .arg(kept, target);
}

}  // namespace

class tst_LinkedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void linkAtSavedName_data();
    void linkAtSavedName();
    void twoLinksReplacedInOneRun();
};

void tst_LinkedFiles::initTestCase()
{
    // Before the program's first look at its folders; a tmpfs, where a folder can be made immutable.
    g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/linked-files"));
}

void tst_LinkedFiles::linkAtSavedName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("leadsTo");
    for (const char *file : {"settings", "profile"}) {
        for (const char *leadsTo : {"another folder", "the same folder", "a read-only folder"})
            QTest::addRow("%s, to %s", file, leadsTo) << QString::fromLatin1(file) << QString::fromLatin1(leadsTo);
    }
    QTest::newRow("macro library, to another folder") << "macro library"
                                                      << "another folder";
    QTest::newRow("auto-start entry, to a read-only folder") << "auto-start entry"
                                                             << "a read-only folder";
}

void tst_LinkedFiles::linkAtSavedName()
{
    QFETCH(QString, file);
    QFETCH(QString, leadsTo);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));

    xmlInterface xml;
    const Save save = saveOf(file, w, xml);
    QVERIFY(save.run);
    QVERIFY(QFileInfo(save.name).isFile() && !QFileInfo(save.name).isSymLink());

    // The file moved to where the user keeps it, as it was, and linked back; a folder of its own
    // for each row, so that each link is one the user makes anew.
    static int rows = 0;
    const QString rowMark = QString::number(rows++);
    const QString kept = QFileInfo(save.name).fileName();
    QString target;
    if (leadsTo == QLatin1String("the same folder"))
        target = QFileInfo(save.name).dir().filePath(QStringLiteral("synced-%1-%2").arg(rowMark, kept));
    else
        target = g_folders->folder(QStringLiteral("home/dotfiles-") + rowMark) + QLatin1Char('/') + kept;
    QVERIFY(movedAndLinkedBack(save.name, target));
    const QByteArray targetBefore = readAll(target);
    QVERIFY(!targetBefore.isEmpty());
    std::unique_ptr<ImmutableFolder> readOnly;
    if (leadsTo == QLatin1String("a read-only folder")) {
        readOnly = std::make_unique<ImmutableFolder>(QFileInfo(target).absolutePath());
        QVERIFY2(readOnly->ok(), "the folder could not be made immutable");
    }

    QVERIFY(save.run());
    const QFileInfo atTheName(save.name);
    QVERIFY(atTheName.isFile() && !atTheName.isSymLink());
    QVERIFY(save.holdsTheChange());
    QVERIFY(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink());
    QCOMPARE(readAll(target), targetBefore);

    // Named on the window's lasting notice, once, however often the file is saved again.
    auto *notice = w.window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    const QString said = linkNamed(kept, target);
    const auto timesSaid = [notice, &said] { return notice->isVisible() ? notice->text().count(said) : 0; };
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(), 1, w.kTimeoutMs);
    QVERIFY(save.run());
    QCoreApplication::processEvents();
    QCOMPARE(timesSaid(), 1);
    QCOMPARE(readAll(target), targetBefore);
}

// Two links replaced one after the other in one run: each is named once; the second's notice does
// not name the first again.
void tst_LinkedFiles::twoLinksReplacedInOneRun()
{
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    xmlInterface xml;
    const Save first = saveOf(QStringLiteral("settings"), w, xml);
    const Save second = saveOf(QStringLiteral("profile"), w, xml);
    QVERIFY(first.run && second.run);
    const QString folder = g_folders->folder(QStringLiteral("home/dotfiles-two"));
    const QString firstTarget = folder + QLatin1Char('/') + QFileInfo(first.name).fileName();
    const QString secondTarget = folder + QLatin1Char('/') + QFileInfo(second.name).fileName();
    QVERIFY(movedAndLinkedBack(first.name, firstTarget));
    QVERIFY(movedAndLinkedBack(second.name, secondTarget));
    const QString firstSaid = linkNamed(QFileInfo(first.name).fileName(), firstTarget);
    const QString secondSaid = linkNamed(QFileInfo(second.name).fileName(), secondTarget);

    auto *notice = w.window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    const auto timesSaid = [notice](const QString &said) {
        return notice->isVisible() ? notice->text().count(said) : 0;
    };
    QVERIFY(first.run());
    QVERIFY(first.holdsTheChange());
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(firstSaid), 1, w.kTimeoutMs);
    // The notice stays for as long as it takes to read; should it run out before the second link
    // is named, the first is no longer on it.
    QSignalSpy ranOut(notice, &CbNotice::sigFinished);
    QVERIFY(second.run());
    QVERIFY(second.holdsTheChange());
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(secondSaid), 1, w.kTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(timesSaid(secondSaid), 1);
    QCOMPARE(timesSaid(firstSaid), ranOut.isEmpty() ? 1 : 0);
}

QTEST_MAIN(tst_LinkedFiles)
#include "tst_LinkedFiles.moc"
