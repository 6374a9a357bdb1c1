// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of several files through the store that reach the disk together: nothing is written
// before the commit, every file is written at it, and a commit that fails at any file's write or
// move into place leaves every file as it was, with nothing left beside them.

#include "CommitLock.h"
#include "ImmutableFolder.h"
#include "IsolatedName.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "WriteFault.h"
#include "xmlInterface.h"
#include "XmlTestSupport.h"

#include <QDir>
#include <QMap>
#include <QTest>

#include <cerrno>
#include <thread>

using namespace xmltest;

namespace {

// Every file of the folder with its bytes; hidden files (a leftover of a save) included, but for the
// lock of the commits of several files, the program's own, empty.
QMap<QString, QByteArray> filesIn(const QTemporaryDir &dir)
{
    QMap<QString, QByteArray> files;
    const QDir folder(dir.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == QLatin1String(CommitLock::kName))
            continue;
        files.insert(name, readFile(QFile::encodeName(folder.filePath(name))));
    }
    return files;
}

QByteArray twoProfiles()
{
    return profileFile("<config index=\"1\" name=\"One\"/>\n<config index=\"2\" name=\"Two\"/>");
}

// The store's saves failing at one step (each file's write and each move into place count one),
// as a full disk would fail it.
class StepFault
{
public:
    explicit StepFault(int failing)
    {
        WriteFault::setRule([this, failing](WriteFault::Step) { return ++m_steps == failing ? ENOSPC : 0; });
    }
    ~StepFault() { WriteFault::setRule(nullptr); }
    int steps() const { return m_steps; }

private:
    int m_steps = 0;
};

}  // namespace

class tst_XmlBatches : public QObject
{
    Q_OBJECT

private slots:
    void commitWritesEveryFileAtOnce();
    void failingStepLeavesEveryFileAsItWas_data();
    void failingStepLeavesEveryFileAsItWas();
    void unchangeableFileFailsTheWhole_data();
    void unchangeableFileFailsTheWhole();
    void batchGoneWithoutCommitWritesNothing();
    void innerFailureFailsTheOuter();
    void scratchFileIsNeverWritten();
    void fileChangedMeanwhileIsNotOverwritten();
};

void tst_XmlBatches::commitWritesEveryFileAtOnce()
{
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    const QByteArray b = writeFile(dir, QStringLiteral("b.xml"), twoProfiles());
    const QByteArray c = pathIn(dir, QStringLiteral("c.xml"));
    const QMap<QString, QByteArray> before = filesIn(dir);
    xmlInterface xml;
    xmlInterface::Batch batch(&xml);
    QVERIFY(xml.renameNode(a.constData(), "1", "First"));
    QVERIFY(xml.deleteNodeByValue(b.constData(), "2"));
    QVERIFY(xml.createXmlFile(c.constData()));
    QVERIFY(xml.addMacroNode(c.constData(), "7", "Seven"));
    // This thread reads its edits; the disk and every other thread see the files as they were.
    QCOMPARE(filesIn(dir), before);
    NodeIndexName seen{};
    xml.getNodeIndexName(a.constData(), "1", &seen);
    QCOMPARE(QByteArray(seen.name), QByteArray("First"));
    QList<IndexNameInfo> elsewhere;
    std::thread([&] { xml.getMacroList(c.constData(), &elsewhere); }).join();
    QVERIFY(elsewhere.isEmpty());

    QVERIFY(batch.commit());
    xmlInterface fresh;
    QList<IndexNameInfo> list;
    fresh.getProfileList(a.constData(), &list);
    QCOMPARE(QByteArray(list.value(0).name), QByteArray("First"));
    fresh.getProfileList(b.constData(), &list);
    QCOMPARE(list.size(), 1);
    fresh.getMacroList(c.constData(), &list);
    QCOMPARE(QByteArray(list.value(0).name), QByteArray("Seven"));
    QCOMPARE(filesIn(dir).keys(), (QStringList{"a.xml", "b.xml", "c.xml"}));
}

void tst_XmlBatches::failingStepLeavesEveryFileAsItWas_data()
{
    // Three files: their three writes, the record of the commit written and moved into place, then
    // their three moves into place (the new file last).
    QTest::addColumn<int>("failing");
    for (int step = 1; step <= 8; ++step)
        QTest::addRow("step %d", step) << step;
}

void tst_XmlBatches::failingStepLeavesEveryFileAsItWas()
{
    QFETCH(int, failing);
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    const QByteArray b = writeFile(dir, QStringLiteral("b.xml"), twoProfiles());
    const QByteArray c = pathIn(dir, QStringLiteral("c.xml"));
    const QMap<QString, QByteArray> before = filesIn(dir);
    xmlInterface xml;
    bool committed = true;
    int steps = 0;
    const SaveFailure::Watch watch;
    {
        const StepFault fault(failing);
        xmlInterface::Batch batch(&xml);
        QVERIFY(xml.renameNode(a.constData(), "1", "First"));
        QVERIFY(xml.deleteNodeByValue(b.constData(), "2"));
        QVERIFY(xml.createXmlFile(c.constData()));
        committed = batch.commit();
        steps = fault.steps();
    }
    QVERIFY(steps >= failing);
    QVERIFY(!committed);
    QCOMPARE(watch.reason(), SaveFailure::Reason::DiskFull);
    QCOMPARE(filesIn(dir), before);
    // What the store holds for the files is what they hold.
    NodeIndexName seen{};
    xml.getNodeIndexName(a.constData(), "1", &seen);
    QCOMPARE(QByteArray(seen.name), QByteArray("One"));
}

void tst_XmlBatches::unchangeableFileFailsTheWhole_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("immutable") << int(FS_IMMUTABLE_FL);
    // It can be neither replaced nor linked, but it can be read, and so copied.
    QTest::newRow("append-only") << int(FS_APPEND_FL);
}

void tst_XmlBatches::unchangeableFileFailsTheWhole()
{
    QFETCH(int, flag);
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    const QByteArray b = writeFile(dir, QStringLiteral("b.xml"), twoProfiles());
    const QMap<QString, QByteArray> before = filesIn(dir);
    if (!setFileFlag(QFile::decodeName(b), flag, true))
        QSKIP("the file system here cannot set the flag");
    xmlInterface xml;
    const SaveFailure::Watch watch;
    bool committed = true;
    {
        xmlInterface::Batch batch(&xml);
        QVERIFY(xml.renameNode(a.constData(), "1", "First"));
        QVERIFY(xml.renameNode(b.constData(), "1", "First"));
        committed = batch.commit();
    }
    QVERIFY(setFileFlag(QFile::decodeName(b), flag, false));
    QVERIFY(!committed);
    // The one of the files that may not be changed is named.
    QCOMPARE(SaveFailure::filesOf(watch.reason()).kind, SaveFailure::Reason::NotPermitted);
    QCOMPARE(SaveFailureText::reason(watch.reason()),
             QStringLiteral("the program may not change ") + isolated(QStringLiteral("b.xml")));
    QCOMPARE(filesIn(dir), before);
}

void tst_XmlBatches::batchGoneWithoutCommitWritesNothing()
{
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    const QMap<QString, QByteArray> before = filesIn(dir);
    xmlInterface xml;
    {
        xmlInterface::Batch batch(&xml);
        QVERIFY(xml.renameNode(a.constData(), "1", "First"));
    }
    QCOMPARE(filesIn(dir), before);
    NodeIndexName seen{};
    xml.getNodeIndexName(a.constData(), "1", &seen);
    QCOMPARE(QByteArray(seen.name), QByteArray("One"));
    // Edits after it are written as ever.
    QVERIFY(xml.renameNode(a.constData(), "2", "Second"));
    QVERIFY(readFile(a).contains("Second"));
}

void tst_XmlBatches::innerFailureFailsTheOuter()
{
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    const QMap<QString, QByteArray> before = filesIn(dir);
    xmlInterface xml;
    {
        xmlInterface::Batch outer(&xml);
        QVERIFY(xml.renameNode(a.constData(), "1", "First"));
        {
            xmlInterface::Batch inner(&xml);
            QVERIFY(xml.renameNode(a.constData(), "2", "Second"));
            // Gone without commit: what it did must not be written by the outer one either.
        }
        QVERIFY(!outer.commit());
    }
    QCOMPARE(filesIn(dir), before);
    {
        xmlInterface::Batch outer(&xml);
        QVERIFY(xml.renameNode(a.constData(), "1", "First"));
        {
            xmlInterface::Batch inner(&xml);
            QVERIFY(xml.renameNode(a.constData(), "2", "Second"));
            QVERIFY(inner.commit());
            QCOMPARE(filesIn(dir), before);  // the outer one writes
        }
        QVERIFY(outer.commit());
    }
    QVERIFY(readFile(a).contains("First") && readFile(a).contains("Second"));
}

void tst_XmlBatches::scratchFileIsNeverWritten()
{
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    xmlInterface xml;
    xmlInterface::Batch batch(&xml);
    const QByteArray scratch = batch.scratchFile("new-profile.xml");
    QVERIFY(!xml.renameNode(scratch.constData(), "1", "Nothing"));  // nothing there yet
    QVERIFY(xml.createXmlFile(scratch.constData()));
    QVERIFY(xml.addProfileConfig(scratch.constData(), "3", "Three", "", "", 0));
    QVERIFY(xml.addKeyMapItem(scratch.constData(), "3", "4", "A", "0", "1", "1", "5"));
    QVERIFY(xml.copyProfileWithIndex(a.constData(), 3, scratch.constData(), "3"));
    QVERIFY(batch.commit());
    QCOMPARE(filesIn(dir).keys(), QStringList{"a.xml"});
    QVERIFY(!QFileInfo::exists(QFile::decodeName(scratch)));
    xmlInterface fresh;
    QVERIFY(fresh.hasKeyMapItem(a.constData(), "3", "4"));
    // Gone with its batch.
    QVERIFY(xml.findNodeByValue(scratch.constData(), "3").isNull());
}

void tst_XmlBatches::fileChangedMeanwhileIsNotOverwritten()
{
    QTemporaryDir dir;
    const QByteArray a = writeFile(dir, QStringLiteral("a.xml"), twoProfiles());
    xmlInterface xml;
    xmlInterface::Batch batch(&xml);
    QVERIFY(xml.renameNode(a.constData(), "1", "First"));
    // Another program writes the file meanwhile: its change is not lost to the batch.
    const QByteArray theirs = profileFile("<config index=\"1\" name=\"Theirs\"/>");
    writeFile(dir, QStringLiteral("a.xml"), theirs);
    const SaveFailure::Watch watch;
    QVERIFY(!batch.commit());
    QCOMPARE(readFile(a), theirs);
    // Why, in words: the notice of the page that asked for the batch says it.
    QCOMPARE(SaveFailureText::reason(watch.reason()), QStringLiteral("another program changed ")
                                                          + isolated(QStringLiteral("a.xml"))
                                                          + QStringLiteral(" meanwhile"));
}

QTEST_GUILESS_MAIN(tst_XmlBatches)
#include "tst_XmlBatches.moc"
