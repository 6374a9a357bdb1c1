// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a device through its link, against the emulator: the serial-number inquiry and its
// repair, the lighting-mode inquiries and lists, readiness within the device page's wait.

#include "LinkHandClock.h"
#include "LinkTestSupport.h"

#include <QtTest>

using namespace linktest;

namespace {

enum DeviceKind { Keyboard, Mouse };

QString describe(const LightTypeInfo &info)
{
    QStringList ids;
    for (int id : info.lightTypeList)
        ids << QString::number(id);
    return QStringLiteral("%1|%2|%3").arg(ids.join(QLatin1Char(','))).arg(info.speedMax).arg(info.brightnessMax);
}

QString describe(const emu::DeviceSpec::LightList &list)
{
    QStringList ids;
    for (uint8_t id : list.effects)
        ids << QString::number(id);
    return QStringLiteral("%1|%2|%3").arg(ids.join(QLatin1Char(','))).arg(list.speedMax).arg(list.brightnessMax);
}

QByteArray run(int from, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(from + i));
    return bytes;
}

QString idList(int from, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << QString::number(from + i);
    return ids.join(QLatin1Char(','));
}

}  // namespace

class LinkOpeningTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void openingConversation_data();
    void openingConversation();
    void lightModeLists_data();
    void lightModeLists();
    void keyboardWithoutSideAnswerNeverReady();
    void failedOpenIsNeverReady();
    void reportsBeforeOpeningAreHarmless();
    void onlyTheOwnSerialAnswerCounts_data();
    void onlyTheOwnSerialAnswerCounts();
    void serialInquiryWaitsForALateAnswerOnlySoLong_data();
    void serialInquiryWaitsForALateAnswerOnlySoLong();

private:
    std::unique_ptr<DDeviceKeyboardLink> open(emu::DeviceId id, const QString &model, int type,
                                              const QString &serialToWrite = QString());
};

std::unique_ptr<DDeviceKeyboardLink> LinkOpeningTest::open(emu::DeviceId id, const QString &model, int type,
                                                           const QString &serialToWrite)
{
    auto link = std::make_unique<DDeviceKeyboardLink>(0);
    if (!serialToWrite.isNull())
        link->setSerialNumberToWrite(serialToWrite);
    link->openHidDevice(deviceRecord(id, model, type));
    return link;
}

void LinkOpeningTest::openingConversation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("storedSerial");  // "factory": the device's own
    QTest::addColumn<QString>("serialToWrite");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QVector<int>>("commands");

    const QVector<int> keyboard = {0x15, 0x0A, 0x02};
    const QVector<int> keyboardRepaired = {0x15, 0x16, 0x0A, 0x02};
    const QVector<int> mouse = {0x15, 0x43};
    const QVector<int> mouseRepaired = {0x15, 0x16, 0x43};
    const QByteArray odd("../..//\t\x7f \xe9x:*?<>|\"%$~`\\ABCDEFGH", 32);
    const QString pending = QStringLiteral("0123456789abcdef0123456789ABCDEF");

    QTest::newRow("keyboard, factory serial")
        << int(Keyboard) << QByteArray("factory") << QString() << true << keyboard;
    QTest::newRow("keyboard, odd 32 characters kept") << int(Keyboard) << odd << QString() << true << keyboard;
    QTest::newRow("keyboard, no serial") << int(Keyboard) << QByteArray() << QString() << false << keyboardRepaired;
    QTest::newRow("keyboard, 31 characters")
        << int(Keyboard) << QByteArray(31, 'a') << QString() << false << keyboardRepaired;
    QTest::newRow("keyboard, pending serial written")
        << int(Keyboard) << QByteArray() << pending << false << keyboardRepaired;
    QTest::newRow("mouse, factory serial") << int(Mouse) << QByteArray("factory") << QString() << true << mouse;
    QTest::newRow("mouse, zero inside the serial")
        << int(Mouse) << QByteArray("abcdefgh\0ijklmnopqrstuvwxyz012345", 33) << QString() << false << mouseRepaired;
}

void LinkOpeningTest::openingConversation()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, storedSerial);
    QFETCH(QString, serialToWrite);
    QFETCH(bool, kept);
    QFETCH(QVector<int>, commands);

    emu::DeviceSpec spec = kind == Keyboard ? emu::keyboardSpec() : emu::mouseSpec();
    if (storedSerial != "factory")
        spec.serial = storedSerial;
    const QByteArray before = spec.serial;
    const emu::DeviceId id = emu::plug(spec);
    auto link = open(id, kind == Keyboard ? QStringLiteral("ZK87A") : QStringLiteral("ZM1"), kind, serialToWrite);

    QVERIFY(link->getHidInterface()->isHidOpen());
    QVERIFY2(waitLikeDevicePage(*link), "not ready within the device page's wait");
    QVERIFY(link->isLightTypeListReceived());
    QCOMPARE(hostCommands(id), commands);

    const QString serial = link->getSerialNumber();
    if (kept) {
        QCOMPARE(serial, QString::fromLatin1(before));
        QCOMPARE(emu::storedSerial(id), before);
    } else {
        QCOMPARE(serial.size(), 32);
        if (!serialToWrite.isEmpty())
            QCOMPARE(serial, serialToWrite);
        QCOMPARE(emu::storedSerial(id), serial.toLatin1());
    }
    QCOMPARE(link->getHidInterface()->getSerialNumber(), serial);

    if (kind == Keyboard) {
        QCOMPARE(describe(link->getKeyboardLightTypeList()), describe(spec.keyLights));
        QCOMPARE(describe(link->getSideLightTypeList()), describe(spec.sideLights));
        QCOMPARE(describe(link->getMouseLightTypeList()), QStringLiteral("|0|0"));
    } else {
        QCOMPARE(describe(link->getMouseLightTypeList()), describe(spec.aroundLights));
        QCOMPARE(describe(link->getScrollLightTypeList()), describe(spec.scrollLights));
        QCOMPARE(describe(link->getLogoLightTypeList()), describe(spec.logoLights));
        QCOMPARE(describe(link->getKeyboardLightTypeList()), QStringLiteral("|0|0"));
    }
}

void LinkOpeningTest::lightModeLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("answer");     // payload from byte 6 of the 0x0A or 0x43 answer
    QTest::addColumn<QStringList>("expected");  // keyboard: key list; mouse: Around, scroll, logo

    QTest::newRow("keyboard list") << int(Keyboard) << QByteArray::fromHex("010203a50506") << QStringList{"1,2,3|5|6"};
    QTest::newRow("repeated end marks") << int(Keyboard) << QByteArray::fromHex("07a55aa50302") << QStringList{"7|3|2"};
    QTest::newRow("empty list") << int(Keyboard) << QByteArray::fromHex("a50404") << QStringList{"|4|4"};
    QTest::newRow("no end mark: up to byte 63") << int(Keyboard) << run(1, 58) << QStringList{idList(1, 58) + "|0|0"};
    QTest::newRow("end mark on byte 63") << int(Keyboard) << run(1, 57) + QByteArray("\xa5")
                                         << QStringList{idList(1, 57) + "|0|0"};
    QTest::newRow("speed on byte 63") << int(Keyboard) << run(1, 56) + QByteArray("\xa5\x09")
                                      << QStringList{idList(1, 56) + "|9|0"};
    QTest::newRow("mouse lists") << int(Mouse) << QByteArray::fromHex("0001a50405005a030402a50405")
                                 << QStringList{"0,1|4|5", "0|3|4", "2|4|5"};
    QTest::newRow("mouse, first list without end mark")
        << int(Mouse) << run(1, 58) << QStringList{idList(1, 58) + "|0|0", "|0|0", "|0|0"};
    QTest::newRow("mouse, second list without end mark") << int(Mouse) << QByteArray::fromHex("01a50404") + run(10, 54)
                                                         << QStringList{"1|4|4", idList(10, 54) + "|0|0", "|0|0"};
}

void LinkOpeningTest::lightModeLists()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, expected);

    const bool keyboard = kind == Keyboard;
    const emu::DeviceSpec spec = keyboard ? emu::keyboardSpec() : emu::mouseSpec();
    const emu::DeviceId id = emu::plug(spec);
    const uint8_t command = keyboard ? 0x0A : 0x43;
    emu::setReplyOverride(id, command, {frame(command, answer)});
    auto link = open(id, keyboard ? QStringLiteral("ZK87A") : QStringLiteral("ZM1"), kind);

    QVERIFY(waitLikeDevicePage(*link));
    if (keyboard) {
        QCOMPARE(describe(link->getKeyboardLightTypeList()), expected.at(0));
        QCOMPARE(describe(link->getSideLightTypeList()), describe(spec.sideLights));  // asked after the 0x0A answer
        QCOMPARE(hostCommands(id), (QVector<int>{0x15, 0x0A, 0x02}));
    } else {
        QCOMPARE(describe(link->getMouseLightTypeList()), expected.at(0));
        QCOMPARE(describe(link->getScrollLightTypeList()), expected.at(1));
        QCOMPARE(describe(link->getLogoLightTypeList()), expected.at(2));
    }
}

// Without the side-strip answer the keyboard never becomes ready, and key presses never
// reach the reactive lighting.
void LinkOpeningTest::keyboardWithoutSideAnswerNeverReady()
{
    const emu::DeviceId id = emu::plug(emu::keyboardSpec());
    emu::setReplyFault(id, 0x02, emu::ReplyFault::NoReply);
    auto link = open(id, QStringLiteral("ZK87A"), Keyboard);
    RecordingKeyboardLight light;
    ButtonMap buttons({4});
    link->setLightDealMain(&light);
    link->setKeyButtonMap(buttons.map);
    link->setKeyboardLightType(6);

    QVERIFY(!waitLikeDevicePage(*link));
    QVERIFY(!link->isLightTypeListReceived());
    QCOMPARE(describe(link->getKeyboardLightTypeList()), describe(emu::spec(id).keyLights));
    QCOMPARE(describe(link->getSideLightTypeList()), QStringLiteral("|0|0"));

    emu::injectKeys(id, 0, {4});
    QTRY_COMPARE(visible(id, 0x04, 8).size(), 1);
    QCOMPARE(visible(id, 0x04, 8).at(0), QStringLiteral("00 00 04 00 00 00 00 00"));
    QVERIFY(light.presses.isEmpty());
}

void LinkOpeningTest::failedOpenIsNeverReady()
{
    const emu::DeviceId id = emu::plug(emu::keyboardSpec());
    emu::failNextOpens(1);
    auto link = open(id, QStringLiteral("ZK87A"), Keyboard);

    QVERIFY(link->getHidInterface());
    QVERIFY(!link->getHidInterface()->isHidOpen());
    QVERIFY(!waitLikeDevicePage(*link));
    QVERIFY(link->getSerialNumber().isEmpty());
    QVERIFY(emu::written(id).isEmpty());
}

// A link that was never opened has nobody to answer: every report, in either mode, is taken
// without a crash and without a write.
void LinkOpeningTest::reportsBeforeOpeningAreHarmless()
{
    for (int onboardMode : {0, 1}) {
        DDeviceKeyboardLink link(0);
        link.setOnboardMode(onboardMode);
        for (int command = 0; command < 256; ++command) {
            QByteArray report = frame(uint8_t(command), QByteArray(58, '\x5A'));
            link.onHidDataArrived(report, report.size(), 0);
            link.onHidDataArrived(report.left(3), 3, 0);
        }
        QVERIFY(!link.getHidInterface());
    }
}

void LinkOpeningTest::onlyTheOwnSerialAnswerCounts_data()
{
    QTest::addColumn<QVector<QByteArray>>("openingAnswer");  // the device's answers to 0x15; empty: its own
    QTest::addColumn<bool>("answersWholeLater");             // the override ends after the first inquiry
    QTest::addColumn<QByteArray>("stray");                   // a 0x15 report the device sends once ready
    QTest::addColumn<QVector<int>>("commands");
    QTest::addColumn<bool>("serialKnown");
    QTest::addColumn<int>("answersAtMs");  // the links' time after opening when the answers come

    const QByteArray zeros = frame(0x15, QByteArray(32, '\0'));
    const QByteArray other = frame(0x15, QByteArray(32, 'z'));
    const QByteArray twoBytes("\x01\x15", 2);
    const QVector<int> plain = {0x15, 0x0A, 0x02};
    QTest::newRow("stray report without a serial") << QVector<QByteArray>() << false << zeros << plain << true << 0;
    QTest::newRow("stray report of two bytes") << QVector<QByteArray>() << false << twoBytes << plain << true << 0;
    QTest::newRow("stray report with another serial") << QVector<QByteArray>() << false << other << plain << true << 0;
    QTest::newRow("short answer, then a whole one")
        << QVector<QByteArray>{twoBytes} << true << QByteArray() << QVector<int>{0x15, 0x15, 0x0A, 0x02} << true << 0;
    // Asked again within the device page's wait for a new device (1500 ms), three times in all.
    QTest::newRow("short answers only") << QVector<QByteArray>{twoBytes} << false << QByteArray()
                                        << QVector<int>{0x15, 0x15, 0x15} << false << 0;
    QTest::newRow("short answers at 1499 ms")
        << QVector<QByteArray>{twoBytes} << false << QByteArray() << QVector<int>{0x15, 0x15, 0x15} << false << 1499;
    QTest::newRow("short answer at 1500 ms, not asked again")
        << QVector<QByteArray>{twoBytes} << false << QByteArray() << QVector<int>{0x15} << false << 1500;
}

// The device's folder is named by its serial: a report that is not the whole answer to the
// opening's own inquiry never makes the link write a new serial into the device.
void LinkOpeningTest::onlyTheOwnSerialAnswerCounts()
{
    QFETCH(QVector<QByteArray>, openingAnswer);
    QFETCH(bool, answersWholeLater);
    QFETCH(QByteArray, stray);
    QFETCH(QVector<int>, commands);
    QFETCH(bool, serialKnown);
    QFETCH(int, answersAtMs);

    const emu::DeviceId id = emu::plug(emu::keyboardSpec());
    const QByteArray factory = emu::storedSerial(id);
    if (!openingAnswer.isEmpty())
        emu::setReplyOverride(id, 0x15, openingAnswer);
    // The answers are taken at this time of the link's, however long a loaded machine takes.
    LinkHandClock clock;
    auto link = open(id, QStringLiteral("ZK87A"), Keyboard);
    clock.advance(std::chrono::milliseconds(answersAtMs));
    if (answersWholeLater) {
        // The link takes the first answer only once events run, so the second inquiry meets the device's own answer.
        QVERIFY(emu::waitForCommand(id, 0x15, std::chrono::seconds(5)));
        emu::clearReplyOverride(id, 0x15);
    }
    QCOMPARE(waitLikeDevicePage(*link), serialKnown);
    if (!stray.isEmpty()) {
        emu::injectRaw(id, stray);
        emu::injectKeys(id, 0, {4});  // taken after the stray report: its echo shows the link got there
        QTRY_COMPARE(visible(id, 0x04, 8).size(), 1);
    }

    QVector<int> written = hostCommands(id);
    written.removeAll(0x04);
    QCOMPARE(written, commands);
    QCOMPARE(emu::storedSerial(id), factory);
    QCOMPARE(link->getSerialNumber(), serialKnown ? QString::fromLatin1(factory) : QString());
    QCOMPARE(link->getHidInterface()->getSerialNumber(), link->getSerialNumber());
    QCOMPARE(link->isSerialNumberMissing(), !serialKnown);
}

void LinkOpeningTest::serialInquiryWaitsForALateAnswerOnlySoLong_data()
{
    QTest::addColumn<int>("answerAtMs");      // the links' time after opening when the answer comes; -1: none
    QTest::addColumn<bool>("factorySerial");  // else the device holds no serial
    QTest::addColumn<QByteArray>("stray");    // a 0x15 report the device sends once the inquiry is over
    QTest::addColumn<QVector<int>>("commands");
    QTest::addColumn<bool>("serialKnown");

    // The inquiry waits 4.5 s after opening: the device page has long given up waiting at 3.5 s.
    const QVector<int> answered = {0x15, 0x0A, 0x02};
    const QVector<int> unanswered = {0x15};
    QTest::newRow("answer at 3500 ms taken") << 3500 << true << QByteArray() << answered << true;
    QTest::newRow("answer at 3500 ms of a unit without serial taken")
        << 3500 << false << QByteArray() << QVector<int>{0x15, 0x16, 0x0A, 0x02} << true;
    QTest::newRow("answer at 4500 ms, the last it waits, taken") << 4500 << true << QByteArray() << answered << true;
    QTest::newRow("answer at 4501 ms ignored") << 4501 << true << QByteArray() << unanswered << false;
    QTest::newRow("answer at 6000 ms ignored") << 6000 << true << QByteArray() << unanswered << false;
    QTest::newRow("no answer, then an unasked report without a serial")
        << -1 << false << frame(0x15, QByteArray(32, '\0')) << unanswered << false;
    QTest::newRow("no answer, then an unasked report with another serial")
        << -1 << true << frame(0x15, QByteArray(32, 'z')) << unanswered << false;
}

// A keyboard that is slow to answer the serial inquiry still gets its own folder; one that does
// not answer in time is said to have no serial, and is not given a new serial, nor another
// unit's, by a 0x15 report that comes later. The device answers at once by the wall clock; the
// links' time, moved on by hand before the answer is taken, says how late that is.
void LinkOpeningTest::serialInquiryWaitsForALateAnswerOnlySoLong()
{
    QFETCH(int, answerAtMs);
    QFETCH(bool, factorySerial);
    QFETCH(QByteArray, stray);
    QFETCH(QVector<int>, commands);
    QFETCH(bool, serialKnown);

    emu::DeviceSpec spec = emu::keyboardSpec();
    if (!factorySerial)
        spec.serial.clear();
    const emu::DeviceId id = emu::plug(spec);
    const QByteArray before = emu::storedSerial(id);
    if (answerAtMs < 0)
        emu::setReplyFault(id, 0x15, emu::ReplyFault::NoReply);
    // A late answer, or the stray report, reaches the link and is turned away: said once in the log.
    if (!serialKnown && (answerAtMs >= 0 || !stray.isEmpty()))
        QTest::ignoreMessage(QtInfoMsg, "a serial-number report nobody asked for is ignored: ZK87A");
    LinkHandClock clock;
    // The inquiry is written as the device opens and the device answers it at once, so the answer
    // waits in the device's queue before any report injected below: the link takes the answer
    // first. (The transport's thread may hand it on before this thread could connect to it.)
    auto link = open(id, QStringLiteral("ZK87A"), Keyboard);
    QSignalSpy missing(link.get(), &DDeviceKeyboardLink::sigSerialNumberMissing);
    // Before this thread runs its events, so before the link takes any answer. Without an answer
    // the link's timer finds the time up when it wakes.
    clock.advance(std::chrono::milliseconds(answerAtMs < 0 ? DDeviceKeyboardLink::kSerialAnswerMs + 1 : answerAtMs));
    waitLikeDevicePage(*link);  // the answer may come after the page has gone on

    if (serialKnown)
        QTRY_VERIFY_WITH_TIMEOUT(link->isInquiryFinished(), 20000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(missing.count(), 1, 20000);
    if (!stray.isEmpty())
        emu::injectRaw(id, stray);
    emu::injectKeys(id, 0, {4});  // taken after what came before: its echo shows the link got there
    QTRY_COMPARE(visible(id, 0x04, 8).size(), 1);

    QVector<int> written = hostCommands(id);
    written.removeAll(0x04);
    QCOMPARE(written, commands);
    QCOMPARE(link->isSerialNumberMissing(), !serialKnown);
    QCOMPARE(missing.count(), serialKnown ? 0 : 1);
    const QString serial = link->getSerialNumber();
    if (!serialKnown) {
        QVERIFY(serial.isEmpty());
        QCOMPARE(emu::storedSerial(id), before);
    } else if (factorySerial) {
        QCOMPARE(serial, QString::fromLatin1(before));
    } else {
        QCOMPARE(serial.size(), 32);
        QCOMPARE(emu::storedSerial(id), serial.toLatin1());
    }
    QCOMPARE(link->getHidInterface()->getSerialNumber(), serial);
}

QTEST_GUILESS_MAIN(LinkOpeningTest)
#include "tst_LinkOpening.moc"
