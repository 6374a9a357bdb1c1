// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware check of the main window with simulated devices and an image folder of its own.

#include "DDataManager.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FirmwareImageMaker.h"
#include "FirstEnumeration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Counts the log lines that contain a text.
class LogLineCounter
{
public:
    // The text, count and saved handler are static, so only one counter can be live at a time;
    // constructing one restarts the count at zero and installs the handler, keeping whatever was
    // installed before.
    explicit LogLineCounter(const QString &text)
    {
        s_text = text;
        s_count = 0;
        s_previous = qInstallMessageHandler(&LogLineCounter::handle);
    }
    // Puts back the handler found at construction, so lines logged after the counter ends are
    // passed on as before and no longer counted.
    ~LogLineCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    // Counts each message that contains the text, then hands it to the saved handler so the line
    // still reaches the normal output.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(s_text))
            ++s_count;
        if (s_previous)
            s_previous(type, context, message);
    }
    // The members are static because a QtMessageHandler is a plain function pointer and cannot
    // carry an object.
    static QString s_text;
    static int s_count;
    static QtMessageHandler s_previous;
};
QString LogLineCounter::s_text;
int LogLineCounter::s_count = 0;
QtMessageHandler LogLineCounter::s_previous = nullptr;

// Builds a ZK87A keyboard whose info text differs only in its version; keyboard("V1.02") gives
// "NUC121,01,KB,ZK,ZK87A,V1.02". The default unit is -1.
emu::DeviceSpec keyboard(const QString &version, int unit = -1)
{
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.infoText = QStringLiteral("NUC121,01,KB,ZK,ZK87A,%1").arg(version);
    spec.unit = unit;
    return spec;
}

// One "name version" entry per device in the upgrade list, for example "ZK87A V1.03"; both fields
// are byte arrays read as Latin-1.
QStringList offered(const DMainWidget &window)
{
    QStringList list;
    for (const HidDeviceInfo &record : window.getUpgradeList())
        list << QStringLiteral("%1 %2").arg(QString::fromLatin1(record.hidName),
                                            QString::fromLatin1(record.newVersion));
    return list;
}

}  // namespace

class tst_FirmwareCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offers_data();
    void offers();
    void refusedImageLogsOnceAndIsNotOffered();
    void twoKeyboardsBothListed();
    void manualCheckWithNoneShowsNotice();
    void programCarriesNoImage();

private:
    std::unique_ptr<DMainWidget> makeWindow();
    void writeImage(const QString &model, const QString &versionText);

    std::unique_ptr<QTemporaryDir> folder;
};

void tst_FirmwareCheck::initTestCase()
{
    DDataManager::getInstance();
}

void tst_FirmwareCheck::init()
{
    emu::reset();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void tst_FirmwareCheck::cleanup()
{
    emu::reset();
    folder.reset();
}

// Every window reads images from the test's own temporary folder. qFail records the failure but
// does not leave the function, so the window is still returned.
std::unique_ptr<DMainWidget> tst_FirmwareCheck::makeWindow()
{
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.firmwareImageFolder = folder->path();
    auto window = std::make_unique<DMainWidget>(options);
    if (!firstEnumeration::applied(*window))
        QTest::qFail("the first enumeration was not applied", __FILE__, __LINE__);
    return window;
}

// A QVERIFY failure here returns only from this helper, so the calling test goes on after a failed
// write.
void tst_FirmwareCheck::writeImage(const QString &model, const QString &versionText)
{
    QVERIFY(emu::writeFirmwareHex(versionText, folder->filePath(model + QStringLiteral(".hex"))));
}

void tst_FirmwareCheck::offers_data()
{
    QTest::addColumn<QString>("deviceInfo");  // empty: the emulator's mouse
    QTest::addColumn<QString>("imageModel");
    QTest::addColumn<QString>("imageText");
    QTest::addColumn<QString>("expected");  // empty: not offered

    // Image shared by most rows, one step above V1.02.
    const QString image = QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.03");
    QTest::newRow("newer") << "NUC121,01,KB,ZK,ZK87A,V1.02"
                           << "ZK87A" << image << "ZK87A V1.03";
    QTest::newRow("equal") << "NUC121,01,KB,ZK,ZK87A,V1.03"
                           << "ZK87A" << image << "";
    QTest::newRow("older") << "NUC121,01,KB,ZK,ZK87A,V1.04"
                           << "ZK87A" << image << "";
    // Versions compare part by part as numbers: 10 is above 9 although "1" sorts before "9" as
    // text.
    QTest::newRow("10 over 9") << "NUC121,01,KB,ZK,ZK87A,V1.9.00"
                               << "ZK87A"
                               << "NUC121,01,KB,ZK,ZK87A,V1.10.00"
                               << "ZK87A V1.10.00";
    QTest::newRow("never 9 over 10") << "NUC121,01,KB,ZK,ZK87A,V1.10.00"
                                     << "ZK87A"
                                     << "NUC121,01,KB,ZK,ZK87A,V1.9.00"
                                     << "";
    // This row and the next three change one field or one file name each, and any such difference
    // keeps the image from being offered.
    QTest::newRow("other maker") << "NUC121,01,KB,XY,ZK87A,V1.02"
                                 << "ZK87A" << image << "";
    QTest::newRow("other chip number") << "NUC121,02,KB,ZK,ZK87A,V1.02"
                                       << "ZK87A" << image << "";
    QTest::newRow("chip family in lower case") << "nuc121,01,KB,ZK,ZK87A,V1.02"
                                               << "ZK87A" << image << "";
    QTest::newRow("image of another model") << "NUC121,01,KB,ZK,ZK87A,V1.02"
                                            << "ZK87B" << image << "";
    QTest::newRow("mouse") << ""
                           << "ZM1"
                           << "SN,01,MS,ZK,ZM1,V1.06"
                           << "ZM1 V1.06";
    // No image file is written, so nothing can be offered.
    QTest::newRow("no image") << "NUC121,01,KB,ZK,ZK87A,V1.02"
                              << ""
                              << ""
                              << "";
}

void tst_FirmwareCheck::offers()
{
    QFETCH(QString, deviceInfo);
    QFETCH(QString, imageModel);
    QFETCH(QString, imageText);
    QFETCH(QString, expected);

    // An empty info text means the emulator's mouse, paired with a ZM1 image.
    if (deviceInfo.isEmpty()) {
        emu::plug(emu::mouseSpec(QStringLiteral("ZM1")));
    } else {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.infoText = deviceInfo;
        emu::plug(spec);
    }
    if (!imageModel.isEmpty())
        writeImage(imageModel, imageText);
    const auto window = makeWindow();

    // The manual check (1) returns true only when something is offered, so its result follows the
    // expected column.
    QCOMPARE(window->checkFirmwareUpgrade(1), !expected.isEmpty());
    QCOMPARE(offered(*window), expected.isEmpty() ? QStringList() : QStringList{expected});
    // The automatic check finds the same and reports success either way.
    QVERIFY(window->checkFirmwareUpgrade(0));
    QCOMPARE(offered(*window).size(), expected.isEmpty() ? 0 : 1);
}

// Removing the end record makes the image unreadable, so the check must refuse it.
void tst_FirmwareCheck::refusedImageLogsOnceAndIsNotOffered()
{
    emu::plug(keyboard(QStringLiteral("V1.02")));
    QByteArray text = emu::firmwareHex(QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.03"));
    text.replace(":00000001FF\r\n", "");  // no end record
    QFile file(folder->filePath(QStringLiteral("ZK87A.hex")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    // The counter starts before the window is made, so a line logged while the window is built is
    // counted as well.
    const LogLineCounter lines(QStringLiteral("Firmware image ZK87A.hex: line "));
    const auto window = makeWindow();
    QVERIFY(!window->checkFirmwareUpgrade(1));
    QVERIFY(!window->checkFirmwareUpgrade(1));
    QVERIFY(window->getUpgradeList().isEmpty());
    // Read once per window, refused once: one line however often the check runs.
    QCOMPARE(lines.count(), 1);
}

void tst_FirmwareCheck::twoKeyboardsBothListed()
{
    // Two units of one model, both older than the image, so both must be offered.
    emu::plug(keyboard(QStringLiteral("V1.02"), 0));
    emu::plug(keyboard(QStringLiteral("V1.01"), 1));
    writeImage(QStringLiteral("ZK87A"), QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.03"));
    const auto window = makeWindow();
    QVERIFY(window->checkFirmwareUpgrade(1));
    QCOMPARE(offered(*window), (QStringList{"ZK87A V1.03", "ZK87A V1.03"}));
    const QList<HidDeviceInfo> list = window->getUpgradeList();
    // Different HID paths show that the two entries are two devices, not one listed twice.
    QVERIFY(qstrcmp(list[0].hidPath, list[1].hidPath) != 0);
}

void tst_FirmwareCheck::manualCheckWithNoneShowsNotice()
{
    // The device already has the image's version, so the manual check finds nothing.
    emu::plug(keyboard(QStringLiteral("V1.03")));
    writeImage(QStringLiteral("ZK87A"), QStringLiteral("NUC121,01,KB,ZK,ZK87A,V1.03"));
    const auto window = makeWindow();
    window->show();

    // "None of them" is the notice that the manual check logs when it finds nothing to update.
    const LogLineCounter notices(QStringLiteral("None of them"));
    bool ran = false;
    // A zero-delay timer fires only inside an event loop. It can fire here only while the settings
    // slot runs one. The lambda asks for the check, then rejects the dialog so the slot returns.
    QTimer::singleShot(0, window.get(), [&] {
        DSettingsDia *dialog = window->settingsDialog();
        // A failed QVERIFY returns from the lambda alone, leaving ran false, which the check after
        // the slot catches.
        QVERIFY(dialog);
        ran = true;
        emit dialog->sigFirmwareUpgradeCheck();
        dialog->reject();
    });
    // invokeMethod on an object in this thread calls the slot directly, so the lambda has run by
    // the time the call returns.
    QMetaObject::invokeMethod(window.get(), "on_pushButton_Setting_clicked");
    QVERIFY(ran);
    QCOMPARE(notices.count(), 1);
    QVERIFY(window->getUpgradeList().isEmpty());
}

void tst_FirmwareCheck::programCarriesNoImage()
{
    // The default image folder is a resource path. The program ships with it empty, so any image
    // in the other tests comes from a test folder.
    QCOMPARE(DMainWidget::StartOptions().firmwareImageFolder, QStringLiteral(":/images/UpdateHex/"));
    QVERIFY(QDir(QStringLiteral(":/images/UpdateHex/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral(":/images/UpdateHex/ZK87A.hex")));
}

QTEST_MAIN(tst_FirmwareCheck)
#include "tst_FirmwareCheck.moc"
