// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board files of a keyboard without widgets: a new configuration's first records, a layout
// template replacing one layer (and only that), templates that cannot be used, and the captions
// of key records; the entry's repair of a list whose layers are gone.

#include "OnboardConfigFiles.h"
#include "OnboardFilesSetup.h"
#include "xmlInterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {

// Fields come from text via QByteArray::toInt, which gives 0 for text that is not a number, so an
// empty field reads as 0.
struct Record {
    int keyCode;
    QString keyChar;
    int operateType;
    int value;
};

// Reads the records of one configuration index in one layer, 0 for the Default file and 1 for the
// FN1 file, keeping only the fields the tests compare.
QList<Record> recordsOf(const OnboardConfigFiles &files, int layer, int index)
{
    QList<Record> out;
    for (const CustomKeyInfo &r : files.layerRecords(layer, index))
        out.append({QByteArray(r.keyCode).toInt(), QString::fromUtf8(r.keyChar), QByteArray(r.operateType).toInt(),
                    QByteArray(r.Value).toInt()});
    return out;
}

// A record for key code 4 with only type, mode and value set, enough for functionText; the other
// fields stay empty.
CustomKeyInfo record(const char *operateType, const char *value, const char *mode = "1")
{
    CustomKeyInfo r{};
    qstrncpy(r.keyCode, "4", sizeof r.keyCode);
    qstrncpy(r.operateType, operateType, sizeof r.operateType);
    qstrncpy(r.mode, mode, sizeof r.mode);
    qstrncpy(r.Value, value, sizeof r.Value);
    return r;
}

}  // namespace

// m_files is declared after m_xml, so when m_files is built with &m_xml the interface it points at
// already exists.
class tst_OnboardConfigFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newConfiguration_data();
    void newConfiguration();
    void templateReplacesOneLayer();
    void templateOnTheFn1PresetModel();
    void unusableTemplateKeepsTheLayer_data();
    void unusableTemplateKeepsTheLayer();
    void failedWriteKeepsTheLayer();
    void captions_data();
    void captions();
    void entryRemakesTheFirstConfigurationsOnly();

private:
    void makeFiles(const QString &model);

    // Replaced in init before each test; resetting destroys the previous QTemporaryDir, which
    // removes its files by default, so no test sees another's files.
    QScopedPointer<QTemporaryDir> m_dir;
    xmlInterface m_xml;
    OnboardConfigFiles m_files{&m_xml};
};

void tst_OnboardConfigFiles::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Points m_files at three files in the test's directory, the list, then the Default and FN1
// layers, and creates them as empty XML files; setPaths must come first since listPath and
// layerPath return what it set.
void tst_OnboardConfigFiles::makeFiles(const QString &model)
{
    const QByteArray base = QFile::encodeName(m_dir->path());
    m_files.setModel(model);
    m_files.setPaths(base + "/brivexOnboardProFile.xml", base + "/OnboardDefaultProFile.xml",
                     base + "/OnboardFN1ProFile.xml");
    for (const QByteArray &path : {m_files.listPath(), m_files.layerPath(0), m_files.layerPath(1)})
        QVERIFY(m_xml.createXmlFile(path.constData()));
}

// Per model, the key codes and values that a new configuration's first records hold in each layer:
// one Fn record for the ZK87A, the FN1 key and Esc for the ZK87R.
void tst_OnboardConfigFiles::newConfiguration_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("Fn record") << QStringLiteral("ZK87A") << QList<int>{-10} << QList<int>{-10};
    QTest::newRow("FN1 key and Esc") << QStringLiteral("ZK87R") << QList<int>{251, 41} << QList<int>{-20, 41};
}

void tst_OnboardConfigFiles::newConfiguration()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, values);
    makeFiles(model);
    // createConfig must write the records and a profile into both layer files.
    QVERIFY(m_files.createConfig(3));
    for (int layer : {0, 1}) {
        const QList<Record> records = recordsOf(m_files, layer, 3);
        QCOMPARE(records.size(), codes.size());
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(records.at(i).keyCode, codes.at(i));
            QCOMPARE(records.at(i).operateType, 0);
            QCOMPARE(records.at(i).value, values.at(i));
        }
        ProfileConfigInfo info{};
        m_xml.getProfileInfo(m_files.layerPath(layer).constData(), "3", &info);
        // The new profile is named from its index, "Profile" followed by 3.
        QCOMPARE(QByteArray(info.name), QByteArray("Profile3"));
    }
    // deleteConfig must remove the configuration from both layers.
    QVERIFY(m_files.deleteConfig(3));
    QVERIFY(recordsOf(m_files, 0, 3).isEmpty());
    QVERIFY(recordsOf(m_files, 1, 3).isEmpty());
}

void tst_OnboardConfigFiles::templateReplacesOneLayer()
{
    makeFiles(QStringLiteral("ZK87A"));
    // Configuration 2 first gets a template in the Default layer so that layer holds many records.
    QVERIFY(m_files.createConfig(2));
    QVERIFY(m_files.applyTemplate(0, 2, 1));
    // Caps Lock works as FN1 in the Default layer; a second configuration stays out of reach.
    const QByteArray def = m_files.layerPath(0);
    QVERIFY(m_xml.replaceKeyMapItem(def.constData(), "2", "57", "Caps Lock", "0", "1", "1", "-20"));
    // Configuration 5 gets the same FN1 record and must keep it after configuration 2's FN1 layer
    // is replaced.
    QVERIFY(m_files.createConfig(5));
    QVERIFY(m_xml.replaceKeyMapItem(def.constData(), "5", "57", "Caps Lock", "0", "1", "1", "-20"));
    // Taken after the FN1 record was added, so removing that one record must leave exactly the
    // records found afterwards.
    QList<Record> before = recordsOf(m_files, 0, 2);

    // Replacing configuration 2's FN1 layer with a template must drop the FN1 record from its
    // Default layer.
    QVERIFY(m_files.applyTemplate(1, 2, 2));

    QList<IndexNameInfo> fn1Configs;
    m_xml.getProfileList(m_files.layerPath(1).constData(), &fn1Configs);
    // Both configurations exist in the FN1 file, and configuration 2 now carries the template's
    // name instead of "Profile2".
    QCOMPARE(fn1Configs.size(), 2);
    QCOMPARE(QByteArray(fn1Configs.first().index), QByteArray("2"));
    QCOMPARE(QByteArray(fn1Configs.first().name), QByteArray("Profile_Mac"));
    const QList<Record> fn1 = recordsOf(m_files, 1, 2);
    QCOMPARE(fn1.size(), 87);  // every key, Fn included; placeholders cannot be looked up
    // The Default layer lost its FN1 record and nothing else.
    const QList<Record> after = recordsOf(m_files, 0, 2);
    QCOMPARE(after.size(), before.size() - 1);
    // Drop the FN1 record from the snapshot; the rest must then match one to one, in order.
    before.erase(std::remove_if(before.begin(), before.end(), [](const Record &r) { return r.value == -20; }),
                 before.end());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).keyCode, before.at(i).keyCode);
        QCOMPARE(after.at(i).value, before.at(i).value);
    }
    // Configuration 5's Default layer still ends with its FN1 record.
    QCOMPARE(recordsOf(m_files, 0, 5).last().value, -20);
}

void tst_OnboardConfigFiles::templateOnTheFn1PresetModel()
{
    // A new configuration of this model already holds the FN1 key and Esc in both layers.
    makeFiles(QStringLiteral("ZK87R"));
    QVERIFY(m_files.createConfig(1));
    for (int round = 0; round < 3; ++round)
        QVERIFY(m_files.applyTemplate(0, 1, 1));
    // The FN1 layer holds the FN1 key and Esc once each, however often a template was applied.
    const QList<Record> fn1 = recordsOf(m_files, 1, 1);
    QCOMPARE(fn1.size(), 2);
    QCOMPARE(fn1.at(0).keyCode, 251);
    QCOMPARE(fn1.at(0).value, -20);
    QCOMPARE(fn1.at(1).keyCode, 41);
    QCOMPARE(fn1.at(1).value, 41);
    QList<IndexNameInfo> configs;
    m_xml.getProfileList(m_files.layerPath(0).constData(), &configs);
    // Applying templates adds no configuration to the Default file.
    QCOMPARE(configs.size(), 1);
}

// Cases where applyTemplate must fail: a model without a template, and layers beyond 0 and 1.
void tst_OnboardConfigFiles::unusableTemplateKeepsTheLayer_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("layer");
    QTest::newRow("no template for the model") << QStringLiteral("ZK999") << 0;
    QTest::newRow("layer 2") << QStringLiteral("ZK87A") << 2;
    QTest::newRow("layer 3") << QStringLiteral("ZK87A") << 3;
}

void tst_OnboardConfigFiles::unusableTemplateKeepsTheLayer()
{
    QFETCH(QString, model);
    QFETCH(int, layer);
    makeFiles(model);
    QVERIFY(m_files.createConfig(1));
    // The Default file is read raw so a failed apply can be checked byte for byte, not only record
    // by record.
    QFile def(QString::fromLocal8Bit(m_files.layerPath(0)));
    QVERIFY(def.open(QIODevice::ReadOnly));
    const QByteArray before = def.readAll();
    def.close();
    // The apply must fail before writing anything.
    QVERIFY(!m_files.applyTemplate(layer, 1, 2));
    QVERIFY(def.open(QIODevice::ReadOnly));
    QCOMPARE(def.readAll(), before);
    // Still only the single record createConfig gave configuration 1.
    QCOMPARE(recordsOf(m_files, 0, 1).size(), 1);
}

void tst_OnboardConfigFiles::failedWriteKeepsTheLayer()
{
    // A new configuration of this model holds one record; the type-3 record for code 4 added below
    // makes two.
    makeFiles(QStringLiteral("ZK104A"));
    QVERIFY(m_files.createConfig(1));
    QVERIFY(m_xml.replaceKeyMapItem(m_files.layerPath(0).constData(), "1", "4", "A", "3", "1", "1", "2"));
    // Files may not grow beyond a few kilobytes: the template cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored first so that writing past the limit makes the write fail instead of
    // ending the test process.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so setrlimit can raise it back to the old value.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool applied = m_files.applyTemplate(0, 1, 1);
    // The limit is restored before any check, since a failing QVERIFY returns at once and would
    // leave every later write in this process limited.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!applied);
    const QList<Record> records = recordsOf(m_files, 0, 1);
    // The added type-3 record is still there, so the failed apply left the layer as it was.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).operateType, 3);
}

// Rows give a record's operate type, value and play mode and the caption functionText must
// produce; values outside the known ones give "Unknow", while a remap without a name and a text
// record give an empty caption.
void tst_OnboardConfigFiles::captions_data()
{
    QTest::addColumn<QString>("operateType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("remap") << "0"
                           << "5"
                           << "1"
                           << "B";
    QTest::newRow("remap without caption") << "0"
                                           << "-10"
                                           << "1"
                                           << "";
    QTest::newRow("macro once") << "1"
                                << "3"
                                << "1"
                                << "Play once";
    QTest::newRow("macro held") << "1"
                                << "3"
                                << "4"
                                << "Play while assigned key is pressed";
    QTest::newRow("macro mode 5") << "1"
                                  << "3"
                                  << "5"
                                  << "Unknow";
    // Modifier bits name keys in the order shown by the 255 row, so 5 = 1 + 4 gives L_CTRL and
    // L_ALT.
    QTest::newRow("combination 5,4") << "2"
                                     << "5,4"
                                     << "1"
                                     << "L_CTRL+L_ALT+A";
    QTest::newRow("combination 0,4") << "2"
                                     << "0,4"
                                     << "1"
                                     << "A";
    // A key code absent from the names map adds nothing after the modifiers.
    QTest::newRow("combination all bits, no key") << "2"
                                                  << "255,200"
                                                  << "1"
                                                  << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN";
    QTest::newRow("multimedia 0") << "3"
                                  << "0"
                                  << "1"
                                  << "Volume Up";
    QTest::newRow("multimedia 7") << "3"
                                  << "7"
                                  << "1"
                                  << "Unknow";
    QTest::newRow("multimedia 12") << "3"
                                   << "12"
                                   << "1"
                                   << "Email";
    QTest::newRow("multimedia 13") << "3"
                                   << "13"
                                   << "1"
                                   << "Unknow";
    QTest::newRow("mouse 3") << "4"
                             << "3"
                             << "1"
                             << "Scroll Up";
    QTest::newRow("mouse 7") << "4"
                             << "7"
                             << "1"
                             << "Sniper Key";
    QTest::newRow("mouse 8") << "4"
                             << "8"
                             << "1"
                             << "Unknow";
    QTest::newRow("text") << "6"
                          << "hello"
                          << "1"
                          << "";
}

void tst_OnboardConfigFiles::captions()
{
    QFETCH(QString, operateType);
    QFETCH(QString, value);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    // Only codes 4 and 5 have names, so -10 and 200 have none.
    const QMap<int, QString> names{{4, QStringLiteral("A")}, {5, QStringLiteral("B")}};
    const CustomKeyInfo r =
        record(operateType.toLatin1().constData(), value.toLatin1().constData(), mode.toLatin1().constData());
    // functionText is static and needs no files.
    QCOMPARE(OnboardConfigFiles::functionText(r, names), text);
}

// A list naming thousands of configurations whose layers are gone: the entry makes the current
// configuration and the first ones of the list whole, no more, and leaves the list as it is.
void tst_OnboardConfigFiles::entryRemakesTheFirstConfigurationsOnly()
{
    // The list is overwritten with 3000 configurations and current index 2500, and both layer
    // files are deleted, so no listed configuration has its layers.
    makeFiles(QStringLiteral("ZK87A"));
    const QByteArray list = m_files.listPath();
    // No whitespace between entries: the same bytes are compared after prepare.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2500\">";
    for (int index = 1; index <= 3000; ++index)
        text += "<macro index=\"" + QByteArray::number(index) + "\" name=\"C" + QByteArray::number(index) + "\" />";
    text += "</Parameters>\n";
    {
        QFile file(QFile::decodeName(list));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    for (int layer : {0, 1})
        QVERIFY(QFile::remove(QFile::decodeName(m_files.layerPath(layer))));

    OnboardFilesSetup setup(&m_xml, QStringLiteral("ZK87A"), list, m_files.layerPath(0), m_files.layerPath(1));
    // With the layers missing, prepare must report Repaired.
    QCOMPARE(setup.prepare(), OnboardFilesSetup::Outcome::Repaired);

    // Expected: the current index 2500 plus indexes 1 up to kMaxConfigs - 1, the first ones of the
    // list.
    QList<QByteArray> expected{"2500"};
    for (int index = 1; index < OnboardFilesSetup::kMaxConfigs; ++index)
        expected.append(QByteArray::number(index));
    for (int layer : {0, 1}) {
        QList<IndexNameInfo> configs;
        m_xml.getProfileList(m_files.layerPath(layer).constData(), &configs);
        QList<QByteArray> indexes;
        for (const IndexNameInfo &config : qAsConst(configs))
            indexes.append(QByteArray(config.index));
        // Both lists are sorted the same way as text because the order getProfileList returns is
        // not checked; "10" sorts before "2" on both sides.
        std::sort(indexes.begin(), indexes.end());
        QList<QByteArray> sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(indexes, sorted);
    }
    // The current configuration's Default layer is filled, not left empty.
    QCOMPARE(recordsOf(m_files, 0, 2500).size(), 87);  // the QWERTY template
    QFile file(QFile::decodeName(list));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The list file must be left byte for byte as written.
    QCOMPARE(file.readAll(), text);

    // A second entry finds the same and changes nothing.
    QCOMPARE(setup.prepare(), OnboardFilesSetup::Outcome::Existing);
}

// The moc output is included because the test class is declared in this file.
QTEST_GUILESS_MAIN(tst_OnboardConfigFiles)
#include "tst_OnboardConfigFiles.moc"
