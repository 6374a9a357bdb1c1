// SPDX-License-Identifier: GPL-3.0-or-later
// Every key page's save, the keyboard switches and every action of the macro page that writes a
// file, driven through the main window with its write failing three ways (a file size limit, a
// full disk, the files made unwritable): each leaves the files as they were, says it failed and
// why (the device page in a notice that stands until it is read), and the page shows what the files
// hold, in its fields too.

#include "ColorWheelTool.h"
#include "DCatchKeyAndMouseItem.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DevicePageRows.h"
#include "DKeyCombinationPage.h"
#include "DKeyWithAppPage.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMousePage.h"
#include "DPerformancePage.h"
#include "FakeInputHook.h"
#include "InputHookFactory.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using writeroads::Road;

namespace {

// Made in initTestCase, before the program first looks at its folders, and dropped in
// cleanupTestCase. Every test passes it to WRITE_FAILS_WHOLE, and macroPage also takes its "home"
// folder for the files it imports and exports.
std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;
// The desktop's input hook the macro page records from.
FakeInputHook *g_hook = nullptr;
// The key map stores key A under "4". keyPages looks up the button with this value and writes the
// profile entry with the same number as text.
constexpr int kKeyA = 4;
// The code that the "key" remap feeds to DChangeKeyPage::inputKeyDec, and the second key of the
// combination.
constexpr int kKeyB = 5;
// The desktop's codes of A and B, as the hook reports them.
constexpr int kLinuxKeyA = 30;
constexpr int kLinuxKeyB = 48;

// Returns nullptr when the parent is null, so a lookup chained on another lookup that failed ends
// in a failed QVERIFY rather than a crash.
template <typename T>
T *named(QObject *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Kept as a QString here. Callers pass it through QFile::encodeName before handing it to
// xmlInterface, which takes char pointers.
QString macroLibrary()
{
    return DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml");
}

}  // namespace

class tst_WriteFailuresKeys : public QObject
{
    Q_OBJECT

private slots:
    // The folders must exist before anything in the program reads the user config dir, so they are
    // set up first.
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures"));
        // The maker stores every hook it creates in g_hook. The record action then drives
        // whichever hook the macro page made last.
        InputHookFactory::setMaker([] { return g_hook = new FakeInputHook; });
    }
    void cleanupTestCase()
    {
        // The maker is cleared before the folders go, so no hook is made after the test case ends.
        InputHookFactory::setMaker({});
        g_folders.reset();
    }
    // emu::reset runs on both sides of each test, so a device plugged or changed in one row never
    // reaches the next.
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void keyPages_data();
    void keyPages();
    void macroPage_data();
    void macroPage();
    void lightingAndMouse_data();
    void lightingAndMouse();
};

// addRoadRows gives each action a row for each road. The road is fetched as an int and cast back
// to Road for WRITE_FAILS_WHOLE.
void tst_WriteFailuresKeys::keyPages_data()
{
    writeroads::addRoadRows({"key", "combination", "media", "shortcut", "mouse button", "macro", "text", "program",
                             "profile switch", "disable", "default", "keyboard switch"});
}

void tst_WriteFailuresKeys::keyPages()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    // The current profile index is read from the file itself, because every setup step below
    // writes the entry for that profile.
    const QByteArray profile = QByteArray::number(xmlInterface().getProfileIndex(file.constData()));
    xmlInterface xml;
    // Key A holds nothing (disabled for the default page, whose save takes that away); the library
    // holds a macro, and the profile file a second profile, for the pages that choose one.
    if (xml.hasKeyMapItem(file.constData(), profile.constData(), "4"))
        QVERIFY(xml.deleteKeyMapItem(file.constData(), profile.constData(), "4"));
    // Only the default page needs key A mapped beforehand, since its save removes the mapping and
    // would otherwise have nothing to change.
    if (action == QLatin1String("default"))
        QVERIFY(xml.addKeyMapItem(file.constData(), profile.constData(), "4", "A", "5", "1", "1", "0"));
    const QByteArray library = QFile::encodeName(macroLibrary());
    QList<IndexNameInfo> macros;
    xml.getMacroList(library.constData(), &macros);
    // An empty library would leave the macro page nothing to choose, so one macro is added only
    // when none exist.
    if (macros.isEmpty())
        QVERIFY(xml.addMacroNode(library.constData(), "1", "Macro1"));
    QList<IndexNameInfo> profiles;
    xml.getProfileList(file.constData(), &profiles);
    // The profile-switch page needs a second entry in its combo box (count > 1). One is added only
    // when the file holds fewer than two.
    if (profiles.size() < 2)
        QVERIFY(xml.addProfileConfig(file.constData(), "2", "Second", "", "", 0));
    // Reloads the page's profile list so it shows the profile added above.
    w.page->refreshProfileList(0);

    // Key A must be selected on the custom page before a kind button is clicked, because the kind
    // pages act on the selected key.
    QVERIFY(w.click("pushButton_Custom"));
    keyboardButCustom *keyA = w.page->findChild<keyboardPage *>()->getKeyButtonMap().value(kKeyA);
    QVERIFY(keyA);
    keyA->click();
    // "keyboard switch" has no entry here. It returns before this map is used, since kinds.value
    // would give it a null name.
    const QMap<QString, const char *> kinds{{"key", "toolButton_RemapKey"},
                                            {"combination", "toolButton_CombinationKey"},
                                            {"media", "toolButton_Multimedia"},
                                            {"shortcut", "toolButton_Shortcuts"},
                                            {"mouse button", "toolButton_Mouse"},
                                            {"macro", "toolButton_Macro"},
                                            {"text", "toolButton_Text"},
                                            {"program", "toolButton_OpenApp"},
                                            {"profile switch", "toolButton_SwitchProfile"},
                                            {"disable", "toolButton_Disable"},
                                            {"default", "toolButton_Default"}};
    writeroads::Action a;
    a.failed = QStringLiteral("Operate failed");
    a.notice = [&w] { return w.notice(); };
    // The performance page has no OK button: each switch is saved as soon as it is clicked, so
    // clicking one is the whole action.
    if (action == QLatin1String("keyboard switch")) {
        // The performance page's switches are stored as they are clicked.
        QVERIFY(w.click("pushButton_Performance"));
        auto *switches = w.page->findChild<DPerformancePage *>();
        QVERIFY(switches);
        a.shown = [switches] { return fieldsShown(switches); };
        a.act = [switches] { named<QCheckBox>(switches, "checkBox_disableALT_TAB")->click(); };
        w.clearNotice();
        WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
        // After the run, failureStands checks that the failure notice is still showing, because on
        // the device page it stays until read.
        const QString stands = w.failureStands();
        QVERIFY2(stands.isEmpty(), qPrintable(stands));
        return;
    }
    QVERIFY(w.click(kinds.value(action)));
    QWidget *shownPage = w.child<QStackedWidget>("stackedWidget_Customize")->currentWidget();
    QVERIFY(shownPage);
    QPushButton *ok = named<QPushButton>(shownPage, "pushButton_OK");
    QVERIFY(ok);
    // The page's choice, made as a user makes it, then OK.
    std::function<void()> choose = [] {};
    if (action == QLatin1String("key")) {
        choose = [&w] { w.page->findChild<DChangeKeyPage *>()->inputKeyDec(kKeyB); };
    } else if (action == QLatin1String("combination")) {
        choose = [&w] {
            auto *combination = w.page->findChild<DKeyCombinationPage *>();
            // The combination is entered as two key codes, 224 and then B, in the order a user
            // would press them.
            combination->inputKeyDec(224);
            combination->inputKeyDec(kKeyB);
        };
    } else if (action == QLatin1String("media") || action == QLatin1String("shortcut")
               || action == QLatin1String("mouse button") || action == QLatin1String("macro")) {
        // The last choice: none of the pages has it for a key without an assignment.
        const QList<QRadioButton *> choices = shownPage->findChildren<QRadioButton *>();
        QVERIFY(!choices.isEmpty());
        // The last radio button is taken because, for a key with no assignment, it is never the
        // one already selected, so OK has a real change to save.
        QRadioButton *last = choices.last();
        choose = [last] { last->click(); };
    } else if (action == QLatin1String("text")) {
        choose = [shownPage] {
            named<QTextEdit>(shownPage, "textEdit_keyText")->setPlainText(QStringLiteral("hello"));
        };
    } else if (action == QLatin1String("program")) {
        auto *app = w.page->findChild<DKeyWithAppPage *>();
        const QString program = QCoreApplication::applicationFilePath();
        // The file chooser is replaced so no dialog blocks the test. It always returns the test
        // binary's own path as the program to open.
        app->setFileChooser(
            [program](QWidget *, const QString &, const QString &, const QString &) { return program; });
        choose = [app] { named<QPushButton>(app, "pushButton_selectAppPath")->click(); };
    } else if (action == QLatin1String("profile switch")) {
        auto *box = named<QComboBox>(shownPage, "comboBox_Profile");
        QVERIFY(box && box->count() > 1);
        choose = [box] { box->setCurrentIndex(1); };
    }
    // The key, and the page's fields: a refused choice left in them would read as stored.
    a.shown = [keyA, shownPage] {
        return (keyA->isAssigned() ? QStringLiteral("A assigned ") : QStringLiteral("A free "))
               + fieldsShown(shownPage);
    };
    // choose is captured by value, so the action still works when it runs inside WRITE_FAILS_WHOLE
    // on each road.
    a.act = [choose, ok] {
        choose();
        ok->click();
    };
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
}

void tst_WriteFailuresKeys::macroPage_data()
{
    writeroads::addRoadRows({"add", "rename", "delete", "clear", "import", "export", "record"});
}

// Runs one macro-page action on one road and checks the files, the notice from the page's own
// CbNotice, and the rows shown.
void tst_WriteFailuresKeys::macroPage()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    xmlInterface xml;
    const QByteArray library = QFile::encodeName(macroLibrary());
    QList<IndexNameInfo> macros;
    xml.getMacroList(library.constData(), &macros);
    // Two macros with an event each, the second selected and not the list's first: what each
    // action can change.
    const auto indexOf = [&macros](const QByteArray &name) {
        for (const IndexNameInfo &m : qAsConst(macros)) {
            if (QByteArray(m.name) == name)
                return QString::fromLatin1(m.index);
        }
        return QString();
    };
    // The two macros are made only once. Later rows find "First" already in the library and reuse
    // both.
    if (indexOf("First").isEmpty()) {
        // The new index is one past the last listed macro's index, or 1 when the list is empty.
        // With a last index of 3, First gets 4 and Second 5.
        const QByteArray first = QByteArray::number(macros.isEmpty() ? 1 : QByteArray(macros.last().index).toInt() + 1);
        const QByteArray second = QByteArray::number(first.toInt() + 1);
        // Each macro holds one event, so "clear" and "record" both have something to change.
        MacroEventInfo event{};
        qstrncpy(event.type, "key", sizeof event.type);
        qstrncpy(event.keyCode, "5", sizeof event.keyCode);
        qstrncpy(event.operateExplain, "down", sizeof event.operateExplain);
        qstrncpy(event.delay, "20", sizeof event.delay);
        QVERIFY(xml.addMacroWithItems(library.constData(), first.constData(), "First", {event}));
        QVERIFY(xml.addMacroWithItems(library.constData(), second.constData(), "Second", {event}));
        macros.clear();
        xml.getMacroList(library.constData(), &macros);
    }
    const QString firstIndex = indexOf("First");
    QVERIFY(named<QPushButton>(w.window.get(), "pushButton_Macro"));
    named<QPushButton>(w.window.get(), "pushButton_Macro")->click();
    DMacroPage *macro = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((macro = w.window->findChild<DMacroPage *>()) && macro->isVisible(), w.kTimeoutMs);
    macro->loadMacroList();
    DMacroListItem *first = nullptr;
    DMacroListItem *second = nullptr;
    // Rows are matched by index and not by position, since the library may hold other macros
    // before these two.
    for (DMacroListItem *row : macro->findChildren<DMacroListItem *>()) {
        if (row->index() == firstIndex)
            first = row;
        else if (row->index() == indexOf("Second"))
            second = row;
    }
    QVERIFY(first && second);
    // Selecting Second through its signal, as a click would, leaves First unselected, so rename
    // and delete act on a row that is not current.
    emit second->sigMacroItemMouseClicked(second->index(), second->name());

    const QString home = g_folders->folder(QStringLiteral("home"));
    const QString source = home + QStringLiteral("/Imported.xml");
    // The import source is exported from First once. It stays in "home" for later rows, which only
    // check that it exists.
    if (!QFileInfo::exists(source))
        QVERIFY(macro->exportMacro(firstIndex, QStringLiteral("Imported"), home));
    // The export target must exist before the export, so that its failure comes from the write and
    // not from a missing folder.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/macro-export")));

    writeroads::Action a;
    // Macro-page failures show in the macro page's own CbNotice, not in the window's notice.
    a.notice = [macro] { return macro->findChild<CbNotice *>()->text(); };
    // The rows, the one selected and its events: a failed action leaves the user's macro shown.
    a.shown = [macro] { return macrosShown(macro); };
    if (action == QLatin1String("add")) {
        a.failed = QStringLiteral("Add macro failed");
        a.act = [macro] { named<QAbstractButton>(macro, "pushButton_Add")->click(); };
    } else if (action == QLatin1String("rename")) {
        a.failed = QStringLiteral("Modify macro name failed");
        a.act = [first] {
            // Opens the row's name editor, then saves through the slot a Save click would call,
            // using the slot names as they stand.
            QVERIFY(QMetaObject::invokeMethod(first, "onMacroModifyNanme"));
            auto *edit = first->findChild<QLineEdit *>();
            QVERIFY(edit);
            edit->setText(QStringLiteral("Renamed"));
            QVERIFY(QMetaObject::invokeMethod(first, "on_pushButton_Save_clicked"));
        };
    } else if (action == QLatin1String("delete")) {
        a.failed = QStringLiteral("Delete macro failed");
        a.act = [first] { emit first->sigDeleteMacro(first->index(), first->name()); };
    } else if (action == QLatin1String("clear")) {
        a.failed = QStringLiteral("Clear record macro failed");
        a.act = [macro] { named<QAbstractButton>(macro, "pushButton_ClearMacroLst")->click(); };
    } else if (action == QLatin1String("import")) {
        a.failed = QStringLiteral("Import macro failed");
        a.act = [macro, source] { macro->importMacroFile(source); };
    } else if (action == QLatin1String("export")) {
        a.failed = QStringLiteral("Export macro failed");
        a.act = [macro, home, firstIndex] {
            macro->exportMacro(firstIndex, QStringLiteral("Out"), home + QStringLiteral("/macro-export"));
        };
    } else if (action == QLatin1String("record")) {
        // Record pressed, A and B typed, Record pressed again: the recording is saved then.
        a.failed = QStringLiteral("Save record macro failed");
        auto *record = named<QWidget>(macro, "frame_Record");
        QVERIFY(record);
        a.act = [macro, record] {
            // The first click starts recording. The check confirms that the page is recording and
            // that its hook is running, before any key events are sent.
            QTest::mouseClick(record, Qt::LeftButton);
            QVERIFY(macro->isRecording() && g_hook && g_hook->running);
            // Press and release pairs for A and B at 100, 160, 300 and 350, so the recording holds
            // four events with delays between them.
            g_hook->press(kLinuxKeyA, 100);
            g_hook->release(kLinuxKeyA, 160);
            g_hook->press(kLinuxKeyB, 300);
            g_hook->release(kLinuxKeyB, 350);
            // The second click stops recording, and that stop is what saves the macro on the road
            // under test.
            QTest::mouseClick(record, Qt::LeftButton);
            QVERIFY(!macro->isRecording());
        };
    }
    // The notice is cleared so that only this action's text is checked.
    macro->findChild<CbNotice *>()->showText(QString());
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
}

void tst_WriteFailuresKeys::lightingAndMouse_data()
{
    writeroads::addRoadRows({"keyboard lighting effect", "mouse button"});
}

// Covers the two saves outside the key pages: confirming a keyboard light effect and assigning
// media to a mouse button.
void tst_WriteFailuresKeys::lightingAndMouse()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    writeroads::Action a;
    a.notice = [&w] { return w.notice(); };
    if (action == QLatin1String("keyboard lighting effect")) {
        QVERIFY(w.show(w.keyboard));
        QVERIFY(w.click("pushButton_Led"));
        // Breath chosen (its record made now, with room), then confirmed on the road.
        QVERIFY(w.click("toolButton_Breath"));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        QVERIFY(panel);
        QPushButton *ok = named<QPushButton>(panel, "pushButton_OK");
        QVERIFY(ok);
        const QByteArray file = w.page->profileXmlPath();
        const QByteArray profile = QByteArray::number(xmlInterface().getProfileIndex(file.constData()));
        a.failed = QStringLiteral("Set light effect failed");
        // The panel keeps the choice for another try; the effect in use is the file's.
        a.shown = [file, profile] {
            return QString::number(xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), 0));
        };
        a.act = [ok] { ok->click(); };
    } else {
        QVERIFY(w.show(w.mouse));
        auto *buttons = w.page->findChild<DMousePage *>();
        // The mouse page loads its buttons asynchronously, so the test waits until
        // buttons->isLoaded() before clicking one.
        QTRY_VERIFY_WITH_TIMEOUT(buttons->isLoaded(), w.kTimeoutMs);
        const QByteArray file = w.page->profileXmlPath();
        const QByteArray profile = QByteArray::number(xmlInterface().getProfileIndex(file.constData()));
        xmlInterface xml;
        // Any existing "16" entry is removed so that the media save below writes a new assignment
        // and does not repeat one already stored.
        if (xml.hasKeyMapItem(file.constData(), profile.constData(), "16"))
            QVERIFY(xml.deleteKeyMapItem(file.constData(), profile.constData(), "16"));
        // Forward_L chosen, its media page open, mute chosen.
        buttons->button(2)->click();
        QVERIFY(w.click("toolButton_Multimedia"));
        QWidget *media = w.child<QStackedWidget>("stackedWidget_Customize")->currentWidget();
        named<QRadioButton>(media, "radioButton_mute")->click();
        QPushButton *ok = named<QPushButton>(media, "pushButton_OK");
        QVERIFY(ok);
        a.failed = QStringLiteral("Operate failed");
        // The button's label is what the page shows for the stored assignment, so it must still
        // read the old value after a failed save.
        a.shown = [buttons] { return buttons->button(2)->text(); };
        a.act = [ok] { ok->click(); };
    }
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
}

// Runs every test slot of the class with a QApplication, which the widget-driven tests need.
QTEST_MAIN(tst_WriteFailuresKeys)
#include "tst_WriteFailuresKeys.moc"
