// SPDX-License-Identifier: GPL-3.0-or-later
// The remap and key combination pages on a real profile file, with the global key capture
// replaced by a stand-in: what entered key sequences show and save, what a load shows, and
// that the entry field's focus starts and stops the capture.

#include "DChangeKeyPage.h"
#include "DKeyCombinationPage.h"
#include "FakeInputHook.h"
#include "InputHookFactory.h"
#include "KeyAssignTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace keytest;

namespace {

// Key codes fed to inputKeyDec and named in keyNames(). Codes 77 and 99, used in the data rows,
// are left out of the map, and the rows about keys not in the map rely on that.
constexpr int kA = 4;
constexpr int kB = 5;
constexpr int kLCtrl = 224;
constexpr int kLShift = 225;
constexpr int kLAlt = 226;
// The key the pages assign. Every record checked for it begins with 30, and its name is 1.
constexpr int kStoredKey = 30;
// A second key, shown first in aLoadShowsTheStoredNameWhole so that its entry happens before key
// 30 is loaded.
constexpr int kOtherKey = 31;
constexpr int kTab = 43;
constexpr int kCapsLock = 57;

QMap<int, QString> keyNames()
{
    return {{kA, QStringLiteral("A")},
            {kB, QStringLiteral("B")},
            {kLCtrl, QStringLiteral("L_CTRL")},
            {kLShift, QStringLiteral("L_SHIFT")},
            {kLAlt, QStringLiteral("L_ALT")},
            {kTab, QStringLiteral("Tab")},
            {kCapsLock, QStringLiteral("Caps Lock")}};
}

// Readies a page on key 30 of profile 1 and loads its stored item. The on-board mode is set only
// after that load. showStoredAfterAnotherKey instead sets the mode before its loads.
template <class Page>
void prepareEntry(Fixture &f, Page *page, const QMap<int, QString> &names = keyNames(), int onboard = 0)
{
    page->setInterfaces(nullptr, &f.xml);
    page->setCurrentKey({kStoredKey, QStringLiteral("1")});
    page->setFilePaths(f.library, f.profile);
    page->setKeyNameMap(names);
    page->setProfileIndex(1);
    page->loadCustomKeyInfo();
    page->setOnboardMode(onboard);
}

// The page shows another key's entry, shorter than the key's stored target, first; then the key:
// the field shows the stored target whole, and it is still only shown, so OK leaves the file as it is.
template <class Page>
void showStoredAfterAnotherKey(Fixture &f, int onboard, const QList<int> &entered, const QString &text)
{
    Page page;
    // The page's first QLineEdit child is taken as its entry field.
    auto *field = page.template findChild<QLineEdit *>();
    QVERIFY(field);
    page.setInterfaces(nullptr, &f.xml);
    page.setFilePaths(f.library, f.profile);
    page.setKeyNameMap(keyNames());
    page.setProfileIndex(1);
    page.setOnboardMode(onboard);
    page.setCurrentKey({kOtherKey, QStringLiteral("2")});
    page.loadCustomKeyInfo();
    for (int code : entered)
        page.inputKeyDec(code);
    // In PC mode (0) the entry needs OK to be saved. In on-board mode the rows below show the page
    // saving as soon as the entry is complete.
    if (onboard == 0)
        click(&page, "pushButton_OK");
    // The other key must really hold a record, so the field has shown a saved entry before key 30
    // is loaded.
    QVERIFY(!f.record(kOtherKey).isEmpty());

    page.setCurrentKey({kStoredKey, QStringLiteral("1")});
    // With key 30 current, the load must fill the field with the stored target's full name, such
    // as Tab after the shorter B.
    page.loadCustomKeyInfo();
    QCOMPARE(field->text(), text);
    // A load is only shown, not entered, so OK right after it must leave every byte as it was.
    const QByteArray before = f.readAll();
    click(&page, "pushButton_OK");
    QCOMPARE(f.readAll(), before);
    QCOMPARE(field->text(), text);
}

}  // namespace

class tst_KeyEntryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void remapSequences_data();
    void remapSequences();
    void remapLoad_data();
    void remapLoad();
    void combinationSequences_data();
    void combinationSequences();
    void combinationCancel();
    void combinationLoad_data();
    void combinationLoad();
    void aLoadShowsTheStoredNameWhole_data();
    void aLoadShowsTheStoredNameWhole();
    void focusStartsAndStopsTheCapture();

private:
    // Set by the factory's maker each time a page creates its hook. It stays nullptr until the
    // first one is made.
    FakeInputHook *m_fake = nullptr;
};

// QtTest calls this before each test function and each data row, so every case gets a fresh maker.
void tst_KeyEntryPages::init()
{
    // The maker keeps a pointer to the hook it makes, so the test can read its running flag.
    InputHookFactory::setMaker([this] { return m_fake = new FakeInputHook; });
}

// An empty maker is put back after each case, and the pointer is cleared so no later case reads a
// hook from an earlier one.
void tst_KeyEntryPages::cleanup()
{
    InputHookFactory::setMaker({});
    m_fake = nullptr;
}

// Each row gives the on-board mode, the codes entered, whether OK is pressed, the field text, the
// number of saves and the saved target code. An empty value means key 30 must have no record.
void tst_KeyEntryPages::remapSequences_data()
{
    QTest::addColumn<int>("onboard");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("saves");
    QTest::addColumn<QString>("value");

    // The last entered key wins: A, then B, saves code 5.
    QTest::newRow("A B OK saves B") << 0 << QList<int>{kA, kB} << true << "B" << 1 << "5";
    QTest::newRow("code not in the map") << 0 << QList<int>{99} << true << "" << 0 << "";
    QTest::newRow("key without a code") << 0 << QList<int>{-1} << true << "" << 0 << "";
    QTest::newRow("no OK saves nothing") << 0 << QList<int>{kA} << false << "A" << 0 << "";
    QTest::newRow("same key twice, PC") << 0 << QList<int>{kA, kA} << true << "A" << 1 << "4";
    // On-board, each complete entry saves on its own, so entering A twice gives two saves but
    // still one record for key 30.
    QTest::newRow("same key twice, on-board") << 1 << QList<int>{kA, kA} << false << "A" << 2 << "4";
    // On-board, the unknown 99 after A neither clears the field nor saves again.
    QTest::newRow("on-board ignores unknown") << 1 << QList<int>{kA, 99} << false << "A" << 1 << "4";
}

void tst_KeyEntryPages::remapSequences()
{
    QFETCH(int, onboard);
    QFETCH(QList<int>, keys);
    QFETCH(bool, pressOk);
    QFETCH(QString, text);
    QFETCH(int, saves);
    QFETCH(QString, value);

    Fixture f;
    DChangeKeyPage page;
    prepareEntry(f, &page, keyNames(), onboard);
    Signals spy(&page);
    for (int key : keys)
        page.inputKeyDec(key);
    if (pressOk)
        click(&page, "pushButton_OK");

    QCOMPARE(child<QLineEdit>(&page, "lineEdit_changForKey")->text(), text);
    QCOMPARE(spy.saved.count(), saves);
    QCOMPARE(spy.update.count(), saves);
    if (saves)
        QCOMPARE(spy.update.last().first().toInt(), kStoredKey);
    // A remap record is key 30, its name 1, kind 0, then 1 and 1, then the target code, for
    // example 5 for B.
    QCOMPARE(f.record(kStoredKey), value.isEmpty() ? QStringList() : QStringList({"30", "1", "0", "1", "1", value}));
    // However many saves happen, the profile never holds more than one record for key 30.
    QCOMPARE(f.keyCodes().count(QStringLiteral("30")), saves ? 1 : 0);
}

// A load must show the stored target's name only when the item is a remap (kind 0) and its code is
// in the name map. An empty stored string means nothing is written.
void tst_KeyEntryPages::remapLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("no item") << ""
                             << "";
    QTest::newRow("remapped to B") << "30:0:5"
                                   << "B";
    QTest::newRow("target not in the map") << "30:0:77"
                                           << "";
    QTest::newRow("another kind") << "30:5:-1"
                                  << "";
}

void tst_KeyEntryPages::remapLoad()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);

    Fixture f;
    if (!stored.isEmpty())
        f.store(1, stored);
    const QByteArray before = f.readAll();
    DChangeKeyPage page;
    prepareEntry(f, &page);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_changForKey")->text(), text);

    // What a load shows is not an entry: OK right after it writes nothing.
    Signals spy(&page);
    click(&page, "pushButton_OK");
    QCOMPARE(spy.total(), 0);
    QCOMPARE(f.readAll(), before);
}

// bits and keyCode are the page's entry still pending after the sequence. keyResets counts reset
// signals, refused lists the codes the page refused, and value is the saved modifiers,code pair.
void tst_KeyEntryPages::combinationSequences_data()
{
    QTest::addColumn<int>("onboard");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("keyResets");
    QTest::addColumn<QList<int>>("refused");

    // The rows show L_CTRL as bit 1, L_SHIFT as 2 and L_ALT as 4. L_CTRL with A saves 1,4, and
    // L_CTRL and L_SHIFT with B save 3,5. After OK the pending bits and code are back to zero and
    // a second reset has come.
    QTest::newRow("L_CTRL A") << 0 << QList<int>{kLCtrl, kA} << true << "L_CTRL+A" << 0 << 0 << "1,4" << 2
                              << QList<int>{};
    QTest::newRow("L_CTRL L_CTRL A") << 0 << QList<int>{kLCtrl, kLCtrl, kA} << true << "L_CTRL+A" << 0 << 0 << "1,4"
                                     << 2 << QList<int>{};
    QTest::newRow("L_CTRL A before OK") << 0 << QList<int>{kLCtrl, kA} << false << "L_CTRL+A" << 1 << kA << "" << 1
                                        << QList<int>{};
    // A third modifier is refused through its own signal. The first two stay pending as bits 3,
    // and with no key OK saves nothing.
    QTest::newRow("third modifier refused") << 0 << QList<int>{kLCtrl, kLShift, kLAlt} << true << "L_CTRL+L_SHIFT" << 3
                                            << 0 << "" << 0 << QList<int>{kLAlt};
    QTest::newRow("two modifiers and a key")
        << 0 << QList<int>{kLCtrl, kLShift, kB} << true << "L_CTRL+L_SHIFT+B" << 0 << 0 << "3,5" << 2 << QList<int>{};
    QTest::newRow("plain first key") << 0 << QList<int>{kA} << true << "" << 0 << 0 << "" << 1 << QList<int>{};
    QTest::newRow("modifiers only then OK")
        << 0 << QList<int>{kLCtrl, kLAlt} << true << "L_CTRL+L_ALT" << 5 << 0 << "" << 0 << QList<int>{};
    QTest::newRow("key not in the map after one modifier")
        << 0 << QList<int>{kLCtrl, 99} << true << "L_CTRL" << 1 << 0 << "" << 0 << QList<int>{};
    // The unknown 99 after two modifiers is refused and clears them. L_ALT then starts afresh, so
    // B saves 4,5.
    QTest::newRow("unknown key after two modifiers, then afresh")
        << 0 << QList<int>{kLCtrl, kLShift, 99, kLAlt, kB} << true << "L_ALT+B" << 0 << 0 << "4,5" << 2
        << QList<int>{99};
    // A modifier after a complete entry starts a new one: the field shows only L_SHIFT, with bits
    // 2 pending.
    QTest::newRow("new entry clears the field")
        << 0 << QList<int>{kLCtrl, kA, kLShift} << false << "L_SHIFT" << 2 << 0 << "" << 1 << QList<int>{};
    QTest::newRow("on-board saves at completion")
        << 1 << QList<int>{kLShift, kB} << false << "L_SHIFT+B" << 0 << 0 << "2,5" << 2 << QList<int>{};
}

// Feeds the codes through inputKeyDec, presses OK if the row asks, then compares the field, the
// pending state, the resets, the refused codes and key 30's record.
void tst_KeyEntryPages::combinationSequences()
{
    QFETCH(int, onboard);
    QFETCH(QList<int>, keys);
    QFETCH(bool, pressOk);
    QFETCH(QString, text);
    QFETCH(int, bits);
    QFETCH(int, keyCode);
    QFETCH(QString, value);
    QFETCH(int, keyResets);
    QFETCH(QList<int>, refused);

    Fixture f;
    DKeyCombinationPage page;
    prepareEntry(f, &page, keyNames(), onboard);
    Signals spy(&page);
    QSignalSpy resets(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
    QSignalSpy refusals(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
    for (int key : keys)
        page.inputKeyDec(key);
    if (pressOk)
        click(&page, "pushButton_OK");

    QCOMPARE(child<QLineEdit>(&page, "lineEdit_keyCombination")->text(), text);
    QCOMPARE(page.modifierBits(), bits);
    QCOMPARE(page.enteredKeyCode(), keyCode);
    QCOMPARE(resets.count(), keyResets);
    QList<int> refusedCodes;
    for (const QList<QVariant> &args : qAsConst(refusals))
        refusedCodes << args.first().toInt();
    QCOMPARE(refusedCodes, refused);
    QCOMPARE(spy.saved.count(), value.isEmpty() ? 0 : 1);
    // A combination record has kind 2 in its third field and the modifiers,code pair as its value.
    QCOMPARE(f.record(kStoredKey), value.isEmpty() ? QStringList() : QStringList({"30", "1", "2", "1", "1", value}));
}

// Cancel must emit the reset before the cancel signal and clear the field, the bits and the code.
// An OK that follows then finds no entry and saves nothing.
void tst_KeyEntryPages::combinationCancel()
{
    Fixture f;
    DKeyCombinationPage page;
    prepareEntry(f, &page);
    page.inputKeyDec(kLCtrl);
    page.inputKeyDec(kA);

    QStringList order;
    connect(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, this, [&] { order << "reset"; });
    connect(&page, &DKeyAssignPage::sigClickedCancel, this, [&] { order << "cancel"; });
    click(&page, "pushButton_Cancel");
    QCOMPARE(order, QStringList({"reset", "cancel"}));
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_keyCombination")->text(), QString());
    QCOMPARE(page.modifierBits(), 0);
    QCOMPARE(page.enteredKeyCode(), 0);
    click(&page, "pushButton_OK");
    QCOMPARE(f.record(kStoredKey), QStringList());
}

// Only a pair with modifier bits from 1 to 255 and a comma shows anything. The key's name is added
// only if its code is in the map, so without A the row shows the modifiers alone. 255 names all
// eight modifiers.
void tst_KeyEntryPages::combinationLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("mapHasA");
    QTest::addColumn<QString>("text");

    QTest::newRow("5,4") << "30:2:5,4" << true << "L_CTRL+L_ALT+A";
    QTest::newRow("5,4 without code 4 in the map") << "30:2:5,4" << false << "L_CTRL+L_ALT";
    QTest::newRow("all bits") << "30:2:255,5" << true << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+B";
    QTest::newRow("no comma") << "30:2:5" << true << "";
    QTest::newRow("bits above 255") << "30:2:256,4" << true << "";
    QTest::newRow("no bits") << "30:2:0,4" << true << "";
    QTest::newRow("negative bits") << "30:2:-1,4" << true << "";
    QTest::newRow("not a number") << "30:2:x,4" << true << "";
    QTest::newRow("another kind") << "30:0:4" << true << "";
}

void tst_KeyEntryPages::combinationLoad()
{
    QFETCH(QString, stored);
    QFETCH(bool, mapHasA);
    QFETCH(QString, text);

    Fixture f;
    f.store(1, stored);
    const QByteArray before = f.readAll();
    QMap<int, QString> names = keyNames();
    if (!mapHasA)
        names.remove(kA);
    DKeyCombinationPage page;
    // The spy exists before prepareEntry, so the one reset the load emits is counted.
    QSignalSpy resets(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
    prepareEntry(f, &page, names);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(child<QLineEdit>(&page, "lineEdit_keyCombination")->text(), text);
    // A load shows the stored pair but leaves no pending modifiers, so the OK below must write
    // nothing.
    QCOMPARE(page.modifierBits(), 0);

    Signals spy(&page);
    click(&page, "pushButton_OK");
    QCOMPARE(spy.total(), 0);
    QCOMPARE(f.readAll(), before);
}

void tst_KeyEntryPages::aLoadShowsTheStoredNameWhole_data()
{
    QTest::addColumn<bool>("combination");
    QTest::addColumn<int>("onboard");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("enteredOnAnotherKey");
    QTest::addColumn<QString>("text");

    // Each other key's entry is shorter than key 30's stored name. In the combination rows 3,43 is
    // L_CTRL+L_SHIFT with Tab, and 1,57 is L_CTRL with Caps Lock.
    QTest::newRow("remap: Tab after another key took B")
        << false << 0 << "30:0:43" << QList<int>{kB} << QStringLiteral("Tab");
    QTest::newRow("remap, on-board: Caps Lock after another key took A")
        << false << 1 << "30:0:57" << QList<int>{kA} << QStringLiteral("Caps Lock");
    QTest::newRow("combination: after another key took L_CTRL+A")
        << true << 0 << "30:2:3,43" << QList<int>{kLCtrl, kA} << QStringLiteral("L_CTRL+L_SHIFT+Tab");
    QTest::newRow("combination, on-board: after another key took L_ALT+B")
        << true << 1 << "30:2:1,57" << QList<int>{kLAlt, kB} << QStringLiteral("L_CTRL+Caps Lock");
}

// Stores key 30's item in profile 1, then runs the shared steps on the page type the row names.
void tst_KeyEntryPages::aLoadShowsTheStoredNameWhole()
{
    QFETCH(bool, combination);
    QFETCH(int, onboard);
    QFETCH(QString, stored);
    QFETCH(QList<int>, enteredOnAnotherKey);
    QFETCH(QString, text);

    Fixture f;
    f.store(1, stored);
    if (combination)
        showStoredAfterAnotherKey<DKeyCombinationPage>(f, onboard, enteredOnAnotherKey, text);
    else
        showStoredAfterAnotherKey<DChangeKeyPage>(f, onboard, enteredOnAnotherKey, text);
}

// Both entry pages sit in one active window with a plain field to take focus away. For each page,
// focus on its entry field must start the hook and signal true, keys must not edit the field, and
// focus elsewhere must stop the hook and signal false. Hiding the page, or deleting it, must also
// stop the capture.
void tst_KeyEntryPages::focusStartsAndStopsTheCapture()
{
    Fixture f;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *remap = new DChangeKeyPage(&window);
    auto *combination = new DKeyCombinationPage(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(remap);
    layout->addWidget(combination);
    layout->addWidget(other);
    window.show();
    // The window must be active before focus can move between fields.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    prepareEntry(f, remap);
    prepareEntry(f, combination);

    struct Entry {
        QWidget *page;
        QLineEdit *field;
        // An old-style signature string lets one QSignalSpy constructor serve both page types.
        const char *signal;
    };
    const Entry entries[] = {
        {remap, child<QLineEdit>(remap, "lineEdit_changForKey"), SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool))},
        {combination, child<QLineEdit>(combination, "lineEdit_keyCombination"),
         SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool))},
    };
    for (const Entry &entry : entries) {
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Before any entry field has had focus no hook may exist yet, so a null pointer passes.
        QVERIFY(m_fake == nullptr || !m_fake->running);
        QSignalSpy focus(entry.page, entry.signal);

        entry.field->setFocus();
        QTRY_VERIFY(entry.field->hasFocus());
        QVERIFY(m_fake);
        QVERIFY(m_fake->running);
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.last().first().toBool(), true);

        // Keys that still reach the field never edit it.
        QTest::keyClicks(entry.field, QStringLiteral("xyz"));
        QTest::keyClick(entry.field, Qt::Key_Backspace);
        // Neither typed letters nor Backspace change the field.
        QCOMPARE(entry.field->text(), QString());

        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!m_fake->running);
        QCOMPARE(focus.count(), 2);
        QCOMPARE(focus.last().first().toBool(), false);
        QTest::keyClicks(other, QStringLiteral("ok"));
        // Once the capture stops, keys reach the other field as normal.
        QCOMPARE(other->text(), QStringLiteral("ok"));
        other->clear();

        // Hiding the page gives the keyboard back as well.
        entry.field->setFocus();
        QTRY_VERIFY(m_fake->running);
        entry.page->hide();
        // Hiding must stop the capture at once, so this is checked without waiting.
        QVERIFY(!m_fake->running);
        // The page is shown again because its field takes focus later: the remap field after the
        // loop, for one.
        entry.page->show();
    }

    // A page that goes away while capturing stops the capture.
    auto *field = child<QLineEdit>(remap, "lineEdit_changForKey");
    field->setFocus();
    QTRY_VERIFY(m_fake->running);
    delete remap;
    // Deleting the page while its field has focus must stop the hook.
    QVERIFY(!m_fake->running);
}

QTEST_MAIN(tst_KeyEntryPages)
#include "tst_KeyEntryPages.moc"
