// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board actions that write several files, or one file more than once, driven through the
// main window: with any one of their save steps failing (or every step from one on, as a disk that
// fills up), each leaves the three files byte for byte as they were, says it failed and why, shows
// what the files hold, and a download afterwards sends what the files hold. Around them: a layer
// that keeps a configuration its list lost is never taken for a new one, the cases of files that
// cannot be changed, and the actions that must not need the temporary folder.

#include "DChangeKeyPage.h"
#include "DevicePageOnboard.h"
#include "DevicePageOnboardConfigs.h"
#include "DOnboardPage.h"
#include "IsolatedName.h"
#include "KilledBeforeEachStep.h"
#include "OnboardCommands.h"
#include "OnboardDownload.h"
#include "OnboardEditorShown.h"
#include "RecordText.h"
#include "SoftKeyboardButCustom.h"
#include "UserSettings.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/mount.h>

using writeroads::Road;

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;
constexpr int kKeyA = 4;
constexpr int kKeyB = 5;

// What the editor shows: the configurations in the combo box, the current one, the layer, and
// what keys A and B do.
QString editorShown(const WriteFailureWindow &w)
{
    return onboardEditorShown(w, {kKeyA, kKeyB});
}

// The keyboard's folder of files.
QString folderOf(const WriteFailureWindow &w)
{
    return QFileInfo(QFile::decodeName(w.page->profileXmlPath())).absolutePath();
}

QByteArray layerFile(const WriteFailureWindow &w, int layer)
{
    return QFile::encodeName(
        folderOf(w)
        + (layer == 0 ? QStringLiteral("/OnboardDefaultProFile.xml") : QStringLiteral("/OnboardFN1ProFile.xml")));
}

QByteArray listFile(const WriteFailureWindow &w)
{
    return QFile::encodeName(folderOf(w) + QStringLiteral("/brivexOnboardProFile.xml"));
}

// Downloads the current configuration: empty when it succeeded and the keyboard holds, in both
// layers, what the files give; otherwise what went wrong.
QString downloadSendsTheFiles(WriteFailureWindow &w)
{
    auto *onboard = w.page->findChild<DevicePageOnboard *>();
    emu::clearWritten(w.keyboard);
    w.clearNotice();
    w.child<QToolButton>("toolButton_OnboardDownload")->click();
    const QString notice = waitFor::until([&] { return onboard->isDownloading() ? QString() : w.notice(); },
                                          [](const QString &text) { return !text.isEmpty(); }, 60000);
    if (notice != QLatin1String("Download config successful"))
        return QStringLiteral("the download says \"%1\"").arg(notice);
    xmlInterface xml;
    const QByteArray key = QByteArray::number(w.page->currentOnboardConfigIndex());
    for (int layer = 0; layer < 2; ++layer) {
        QByteArray entries;
        for (SoftKeyboardButCustom *button : w.page->onboardPage()->getKeyButtonList()) {
            CustomKeyInfo r{};
            setRecordText(r.keyCode, "-1");
            xml.getKeyMapItems(layerFile(w, layer).constData(), key.constData(),
                               QByteArray::number(button->getKeyDec()).constData(), &r);
            entries += onboardcmd::keyEntry(button->getKeyDec(), &r);
        }
        const QList<QByteArray> expected = onboardcmd::keyTableReports(layer, entries);
        for (int packet = 0; packet < expected.size(); ++packet) {
            if (emu::onboardKeyReport(w.keyboard, layer, packet) != expected.at(packet))
                return QStringLiteral("the keyboard's layer %1, packet %2 is not what the files hold")
                    .arg(layer)
                    .arg(packet);
        }
    }
    return {};
}

// A keyboard of its own in on-board mode: two configurations, the second current, its key A made
// B in the Default layer and its key B the FN1 key in both layers. Empty when so.
QString openWithTwoConfigurations(WriteFailureWindow &w)
{
    static int units = 0;
    const QString opened = w.open(QByteArray("whole") + QByteArray::number(units++).rightJustified(27, '0'));
    if (!opened.isEmpty())
        return opened;
    if (!w.show(w.keyboard))
        return QStringLiteral("the keyboard's page did not load");
    auto *onboard = w.page->findChild<DevicePageOnboard *>();
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    onboard->findChild<OnboardDownload *>()->setAnswerWaitMs(1000);
    w.click("pushButton_OnboardMode");
    auto *combo = w.child<QComboBox>("comboBox_OnboardProfile");
    if (!QTest::qWaitFor([&] { return w.page->onboardPage() && combo->count() == 1; }, w.kTimeoutMs))
        return QStringLiteral("on-board mode did not show its first configuration");
    ops->createNew();
    if (combo->count() != 2 || w.page->currentOnboardConfigIndex() != 2)
        return QStringLiteral("the second configuration was not made: ") + w.notice();
    xmlInterface xml;
    if (!xml.replaceKeyMapItem(layerFile(w, 0).constData(), "2", "4", "A", "0", "1", "1", "5")
        || !xml.replaceKeyMapItem(layerFile(w, 0).constData(), "2", "5", "B", "0", "1", "1", "-20")
        || !xml.replaceKeyMapItem(layerFile(w, 1).constData(), "2", "5", "B", "0", "1", "1", "-20"))
        return QStringLiteral("the keys could not be set");
    ops->showConfig(2);
    return {};
}

}  // namespace

class tst_WholeOnboardOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/whole-onboard"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void eachStepFailing_data();
    void eachStepFailing();
    void killedBeforeEachStep_data();
    void killedBeforeEachStep();
    void leftoverIsNoNewConfiguration();
    void twoCopiesOfAConfiguration_data();
    void twoCopiesOfAConfiguration();
    void unchangeableLayers_data();
    void unchangeableLayers();
    void temporaryFolderUnusable_data();
    void temporaryFolderUnusable();
};

void tst_WholeOnboardOperations::eachStepFailing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("onward");  // every step from the failing one on fails
    for (const char *action : {"create new", "delete config", "restore config", "layout template", "import", "Fn key",
                               "empty FN1 key", "FN1 key remapped", "clean layer", "factory restore", "first entry",
                               "entry, both layers lacking the configuration"}) {
        QTest::addRow("%s, one step failing", action) << QString::fromLatin1(action) << false;
        QTest::addRow("%s, every step from one on failing", action) << QString::fromLatin1(action) << true;
    }
}

void tst_WholeOnboardOperations::eachStepFailing()
{
    QFETCH(QString, action);
    QFETCH(bool, onward);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const bool entry = action.contains(QLatin1String("entry"));
    writeroads::Action a;
    a.notice = [&w] { return w.notice(); };
    a.shown = [&w] { return editorShown(w); };
    a.failed = QStringLiteral("Operate failed");
    QString succeeded;
    QString downloads;  // what the first download that did not send the files said
    if (entry) {
        static int units = 0;
        const QString opened = w.open(QByteArray("entry") + QByteArray::number(units++).rightJustified(27, '0'));
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QVERIFY(w.show(w.keyboard));
        if (action != QLatin1String("first entry")) {
            QVERIFY(w.click("pushButton_OnboardMode"));
            QTRY_VERIFY_WITH_TIMEOUT(w.child<QComboBox>("comboBox_OnboardProfile")->count() > 0, w.kTimeoutMs);
            QVERIFY(w.click("pushButton_AppMode"));
            xmlInterface xml;
            for (int layer = 0; layer < 2; ++layer)
                QVERIFY(xml.deleteNodeByValue(layerFile(w, layer).constData(), "1"));
        }
        a.shown = [&w] { return w.child<QComboBox>("comboBox_OnboardProfile")->currentText(); };
        a.act = [&w] { w.click("pushButton_OnboardMode"); };
        a.after = [&w] { w.click("pushButton_AppMode"); };
    } else {
        const QString opened = openWithTwoConfigurations(w);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        auto *onboard = w.page->findChild<DevicePageOnboard *>();
        auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
        // Yes to the factory restore, No to keeping the FN1 keys: the clean reaches both layers.
        onboard->setAsker([](const QString &text) { return text.contains(QLatin1String("factory")); });
        // After every run, failed or not, a download sends what the files hold.
        a.after = [&w, &downloads] {
            if (downloads.isEmpty())
                downloads = downloadSendsTheFiles(w);
        };
        if (action == QLatin1String("create new")) {
            a.failed = QStringLiteral("Create new config failed");
            succeeded = QStringLiteral("Create new config successful");
            a.act = [ops] { ops->createNew(); };
        } else if (action == QLatin1String("delete config")) {
            succeeded = QStringLiteral("Delete config successful");
            a.act = [ops] { ops->deleteConfig(); };
        } else if (action == QLatin1String("restore config")) {
            succeeded = QStringLiteral("Restore config successful");
            a.act = [ops] { ops->restoreConfig(); };
        } else if (action == QLatin1String("layout template")) {
            a.failed = QStringLiteral("Fast config failed");
            succeeded = QStringLiteral("Fast config successful");
            a.act = [&w] { QVERIFY(QMetaObject::invokeMethod(w.page, "onConfigMac")); };
        } else if (action == QLatin1String("import")) {
            const QString exported = g_folders->folder(QStringLiteral("home")) + QStringLiteral("/onboard-import");
            if (!QFileInfo::exists(exported)) {
                QVERIFY(QDir().mkpath(exported));
                QVERIFY(ops->exportTo(exported));
            }
            const QStringList made = QDir(exported).entryList({QStringLiteral("*.xml")}, QDir::Files);
            QVERIFY(!made.isEmpty());
            const QString source = exported + QLatin1Char('/') + made.first();
            ops->openFile = [source] { return source; };
            a.failed = QStringLiteral("Import profile failed");
            succeeded = QStringLiteral("Import profile successful");
            a.act = [ops] { ops->importConfig(); };
        } else if (action == QLatin1String("Fn key")) {
            succeeded = QStringLiteral("Set FN1 key successful");
            a.act = [&w, ops] {
                ops->keyClicked(kKeyA, QStringLiteral("A"));
                w.click("pushButton_Fn1Key");
            };
        } else if (action == QLatin1String("empty FN1 key")) {
            succeeded = QStringLiteral("Empty the key successful");
            a.act = [ops] {
                ops->keyClicked(kKeyB, QStringLiteral("B"));
                ops->emptyKey();
            };
        } else if (action == QLatin1String("FN1 key remapped")) {
            // Key B, the FN1 key of both layers, made A in the Default layer: it switches in
            // neither layer any more, both files changed in one save.
            succeeded = QStringLiteral("Operate successful");
            ops->keyClicked(kKeyB, QStringLiteral("B"));
            QVERIFY(w.click("toolButton_RemapKey"));
            a.act = [&w] {
                auto *remap = w.page->findChild<DChangeKeyPage *>();
                remap->inputKeyDec(kKeyA);
                remap->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
            };
        } else if (action == QLatin1String("clean layer")) {
            a.failed = QStringLiteral("Clean layer failed");
            succeeded = QStringLiteral("Clean layer successful");
            a.act = [ops] { ops->cleanLayer(); };
        } else if (action == QLatin1String("factory restore")) {
            // Key A a key of the FN1 layer's own, which only the FN1 layer's clean takes away: a
            // restore whose template reached the files without that clean is seen half done.
            xmlInterface xml;
            QVERIFY(xml.replaceKeyMapItem(layerFile(w, 1).constData(), "2", "4", "A", "0", "1", "1", "6"));
            ops->showConfig(2);
            a.failed = QStringLiteral("Restore the factory settings failed");
            succeeded = QStringLiteral("Restore the factory settings successful");
            a.act = [&w] { w.click("toolButton_RestoreFactorySettings"); };
        }
    }
    w.clearNotice();
    int steps = 0;
    const auto clear = [&w] { w.clearNotice(); };
    const QString faults =
        writeroads::failsWholeAtEachStep(g_folders->root(), a, succeeded, clear, &steps,
                                         onward ? writeroads::StepFailing::Onward : writeroads::StepFailing::Alone);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(downloads.isEmpty(), qPrintable(downloads));
    // Every one of these writes more than one file: two steps (a write and a move) for each.
    QVERIFY2(steps >= 4, qPrintable(QStringLiteral("%1 steps").arg(steps)));
}

void tst_WholeOnboardOperations::killedBeforeEachStep_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : {"create new", "delete config", "import", "Fn key"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// Killed before any step of its save (the commit record's own included), then started again: the
// three files hold what they held before or what the whole action leaves, never a layer of one and
// a list of the other.
void tst_WholeOnboardOperations::killedBeforeEachStep()
{
    QFETCH(QString, action);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = openWithTwoConfigurations(w);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    std::function<void()> act;
    if (action == QLatin1String("create new")) {
        act = [ops] { ops->createNew(); };
    } else if (action == QLatin1String("delete config")) {
        act = [ops] { ops->deleteConfig(); };
    } else if (action == QLatin1String("import")) {
        const QString exported = g_folders->folder(QStringLiteral("home")) + QStringLiteral("/onboard-killed-import");
        QVERIFY(QDir().mkpath(exported));
        QVERIFY(ops->exportTo(exported));
        const QStringList made = QDir(exported).entryList({QStringLiteral("*.xml")}, QDir::Files);
        QVERIFY(!made.isEmpty());
        const QString source = exported + QLatin1Char('/') + made.first();
        ops->openFile = [source] { return source; };
        act = [ops] { ops->importConfig(); };
    } else {
        ops->keyClicked(kKeyA, QStringLiteral("A"));
        act = [&w] { w.click("pushButton_Fn1Key"); };
    }
    int steps = 0;
    const QString faults =
        writeroads::wholeWhenKilledBeforeEachStep(g_folders->root(), UserSettings::folder(), act, &steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Both layers at least, and the record of the commit.
    // Both layers at least: each file's write, sync and move, the record's write, sync, move and
    // removal, and the folders' syncs.
    QVERIFY2(steps >= 12, qPrintable(QStringLiteral("%1 steps").arg(steps)));
}

// A configuration that a layer kept after the list lost it (as an earlier version's failed delete
// left it) is not taken for a new one: Create New takes an index none of the three files holds.
void tst_WholeOnboardOperations::leftoverIsNoNewConfiguration()
{
    WriteFailureWindow w;
    const QString opened = openWithTwoConfigurations(w);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    auto *combo = w.child<QComboBox>("comboBox_OnboardProfile");
    xmlInterface xml;
    QVERIFY(xml.deleteNodeByValue(listFile(w).constData(), "2"));
    QVERIFY(w.click("pushButton_AppMode"));
    QVERIFY(w.click("pushButton_OnboardMode"));
    QTRY_COMPARE_WITH_TIMEOUT(combo->count(), 1, w.kTimeoutMs);

    w.clearNotice();
    ops->createNew();
    QCOMPARE(w.notice(), QStringLiteral("Create new config successful"));
    QCOMPARE(w.page->currentOnboardConfigIndex(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("NewConfig3"));
    // A new configuration: key A does nothing, and a download sends that.
    QCOMPARE(w.page->onboardPage()->getKeyButtonMap().value(kKeyA)->getFunctionText(), QString());
    const QString sent = downloadSendsTheFiles(w);
    QVERIFY2(sent.isEmpty(), qPrintable(sent));
}

// A layer that holds a configuration twice (as a template whose second save failed left it in an
// earlier version): what replaces or removes the configuration leaves no copy of the old one, so
// the view and a download never fall back on it.
void tst_WholeOnboardOperations::twoCopiesOfAConfiguration_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("left");  // the names of configuration 2 the Default layer holds after it
    QTest::newRow("layout template") << QStringLiteral("layout template") << QStringList{QStringLiteral("Profile_Mac")};
    QTest::newRow("restore config") << QStringLiteral("restore config") << QStringList{QStringLiteral("Profile2")};
    QTest::newRow("delete config") << QStringLiteral("delete config") << QStringList();
}

void tst_WholeOnboardOperations::twoCopiesOfAConfiguration()
{
    QFETCH(QString, action);
    QFETCH(QStringList, left);
    WriteFailureWindow w;
    const QString opened = openWithTwoConfigurations(w);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    xmlInterface xml;
    const QByteArray def = layerFile(w, 0);
    QVERIFY(xml.copyProfileWithIndex(def.constData(), 2, def.constData(), "2"));
    // The names of every copy in the file (the store's list names an index once).
    const auto namesOfTwo = [&def] {
        QFile file(QFile::decodeName(def));
        QStringList names;
        if (!file.open(QIODevice::ReadOnly))
            return names;
        static const QRegularExpression copy(QStringLiteral("<config index=\"2\" name=\"([^\"]*)\""));
        for (auto it = copy.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            names << it.next().captured(1);
        return names;
    };
    QCOMPARE(namesOfTwo().size(), 2);
    w.clearNotice();
    if (action == QLatin1String("layout template"))
        QVERIFY(QMetaObject::invokeMethod(w.page, "onConfigMac"));
    else if (action == QLatin1String("restore config"))
        ops->restoreConfig();
    else
        ops->deleteConfig();
    QVERIFY2(!w.notice().contains(QLatin1String("failed")), qPrintable(w.notice()));
    QCOMPARE(namesOfTwo(), left);
    if (!left.isEmpty()) {
        const QString key = w.page->onboardPage()->getKeyButtonMap().value(kKeyA)->getFunctionText();
        QVERIFY2(key != QLatin1String("B"), "key A shows the old copy's function");
    }
    const QString sent = downloadSendsTheFiles(w);
    QVERIFY2(sent.isEmpty(), qPrintable(sent));
}

// Layer files that cannot be changed (immutable, even for root): Delete and Create New fail whole,
// say which file may not be changed, and what follows takes nothing of the configuration for its own.
void tst_WholeOnboardOperations::unchangeableLayers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("frozen");  // the layers made immutable
    QTest::addColumn<QString>("named");      // the file the notice names
    QTest::newRow("delete, both layers immutable")
        << QStringLiteral("delete") << QList<int>{0, 1} << QStringLiteral("OnboardDefaultProFile.xml");
    QTest::newRow("create new, the FN1 layer immutable")
        << QStringLiteral("create new") << QList<int>{1} << QStringLiteral("OnboardFN1ProFile.xml");
}

void tst_WholeOnboardOperations::unchangeableLayers()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, frozen);
    QFETCH(QString, named);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = openWithTwoConfigurations(w);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    auto *combo = w.child<QComboBox>("comboBox_OnboardProfile");
    const QString shownBefore = editorShown(w);
    const QMap<QString, QByteArray> before = writeroads::filesUnder(g_folders->root());
    for (int layer : frozen) {
        if (!setImmutable(QFile::decodeName(layerFile(w, layer)), true))
            QSKIP("the file system here cannot make a file immutable");
    }
    w.clearNotice();
    if (action == QLatin1String("delete"))
        ops->deleteConfig();
    else
        ops->createNew();
    for (int layer : frozen)
        QVERIFY(setImmutable(QFile::decodeName(layerFile(w, layer)), false));
    const QString failed = action == QLatin1String("delete") ? QStringLiteral("Operate failed")
                                                             : QStringLiteral("Create new config failed");
    // Of the three files, the one that may not be changed is named.
    QCOMPARE(w.notice(), failed + QStringLiteral(": the program may not change ") + isolated(named) + QLatin1Char('.'));
    QCOMPARE(writeroads::differences(before, writeroads::filesUnder(g_folders->root())), QString());
    QCOMPARE(editorShown(w), shownBefore);

    // The next Create New makes a configuration of its own: nothing of configuration 2's keys.
    w.clearNotice();
    ops->createNew();
    QCOMPARE(w.notice(), QStringLiteral("Create new config successful"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(w.page->currentOnboardConfigIndex(), 3);
    QCOMPARE(w.page->onboardPage()->getKeyButtonMap().value(kKeyA)->getFunctionText(), QString());
    const QString sent = downloadSendsTheFiles(w);
    QVERIFY2(sent.isEmpty(), qPrintable(sent));
}

// The on-board Restore and the layout templates need nothing of the temporary folder: they work
// with TMPDIR at a full or an immutable folder.
void tst_WholeOnboardOperations::temporaryFolderUnusable_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("road");
    for (const char *action : {"restore config", "layout template", "factory restore"}) {
        QTest::addRow("%s, TMPDIR full", action) << QString::fromLatin1(action) << int(Road::DiskFull);
        QTest::addRow("%s, TMPDIR immutable", action) << QString::fromLatin1(action) << int(Road::Unwritable);
    }
}

void tst_WholeOnboardOperations::temporaryFolderUnusable()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = openWithTwoConfigurations(w);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    auto *onboard = w.page->findChild<DevicePageOnboard *>();
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    onboard->setAsker([](const QString &) { return true; });

    // A temporary folder of its own, beside the program's folders: a small tmpfs to fill, or a folder
    // made immutable.
    const QString temporary = QDir::tempPath() + QStringLiteral("/whole-onboard-tmp");
    QVERIFY(QDir().mkpath(temporary));
    bool mounted = false;
    if (Road(road) == Road::DiskFull) {
        mounted = ::mount("tmpfs", QFile::encodeName(temporary).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        QVERIFY2(mounted, strerror(errno));
    }
    const QByteArray tmpdirBefore = qgetenv("TMPDIR");
    {
        writeroads::Fault fault(Road(road), temporary);
        const QString made = fault.begin();
        QVERIFY2(made.isEmpty(), qPrintable(made));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        w.clearNotice();
        if (action == QLatin1String("restore config"))
            ops->restoreConfig();
        else if (action == QLatin1String("layout template"))
            QVERIFY(QMetaObject::invokeMethod(w.page, "onConfigMac"));
        else
            w.click("toolButton_RestoreFactorySettings");
        if (tmpdirBefore.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdirBefore);
    }
    if (mounted)
        ::umount2(QFile::encodeName(temporary).constData(), MNT_DETACH);
    const QString succeeded = action == QLatin1String("restore config") ? QStringLiteral("Restore config successful")
                              : action == QLatin1String("layout template")
                                  ? QStringLiteral("Fast config successful")
                                  : QStringLiteral("Restore the factory settings successful");
    QCOMPARE(w.notice(), succeeded);
    xmlInterface xml;
    ProfileConfigInfo info{};
    xml.getProfileInfo(layerFile(w, 0).constData(), "2", &info);
    const QByteArray name = action == QLatin1String("restore config")    ? QByteArray("Profile2")
                            : action == QLatin1String("layout template") ? QByteArray("Profile_Mac")
                                                                         : QByteArray("Profile_QWERTY");
    QCOMPARE(QByteArray(info.name), name);
    QVERIFY(!xml.hasKeyMapItem(layerFile(w, 1).constData(), "2", "5"));
}

QTEST_MAIN(tst_WholeOnboardOperations)
#include "tst_WholeOnboardOperations.moc"
