// SPDX-License-Identifier: GPL-3.0-or-later
// Firmware updates end to end: the main window, its update window and the device page over
// simulated keyboards and the mouse, whose bootloaders take the image.

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DFirwareInfoItem.h"
#include "DFirwareInfoShow.h"
#include "DSettingsDia.h"
#include "FirmwareUpdateSupport.h"
#include "ThreadEnd.h"
#include "UserSettings.h"

#include <QFile>

using namespace fwtest;
using emu::BootloaderFault;

namespace {

constexpr int kLongWait = 30000;  // the shipped waits bound failures only; the machine is shared
const QString kKeyboardInfo = QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.02");
const QString kKeyboardImage = QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.03");
const QString kMouseImage = QStringLiteral("SN,01,MS,ZK,ZM1,V1.06");

}  // namespace

class tst_FirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyboardUpdatedEndToEnd();
    void mouseUpdatedEndToEnd();
    void imageReplacedAfterTheCheckIsRefusedAtThePress();
    void siblingAtTheNewVersionIsNoSuccess();
    void pulledOutThenReplugRunsAgain();
    void keptUpdateOfferedAtTheNextStart();
    void windowStaysResponsiveDuringAnUpdate();
    void infoWindowOfAnOpenSettingsDialogShowsTheNewVersions();

private:
    void writeImage(const QString &model, const QString &versionText);
    std::unique_ptr<QTemporaryDir> folder;
};

void tst_FirmwareUpdate::initTestCase()
{
    // Every worker here ends before its owner enters wait(): the order in which only ThreadEnd's
    // steps order the two for the race detector, so a missing step is reported on every run.
    ThreadEnd::setWorkerEndsFirst(true);
    DDataManager::getInstance();
}

void tst_FirmwareUpdate::init()
{
    emu::reset();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    UserSettings settings;
    settings.remove(UserSettingsKey::FirmwareJobGroup);
    QVERIFY(settings.sync());
}

void tst_FirmwareUpdate::cleanup()
{
    emu::reset();
    folder.reset();
}

void tst_FirmwareUpdate::writeImage(const QString &model, const QString &versionText)
{
    QVERIFY(emu::writeFirmwareHex(versionText, folder->filePath(model + QStringLiteral(".hex"))));
}

void tst_FirmwareUpdate::keyboardUpdatedEndToEnd()
{
    const QByteArray serial = serialOf('7');
    const emu::DeviceId kb = emu::plug(keyboard(kKeyboardInfo, serial, 0));
    emu::setUpdateErasesSerial(kb, true);
    emu::plug(emu::mouseSpec(QStringLiteral("ZM1")));
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    writeImage(QStringLiteral("ZM1"), kMouseImage);
    const BootloaderWatch watch;
    const auto window = makeWindow(folder->path());
    window->show();

    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->getRows().size(), 2);
    UpdateFirmwareInfoItem *row = rowOf(dialog, serial);
    QVERIFY(row);
    UpdateFirmwareInfoItem *other =
        dialog->getRows().first() == row ? dialog->getRows().last() : dialog->getRows().first();

    press(row);
    press(row);  // a second press sends nothing more
    QVERIFY(!dialog->isIdle());
    QVERIFY(!other->isUpdateEnabled());
    QMetaObject::invokeMethod(dialog, "on_pushButton_Close_clicked");
    QVERIFY(window->getUpgradeDialog());  // not closable while it runs

    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QCOMPARE(emu::writtenCommand(kb, 0x0B).size(), 1);
    QVERIFY(row->isComplete());
    QCOMPARE(row->currentVersionText(), QStringLiteral("V1.03"));  // what the device reports once back
    QCOMPARE(dialog->noticeText(), QStringLiteral("Upgrade successful"));
    QVERIFY(other->isUpdateEnabled());

    QVector<int> expected;
    for (int i = 0; i < 683; ++i)
        expected.append(i);
    expected.append(0xFFFF);
    QCOMPARE(watch.packets(), expected);

    // Back with the new version and the serial number it had, so with its own profile folder.
    const auto links = window->findChild<DDevicePage *>()->getDeviceLinkMap();
    bool back = false;
    for (DDeviceKeyboardLink *link : links)
        back = back || link->getSerialNumber() == QString::fromLatin1(serial);
    QVERIFY(back);
    const QVector<emu::DeviceId> now = emu::devices();
    emu::DeviceId returned = 0;
    for (const emu::DeviceId id : now) {
        if (emu::spec(id).kind == emu::Kind::Keyboard)
            returned = id;
    }
    QVERIFY(returned);
    QVERIFY(emu::spec(returned).infoText.endsWith(QStringLiteral("V1.03")));
    QCOMPARE(emu::storedSerial(returned), serial);

    QMetaObject::invokeMethod(dialog, "on_pushButton_Close_clicked");
    QVERIFY(!window->getUpgradeDialog());
}

void tst_FirmwareUpdate::mouseUpdatedEndToEnd()
{
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec(QStringLiteral("ZM1")));
    writeImage(QStringLiteral("ZM1"), kMouseImage);
    const BootloaderWatch watch;
    const auto window = makeWindow(folder->path());
    window->show();
    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
    QCOMPARE(dialog->getRows().size(), 1);
    press(dialog->getRows().first());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QVERIFY(dialog->getRows().first()->isComplete());
    QCOMPARE(watch.packets().size(), 641);  // 640 data packets and the end packet
    QCOMPARE(watch.packets().at(639), 639);
    const QByteArray image = emu::firmwareImage(kMouseImage);
    QCOMPARE(image.size(), 30720);
    QCOMPARE(emu::firmwareFlash(mouse), image);  // every byte, the last 48 too
}

void tst_FirmwareUpdate::imageReplacedAfterTheCheckIsRefusedAtThePress()
{
    const emu::DeviceId kb = emu::plug(keyboard(kKeyboardInfo, serialOf('1'), 0));
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    const auto window = makeWindow(folder->path());
    window->show();
    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();

    QFile hostile(folder->filePath(QStringLiteral("ZK87A.hex")));
    QVERIFY(hostile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    hostile.write(":10000000ZZZZ\r\n:020000040000FA\r\n");
    hostile.close();

    press(dialog->getRows().first());
    QVERIFY(dialog->isIdle());
    QTRY_COMPARE(dialog->noticeText(), QStringLiteral("Upgrade failed"));
    QTest::qWait(200);  // a span: a report, which must not come, has its chance
    QCOMPARE(emu::writtenCommand(kb, 0x0B).size(), 0);
    QVERIFY(!window->isUpgradeRunning());
}

void tst_FirmwareUpdate::siblingAtTheNewVersionIsNoSuccess()
{
    const emu::DeviceId first = emu::plug(keyboard(kKeyboardInfo, serialOf('1'), 0));
    emu::plug(keyboard(kKeyboardImage, serialOf('2'), 1));
    emu::setBootloaderFault(first, BootloaderFault::NoReturn);
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    const auto window = makeWindow(folder->path(), shortWaits());
    window->show();
    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
    QCOMPARE(dialog->getRows().size(), 1);  // the sibling runs the new version already
    press(dialog->getRows().first());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QCOMPARE(dialog->noticeText(), QStringLiteral("Upgrade failed"));
    QVERIFY(!dialog->getRows().first()->isComplete());
}

void tst_FirmwareUpdate::pulledOutThenReplugRunsAgain()
{
    const emu::DeviceSpec spec = keyboard(kKeyboardInfo, serialOf('3'), 0);
    const emu::DeviceId kb = emu::plug(spec);
    emu::setBootloaderFault(kb, BootloaderFault::UnplugAt, 300);
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    const BootloaderWatch watch;
    auto waits = shortWaits();
    waits.handOver = 1000;
    const auto window = makeWindow(folder->path(), waits);
    window->show();
    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
    UpdateFirmwareInfoItem *row = dialog->getRows().first();
    press(row);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QCOMPARE(dialog->noticeText(), QStringLiteral("Upgrade failed"));
    QCOMPARE(watch.packets().last(), 300);
    QCOMPARE(emu::writtenCommand(kb, 0x0B).size(), 1);

    // Plugged in again, the unit starts in its bootloader; its arrival runs the update again.
    const int before = watch.packets().size();
    emu::plug(spec);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isIdle(), kLongWait);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QVERIFY(row->isComplete());
    const QVector<int> again = watch.packets().mid(before);
    QCOMPARE(again.first(), 0);
    QCOMPARE(again.last(), 0xFFFF);
    QVERIFY(!UserSettings().contains("FirmwareUpdate/model"));
}

void tst_FirmwareUpdate::keptUpdateOfferedAtTheNextStart()
{
    const emu::DeviceSpec spec = keyboard(kKeyboardInfo, serialOf('4'), 0);
    const emu::DeviceId kb = emu::plug(spec);
    emu::setBootloaderFault(kb, BootloaderFault::UnplugAt, 300);
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    {
        const auto window = makeWindow(folder->path(), shortWaits());
        window->show();
        QVERIFY(window->checkFirmwareUpgrade(1));
        DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
        press(dialog->getRows().first());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
        QCOMPARE(dialog->noticeText(), QStringLiteral("Upgrade failed"));
    }
    QCOMPARE(UserSettings().value("FirmwareUpdate/model").toString(), QStringLiteral("ZK87A"));

    // The unit is plugged in before the program starts: it sits in its bootloader.
    const BootloaderWatch watch;
    emu::plug(spec);
    QTRY_VERIFY(!watch.arrived().isEmpty());
    const auto window = makeWindow(folder->path());
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->getUpgradeDialog(), kLongWait);
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
    QCOMPARE(dialog->getRows().size(), 1);
    UpdateFirmwareInfoItem *row = dialog->getRows().first();
    QCOMPARE(row->getNewVersion(), QStringLiteral("V1.03"));
    press(row);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    QVERIFY(row->isComplete());
    QCOMPARE(watch.packets().first(), 0);
    QCOMPARE(watch.packets().last(), 0xFFFF);
    QVERIFY(!UserSettings().contains("FirmwareUpdate/model"));
}

// The writer works in its own thread and the window hears of it only when the percentage
// changes: a 5 ms timer of the window keeps its pace during a 64 KB update. The figure is
// printed; the check only catches a window that stalls outright.
void tst_FirmwareUpdate::windowStaysResponsiveDuringAnUpdate()
{
    const emu::DeviceId kb = emu::plug(keyboard(QStringLiteral("M252,01,KB,ZK,ZK87A,V1.02"), serialOf('6'), 0));
    Q_UNUSED(kb)
    writeImage(QStringLiteral("ZK87A"), QStringLiteral("M252,01,KB,ZK,ZK87A,V1.03"));
    const auto window = makeWindow(folder->path());
    window->show();
    QVERIFY(window->checkFirmwareUpgrade(1));
    DUpdateFirmwareDia *dialog = window->getUpgradeDialog();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    bool writing = false;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (writing)
            worst = qMax(worst, now - last - 5);
        last = now;
        // Only while the writer runs: the device page's own waits are not measured.
        writing = dialog->getRows().first()->progressText() != QStringLiteral("0%") && !dialog->isIdle();
    });
    clock.start();
    tick.start();
    press(dialog->getRows().first());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
    tick.stop();
    QVERIFY(dialog->getRows().first()->isComplete());
    qInfo("worst lateness of a 5 ms timer while a 64 KB image was written: %lld ms", worst);
    // Loose: tens of milliseconds on a quiet machine, and a loaded one under a sanitizer can hold
    // the thread up for most of a second. A window the update holds up for seconds shows here.
    QVERIFY2(worst < 3000, qPrintable(QString::number(worst)));
}

// The settings dialog stays open through an update of both devices; its firmware information
// window, opened afterwards, lists the versions the devices have now.
void tst_FirmwareUpdate::infoWindowOfAnOpenSettingsDialogShowsTheNewVersions()
{
    emu::plug(keyboard(kKeyboardInfo, serialOf('4'), 0));
    emu::plug(emu::mouseSpec(QStringLiteral("ZM1")));
    writeImage(QStringLiteral("ZK87A"), kKeyboardImage);
    writeImage(QStringLiteral("ZM1"), kMouseImage);
    const auto window = makeWindow(folder->path());
    window->show();

    // The versions listed by the information window the settings dialog opens.
    const auto listedVersions = [](DSettingsDia *settings) {
        QStringList versions;
        QTimer::singleShot(0, settings, [&versions, settings] {
            auto *info = settings->findChild<DFirwareInfoShow *>();
            QVERIFY(info);
            for (const DFirwareInfoItem *row : info->rows())
                versions << row->dataTimeInfoText().section(QStringLiteral("---"), 0, 0);
            info->reject();
        });
        settings->showFirmwareInfo();
        versions.sort();
        return versions;
    };
    bool ran = false;
    // Runs while the settings dialog is open; the dialog ends however the steps end.
    const auto steps = [&](DSettingsDia *settings) {
        const QString mouseBefore = emu::mouseSpec(QStringLiteral("ZM1")).infoText.section(QLatin1Char(','), -1);
        QCOMPARE(listedVersions(settings), (QStringList{QStringLiteral("V1.02"), mouseBefore}));

        QVERIFY(window->checkFirmwareUpgrade(1));
        DUpdateFirmwareDia *dialog = window->getUpgradeDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->getRows().size(), 2);
        for (int i = 0; i < 2; ++i) {
            UpdateFirmwareInfoItem *row = dialog->getRows().at(i);
            press(row);
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isIdle(), kLongWait);
            QVERIFY(dialog->getRows().at(i)->isComplete());
        }
        QMetaObject::invokeMethod(dialog, "on_pushButton_Close_clicked");
        QTRY_VERIFY_WITH_TIMEOUT(!window->isEnumerationBusy(), kLongWait);

        QCOMPARE(listedVersions(settings), (QStringList{QStringLiteral("V1.03"), QStringLiteral("V1.06")}));
        ran = true;
    };
    QTimer::singleShot(0, window.get(), [&] {
        if (DSettingsDia *settings = window->settingsDialog()) {
            steps(settings);
            settings->reject();
        }
    });
    window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    QVERIFY(ran);
}

QTEST_MAIN(tst_FirmwareUpdate)
#include "tst_FirmwareUpdate.moc"
