// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLayoutFile.h"
#include "LockPlaceFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Wraps comma-separated entries in the single array EveryKeyInfo_Row01. The rows below expect its
// keys at row 0, so an array RowNN lands on row NN-1; Row02 in the CR LF case gives row 1.
QByteArray row1(const QByteArray &entries)
{
    return "{\"EveryKeyInfo_Row01\": [" + entries + "]}";
}

// Builds one key entry with position 10,20, height 24 and qtDec 1. The caption is spliced in as
// raw JSON, so callers pass it with its quotes. Width defaults to 24, the width most rows expect
// back.
QByteArray key(int dec, const QByteArray &caption = "\"K\"", int width = 24)
{
    return "{\"PosX\": 10, \"PosY\": 20, \"Width\": " + QByteArray::number(width) + ", \"Height\": 24, \"Dec\": "
           + QByteArray::number(dec) + ", \"qtDec\": 1, \"Character\": " + caption + "}";
}

// A placeholder cell with position -1, zero size, code 0 and caption "-". Its zero-padded numbers
// are not strict JSON, so it relies on the same leniency that the leading zeros row checks.
const QByteArray kDummy =
    "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}";

// Joins count copies of the entry with commas, ready to go between the brackets of a row array. A
// count of 0 gives an empty array body.
QByteArray repeated(const QByteArray &entry, int count)
{
    QByteArrayList list;
    for (int i = 0; i < count; ++i)
        list.append(entry);
    return list.join(",");
}

// Builds one side LED entry for the Row00 array, with only its Index varying. It carries
// SidePosition and Mark, which sideLedFields leaves out.
QByteArray led(int index)
{
    return "{\"PosX\": 1, \"PosY\": 2, \"Width\": 10, \"Height\": 6, \"Index\": " + QByteArray::number(index)
           + ", \"validStatus\": 1, \"SidePosition\": 0, \"Mark\": \"m\", \"isDrawRounded\": 1}";
}

}  // namespace

class tst_KeyLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        // Every row fills all ten columns. When probe is -1, only ok, keys and leds are compared
        // and the remaining values are placeholders.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("leds");
        QTest::addColumn<int>("probe");  // index into keys(), -1 for none
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");

        // Numbers with leading zeros read as decimal. Dec 041 gives 41 and Width 024 gives 24, not
        // octal values.
        QTest::newRow("leading zeros") << row1(
            "{\"PosX\": 05, \"PosY\": 00, \"Width\": 024, \"Height\": 24, \"Dec\": 041, \"qtDec\": 027, "
            "\"Character\": \"Esc\"}") << true
                                       << 1 << 0 << 0 << 41 << "Esc" << 24 << 0 << 0;
        // Whitespace of any kind is tolerated. Row02 puts the key at row 1, and the explicit Width
        // 00 comes back as 0.
        QTest::newRow("CR LF, tabs, a blank before the brace")
            << QByteArray("{\r\n\t\"EveryKeyInfo_Row02\":\t[\r\n\t\t{\"Dec\":\t58,\t\"Width\":\t00,\t\"Character\":\t"
                          "\"F1\" }\r\n\t]\r\n}\r\n")
            << true << 1 << 0 << 0 << 58 << "F1" << 0 << 1 << 0;
        // The caption is expected to equal QString::fromUtf8 of the very same bytes, whatever that
        // conversion makes of them.
        QTest::newRow("bytes that are not UTF-8") << row1(key(20, "\"Q\xb0\xa1\"")) << true << 1 << 0 << 0 << 20
                                                  << QString::fromUtf8("Q\xb0\xa1") << 24 << 0 << 0;
        // Member names match regardless of case, and the absent PosY, Height and qtDec do not stop
        // the key being read.
        QTest::newRow("member names in any case")
            << row1("{\"posx\": 1, \"WIDTH\": 30, \"dec\": 4, \"character\": \"A\"}") << true << 1 << 0 << 0 << 4 << "A"
            << 30 << 0 << 0;
        // The switch must be the number 1. The text "1" leaves the LED row unread, and Row00 never
        // adds to keys() in either case.
        QTest::newRow("sideLightHave as the text 1 is off")
            << QByteArray("{\"Keyboard\": {\"sideLightHave\": \"1\"}, \"EveryKeyInfo_Row00\": [" + led(0) + "]}")
            << true << 0 << 0 << -1 << 0 << "" << 0 << 0 << 0;
        QTest::newRow("side lights on") << QByteArray("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": ["
                                                      + led(0) + "," + led(1) + "]}")
                                        << true << 0 << 2 << -1 << 0 << "" << 0 << 0 << 0;
        QTest::newRow("row 0 without the switch")
            << QByteArray("{\"Keyboard\": {\"sideLightHave\": 0}, \"EveryKeyInfo_Row00\": [" + led(0) + "]}") << true
            << 0 << 0 << -1 << 0 << "" << 0 << 0 << 0;
        // 64 copies are given and only the first 60 are kept.
        QTest::newRow("side LEDs beyond 60 are dropped") << QByteArray(
            "{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [" + repeated(led(3), 64) + "]}")
                                                         << true << 0 << 60 << -1 << 0 << "" << 0 << 0 << 0;
        // A Row07 array yields no keys, yet the parse still reports success.
        QTest::newRow("row 7 is never read") << QByteArray("{\"EveryKeyInfo_Row07\": [" + key(135) + "]}") << true << 0
                                             << 0 << -1 << 0 << "" << 0 << 0 << 0;
        // The dummy between two real keys keeps its own slot. key(58) therefore sits at column 2,
        // and keys() holds 3 entries, the dummy included.
        QTest::newRow("a dummy holds its column")
            << row1(key(41) + "," + kDummy + "," + key(58)) << true << 3 << 0 << 2 << 58 << "K" << 24 << 0 << 2;
        QTest::newRow("the dummy reads as zero")
            << row1(key(41) + "," + kDummy) << true << 2 << 0 << 1 << 0 << "-" << 0 << 0 << 1;
        // Equal Dec values are not merged; the second cell keeps its own caption at column 1.
        QTest::newRow("a repeated code keeps both cells")
            << row1(key(30) + "," + key(30, "\"again\"")) << true << 2 << 0 << 1 << 30 << "again" << 24 << 0 << 1;
        // The caption "| (quote, bar) is expected as backslash, bar. The next row expects | "
        // (bar, blank, quote) as bar, blank, backslash.
        QTest::newRow("quote and bar gives backslash and bar")
            << row1(key(49, "\"\\\"|\"")) << true << 1 << 0 << 0 << 49 << "\\|" << 24 << 0 << 0;
        QTest::newRow("bar, blank, quote gives bar, blank, backslash")
            << row1(key(49, "\"| \\\"\"")) << true << 1 << 0 << 0 << 49 << "| \\" << 24 << 0 << 0;
        // For code 52 the caption in the file is ignored, and the expected caption is apostrophe,
        // blank, double quote.
        QTest::newRow("code 52 has a fixed caption")
            << row1(key(52, "\"x\"")) << true << 1 << 0 << 0 << 52 << "' \"" << 24 << 0 << 0;
        // Code 138 also takes a fixed caption instead of "x", and its trailing blank must survive.
        QTest::newRow("code 138 keeps its trailing blank")
            << row1(key(138, "\"x\"")) << true << 1 << 0 << 0 << 138 << QString::fromUtf8("変換 ") << 24 << 0 << 0;
        // 25 keys are given and 22 are kept, so the last one is at index 21 and column 21.
        QTest::newRow("a long row is cut at 22")
            << row1(repeated(key(4), 25)) << true << 22 << 0 << 21 << 4 << "K" << 24 << 0 << 21;
        QTest::newRow("a short row") << row1(repeated(key(4), 3)) << true << 3 << 0 << 2 << 4 << "K" << 24 << 0 << 2;
        QTest::newRow("missing members read 0 or empty")
            << row1("{\"Character\": \"A\"}") << true << 1 << 0 << 0 << 0 << "A" << 0 << 0 << 0;
        QTest::newRow("no caption at all") << row1("{\"Dec\": 4}") << true << 1 << 0 << 0 << 4 << "" << 0 << 0 << 0;
        // Width -30 comes back as 0, not as a negative size.
        QTest::newRow("a negative size reads 0")
            << row1(key(4, "\"A\"", -30)) << true << 1 << 0 << 0 << 4 << "A" << 0 << 0 << 0;
        // Truncated JSON, a top-level array and empty input each make parse report false, with no
        // keys and no LEDs.
        QTest::newRow("broken JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << false << 0 << 0 << -1 << 0 << ""
                                     << 0 << 0 << 0;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << false << 0 << 0 << -1 << 0 << "" << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << -1 << 0 << "" << 0 << 0 << 0;
    }

    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, keys);
        QFETCH(int, leds);
        QFETCH(int, probe);

        // A fresh object for each row, so counts cannot carry over from a previous row.
        KeyLayoutFile layout;
        // isLoaded() must agree with the result of parse().
        QCOMPARE(layout.parse(text), ok);
        QCOMPARE(layout.isLoaded(), ok);
        QCOMPARE(layout.keys().size(), keys);
        QCOMPARE(layout.sideLeds().size(), leds);
        if (probe < 0)
            return;
        // In every row probe is below keys, so at() stays in range.
        const KeyLayoutKey &entry = layout.keys().at(probe);
        // QTEST fetches the expected value from the column of the same name and compares it.
        QTEST(entry.dec, "dec");
        QTEST(entry.caption, "caption");
        QTEST(entry.width, "width");
        QTEST(entry.row, "row");
        QTEST(entry.column, "column");
    }

    void switches()
    {
        KeyLayoutFile layout;
        // The section name keyboard and the member SUPPORTONBOARD are in other cases and still
        // match. showOnboardSelect 2 and sideLightHave 1.5 must both read as off.
        QVERIFY(layout.parse("{\"keyboard\": {\"SUPPORTONBOARD\": 1, \"specialEnterKey\": 1, "
                             "\"specialEnterKeyShape\": 2, \"showOnboardSelect\": 2, \"sideLightHave\": 1.5}}"));
        QVERIFY(layout.supportOnboard());
        QVERIFY(layout.specialEnterKey());
        QCOMPARE(layout.specialEnterKeyShape(), 2);
        QVERIFY(!layout.showOnboardSelect());
        QVERIFY(!layout.sideLightHave());

        // A second parse with no Keyboard section must clear the switches set by the first.
        QVERIFY(layout.parse("{\"EveryKeyInfo_Row01\": []}"));
        QVERIFY(!layout.supportOnboard());
        QVERIFY(!layout.specialEnterKey());
    }

    void sideLedFields()
    {
        KeyLayoutFile layout;
        // validStatus 0 does not drop the LED, and the absent SidePosition and Mark do not stop
        // the entry being read.
        QVERIFY(
            layout.parse("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [{\"PosX\": 7, \"PosY\": "
                         "8, \"Width\": 12, \"Height\": 5, \"Index\": 3, \"validStatus\": 0, \"isDrawRounded\": 1}]}"));
        // value(0) rather than at(0): if no LED was read, a default entry comes back and the
        // comparisons fail instead of indexing out of range.
        const KeyLayoutSideLed led = layout.sideLeds().value(0);
        QCOMPARE(led.posX, 7);
        QCOMPARE(led.posY, 8);
        QCOMPARE(led.width, 12);
        QCOMPARE(led.height, 5);
        QCOMPARE(led.index, 3);
        QCOMPARE(led.validStatus, 0);
        QVERIFY(led.drawRounded);
    }

    void reloadForgetsTheLastFile()
    {
        KeyLayoutFile layout;
        QVERIFY(layout.parse("{\"Keyboard\": {\"sideLightHave\": 1}, \"EveryKeyInfo_Row00\": [" + led(0) + "], "
                             + "\"EveryKeyInfo_Row01\": [" + key(4) + "]}"));
        // A failed parse wipes what the previous successful one loaded: keys, LEDs and the side
        // light switch alike.
        QVERIFY(!layout.parse("garbage"));
        QVERIFY(layout.keys().isEmpty());
        QVERIFY(layout.sideLeds().isEmpty());
        QVERIFY(!layout.sideLightHave());
    }

    void missingFile()
    {
        QTemporaryDir dir;
        KeyLayoutFile layout;
        // The temporary directory starts empty, so this file never exists. load must fail and give
        // a reason.
        QVERIFY(!layout.load(dir.filePath("KeyInfo_NONE.config")));
        QVERIFY(!layout.isLoaded());
        QVERIFY(!layout.errorString().isEmpty());
    }

    void readsAFileAsItStands()
    {
        QTemporaryDir dir;
        // fileName gives KeyInfo_ZKTEST.config here, following the pattern that filePaths checks.
        const QString path = dir.filePath(KeyLayoutFile::fileName("ZKTEST"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(row1(key(41, "\"Esc\"")));
        file.close();

        KeyLayoutFile layout;
        QVERIFY(layout.load(path));
        QCOMPARE(layout.keys().size(), 1);
        QCOMPARE(layout.keys().at(0).caption, QStringLiteral("Esc"));
    }

    void fifoInItsPlace_isNotWaitedOn()
    {
        // The layout beside the program was opened to read whatever stood there: a FIFO kept the
        // keyboard page waiting for a writer for good.
        QTemporaryDir dir;
        const QString path = dir.filePath(KeyLayoutFile::fileName("ZKTEST"));
        // mkfifo returns 0 on success, and mode 0600 allows only the owner to read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        KeyLayoutFile layout;
        // Starts true, so the check below passes only if load ran to its end and returned false.
        bool loaded = true;
        // load runs under a 30 second limit. If it blocks on the FIFO, this check fails rather
        // than the whole suite hanging.
        QVERIFY2(lockplace::returnsWithin(std::chrono::seconds(30), [&] { loaded = layout.load(path); }, {path}),
                 "the layout waited on the FIFO");
        QVERIFY(!loaded);
        QVERIFY(!layout.errorString().isEmpty());
    }

    void filePaths()
    {
        QCOMPARE(KeyLayoutFile::fileName("ZK87A"), QStringLiteral("KeyInfo_ZK87A.config"));
        // With false, the path points into Qt resources under :/images/configDir, and the given
        // folder is ignored. With true, it is that folder plus configDir.
        QCOMPARE(KeyLayoutFile::filePath("ZK87A", false, "/opt/zelka"),
                 QStringLiteral(":/images/configDir/KeyInfo_ZK87A.config"));
        QCOMPARE(KeyLayoutFile::filePath("ZK87A", true, "/opt/zelka"),
                 QStringLiteral("/opt/zelka/configDir/KeyInfo_ZK87A.config"));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_KeyLayoutFile)
#include "tst_KeyLayoutFile.moc"
