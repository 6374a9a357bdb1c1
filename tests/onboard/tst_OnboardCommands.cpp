// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board reports as bytes: key table entries for every kind of record, the packing of a
// layer, macro events and headers with their limits, and the reset report.

#include "DeviceCodeTables.h"
#include "OnboardCommands.h"

#include <QtTest>

namespace {

// Builds a key record for key code 30 with each text field set through qstrncpy, which cuts a
// value to the field's size and terminates it; fields not set stay empty because the record is
// value-initialised.
CustomKeyInfo rec(const char *type, const char *value, const char *mode = "1", const char *repeat = "1")
{
    CustomKeyInfo r{};
    qstrncpy(r.keyCode, "30", sizeof r.keyCode);
    qstrncpy(r.operateType, type, sizeof r.operateType);
    qstrncpy(r.mode, mode, sizeof r.mode);
    qstrncpy(r.repeatNum, repeat, sizeof r.repeatNum);
    qstrncpy(r.Value, value, sizeof r.Value);
    return r;
}

// Builds one macro event; the code and delay are written as decimal text, e.g. code 513 becomes
// "513", because the event's fields are character arrays.
MacroEventInfo ev(const char *type, int code, const char *updown, int delay)
{
    MacroEventInfo e{};
    qstrncpy(e.type, type, sizeof e.type);
    qstrncpy(e.keyCode, QByteArray::number(code).constData(), sizeof e.keyCode);
    qstrncpy(e.operateExplain, updown, sizeof e.operateExplain);
    qstrncpy(e.delay, QByteArray::number(delay).constData(), sizeof e.delay);
    return e;
}

}  // namespace

class tst_OnboardCommands : public QObject
{
    Q_OBJECT

private slots:
    void keyEntries_data();
    void keyEntries();
    void layerPacking_data();
    void layerPacking();
    void events_data();
    void events();
    void macroHeader();
    void macroLimits();
    void emptyMacroAndReset();
};

// Each row gives an operate type and value as text, the macro number passed in, and the four bytes
// expected for key 30. Values that do not fit, such as 300 or -5 for a remap, expect four zero
// bytes rather than a cut-down code.
void tst_OnboardCommands::keyEntries_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("macroNumber");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("FN1") << "0"
                         << "-20" << 0 << QByteArray::fromHex("14000000");
    QTest::newRow("Fn") << "0"
                        << "-10" << 0 << QByteArray::fromHex("01000000");
    QTest::newRow("remap 4") << "0"
                             << "4" << 0 << QByteArray::fromHex("00040000");
    QTest::newRow("remap 300") << "0"
                               << "300" << 0 << QByteArray::fromHex("00000000");
    QTest::newRow("remap -5") << "0"
                              << "-5" << 0 << QByteArray::fromHex("00000000");
    // For a macro key the entry carries the key code (0x1E is 30) and the macro number 2, not the
    // record's value "7".
    QTest::newRow("macro 2 on code 30") << "1"
                                        << "7" << 2 << QByteArray::fromHex("101E0200");
    // Combination rows: "7,4" expects the same bytes as "5,4", "0,4" expects nothing between the
    // type byte and the key, and a key of 256 zeroes everything after the type byte.
    QTest::newRow("combination 5,4") << "2"
                                     << "5,4" << 0 << QByteArray::fromHex("13E0E204");
    QTest::newRow("combination 2,38") << "2"
                                      << "2,38" << 0 << QByteArray::fromHex("13E12600");
    QTest::newRow("combination 0,4") << "2"
                                     << "0,4" << 0 << QByteArray::fromHex("13000400");
    QTest::newRow("combination 7,4") << "2"
                                     << "7,4" << 0 << QByteArray::fromHex("13E0E204");
    QTest::newRow("combination key 256") << "2"
                                         << "1,256" << 0 << QByteArray::fromHex("13000000");
    // Multimedia values are looked up, not copied: 12 gives 0x20 and 11 gives 0x23.
    QTest::newRow("multimedia Email") << "3"
                                      << "12" << 0 << QByteArray::fromHex("07200000");
    QTest::newRow("multimedia Browser") << "3"
                                        << "11" << 0 << QByteArray::fromHex("07230000");
    QTest::newRow("multimedia 7") << "3"
                                  << "7" << 0 << QByteArray::fromHex("07170000");
    // Mouse rows: the sniper value 7 expects zeros after the type byte.
    QTest::newRow("mouse wheel down") << "4"
                                      << "4" << 0 << QByteArray::fromHex("1201FF00");
    QTest::newRow("mouse left") << "4"
                                << "0" << 0 << QByteArray::fromHex("12000100");
    QTest::newRow("mouse sniper") << "4"
                                  << "7" << 0 << QByteArray::fromHex("12000000");
    // Operate types 5 to 9 and -1 all expect four zero bytes, type byte included.
    for (const char *kind : {"5", "6", "7", "8", "9", "-1"})
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(QLatin1String(kind))))
            << kind << "3" << 0 << QByteArray::fromHex("00000000");
}

void tst_OnboardCommands::keyEntries()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(int, macroNumber);
    QFETCH(QByteArray, entry);
    // The QString columns become Latin-1 temporaries that live until the end of the statement,
    // long enough for rec to copy them into its fixed fields.
    const CustomKeyInfo r = rec(type.toLatin1().constData(), value.toLatin1().constData());
    // Comparing hex text makes a failing row print readable bytes.
    QCOMPARE(onboardcmd::keyEntry(30, &r, macroNumber).toHex(), entry.toHex());
    // A filler and a key without a record give zeros whatever the record says.
    QCOMPARE(onboardcmd::keyEntry(0, &r, macroNumber), QByteArray(4, '\0'));
    QCOMPARE(onboardcmd::keyEntry(30, nullptr, macroNumber), QByteArray(4, '\0'));
}

// Each position takes four bytes and a report carries at most 56 of them (14 positions): 132
// positions make 528 bytes, nine full reports and one of 24; 28 positions make exactly two full
// ones.
void tst_OnboardCommands::layerPacking_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("132 positions") << 132 << QList<int>{56, 56, 56, 56, 56, 56, 56, 56, 56, 24};
    QTest::newRow("28 positions") << 28 << QList<int>{56, 56};
}

void tst_OnboardCommands::layerPacking()
{
    QFETCH(int, positions);
    QFETCH(QList<int>, lengths);
    QByteArray entries;
    for (int i = 0; i < positions; ++i)
        entries.append(QByteArray::fromHex("00040000"));
    // Every entry is the same remap, so only the framing of the reports is under test.
    const QList<QByteArray> reports = onboardcmd::keyTableReports(1, entries);
    QCOMPARE(reports.size(), lengths.size());
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &r = reports.at(i);
        QCOMPARE(r.size(), 64);
        // Byte 0 is expected to be 1, byte 1 the 0x18 command, byte 2 the layer passed in, byte 4
        // the report's index and byte 5 its payload length; the payload starts at byte 6.
        QCOMPARE(int(r.at(0)), 1);
        QCOMPARE(int(r.at(1)), 0x18);
        QCOMPARE(int(r.at(2)), 1);
        QCOMPARE(int(r.at(3)), 0);
        QCOMPARE(int(r.at(4)), i);
        QCOMPARE(int(r.at(5)), lengths.at(i));
        // Whatever follows the payload must be zero, e.g. 64 - 6 - 24 = 34 bytes in the last
        // report for 132 positions.
        QCOMPARE(r.mid(6 + lengths.at(i)), QByteArray(64 - 6 - lengths.at(i), '\0'));
    }
}

// An event is four bytes: the code, a flag byte, and the delay high byte first; a key press sets
// 0x10 and a release 0x00.
void tst_OnboardCommands::events_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("updown");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("A down 10") << "key" << 4 << "down" << 10 << QByteArray::fromHex("0410000A");
    // 300 is 0x012C, so the delay bytes are 01 2C.
    QTest::newRow("A up 300") << "key" << 4 << "up" << 300 << QByteArray::fromHex("0400012C");
    // Every button's press and release: the button's bit, then down × 16 + 1 (a mouse event).
    QTest::newRow("left down 50") << "mouse" << 513 << "down" << 50 << QByteArray::fromHex("01110032");
    QTest::newRow("left up") << "mouse" << 514 << "up" << 2 << QByteArray::fromHex("01010002");
    QTest::newRow("right down") << "mouse" << 516 << "down" << 3 << QByteArray::fromHex("02110003");
    QTest::newRow("right up 0") << "mouse" << 517 << "up" << 0 << QByteArray::fromHex("02010000");
    QTest::newRow("middle down") << "mouse" << 519 << "down" << 1 << QByteArray::fromHex("04110001");
    QTest::newRow("middle up") << "mouse" << 520 << "up" << 4 << QByteArray::fromHex("04010004");
    // 70000 does not fit in two bytes and is capped at 0xFFFF rather than wrapped.
    QTest::newRow("delay capped") << "key" << 4 << "down" << 70000 << QByteArray::fromHex("0410FFFF");
    // Events that cannot be stored give an empty array, not zeros.
    QTest::newRow("wheel skipped") << "mouse" << 522 << "down" << 0 << QByteArray();
    QTest::newRow("other type skipped") << "pen" << 4 << "down" << 0 << QByteArray();
    QTest::newRow("key 256 skipped") << "key" << 256 << "down" << 0 << QByteArray();
}

void tst_OnboardCommands::events()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(QString, updown);
    QFETCH(int, delay);
    QFETCH(QByteArray, bytes);
    QCOMPARE(
        onboardcmd::macroEvent(ev(type.toLatin1().constData(), code, updown.toLatin1().constData(), delay)).toHex(),
        bytes.toHex());
}

void tst_OnboardCommands::macroHeader()
{
    // Three events of four bytes make 12 data bytes after an eight-byte header; slot 3, play mode
    // "2", repeat count "5".
    const QList<MacroEventInfo> events{ev("key", 4, "down", 10), ev("key", 4, "up", 300), ev("mouse", 513, "down", 50)};
    const QList<QByteArray> reports = onboardcmd::macroReports(3, rec("1", "1", "2", "5"), events);
    QCOMPARE(reports.size(), 5);
    // Byte 2 carries the slot, byte 4 the part and byte 5 the part's length, 0x3A = 58.
    QCOMPARE(reports.at(0).left(6).toHex(), QByteArray("01190300003a"));
    // Play mode "2" is stored as 1, then 0x0C = 12 event bytes, then the repeat count 5.
    QCOMPARE(reports.at(0).mid(6, 8).toHex(), QByteArray("0001000c00050000"));
    QCOMPARE(reports.at(0).mid(14, 12).toHex(), QByteArray("0410000a0400012c01110032"));
    QCOMPARE(reports.at(0).mid(26), QByteArray(38, '\0'));
    // Here the macro spans five parts, four of 58 bytes and one of 24: 4 × 58 + 24 = 256 bytes of
    // header and events.
    for (int part = 0; part < 5; ++part) {
        QCOMPARE(int(reports.at(part).at(2)), 3);
        QCOMPARE(int(reports.at(part).at(4)), part);
        QCOMPARE(int(reports.at(part).at(5)), part == 4 ? 24 : 58);
    }
}

void tst_OnboardCommands::macroLimits()
{
    // 70 events: the first 62 go and the header counts them; skipped events are not counted.
    QList<MacroEventInfo> events;
    // The wheel event comes first and is skipped, so it must take neither a place nor a count.
    events.append(ev("mouse", 522, "down", 0));
    for (int i = 0; i < 70; ++i)
        events.append(ev("key", 4 + i % 20, i % 2 ? "up" : "down", i));
    const QList<QByteArray> reports = onboardcmd::macroReports(0, rec("1", "1", "3", "900"), events);
    // The cast to uint8_t keeps 248 from reading as a negative char; 62 events × 4 = 248 = 256
    // minus the 8 header bytes.
    QCOMPARE(int(uint8_t(reports.at(0).at(9))), 4 * 62);
    // Repeat count "900" is stored as 255.
    QCOMPARE(int(uint8_t(reports.at(0).at(11))), 255);
    // Play mode "3" is stored as 2.
    QCOMPARE(int(uint8_t(reports.at(0).at(7))), 2);
    QByteArray data;
    for (const QByteArray &r : reports)
        data.append(r.mid(6, r.at(5)));
    QCOMPARE(data.size(), 256);
    // Event 61 of the key loop is code 4 + 61 % 20 = 5, a release since 61 is odd, delay 61 =
    // 0x3D; the skipped wheel event shifts nothing.
    QCOMPARE(data.mid(8 + 61 * 4, 4).toHex(), QByteArray("0500003d"));
    // Play modes outside 1 to 4 cannot be stored.
    QVERIFY(onboardcmd::macroReports(0, rec("1", "1", "5"), events).isEmpty());
    QVERIFY(onboardcmd::macroReports(0, rec("1", "1", "0"), events).isEmpty());
}

void tst_OnboardCommands::emptyMacroAndReset()
{
    // An empty macro still goes out as all five parts with their lengths, only the slot and part
    // numbers set and zeros elsewhere.
    const QList<QByteArray> empty = onboardcmd::emptyMacroReports(9);
    QCOMPARE(empty.size(), 5);
    for (int part = 0; part < 5; ++part) {
        QByteArray expected(64, '\0');
        expected[0] = 1;
        expected[1] = 0x19;
        expected[2] = 9;
        expected[4] = char(part);
        expected[5] = char(part == 4 ? 24 : 58);
        QCOMPARE(empty.at(part).toHex(), expected.toHex());
    }
    // The reset report is command 0x14 with a single 1 at byte 6.
    QByteArray reset(64, '\0');
    reset[0] = 1;
    reset[1] = 0x14;
    reset[6] = 1;
    QCOMPARE(onboardcmd::resetReport().toHex(), reset.toHex());
    // Text that does not parse as a combination gives three zeros.
    QCOMPARE(devicecodes::combinationKeyList(QStringLiteral("garbage")), (std::array<int, 3>{0, 0, 0}));
}

// The moc output is included because the test class is declared in this file.
QTEST_GUILESS_MAIN(tst_OnboardCommands)
#include "tst_OnboardCommands.moc"
