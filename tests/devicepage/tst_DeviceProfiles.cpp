// SPDX-License-Identifier: GPL-3.0-or-later
// The PC profiles on the device page against an emulated keyboard and mouse: the list and its
// order, adding, importing, exporting and deleting, selecting a row, the switch by a key and the
// reset of the current keyboard profile.

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CommandQueueDrain.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePagePrompts.h"
#include "DeviceRecord.h"
#include "Emulator.h"
#include "NameCases.h"
#include "NoFileGrowth.h"
#include "playMacroThread.h"
#include "profileListItem.h"
#include "RecordText.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Generous: on a loaded machine a load or a report can take seconds; a wait ends as soon as it is met.
constexpr int kLoadTimeoutMs = 30000;
// kWaitMs is in int form for the QTRY_ macros; kWait is the same span for emu::waitForCommand,
// which takes a chrono duration.
constexpr int kWaitMs = 20000;
constexpr std::chrono::milliseconds kWait{kWaitMs};

emu::DeviceSpec keyboardSpec()
{
    // Same keyboard model and 32-byte serial as the theme tests.
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.serial = QByteArray(32, 'a');
    return spec;
}

// A page with an emulated keyboard (and, when asked, a mouse), whose dialogs answer from fields.
struct ProfileFixture {
    xmlInterface xml;
    QTemporaryDir dir;
    QByteArray macroPath = QFile::encodeName(dir.filePath(QStringLiteral("macro.xml")));
    QWidget window;
    DDevicePage *page = new DDevicePage(&window);
    emu::DeviceId keyboard = -1;
    emu::DeviceId mouse = -1;
    // Returned by the file prompt; an empty answer acts as a cancelled dialog, as in the imports
    // "cancelled" row.
    QString fileAnswer;
    QString folderAnswer;
    QStringList startFolders;  // where each file dialog was asked to open
    // Answer given to every question prompt; questions counts how many were asked.
    bool yesAnswer = true;
    int questions = 0;

    ProfileFixture()
    {
        page->setMacroXml(macroPath.constData(), &xml);
        page->setMainWindow(&window);
        window.resize(900, 600);
        // The page's prompts are replaced so no modal dialog blocks a test; the file and folder
        // prompts both record where they would open.
        page->prompts().openFile = [this](QWidget *, const QString &, const QString &start, const QString &) {
            startFolders << start;
            return fileAnswer;
        };
        page->prompts().directory = [this](QWidget *, const QString &, const QString &start) {
            startFolders << start;
            return folderAnswer;
        };
        page->prompts().question = [this](QWidget *, const QString &, const QString &, const QString &,
                                          const QString &) {
            ++questions;
            return yesAnswer;
        };
    }

    bool load(bool withMouse = false)
    {
        // The keyboard is always plugged and listed first; the mouse is added second when asked.
        keyboard = emu::plug(keyboardSpec());
        QList<hidStructInfo> list{deviceRecord(keyboard, QStringLiteral("ZK87A"), 0)};
        if (withMouse) {
            mouse = emu::plug(emu::mouseSpec());
            list.append(deviceRecord(mouse, QStringLiteral("ZM1"), 1));
        }
        page->setHidStructInfoList(list);
        // With a mouse the page shows the mouse, otherwise the keyboard. The wait requires that
        // device's path to be current and its layout shown before the reports are drained.
        const QString shown = emu::configurationPath(withMouse ? mouse : keyboard);
        const bool loaded = QTest::qWaitFor(
            [&] {
                return page->currentHidPath() == shown && !page->profileXmlPath().isEmpty()
                       && child<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget()
                              == child<QWidget>("page_KeyboardShow");
            },
            kLoadTimeoutMs);
        // The reports the load sent reach the devices before a test looks at what they got.
        return loaded && drain::commandsWritten(link(keyboard), keyboard)
               && (!withMouse || drain::commandsWritten(link(mouse), mouse));
    }
    // The type defaults to QWidget, so child("page_CustomLed") can be compared with a stacked
    // widget's current page.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    // The profile file of the device the page shows; with a mouse loaded this is the mouse's file,
    // not the keyboard's.
    QByteArray path() const { return page->profileXmlPath(); }
    // The notice may hold several lines; exports reads its last line.
    QString notice() const { return page->findChild<CbNotice *>()->text(); }
    // Calls the slot by name through the meta-object; a name that is not invokable fails the test.
    void click(const char *name) { QVERIFY(QMetaObject::invokeMethod(page, name)); }

    // Replaces the file's profiles by these indexes, named "P<index>", and rebuilds the list.
    void setProfiles(const QList<int> &indexes)
    {
        // Deletes every profile the file holds, then adds the given indexes. refreshProfileList(0)
        // rebuilds the rows from the file. An empty list leaves a file with no profile, which the
        // "no profile" row relies on.
        QList<IndexNameInfo> list;
        xml.getProfileList(path().constData(), &list);
        for (const IndexNameInfo &entry : qAsConst(list))
            QVERIFY(xml.deleteNodeByValue(path().constData(), entry.index));
        for (int index : indexes) {
            const QByteArray key = QByteArray::number(index);
            QVERIFY(xml.addProfileConfig(path().constData(), key.constData(), "P" + key, "", "", 0));
        }
        page->refreshProfileList(0);
    }
    QStringList indexes(const QByteArray &file) const
    {
        QList<IndexNameInfo> list;
        // getProfileList is not const, hence the cast; the indexes come back in the file's order,
        // which the tests compare with expected lists.
        const_cast<xmlInterface &>(xml).getProfileList(file.constData(), &list);
        QStringList result;
        for (const IndexNameInfo &entry : qAsConst(list))
            result << QString::fromLatin1(entry.index);
        return result;
    }
    QStringList indexes() const { return indexes(path()); }
    QString nameOf(const QString &index)
    {
        // Reads the stored name of one index; an index the file lacks leaves info as
        // default-built.
        ProfileConfigInfo info;
        xml.getProfileInfo(path().constData(), index.toLatin1().constData(), &info);
        return QString::fromUtf8(info.name);
    }
    QList<profileListItem *> rows() const
    {
        // Hidden rows are left out, and the rest are sorted by numeric index, so "10" comes after
        // "2".
        QList<profileListItem *> result;
        for (profileListItem *row : page->findChildren<profileListItem *>()) {
            if (!row->isHidden())
                result << row;
        }
        std::sort(result.begin(), result.end(), [](profileListItem *a, profileListItem *b) {
            return a->profileIndex().toInt() < b->profileIndex().toInt();
        });
        return result;
    }
    profileListItem *row(const QString &index) const
    {
        // Returns null when no visible row has that index; callers QVERIFY it where it matters.
        for (profileListItem *item : rows()) {
            if (item->profileIndex() == index)
                return item;
        }
        return nullptr;
    }
    QString highlighted() const
    {
        // Joins the indexes of all selected rows: "" when none is selected and "2" for one. Two
        // selected rows give "1,2", so a double selection fails a single-index comparison.
        QStringList selected;
        for (profileListItem *item : rows()) {
            if (item->isSelected())
                selected << item->profileIndex();
        }
        return selected.join(QLatin1Char(','));
    }
    QString label() const { return child<QLabel>("label_currentProfileName")->text(); }
    // The page's link for a device, found by that device's configuration path.
    DDeviceKeyboardLink *link(emu::DeviceId id) const { return page->deviceLink(emu::configurationPath(id)); }
    QByteArray fileOf(emu::DeviceId id) const { return link(id)->profileXmlPath(); }
    QByteArray fileBytes() const
    {
        // Returns empty bytes if the file cannot be opened. Before-and-after byte comparisons then
        // show any change to the file, including its removal.
        QFile file(QString::fromLocal8Bit(path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A file holding profiles of these indexes, named "Imported<index>".
QString writeProfileFile(xmlInterface &xml, const QString &filePath, const QList<int> &indexes, int deviceType)
{
    // Each step runs only if every earlier one succeeded. The path is returned only when all
    // succeeded, otherwise an empty string, which the file prompt treats as a cancel. deviceType 1
    // also adds an 800 by 800 DPI item to each profile.
    const QByteArray path = QFile::encodeName(filePath);
    bool written = xml.createXmlFile(path.constData());
    for (int index : indexes) {
        const QByteArray key = QByteArray::number(index);
        written =
            written && xml.addProfileConfig(path.constData(), key.constData(), "Imported" + key, "", "", deviceType);
        if (deviceType == 1) {
            DpiItemInfo dpi{};
            dpi.dpiX = 800;
            dpi.dpiY = 800;
            written = written && xml.addDpiItem(path.constData(), key.constData(), dpi);
        }
    }
    return written ? filePath : QString();
}

}  // namespace

class tst_DeviceProfiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Removing both models' folders under the user config directory makes the next load build
        // fresh files.
        emu::reset();
        // Every test starts from the files a first connection makes.
        const QString configDir = DDataManager::getInstance()->getUserConfigDir();
        for (const char *model : {"ZK87A", "ZM1"})
            QDir(configDir + QLatin1Char('/') + QLatin1String(model)).removeRecursively();
    }
    void cleanup() { emu::reset(); }

    void addGivesHighestPlusOne_data();
    void addGivesHighestPlusOne();
    void profileCountLimit_data();
    void profileCountLimit();
    void addWithoutTheFileMakesAFirstFile();
    void addThatCannotBeWrittenWhole_keepsTheFile();
    void addWithTheFileAwayBehindALink_fails();
    void deleting();
    void exports();
    void imports_data();
    void imports();
    void selection();
    void namesArePlainText();
    void namesThroughRenameAndImport_data();
    void namesThroughRenameAndImport();
    void switchByKeyFollowsTheSelection();
    void switchByKeyActsOnItsOwnDevice();
    void switchByKeyWhileTheLightingShows();
    void reset();
    void resetWithoutDevice();
    void failedResetKeepsTheProfile_data();
    void failedResetKeepsTheProfile();
    void resetEndsTheProfilesMacroPlays_data();
    void resetEndsTheProfilesMacroPlays();
};

void tst_DeviceProfiles::addGivesHighestPlusOne_data()
{
    // Rows traced: {1,2,10} gives 11, the numeric highest plus one, with gaps not filled. Deleting
    // 3 of 1 to 4 gives 5. Deleting 4 leaves 3 as the highest, so the new one is 4 again. With no
    // profile the add gives "2".
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QStringList>("afterAdd");

    QTest::newRow("numeric order") << QList<int>{1, 2, 10} << QList<int>{} << QStringList{"1", "2", "10", "11"};
    QTest::newRow("a middle one deleted") << QList<int>{1, 2, 3, 4} << QList<int>{3} << QStringList{"1", "2", "4", "5"};
    QTest::newRow("the last one deleted") << QList<int>{1, 2, 3, 4} << QList<int>{4} << QStringList{"1", "2", "3", "4"};
    QTest::newRow("no profile") << QList<int>{} << QList<int>{} << QStringList{"2"};
}

void tst_DeviceProfiles::addGivesHighestPlusOne()
{
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, deleted);
    QFETCH(QStringList, afterAdd);
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles(present);
    for (int index : deleted) {
        // Deletes by emitting the row's own signal, as its delete button would, and checks each
        // deletion's notice.
        profileListItem *row = f.row(QString::number(index));
        QVERIFY(row);
        emit row->sigDeleteProfile(row->profileIndex(), row->profileName());
        QCOMPARE(f.notice(), QStringLiteral("Delete profile successful"));
    }
    f.click("on_pushButton_Add_clicked");
    QCOMPARE(f.notice(), QStringLiteral("Add profile successful"));
    QCOMPARE(f.indexes(), afterAdd);
    // A new profile is named "Profile" followed by its index, for example "Profile11".
    QCOMPARE(f.nameOf(afterAdd.last()), QStringLiteral("Profile") + afterAdd.last());
    // The list shows the file in index order; the new row is not selected.
    QStringList shown;
    for (profileListItem *row : f.rows())
        shown << row->profileIndex();
    QCOMPARE(shown, afterAdd);
    QVERIFY(!f.row(afterAdd.last())->isSelected());
}

void tst_DeviceProfiles::profileCountLimit_data()
{
    // Traced against the ten-profile limit: nine present lets add or import make a tenth at index
    // 10. With ten present both are refused with the "maximum" notice and the file stays byte for
    // byte the same.
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("notice");
    const QString full = QStringLiteral("The number of profile has reached the maximum");
    // A device keeps at most ten profiles: the tenth still comes in, an eleventh does not.
    QTest::newRow("nine: add") << 9 << "on_pushButton_Add_clicked"
                               << "Add profile successful";
    QTest::newRow("nine: import") << 9 << "on_pushButton_Import_clicked"
                                  << "Import profile successful";
    QTest::newRow("ten: add") << 10 << "on_pushButton_Add_clicked" << full;
    QTest::newRow("ten: import") << 10 << "on_pushButton_Import_clicked" << full;
}

void tst_DeviceProfiles::profileCountLimit()
{
    QFETCH(int, present);
    QFETCH(QString, button);
    QFETCH(QString, notice);
    ProfileFixture f;
    QVERIFY(f.load());
    QList<int> indexes;
    for (int i = 1; i <= present; ++i)
        indexes << i;
    f.setProfiles(indexes);
    const QByteArray before = f.fileBytes();
    // The one-profile source file is read only by the import rows; add does not consult the file
    // prompt.
    f.fileAnswer = writeProfileFile(f.xml, f.dir.filePath("in.xml"), {1}, 0);
    f.click(button.toLatin1().constData());
    QCOMPARE(f.notice(), notice);
    QCOMPARE(f.indexes().size(), 10);
    if (present == 10)
        QCOMPARE(f.fileBytes(), before);
    else
        QCOMPARE(f.indexes().last(), QStringLiteral("10"));
}

void tst_DeviceProfiles::addWithoutTheFileMakesAFirstFile()
{
    ProfileFixture f;
    QVERIFY(f.load());
    // The file is removed after loading; add must create a new one whose only profile is 1, named
    // Profile1. That profile has no linked program and has a light item for (0, 2).
    QVERIFY(QFile::remove(QString::fromLocal8Bit(f.path())));
    f.click("on_pushButton_Add_clicked");
    QCOMPARE(f.indexes(), QStringList{"1"});
    ProfileConfigInfo info;
    f.xml.getProfileInfo(f.path().constData(), "1", &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    colorInfoData light;
    QVERIFY(f.xml.getLightItem(f.path().constData(), "1", 0, 2, &light));
    QCOMPARE(f.rows().size(), 1);
    QCOMPARE(f.notice(), QStringLiteral("Add profile successful"));
}

void tst_DeviceProfiles::addThatCannotBeWrittenWhole_keepsTheFile()
{
    // Room for the start of a profile but not all of it: nothing of it is kept, and the notice says why.
    ProfileFixture f;
    QVERIFY(f.load());
    const QByteArray before = f.fileBytes();
    const QStringList indexes = f.indexes();
    {
        // The limit leaves 2048 bytes of growth. It lives only inside the braces, so the checks
        // after it run without it.
        NoFileGrowth limit(static_cast<rlim_t>(before.size() + 2048));
        QVERIFY(limit.isActive());
        f.click("on_pushButton_Add_clicked");
    }
    QCOMPARE(f.notice(), QStringLiteral("Add profile failed: the file would be larger than the system allows."));
    QCOMPARE(f.fileBytes(), before);
    QCOMPARE(f.indexes(), indexes);
}

void tst_DeviceProfiles::addWithTheFileAwayBehindALink_fails()
{
    // The file is kept elsewhere (a drive not mounted yet): nothing is added, and it says so.
    ProfileFixture f;
    QVERIFY(f.load());
    // The file is replaced by a link to a path inside a folder that does not exist. Add must fail
    // and leave the link in place. It must not create the "away" folder to follow the link.
    const QString path = QString::fromLocal8Bit(f.path());
    const QString away = f.dir.filePath(QStringLiteral("away/brivexProFile.xml"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(away, path));
    f.click("on_pushButton_Add_clicked");
    QCOMPARE(f.notice(), QStringLiteral("Add profile failed"));
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("away"))));
}

void tst_DeviceProfiles::deleting()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2, 3});
    // Profile 2 is current; deleting another keeps it.
    emit f.row("2")->sigProfileItemMouseClicked("2", "P2");
    emit f.row("3")->sigDeleteProfile("3", "P3");
    QCOMPARE(f.indexes(), (QStringList{"1", "2"}));
    QCOMPARE(f.highlighted(), QStringLiteral("2"));
    QCOMPARE(f.label(), QStringLiteral("P2"));

    // Deleting the current one selects the lowest and sends its side lighting.
    QVERIFY(drain::commandsWritten(f.link(f.keyboard), f.keyboard));
    emu::clearWritten(f.keyboard);
    colorInfoData side{};
    side.ledKeyboardOrSide = 1;
    side.ledType = 2;
    QVERIFY(f.xml.addLightItem(f.path().constData(), "1", side));
    emit f.row("2")->sigDeleteProfile("2", "P2");
    QCOMPARE(f.indexes(), QStringList{"1"});
    QCOMPARE(f.highlighted(), QStringLiteral("1"));
    QCOMPARE(f.label(), QStringLiteral("P1"));
    QCOMPARE(f.xml.getProfileIndex(f.path().constData()), 1);
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 1);
    QVERIFY(emu::waitForCommand(f.keyboard, 0x08, kWait));

    // The last one stays.
    emit f.row("1")->sigDeleteProfile("1", "P1");
    QCOMPARE(f.notice(), QStringLiteral("Need keep at least one profile"));
    QCOMPARE(f.indexes(), QStringList{"1"});
}

void tst_DeviceProfiles::exports()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    const QString folder = f.dir.filePath("out");
    QVERIFY(QDir().mkpath(folder + "/inner"));

    // An empty folder answer acts as a cancelled dialog.
    f.folderAnswer.clear();
    emit f.row("1")->sigExportProfileChildList("1", "P1");
    QCOMPARE(f.notice(), QStringLiteral("Please select save directory first"));
    // The test's home has no Desktop folder: the dialog opens in the home folder.
    QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("Desktop"))));
    QCOMPARE(f.startFolders, QStringList{QDir::homePath()});

    // Twice under one name: one file with both.
    f.folderAnswer = folder;
    emit f.row("1")->sigExportProfileChildList("1", "Same");
    emit f.row("2")->sigExportProfileChildList("2", "Same");
    QCOMPARE(f.notice(), QStringLiteral("Export profile successful"));
    QCOMPARE(f.indexes(QFile::encodeName(folder + "/Same.xml")), (QStringList{"1", "2"}));

    // A name with separators stays in the chosen folder; one with nothing usable gets a fallback.
    f.folderAnswer = folder + "/inner";
    emit f.row("1")->sigExportProfileChildList("1", "a/../../b");
    emit f.row("2")->sigExportProfileChildList("2", "../..");
    emit f.row("2")->sigExportProfileChildList("2", " .. ");
    QStringList inner = QDir(folder + "/inner").entryList(QDir::Files);
    inner.sort();
    QCOMPARE(inner, (QStringList{"Profile2.xml", "_.xml", "a_.._.._b.xml"}));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Same.xml"});
    QVERIFY(!QFile::exists(f.dir.filePath("b.xml")));

    // A folder that cannot be written to: the failure is told, why in the system's words.
    QFile blocker(f.dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.folderAnswer = f.dir.filePath("blocker/sub");
    emit f.row("1")->sigExportProfileChildList("1", "P1");
    QCOMPARE(f.notice(),
             QStringLiteral("Export profile failed: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR))));

    // A write the system refuses: the notice says why.
    f.folderAnswer = folder;
    {
        // Without an explicit limit, NoFileGrowth refuses the export's write. The file must not be
        // left behind.
        NoFileGrowth limit;
        QVERIFY(limit.isActive());
        emit f.row("1")->sigExportProfileChildList("1", "Refused");
    }
    // Told below the failure before it, which still stands to be read.
    QCOMPARE(f.notice().split(QLatin1Char('\n')).constLast(),
             QStringLiteral("Export profile failed: the file would be larger than the system allows."));
    QVERIFY(!QFile::exists(folder + "/Refused.xml"));
}

void tst_DeviceProfiles::imports_data()
{
    // Each tag picks the source file: profiles 1 and 3, one mouse profile, no profile, a cut-off
    // XML text, or no file chosen.
    QTest::addColumn<QString>("content");  // "profiles:<indexes>", "mouse", "empty", "garbage", "none"
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("after");

    const QString ok = QStringLiteral("Import profile successful");
    const QString failed = QStringLiteral("Import profile failed");
    // The source holds 1 and 3, and the page holds 1 and 2. Only one profile comes in, at index 3,
    // the highest present plus one, named Imported3, which is the source's index-3 profile. The
    // failing rows keep 1 and 2.
    QTest::newRow("highest of 1 and 3") << "profiles" << ok << QStringList{"1", "2", "3"};
    QTest::newRow("no profile") << "empty" << failed << QStringList{"1", "2"};
    QTest::newRow("not XML") << "garbage" << failed << QStringList{"1", "2"};
    QTest::newRow("a mouse profile") << "mouse" << failed << QStringList{"1", "2"};
    QTest::newRow("cancelled") << "none"
                               << "Please select import file first" << QStringList{"1", "2"};
}

void tst_DeviceProfiles::imports()
{
    QFETCH(QString, content);
    QFETCH(QString, notice);
    QFETCH(QStringList, after);
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    const QString source = f.dir.filePath("in.xml");
    if (content == "profiles") {
        writeProfileFile(f.xml, source, {1, 3}, 0);
    } else if (content == "mouse") {
        writeProfileFile(f.xml, source, {1}, 1);
    } else if (content == "empty") {
        writeProfileFile(f.xml, source, {}, 0);
    } else if (content == "garbage") {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Stops in the middle of an attribute, so the text is not well-formed XML.
        file.write("<Parameters><config index=");
    }
    // "none" gives an empty answer, which the page treats as a cancelled dialog.
    f.fileAnswer = content == "none" ? QString() : source;
    const QByteArray before = f.fileBytes();
    f.click("on_pushButton_Import_clicked");
    QCOMPARE(f.notice(), notice);
    QCOMPARE(f.indexes(), after);
    // On success the new profile keeps its imported name. On any failure the page's file must be
    // unchanged byte for byte. In both cases the visible rows match the file.
    if (after.size() == 3)
        QCOMPARE(f.nameOf("3"), QStringLiteral("Imported3"));
    else
        QCOMPARE(f.fileBytes(), before);
    QCOMPARE(f.rows().size(), after.size());
}

void tst_DeviceProfiles::selection()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2, 3});
    // A profile whose name is another one's index.
    QVERIFY(f.xml.setProfileInfo(f.path().constData(), "3", "2", "/usr/bin/game", ""));
    f.page->refreshProfileList(0);
    colorInfoData side{};
    side.ledKeyboardOrSide = 1;
    side.ledType = 2;
    QVERIFY(f.xml.addLightItem(f.path().constData(), "3", side));

    emu::clearWritten(f.keyboard);
    emit f.row("3")->sigProfileItemMouseClicked("3", "2");
    QCOMPARE(f.xml.getProfileIndex(f.path().constData()), 3);
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 3);
    QCOMPARE(f.label(), QStringLiteral("2"));
    QCOMPARE(f.child<QTextEdit>("textEdit_profileName")->toPlainText(), QStringLiteral("2"));
    QCOMPARE(f.child<QTextEdit>("textEdit_profileLinkProgram")->toPlainText(), QStringLiteral("/usr/bin/game"));
    QCOMPARE(f.highlighted(), QStringLiteral("3"));
    QVERIFY(emu::waitForCommand(f.keyboard, 0x08, kWait));

    // The current row again: nothing, until the list is rebuilt. (The click above may send more
    // than one report; all of them are written before the count starts.)
    QVERIFY(drain::commandsWritten(f.link(f.keyboard), f.keyboard));
    emu::clearWritten(f.keyboard);
    emit f.row("3")->sigProfileItemMouseClicked("3", "2");
    QVERIFY(drain::commandsWritten(f.link(f.keyboard), f.keyboard));
    QCOMPARE(emu::writtenCommand(f.keyboard, 0x08).size(), 0);
    // The rebuilt list still highlights 3, and a click on it then sends again.
    f.page->refreshProfileList(0);
    QCOMPARE(f.highlighted(), QStringLiteral("3"));
    emit f.row("3")->sigProfileItemMouseClicked("3", "2");
    QVERIFY(emu::waitForCommand(f.keyboard, 0x08, kWait));

    // OK renames the current profile, not the one its name points at.
    f.child<QTextEdit>("textEdit_profileName")->setPlainText("Racing");
    f.click("on_pushButton_OK_clicked");
    QCOMPARE(f.nameOf("3"), QStringLiteral("Racing"));
    QCOMPARE(f.nameOf("2"), QStringLiteral("P2"));
    QCOMPARE(f.label(), QStringLiteral("Racing"));
    // An empty name is refused and the stored name stays "Racing".
    f.child<QTextEdit>("textEdit_profileName")->setPlainText(QString());
    f.click("on_pushButton_OK_clicked");
    QCOMPARE(f.notice(), QStringLiteral("Profile name can't empty"));
    QCOMPARE(f.nameOf("3"), QStringLiteral("Racing"));
}

void tst_DeviceProfiles::namesArePlainText()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    // The name looks like HTML and like another profile's index. The editor shows it as typed, and
    // the label uses plain text, so it is not rendered. OK stores it unchanged.
    QVERIFY(f.xml.setProfileInfo(f.path().constData(), "2", "<b>1</b>", "", ""));
    f.page->refreshProfileList(0);
    emit f.row("2")->sigProfileItemMouseClicked("2", "<b>1</b>");
    QCOMPARE(f.child<QTextEdit>("textEdit_profileName")->toPlainText(), QStringLiteral("<b>1</b>"));
    QCOMPARE(f.child<QLabel>("label_currentProfileName")->textFormat(), Qt::PlainText);
    f.click("on_pushButton_OK_clicked");
    QCOMPARE(f.nameOf("2"), QStringLiteral("<b>1</b>"));
}

void tst_DeviceProfiles::namesThroughRenameAndImport_data()
{
    // The name cases supply typed and stored columns; an empty stored value means the name must be
    // refused.
    namecases::addColumns();
    namecases::addRows();
}

// A name is stored cleaned, and one that leaves nothing to see is refused, whether typed for the
// current profile or held by an imported one.
void tst_DeviceProfiles::namesThroughRenameAndImport()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    // The rename path first, then the import path with a one-profile file named as typed.
    emit f.row("2")->sigProfileItemMouseClicked("2", "P2");
    f.child<QTextEdit>("textEdit_profileName")->setPlainText(typed);
    f.click("on_pushButton_OK_clicked");
    if (stored.isEmpty()) {
        QCOMPARE(f.notice(), QStringLiteral("Profile name can't empty"));
        QCOMPARE(f.nameOf("2"), QStringLiteral("P2"));
        QCOMPARE(f.label(), QStringLiteral("P2"));
    } else {
        QCOMPARE(f.notice(), QStringLiteral("Modify profile info successful"));
        QCOMPARE(f.nameOf("2"), stored);
        QCOMPARE(f.label(), stored);
    }

    // The import file holds a single profile at index 1, named exactly as typed. A name that is
    // refused keeps the page at 1 and 2; one that is accepted arrives at 3, cleaned the same way
    // as on rename.
    const QByteArray source = QFile::encodeName(f.dir.filePath("in.xml"));
    QVERIFY(f.xml.createXmlFile(source.constData()));
    QVERIFY(f.xml.addProfileConfig(source.constData(), "1", typed.toUtf8().constData(), "", "", 0));
    f.fileAnswer = f.dir.filePath("in.xml");
    f.click("on_pushButton_Import_clicked");
    if (stored.isEmpty()) {
        QCOMPARE(f.notice(), QStringLiteral("Import profile failed"));
        QCOMPARE(f.indexes(), (QStringList{"1", "2"}));
    } else {
        QCOMPARE(f.notice(), QStringLiteral("Import profile successful"));
        QCOMPARE(f.indexes(), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.nameOf("3"), stored);
    }
}

void tst_DeviceProfiles::switchByKeyFollowsTheSelection()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2, 3});
    emit f.row("1")->sigProfileItemMouseClicked("1", "P1");
    // Key A (usage 4) of profile 1 switches to profile 2.
    QVERIFY(f.xml.addKeyMapItem(f.path().constData(), "1", "4", "A", "7", "1", "0", "2"));
    // The press and the release both go through the emulated keyboard, and the switch arrives
    // asynchronously, hence the QTRY wait.
    emu::injectKeys(f.keyboard, 0, {0x04});
    emu::injectKeys(f.keyboard, 0, {});
    QTRY_COMPARE_WITH_TIMEOUT(f.highlighted(), QStringLiteral("2"), kWaitMs);
    QCOMPARE(f.label(), QStringLiteral("P2"));
    QCOMPARE(f.xml.getProfileIndex(f.path().constData()), 2);
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 2);

    // OK now renames the new current profile.
    f.child<QTextEdit>("textEdit_profileName")->setPlainText("Renamed");
    f.click("on_pushButton_OK_clicked");
    QCOMPARE(f.nameOf("2"), QStringLiteral("Renamed"));
    QCOMPARE(f.nameOf("1"), QStringLiteral("P1"));
    // And the old row can be clicked back.
    emit f.row("1")->sigProfileItemMouseClicked("1", "P1");
    QCOMPARE(f.highlighted(), QStringLiteral("1"));
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 1);

    // An index the file does not hold changes nothing.
    emit f.link(f.keyboard)->sigCustomEventChangProfile(7);
    QCOMPARE(f.highlighted(), QStringLiteral("1"));
    QCOMPARE(f.xml.getProfileIndex(f.path().constData()), 1);
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 1);
}

void tst_DeviceProfiles::switchByKeyActsOnItsOwnDevice()
{
    ProfileFixture f;
    QVERIFY(f.load(true));
    // With a mouse loaded, the page shows the mouse's file, so the keyboard's file differs. Each
    // file gets a profile 2.
    const QByteArray keyboardFile = f.fileOf(f.keyboard);
    QVERIFY(keyboardFile != f.path());
    QVERIFY(f.xml.addProfileConfig(keyboardFile.constData(), "2", "KB2", "", "", 0));
    QVERIFY(f.xml.addProfileConfig(f.path().constData(), "2", "M2", "", "", 1));
    const QByteArray mouseBefore = f.fileBytes();
    const QString labelBefore = f.label();

    // A switch from the keyboard's link changes only the keyboard's file and link. The mouse's
    // index, its file bytes and the label shown stay as they were.
    emit f.link(f.keyboard)->sigCustomEventChangProfile(2);
    QCOMPARE(f.xml.getProfileIndex(keyboardFile.constData()), 2);
    QCOMPARE(f.link(f.keyboard)->profileIndex(), 2);
    QCOMPARE(f.link(f.mouse)->profileIndex(), 1);
    QCOMPARE(f.fileBytes(), mouseBefore);
    QCOMPARE(f.label(), labelBefore);
}

void tst_DeviceProfiles::switchByKeyWhileTheLightingShows()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    // Both profiles start with light using index 2 for (key, 0). After the effect is confirmed,
    // only profile 2's entry changes, to 1, and profile 1 keeps 2.
    for (const char *key : {"1", "2"})
        QVERIFY(f.xml.setLightUsingIndex(f.path().constData(), key, 0, 2));
    emit f.row("1")->sigProfileItemMouseClicked("1", "P1");
    QVERIFY(f.xml.addKeyMapItem(f.path().constData(), "1", "4", "A", "7", "1", "0", "2"));
    f.child<QAbstractButton>("pushButton_Led")->click();

    // Key A switches to profile 2 while the lighting panel shows; the effect then chosen and
    // confirmed is profile 2's.
    emu::injectKeys(f.keyboard, 0, {0x04});
    emu::injectKeys(f.keyboard, 0, {});
    QTRY_COMPARE_WITH_TIMEOUT(f.link(f.keyboard)->profileIndex(), 2, kWaitMs);
    QCOMPARE(f.label(), QStringLiteral("P2"));
    // The lighting panel and its light switch still show.
    QCOMPARE(f.child<QStackedWidget>("stackedWidget_CustomAll")->currentWidget(), f.child("page_CustomLed"));
    QCOMPARE(f.child<QStackedWidget>("stackedWidget_Tool")->currentWidget(), f.child("page_LightOffOrOpen"));
    // Reports from the switch are drained and cleared, so the 0x07 report checked below comes from
    // the confirmed effect. Byte 6 of the last such report is compared with 1.
    QVERIFY(drain::commandsWritten(f.link(f.keyboard), f.keyboard));
    emu::clearWritten(f.keyboard);
    f.child<QAbstractButton>("toolButton_Breath")->click();
    f.page->findChild<ColorWheelTool *>()->findChild<QAbstractButton *>("pushButton_OK")->click();
    QCOMPARE(f.xml.getLightUsingIndex(f.path().constData(), "2", 0), 1);
    QCOMPARE(f.xml.getLightUsingIndex(f.path().constData(), "1", 0), 2);
    QVERIFY(emu::waitForCommand(f.keyboard, 0x07, kWait));
    QCOMPARE(int(uchar(emu::writtenCommand(f.keyboard, 0x07).last().data.at(6))), 1);
}

void tst_DeviceProfiles::reset()
{
    ProfileFixture f;
    QVERIFY(f.load());
    f.setProfiles({1, 2});
    emit f.row("2")->sigProfileItemMouseClicked("2", "P2");
    // Profile 2 is made current and given a name, a linked program and a key map, so the reset has
    // something to clear.
    QVERIFY(f.xml.setProfileInfo(f.path().constData(), "2", "Mine", "/usr/bin/game", ""));
    QVERIFY(f.xml.addKeyMapItem(f.path().constData(), "2", "4", "A", "7", "1", "0", "1"));
    QCOMPARE(f.nameOf("2"), QStringLiteral("Mine"));

    // "No": nothing changes.
    f.yesAnswer = false;
    const QByteArray before = f.fileBytes();
    emu::clearWritten(f.keyboard);
    f.click("onResetoreCurrentProfile");
    QCOMPARE(f.questions, 1);
    QCOMPARE(f.fileBytes(), before);
    QVERIFY(drain::commandsWritten(f.link(f.keyboard), f.keyboard));
    QCOMPARE(emu::writtenCommand(f.keyboard, 0x14).size(), 0);

    f.yesAnswer = true;
    f.click("onResetoreCurrentProfile");
    QVERIFY(emu::waitForCommand(f.keyboard, 0x14, kWait));
    // The 64-byte report is compared from byte 1 on. Bytes 1, 5 and 6 hold 0x14, 0x01 and 0x01,
    // and all the others are zero.
    const QByteArray report = emu::writtenCommand(f.keyboard, 0x14).first().data;
    QCOMPARE(report.size(), 64);
    QByteArray expected(64, '\0');
    expected[0] = 0x01;
    expected[1] = 0x14;
    expected[5] = 0x01;
    expected[6] = 0x01;
    QCOMPARE(report.mid(1).toHex(' '), expected.mid(1).toHex(' '));
    QCOMPARE(f.notice(), QStringLiteral("Reset the current profile successful"));
    // The reset keeps the name and the current index 2. It clears the linked program and the key
    // map, and leaves a light item for (0, 2).
    ProfileConfigInfo info;
    f.xml.getProfileInfo(f.path().constData(), "2", &info);
    QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    QVERIFY(!f.xml.hasKeyMapItem(f.path().constData(), "2", "4"));
    colorInfoData light;
    QVERIFY(f.xml.getLightItem(f.path().constData(), "2", 0, 2, &light));
    QCOMPARE(f.xml.getProfileIndex(f.path().constData()), 2);
}

void tst_DeviceProfiles::resetWithoutDevice()
{
    ProfileFixture f;
    // An empty device list: the reset stops with a notice before any question is asked.
    f.page->setHidStructInfoList({});
    f.click("onResetoreCurrentProfile");
    QCOMPARE(f.notice(), QStringLiteral("Please open hid first!"));
    QCOMPARE(f.questions, 0);
}

void tst_DeviceProfiles::failedResetKeepsTheProfile_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
}

void tst_DeviceProfiles::failedResetKeepsTheProfile()
{
    QFETCH(bool, mouse);
    ProfileFixture f;
    QVERIFY(f.load(mouse));
    const emu::DeviceId device = mouse ? f.mouse : f.keyboard;
    QVERIFY(f.xml.setProfileInfo(f.path().constData(), "1", "Mine", "/usr/bin/game", ""));
    QVERIFY(f.xml.addKeyMapItem(f.path().constData(), "1", "4", "A", "7", "1", "0", "1"));
    const QByteArray before = f.fileBytes();
    QVERIFY(before.contains("/usr/bin/game"));
    emu::clearWritten(device);

    if (mouse) {
        // The mouse's reset asks through a QMessageBox named mouseResetQuestion, which the page
        // shows outside the prompt hooks. The test waits for it and presses its Yes button.
        QVERIFY(QMetaObject::invokeMethod(f.page, "onResetoreMouseCurrentProfile"));
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = f.page->findChild<QMessageBox *>(QStringLiteral("mouseResetQuestion"))) != nullptr);
        QAbstractButton *yes = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Yes"))
                yes = button;
        }
        QVERIFY(yes);
        // The limit starts only after the question is answered, so it blocks the reset's write and
        // not the dialog.
        NoFileGrowth full;
        QVERIFY(full.isActive());
        yes->click();
    } else {
        NoFileGrowth full;
        QVERIFY(full.isActive());
        f.click("onResetoreCurrentProfile");
    }
    // The failed write leaves the file exactly as it was, including the linked program.
    QCOMPARE(f.fileBytes(), before);
    // With why: the system's error, past the size limit.
    QCOMPARE(f.notice(), QStringLiteral("Operate failed: the file would be larger than the system allows."));
    QTest::qWait(200);  // a span: a reset report, which must not come, has its chance
    QCOMPARE(emu::writtenCommand(device, 0x14).size(), 0);
}

void tst_DeviceProfiles::resetEndsTheProfilesMacroPlays_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keyboard key") << false;
    QTest::newRow("mouse button") << true;
}

// A toggled macro of the current profile plays until it is toggled off; a reset of the profile
// takes its binding away, and the play ends with it.
void tst_DeviceProfiles::resetEndsTheProfilesMacroPlays()
{
    QFETCH(bool, mouse);
    ProfileFixture f;
    QVERIFY(f.load(mouse));
    const emu::DeviceId device = mouse ? f.mouse : f.keyboard;
    DDeviceKeyboardLink *link = f.link(device);
    // Each step is a key event for code 5 with a 20 ms delay; the macro is a down and an up of it.
    const auto step = [](const char *keyCode, const char *upDown) {
        MacroEventInfo e;
        setRecordText(e.type, "key");
        setRecordText(e.keyCode, keyCode);
        setRecordText(e.operateExplain, upDown);
        setRecordText(e.delay, "20");
        return e;
    };
    // Key A (usage 4), or the mouse's forward button (bit 16), toggles macro 1: B down and up, again and again.
    const char *source = mouse ? "16" : "4";
    QVERIFY(f.xml.addBindMacro(f.path().constData(), "1", {step("5", "down"), step("5", "up")}, "1", "Macro1"));
    QVERIFY(f.xml.addKeyMapItem(f.path().constData(), "1", source, "M", "1", "1", "3", "1"));
    // Counts the link's macro threads that are still running.
    const auto playing = [link] {
        const QList<playMacroThread *> threads = link->findChildren<playMacroThread *>();
        return std::count_if(threads.cbegin(), threads.cend(), [](const playMacroThread *t) { return t->isRunning(); });
    };
    // Counts reports seen by the computer with 0x04 at byte 1 and key code 5 at byte 8. Two or
    // more show the macro repeating.
    const auto typed = [device] {
        int count = 0;
        for (const emu::WrittenReport &w : emu::computerVisible(device))
            count += uint8_t(w.data.at(1)) == 0x04 && uint8_t(w.data.at(8)) == 5;
        return count;
    };
    if (mouse) {
        emu::injectMouse(device, 16, 0);
        emu::injectMouse(device, 0, 0);
    } else {
        emu::injectKeys(device, 0, {0x04});
        emu::injectKeys(device, 0, {});
    }
    QTRY_VERIFY_WITH_TIMEOUT(typed() >= 2, kWaitMs);  // playing on
    QCOMPARE(playing(), 1);

    if (mouse) {
        QVERIFY(QMetaObject::invokeMethod(f.page, "onResetoreMouseCurrentProfile"));
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = f.page->findChild<QMessageBox *>(QStringLiteral("mouseResetQuestion"))) != nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Yes"))
                button->click();
        }
    } else {
        f.click("onResetoreCurrentProfile");
    }
    // The reset removes the binding from the file at once; the running play ends after it.
    QVERIFY(!f.xml.hasKeyMapItem(f.path().constData(), "1", source));
    QTRY_COMPARE_WITH_TIMEOUT(playing(), 0, kWaitMs);
    // The steps it had sent before it ended go out; after them, every key up, nothing more. Its
    // thread has ended: what it sent waits in this thread's queue.
    QCoreApplication::sendPostedEvents();
    QVERIFY(drain::commandsWritten(link, device));
    // Bytes 6 to 13 of the last such report must all be zero. The count taken here must not grow
    // over the following 300 ms.
    const int typedAtReset = typed();
    QByteArray lastKeys;
    for (const emu::WrittenReport &w : emu::computerVisible(device)) {
        if (uint8_t(w.data.at(1)) == 0x04)
            lastKeys = w.data.mid(6, 8);
    }
    QCOMPARE(lastKeys, QByteArray(8, '\0'));
    QTest::qWait(300);  // a span: a step, which must not come, has its chance
    QVERIFY(drain::commandsWritten(link, device));
    QCOMPARE(typed(), typedAtReset);
}

QTEST_MAIN(tst_DeviceProfiles)
#include "tst_DeviceProfiles.moc"
