// SPDX-License-Identifier: GPL-3.0-or-later
// A macro file from elsewhere: which of its events a library may keep, the name the macro gets,
// and the index it takes.

#include "MacroImportFile.h"
#include "RecordText.h"
#include "xmlInterface.h"
#include "XmlTestSupport.h"

#include <QTest>

#include <climits>

using namespace xmltest;

namespace {

// Builds one macro event element with a fixed mark and delay. Type, code and operateExplain (the
// direction) vary per case, and codeName defaults to K.
QByteArray item(const QByteArray &type, const QByteArray &code, const QByteArray &direction,
                const QByteArray &name = "K")
{
    return "<item mark=\"00000000000000f1\" delay=\"5\" type=\"" + type + "\" keyCode=\"" + code + "\" codeName=\""
           + name + "\" operateExplain=\"" + direction + "\"/>";
}

// Renders an event as type/code/direction so kept events compare as plain strings. Mark, delay and
// name are left out.
QString described(const MacroEventInfo &event)
{
    return QString::fromUtf8(recordText(event.type) + '/' + recordText(event.keyCode) + '/'
                             + recordText(event.operateExplain));
}

}  // namespace

class tst_MacroImportFile : public QObject
{
    Q_OBJECT

private slots:
    void unknownEvents_areDropped_data();
    void unknownEvents_areDropped();
    void nextIndex_data();
    void nextIndex();
    void macroName_data();
    void macroName();
};

void tst_MacroImportFile::unknownEvents_areDropped_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QStringList>("kept");
    // Key code 4 down and up, mouse 513 down and mouse 514 up are all kept, in their order.
    QTest::newRow("known") << item("key", "4", "down") + item("key", "4", "up") + item("mouse", "513", "down")
                                  + item("mouse", "514", "up")
                           << QStringList{"key/4/down", "key/4/up", "mouse/513/down", "mouse/514/up"};
    // Events are dropped one at a time: the bad first item goes and the good second one stays.
    QTest::newRow("empty type") << item("", "4", "down") + item("key", "4", "up") << QStringList{"key/4/up"};
    QTest::newRow("unknown type") << item("keymouse", "4", "down") << QStringList();
    QTest::newRow("empty code") << item("key", "", "down") << QStringList();
    // 0, 256, -4 and the partly numeric 4x are all dropped, while the code 4 in other rows is
    // kept.
    QTest::newRow("code out of range") << item("key", "0", "down") + item("key", "256", "down")
                                              + item("key", "-4", "down") + item("key", "4x", "down")
                                       << QStringList();
    // 522 is dropped as a mouse code. 513 is dropped when paired with up, though the known row
    // keeps it with down.
    QTest::newRow("unknown mouse message")
        << item("mouse", "522", "down") + item("mouse", "513", "up") << QStringList();
    QTest::newRow("empty direction") << item("key", "4", "") + item("key", "4", "sideways") << QStringList();
    // &#10; is an XML character reference for a line feed, so this name holds a control character
    // and its event is dropped.
    QTest::newRow("control character in the name")
        << item("key", "4", "down", "A&#10;B") + item("key", "4", "up") << QStringList{"key/4/up"};
    QTest::newRow("format character in the name") << item("key", "4", "down",
                                                          "A\xE2\x80\xAE"
                                                          "B")
                                                         + item("key", "4", "up")
                                                  << QStringList{"key/4/up"};
}

void tst_MacroImportFile::unknownEvents_areDropped()
{
    QFETCH(QByteArray, items);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    // The items are wrapped as macro index 1 named M and written to In.xml in the temporary
    // folder.
    const QByteArray path =
        writeFile(dir, "In.xml", profileFile("<macro index=\"1\" name=\"M\">" + items + "</macro>"));
    xmlInterface store;
    MacroImportFile file;
    QVERIFY(file.read(store, QFile::decodeName(path), 41, 1024 * 1024));
    int marks = 0;
    // The generator returns a zero-padded 16-digit hex counter, 0000000000000001 on the first
    // call, the same width as the item marks. described ignores marks, so their values do not
    // affect the comparison.
    const QList<MacroEventInfo> cleaned = MacroImportFile::cleaned(
        file.events(), [&] { return QStringLiteral("%1").arg(++marks, 16, 16, QLatin1Char('0')); });
    QStringList seen;
    for (const MacroEventInfo &event : cleaned)
        seen << described(event);
    QCOMPARE(seen, kept);
}

void tst_MacroImportFile::nextIndex_data()
{
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("next");
    QTest::newRow("empty") << QStringList() << true << 1;
    // The highest of 1, 7 and 3 is 7, so the next index is 8.
    QTest::newRow("highest + 1") << QStringList{"1", "7", "3"} << true << 8;
    // 2147483646 + 1 is exactly INT_MAX.
    QTest::newRow("just fits") << QStringList{"2147483646"} << true << INT_MAX;
    // With 2147483647 present, the next index would overflow int, so the call fails even though 1
    // alone would be fine.
    QTest::newRow("at the limit") << QStringList{"1", "2147483647"} << false << 0;
    QTest::newRow("beyond int") << QStringList{"4294967296"} << false << 0;
    QTest::newRow("beyond 64 bits") << QStringList{"99999999999999999999999"} << false << 0;
    // The non-numeric x is skipped, and 2 gives 3.
    QTest::newRow("not a number") << QStringList{"x", "2"} << true << 3;
}

void tst_MacroImportFile::nextIndex()
{
    QFETCH(QStringList, indexes);
    QFETCH(bool, ok);
    QFETCH(int, next);
    QList<IndexNameInfo> macros;
    for (const QString &index : indexes) {
        IndexNameInfo info;
        // Each entry carries only its index text; no name is needed here.
        setRecordText(info.index, index.toUtf8());
        macros << info;
    }
    int index = 0;
    QCOMPARE(MacroImportFile::nextIndex(macros, &index), ok);
    // next is compared only on success; a failed call sets no expectation for index.
    if (ok)
        QCOMPARE(index, next);
}

void tst_MacroImportFile::macroName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    // The name stops at the first dot, so .copy.xml is dropped as a whole.
    QTest::newRow("plain") << "Jump.copy.xml"
                           << "Jump";
    // The override character is removed and the text around it is joined: Fire and lmx become
    // Firelmx.
    QTest::newRow("right-to-left override") << QString::fromUtf8("Fire\xE2\x80\xAElmx.xml") << "Firelmx";
    // Unlike the override, zero width and tag characters are kept.
    QTest::newRow("zero width and tag characters kept") << QString::fromUtf8("A\xE2\x80\x8B\xF3\xA0\x80\x81"
                                                                             "B.xml")
                                                        << QString::fromUtf8("A\xE2\x80\x8B\xF3\xA0\x80\x81"
                                                                             "B");
    QTest::newRow("nothing left") << QString::fromUtf8("\xE2\x80\xAE.xml") << QString();
    // When only invisible characters remain, the name is empty, even though such characters are
    // kept beside visible ones.
    QTest::newRow("nothing visible left") << QString::fromUtf8("\xE2\x80\x8B\xE2\x80\x8E.xml") << QString();
}

void tst_MacroImportFile::macroName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QCOMPARE(MacroImportFile::macroName(fileName), name);
}

QTEST_GUILESS_MAIN(tst_MacroImportFile)
#include "tst_MacroImportFile.moc"
