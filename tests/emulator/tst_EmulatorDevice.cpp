// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulated keyboard and mouse answer, what they record, their input and reply faults.

#include "EmulatorTestSupport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

using namespace emutest;
using emu::PathStyle;
using emu::ReplyFault;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(emu::PathStyle)
Q_DECLARE_METATYPE(emu::ReplyFault)

namespace {

// A plugged device and an open handle on its configuration interface.
struct Plugged {
    // Plugs the spec, then opens its configuration path, and picks the report id from the path
    // style. For example, a WindowsCol06 or LinuxCol06 keyboard gets id 6, while Linux and
    // WindowsMi02 get id 1. The device is not unplugged here; removal is left to emu::reset() in
    // cleanup or to an explicit emu::unplug.
    explicit Plugged(const emu::DeviceSpec &spec)
        : id(emu::plug(spec))
        , handle(openPath(emu::configurationPath(id)))
        , reportId(spec.pathStyle == PathStyle::WindowsCol06 || spec.pathStyle == PathStyle::LinuxCol06 ? 6 : 1)
    {
    }
    // Closing the handle still happens when the test has already unplugged the device, as
    // serialIsStoredLikeFlash does inside its scope.
    ~Plugged() { hid_close(handle); }
    // Sends one command with this device's report id and returns the reports queued once the write
    // returns. A Late or delayed answer is not among them and must be read separately, as
    // replyFaults and acknowledgementFaults do.
    QVector<QByteArray> ask(uint8_t cmd, const QByteArray &payload = QByteArray())
    {
        // Clears reports left from earlier traffic so that the returned vector holds only what
        // answers this command.
        drain(handle);
        write(handle, command(cmd, reportId, payload));
        return drain(handle);
    }
    // Members are initialised in declaration order, and handle is built from id, so id must stay
    // declared before handle.
    emu::DeviceId id;
    // May be null if the open fails; answers() checks it before use.
    hid_device *handle;
    // Prefix byte of every command sent through ask. Tests also expect it in byte 0 of each
    // answer.
    int reportId;
};

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

}  // namespace

// Each private slot is one test run by QtTest. Slots with a _data partner run once per row added
// there.
class TestEmulatorDevice : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function, so devices, faults and logs set by one test are
    // reset before the next.
    void cleanup() { emu::reset(); }

    void defaultInformationParses_data();
    void defaultInformationParses();
    void answers_data();
    void answers();
    void recordedCommandsAndComputerVisible();
    void serialIsStoredLikeFlash();
    void serialFaults_data();
    void serialFaults();
    void handshakeRecordsMode();
    void replyFaults_data();
    void replyFaults();
    void informationWithColon();
    void acknowledgementFaults();
    void replyOverride();
    void writeFaultsAndLatency();
    void spontaneousInput();
    void waitForCommand();
    void bootloaderRecordsOnly();
};

void TestEmulatorDevice::defaultInformationParses_data()
{
    QTest::addColumn<QString>("model");
    // Thirteen models. ZM1 is the only mouse; the test picks mouseSpec for it and keyboardSpec for
    // the rest.
    for (const char *m : {"ZK87A", "ZK87B", "ZK87C", "ZK87R", "ZK87S", "ZK87W", "ZK104A", "ZK104B", "ZK104C", "ZK104R",
                          "ZK104S", "ZK104W", "ZM1"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestEmulatorDevice::defaultInformationParses()
{
    // The program takes the model from between the last two commas of the information text
    // and repeats the query while the text holds ':'.
    QFETCH(QString, model);
    const bool mouse = model == QLatin1String("ZM1");
    Plugged d(mouse ? emu::mouseSpec(model) : emu::keyboardSpec(model));
    // A healthy information query yields two reports: the information text first, then the build
    // text.
    const QVector<QByteArray> answer = d.ask(0x0D);
    QCOMPARE(answer.size(), 2);
    const QByteArray info = payloadText(answer[0]);
    // 58 is the room left in a 64-byte report after byte 0 and the header bytes 1 to 5.
    QVERIFY(info.size() <= 58);
    QVERIFY(!info.contains(':'));
    // Six fields means five commas, so fields[4] is the text between the last two commas, where
    // the model is taken from.
    const QList<QByteArray> fields = info.split(',');
    QCOMPARE(fields.size(), 6);
    QCOMPARE(QString::fromLatin1(fields[4]), model);
    QCOMPARE(fields[2], mouse ? QByteArray("MS") : QByteArray("KB"));
    // Byte 5 is the payload length and must match the text length exactly.
    QCOMPARE(int(uint8_t(answer[0][5])), info.size());

    const QByteArray build = payloadText(answer[1]);
    // The build report carries the same command byte as the information report.
    QCOMPARE(answer[1][1], char(0x0D));
    QVERIFY(QDateTime::fromString(QString::fromLatin1(build), QStringLiteral("MMM dd yyyy,hh:mm:ss")).isValid());
    QCOMPARE(payloadText(d.ask(0x15).value(0)).size(), 32);  // a valid factory serial
}

void TestEmulatorDevice::answers_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("expected");  // answer from byte 1 to 5 ... as hex, then the payload

    // byte 1 command, bytes 2-4 zero, byte 5 length, payload
    QTest::newRow("key list") << false << PathStyle::Linux << 0x0A
                              << hex("0A00000013"
                                     "000102030405060708090A0B0C0E0F10A50404");
    QTest::newRow("side list, no side lights") << false << PathStyle::Linux << 0x02
                                               << hex("0200000003"
                                                      "A50000");
    QTest::newRow("key list on col06") << false << PathStyle::WindowsCol06 << 0x0A
                                       << hex("0A00000013"
                                              "000102030405060708090A0B0C0E0F10A50404");
    QTest::newRow("mouse lists") << true << PathStyle::Linux << 0x43
                                 << hex("430000001A"
                                        "000102030405060708A50404"
                                        "00010203A50404"
                                        "00010203A50404");
    QTest::newRow("keyboard key ack") << false << PathStyle::Linux << 0x18 << hex("1800000000");
    QTest::newRow("keyboard macro ack") << false << PathStyle::LinuxCol06 << 0x19 << hex("1900000000");
    QTest::newRow("mouse ack") << true << PathStyle::WindowsMi02 << 0x47 << hex("4700000000");
    QTest::newRow("keyboard ignores mouse lists") << false << PathStyle::Linux << 0x43 << QByteArray();
    QTest::newRow("mouse ignores keyboard lists") << true << PathStyle::Linux << 0x0A << QByteArray();
    QTest::newRow("lighting effect is not answered") << false << PathStyle::Linux << 0x07 << QByteArray();
}

void TestEmulatorDevice::answers()
{
    QFETCH(bool, mouse);
    QFETCH(PathStyle, style);
    QFETCH(int, command);
    QFETCH(QByteArray, expected);
    // Each row varies only the device kind and path style; the model is fixed.
    Plugged d(mouse ? emu::mouseSpec(QStringLiteral("ZM1"), style) : emu::keyboardSpec(QStringLiteral("ZK87A"), style));
    QVERIFY(d.handle);
    const QVector<QByteArray> answer = d.ask(uint8_t(command));
    if (expected.isEmpty()) {
        QCOMPARE(answer.size(), 0);
        return;
    }
    QCOMPARE(answer.size(), 1);
    QCOMPARE(answer[0].size(), 64);
    // Byte 0 echoes the report id chosen by Plugged for the row's path style.
    QCOMPARE(int(answer[0][0]), d.reportId);
    // Compares as hex so a failure prints readable bytes.
    QCOMPARE(answer[0].mid(1, expected.size()).toHex(), expected.toHex());
    // Everything after the expected bytes is zero padding. For example, a 5-byte acknowledgement
    // row leaves 63 - 5 = 58 zero bytes.
    QCOMPARE(answer[0].mid(1 + expected.size()), QByteArray(63 - expected.size(), '\0'));
}

void TestEmulatorDevice::recordedCommandsAndComputerVisible()
{
    Plugged kb(emu::keyboardSpec());
    // Nine commands, each written as a full 64-byte report.
    for (uint8_t cmd : {0x04, 0x07, 0x05, 0x0C, 0x06, 0x13, 0x40, 0x14, 0x0F})
        QCOMPARE(write(kb.handle, command(cmd)), 64);
    QCOMPARE(drain(kb.handle).size(), 0);  // none of these is answered
    // All nine are logged even though none is answered, and 0x0C appears once in the per-command
    // view.
    QCOMPARE(emu::written(kb.id).size(), 9);
    QCOMPARE(emu::writtenCommand(kb.id, 0x0C).size(), 1);
    QString seen;
    for (const emu::WrittenReport &w : emu::computerVisible(kb.id))
        seen += QString::number(uint8_t(w.data[1]), 16) + QLatin1Char(' ');
    // Only five of the nine commands are counted as seen by the computer; 0x07, 0x0C, 0x14 and
    // 0x0F are logged but left out.
    QCOMPARE(seen, QStringLiteral("4 5 6 13 40 "));

    // Byte 1 of another interface's report is no command: a Scroll Lock LED report is no key.
    hid_device *boot = openPath(emu::path(kb.id, 0));
    // A 2-byte write on interface 0 is logged, which raises the total to 10, but it changes
    // neither the computer-visible list nor the count of command 0x04.
    QCOMPARE(write(boot, hex("0004")), 2);
    QCOMPARE(emu::written(kb.id).size(), 10);
    QCOMPARE(emu::computerVisible(kb.id).size(), 5);
    QCOMPARE(emu::writtenCommand(kb.id, 0x04).size(), 1);
    hid_close(boot);
    // Clearing the log leaves the device plugged; only its written reports go.
    emu::clearWritten(kb.id);
    QVERIFY(emu::written(kb.id).isEmpty());
}

void TestEmulatorDevice::serialIsStoredLikeFlash()
{
    emu::DeviceSpec spec = emu::keyboardSpec();
    // An empty serial makes the device start with blank flash.
    spec.serial.clear();
    {
        Plugged d(spec);
        // Even with blank flash, the length byte still reads 0x20 (32), followed by 32 zero bytes.
        QCOMPARE(d.ask(0x15).value(0).mid(5, 33), QByteArray(1, char(0x20)) + QByteArray(32, '\0'));
        const QByteArray serial = "0123456789abcdef0123456789abcdef";
        const QVector<QByteArray> echo = d.ask(0x16, serial);
        QCOMPARE(echo.size(), 1);
        // A serial write is echoed with report id 1 and command 0x16.
        QCOMPARE(echo[0].left(2), hex("0116"));
        QCOMPARE(emu::storedSerial(d.id), serial);
        QCOMPARE(payloadText(d.ask(0x15).value(0)), serial);
        // Unplugged inside the scope so the next Plugged replugs the same spec; the destructor
        // then closes a handle of a removed device.
        emu::unplug(d.id);
    }
    // The serial written before the unplug comes back after the replug, like a value kept in
    // flash.
    Plugged again(spec);
    QCOMPARE(payloadText(again.ask(0x15).value(0)), QByteArray("0123456789abcdef0123456789abcdef"));
}

void TestEmulatorDevice::serialFaults_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("answered");  // bytes 6 to 37 up to the first zero
    QTest::newRow("missing") << QByteArray() << QByteArray();
    QTest::newRow("31 characters") << QByteArray(31, 'x') << QByteArray(31, 'x');
    // A 40-character serial is cut to the 32-byte field.
    QTest::newRow("40 characters, cut") << QByteArray(40, 'y') << QByteArray(32, 'y');
    // 33 characters, so the last one is cut off.
    QTest::newRow("unsafe") << QByteArray("../../etc/passwd/0123456789abcdef")
                            << QByteArray("../../etc/passwd/0123456789abcde");
    // The answer stops at the first zero byte, so only "abc" is read.
    QTest::newRow("zero inside") << QByteArray("abc\0def", 7) << QByteArray("abc");
}

void TestEmulatorDevice::serialFaults()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, answered);
    emu::DeviceSpec spec = emu::keyboardSpec();
    spec.serial = stored;
    Plugged d(spec);
    const QByteArray answer = d.ask(0x15).value(0);
    QCOMPARE(answer.size(), 64);
    // left(38) keeps the report from byte 0 through byte 37, the end of the 32-byte serial field.
    QCOMPARE(payloadText(answer.left(38)), answered);
    // 64 - 38 = 26 bytes after the serial field must all be zero.
    QCOMPARE(answer.mid(38), QByteArray(26, '\0'));
}

void TestEmulatorDevice::handshakeRecordsMode()
{
    Plugged d(emu::keyboardSpec());
    // -1 means no handshake has been seen yet.
    QCOMPARE(emu::hostMode(d.id), -1);
    // The handshake payload byte is recorded as the host mode. Byte 6 of the answer comes from
    // setHandshakeByte6 and is 0 until that is called.
    QCOMPARE(d.ask(0x01, hex("00")).value(0).left(7), hex("01010000000100"));
    QCOMPARE(emu::hostMode(d.id), 0);
    emu::setHandshakeByte6(d.id, 1);
    QCOMPARE(d.ask(0x01, hex("01")).value(0).left(7), hex("01010000000101"));
    QCOMPARE(emu::hostMode(d.id), 1);
}

void TestEmulatorDevice::replyFaults_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<int>("immediate");  // answers read at once
    QTest::addColumn<int>("later");      // answers that follow within a generous wait
    // immediate counts answers that ask sees; later counts answers that arrive within the 3-second
    // reads below.
    QTest::newRow("serial not answered") << 0x15 << ReplyFault::NoReply << 0 << 0;
    QTest::newRow("serial late") << 0x15 << ReplyFault::Late << 0 << 1;
    QTest::newRow("serial wrong command") << 0x15 << ReplyFault::WrongCommand << 1 << 0;
    // Information is answered with two reports, so a late answer delivers both.
    QTest::newRow("information late") << 0x0D << ReplyFault::Late << 0 << 2;
    QTest::newRow("information wrong command") << 0x0D << ReplyFault::WrongCommand << 2 << 0;
    QTest::newRow("handshake not answered") << 0x01 << ReplyFault::NoReply << 0 << 0;
}

void TestEmulatorDevice::replyFaults()
{
    QFETCH(int, command);
    QFETCH(ReplyFault, fault);
    QFETCH(int, immediate);
    QFETCH(int, later);
    Plugged d(emu::keyboardSpec());
    // 80 ms is the delay used by the Late rows.
    emu::setReplyFault(d.id, uint8_t(command), fault, milliseconds(80));
    QElapsedTimer t;
    t.start();
    const QVector<QByteArray> now = d.ask(uint8_t(command));
    QCOMPARE(now.size(), immediate);
    for (const QByteArray &r : now)
        QCOMPARE(uint8_t(r[1]), fault == ReplyFault::WrongCommand ? emu::wrongReplyCommand : uint8_t(command));
    int arrived = 0;
    unsigned char buf[64];
    // Stops after the expected count, or when a read times out after 3 s. Rows with later == 0
    // never read.
    while (arrived < later && hid_read_timeout(d.handle, buf, sizeof buf, 3000) > 0) {
        QCOMPARE(int(buf[1]), command);
        ++arrived;
    }
    QCOMPARE(arrived, later);
    if (later)
        QVERIFY(t.elapsed() >= 70);
    // The next command without a fault is answered normally.
    emu::setReplyFault(d.id, uint8_t(command), ReplyFault::None);
    // Setting ReplyFault::None restores the normal answer for the same command.
    QVERIFY(!d.ask(uint8_t(command)).isEmpty());
    // A late answer of a device that is gone never arrives.
    emu::setReplyFault(d.id, 0x15, ReplyFault::Late, milliseconds(30));
    write(d.handle, emutest::command(0x15));
    emu::unplug(d.id);
    std::this_thread::sleep_for(milliseconds(60));  // past the answer's time: it must not come
    // After the unplug the read fails with -1 instead of delivering the pending late answer.
    QCOMPARE(hid_read(d.handle, buf, sizeof buf), -1);
    // Nor one forgotten by reset() while it was due.
    Plugged e(emu::keyboardSpec());
    emu::setReplyFault(e.id, 0x15, ReplyFault::Late, milliseconds(30));
    write(e.handle, emutest::command(0x15));
    std::this_thread::sleep_for(milliseconds(5));  // pacing: the reset comes while the answer is due
    emu::reset();
    std::this_thread::sleep_for(milliseconds(60));  // past the answer's time: it must not come
    // The answer due 30 ms after the write is cancelled by reset() at about 5 ms, so nothing is
    // read.
    QCOMPARE(hid_read(e.handle, buf, sizeof buf), -1);
}

void TestEmulatorDevice::informationWithColon()
{
    Plugged d(emu::keyboardSpec());
    // With 2, the first two queries each get one colon-bearing report and no build report; the
    // third gets the normal pair.
    emu::setInfoColonAnswers(d.id, 2);
    for (int i = 0; i < 2; ++i) {
        const QVector<QByteArray> stale = d.ask(0x0D);
        QCOMPARE(stale.size(), 1);
        QVERIFY(payloadText(stale[0]).contains(':'));
    }
    const QVector<QByteArray> fine = d.ask(0x0D);
    QCOMPARE(fine.size(), 2);
    QVERIFY(!payloadText(fine[0]).contains(':'));

    // With -1 the colon answers do not run out in any of the five queries checked.
    emu::setInfoColonAnswers(d.id, -1);
    for (int i = 0; i < 5; ++i)
        QVERIFY(payloadText(d.ask(0x0D).value(0)).contains(':'));
}

void TestEmulatorDevice::acknowledgementFaults()
{
    Plugged kb(emu::keyboardSpec());
    Plugged mouse(emu::mouseSpec());
    emu::dropAcknowledgements(kb.id, true);
    emu::dropAcknowledgements(mouse.id, true);
    // Dropped acknowledgements cover keyboard commands 0x18 and 0x19 and mouse command 0x47.
    QVERIFY(kb.ask(0x18).isEmpty());
    QVERIFY(kb.ask(0x19).isEmpty());
    QVERIFY(mouse.ask(0x47).isEmpty());
    QCOMPARE(kb.ask(0x15).size(), 1);  // other answers are not touched
    // A command whose acknowledgement is dropped is still logged.
    QCOMPARE(emu::writtenCommand(kb.id, 0x18).size(), 1);

    emu::dropAcknowledgements(kb.id, false);
    // Acknowledgements now come 60 ms late: ask sees nothing, and the 3-second read then catches
    // the answer. 50 leaves slack.
    emu::delayAcknowledgements(kb.id, milliseconds(60));
    QElapsedTimer t;
    t.start();
    QVERIFY(kb.ask(0x19).isEmpty());
    unsigned char buf[64];
    QCOMPARE(hid_read_timeout(kb.handle, buf, sizeof buf, 3000), 64);
    QCOMPARE(buf[1], uint8_t(0x19));
    QVERIFY(t.elapsed() >= 50);
}

void TestEmulatorDevice::replyOverride()
{
    Plugged d(emu::keyboardSpec());
    // 5 header bytes plus 59 filler bytes make a full 64-byte report.
    const QByteArray noEndMark = hex("010A000000") + QByteArray(59, '\x03');
    // Override reports are delivered as given, in order, including the 2-byte one.
    emu::setReplyOverride(d.id, 0x0A, {noEndMark, hex("010A")});
    const QVector<QByteArray> got = d.ask(0x0A);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0], noEndMark);
    QCOMPARE(got[1], hex("010A"));  // a short read
    // An empty override list means no answer at all; clearing the override restores the single
    // normal answer.
    emu::setReplyOverride(d.id, 0x0A, {});
    QVERIFY(d.ask(0x0A).isEmpty());
    emu::clearReplyOverride(d.id, 0x0A);
    QCOMPARE(d.ask(0x0A).size(), 1);

    // The device still acts on a command whose answer is replaced.
    emu::setReplyOverride(d.id, 0x16, {hex("0199")});
    QCOMPARE(d.ask(0x16, QByteArray(32, 'k')).value(0), hex("0199"));
    // The override replaces only the answer; the serial is still stored.
    QCOMPARE(emu::storedSerial(d.id), QByteArray(32, 'k'));
}

void TestEmulatorDevice::writeFaultsAndLatency()
{
    Plugged d(emu::keyboardSpec());
    emu::failWritesOfCommand(d.id, 0x07, true);
    // The write fails with -1, and the error text names the failing command.
    QCOMPARE(write(d.handle, command(0x07)), -1);
    QVERIFY(errorText(d.handle).contains(QLatin1String("0x07")));
    QCOMPARE(write(d.handle, command(0x08)), 64);
    // Only the 0x08 report is logged.
    QCOMPARE(emu::written(d.id).size(), 1);  // the failed report never reached the device
    emu::failWritesOfCommand(d.id, 0x07, false);
    QCOMPARE(write(d.handle, command(0x07)), 64);

    // 1 ms per report: eight reports take at least 8 ms, whichever thread writes them.
    emu::setWriteLatency(d.id, std::chrono::microseconds(1000));
    QElapsedTimer t;
    t.start();
    hid_device *second = openPath(emu::configurationPath(d.id));
    std::thread other([&] {
        for (int i = 0; i < 4; ++i)
            write(second, command(0x0F));
    });
    for (int i = 0; i < 4; ++i)
        QCOMPARE(write(d.handle, command(0x0F)), 64);
    other.join();
    hid_close(second);
    QVERIFY(t.elapsed() >= 8);
    const QVector<emu::WrittenReport> frames = emu::writtenCommand(d.id, 0x0F);
    QCOMPARE(frames.size(), 8);
    // Each report is stamped with the moment the endpoint took it.
    QVERIFY(frames.last().when - frames.first().when >= std::chrono::microseconds(7000));
    // An answer comes when the endpoint is done with its command.
    emu::setWriteLatency(d.id, std::chrono::microseconds(50000));
    t.restart();
    QCOMPARE(write(d.handle, command(0x15)), 64);
    // The write returns only after its 50 ms latency (40 leaves slack), and the answer is then
    // already queued for drain.
    QVERIFY(t.elapsed() >= 40);
    QCOMPARE(drain(d.handle).size(), 1);
}

void TestEmulatorDevice::spontaneousInput()
{
    Plugged kb(emu::keyboardSpec(QStringLiteral("ZK87A"), PathStyle::WindowsCol06));
    Plugged mouse(emu::mouseSpec());
    emu::injectKeys(kb.id, 0x22, {0x04, 0x16, 0x07});
    // Seven keys are more than the report holds, so six slots carry 0x01 instead.
    emu::injectKeys(kb.id, 0, {4, 5, 6, 7, 8, 9, 10});
    emu::injectMedia(kb.id, hex("050000"));
    // The 21 bytes appear after a length byte of 21 at byte 5.
    emu::injectFullKeys(kb.id, QByteArray(21, '\x11'));
    // Raw input is delivered exactly as given.
    emu::injectRaw(kb.id, hex("06ee"));
    emu::injectMouse(mouse.id, 0x21, -1);

    // The five keyboard injections arrive as five reports in injection order.
    const QVector<QByteArray> k = drain(kb.handle);
    QCOMPARE(k.size(), 5);
    QCOMPARE(k[0].left(14).toHex(), QByteArray("0604000000082200041607000000"));
    QCOMPARE(k[1].mid(8, 6), QByteArray(6, '\x01'));  // too many keys: rollover error
    QCOMPARE(k[2].left(9).toHex(), QByteArray("060600000003050000"));
    QCOMPARE(k[3].mid(5, 22), QByteArray(1, char(21)) + QByteArray(21, '\x11'));
    QCOMPARE(k[4], hex("06ee"));
    const QVector<QByteArray> m = drain(mouse.handle);
    QCOMPARE(m.size(), 1);
    // The mouse injection lands on the mouse handle only.
    QCOMPARE(m[0].left(12).toHex(), QByteArray("0140000000062100000000ff"));

    // Raw input on another interface reaches only that interface.
    hid_device *boot = openPath(emu::path(kb.id, 0));
    // The last argument selects interface 0, so the report reaches the boot handle and not the
    // configuration handle.
    emu::injectRaw(kb.id, hex("0000040000000000"), 0);
    QCOMPARE(drain(boot).size(), 1);
    QCOMPARE(drain(kb.handle).size(), 0);
    hid_close(boot);
}

void TestEmulatorDevice::waitForCommand()
{
    Plugged d(emu::keyboardSpec());
    std::thread writer([&] {
        std::this_thread::sleep_for(milliseconds(20));  // pacing: the wait below starts first
        write(d.handle, command(0x09));
    });
    // Returns true once the delayed 0x09 write is logged.
    QVERIFY(emu::waitForCommand(d.id, 0x09, milliseconds(5000)));
    writer.join();
    QElapsedTimer t;
    t.start();
    // With a fourth argument of 2 the wait fails although one 0x09 is logged, and it does so only
    // after its 40 ms; 30 leaves slack.
    QVERIFY(!emu::waitForCommand(d.id, 0x09, milliseconds(40), 2));
    QVERIFY(t.elapsed() >= 30);
    // An id that was never plugged gives false.
    QVERIFY(!emu::waitForCommand(12345, 0x09, milliseconds(1)));
}

void TestEmulatorDevice::bootloaderRecordsOnly()
{
    const emu::DeviceId id = emu::plug(emu::bootloaderSpec(0x0C45, 0x6565));
    hid_device_info *list = hid_enumerate(0x0C45, 0x6565);
    // A bootloader spec enumerates as exactly one entry.
    QVERIFY(list && !list->next);
    hid_free_enumeration(list);
    hid_device *h = openPath(emu::configurationPath(id));
    QVERIFY(h);
    for (uint8_t cmd : {0x0D, 0x15, 0x01, 0x0C})
        QCOMPARE(write(h, command(cmd)), 64);
    // Even information, serial and handshake commands get no answer, but all four writes are
    // logged.
    QCOMPARE(drain(h).size(), 0);
    QCOMPARE(emu::written(id).size(), 4);
    hid_close(h);
}

QTEST_GUILESS_MAIN(TestEmulatorDevice)
#include "tst_EmulatorDevice.moc"
