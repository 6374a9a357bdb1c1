// SPDX-License-Identifier: GPL-3.0-or-later
// What every key-assignment page shares: a stored item is shown, a choice saved by OK is the
// record read back, and the file changes only by a complete save that the file holds.

#include "KeyAssignTestSupport.h"

#include "DChangeKeyPage.h"
#include "DChangProfilePage.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DResetDefaultPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <functional>

using namespace keytest;

namespace {

using Make = std::function<DKeyAssignPage *()>;
using Act = std::function<void(QWidget *)>;
using Check = std::function<bool(QWidget *)>;

// Returns whether the radio button with this object name on the page is checked.
bool checked(QWidget *page, const char *name)
{
    return child<QRadioButton>(page, name)->isChecked();
}

// Returns the text page's box contents as plain text.
QString text(QWidget *page)
{
    return child<QTextEdit>(page, "textEdit_keyText")->toPlainText();
}

// findText gives -1 for a name the combo lacks, and setCurrentIndex(-1) then leaves no macro
// chosen.
void chooseMacro(QWidget *page, const char *name)
{
    auto *combo = child<QComboBox>(page, "comboBox_Macro");
    combo->setCurrentIndex(combo->findText(QLatin1String(name)));
}

// The page of every kind, with a choice that completes it and how its default looks.
struct PageKind {
    // Used as the row name in every data table built from this list.
    const char *name;
    Make make;
    Act choose;         // a complete choice other than the default
    QStringList saved;  // the record the choice saves (key 4 "A")
    // Tells whether the page shows its default look, which is how it must open for a key whose
    // item is of another kind.
    Check isDefault;
};

// The order here is the row order of everyPage and of checkedPages' first rows, and it is paired
// by index with the stored and shown arrays in loadChooseSave_data. A kind added here needs an
// entry in both arrays. The Default row saves an empty record, does nothing to choose, and always
// counts as showing its default.
QList<PageKind> pageKinds()
{
    return {
        {"shortcuts",
         [] { return new DHotKeyPage; },
         [](QWidget *p) { click(p, "radioButton_Save"); },
         {"4", "A", "9", "1", "1", "11"},
         [](QWidget *p) { return checked(p, "radioButton_ShowDesktop"); }},
        {"text",
         [] { return new DKeyWithTextPage; },
         [](QWidget *p) { child<QTextEdit>(p, "textEdit_keyText")->setPlainText("bye"); },
         {"4", "A", "6", "1", "1", "bye"},
         [](QWidget *p) { return text(p).isEmpty(); }},
        {"macro",
         [] { return new DMacroCmdPage; },
         [](QWidget *p) {
             // The macro choice is play many, with a count of 7, on the macro named Four. Its
             // saved record carries that 7 as its fourth field.
             click(p, "radioButton_playMany");
             child<QLineEdit>(p, "lineEdit_playMany")->setText("7");
             chooseMacro(p, "Four");
         },
         {"4", "A", "1", "7", "2", "4"},
         [](QWidget *p) {
             // The macro page's default is play once with the macro Alpha selected.
             return checked(p, "radioButton_playOne")
                    && child<QComboBox>(p, "comboBox_Macro")->currentText() == "Alpha";
         }},
        {"mouse",
         [] { return new DMouseKeyPage; },
         [](QWidget *p) { click(p, "radioButton_mouseWheelDown"); },
         {"4", "A", "4", "1", "1", "4"},
         [](QWidget *p) { return checked(p, "radioButton_mouseLeft"); }},
        {"multimedia",
         [] { return new DMultimediaPage; },
         [](QWidget *p) { click(p, "radioButton_Email"); },
         {"4", "A", "3", "1", "1", "12"},
         [](QWidget *p) { return checked(p, "radioButton_playOrPause"); }},
        {"default", [] { return new DResetDefaultPage; }, [](QWidget *) {}, {}, [](QWidget *) { return true; }},
    };
}

// OK is the save button on every page here.
void okOf(QWidget *page)
{
    click(page, "pushButton_OK");
}

// A key-name map for the remap and combination rows. The codes they enter (5, then 224 and 4) must
// be in it or the entry shows nothing.
QMap<int, QString> entryKeyNames()
{
    return {{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {224, QStringLiteral("L_CTRL")}};
}

// The pages that save on the common road, each with a complete choice, and the two that ask the
// write check themselves before it (macro, Default).
struct CheckedPage {
    const char *name;
    Make make;
    Act choose;
};

// The first six rows copy pageKinds in order, and five more pages that have no row there follow.
// Rows are addressed by index through refusedWriteCheckWritesNothing_data.
QList<CheckedPage> checkedPages()
{
    QList<CheckedPage> pages;
    for (const PageKind &k : pageKinds())
        pages.append({k.name, k.make, k.choose});
    // Index 1 of the profile combo is the choice. The test adds profile 3 to the file before this
    // runs.
    pages.append({"switch profile", [] { return new DChangProfilePage; },
                  [](QWidget *p) { child<QComboBox>(p, "comboBox_Profile")->setCurrentIndex(1); }});
    pages.append({"remap",
                  [] {
                      // The remap page is given the name map at creation, so that entering code 5
                      // in choose makes a complete entry.
                      auto *page = new DChangeKeyPage;
                      page->setKeyNameMap(entryKeyNames());
                      return page;
                  },
                  [](QWidget *p) { static_cast<DChangeKeyPage *>(p)->inputKeyDec(5); }});
    pages.append({"combination",
                  [] {
                      auto *page = new DKeyCombinationPage;
                      page->setKeyNameMap(entryKeyNames());
                      return page;
                  },
                  [](QWidget *p) {
                      // L_CTRL and then A make a complete combination.
                      static_cast<DKeyCombinationPage *>(p)->inputKeyDec(224);
                      static_cast<DKeyCombinationPage *>(p)->inputKeyDec(4);
                  }});
    // The disable page has nothing to choose. Opening it on a key is enough for OK to save.
    pages.append({"disable", [] { return new DKeyDisablePage; }, [](QWidget *) {}});
    pages.append({"launch",
                  [] {
                      // The file chooser is replaced so that clicking the select button opens no
                      // dialog. It returns the running test executable's path, which is a file
                      // that exists.
                      auto *page = new DKeyWithAppPage;
                      page->setFileChooser([](QWidget *, const QString &, const QString &, const QString &) {
                          return QCoreApplication::applicationFilePath();
                      });
                      return page;
                  },
                  [](QWidget *p) { click(p, "pushButton_selectAppPath"); }});
    return pages;
}

}  // namespace

// Declaring these std::function types lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Check)

class tst_KeyAssignProtocol : public QObject
{
    Q_OBJECT

private slots:
    void loadChooseSave_data();
    void loadChooseSave();
    // Each of these data slots uses everyPage, so every case gets one row per page kind, carrying
    // its index.
    void savingTwiceLeavesTheSecond_data() { everyPage(); }
    void savingTwiceLeavesTheSecond();
    void profileTwoLeavesProfileOne_data() { everyPage(); }
    void profileTwoLeavesProfileOne();
    void cancelAndIncompleteOkWriteNothing_data() { everyPage(); }
    void cancelAndIncompleteOkWriteNothing();
    void otherKindOpensTheDefault_data() { everyPage(); }
    void otherKindOpensTheDefault();
    void missingProfileFailsAndLeavesTheFile_data() { everyPage(); }
    void missingProfileFailsAndLeavesTheFile();
    void refusedWriteCheckWritesNothing_data();
    void refusedWriteCheckWritesNothing();

private:
    static void everyPage();
};

// Each row gives a page kind, the item stored for key 4, a check of what the loaded page shows, a
// complete choice and the record that choice must save.
void tst_KeyAssignProtocol::loadChooseSave_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Check>("shown");
    QTest::addColumn<Act>("choose");
    QTest::addColumn<QStringList>("saved");

    const QList<PageKind> kinds = pageKinds();
    // The Default page has no kind of its own to load, so its row reuses the multimedia item and
    // checks only that the key's name A is shown.
    const QString stored[] = {"4:9:5", "4:6:hello", "4:1:5:3", "4:4:2", "4:3:0", "4:3:0"};
    const Check shown[] = {
        [](QWidget *p) { return checked(p, "radioButton_Copy"); },
        [](QWidget *p) { return text(p) == "hello"; },
        [](QWidget *p) {
            return checked(p, "radioButton_playKeyPressRelStop")
                   && child<QComboBox>(p, "comboBox_Macro")->currentText() == "Five";
        },
        [](QWidget *p) { return checked(p, "radioButton_mouseRight"); },
        [](QWidget *p) { return checked(p, "radioButton_volAdd"); },
        [](QWidget *p) { return child<QLabel>(p, "label_KeyChar")->text() == "A"; },
    };
    // The loop relies on stored and shown having exactly one entry per page kind.
    for (int i = 0; i < kinds.size(); ++i)
        QTest::newRow(kinds[i].name) << kinds[i].make << stored[i] << shown[i] << kinds[i].choose << kinds[i].saved;
}

// Loads key 4's item into a fresh page, checks the page shows it, makes the row's choice and
// presses OK. The record read back must be the row's saved list, with exactly one update for key 4
// and one save.
void tst_KeyAssignProtocol::loadChooseSave()
{
    QFETCH(Make, make);
    QFETCH(QString, stored);
    QFETCH(Check, shown);
    QFETCH(Act, choose);
    QFETCH(QStringList, saved);

    Fixture f;
    f.store(1, stored);
    // Key 9's item is a bystander. Its record is compared at the end to show that the save touched
    // key 4 only.
    f.store(1, "9:5:-1");
    std::unique_ptr<DKeyAssignPage> page(make());
    f.prepare(page.get(), 4);
    QVERIFY(shown(page.get()));

    Signals s(page.get());
    choose(page.get());
    okOf(page.get());
    QCOMPARE(f.record(4), saved);
    QCOMPARE(s.update.count(), 1);
    QCOMPARE(s.update.first().first().toInt(), 4);
    QCOMPARE(s.saved.count(), 1);
    QCOMPARE(s.failed.count(), 0);
    QCOMPARE(f.record(9), QStringList({"9", "key", "5", "1", "1", "-1"}));
}

// A shared data table. The int column indexes pageKinds(), so a test body can rebuild the kind it
// names.
void tst_KeyAssignProtocol::everyPage()
{
    QTest::addColumn<int>("kind");
    const QList<PageKind> kinds = pageKinds();
    for (int i = 0; i < kinds.size(); ++i)
        QTest::newRow(kinds[i].name) << i;
}

// The first OK saves the page's default choice. After a reload and the row's choice, the second OK
// must replace it, so key 4 ends with a single record equal to the second save.
void tst_KeyAssignProtocol::savingTwiceLeavesTheSecond()
{
    QFETCH(int, kind);
    const PageKind k = pageKinds().at(kind);
    if (k.saved.isEmpty())
        QSKIP("the Default page saves no item");
    Fixture f;
    std::unique_ptr<DKeyAssignPage> page(k.make());
    f.prepare(page.get(), 4);
    okOf(page.get());  // the default choice
    // Preparing again reloads key 4, which now holds the first save.
    f.prepare(page.get(), 4);
    k.choose(page.get());
    okOf(page.get());
    QCOMPARE(f.keyCodes(), QStringList({"4"}));
    QCOMPARE(f.record(4), k.saved);
}

// Both profiles start with the same item for key 4, and the page works on profile 2 only. For the
// Default row the saved list is empty, so profile 2's item must be gone while profile 1's stays.
void tst_KeyAssignProtocol::profileTwoLeavesProfileOne()
{
    QFETCH(int, kind);
    const PageKind k = pageKinds().at(kind);
    Fixture f;
    f.store(1, "4:5:-1");
    f.store(2, "4:5:-1");
    std::unique_ptr<DKeyAssignPage> page(k.make());
    f.prepare(page.get(), 4, "A", 2);
    k.choose(page.get());
    okOf(page.get());
    QCOMPARE(f.record(4, 1), QStringList({"4", "key", "5", "1", "1", "-1"}));
    QCOMPARE(f.record(4, 2), k.saved);
}

// Cancel must emit its own signal once and change no byte. An incomplete OK must then also change
// nothing, and the spy made before Cancel must see no update, save or failure in either phase.
void tst_KeyAssignProtocol::cancelAndIncompleteOkWriteNothing()
{
    QFETCH(int, kind);
    const PageKind k = pageKinds().at(kind);
    Fixture f;
    f.store(1, "4:5:-1");
    std::unique_ptr<DKeyAssignPage> page(k.make());
    f.prepare(page.get(), 4);
    const QByteArray before = f.readAll();
    Signals s(page.get());
    QSignalSpy cancelled(page.get(), &DKeyAssignPage::sigClickedCancel);

    k.choose(page.get());
    click(page.get(), "pushButton_Cancel");
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(f.readAll(), before);

    // Incomplete: the text page with an empty box, the radio pages with no choice, the macro page
    // with an empty library.
    if (auto *text = qobject_cast<DKeyWithTextPage *>(page.get())) {
        text->findChild<QTextEdit *>("textEdit_keyText")->clear();
    } else if (qobject_cast<DMacroCmdPage *>(page.get())) {
        // Recreating the library file leaves the macro page no macro to choose, and preparing
        // again makes the page load that state.
        QVERIFY(f.xml.createXmlFile(f.library));
        f.prepare(page.get(), 4);
    } else if (qobject_cast<DResetDefaultPage *>(page.get())) {
        // Key code -1 leaves the Default page with no key to reset.
        page->setCurrentKey({-1, QString()});
    } else {
        // A stored code without a button leaves no choice.
        f.store(1, "4:" + k.saved.at(2) + ":77");
        // The stored item uses the page's own kind, taken from the third field of its saved
        // record, with value 77. No button matches that value, so the reload leaves no choice.
        f.prepare(page.get(), 4);
    }
    // The snapshot is taken after the incomplete state is written, so only OK's effect is
    // compared.
    const QByteArray incomplete = f.readAll();
    okOf(page.get());
    QCOMPARE(f.readAll(), incomplete);
    QCOMPARE(s.total(), 0);
}

// Key 4 holds the page's own kind first and is shown first, then key 5, which holds a shortcut.
// Every page must fall back to its default for key 5. The shortcut page instead shows key 5's own
// item, Copy, as loadChooseSave finds for the same stored value.
void tst_KeyAssignProtocol::otherKindOpensTheDefault()
{
    QFETCH(int, kind);
    const PageKind k = pageKinds().at(kind);
    Fixture f;
    std::unique_ptr<DKeyAssignPage> page(k.make());
    // The page shows another key's choice first, then a key that holds a shortcut.
    f.store(1, "5:9:5");
    // The kind and value come from the saved record's third and last fields. The Default row has
    // none, so it stores kind 0 with value 1. For the text row this gives 4:6:bye.
    f.store(1, "4:" + k.saved.value(2, "0") + ":" + k.saved.value(5, "1"));
    f.prepare(page.get(), 4);
    f.prepare(page.get(), 5);
    if (qobject_cast<DHotKeyPage *>(page.get()))
        QVERIFY(checked(page.get(), "radioButton_Copy"));
    else
        QVERIFY(k.isDefault(page.get()));
}

// The page works on profile 7, a profile the fixture never writes. OK must change no byte and
// report only one failure.
void tst_KeyAssignProtocol::missingProfileFailsAndLeavesTheFile()
{
    QFETCH(int, kind);
    const PageKind k = pageKinds().at(kind);
    Fixture f;
    std::unique_ptr<DKeyAssignPage> page(k.make());
    f.prepare(page.get(), 4, "A", 7);
    k.choose(page.get());
    const QByteArray before = f.readAll();
    Signals s(page.get());
    okOf(page.get());
    QCOMPARE(f.readAll(), before);
    QCOMPARE(s.update.count(), 0);
    QCOMPARE(s.saved.count(), 0);
    QCOMPARE(s.failed.count(), 1);
}

// One row per checkedPages() entry, eleven in all, addressed by index.
void tst_KeyAssignProtocol::refusedWriteCheckWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    const QList<CheckedPage> pages = checkedPages();
    for (int i = 0; i < pages.size(); ++i)
        QTest::newRow(pages[i].name) << i;
}

// The write check (the on-board files' look, say) refuses: a complete choice writes nothing and
// signals nothing. Let through, the same choice is saved.
void tst_KeyAssignProtocol::refusedWriteCheckWritesNothing()
{
    QFETCH(int, kind);
    const CheckedPage k = checkedPages().at(kind);
    Fixture f;
    // Profile 3 for the switch page; key 4 holds a shortcut, which no row's choice saves again.
    QVERIFY(f.xml.addProfileConfig(f.profile, "3", "Three", "", "", 0));
    f.store(1, "4:9:5");
    std::unique_ptr<DKeyAssignPage> page(k.make());
    f.prepare(page.get(), 4);
    k.choose(page.get());
    // The check reads allowed by reference, so flipping it later lets the second OK through with
    // the same callback.
    bool allowed = false;
    QList<QByteArray> asked;
    // Every file name passed to the check is recorded. Each ask must name the profile file, never
    // the library.
    page->setWriteCheck([&](const QByteArray &file) {
        asked << file;
        return allowed;
    });
    const QByteArray before = f.readAll();
    Signals s(page.get());
    okOf(page.get());
    // Even a page with nothing to choose must ask the check before it writes.
    QVERIFY(!asked.isEmpty());
    for (const QByteArray &file : asked)
        QCOMPARE(file, f.profile);
    QCOMPARE(f.readAll(), before);
    QCOMPARE(s.total(), 0);

    // An entry page takes its entry with the OK: it is entered again.
    allowed = true;
    k.choose(page.get());
    okOf(page.get());
    QCOMPARE(s.saved.count(), 1);
    QCOMPARE(s.failed.count(), 0);
    // With the check allowing it, the save happens and the file differs from the snapshot.
    QVERIFY(f.readAll() != before);
}

QTEST_MAIN(tst_KeyAssignProtocol)
#include "tst_KeyAssignProtocol.moc"
