// SPDX-License-Identifier: GPL-3.0-or-later
// Every on-board action that writes a file (each edit of a key or a configuration, the entry, the
// import and the export), driven through the main window with its write failing three ways (a
// file size limit, a full disk, the files made unwritable): each leaves the files as they were,
// says it failed and why in a notice that stands until it is read, and the editor shows what the
// files hold, its fields too; a download after a failed edit sends what the files hold.

#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DevicePageOnboard.h"
#include "DevicePageOnboardConfigs.h"
#include "DKeyCombinationPage.h"
#include "DOnboardPage.h"
#include "FileBytes.h"
#include "IsolatedName.h"
#include "OnboardCommands.h"
#include "OnboardDownload.h"
#include "OnboardEditorShown.h"
#include "RecordText.h"
#include "SoftKeyboardButCustom.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>

using writeroads::Road;

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;
constexpr int kKeyA = 4;
constexpr int kKeyB = 5;

// What the editor shows: the configurations in the combo box, the current one, the layer, what
// keys A and B do, the remap page's key and the name in the rename field.
QString editorShown(const WriteFailureWindow &w)
{
    return onboardEditorShown(w, {kKeyA, kKeyB}) + QStringLiteral(" remap ")
           + w.child<QLineEdit>("lineEdit_changForKey")->text() + QStringLiteral(" name ")
           + w.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->text();
}

}  // namespace

class tst_WriteFailuresOnboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void edits_data();
    void edits();
    void entry_data();
    void entry();
    void refusedKeyPages_data();
    void refusedKeyPages();
};

void tst_WriteFailuresOnboard::edits_data()
{
    writeroads::addRoadRows({"set key", "Fn key", "empty key", "restore config", "delete config", "create new",
                             "rename", "clean layer", "layout template", "factory restore", "import", "export"});
}

void tst_WriteFailuresOnboard::edits()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    auto *onboard = w.page->findChild<DevicePageOnboard *>();
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    QVERIFY(onboard && ops);
    onboard->setAsker([](const QString &) { return true; });
    onboard->findChild<OnboardDownload *>()->setAnswerWaitMs(1000);
    QVERIFY(w.click("pushButton_OnboardMode"));
    auto *combo = w.child<QComboBox>("comboBox_OnboardProfile");
    QTRY_VERIFY_WITH_TIMEOUT(w.page->onboardPage() && combo->count() > 0, w.kTimeoutMs);

    const QString folder = QFileInfo(QFile::decodeName(w.page->profileXmlPath())).absolutePath();
    const QByteArray def = QFile::encodeName(folder + QStringLiteral("/OnboardDefaultProFile.xml"));
    xmlInterface xml;
    // Two configurations, the second current, its key A made B: what each action can change.
    if (combo->count() < 2)
        ops->createNew();
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(w.page->currentOnboardConfigIndex(), combo->itemData(1).toInt(), w.kTimeoutMs);
    const QByteArray config = QByteArray::number(w.page->currentOnboardConfigIndex());
    QVERIFY(xml.replaceKeyMapItem(def.constData(), config.constData(), "4", "A", "0", "1", "1", "5"));
    ops->showConfig(w.page->currentOnboardConfigIndex());

    const QString home = g_folders->folder(QStringLiteral("home"));
    const QString exported = home + QStringLiteral("/onboard-import");
    if (!QFileInfo::exists(exported)) {
        QVERIFY(QDir().mkpath(exported));
        QVERIFY(ops->exportTo(exported));
    }
    const QStringList made = QDir(exported).entryList({QStringLiteral("*.xml")}, QDir::Files);
    QVERIFY(!made.isEmpty());
    const QString source = exported + QLatin1Char('/') + made.first();
    ops->openFile = [source] { return source; };
    QVERIFY(QDir().mkpath(home + QStringLiteral("/onboard-export")));
    ops->chooseFolder = [home] { return home + QStringLiteral("/onboard-export"); };

    writeroads::Action a;
    a.notice = [&w] { return w.notice(); };
    a.shown = [&w] { return editorShown(w); };
    a.failed = QStringLiteral("Operate failed");
    if (action == QLatin1String("set key")) {
        ops->keyClicked(kKeyB, QStringLiteral("B"));
        QVERIFY(w.click("toolButton_RemapKey"));
        a.act = [&w] {
            auto *remap = w.page->findChild<DChangeKeyPage *>();
            remap->inputKeyDec(kKeyA);
            remap->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        };
    } else if (action == QLatin1String("Fn key")) {
        ops->keyClicked(kKeyB, QStringLiteral("B"));
        a.act = [&w] { w.click("pushButton_Fn1Key"); };
    } else if (action == QLatin1String("empty key")) {
        a.act = [ops] {
            ops->keyClicked(kKeyA, QStringLiteral("A"));
            ops->emptyKey();
        };
    } else if (action == QLatin1String("restore config")) {
        a.act = [ops] { ops->restoreConfig(); };
    } else if (action == QLatin1String("delete config")) {
        a.act = [ops] { ops->deleteConfig(); };
    } else if (action == QLatin1String("create new")) {
        a.failed = QStringLiteral("Create new config failed");
        a.act = [ops] { ops->createNew(); };
    } else if (action == QLatin1String("rename")) {
        // The rename field opened with the configuration's name.
        ops->modifyName();
        a.act = [&w] {
            w.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Renamed"));
            w.click("pushButton_OnboardSave");
        };
    } else if (action == QLatin1String("clean layer")) {
        a.failed = QStringLiteral("Clean layer failed");
        a.act = [ops] { ops->cleanLayer(); };
    } else if (action == QLatin1String("layout template")) {
        a.failed = QStringLiteral("Fast config failed");
        a.act = [&w] { QVERIFY(QMetaObject::invokeMethod(w.page, "onConfigMac")); };
    } else if (action == QLatin1String("factory restore")) {
        a.failed = QStringLiteral("Restore the factory settings failed");
        a.act = [&w] { w.click("toolButton_RestoreFactorySettings"); };
    } else if (action == QLatin1String("import")) {
        a.failed = QStringLiteral("Import profile failed");
        a.act = [ops] { ops->importConfig(); };
    } else if (action == QLatin1String("export")) {
        a.failed = QStringLiteral("Export profile failed");
        a.act = [ops] { ops->exportConfig(); };
    }
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    if (QTest::currentTestFailed())
        return;
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));

    // A download now sends what the files hold, whatever the page was shown meanwhile.
    emu::clearWritten(w.keyboard);
    w.clearNotice();
    QVERIFY(w.child<QToolButton>("toolButton_OnboardDownload"));
    w.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!onboard->isDownloading(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(w.notice(), QStringLiteral("Download config successful"), w.kTimeoutMs);
    QByteArray entries;
    for (SoftKeyboardButCustom *button : w.page->onboardPage()->getKeyButtonList()) {
        CustomKeyInfo r{};
        setRecordText(r.keyCode, "-1");
        xml.getKeyMapItems(def.constData(), config.constData(), QByteArray::number(button->getKeyDec()).constData(),
                           &r);
        entries += onboardcmd::keyEntry(button->getKeyDec(), &r);
    }
    const QList<QByteArray> expected = onboardcmd::keyTableReports(0, entries);
    for (int packet = 0; packet < expected.size(); ++packet)
        QCOMPARE(emu::onboardKeyReport(w.keyboard, 0, packet), expected.at(packet));
}

void tst_WriteFailuresOnboard::entry_data()
{
    writeroads::addRoadRows({"first entry", "entry, a layer lacking its configuration"});
}

// A keyboard's first entry into on-board mode, whose files cannot be made; an entry that finds a
// layer without the configuration the list names, which cannot be made again: the notice speaks of
// the disk, not of a configuration at fault.
void tst_WriteFailuresOnboard::entry()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    static int units = 0;
    WriteFailureWindow w;
    const QString opened = w.open(QByteArray("entry") + QByteArray::number(units++).rightJustified(27, '0'));
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    writeroads::Action a;
    a.notice = [&w] { return w.notice(); };
    a.shown = [&w] { return w.child<QComboBox>("comboBox_OnboardProfile")->currentText(); };
    a.failed = QStringLiteral("Operate failed");
    a.act = [&w] { w.click("pushButton_OnboardMode"); };
    if (action != QLatin1String("first entry")) {
        QVERIFY(w.click("pushButton_OnboardMode"));
        QTRY_VERIFY_WITH_TIMEOUT(w.child<QComboBox>("comboBox_OnboardProfile")->count() > 0, w.kTimeoutMs);
        QVERIFY(w.click("pushButton_AppMode"));
        const QString folder = QFileInfo(QFile::decodeName(w.page->profileXmlPath())).absolutePath();
        xmlInterface xml;
        QVERIFY(xml.deleteNodeByValue(QFile::encodeName(folder + QStringLiteral("/OnboardFN1ProFile.xml")).constData(),
                                      "1"));
    }
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    if (QTest::currentTestFailed())
        return;
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
}

void tst_WriteFailuresOnboard::refusedKeyPages_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"key", "combination", "media", "mouse button", "macro"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A key page's save that the look at the on-board files refuses before writing (the list made a
// FIFO meanwhile): nothing is written, the notice says why, and the page's fields show what the
// layer holds again, not the choice that was refused.
void tst_WriteFailuresOnboard::refusedKeyPages()
{
    QFETCH(QString, kind);
    static int units = 0;
    WriteFailureWindow w;
    const QString opened = w.open(QByteArray("refused") + QByteArray::number(units++).rightJustified(25, '0'));
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    auto *ops = w.page->findChild<DevicePageOnboardConfigs *>();
    QVERIFY(ops);
    QVERIFY(w.click("pushButton_OnboardMode"));
    QTRY_VERIFY_WITH_TIMEOUT(w.page->onboardPage() && w.child<QComboBox>("comboBox_OnboardProfile")->count() > 0,
                             w.kTimeoutMs);
    const QString folder = QFileInfo(QFile::decodeName(w.page->profileXmlPath())).absolutePath();
    const QString def = folder + QStringLiteral("/OnboardDefaultProFile.xml");
    const QString list = folder + QStringLiteral("/brivexOnboardProFile.xml");
    const QByteArray config = QByteArray::number(w.page->currentOnboardConfigIndex());
    // Key A made B in the layer shown; a macro in the library for the macro page to offer.
    xmlInterface xml;
    QVERIFY(
        xml.replaceKeyMapItem(QFile::encodeName(def).constData(), config.constData(), "4", "A", "0", "1", "1", "5"));
    const QByteArray library =
        QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml"));
    QList<IndexNameInfo> macros;
    xml.getMacroList(library.constData(), &macros);
    if (macros.isEmpty())
        QVERIFY(xml.addMacroNode(library.constData(), "1", "Macro1"));
    ops->showConfig(w.page->currentOnboardConfigIndex());

    ops->keyClicked(kKeyA, QStringLiteral("A"));
    const QMap<QString, const char *> tools{{"key", "toolButton_RemapKey"},
                                            {"combination", "toolButton_CombinationKey"},
                                            {"media", "toolButton_Multimedia"},
                                            {"mouse button", "toolButton_Mouse"},
                                            {"macro", "toolButton_Macro"}};
    QVERIFY(w.click(tools.value(kind)));
    QWidget *shownPage = w.child<QStackedWidget>("stackedWidget_Customize")->currentWidget();
    QVERIFY(shownPage);
    auto *ok = shownPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    QVERIFY(ok);
    // The page's choice, made as a user makes it (in on-board mode a choice of a key or a macro is
    // saved as it is made), then OK.
    std::function<void()> choose;
    if (kind == QLatin1String("key")) {
        choose = [&w] { w.page->findChild<DChangeKeyPage *>()->inputKeyDec(6); };
    } else if (kind == QLatin1String("combination")) {
        choose = [&w] {
            auto *combination = w.page->findChild<DKeyCombinationPage *>();
            combination->inputKeyDec(224);
            combination->inputKeyDec(6);
        };
    } else {
        // The last choice: none of these pages has it for a remapped key.
        const QList<QRadioButton *> choices = shownPage->findChildren<QRadioButton *>();
        QVERIFY(!choices.isEmpty());
        QRadioButton *last = choices.last();
        choose = [last] { last->click(); };
    }
    const QString fieldsBefore = fieldsShown(shownPage);
    const QByteArray defBefore = readAll(def);

    QVERIFY(QFile::remove(list));
    QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    w.clearNotice();
    choose();
    ok->click();
    QTRY_COMPARE_WITH_TIMEOUT(w.notice(),
                              QStringLiteral("Operate failed: ") + isolated(QStringLiteral("brivexOnboardProFile.xml"))
                                  + QStringLiteral(" is not a regular file."),
                              w.kTimeoutMs);
    QCOMPARE(readAll(def), defBefore);
    QCOMPARE(fieldsShown(shownPage), fieldsBefore);
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
    QVERIFY(QFile::remove(list));
}

QTEST_MAIN(tst_WriteFailuresOnboard)
#include "tst_WriteFailuresOnboard.moc"
