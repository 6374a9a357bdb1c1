// SPDX-License-Identifier: GPL-3.0-or-later
// The store's documents and lookups: fresh files, missing, broken and unwritable files, exact
// keys, lookup by index, sorted lists, long texts, and files changed behind the store's back.

#include "FileStamp.h"
#include "NoFileGrowth.h"
#include "xmlInterface.h"
#include "XmlTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// A write cast to void here is one whose outcome the case checks in what the file holds after it.

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace xmltest;

// Each test slot drives an xmlInterface with raw byte paths inside a fresh temporary folder, then
// judges the store by what the files on disk hold afterwards, byte for byte where it can.
class tst_XmlDocuments : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function, and again for every data row, so each case
    // starts in an empty folder of its own.
    void init();

    void createXmlFile_writesFreshDocument();
    void missingFile_readersKeepDefaults_writersMakeNoFile();
    void brokenFile_readsAsMissingAndIsNeverWritten_data();
    void brokenFile_readsAsMissingAndIsNeverWritten();
    void unwritablePath_leavesNothingBehind_data();
    void unwritablePath_leavesNothingBehind();
    void readOnlyFile_staysAsItWas();
    void keysCompareExactly_data();
    void keysCompareExactly();
    void lookupIsByIndex_notByAnyValue();
    void sortedLists_data();
    void sortedLists();
    void getNodeIndexName_data();
    void getNodeIndexName();
    void longTexts_areCutAtCharacterBoundary_data();
    void longTexts_areCutAtCharacterBoundary();
    void changesOnDisk_areSeenAtOnce();
    void concurrentReaders_seeWholeFiles();
    void writersThatFindNothing_leaveTheFileAsItIs();
    void recordFieldsWithoutTerminator_areWrittenToTheirWidth();

private:
    // Held through a pointer so init can replace it. The previous QTemporaryDir is destroyed then,
    // and its folder is removed with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_XmlDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Covers three cases: a new path, an existing valid profile, and a truncated file. Each must end
// up holding exactly the same fresh bytes.
void tst_XmlDocuments::createXmlFile_writesFreshDocument()
{
    xmlInterface xml;
    // Compared byte for byte, so any change in the declaration, spacing or attribute quoting
    // written by createXmlFile fails this case. The new document's root carries profileIndex 1.
    const QByteArray fresh = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                             "<Parameters profileIndex=\"1\" />\n";
    const QByteArray path = pathIn(*m_dir, "fresh.xml");
    (void)(xml.createXmlFile(path));
    QCOMPARE(readFile(path), fresh);

    // An existing file, even a broken one, is replaced by a fresh document.
    writeFile(*m_dir, "old.xml", profileFile("<config index=\"1\" name=\"a\" />"));
    (void)(xml.createXmlFile(pathIn(*m_dir, "old.xml")));
    QCOMPARE(readFile(pathIn(*m_dir, "old.xml")), fresh);
    writeFile(*m_dir, "broken.xml", "<Parameters><con");
    (void)(xml.createXmlFile(pathIn(*m_dir, "broken.xml")));
    QCOMPARE(readFile(pathIn(*m_dir, "broken.xml")), fresh);
}

// Points every writer and reader at a path that does not exist. Writers must create no file there,
// and readers must return their defaults.
void tst_XmlDocuments::missingFile_readersKeepDefaults_writersMakeNoFile()
{
    xmlInterface xml;
    const QByteArray path = pathIn(*m_dir, "missing.xml");
    const QByteArray existing = writeFile(
        *m_dir, "existing.xml", profileFile("<config index=\"1\" name=\"p\"><macro /><bindMacro /></config>"));

    // setProfileIndex is the one writer whose result reports the missing file. The other writers
    // are judged by the exists() check below.
    QVERIFY(!xml.setProfileIndex(path, 4));
    (void)(xml.addProfileConfig(path, "1", "p", "", "", 0));
    (void)(xml.deleteNodeByValue(path, "1"));
    (void)(xml.renameNode(path, "1", "n"));
    (void)(xml.addKeyMapItem(path, "1", "4", "A", "0", "1", "0", "5"));
    (void)(xml.addMacroNode(path, "1", "m"));
    (void)(xml.setFunctionSetting(path, "1", "1", "1", "1", "1"));
    (void)(xml.setDpiUsingIndex(path, "1", 3));
    // exportProfile and importProfile return 0 here, whichever side of the copy is missing.
    QCOMPARE(xml.exportProfile(existing, path, "1", false), 0);
    QCOMPARE(xml.importProfile(path, existing, "1"), 0);
    (void)(xml.copyProfileWithIndex(path, 7, existing, "1"));
    // None of the writers above may have created the file, not even an empty one.
    QVERIFY(!exists(path));

    // Defaults for a missing file: profile index 1, key map value -1, custom LED flag -1, dpi and
    // light selections 1.
    QCOMPARE(xml.getProfileIndex(path), 1);
    QCOMPARE(xml.getKeyMapValue(path, "1", "3"), -1);
    QCOMPARE(xml.findCustomLedByFlag(path, "1"), -1);
    QCOMPARE(xml.getDpiUsingIndex(path, "1"), 1);
    QCOMPARE(xml.getLightUsingIndex(path, "1", 0), 1);
    QVERIFY(!xml.hasKeyMapItem(path, "1", "4"));
    QVERIFY(xml.findNodeByValue(path, "1").isNull());

    // The list is seeded with an entry marked "kept". The readers below must leave the caller's
    // list alone when there is no file, rather than clear it.
    QList<IndexNameInfo> list{IndexNameInfo{}};
    qstrcpy(list[0].index, "kept");
    xml.getProfileList(path, &list);
    xml.getMacroList(path, &list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].index, "kept");
    QVERIFY(!exists(path));
}

// Each row is a file the parser must reject. Every row is derived from one valid profile, so only
// the damage differs between rows.
void tst_XmlDocuments::brokenFile_readsAsMissingAndIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray whole = profileFile(
        "<config index=\"1\" name=\"Game\" proFileAppName=\"\" proFileAppIco=\"\">"
        "<macro><item keyCode=\"4\" keyChar=\"A\" operateType=\"5\" repeatNum=\"1\" mode=\"0\" Value=\"\" /></macro>"
        "<function><Setting feature1=\"1\" feature2=\"0\" feature3=\"0\" feature4=\"1\" /></function>"
        "<bindMacro /></config>");
    // Cuts after "Ga", so the file ends inside the name attribute's value.
    QTest::newRow("cut inside an attribute") << whole.left(whole.indexOf("Game") + 2);
    // "</config>" is 9 bytes long, so the profile stays complete but the root element is never
    // closed.
    QTest::newRow("cut after a complete profile") << whole.left(whole.indexOf("</config>") + 9);
    QTest::newRow("missing end tag of the root") << whole.left(whole.lastIndexOf("</Parameters>"));
    // The length is given explicitly so the embedded zero byte is kept, instead of ending the
    // literal at "Ga".
    QTest::newRow("zero byte inside") << QByteArray(whole).replace("Game", QByteArray("Ga\0me", 5));
    QTest::newRow("mismatched tags") << QByteArray(whole).replace("</macro>", "</macr>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("profileIndex=1\n[config]\n");
}

// A file that fails to parse must behave like a missing one for readers. Writers must leave its
// bytes untouched, even those that would replace the whole document.
void tst_XmlDocuments::brokenFile_readsAsMissingAndIsNeverWritten()
{
    QFETCH(QByteArray, content);
    const QByteArray path = writeFile(*m_dir, "profile.xml", content);
    const QByteArray good =
        writeFile(*m_dir, "good.xml", profileFile("<config index=\"1\" name=\"Other\"><bindMacro /></config>"));
    xmlInterface xml;

    // keyCode is preset to "-1". If it still reads "-1" afterwards, getKeyMapItems wrote nothing
    // into the record.
    CustomKeyInfo key;
    qstrcpy(key.keyCode, "-1");
    xml.getKeyMapItems(path, "1", "4", &key);
    QCOMPARE(key.keyCode, "-1");
    QCOMPARE(xml.getFeature(path, "1", 0), 0);
    QCOMPARE(xml.getKeyMapValue(path, "1", "3"), -1);
    QCOMPARE(xml.getProfileIndex(path), 1);
    QVERIFY(xml.findNodeByValue(path, "1").isNull());
    // The broken file used as a source of an export copies nothing into the good file.
    QCOMPARE(xml.exportProfile(path, good, "1", false), 0);

    QVERIFY(!xml.setProfileIndex(path, 2));
    (void)(xml.addProfileConfig(path, "2", "New", "", "", 0));
    (void)(xml.deleteNodeByValue(path, "1"));
    (void)(xml.addKeyMapItem(path, "1", "5", "B", "0", "1", "0", "6"));
    (void)(xml.setFunctionSetting(path, "1", "0", "0", "0", "0"));
    (void)(xml.addMacroNode(path, "9", "m"));
    // Used as a destination, the broken file takes nothing in either, so the result is 0.
    QCOMPARE(xml.importProfile(path, good, "1"), 0);
    (void)(xml.copyProfileWithIndex(path, 3, good, "1"));

    // The broken bytes must survive every writer above unchanged.
    QCOMPARE(readFile(path), content);
    // Exactly two files remain: profile.xml and good.xml.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);  // no stray temporary file
}

// Three ways a path can be unwritable: its folder does not exist, a path component is a regular
// file, or the path itself names a folder.
void tst_XmlDocuments::unwritablePath_leavesNothingBehind_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << "no/such/folder/file.xml";
    QTest::newRow("parent is a file") << "plain.txt/file.xml";
    QTest::newRow("path is a folder") << "folder";
}

// Each writer and reader is aimed at a path that cannot be written. The surrounding folder must
// keep exactly what the setup put in it.
void tst_XmlDocuments::unwritablePath_leavesNothingBehind()
{
    QFETCH(QString, relative);
    writeFile(*m_dir, "plain.txt", "text");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const QByteArray source = writeFile(*m_dir, "source.xml", profileFile("<config index=\"1\" name=\"p\" />"));
    const QByteArray path = pathIn(*m_dir, relative);

    xmlInterface xml;
    (void)(xml.createXmlFile(path));
    // An export to the unwritable path reports 0 profiles copied.
    QCOMPARE(xml.exportProfile(source, path, "1", false), 0);
    // The unwritable path also reads as missing, so the default index 1 is returned.
    QCOMPARE(xml.getProfileIndex(path), 1);

    QCOMPARE(readFile(pathIn(*m_dir, "plain.txt")), QByteArray("text"));
    QVERIFY(QFileInfo(m_dir->filePath("folder")).isDir());
    // Three entries: plain.txt, folder and source.xml. Any new folder or file created by a write
    // attempt would raise this count.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

// A file the process may only read must keep its content through every write attempt. The store
// must also keep reporting the file's own index, not the value it failed to save.
void tst_XmlDocuments::readOnlyFile_staysAsItWas()
{
    const QByteArray content = profileFile("<config index=\"1\" name=\"p\" />");
    const QByteArray path = writeFile(*m_dir, "ro.xml", content);
    // Only read bits are set for owner and group, and no write bits for anyone.
    QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    xmlInterface xml;
    {
        // Where permissions do not bind (root), no write may grow a file: the saves fail all the same.
        std::unique_ptr<NoFileGrowth> noGrowth;
        // isWritable reflects the process's actual access, so the guard is only installed where
        // the permission bits above do not stop writes. The guard lives only inside this block, so
        // it is gone before the reads below.
        if (QFileInfo(QFile::decodeName(path)).isWritable()) {
            noGrowth = std::make_unique<NoFileGrowth>();
            QVERIFY(noGrowth->isActive());
        }
        // The failed save must be reported to the caller, not merely leave the file unchanged.
        QVERIFY(!xml.setProfileIndex(path, 9));
        (void)(xml.createXmlFile(path));
    }
    // Both the bytes on disk and the store's answer must still show the original profile.
    QCOMPARE(readFile(path), content);
    // Index 1 is what the file holds, so the value 9 must not have been kept in memory after the
    // failed save.
    QCOMPARE(xml.getProfileIndex(path), 1);
}

// Each row has a profile list, a lookup key and the profile name expected to be found. Keys are
// matched as exact text, never as numbers and never trimmed.
void tst_XmlDocuments::keysCompareExactly_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expectedName");  // empty: nothing found

    // "01" and "1" are equal as numbers but differ as text, so this lookup finds nothing.
    QTest::newRow("leading zero") << QByteArray("<config index=\"01\" name=\"zero\" />") << QByteArray("1")
                                  << QByteArray();
    QTest::newRow("leading blank") << QByteArray("<config index=\" 1\" name=\"blank\" />") << QByteArray("1")
                                   << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("<config index=\"1 \" name=\"blank\" />") << QByteArray("1")
                                    << QByteArray();
    // Matching is case-sensitive: "A" does not find "a".
    QTest::newRow("case") << QByteArray("<config index=\"a\" name=\"lower\" />") << QByteArray("A") << QByteArray();
    // A near miss earlier in the document must not stop the search. The exact match after it is
    // still found.
    QTest::newRow("exact after near misses")
        << QByteArray("<config index=\"01\" name=\"zero\" /><config index=\"1\" name=\"one\" />") << QByteArray("1")
        << QByteArray("one");
    // With duplicate keys, the first one in document order wins.
    QTest::newRow("first of two equal") << QByteArray(
        "<config index=\"1\" name=\"first\" /><config index=\"1\" name=\"second\" />")
                                        << QByteArray("1") << QByteArray("first");
}

// Checks the same key through two lookups: getProfileInfo filling a record, and findNodeByValue
// returning the element. Both must agree on whether a match exists.
void tst_XmlDocuments::keysCompareExactly()
{
    QFETCH(QByteArray, children);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expectedName);
    const QByteArray path = writeFile(*m_dir, "keys.xml", profileFile(children));
    xmlInterface xml;

    ProfileConfigInfo info;
    // Preset so a miss shows as an untouched field rather than an emptied one.
    qstrcpy(info.name, "untouched");
    xml.getProfileInfo(path, key, &info);
    QCOMPARE(QByteArray(info.name), expectedName.isEmpty() ? QByteArray("untouched") : expectedName);

    // The result tests false when nothing matched. Only then may element() not be used, hence the
    // guard below.
    const XmlFoundNode node = xml.findNodeByValue(path, key);
    QCOMPARE(node.isNull(), expectedName.isEmpty());
    if (node)
        QCOMPARE(QByteArray(node.element()->Attribute("name")), expectedName);
}

// The first profile's name "2" and app name "3" equal the indexes of the profiles after it. A
// lookup by "2" or "3" must still reach those profiles through their index attribute.
void tst_XmlDocuments::lookupIsByIndex_notByAnyValue()
{
    // A user-chosen name equal to another entry's index must not shadow that entry.
    const QByteArray profiles =
        writeFile(*m_dir, "profiles.xml",
                  profileFile("<config index=\"1\" name=\"2\" proFileAppName=\"3\" proFileAppIco=\"\" />"
                              "<config index=\"2\" name=\"Second\" proFileAppName=\"\" proFileAppIco=\"\" />"
                              "<config index=\"3\" name=\"Third\" proFileAppName=\"\" proFileAppIco=\"\" />"));
    xmlInterface xml;

    ProfileConfigInfo info;
    // The first profile, whose name is "2", must not answer a lookup for index 2.
    xml.getProfileInfo(profiles, "2", &info);
    QCOMPARE(info.name, "Second");

    (void)(xml.renameNode(profiles, "2", "Renamed"));
    (void)(xml.deleteNodeByValue(profiles, "3"));
    // After renaming index 2 and deleting index 3, two profiles remain. The first one's name is
    // still "2", which shows the rename hit index 2 and nothing else.
    QList<IndexNameInfo> list;
    xml.getProfileList(profiles, &list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].name, "2");
    QCOMPARE(list[1].index, "2");
    QCOMPARE(list[1].name, "Renamed");

    // The first macro has index 5 and the name "3". Its single step is marked "a", so a wrong
    // match shows up as mark "a".
    const QByteArray macros = writeFile(*m_dir, "macros.xml",
                                        profileFile("<macro index=\"5\" name=\"3\"><item mark=\"a\" /></macro>"
                                                    "<macro index=\"3\" name=\"Three\"><item mark=\"b\" /></macro>"));
    NodeIndexName node;
    xml.getNodeIndexName(macros, "3", &node);
    QCOMPARE(node.index, 3);
    QCOMPARE(node.name, "Three");
    // Only the steps of the macro with index 3 are read, so the list is its one step, marked "b".
    QList<MacroEventInfo> steps;
    xml.getMacroItems(macros, "3", &steps);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps[0].mark, "b");
    (void)(xml.deleteNodeByValue(macros, "3"));
    // Deleting key "3" removed only the macro indexed 3. The one named "3" survives.
    QCOMPARE(xml.findNodeByValue(macros, "5").isNull(), false);
    QCOMPARE(xml.findNodeByValue(macros, "3").isNull(), true);
}

// Rows pair a set of child elements with the expected list in order. Entries sort by the numeric
// value of their index, and equal values sort by the index text.
void tst_XmlDocuments::sortedLists_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QStringList>("expected");  // "index:name"

    // Compared as text, "10" would come before "9". The numeric sort gives 1, 9, 10.
    QTest::newRow("numeric order") << QByteArray(
        "<config index=\"10\" name=\"ten\" /><config index=\"9\" name=\"nine\" /><config index=\"1\" name=\"one\" />")
                                   << QStringList{"1:one", "9:nine", "10:ten"};
    // Only the first of two entries with index 3 is listed.
    QTest::newRow("first of a duplicate wins") << QByteArray("<config index=\"3\" name=\"first\" /><config index=\"3\" "
                                                             "name=\"second\" /><config index=\"2\" name=\"two\" />")
                                               << QStringList{"2:two", "3:first"};
    // A missing index and "0" both count as 0. The tie is broken by text, and the empty text comes
    // before "0".
    QTest::newRow("missing index reads as 0")
        << QByteArray("<config index=\"1\" name=\"one\" /><config name=\"none\" /><config index=\"0\" name=\"zero\" />")
        << QStringList{":none", "0:zero", "1:one"};
    // "x" counts as 0, so it comes first. "02" and "2" are both 2, and "02" sorts before "2" as
    // text.
    QTest::newRow("equal numbers by text") << QByteArray(
        "<config index=\"2\" name=\"b\" /><config index=\"02\" name=\"a\" /><config index=\"x\" name=\"x\" />")
                                           << QStringList{"x:x", "02:a", "2:b"};
    // The commented-out config is not listed. The macro element is, with an empty name, and -1
    // sorts before 4.
    QTest::newRow("any element, comments skipped") << QByteArray(
        "<!-- <config index=\"0\" name=\"c\" /> --><macro index=\"4\" /><config index=\"-1\" name=\"neg\" />")
                                                   << QStringList{"-1:neg", "4:"};
    // An empty root yields an empty list, so the stale seeded entry is removed too.
    QTest::newRow("empty root") << QByteArray() << QStringList{};
}

// Both list readers must return the same rows. Each takes every child element of the root,
// whatever the element's tag.
void tst_XmlDocuments::sortedLists()
{
    QFETCH(QByteArray, children);
    QFETCH(QStringList, expected);
    const QByteArray path = writeFile(*m_dir, "list.xml", profileFile(children));
    xmlInterface xml;

    for (int kind = 0; kind < 2; ++kind) {
        QList<IndexNameInfo> list{IndexNameInfo{}};  // a stale entry is replaced
        if (kind == 0)
            xml.getProfileList(path, &list);
        else
            xml.getMacroList(path, &list);
        QStringList got;
        for (const IndexNameInfo &entry : list)
            got << QString::fromUtf8(entry.index) + ':' + QString::fromUtf8(entry.name);
        QCOMPARE(got, expected);
    }
}

// The node name is expected to come back as a number plus a name. A miss must leave both preset
// fields as they were.
void tst_XmlDocuments::getNodeIndexName_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("found") << QByteArray("3") << 3 << QByteArray("Three");
    // The Seven macro writes name before index, so attribute order must not matter to the lookup.
    QTest::newRow("index is the last attribute") << QByteArray("7") << 7 << QByteArray("preset");
    // The key is matched as the exact text "08x". The index field then reports 8, the number its
    // leading digits give.
    QTest::newRow("index read as a number") << QByteArray("08x") << 8 << QByteArray("Eight");
    // No macro has index 4, so the preset -5 and "preset" must both stay.
    QTest::newRow("no match") << QByteArray("4") << -5 << QByteArray("preset");
}

void tst_XmlDocuments::getNodeIndexName()
{
    QFETCH(QByteArray, key);
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    const QByteArray path =
        writeFile(*m_dir, "macros.xml",
                  profileFile("<macro index=\"1\" name=\"One\" /><macro index=\"3\" name=\"Three\" />"
                              "<macro name=\"Seven\" index=\"7\" /><macro index=\"08x\" name=\"Eight\" />"));
    xmlInterface xml;
    NodeIndexName node;
    // Preset so the no-match row can tell a skipped write from one that stored zeros or an empty
    // name.
    node.index = -5;
    qstrcpy(node.name, "preset");
    xml.getNodeIndexName(path, key, &node);
    QCOMPARE(node.index, index);
    QCOMPARE(QByteArray(node.name), name);
}

// Rows give a character, how many times it repeats, and the byte length expected in each record's
// name field after cutting. A cut must never split a multi-byte UTF-8 character.
void tst_XmlDocuments::longTexts_areCutAtCharacterBoundary_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listBytes");  // IndexNameInfo::name holds 63
    QTest::addColumn<int>("nodeBytes");  // NodeIndexName::name holds 47

    QTest::newRow("ASCII") << "a" << 100 << 63 << 47;
    // "é" is two bytes. 63 bytes would split the 32nd copy, so 62 bytes are kept (31 copies). The
    // 47-byte field keeps 46 bytes (23 copies).
    QTest::newRow("two-byte") << QString::fromUtf8("\xc3\xa9") << 50 << 62 << 46;
    // "€" is three bytes. 63 bytes hold exactly 21 copies, while 47 bytes hold 15 copies, which is
    // 45 bytes.
    QTest::newRow("three-byte") << QString::fromUtf8("\xe2\x82\xac") << 40 << 63 << 45;
    // A four-byte character fits 15 times into 63 bytes (60 bytes) and 11 times into 47 bytes (44
    // bytes).
    QTest::newRow("four-byte") << QString::fromUtf8("\xf0\x9f\x8e\xb9") << 30 << 60 << 44;
    // 63 bytes fill the list field exactly, with nothing cut. The node field still cuts to 47.
    QTest::newRow("fits exactly") << "b" << 63 << 63 << 47;
}

void tst_XmlDocuments::longTexts_areCutAtCharacterBoundary()
{
    QFETCH(QString, unit);
    QFETCH(int, count);
    QFETCH(int, listBytes);
    QFETCH(int, nodeBytes);
    // The name is built as UTF-8, so byte lengths follow the table's per-character sizes.
    const QByteArray longName = unit.repeated(count).toUtf8();
    const QByteArray path = pathIn(*m_dir, "long.xml");
    xmlInterface xml;
    (void)(xml.createXmlFile(path));
    (void)(xml.addMacroNode(path, "1", longName));

    QList<IndexNameInfo> list;
    xml.getMacroList(path, &list);
    QCOMPARE(list.size(), 1);
    // The length must equal the row's figure, and the kept bytes must be an exact prefix of the
    // full name.
    QCOMPARE(int(qstrlen(list[0].name)), listBytes);
    QVERIFY(longName.startsWith(list[0].name));

    NodeIndexName node;
    xml.getNodeIndexName(path, "1", &node);
    QCOMPARE(int(qstrlen(node.name)), nodeBytes);
    QVERIFY(longName.startsWith(node.name));
    // The file keeps the whole name.
    QVERIFY(readFile(path).contains(longName));
}

// Each step changes the file outside this store's object. The very next read must reflect the
// change, however the change was made.
void tst_XmlDocuments::changesOnDisk_areSeenAtOnce()
{
    const QByteArray path = pathIn(*m_dir, "profile.xml");
    const QString file = QFile::decodeName(path);
    xmlInterface xml;
    (void)(xml.createXmlFile(path));
    (void)(xml.setProfileIndex(path, 5));
    QCOMPARE(xml.getProfileIndex(path), 5);

    // Replaced by another program through a rename.
    writeFile(*m_dir, "next.xml", profileFile("").replace("profileIndex=\"1\"", "profileIndex=\"7\""));
    // Removing the file and renaming another in its place gives the path a new inode, though the
    // store saw the old one last.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::rename(m_dir->filePath("next.xml"), file));
    QCOMPARE(xml.getProfileIndex(path), 7);

    // Rewritten in place.
    writeFile(*m_dir, "profile.xml", profileFile("").replace("profileIndex=\"1\"", "profileIndex=\"12345\""));
    // Here the same file is rewritten in place. The new index makes the file longer than before.
    QCOMPARE(xml.getProfileIndex(path), 12345);

    // Rewritten in place to the same size within the same second: only the nanoseconds differ.
    struct stat before {
    };
    // Records the inode, size and times before a same-length rewrite. 12345 and 54321 have the
    // same digit count, so the file keeps its size.
    QCOMPARE(::stat(path.constData(), &before), 0);
    writeFile(*m_dir, "profile.xml", profileFile("").replace("profileIndex=\"1\"", "profileIndex=\"54321\""));
    // The access time is kept. The modification time goes back to the earlier second, with the
    // nanoseconds moved on by one and wrapping at a billion. For example, 999999999 becomes 0 in
    // the same second.
    const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec, (before.st_mtim.tv_nsec + 1) % 1000000000}};
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    struct stat after {
    };
    QCOMPARE(::stat(path.constData(), &after), 0);
    // These checks confirm that only the nanoseconds of the modification time tell the two
    // versions apart. The read below must still notice the change.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(xml.getProfileIndex(path), 54321);

    // Written through another store object.
    xmlInterface other;
    (void)(other.setProfileIndex(path, 8));
    // A second store object writing the file counts as an outside change for this one.
    QCOMPARE(xml.getProfileIndex(path), 8);

    // Broken, then removed.
    writeFile(*m_dir, "profile.xml", "<Parameters profileIndex=\"9\">");
    // The root is never closed, so the file reads as broken and yields the default 1. The same
    // default comes back once the file is removed.
    QCOMPARE(xml.getProfileIndex(path), 1);
    QVERIFY(QFile::remove(file));
    QCOMPARE(xml.getProfileIndex(path), 1);
    // A writer on the removed path fails and must not create the file again.
    QVERIFY(!xml.setProfileIndex(path, 3));
    QVERIFY(!exists(path));
}

void tst_XmlDocuments::concurrentReaders_seeWholeFiles()
{
    // Playback threads read the profile file while the GUI thread rewrites it: a reader must
    // never meet half a file (which would read as the defaults) nor a half-updated cache.
    const QByteArray path = pathIn(*m_dir, "profile.xml");
    xmlInterface xml;
    (void)(xml.createXmlFile(path));
    (void)(xml.addProfileConfig(path, "1", "p", "", "", 0));
    (void)(xml.addKeyMapItem(path, "1", "4", "A", "0", "1", "0", QByteArray(2000, 'v')));
    (void)(xml.setProfileIndex(path, 22));

    // bad counts reads that saw a wrong state. reads holds one loop counter per reader, which the
    // writing loop watches.
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::atomic<int> reads[3] = {{0}, {0}, {0}};
    // A read is bad if the index is neither of the two values being written, if the key record was
    // not filled, or if its 2000-byte value arrives at any other length.
    auto reader = [&](xmlInterface *store, std::atomic<int> *count) {
        while (!stop.load()) {
            const int index = store->getProfileIndex(path);
            CustomKeyInfo key;
            qstrcpy(key.keyCode, "-1");
            store->getKeyMapItems(path, "1", "4", &key);
            if ((index != 22 && index != 1234567) || qstrcmp(key.keyCode, "4") != 0 || qstrlen(key.Value) != 2000)
                ++bad;
            ++*count;
        }
    };
    xmlInterface own;  // a second store reads the file from disk with its own cache
    std::vector<std::thread> threads;
    // Two readers share the writer's own store, and so its cache. The third reads through a
    // separate store.
    threads.emplace_back(reader, &xml, &reads[0]);
    threads.emplace_back(reader, &xml, &reads[1]);
    threads.emplace_back(reader, &own, &reads[2]);

    // Every fortieth write waits until each reader has read again, so the reads fall among the
    // writes however the threads are scheduled.
    int seen[3] = {0, 0, 0};
    int written = 0;
    for (int i = 0; i < 200; ++i) {
        // Rounds start at i = 0, 40, 80, 120 and 160, five in all. Each waits, under one 30-second
        // deadline, until every reader's count has moved since the last round. That is why at
        // least 5 reads per reader are expected below.
        if (i % 40 == 0) {
            const QDeadlineTimer deadline(30000);
            for (int r = 0; r < 3; ++r) {
                while (reads[r].load() == seen[r] && !deadline.hasExpired())
                    std::this_thread::yield();
                seen[r] = reads[r].load();
            }
        }
        // Even i writes 1234567 and odd i writes 22. The last pass, i = 199, writes 22, which the
        // final check expects.
        written += xml.setProfileIndex(path, (i % 2) ? 22 : 1234567) ? 1 : 0;
    }
    stop = true;
    for (std::thread &t : threads)
        t.join();
    // All 200 saves must have succeeded while the readers were running.
    QCOMPARE(written, 200);
    for (const std::atomic<int> &count : reads)
        QVERIFY2(count.load() >= 5, qPrintable(QString::number(count.load())));
    QCOMPARE(bad.load(), 0);
    QCOMPARE(xml.getProfileIndex(path), 22);
}

// Every case aims its writer at something missing from the profile: an absent index, key, LED, dpi
// slot, feature or macro mark.
void tst_XmlDocuments::writersThatFindNothing_leaveTheFileAsItIs()
{
    // Each writer misses what it would change: the file must not even be rewritten (a rewrite
    // replaces the file, so its identity would change).
    const QByteArray content =
        profileFile("<config index=\"1\" name=\"P\"><light0 usingIndex=\"2\" /><customColor />"
                    "<customLight><customLed index=\"3\" name=\"c\" /></customLight><dpi /><function />"
                    "<bindMacro /></config>");
    // The step's mark is "m". The modifyMacroItem case looks up "zz", so the step never matches
    // anything in the file.
    MacroEventInfo step;
    qstrcpy(step.mark, "m");
    // Each entry pairs a name for failure messages with a writer call. A failed QVERIFY inside a
    // lambda only returns from that lambda, but QtTest still records the failure.
    const struct {
        const char *name;
        std::function<void(xmlInterface &, const char *)> write;
    } cases[] = {
        {"deleteNodeByValue", [](xmlInterface &x, const char *p) { (void)(x.deleteNodeByValue(p, "9")); }},
        {"renameNode", [](xmlInterface &x, const char *p) { QVERIFY(!x.renameNode(p, "9", "n")); }},
        {"addKeyMapItem",
         [](xmlInterface &x, const char *p) { QVERIFY(!x.addKeyMapItem(p, "1", "4", "A", "0", "1", "0", "v")); }},
        {"deleteKeyMapItem", [](xmlInterface &x, const char *p) { QVERIFY(!x.deleteKeyMapItem(p, "1", "4")); }},
        {"deleteBindMacro", [](xmlInterface &x, const char *p) { (void)(x.deleteBindMacro(p, "1", "9")); }},
        {"addLightItem",
         [](xmlInterface &x, const char *p) {
             colorInfoData d;
             d.ledKeyboardOrSide = 1;
             QVERIFY(!x.addLightItem(p, "1", d));
         }},
        {"modifyLightItem",
         [](xmlInterface &x, const char *p) { QVERIFY(!x.modifyLightItem(p, "1", 0, 7, colorInfoData())); }},
        {"setLightUsingIndex", [](xmlInterface &x, const char *p) { QVERIFY(!x.setLightUsingIndex(p, "1", 2, 1)); }},
        {"deleteCustomColor", [](xmlInterface &x, const char *p) { (void)(x.deleteCustomColor(p, "1", "9")); }},
        {"addCustomLedItems",
         [](xmlInterface &x, const char *p) { QVERIFY(!x.addCustomLedItems(p, "1", "9", CustomLedItemInfo())); }},
        {"renameCustomLed", [](xmlInterface &x, const char *p) { QVERIFY(!x.renameCustomLed(p, "1", "9", "n")); }},
        {"setCustomLedUsing",
         [](xmlInterface &x, const char *p) { QVERIFY(!x.setCustomLedUsing(p, "1", "9", "Using", 0)); }},
        {"deleteCustomLed", [](xmlInterface &x, const char *p) { (void)(x.deleteCustomLed(p, "1", "3")); }},
        {"modifyDpiItem", [](xmlInterface &x, const char *p) { QVERIFY(!x.modifyDpiItem(p, "1", 9, DpiItemInfo())); }},
        {"setFeature", [](xmlInterface &x, const char *p) { QVERIFY(!x.setFeature(p, "1", 2, 1)); }},
        {"addMacroItems", [](xmlInterface &x, const char *p) { (void)(x.addMacroItems(p, {}, "1")); }},
        {"deleteMacroItemsContaining",
         [](xmlInterface &x, const char *p) { (void)(x.deleteMacroItemsContaining(p, "1", "zz")); }},
        {"modifyMacroItem",
         [&](xmlInterface &x, const char *p) { QVERIFY(!x.modifyMacroItem(p, "1", "zz", 0, step)); }},
        {"moveMacroItem", [](xmlInterface &x, const char *p) { QVERIFY(!x.moveMacroItem(p, "1", "zz", 1, 0)); }},
    };
    // Every case starts from a freshly written file and a new store, so an earlier case cannot
    // influence a later one.
    for (const auto &c : cases) {
        const QByteArray path = writeFile(*m_dir, "profile.xml", content);
        // The stamp is taken after the file is written. An equal stamp afterwards means the file
        // was neither rewritten nor replaced.
        const FileStamp before = FileStamp::ofPath(QFile::decodeName(path));
        xmlInterface xml;
        c.write(xml, path);
        // The case's name labels whichever writer changed the file.
        QVERIFY2(FileStamp::ofPath(QFile::decodeName(path)) == before, c.name);
        QVERIFY2(readFile(path) == content, c.name);
    }
}

// Fills every text field of the records to its full size with no terminating zero. It then checks
// the written attributes hold exactly the field's bytes, no more and no fewer.
void tst_XmlDocuments::recordFieldsWithoutTerminator_areWrittenToTheirWidth()
{
    // A caller may fill a text field to its last byte: the store writes the field's bytes and
    // reads nothing beyond them.
    MacroEventInfo step;
    // Each memset covers the whole field, so no byte of it is zero.
    std::memset(step.mark, 'm', sizeof step.mark);
    std::memset(step.delay, 'd', sizeof step.delay);
    std::memset(step.type, 't', sizeof step.type);
    std::memset(step.keyCode, 'k', sizeof step.keyCode);
    std::memset(step.codeName, 'c', sizeof step.codeName);
    std::memset(step.operateExplain, 'o', sizeof step.operateExplain);
    // The counts match the field sizes filled above: mark, codeName and operateExplain take 64
    // bytes, the other three take 16.
    const QStringList stepAttributes{"mark=" + QString(64, 'm'),     "delay=" + QString(16, 'd'),
                                     "type=" + QString(16, 't'),     "keyCode=" + QString(16, 'k'),
                                     "codeName=" + QString(64, 'c'), "operateExplain=" + QString(64, 'o')};
    // The LED item's keyCode and codeName are filled the same way, at 16 and 64 bytes.
    CustomLedItemInfo key;
    std::memset(key.keyCode, 'k', sizeof key.keyCode);
    std::memset(key.codeName, 'c', sizeof key.codeName);

    const QByteArray path = pathIn(*m_dir, "profile.xml");
    xmlInterface xml;
    (void)(xml.createXmlFile(path));
    (void)(xml.addProfileConfig(path, "1", "P", "", "", 0));
    (void)(xml.addMacroNode(path, "2", "M"));
    (void)(xml.addMacroItems(path, {step}, "2"));
    (void)(xml.addBindMacro(path, "1", {step}, "5", "B"));
    (void)(xml.addCustomLed(path, "1", "3", "L", "Using", 0));
    (void)(xml.addCustomLedItems(path, "1", "3", key));

    // Reparses the saved file independently of the store, so the attributes are read as written on
    // disk.
    auto doc = parse(path);
    QVERIFY(doc);
    const TiXmlElement *root = doc->RootElement();
    const TiXmlElement *config = root->FirstChildElement("config");
    // The step added to the root-level macro is that macro's first child.
    QCOMPARE(attributes(root->FirstChildElement("macro")->FirstChildElement()), stepAttributes);
    // For the bound macro, its first child holds the step as its own first child.
    QCOMPARE(attributes(config->FirstChildElement("bindMacro")->FirstChildElement()->FirstChildElement()),
             stepAttributes);
    // Only the first two attributes of the custom LED item are compared, the two fields filled
    // here.
    QCOMPARE(attributes(config->FirstChildElement("customLight")->FirstChildElement()->FirstChildElement()).mid(0, 2),
             (QStringList{"keyCode=" + QString(16, 'k'), "codeName=" + QString(64, 'c')}));

    // An edit of the step in place reads its fields the same way.
    qstrcpy(step.mark, "x");
    (void)(xml.addMacroItems(path, {step}, "2"));
    // The delay is refilled to full width with no terminator before the in-place edit of step 0
    // under mark "x".
    std::memset(step.delay, 'e', sizeof step.delay);
    (void)(xml.modifyMacroItem(path, "2", "x", 0, step));
    doc = parse(path);
    QVERIFY(doc);
    const QStringList edited =
        attributes(doc->RootElement()->FirstChildElement("macro")->FirstChildElement()->NextSiblingElement());
    // value(1) is the delay attribute, the second one written for a step.
    QCOMPARE(edited.value(1), "delay=" + QString(16, 'e'));
}

// Builds main on a non-GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(tst_XmlDocuments)
#include "tst_XmlDocuments.moc"
