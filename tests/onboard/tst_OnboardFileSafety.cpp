// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board files on the device page with an emulated keyboard, as a hostile or unlucky file
// system leaves them: broken or cut-short files at the entry, files set aside and named, a link to
// another of the program's files at the entry or planted while the page is in on-board mode, and a
// failed save that says why. Every user file stays whole.
#include "IsolatedName.h"
#include "OnboardPageFixture.h"

#include <atomic>
#include <thread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

class tst_OnboardFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }
    void brokenFilesAtEntry_data();
    void brokenFilesAtEntry();
    void interruptedFirstEntry();
    void setAsideFilesAreNamed_data();
    void setAsideFilesAreNamed();
    void downloadRefusesALayerItCannotRead_data();
    void downloadRefusesALayerItCannotRead();
    void linkToAnotherFileIsSetAside_data();
    void linkToAnotherFileIsSetAside();
    void placeTakenAfterSetAside_data();
    void placeTakenAfterSetAside();
    void configurationAfterTheFirstTen_data();
    void configurationAfterTheFirstTen();
    void linkPlantedInOnboardMode_data();
    void linkPlantedInOnboardMode();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void linkSwappedInDuringSaves();
};

// An entry that finds the files of an earlier one incomplete makes the rest again, as the first
// entry does, and says so in the log.
void tst_OnboardFileSafety::brokenFilesAtEntry_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("list without layers") << QStringLiteral("no layers") << false;
    QTest::newRow("empty list without layers") << QStringLiteral("empty list") << false;
    QTest::newRow("unreadable Default layer") << QStringLiteral("unreadable") << true;
    QTest::newRow("FN1 layer without the configuration") << QStringLiteral("no configuration") << false;
}

void tst_OnboardFileSafety::brokenFilesAtEntry()
{
    QFETCH(QString, damage);
    QFETCH(bool, setAside);
    Onboard o(QStringLiteral("ZK87A"));
    o.f.child<QPushButton>("pushButton_AppMode")->click();
    if (damage == QLatin1String("no layers") || damage == QLatin1String("empty list")) {
        QVERIFY(QFile::remove(QFile::decodeName(o.def)));
        QVERIFY(QFile::remove(QFile::decodeName(o.fn1)));
        if (damage == QLatin1String("empty list"))
            QVERIFY(o.f.xml.createXmlFile(o.list.constData()));
    } else if (damage == QLatin1String("unreadable")) {
        QFile file(QFile::decodeName(o.def));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Parameters profileIndex=\"1\"><config index=\"1\"");
    } else {
        QVERIFY(o.f.xml.deleteNodeByValue(o.fn1.constData(), "1"));
    }

    DebugLines log;
    o.f.child<QPushButton>("pushButton_OnboardMode")->click();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("NewConfig1"));
    QCOMPARE(o.differsFromANewConfiguration("1"), QString());
    QVERIFY2(log.lines().join(QLatin1Char('\n')).contains(QLatin1String("made again")), qPrintable(damage));
    const QFileInfo def(QFile::decodeName(o.def));
    QCOMPARE(!def.dir().entryList({def.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files).isEmpty(), setAside);
    QVERIFY(def.dir().entryList({QStringLiteral(".new-onboard-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // A later entry finds them whole and leaves them as they are.
    const QByteArray whole = o.files();
    o.reenter();
    QCOMPARE(o.files(), whole);
    QVERIFY(o.downloadsTheFiles());
}

// A first entry cut off by a full disk leaves no list behind, so the next entry is a first one.
void tst_OnboardFileSafety::interruptedFirstEntry()
{
    // Room for the list and the layers' first records, none for the Default layer with its template.
    Onboard o(QStringLiteral("ZK87A"), 8 * 1024);
    const QFileInfo list(QFile::decodeName(o.list));
    QVERIFY(!list.exists());

    o.reenter();
    QVERIFY(list.exists());
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QCOMPARE(combo->count(), 1);
    ProfileConfigInfo info{};
    o.f.xml.getProfileInfo(o.def.constData(), "1", &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Profile_QWERTY"));
    QVERIFY(o.downloadsTheFiles());
}

// Every on-board file the store refuses is set aside at the entry, and each is named to the user
// on the page in front, which the main window then leaves alone.
void tst_OnboardFileSafety::setAsideFilesAreNamed_data()
{
    QTest::addColumn<QStringList>("damaged");  // "entity:<file>", "fifo:<file>" or "link:<file>"
    QTest::newRow("undefined entity in the Default layer") << QStringList{"entity:OnboardDefaultProFile.xml"};
    QTest::newRow("FIFO as the FN1 layer") << QStringList{"fifo:OnboardFN1ProFile.xml"};
    QTest::newRow("link to a text file as the Default layer") << QStringList{"link:OnboardDefaultProFile.xml"};
    QTest::newRow("the list and both layers") << QStringList{
        "entity:OnboardDefaultProFile.xml", "fifo:OnboardFN1ProFile.xml", "link:brivexOnboardProFile.xml"};
}

void tst_OnboardFileSafety::setAsideFilesAreNamed()
{
    QFETCH(QStringList, damaged);
    Onboard o(QStringLiteral("ZK87A"));
    o.f.page.show();
    o.f.child<QPushButton>("pushButton_AppMode")->click();
    const QDir folder = QFileInfo(QFile::decodeName(o.list)).dir();
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a profile\n");
    }
    QStringList files;
    for (const QString &damage : damaged) {
        const QString name = damage.section(QLatin1Char(':'), 1);
        const QString path = folder.filePath(name);
        files << name;
        QVERIFY(QFile::remove(path));
        if (damage.startsWith(QLatin1String("entity:"))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><config index=\"1\" "
                       "name=\"a&nbsp;b\"/></Parameters>");
        } else if (damage.startsWith(QLatin1String("fifo:"))) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(text, path));
        }
    }

    o.f.child<QPushButton>("pushButton_OnboardMode")->click();
    QCOMPARE(o.f.child<QComboBox>("comboBox_OnboardProfile")->count(), 1);
    // Each named once, all together, each on a line of its own.
    QTRY_COMPARE_WITH_TIMEOUT(o.notice().count(QLatin1String("could not be read")), files.size(), 10000);
    const QStringList named = o.notice().split(QLatin1Char('\n'));
    for (const QString &name : files) {
        const QStringList aside =
            folder.entryList({name + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(named.filter(isolated(name) + QLatin1Char(' ')).size(), 1);
        QCOMPARE(named.filter(aside.first()).size(), 1);
    }
    int marked = 0;
    for (const xmlInterface::RefusedFile &file : o.f.xml.refusedFiles())
        marked += !file.asidePath.isEmpty() && file.named;
    QCOMPARE(marked, files.size());
}

// A key table is sent only when it could be read.
void tst_OnboardFileSafety::downloadRefusesALayerItCannotRead_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("notice");
    const QString failed = QStringLiteral("Download config failed");
    QTest::newRow("Default layer missing")
        << QStringLiteral("missing") << failed + ": " + isolated("OnboardDefaultProFile.xml") + " is missing.";
    QTest::newRow("FN1 layer unreadable")
        << QStringLiteral("unreadable")
        << failed + ": " + isolated("OnboardFN1ProFile.xml") + " does not hold this configuration.";
    QTest::newRow("configuration gone from the FN1 layer")
        << QStringLiteral("no configuration")
        << failed + ": " + isolated("OnboardFN1ProFile.xml") + " does not hold this configuration.";
    // Set aside and named, a new file in its place: done again, the download goes.
    QTest::newRow("FN1 layer a link to the list file")
        << QStringLiteral("link to the list") << QStringLiteral("Download config failed, Please try again");
}

void tst_OnboardFileSafety::downloadRefusesALayerItCannotRead()
{
    QFETCH(QString, damage);
    QFETCH(QString, notice);
    Onboard o(QStringLiteral("ZK87A"));
    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(QFile::decodeName(o.def)));
    } else if (damage == QLatin1String("unreadable")) {
        QFile file(QFile::decodeName(o.fn1));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\0\0not a profile");
    } else if (damage == QLatin1String("link to the list")) {
        QVERIFY(QFile::remove(QFile::decodeName(o.fn1)));
        QVERIFY(QFile::link(QFile::decodeName(o.list), QFile::decodeName(o.fn1)));
    } else {
        QVERIFY(o.f.xml.deleteNodeByValue(o.fn1.constData(), "1"));
    }
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QVERIFY(!o.onboard()->isDownloading());
    // The refusal is told last; a link set aside is named above it, in the same notice.
    QCOMPARE(o.notice().split(QLatin1Char('\n')).constLast(), notice);
    if (damage != QLatin1String("link to the list"))
        QCOMPARE(o.notice(), notice);
    QTest::qWait(100);  // a span: a report, which must not come, has its chance
    QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 0);
    QCOMPARE(emu::writtenCommand(o.kb, 0x19).size(), 0);
}

// An on-board file that is a link to another of the program's files is set aside at the entry and
// named, so that no edit of one file writes another; a link to a file of the user's own, kept
// elsewhere, is read through as every file's link is, and the first save replaces the link with a
// file of its own: no save writes where a link leads.
void tst_OnboardFileSafety::linkToAnotherFileIsSetAside_data()
{
    QTest::addColumn<QStringList>("links");  // on-board files of the device made links to the target
    QTest::addColumn<QString>("target");     // relative to the device's folder
    QTest::addColumn<int>("edited");         // the layer cleaned and given a template afterwards
    QTest::addColumn<bool>("setAside");
    const QString list = QStringLiteral("brivexOnboardProFile.xml");
    const QString def = QStringLiteral("OnboardDefaultProFile.xml");
    const QString fn1 = QStringLiteral("OnboardFN1ProFile.xml");
    QTest::newRow("Default layer to the list") << QStringList{def} << list << 0 << true;
    QTest::newRow("FN1 layer to the list") << QStringList{fn1} << list << 1 << true;
    QTest::newRow("FN1 layer to the Default layer") << QStringList{fn1} << def << 1 << true;
    QTest::newRow("Default layer to the FN1 layer") << QStringList{def} << fn1 << 0 << true;
    QTest::newRow("list to the Default layer") << QStringList{list} << def << 1 << true;
    QTest::newRow("Default layer to another keyboard's Default layer")
        << QStringList{def} << QStringLiteral("../other/") + def << 0 << true;
    QTest::newRow("FN1 layer to the device's profile file")
        << QStringList{fn1} << QStringLiteral("brivexProFile.xml") << 1 << true;
    QTest::newRow("both layers to one file elsewhere")
        << QStringList{def, fn1} << QStringLiteral("../elsewhere/layers.xml") << 0 << true;
    QTest::newRow("Default layer to a file of its own elsewhere")
        << QStringList{def} << QStringLiteral("../elsewhere/layers.xml") << 0 << false;
}

void tst_OnboardFileSafety::linkToAnotherFileIsSetAside()
{
    QFETCH(QStringList, links);
    QFETCH(QString, target);
    QFETCH(int, edited);
    QFETCH(bool, setAside);
    Onboard o(QStringLiteral("ZK87A"));
    o.f.page.show();
    QVERIFY(o.f.xml.renameNode(o.list.constData(), "1", "MyBoard"));
    o.f.child<QPushButton>("pushButton_AppMode")->click();
    const QDir folder = QFileInfo(QFile::decodeName(o.list)).dir();
    const QString targetPath = QDir::cleanPath(folder.filePath(target));
    if (!QFileInfo::exists(targetPath)) {
        // A layer file somewhere else: a copy of this device's Default layer.
        QVERIFY(QDir().mkpath(QFileInfo(targetPath).absolutePath()));
        QVERIFY(QFile::copy(QFile::decodeName(o.def), targetPath));
    }
    for (const QString &link : links) {
        QVERIFY(QFile::remove(folder.filePath(link)));
        QVERIFY(QFile::link(targetPath, folder.filePath(link)));
    }
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray targetBefore = bytesOf(targetPath);
    QVERIFY(!targetBefore.isEmpty());

    o.f.child<QPushButton>("pushButton_OnboardMode")->click();
    for (const QString &link : links) {
        const QFileInfo now(folder.filePath(link));
        QCOMPARE(now.isSymLink(), !setAside);
        if (!setAside)
            continue;
        QVERIFY(now.isFile());
        const QStringList aside =
            folder.entryList({link + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo(folder.filePath(aside.first())).isSymLink());
        QTRY_VERIFY_WITH_TIMEOUT(
            o.notice().contains(isolated(link) + QLatin1Char(' ')) && o.notice().contains(aside.first()), 10000);
    }
    // The entry wrote nothing through a link it set aside.
    if (setAside)
        QCOMPARE(bytesOf(targetPath), targetBefore);

    // Clean the layer and give it a template: only that layer's file changes.
    o.onboard()->setAsker([](const QString &) { return false; });
    o.f.child<QPushButton>(edited == 0 ? "pushButton_Default" : "pushButton_FN1")->click();
    QCOMPARE(o.f.page.onboardLayer(), edited);
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    ops->cleanLayer();
    QCOMPARE(o.notice(), QStringLiteral("Clean layer successful"));
    QVERIFY(QMetaObject::invokeMethod(&o.f.page, "onConfigMac"));
    QCOMPARE(o.notice(), QStringLiteral("Fast config successful"));
    QCOMPARE(bytesOf(targetPath), targetBefore);
    for (const QString &link : links)
        QVERIFY(QFileInfo(folder.filePath(link)).isFile() && !QFileInfo(folder.filePath(link)).isSymLink());
    if (!links.contains(QStringLiteral("brivexOnboardProFile.xml"))) {
        QList<IndexNameInfo> configs;
        o.f.xml.getMacroList(o.list.constData(), &configs);
        QCOMPARE(configs.size(), 1);
        QCOMPARE(QByteArray(configs.first().name), QByteArray("MyBoard"));
        QCOMPARE(o.f.child<QComboBox>("comboBox_OnboardProfile")->currentText(), QStringLiteral("MyBoard"));
    }
    QVERIFY(o.downloadsTheFiles());
}

// When the new file cannot go in after the old one was set aside (something took its place
// meanwhile), the notice says the old one was kept and that no new one was made.
void tst_OnboardFileSafety::placeTakenAfterSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("notice");
    QTest::newRow("unreadable Default layer")
        << QStringLiteral("unreadable")
        << QStringLiteral("The file %1 could not be read; it was kept as %2, and no new one could be made.")
               .arg(isolated("OnboardDefaultProFile.xml"));
    QTest::newRow("Default layer a link to the list")
        << QStringLiteral("link")
        << QStringLiteral("The file %1 was a link to another of the program's files; it was kept as %2, and no new "
                          "one could be made.")
               .arg(isolated("OnboardDefaultProFile.xml"));
}

void tst_OnboardFileSafety::placeTakenAfterSetAside()
{
    QFETCH(QString, damage);
    QFETCH(QString, notice);
    Onboard o(QStringLiteral("ZK87A"));
    o.f.page.show();
    o.f.child<QPushButton>("pushButton_AppMode")->click();
    const QString def = QFile::decodeName(o.def);
    QVERIFY(QFile::remove(def));
    if (damage == QLatin1String("link")) {
        QVERIFY(QFile::link(QFile::decodeName(o.list), def));
    } else {
        QFile file(def);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Parameters profileIndex=\"1\"><config index=\"1\"");
    }
    // As soon as the layer is set aside, a folder takes its place.
    QObject::connect(&o.f.xml, &xmlInterface::sigFileRefused, &o.f.page, [&def](const QString &path) {
        if (path == def)
            QDir().mkpath(def + QStringLiteral("/taken"));
    });
    o.f.child<QPushButton>("pushButton_OnboardMode")->click();
    QVERIFY(QFileInfo(def).isDir());
    const QFileInfo layer(def);
    const QStringList aside =
        layer.dir().entryList({layer.fileName() + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files);
    QCOMPARE(aside.size(), 1);
    // Named beside the entry's failure, which stands with it.
    QTRY_VERIFY_WITH_TIMEOUT(o.notice().split(QLatin1Char('\n')).contains(notice.arg(isolated(aside.first()))), 10000);
}

// A configuration after the first ten that an entry left without its layers is made whole when it
// is chosen, and then downloads; where it cannot be made, the page says why.
void tst_OnboardFileSafety::configurationAfterTheFirstTen_data()
{
    QTest::addColumn<bool>("layerBroken");
    QTest::newRow("made whole when chosen") << false;
    QTest::newRow("the FN1 layer broken since the entry") << true;
}

void tst_OnboardFileSafety::configurationAfterTheFirstTen()
{
    QFETCH(bool, layerBroken);
    Onboard o(QStringLiteral("ZK87A"));
    o.f.child<QPushButton>("pushButton_AppMode")->click();
    for (int index = 2; index <= 12; ++index)
        QVERIFY(o.f.xml.addMacroNode(o.list.constData(), QByteArray::number(index).constData(),
                                     "C" + QByteArray::number(index)));
    QVERIFY(QFile::remove(QFile::decodeName(o.def)));
    QVERIFY(QFile::remove(QFile::decodeName(o.fn1)));
    o.f.child<QPushButton>("pushButton_OnboardMode")->click();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QCOMPARE(combo->count(), 12);
    QVERIFY(!o.f.xml.findNodeByValue(o.def.constData(), "10").isNull());
    QVERIFY(o.f.xml.findNodeByValue(o.def.constData(), "12").isNull());
    if (layerBroken) {
        QFile file(QFile::decodeName(o.fn1));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Parameters profileIndex=\"1\"><config index=\"1\"");
    }

    combo->setCurrentIndex(combo->findData(12));
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 12);
    if (layerBroken) {
        QCOMPARE(o.notice(), QStringLiteral("This configuration lacks a key layer, which could not be made again; it "
                                            "cannot be downloaded."));
        QVERIFY(o.f.xml.findNodeByValue(o.def.constData(), "12").isNull());
        return;
    }
    QCOMPARE(o.differsFromANewConfiguration("12"), QString());
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 30000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    QCOMPARE(o.notice(), QStringLiteral("Download config successful"));
}

// A file made a link to another of the program's files while the page is in on-board mode (the
// Default layer to the list, say): every on-board write and the download look at the files first,
// as the entry does. The link is set aside and named, a new file takes its place, the operation
// says it failed, and nothing is written through the link; done again, it succeeds. A FIFO or a
// folder in a file's place is the user's to move, and a file removed the user's to put back: the
// operation says why it failed, by the file's name, nothing is written over it, in its place or into
// the other files, and with the file back it succeeds.
void tst_OnboardFileSafety::linkPlantedInOnboardMode_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("link");     // the on-board file made a link
    QTest::addColumn<QString>("target");   // the file it leads to; "FIFO", "folder" in its place, or "missing"
    QTest::addColumn<QString>("refusal");  // the operation's notice after the name; none for a choice past a link
    QTest::addColumn<QString>("success");  // its notice done again; none where the download tells
    QTest::addColumn<bool>("shown");       // the page in front: its notices one after the other
    const QString list = QStringLiteral("brivexOnboardProFile.xml");
    const QString def = QStringLiteral("OnboardDefaultProFile.xml");
    const QString fn1 = QStringLiteral("OnboardFN1ProFile.xml");
    const QString failed = QStringLiteral("Operate failed");
    const QString none;
    QTest::newRow("clean layer, Default layer to the list") << "clean layer" << def << list << "Clean layer failed"
                                                            << "Clean layer successful" << true;
    QTest::newRow("template, Default layer to the list") << "template" << def << list << "Fast config failed"
                                                         << "Fast config successful" << false;
    QTest::newRow("download, Default layer to the list")
        << "download" << def << list << "Download config failed, Please try again" << none << false;
    QTest::newRow("download, FN1 layer to the Default layer")
        << "download" << fn1 << def << "Download config failed, Please try again" << none << false;
    QTest::newRow("rename, Default layer to the list")
        << "rename" << def << list << failed << "Modify config name successful" << false;
    QTest::newRow("create, FN1 layer to the list") << "create" << fn1 << list << "Create new config failed"
                                                   << "Create new config successful" << false;
    QTest::newRow("import, Default layer to the FN1 layer") << "import" << def << fn1 << "Import profile failed"
                                                            << "Import profile successful" << false;
    QTest::newRow("export, Default layer to the list") << "export" << def << list << "Export profile failed"
                                                       << "Export profile successful" << false;
    QTest::newRow("delete, FN1 layer to the Default layer")
        << "delete" << fn1 << def << failed << "Delete config successful" << false;
    QTest::newRow("restore configuration, Default layer to the list")
        << "restore configuration" << def << list << failed << "Restore config successful" << false;
    QTest::newRow("empty key, Default layer to the list")
        << "empty key" << def << list << failed << "Empty the key successful" << false;
    QTest::newRow("FN1 key, Default layer to the list")
        << "FN1 key" << def << list << failed << "Set FN1 key successful" << false;
    QTest::newRow("key page, Default layer to the list")
        << "key page" << def << list << failed << "Operate successful" << false;
    QTest::newRow("factory restore, FN1 layer to the list")
        << "factory restore" << fn1 << list << "Restore the factory settings failed"
        << "Restore the factory settings successful" << false;
    QTest::newRow("choose a configuration, list to the Default layer")
        << "choose" << list << def << none << none << false;
    const QString download = QStringLiteral("Download config failed");
    QTest::newRow("download, FIFO as the FN1 layer") << "download" << fn1 << "FIFO" << download << none << false;
    QTest::newRow("download, folder as the Default layer")
        << "download" << def << "folder" << download << none << false;
    QTest::newRow("download, FIFO as the list") << "download" << list << "FIFO" << download << none << false;
    QTest::newRow("download, folder as the list") << "download" << list << "folder" << download << none << false;
    QTest::newRow("FN1 key, FIFO as the Default layer")
        << "FN1 key" << def << "FIFO" << failed << "Set FN1 key successful" << false;
    QTest::newRow("clean layer, folder as the FN1 layer") << "clean layer" << fn1 << "folder"
                                                          << "Clean layer failed"
                                                          << "Clean layer successful" << true;
    QTest::newRow("rename, folder as the list")
        << "rename" << list << "folder" << failed << "Modify config name successful" << false;
    QTest::newRow("create, FIFO as the list") << "create" << list << "FIFO"
                                              << "Create new config failed"
                                              << "Create new config successful" << false;
    QTest::newRow("choose a configuration, FIFO as the FN1 layer")
        << "choose" << fn1 << "FIFO" << failed << none << false;
    // A file removed: said by its name, and nothing written in its place or into the others.
    QTest::newRow("clean layer, Default layer missing") << "clean layer" << def << "missing"
                                                        << "Clean layer failed"
                                                        << "Clean layer successful" << true;
    QTest::newRow("template, Default layer missing") << "template" << def << "missing"
                                                     << "Fast config failed"
                                                     << "Fast config successful" << false;
    QTest::newRow("download, FN1 layer missing") << "download" << fn1 << "missing" << download << none << false;
    QTest::newRow("create, list missing") << "create" << list << "missing"
                                          << "Create new config failed"
                                          << "Create new config successful" << false;
    QTest::newRow("key page, Default layer missing")
        << "key page" << def << "missing" << failed << "Operate successful" << false;
}

void tst_OnboardFileSafety::linkPlantedInOnboardMode()
{
    QFETCH(QString, operation);
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    QFETCH(QString, success);
    QFETCH(bool, shown);
    Onboard o(QStringLiteral("ZK87A"));
    if (shown)
        o.f.page.show();
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QVERIFY(o.f.xml.renameNode(o.list.constData(), "1", "MyBoard"));
    o.reenter();
    QCOMPARE(combo->currentText(), QStringLiteral("MyBoard"));
    // A second configuration, current, with A a key of its own, and an exported one to import.
    ops->createNew();
    QCOMPARE(combo->count(), 2);
    QVERIFY(o.f.xml.replaceKeyMapItem(o.def.constData(), "2", "4", "A", "0", "1", "1", "5"));
    QTemporaryDir out;
    QVERIFY(ops->exportTo(out.path()));
    const QString exported = QDir(out.path()).filePath(QStringLiteral("NewConfig2.xml"));
    QVERIFY(QFileInfo::exists(exported));
    ops->openFile = [&exported] { return exported; };
    ops->chooseFolder = [&out] { return out.path(); };
    o.onboard()->setAsker([operation](const QString &) { return operation == QLatin1String("factory restore"); });
    const auto run = [&] {
        if (operation == QLatin1String("clean layer")) {
            ops->cleanLayer();
        } else if (operation == QLatin1String("template")) {
            QVERIFY(QMetaObject::invokeMethod(&o.f.page, "onConfigMac"));
        } else if (operation == QLatin1String("download")) {
            o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 60000);
        } else if (operation == QLatin1String("rename")) {
            o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Renamed"));
            o.f.child<QPushButton>("pushButton_OnboardSave")->click();
        } else if (operation == QLatin1String("create")) {
            ops->createNew();
        } else if (operation == QLatin1String("import")) {
            ops->importConfig();
        } else if (operation == QLatin1String("export")) {
            ops->exportConfig();
        } else if (operation == QLatin1String("delete")) {
            ops->deleteConfig();
        } else if (operation == QLatin1String("restore configuration")) {
            ops->restoreConfig();
        } else if (operation == QLatin1String("empty key")) {
            ops->keyClicked(4, QStringLiteral("A"));
            ops->emptyKey();
        } else if (operation == QLatin1String("FN1 key")) {
            ops->keyClicked(5, QStringLiteral("B"));
            o.f.child<QPushButton>("pushButton_Fn1Key")->click();
        } else if (operation == QLatin1String("key page")) {
            // The Default page: the key's record goes.
            ops->keyClicked(4, QStringLiteral("A"));
            o.f.page.findChild<DResetDefaultPage *>()->findChild<QPushButton *>("pushButton_OK")->click();
        } else if (operation == QLatin1String("factory restore")) {
            o.f.child<QToolButton>("toolButton_RestoreFactorySettings")->click();
        } else if (operation == QLatin1String("choose")) {
            combo->setCurrentIndex(combo->findData(1));
        }
    };

    const QDir folder = QFileInfo(QFile::decodeName(o.list)).dir();
    const QString linkPath = folder.filePath(link);
    const QString listPath = QFile::decodeName(o.list);
    const bool linked =
        target != QLatin1String("FIFO") && target != QLatin1String("folder") && target != QLatin1String("missing");
    if (!linked) {
        // Nothing is written over the FIFO or the folder, nor in the place of a missing file, nor
        // into the other files; the notice says why.
        QMap<QString, QByteArray> before;
        for (const QByteArray &file : {o.list, o.def, o.fn1})
            before.insert(QFile::decodeName(file), readAll(QFile::decodeName(file)));
        QVERIFY(QFile::remove(linkPath));
        if (target == QLatin1String("FIFO"))
            QCOMPARE(::mkfifo(QFile::encodeName(linkPath).constData(), 0600), 0);
        else if (target == QLatin1String("folder"))
            QVERIFY(folder.mkdir(link));
        const int shownConfig = o.f.page.currentOnboardConfigIndex();
        emu::clearWritten(o.kb);
        NoticeLog notices(o.f.page.findChild<CbNotice *>());
        run();
        const QString why = target == QLatin1String("missing") ? QStringLiteral(" is missing.")
                                                               : QStringLiteral(" is not a regular file.");
        QTRY_COMPARE_WITH_TIMEOUT(notices.texts, QStringList{refusal + QStringLiteral(": ") + isolated(link) + why},
                                  15000);
        struct stat st = {};
        if (target == QLatin1String("missing")) {
            QCOMPARE(::lstat(QFile::encodeName(linkPath).constData(), &st), -1);
        } else {
            QCOMPARE(::lstat(QFile::encodeName(linkPath).constData(), &st), 0);
            QVERIFY(target == QLatin1String("FIFO") ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
        }
        QVERIFY(target != QLatin1String("folder") || QDir(linkPath).isEmpty());
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            if (file.key() != linkPath)
                QCOMPARE(readAll(file.key()), file.value());
        }
        QCOMPARE(folder.entryList({link + QStringLiteral(".*")}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
        QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 0);
        QCOMPARE(emu::writtenCommand(o.kb, 0x19).size(), 0);
        // The page and its combo box show the configuration they showed.
        QCOMPARE(o.f.page.currentOnboardConfigIndex(), shownConfig);
        QCOMPARE(combo->currentData().toInt(), shownConfig);

        // The file back, the operation succeeds; after a download, the first configuration
        // downloads as its files give it.
        if (target == QLatin1String("FIFO"))
            QVERIFY(QFile::remove(linkPath));
        else if (target == QLatin1String("folder"))
            QVERIFY(folder.rmdir(link));
        {
            QFile file(linkPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before.value(linkPath)), qint64(before.value(linkPath).size()));
        }
        if (!success.isEmpty()) {
            notices.texts.clear();
            run();
            QTRY_VERIFY_WITH_TIMEOUT(notices.texts.contains(success), 15000);
        }
        if (operation != QLatin1String("download"))
            return;
        combo->setCurrentIndex(combo->findData(1));
        QCOMPARE(o.f.page.currentOnboardConfigIndex(), 1);
        QVERIFY(o.downloadsTheFiles());
        return;
    }
    const QString targetPath = folder.filePath(target);
    QVERIFY(QFile::remove(linkPath));
    QVERIFY(QFile::link(targetPath, linkPath));
    const QByteArray targetBefore = readAll(targetPath);
    const QByteArray listBefore = readAll(listPath);
    QVERIFY(!targetBefore.isEmpty());
    emu::clearWritten(o.kb);

    NoticeLog notices(o.f.page.findChild<CbNotice *>());
    run();
    // The link is kept aside, a file of its own in its place, and both are named beside the refusal.
    const QStringList aside = folder.entryList({link + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY(QFileInfo(folder.filePath(aside.first())).isSymLink());
    QVERIFY(!QFileInfo(linkPath).isSymLink());
    QVERIFY(QFileInfo(linkPath).isFile());
    QStringList expected{QStringLiteral("The file %1 was a link to another of the program's files; it was kept as "
                                        "%2 and a new one was made.")
                             .arg(isolated(link), isolated(aside.first()))};
    if (!refusal.isEmpty())
        expected << refusal;
    // Both are told, together or one after the other (a short notice still on the screen, of the
    // step before, lets the link's notice wait), in either order.
    expected.sort();
    QTRY_COMPARE_WITH_TIMEOUT(notices.lines(), expected, 15000);
    // Nothing was written through the link, nor into the list; nothing went to the keyboard.
    QCOMPARE(readAll(targetPath), targetBefore);
    if (link != QLatin1String("brivexOnboardProFile.xml"))
        QCOMPARE(readAll(listPath), listBefore);
    QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 0);
    QCOMPARE(emu::writtenCommand(o.kb, 0x19).size(), 0);

    // The files are usable again: done once more, the operation succeeds; after a download or a
    // clean, the first configuration downloads as its files give it.
    if (!success.isEmpty()) {
        notices.texts.clear();
        run();
        QTRY_VERIFY_WITH_TIMEOUT(notices.texts.contains(success), 15000);
        QCOMPARE(folder.entryList({link + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files), aside);
    }
    if (link == QLatin1String("brivexOnboardProFile.xml")) {
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("NewConfig1"));
    } else {
        QList<IndexNameInfo> configs;
        o.f.xml.getMacroList(o.list.constData(), &configs);
        QVERIFY(!configs.isEmpty());
        QCOMPARE(QByteArray(configs.first().name), QByteArray("MyBoard"));
    }
    if (operation != QLatin1String("download") && operation != QLatin1String("clean layer"))
        return;
    combo->setCurrentIndex(combo->findData(1));
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 1);
    QVERIFY(o.downloadsTheFiles());
}

// A save that fails says why after the operation's own words, and leaves the file whole: a full
// disk (here the file size limit), an attribute of the file the user may not set; a folder that
// cannot be made in the system's own words.
void tst_OnboardFileSafety::failedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("on-board import on a full disk")
        << QStringLiteral("import, full disk")
        << QStringLiteral("Import profile failed: the file would be larger than the system allows.");
    QTest::newRow("on-board import into a layer with a security attribute")
        << QStringLiteral("import, attribute")
        << QStringLiteral("Import profile failed: an attribute of the file could not be kept.");
    QTest::newRow("profile import into a file with a security attribute")
        << QStringLiteral("profile import, attribute")
        << QStringLiteral("Import profile failed: an attribute of the file could not be kept.");
    QTest::newRow("on-board entry on a full disk")
        << QStringLiteral("entry, full disk")
        << QStringLiteral("Operate failed: the file would be larger than the system allows.");
    QTest::newRow("on-board entry on a full disk with the layer files gone")
        << QStringLiteral("entry, full disk, no layers")
        << QStringLiteral("Operate failed: the file would be larger than the system allows.");
    QTest::newRow("clean layer on a full disk")
        << QStringLiteral("clean layer, full disk")
        << QStringLiteral("Clean layer failed: the file would be larger than the system allows.");
    // A link planted meanwhile that cannot be replaced: nothing is written through it, and the
    // operation says why.
    QTest::newRow("clean layer with the Default layer a link to the list, on a full disk")
        << QStringLiteral("clean layer, link, full disk")
        << QStringLiteral("Clean layer failed: the file would be larger than the system allows.");
    QTest::newRow("export on a full disk")
        << QStringLiteral("export, full disk")
        << QStringLiteral("Export profile failed: the file would be larger than the system allows.");
    QTest::newRow("export into a folder under a regular file")
        << QStringLiteral("export, under a file")
        << QStringLiteral("Export profile failed: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    // The edits of a configuration: the picture, the combo box and the notice follow the files.
    const QString operateFailed = QStringLiteral("Operate failed: the file would be larger than the system allows.");
    QTest::newRow("FN1 key on a full disk") << QStringLiteral("FN1 key, full disk") << operateFailed;
    QTest::newRow("empty the key on a full disk") << QStringLiteral("empty key, full disk") << operateFailed;
    QTest::newRow("restore the configuration on a full disk")
        << QStringLiteral("restore configuration, full disk") << operateFailed;
    QTest::newRow("delete the configuration on a full disk") << QStringLiteral("delete, full disk") << operateFailed;
}

void tst_OnboardFileSafety::failedSaveSaysWhy()
{
    QFETCH(QString, operation);
    QFETCH(QString, notice);
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    o.onboard()->setAsker([](const QString &) { return false; });
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("exported.xml"));
    const QString profile = QFile::decodeName(o.f.page.profileXmlPath());
    QVERIFY(o.f.xml.exportProfilesTo(
                QFile::encodeName(source).constData(),
                {xmlInterface::ExportedProfile{o.def, "1", false}, xmlInterface::ExportedProfile{o.fn1, "1", true}},
                true)
            == 1);
    ops->openFile = [&source] { return source; };
    const QString attributed = operation.startsWith(QLatin1String("profile")) ? profile : QFile::decodeName(o.def);
    if (operation.endsWith(QLatin1String("attribute"))) {
        const QByteArray path = QFile::encodeName(attributed);
        if (::setxattr(path.constData(), "security.zelka.note", "label", 5, 0) != 0)
            QSKIP("a security attribute cannot be set here");
    }
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    if (operation == QLatin1String("delete, full disk"))
        ops->createNew();
    if (operation == QLatin1String("empty key, full disk") || operation == QLatin1String("FN1 key, full disk")) {
        QVERIFY(o.f.xml.replaceKeyMapItem(o.def.constData(), QByteArray::number(o.f.page.currentOnboardConfigIndex()),
                                          "4", "A", "0", "1", "1", "5"));
        ops->keyClicked(4, QStringLiteral("A"));
    }
    const int configs = combo->count();
    const QByteArray before = o.files();
    const QByteArray profileBefore = readAll(profile);

    if (operation == QLatin1String("import, full disk")) {
        NoFileGrowth limit;
        ops->importConfig();
    } else if (operation == QLatin1String("import, attribute")) {
        WithoutCapability limited(CAP_SYS_ADMIN);
        QVERIFY(limited.isActive());
        ops->importConfig();
    } else if (operation == QLatin1String("profile import, attribute")) {
        o.f.child<QPushButton>("pushButton_AppMode")->click();
        o.f.page.prompts().openFile = [&source](QWidget *, const QString &, const QString &, const QString &) {
            return source;
        };
        WithoutCapability limited(CAP_SYS_ADMIN);
        QVERIFY(limited.isActive());
        QVERIFY(QMetaObject::invokeMethod(&o.f.page, "on_pushButton_Import_clicked"));
    } else if (operation.startsWith(QLatin1String("entry, full disk"))) {
        // The FN1 layer lost the configuration the list names, or both layer files are gone.
        o.f.child<QPushButton>("pushButton_AppMode")->click();
        if (operation.endsWith(QLatin1String("no layers"))) {
            QVERIFY(QFile::remove(QFile::decodeName(o.def)));
            QVERIFY(QFile::remove(QFile::decodeName(o.fn1)));
        } else {
            QVERIFY(o.f.xml.deleteNodeByValue(o.fn1.constData(), "1"));
        }
        const QByteArray lacking = o.files();
        {
            NoFileGrowth limit;
            o.f.child<QPushButton>("pushButton_OnboardMode")->click();
        }
        QCOMPARE(o.notice(), notice);
        QCOMPARE(o.files(), lacking);
        return;
    } else if (operation == QLatin1String("clean layer, full disk")) {
        NoFileGrowth limit;
        ops->cleanLayer();
    } else if (operation == QLatin1String("clean layer, link, full disk")) {
        const QByteArray list = readAll(QFile::decodeName(o.list));
        QVERIFY(QFile::remove(QFile::decodeName(o.def)));
        QVERIFY(QFile::link(QFile::decodeName(o.list), QFile::decodeName(o.def)));
        {
            // Room for the cleaned layer, none for a layer made anew with its template.
            NoFileGrowth limit(8 * 1024);
            ops->cleanLayer();
        }
        QCOMPARE(o.notice(), notice);
        QVERIFY(QFileInfo(QFile::decodeName(o.def)).isSymLink());
        QCOMPARE(readAll(QFile::decodeName(o.list)), list);
        return;
    } else if (operation == QLatin1String("export, full disk")) {
        ops->chooseFolder = [&dir] { return dir.path(); };
        NoFileGrowth limit;
        ops->exportConfig();
    } else if (operation == QLatin1String("FN1 key, full disk")) {
        NoFileGrowth limit;
        o.f.child<QPushButton>("pushButton_Fn1Key")->click();
    } else if (operation == QLatin1String("empty key, full disk")) {
        NoFileGrowth limit;
        ops->emptyKey();
    } else if (operation == QLatin1String("restore configuration, full disk")) {
        NoFileGrowth limit;
        ops->restoreConfig();
    } else if (operation == QLatin1String("delete, full disk")) {
        NoFileGrowth limit;
        ops->deleteConfig();
    } else if (operation == QLatin1String("export, under a file")) {
        QVERIFY(writeFixture(dir.filePath(QStringLiteral("blocker")), "a file"));
        ops->chooseFolder = [&dir] { return dir.filePath(QStringLiteral("blocker/sub")); };
        ops->exportConfig();
    }
    QCOMPARE(o.notice(), notice);
    QCOMPARE(o.files(), before);
    QCOMPARE(readAll(profile), profileBefore);
    QCOMPARE(combo->count(), configs);
    if (operation.endsWith(QLatin1String("attribute"))) {
        char value[16] = {};
        QCOMPARE(::getxattr(QFile::encodeName(attributed).constData(), "security.zelka.note", value, sizeof value),
                 ssize_t(5));
    }
}

QTEST_MAIN(tst_OnboardFileSafety)
// A process of the same user swaps the Default layer file for a link to the list, again and again,
// while the page saves that layer (a clean, the templates): whatever the look before each write
// finds, a save replaces what is at the layer's name and never writes where a link leads. The list
// stays as it was, byte for byte.
void tst_OnboardFileSafety::linkSwappedInDuringSaves()
{
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    QVERIFY(o.f.xml.renameNode(o.list.constData(), "1", "MyBoard"));
    o.reenter();
    o.onboard()->setAsker([](const QString &) { return true; });
    const QString listPath = QFile::decodeName(o.list);
    const QByteArray listBefore = readAll(listPath);
    QVERIFY(!listBefore.isEmpty());
    const QByteArray planted = o.def + ".planted";

    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop.load()) {
            ::unlink(planted.constData());
            if (::symlink(o.list.constData(), planted.constData()) == 0
                && std::rename(planted.constData(), o.def.constData()) == 0)
                ++swaps;
            ::usleep(50);
        }
    });
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    while (rounds < 40 || (clock.elapsed() < 20000 && swaps.load() < 200)) {
        ops->cleanLayer();
        QVERIFY(QMetaObject::invokeMethod(&o.f.page, "onConfigMac"));
        QVERIFY(QMetaObject::invokeMethod(&o.f.page, "onConfigQWERTY"));
        QCoreApplication::processEvents();
        ++rounds;
    }
    stop = true;
    swapper.join();
    ::unlink(planted.constData());
    QVERIFY(swaps.load() > 0);
    QCOMPARE(readAll(listPath), listBefore);
}

#include "tst_OnboardFileSafety.moc"
