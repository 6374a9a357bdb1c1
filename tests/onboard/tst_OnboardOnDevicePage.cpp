// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board editor on the device page with an emulated keyboard: the first entry into
// on-board mode makes the files (a configuration with the QWERTY template in the Default layer,
// quietly), the view shows the layer's functions, the layer buttons switch what it shows, and the
// explanation popup lives only while the pointer rests on its button.
#include "OnboardPageFixture.h"

#include "DChangeKeyPage.h"
#include "DKeyCombinationPage.h"

#include <QAbstractButton>

class tst_OnboardOnDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }
    void firstEntry_data();
    void firstEntry();
    void explainPopup();
    void download_data();
    void download();
    void unplugMidDownload();
    void downloadNotTakenFails_data();
    void downloadNotTakenFails();
    void elevenMacroKeys();
    void factoryRestore_data();
    void factoryRestore();
    void configurations();
    void exportNames_data();
    void exportNames();
    void namesThroughRenameAndExport_data();
    void namesThroughRenameAndExport();
    void explainLeavesMenu();
    void deviceSwitchEndsDownload();
    void cleanLayerAndEmptyKey_data();
    void cleanLayerAndEmptyKey();
    void hostileImport();
    void hostileFilesAroundImportAndExport();
    void importNeedsKeyRecords_data();
    void importNeedsKeyRecords();
    void operationLogLines_data();
    void operationLogLines();
    void mouseShownEndsTheView();
    void exportImportsAgain_data();
    void exportImportsAgain();
    void importRefusesEveryRecordForNoKey_data();
    void importRefusesEveryRecordForNoKey();
    void downloadRefusesARecordForNoKey_data();
    void downloadRefusesARecordForNoKey();
    void emptiedLayerDownloadsAndImports_data();
    void emptiedLayerDownloadsAndImports();
    void aClickShowsTheKeysFunction_data();
    void aClickShowsTheKeysFunction();
};

void tst_OnboardOnDevicePage::firstEntry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("fn1Codes");
    QTest::newRow("ZK87A") << QStringLiteral("ZK87A") << QList<int>{-10};
    QTest::newRow("ZK87R") << QStringLiteral("ZK87R") << QList<int>{251, 41};
}

void tst_OnboardOnDevicePage::firstEntry()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, fn1Codes);
    emu::DeviceSpec spec = emu::keyboardSpec(model);
    spec.serial = QByteArray(32, 'k');
    const emu::DeviceId kb = emu::plug(spec);
    PageFixture f;
    f.page.setHidStructInfoList({deviceRecord(kb, model)});
    QTRY_VERIFY_WITH_TIMEOUT(!f.page.profileXmlPath().isEmpty(), kLoadTimeoutMs);
    auto *notice = f.page.findChild<CbNotice *>();
    const QString noticeBefore = notice->text();

    f.child<QPushButton>("pushButton_OnboardMode")->click();
    QVERIFY(f.page.onboardPage());
    QCOMPARE(f.page.onboardPage()->keyboardModel(), model);
    QCOMPARE(notice->text(), noticeBefore);  // no toast on the quiet first entry

    const QString folder = QFileInfo(QFile::decodeName(f.page.profileXmlPath())).absolutePath();
    const QByteArray def = QFile::encodeName(folder + QStringLiteral("/OnboardDefaultProFile.xml"));
    const QByteArray fn1 = QFile::encodeName(folder + QStringLiteral("/OnboardFN1ProFile.xml"));
    ProfileConfigInfo info{};
    f.xml.getProfileInfo(def.constData(), "1", &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Profile_QWERTY"));
    QStringList codes;
    f.xml.getKeyMapCodes(fn1.constData(), "1", &codes);
    QStringList expected;
    for (int code : fn1Codes)
        expected << QString::number(code);
    QCOMPARE(codes, expected);

    // Default layer: every key sends itself.
    QCOMPARE(functionOf(f.page, 4).section(QLatin1Char(':'), 0, 0), QStringLiteral("0"));
    QCOMPARE(functionOf(f.page, 225).section(QLatin1Char(':'), 0, 0), QStringLiteral("0"));
    // FN1 layer: only its first records; layer 2 shows nothing and reads no file.
    f.child<QPushButton>("pushButton_FN1")->click();
    QCOMPARE(f.page.onboardLayer(), 1);
    QCOMPARE(functionOf(f.page, 4), QStringLiteral("-1:"));
    QCOMPARE(functionOf(f.page, fn1Codes.first()).section(QLatin1Char(':'), 0, 0), QStringLiteral("0"));
    f.child<QPushButton>("pushButton_Default")->click();
    QCOMPARE(f.page.onboardLayer(), 0);
    QCOMPARE(functionOf(f.page, 4).section(QLatin1Char(':'), 0, 0), QStringLiteral("0"));

    f.child<QPushButton>("pushButton_AppMode")->click();
    QVERIFY(!f.page.onboardPage());
}

void tst_OnboardOnDevicePage::explainPopup()
{
    QPointer<ArrowWidget> popup;
    {
        PageFixture f;
        auto *button = f.child<QToolButton>("toolButton_Explain");
        QVERIFY(button);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &enter);
        popup = f.page.explainPopup();
        QVERIFY(popup);
        QCoreApplication::sendEvent(button, &enter);  // a second entry replaces the first
        QVERIFY(!popup);
        popup = f.page.explainPopup();
        QVERIFY(popup);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!popup);
        QCoreApplication::sendEvent(button, &enter);
        popup = f.page.explainPopup();
        QVERIFY(popup);
    }
    QVERIFY(!popup);  // gone with the page
}

void tst_OnboardOnDevicePage::download_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("lateAnswers");
    QTest::newRow("ZK87A") << QStringLiteral("ZK87A") << false;
    QTest::newRow("ZK87R, late answers") << QStringLiteral("ZK87R") << true;
}

void tst_OnboardOnDevicePage::download()
{
    QFETCH(QString, model);
    QFETCH(bool, lateAnswers);
    Onboard o(model);
    // Late: the keyboard answers a 0x19 report only when it is written again, so after its first
    // wait ran out and with the waits of the resends still left. The answer follows the program's
    // own sends, however busy the machine (a fixed answer delay counts from the write, and the
    // write itself can lag; a test that watched for the resend would add its own lag).
    emu::acknowledgeOnlyWhenSentAgain(o.kb, lateAnswers);
    if (lateAnswers)  // every report is sent again: at the program's own pace
        o.onboard()->findChild<OnboardDownload *>()->setAnswerWaitMs(OnboardDownload::kAnswerWaitMs);
    auto *button = o.f.child<QToolButton>("toolButton_OnboardDownload");
    button->click();
    QCOMPARE(o.label(), QStringLiteral("Write Start"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!o.f.child("comboBox_OnboardProfile")->isEnabled());
    QVERIFY(!o.f.child("pushButton_AppMode")->isEnabled());
    QVERIFY(!o.f.page.onboardPage()->isEnabled());
    QVERIFY(o.onboard()->isDownloading());
    button->click();  // disabled: no second download
    o.onboard()->startDownload();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 60000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    if (lateAnswers) {
        // Every one of the 50 0x19 reports was sent again before its answer.
        const QVector<emu::WrittenReport> sent = emu::writtenCommand(o.kb, 0x19);
        int sentAgain = 0;
        for (int i = 1; i < sent.size(); ++i)
            sentAgain += sent.at(i).data == sent.at(i - 1).data && (i < 2 || sent.at(i - 2).data != sent.at(i).data);
        QCOMPARE(sentAgain, 50);
    }
    QVERIFY(button->isEnabled());
    QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 20);
    QCOMPARE(emu::writtenCommand(o.kb, 0x19).size() >= 50, true);
    for (int layer = 0; layer < 2; ++layer) {
        const QList<QByteArray> expected = o.expectedKeyTable(layer);
        QCOMPARE(expected.size(), 10);
        for (int packet = 0; packet < 10; ++packet)
            QCOMPARE(emu::onboardKeyReport(o.kb, layer, packet).toHex(), expected.at(packet).toHex());
    }
    for (int number = 0; number < 10; ++number) {
        const QList<QByteArray> empty = onboardcmd::emptyMacroReports(number);
        for (int part = 0; part < 5; ++part)
            QCOMPARE(emu::onboardMacroReport(o.kb, number, part).toHex(), empty.at(part).toHex());
    }
}

void tst_OnboardOnDevicePage::unplugMidDownload()
{
    Onboard o(QStringLiteral("ZK87A"));
    const QByteArray before = o.files();
    emu::delayAcknowledgements(o.kb, std::chrono::milliseconds(30));
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(emu::writtenCommand(o.kb, 0x19).size() >= 3, 30000);
    emu::unplug(o.kb);
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 30000);
    QCOMPARE(o.label(), QStringLiteral("Onboard Download [Failed]"));
    QCOMPARE(o.files(), before);
}

void tst_OnboardOnDevicePage::downloadNotTakenFails_data()
{
    QTest::addColumn<bool>("keyTablesFail");   // every 0x18 write fails
    QTest::addColumn<QByteArray>("answer");    // what the keyboard answers to a 0x19 report, nothing when empty
    QTest::addColumn<bool>("onlyFirstTwice");  // the first 0x19 report is answered twice, no other one
    QTest::addColumn<int>("macroReports");     // distinct 0x19 reports sent; -1: not counted

    QByteArray otherId(64, '\0');
    otherId[0] = 2;
    otherId[1] = 0x19;
    QTest::newRow("key table writes fail") << true << QByteArray() << false << -1;
    QTest::newRow("two-byte answers") << false << QByteArray("\x01\x19", 2) << false << 1;
    QTest::newRow("answers of report id 2") << false << otherId << false << 1;
    QTest::newRow("a second answer to one report") << false << QByteArray() << true << 2;
}

// A download whose reports the keyboard did not take, or did not acknowledge, is no success:
// a failed key-table write, an answer that is short or of another report id, and a second answer
// to one report acknowledge nothing.
void tst_OnboardOnDevicePage::downloadNotTakenFails()
{
    QFETCH(bool, keyTablesFail);
    QFETCH(QByteArray, answer);
    QFETCH(bool, onlyFirstTwice);
    QFETCH(int, macroReports);

    Onboard o(QStringLiteral("ZK87A"));
    emu::failWritesOfCommand(o.kb, 0x18, keyTablesFail);
    emu::dropAcknowledgements(o.kb, !keyTablesFail);
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    int answered = 0;
    QElapsedTimer waiting;
    waiting.start();
    while (o.onboard()->isDownloading() && waiting.elapsed() < 60000) {
        const int sent = emu::writtenCommand(o.kb, 0x19).size();
        for (; answered < sent; ++answered) {
            if (!answer.isEmpty())
                emu::injectRaw(o.kb, answer);
            if (onlyFirstTwice && answered == 0) {
                const QByteArray echo = emu::writtenCommand(o.kb, 0x19).first().data;
                emu::injectRaw(o.kb, echo);
                emu::injectRaw(o.kb, echo);
                QThread::msleep(50);  // pacing: both are read before the page takes the first
            }
        }
        QTest::qWait(1);
    }
    QVERIFY(!o.onboard()->isDownloading());
    QCOMPARE(o.label(), QStringLiteral("Onboard Download [Failed]"));
    QCOMPARE(o.notice(), QStringLiteral("Download config failed, Please try again"));
    if (keyTablesFail)
        QVERIFY(emu::onboardKeyReport(o.kb, 0, 0).isEmpty());
    if (macroReports >= 0) {
        QSet<QByteArray> distinct;
        for (const emu::WrittenReport &w : emu::writtenCommand(o.kb, 0x19))
            distinct.insert(w.data);
        QCOMPARE(distinct.size(), macroReports);
    }
}

void tst_OnboardOnDevicePage::elevenMacroKeys()
{
    Onboard o(QStringLiteral("ZK104A"));
    for (int i = 0; i < 11; ++i)
        QVERIFY(o.f.xml.replaceKeyMapItem(i % 2 ? o.fn1.constData() : o.def.constData(), "1",
                                          QByteArray::number(4 + i).constData(), "K", "1", "1", "1", "1"));
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QVERIFY(!o.onboard()->isDownloading());
    QCOMPARE(o.notice(), QStringLiteral("The keyboard holds at most 10 macros"));
    QCOMPARE(emu::written(o.kb).size() - emu::writtenCommand(o.kb, 0x01).size(), 0);
}

void tst_OnboardOnDevicePage::factoryRestore_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("notice");
    QTest::newRow("No") << false << false << QString();
    QTest::newRow("Yes") << true << false << QStringLiteral("Restore the factory settings successful");
    QTest::newRow("refused") << true << true << QStringLiteral("Restore the factory settings failed");
}

void tst_OnboardOnDevicePage::factoryRestore()
{
    QFETCH(bool, yes);
    QFETCH(bool, refused);
    QFETCH(QString, notice);
    Onboard o(QStringLiteral("ZK87A"));
    // Something to restore: key A does nothing in the Default layer, B works as FN1.
    QVERIFY(o.f.xml.deleteKeyMapItem(o.def.constData(), "1", "4"));
    QVERIFY(o.f.xml.replaceKeyMapItem(o.fn1.constData(), "1", "5", "B", "0", "1", "1", "-20"));
    const QByteArray before = o.files();
    const QString noticeBefore = o.notice();
    QStringList asked;
    o.onboard()->setAsker([&](const QString &text) {
        asked << text;
        return yes;
    });
    if (refused) {
        // The device is closed: its link refuses every report.
        o.f.page.closeAllDevices();
    }
    o.f.child<QToolButton>("toolButton_RestoreFactorySettings")->click();
    QCOMPARE(asked, QStringList{QStringLiteral("Whether to restore the factory settings?")});
    if (!yes) {
        QCOMPARE(o.files(), before);
        QCOMPARE(o.notice(), noticeBefore);
        QVERIFY(emu::writtenCommand(o.kb, 0x14).isEmpty());
        return;
    }
    QCOMPARE(o.notice(), notice);
    QStringList fn1Codes;
    o.f.xml.getKeyMapCodes(o.fn1.constData(), "1", &fn1Codes);
    QCOMPARE(fn1Codes, QStringList{QStringLiteral("-10")});
    QVERIFY(o.f.xml.hasKeyMapItem(o.def.constData(), "1", "4"));
    QCOMPARE(o.f.page.onboardLayer(), 0);
    QVERIFY(o.f.child<QPushButton>("pushButton_Default")->isChecked());
    if (!refused) {
        QTRY_COMPARE(emu::writtenCommand(o.kb, 0x14).size(), 1);
        const QByteArray reset = emu::writtenCommand(o.kb, 0x14).first().data;
        QCOMPARE(int(reset.at(5)), 0);
        QCOMPARE(int(reset.at(6)), 1);
    }
}

void tst_OnboardOnDevicePage::configurations()
{
    Onboard o(QStringLiteral("ZK87A"));
    DevicePageOnboardConfigs *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    // The last configuration stays.
    ops->deleteConfig();
    QCOMPARE(o.notice(), QStringLiteral("Need keep at least one config"));
    QCOMPARE(combo->count(), 1);
    // Create fills the first gap.
    ops->createNew();
    ops->createNew();
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 3);
    for (const QByteArray &file : {o.list, o.def, o.fn1})
        QVERIFY(o.f.xml.deleteNodeByValue(file.constData(), "2"));
    combo->removeItem(combo->findData(2));
    ops->createNew();
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 2);
    // Two configurations with one name stay apart: the combo box goes by index.
    o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Same"));
    o.f.child<QPushButton>("pushButton_OnboardSave")->click();
    combo->setCurrentIndex(combo->findData(3));
    o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Same"));
    o.f.child<QPushButton>("pushButton_OnboardSave")->click();
    combo->setCurrentIndex(combo->findData(2));
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 2);
    combo->setCurrentIndex(combo->findData(3));
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 3);
    // A name the list file does not take is not shown either.
    o.f.child<QPushButton>("pushButton_OnboardMoreOperate")->click();
    QVERIFY(releaseOnMenuEntry(QStringLiteral("label_ModifyNanme")));
    o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Lost"));
    {
        NoFileGrowth full;
        QVERIFY(full.isActive());
        o.f.child<QPushButton>("pushButton_OnboardSave")->click();
    }
    QCOMPARE(o.notice(), QStringLiteral("Operate failed: the file would be larger than the system allows."));
    QCOMPARE(combo->currentText(), QStringLiteral("Same"));
    QCOMPARE(o.f.child<QStackedWidget>("stackedWidget_Onboard")->currentWidget()->objectName(),
             QStringLiteral("page_OnboardModifyName"));
    o.f.child<QPushButton>("pushButton_OnboardCancel")->click();
    ops->deleteConfig();
    QCOMPARE(combo->findData(3), -1);
    QVERIFY(combo->findData(2) >= 0);
    QVERIFY(o.f.xml.findNodeByValue(o.def.constData(), "3").isNull());
    QVERIFY(!o.f.xml.findNodeByValue(o.def.constData(), "2").isNull());

    // Export, then import as a new configuration under one new index.
    QTemporaryDir out;
    combo->setCurrentIndex(combo->findData(1));
    QVERIFY(ops->exportTo(out.path()));
    const QString exported = out.filePath(QStringLiteral("NewConfig1.xml"));
    QList<IndexNameInfo> configs;
    o.f.xml.getProfileList(QFile::encodeName(exported).constData(), &configs);
    QCOMPARE(configs.size(), 2);
    QCOMPARE(QByteArray(configs.at(1).index), QByteArray("2"));
    QVERIFY(ops->importFile(exported));
    QVERIFY(combo->findData(3) >= 0);
    QVERIFY(o.f.xml.hasKeyMapItem(o.fn1.constData(), "3", "-10"));
    QVERIFY(!ops->importFile(out.filePath(QStringLiteral("missing.xml"))));
    // An unwritable folder: its parent is a file.
    QFile blocker(out.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!ops->exportTo(out.filePath(QStringLiteral("file/sub"))));
}

void tst_OnboardOnDevicePage::exportNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("blank") << QStringLiteral("My Work") << QStringLiteral("My Work.xml");
    QTest::newRow("underscore") << QStringLiteral("Profile_QWERTY") << QStringLiteral("Profile_QWERTY.xml");
    QTest::newRow("dash") << QStringLiteral("Jeu-1") << QStringLiteral("Jeu-1.xml");
    QTest::newRow("umlaut") << QStringLiteral("B\u00fcro") << QStringLiteral("B\u00fcro.xml");
    QTest::newRow("climbing out") << QStringLiteral("../x") << QStringLiteral("_x.xml");
}

// An exported configuration is named after the configuration, as a file name in the chosen folder.
void tst_OnboardOnDevicePage::exportNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    Onboard o(QStringLiteral("ZK87A"));
    DevicePageOnboardConfigs *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(name);
    o.f.child<QPushButton>("pushButton_OnboardSave")->click();
    QCOMPARE(o.f.child<QComboBox>("comboBox_OnboardProfile")->currentText(), name);

    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("out")));
    const QString folder = root.filePath(QStringLiteral("out"));
    QVERIFY(ops->exportTo(folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{fileName});
    QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList());
    QList<IndexNameInfo> configs;
    o.f.xml.getProfileList(QFile::encodeName(QDir(folder).filePath(fileName)).constData(), &configs);
    QCOMPARE(configs.size(), 2);
}

void tst_OnboardOnDevicePage::namesThroughRenameAndExport_data()
{
    namecases::addColumns();
    namecases::addRows();
}

// A configuration's name is stored cleaned, and one that leaves nothing to see is refused; the
// exported file is named after what is stored.
void tst_OnboardOnDevicePage::namesThroughRenameAndExport()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Onboard o(QStringLiteral("ZK87A"));
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    const QString before = combo->currentText();
    QList<IndexNameInfo> listed;
    o.f.xml.getMacroList(o.list.constData(), &listed);
    QCOMPARE(listed.size(), 1);
    const QString beforeStored = QString::fromUtf8(recordText(listed.at(0).name));
    o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(typed);
    o.f.child<QPushButton>("pushButton_OnboardSave")->click();
    listed.clear();
    o.f.xml.getMacroList(o.list.constData(), &listed);
    QCOMPARE(listed.size(), 1);
    const QString nowStored = QString::fromUtf8(recordText(listed.at(0).name));
    if (stored.isEmpty()) {
        QCOMPARE(o.notice(), QStringLiteral("Config name can't be empty"));
        QCOMPARE(combo->currentText(), before);
        QCOMPARE(nowStored, beforeStored);
    } else {
        QCOMPARE(o.notice(), QStringLiteral("Modify config name successful"));
        QCOMPARE(combo->currentText(), stored);
        QCOMPARE(nowStored, stored);
    }

    // The export's file name: the stored name, or the configuration's own when that is blank.
    const QString expected = stored.isEmpty() ? before : stored;
    QTemporaryDir out;
    QVERIFY(o.f.page.findChild<DevicePageOnboardConfigs *>()->exportTo(out.path()));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{expected + ".xml"});
}

// Moving over "?" and away while a configuration menu is open leaves the menu alone.
void tst_OnboardOnDevicePage::explainLeavesMenu()
{
    Onboard o(QStringLiteral("ZK87A"));
    const auto menuPopup = []() -> ArrowWidget * {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *arrow = qobject_cast<ArrowWidget *>(w);
            if (arrow && arrow->isVisible() && arrow->findChild<onboardProfileMenuToolWidget *>())
                return arrow;
        }
        return nullptr;
    };
    o.f.child<QPushButton>("pushButton_OnboardMoreOperate")->click();
    QPointer<ArrowWidget> menu = menuPopup();
    QVERIFY(menu);
    auto *button = o.f.child<QToolButton>("toolButton_Explain");
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &enter);
    QVERIFY(o.f.page.explainPopup());
    QVERIFY(menu);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(!o.f.page.explainPopup());
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
}

void tst_OnboardOnDevicePage::deviceSwitchEndsDownload()
{
    Onboard o(QStringLiteral("ZK87A"));
    emu::DeviceSpec second = emu::keyboardSpec(QStringLiteral("ZK104A"));
    second.serial = QByteArray(32, 'm');
    const emu::DeviceId other = emu::plug(second);
    o.f.page.setHidStructInfoList(
        {deviceRecord(o.kb, QStringLiteral("ZK87A")), deviceRecord(other, QStringLiteral("ZK104A"))});
    o.f.page.onDeviceListChanged(true, QString());
    QTRY_VERIFY_WITH_TIMEOUT(o.f.page.deviceLink(emu::configurationPath(other)), kLoadTimeoutMs);
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QVERIFY(o.onboard()->isDownloading());
    emit o.f.page.sigHomePageDeviceItemClicked(emu::configurationPath(other));
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 30000);
    QCOMPARE(o.label(), QStringLiteral("Onboard Download [Failed]"));
    QVERIFY(emu::writtenCommand(other, 0x18).isEmpty());
    QVERIFY(emu::writtenCommand(other, 0x19).isEmpty());
}

void tst_OnboardOnDevicePage::cleanLayerAndEmptyKey_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("cleaned");
    QTest::addColumn<QStringList>("other");
    QTest::newRow("ordinary, No") << QStringLiteral("ZK87A") << false << QStringList{"-10"} << QStringList{"-10"};
    QTest::newRow("ordinary, Yes") << QStringLiteral("ZK87A") << true << QStringList{"-10", "5"}
                                   << QStringList{"-10", "5"};
    QTest::newRow("ZK87R, No") << QStringLiteral("ZK87R") << false << QStringList{"41"} << QStringList{"41"};
    QTest::newRow("ZK87R, Yes") << QStringLiteral("ZK87R") << true << QStringList{"251", "41", "5"}
                                << QStringList{"251", "41", "5"};
}

void tst_OnboardOnDevicePage::cleanLayerAndEmptyKey()
{
    QFETCH(QString, model);
    QFETCH(bool, keep);
    QFETCH(QStringList, cleaned);
    QFETCH(QStringList, other);
    Onboard o(model);
    // The FN1 layer has B as its FN1 key; the Default layer is cleaned.
    QVERIFY(o.f.xml.replaceKeyMapItem(o.fn1.constData(), "1", "5", "B", "0", "1", "1", "-20"));
    o.onboard()->setAsker([keep](const QString &) { return keep; });
    o.f.page.findChild<DevicePageOnboardConfigs *>()->cleanLayer();
    QCOMPARE(o.notice(), QStringLiteral("Clean layer successful"));
    QStringList codes;
    o.f.xml.getKeyMapCodes(o.def.constData(), "1", &codes);
    codes.sort();
    cleaned.sort();
    QCOMPARE(codes, cleaned);
    codes.clear();
    o.f.xml.getKeyMapCodes(o.fn1.constData(), "1", &codes);
    codes.sort();
    other.sort();
    QCOMPARE(codes, other);
    if (!keep)
        return;
    // "Empty" on a key that works as FN1 takes it out of both layers.
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            menu->close();
    });
    ops->keyRightClicked(5, QStringLiteral("B"));
    ops->emptyKey();
    QCOMPARE(o.notice(), QStringLiteral("Empty the key successful"));
    QVERIFY(!o.f.xml.hasKeyMapItem(o.def.constData(), "1", "5"));
    QVERIFY(!o.f.xml.hasKeyMapItem(o.fn1.constData(), "1", "5"));
}

void tst_OnboardOnDevicePage::hostileImport()
{
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    };
    const QByteArray before = o.files();
    QVERIFY(!ops->importFile(write(QStringLiteral("root.xml"), "<Other><config index=\"1\"/></Other>")));
    QVERIFY(!ops->importFile(write(QStringLiteral("broken.xml"), "<Parameters><config index=")));
    QCOMPARE(o.files(), before);

    // Three configurations (the third ignored), kinds 5 to 9, a 5120-byte value, 70 events.
    QByteArray text = "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\">";
    for (int c = 1; c <= 3; ++c) {
        text += "<config index=\"" + QByteArray::number(c) + "\" name=\"x\"><macro>";
        for (int kind = 5; kind <= 9; ++kind)
            text += "<item keyCode=\"" + QByteArray::number(kind - 1) + "\" keyChar=\"k\" operateType=\""
                    + QByteArray::number(kind) + "\" repeatNum=\"1\" mode=\"1\" Value=\"" + QByteArray(5120, '7')
                    + "\" />";
        text += "<item keyCode=\"30\" keyChar=\"1\" operateType=\"1\" repeatNum=\"300\" mode=\"2\" Value=\"4\" />";
        text += "</macro><bindMacro><macro index=\"4\" name=\"m\">";
        for (int e = 0; e < 70; ++e)
            text += "<item mark=\"" + QByteArray::number(e / 2)
                    + "\" delay=\"99999\" type=\"key\" keyCode=\"4\" "
                      "codeName=\"A\" operateExplain=\""
                    + (e % 2 ? "up" : "down") + "\" />";
        text += "</macro></bindMacro></config>";
    }
    text += "</Parameters>";
    QVERIFY(ops->importFile(write(QStringLiteral("hostile.xml"), text)));
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QVERIFY(combo->findData(2) >= 0);
    QVERIFY(o.f.xml.findNodeByValue(o.def.constData(), "3").isNull());
    combo->setCurrentIndex(combo->findData(2));
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 30000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    // Kinds 5 to 9 give zeros; the macro key's slot 0 holds 62 events, repeat count 255.
    const QByteArray first = emu::onboardKeyReport(o.kb, 0, 0);
    QCOMPARE(first.mid(6, 4).toHex(), QByteArray("00000000"));
    const QByteArray header = emu::onboardMacroReport(o.kb, 0, 0);
    QCOMPARE(header.mid(6, 8).toHex(), QByteArray("000100f800ff0000"));
    QCOMPARE(header.mid(14, 4).toHex(), QByteArray("0410ffff"));
}

void tst_OnboardOnDevicePage::hostileFilesAroundImportAndExport()
{
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    QTemporaryDir dir;
    const QByteArray before = o.files();

    // A FIFO is refused at once; opening it would wait for a writer for good.
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!ops->importFile(fifo));
    // A macro library is no exported configuration either.
    QFile library(dir.filePath(QStringLiteral("library.xml")));
    QVERIFY(library.open(QIODevice::WriteOnly));
    library.write("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><macro index=\"1\" name=\"M\"/></Parameters>");
    library.close();
    QVERIFY(!ops->importFile(library.fileName()));
    QCOMPARE(o.files(), before);

    // A 300-byte name is cut like the other exports' names; a right-to-left override is dropped.
    const auto exportNamed = [&](const QString &name) {
        o.f.child<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(name);
        o.f.child<QPushButton>("pushButton_OnboardSave")->click();
        QTemporaryDir out;
        const bool written = ops->exportTo(out.path());
        return written ? QDir(out.path()).entryList(QDir::Files) : QStringList{QStringLiteral("failed")};
    };
    QCOMPARE(exportNamed(QString(300, QLatin1Char('w'))), QStringList{QString(200, QLatin1Char('w')) + ".xml"});
    QCOMPARE(exportNamed(QString::fromUtf8("Work\xE2\x80\xAElmx.exe")), QStringList{"Worklmx.exe.xml"});
}

// A layer without a key record downloads as a layer of zeros: its import is taken, as is one with a
// key record (what a new or cleaned layer holds).
// Imports a file of one configuration with these layers. Taken: the configuration it added is
// chosen and written to the keyboard whole. Refused: the notice says why (with this reason when one
// is given) and the files and the list stay as they were.
static void importLayers(const QByteArrayList &layers, bool taken, const QString &reason)
{
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exported.xml"));
    QVERIFY(writeFixture(path, exportedText(layers)));
    const QByteArray before = o.files();
    ops->openFile = [&path] { return path; };
    ops->importConfig();
    if (!taken) {
        const QString refused = QStringLiteral("Import profile failed: ");
        if (reason.isEmpty())
            QVERIFY2(o.notice().startsWith(refused), qPrintable(o.notice()));
        else
            QCOMPARE(o.notice(), refused + reason + QLatin1Char('.'));
        QCOMPARE(o.files(), before);
        QCOMPARE(combo->count(), 1);
        return;
    }
    QCOMPARE(o.notice(), QStringLiteral("Import profile successful"));
    combo->setCurrentIndex(combo->findData(2));
    QCOMPARE(o.f.page.currentOnboardConfigIndex(), 2);
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 30000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
}

void tst_OnboardOnDevicePage::importNeedsKeyRecords_data()
{
    QTest::addColumn<QByteArrayList>("layers");  // the `macro` content of each configuration
    QTest::addColumn<bool>("taken");
    const QByteArray fn = "<item keyCode=\"-10\" keyChar=\"Fn\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" "
                          "Value=\"-10\" />";
    const QByteArray placeholder = "<item keyCode=\"-1\" keyChar=\"-\" operateType=\"-1\" repeatNum=\"1\" "
                                   "mode=\"1\" Value=\"0\" />";
    QTest::newRow("no key records") << QByteArrayList{"", ""} << true;
    QTest::newRow("a lone configuration without key records") << QByteArrayList{""} << true;
    QTest::newRow("placeholders only in the Default layer") << QByteArrayList{placeholder, fn} << true;
    QTest::newRow("no key record in the FN1 layer") << QByteArrayList{fn, placeholder} << true;
    QTest::newRow("one key record in each layer") << QByteArrayList{fn, fn} << true;
    // Records for no key of the layout, or that the keyboard cannot hold: the download would refuse them.
    const auto key = [](const QByteArray &code, const QByteArray &operateType = "0", const QByteArray &mode = "1") {
        return "<item keyCode=\"" + code + "\" keyChar=\"k\" operateType=\"" + operateType
               + "\" repeatNum=\"1\" mode=\"" + mode + "\" Value=\"5\" />";
    };
    QTest::newRow("key code 9999") << QByteArrayList{key("9999"), fn} << false;
    QTest::newRow("key code -5") << QByteArrayList{key("-5"), fn} << false;
    QTest::newRow("key code 4x") << QByteArrayList{key("4x"), fn} << false;
    QTest::newRow("a lone configuration with key code 9999") << QByteArrayList{key("9999")} << false;
    QTest::newRow("key code 9999 in the FN1 layer") << QByteArrayList{fn, key("9999")} << false;
    QTest::newRow("play mode 7") << QByteArrayList{key("4", "1", "7"), fn} << false;
    QTest::newRow("key code 4 in each layer") << QByteArrayList{key("4"), key("4")} << true;
}

void tst_OnboardOnDevicePage::importNeedsKeyRecords()
{
    QFETCH(QByteArrayList, layers);
    QFETCH(bool, taken);
    importLayers(layers, taken, {});
}

void tst_OnboardOnDevicePage::operationLogLines_data()
{
    QTest::addColumn<QString>("action");  // "menu:<entry>", "layouts:<entry>", "combo", "click" or "empty"
    QTest::addColumn<QString>("line");
    const QString configs = QStringLiteral("menu:");
    QTest::newRow("create") << configs + "label_CreateNew"
                            << QStringLiteral("------------ *** On-board [CreateNew] *** -------------");
    QTest::newRow("export") << configs + "label_Export"
                            << QStringLiteral("------------ *** On-board [Export] *** -------------");
    QTest::newRow("delete") << configs + "label_Delete"
                            << QStringLiteral("------------ *** On-board [Delete] *** -------------");
    QTest::newRow("restore") << configs + "label_Restore"
                             << QStringLiteral("------------ *** On-board [Restore] *** -------------");
    QTest::newRow("rename") << configs + "label_ModifyNanme"
                            << QStringLiteral("------------ *** On-board [ModifyName] *** -------------");
    QTest::newRow("clean layer") << QStringLiteral("layouts:label_CleanLayer")
                                 << QStringLiteral("------------ *** On-board [CleanLayer] *** -------------");
    QTest::newRow("combo change")
        << QStringLiteral("combo")
        << QStringLiteral("------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText: "
                          "NewConfig1   currentOnboardProfileIndex: 1");
    QTest::newRow("key click") << QStringLiteral("click")
                               << QStringLiteral("------------------------------------------------------Mouse button "
                                                 "press (Left) keyDec: 4  keyCharacter: A");
    QTest::newRow("empty key") << QStringLiteral(
        "empty") << QStringLiteral("--------------------------- Menu [Empty key operate] ---------------------------");
}

// Each operation of the on-board editor, done as the user does it, writes its own line to the log.
void tst_OnboardOnDevicePage::operationLogLines()
{
    QFETCH(QString, action);
    QFETCH(QString, line);
    Onboard o(QStringLiteral("ZK87A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    // A second configuration, current: one to delete, one to choose.
    ops->createNew();
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("NewConfig2"));
    QVERIFY(o.f.xml.replaceKeyMapItem(o.def.constData(), "2", "4", "A", "0", "1", "1", "5"));
    QTemporaryDir out;
    ops->chooseFolder = [&out] { return out.path(); };
    o.onboard()->setAsker([](const QString &) { return false; });
    SoftKeyboardButCustom *keyA = o.f.page.onboardPage()->getKeyButtonMap().value(4);
    QVERIFY(keyA);

    DebugLines log;
    if (action.startsWith(QLatin1String("menu:")) || action.startsWith(QLatin1String("layouts:"))) {
        const bool layouts = action.startsWith(QLatin1String("layouts:"));
        o.f.child<QPushButton>(layouts ? "pushButton_OnboardConfigMoreOperate" : "pushButton_OnboardMoreOperate")
            ->click();
        QVERIFY(releaseOnMenuEntry(action.section(QLatin1Char(':'), 1)));
    } else if (action == QLatin1String("combo")) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentText(), QStringLiteral("NewConfig1"));
    } else if (action == QLatin1String("click")) {
        QTest::mouseClick(keyA, Qt::LeftButton);
    } else if (action == QLatin1String("empty")) {
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu && !menu->actions().isEmpty())
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(menu->actions().first()).center());
        });
        QTest::mousePress(keyA, Qt::RightButton);
        QTest::mouseRelease(keyA, Qt::RightButton);
        QCOMPARE(o.notice(), QStringLiteral("Empty the key successful"));
        QVERIFY(!o.f.xml.hasKeyMapItem(o.def.constData(), "2", "4"));
    }
    QCOMPARE(DebugLines::lines().filter(line).size(), 1);
}

// Showing a mouse ends the keyboard's on-board view; the keyboard comes back in PC mode.
void tst_OnboardOnDevicePage::mouseShownEndsTheView()
{
    Onboard o(QStringLiteral("ZK87A"));
    QVERIFY(o.f.page.onboardPage());
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    o.f.page.setHidStructInfoList(
        {deviceRecord(o.kb, QStringLiteral("ZK87A")), deviceRecord(mouse, QStringLiteral("ZM1"), 1)});
    o.f.page.onDeviceListChanged(true, QString());
    QTRY_VERIFY_WITH_TIMEOUT(o.f.page.deviceLink(emu::configurationPath(mouse)), kLoadTimeoutMs);
    emit o.f.page.sigHomePageDeviceItemClicked(emu::configurationPath(mouse));
    QTRY_VERIFY_WITH_TIMEOUT(o.f.page.currentHidPath() == emu::configurationPath(mouse)
                                 && o.f.page.profileXmlPath().contains("ZM1"),
                             kLoadTimeoutMs);
    QVERIFY(!o.f.page.onboardPage());
    emit o.f.page.sigHomePageDeviceItemClicked(emu::configurationPath(o.kb));
    QTRY_VERIFY_WITH_TIMEOUT(o.f.page.currentHidPath() == emu::configurationPath(o.kb)
                                 && o.f.page.profileXmlPath().contains("ZK87A"),
                             kLoadTimeoutMs);
    QVERIFY(!o.f.page.onboardPage());
    QVERIFY(o.f.child<QPushButton>("pushButton_AppMode")->isChecked());
}

// What the editor makes and exports is imported again as it was; the download alone refuses what
// the keyboard cannot hold (eleven macro keys), and says why.
void tst_OnboardOnDevicePage::exportImportsAgain_data()
{
    QTest::addColumn<int>("macroKeys");
    QTest::newRow("ten macro keys") << 10;
    QTest::newRow("eleven macro keys") << 11;
}

void tst_OnboardOnDevicePage::exportImportsAgain()
{
    QFETCH(int, macroKeys);
    Onboard o(QStringLiteral("ZK104A"));
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    // As the key pages write them: macro keys in both layers, a combination, a multimedia key.
    for (int i = 0; i < macroKeys; ++i)
        QVERIFY(o.f.xml.replaceKeyMapItem(i % 2 ? o.fn1.constData() : o.def.constData(), "1",
                                          QByteArray::number(4 + i).constData(), "K", "1", "1", "1", "1"));
    QVERIFY(o.f.xml.replaceKeyMapItem(o.def.constData(), "1", "30", "1", "2", "1", "1", "5,4"));
    QVERIFY(o.f.xml.replaceKeyMapItem(o.fn1.constData(), "1", "31", "2", "3", "1", "1", "11"));
    QTemporaryDir out;
    ops->chooseFolder = [&out] { return out.path(); };
    ops->exportConfig();
    QCOMPARE(o.notice(), QStringLiteral("Export profile successful"));
    const QString exported = QDir(out.path()).filePath(QStringLiteral("NewConfig1.xml"));
    ops->openFile = [&exported] { return exported; };
    ops->importConfig();
    QCOMPARE(o.notice(), QStringLiteral("Import profile successful"));
    QCOMPARE(combo->count(), 2);
    for (const QByteArray &layer : {o.def, o.fn1})
        QCOMPARE(recordsOf(o.f.xml, layer, "2"), recordsOf(o.f.xml, layer, "1"));

    if (macroKeys > 10) {
        combo->setCurrentIndex(combo->findData(2));
        o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
        QVERIFY(!o.onboard()->isDownloading());
        QCOMPARE(o.notice(), QStringLiteral("The keyboard holds at most 10 macros"));
        QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 0);
        return;
    }
    // The imported configuration downloads what the exported one does.
    QList<QByteArray> first;
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 60000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    for (int layer = 0; layer < 2; ++layer) {
        for (int packet = 0; packet < 10; ++packet)
            first << emu::onboardKeyReport(o.kb, layer, packet);
    }
    emu::clearWritten(o.kb);
    combo->setCurrentIndex(combo->findData(2));
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 60000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    QList<QByteArray> second;
    for (int layer = 0; layer < 2; ++layer) {
        for (int packet = 0; packet < 10; ++packet)
            second << emu::onboardKeyReport(o.kb, layer, packet);
    }
    QCOMPARE(second, first);
}

// A record for no key of the keyboard is refused alike, standing alone or beside good records, in
// either layer; a good configuration standing alone (given its FN1 layer) is taken.
void tst_OnboardOnDevicePage::importRefusesEveryRecordForNoKey_data()
{
    QTest::addColumn<QByteArrayList>("layers");  // the `macro` content of each configuration
    QTest::addColumn<bool>("taken");
    const QByteArray fn = keyRecord("-10", "0", "-10");
    const QByteArray placeholder = "<item keyCode=\"-1\" keyChar=\"-\" operateType=\"-1\" repeatNum=\"1\" "
                                   "mode=\"1\" Value=\"0\" />";
    QTest::newRow("a lone configuration") << QByteArrayList{fn + keyRecord("4")} << true;
    QTest::newRow("placeholders beside good records") << QByteArrayList{placeholder + fn, fn + placeholder} << true;
    QTest::newRow("key code 9999 standing alone") << QByteArrayList{keyRecord("9999"), fn} << false;
    QTest::newRow("key code 4x beside a good record") << QByteArrayList{keyRecord("4x") + fn, fn} << false;
    QTest::newRow("key code 9999 beside a good record") << QByteArrayList{fn + keyRecord("9999"), fn} << false;
    QTest::newRow("key code 0 beside a good record") << QByteArrayList{fn + keyRecord("0"), fn} << false;
    QTest::newRow("key code -5 beside a good record in the FN1 layer")
        << QByteArrayList{fn, fn + keyRecord("-5")} << false;
    QTest::newRow("a lone configuration with key code 4x beside a good record")
        << QByteArrayList{fn + keyRecord("4x")} << false;
}

void tst_OnboardOnDevicePage::importRefusesEveryRecordForNoKey()
{
    QFETCH(QByteArrayList, layers);
    QFETCH(bool, taken);
    importLayers(layers, taken, QLatin1String(kRecordForNoKey));
}

// A record for no key in a layer the editor wrote is not left out of a download that then says
// it succeeded: the download is refused, and says why.
void tst_OnboardOnDevicePage::downloadRefusesARecordForNoKey_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("key code 4x in the Default layer") << 0 << QByteArray("4x");
    QTest::newRow("key code 9999 in the FN1 layer") << 1 << QByteArray("9999");
    QTest::newRow("key code 0 in the Default layer") << 0 << QByteArray("0");
}

void tst_OnboardOnDevicePage::downloadRefusesARecordForNoKey()
{
    QFETCH(int, layer);
    QFETCH(QByteArray, code);
    Onboard o(QStringLiteral("ZK87A"));
    QVERIFY(o.f.xml.replaceKeyMapItem(layer == 0 ? o.def.constData() : o.fn1.constData(), "1", code.constData(), "k",
                                      "0", "1", "1", "5"));
    const QByteArray before = o.files();
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QVERIFY(!o.onboard()->isDownloading());
    QCOMPARE(o.notice(), QStringLiteral("Download config failed, Please try again: ") + QLatin1String(kRecordForNoKey)
                             + QLatin1Char('.'));
    QTest::qWait(100);  // a span: a report, which must not come, has its chance
    QCOMPARE(emu::writtenCommand(o.kb, 0x18).size(), 0);
    QCOMPARE(emu::writtenCommand(o.kb, 0x19).size(), 0);
    QCOMPARE(o.files(), before);
}

void tst_OnboardOnDevicePage::aClickShowsTheKeysFunction_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("field");
    // Each entry: a key, then the keys entered for it on the page.
    QTest::addColumn<QList<QList<int>>>("entries");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("shown");
    // Q made Caps Lock, W made B; then Q, E (E, as the QWERTY template made it), W, Q clicked.
    QTest::newRow("remap key") << QStringLiteral("toolButton_RemapKey") << QStringLiteral("lineEdit_changForKey")
                               << QList<QList<int>>{{20, 57}, {26, 5}} << QList<int>{20, 8, 26, 20}
                               << QStringList{"Caps Lock", "E", "B", "Caps Lock"};
    // R made L_CTRL+L_SHIFT+Tab; then T (no combination), R, T, R clicked.
    QTest::newRow("key combination") << QStringLiteral("toolButton_CombinationKey")
                                     << QStringLiteral("lineEdit_keyCombination")
                                     << QList<QList<int>>{{21, 224, 225, 43}} << QList<int>{23, 21, 23, 21}
                                     << QStringList{"", "L_CTRL+L_SHIFT+Tab", "", "L_CTRL+L_SHIFT+Tab"};
}

// A click on a key of the on-board view shows in the key page that is open what that key holds in
// the layer, as a click in PC mode does, never what the page showed for the key clicked before.
void tst_OnboardOnDevicePage::aClickShowsTheKeysFunction()
{
    QFETCH(QString, tool);
    QFETCH(QString, field);
    QFETCH(QList<QList<int>>, entries);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, shown);
    Onboard o(QStringLiteral("ZK87A"));
    DOnboardPage *view = o.f.page.onboardPage();
    QVERIFY(view);
    const auto click = [view](int code) {
        SoftKeyboardButCustom *key = view->getKeyButtonMap().value(code);
        QVERIFY2(key, qPrintable(QStringLiteral("no key %1").arg(code)));
        key->click();
    };
    auto *toolButton = o.f.child<QAbstractButton>(tool.toLatin1().constData());
    auto *line = o.f.child<QLineEdit>(field.toLatin1().constData());
    QVERIFY(toolButton && line);
    for (const QList<int> &entry : qAsConst(entries)) {
        click(entry.first());
        toolButton->click();
        // In on-board mode a key page stores what is entered as it is entered.
        for (int code : entry.mid(1)) {
            if (tool == QLatin1String("toolButton_RemapKey"))
                o.f.page.findChild<DChangeKeyPage *>()->inputKeyDec(code);
            else
                o.f.page.findChild<DKeyCombinationPage *>()->inputKeyDec(code);
        }
        QVERIFY(o.f.xml.hasKeyMapItem(o.def.constData(), "1", QByteArray::number(entry.first()).constData()));
    }
    for (int i = 0; i < clicks.size(); ++i) {
        click(clicks.at(i));
        QVERIFY(line->isVisibleTo(&o.f.page));
        QCOMPARE(line->text(), shown.at(i));
    }
}

QTEST_MAIN(tst_OnboardOnDevicePage)
void tst_OnboardOnDevicePage::emptiedLayerDownloadsAndImports_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("ZK87A") << QStringLiteral("ZK87A");
    QTest::newRow("ZK104A") << QStringLiteral("ZK104A");
}

// "Empty" on the Fn key of a new configuration's FN1 layer leaves that layer without a record: the
// download sends it as four zero bytes per position, and the configuration's own export imports again.
void tst_OnboardOnDevicePage::emptiedLayerDownloadsAndImports()
{
    QFETCH(QString, model);
    Onboard o(model);
    auto *ops = o.f.page.findChild<DevicePageOnboardConfigs *>();
    auto *combo = o.f.child<QComboBox>("comboBox_OnboardProfile");
    ops->createNew();
    QCOMPARE(combo->currentText(), QStringLiteral("NewConfig2"));
    o.f.child<QPushButton>("pushButton_FN1")->click();
    QCOMPARE(o.f.page.onboardLayer(), 1);
    QTimer::singleShot(0, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            menu->close();
    });
    ops->keyRightClicked(-10, QStringLiteral("Fn"));
    ops->emptyKey();
    QCOMPARE(o.notice(), QStringLiteral("Empty the key successful"));
    QCOMPARE(recordsOf(o.f.xml, o.fn1, "2"), QStringList());

    emu::clearWritten(o.kb);
    o.f.child<QToolButton>("toolButton_OnboardDownload")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!o.onboard()->isDownloading(), 60000);
    QCOMPARE(o.label(), QStringLiteral("Write Over"));
    const int positions = o.f.page.onboardPage()->getKeyButtonList().size();
    const QList<QByteArray> zeros = onboardcmd::keyTableReports(1, QByteArray(positions * 4, '\0'));
    QList<QByteArray> sent;
    for (const emu::WrittenReport &report : emu::writtenCommand(o.kb, 0x18)) {
        if (report.data.at(2) == 1)
            sent << report.data;
    }
    QCOMPARE(sent, zeros);

    QTemporaryDir out;
    ops->chooseFolder = [&out] { return out.path(); };
    ops->exportConfig();
    QCOMPARE(o.notice(), QStringLiteral("Export profile successful"));
    const QString exported = QDir(out.path()).filePath(QStringLiteral("NewConfig2.xml"));
    ops->openFile = [&exported] { return exported; };
    ops->importConfig();
    QCOMPARE(o.notice(), QStringLiteral("Import profile successful"));
    QCOMPARE(combo->count(), 3);
    for (const QByteArray &layer : {o.def, o.fn1})
        QCOMPARE(recordsOf(o.f.xml, layer, "3"), recordsOf(o.f.xml, layer, "2"));
}

#include "tst_OnboardOnDevicePage.moc"
