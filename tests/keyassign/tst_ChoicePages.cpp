// SPDX-License-Identifier: GPL-3.0-or-later
// The radio-button pages: which code each button stores, in the order the buttons stand, the
// default choice, stored codes without a button, the sniper key and on-board saving.

#include "KeyAssignTestSupport.h"

#include "DHotKeyPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"

#include <QLayout>
#include <QRadioButton>

#include <functional>

using namespace keytest;

namespace {

using Make = std::function<DChoiceKeyPage *()>;

// Object names of the radio buttons in the page's column, top to bottom.
QStringList column(QWidget *page)
{
    QStringList names;
    // If the page has no layout named verticalLayout, the list stays empty, so the comparison in
    // codes fails instead of dereferencing null.
    QLayout *layout = page->findChild<QLayout *>("verticalLayout");
    for (int i = 0; layout && i < layout->count(); ++i) {
        // Spacers and nested layouts give no widget and are skipped, so only the order of the
        // directly placed buttons is compared.
        if (QWidget *w = layout->itemAt(i)->widget())
            names << w->objectName();
    }
    return names;
}

// Returns the name of the first checked radio button among all of the page's descendants. It
// returns an empty string when none is checked, which is what the buttonless-code test expects.
QString checkedName(QWidget *page)
{
    for (QRadioButton *b : page->findChildren<QRadioButton *>()) {
        if (b->isChecked())
            return b->objectName();
    }
    return QString();
}

}  // namespace

// Registers the page factory as a metatype so it can be carried in a QTest data column.
Q_DECLARE_METATYPE(Make)

class tst_ChoicePages : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void buttonlessCodeClearsTheChoice_data();
    void buttonlessCodeClearsTheChoice();
    void sniperKeyOnlyForAMouse();
    void onboardSavesAtTheClick_data();
    void onboardSavesAtTheClick();
};

// Each row has a page factory, the operate type that page writes, its buttons from top to bottom
// with the code each stores, and the button checked for a key with no item. For example, the mouse
// page writes type 4, its default mouseLeft stores 0, and mouseWheelDown (4) sits above
// mouseWheelUp (3).
void tst_ChoicePages::codes_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("operateType");
    QTest::addColumn<QStringList>("order");  // top to bottom, "name=code"
    QTest::addColumn<QString>("defaultButton");

    QTest::newRow("shortcuts") << Make([] { return new DHotKeyPage; }) << "9"
                               << QStringList{"ShowDesktop=2",    "CloseWindow=0", "LockingComputer=4",
                                              "OpenMyComputer=3", "Copy=5",        "Paste=7",
                                              "Find=8",           "Cut=6",         "Save=11",
                                              "Print=10",         "CreateNew=9"}
                               << "ShowDesktop";
    QTest::newRow("mouse") << Make([] { return new DMouseKeyPage; }) << "4"
                           << QStringList{"mouseLeft=0", "mouseCenter=1",    "mouseRight=2",   "Return=6",
                                          "Going=5",     "mouseWheelDown=4", "mouseWheelUp=3", "SniperKey=7"}
                           << "mouseLeft";
    QTest::newRow("multimedia") << Make([] { return new DMultimediaPage; }) << "3"
                                << QStringList{"playOrPause=3", "videoStop=6", "next=4",   "previous=5",
                                               "volLower=1",    "volAdd=0",    "mute=2",   "Player=8",
                                               "Calculator=9",  "Computer=10", "Email=12", "Browser=11"}
                                << "playOrPause";
}

void tst_ChoicePages::codes()
{
    QFETCH(Make, make);
    QFETCH(QString, operateType);
    QFETCH(QStringList, order);
    QFETCH(QString, defaultButton);

    Fixture f;
    std::unique_ptr<DChoiceKeyPage> page(make());
    QStringList names;
    for (const QString &entry : order)
        names << "radioButton_" + entry.section('=', 0, 0);
    QCOMPARE(column(page.get()), names);

    // A key without an item shows the default choice.
    f.prepare(page.get(), 30);
    QCOMPARE(checkedName(page.get()), "radioButton_" + defaultButton);

    for (const QString &entry : order) {
        // For "Save=11", section('=', 0, 0) gives Save, so the name is radioButton_Save, and
        // section('=', 1) gives the code 11.
        const QByteArray name = "radioButton_" + entry.section('=', 0, 0).toLatin1();
        const QString code = entry.section('=', 1);
        // The button stores its code...
        f.prepare(page.get(), 30);
        click(page.get(), name);
        click(page.get(), "pushButton_OK");
        // Field 2 of the saved record holds the operate type and field 5 holds the button's code,
        // both as strings.
        QCOMPARE(f.record(30).value(2), operateType);
        QCOMPARE(f.record(30).value(5), code);
        // ...and a stored code checks its button.
        f.store(1, "31:" + operateType + ":" + code);
        f.prepare(page.get(), 31);
        QCOMPARE(checkedName(page.get()), QString::fromLatin1(name));
    }
}

// Each code is one that no button on that page stores. The shortcut page has no 1, the multimedia
// page has no 7, the mouse page stops at 7 so 12 is unused, and "x" is not a number at all.
void tst_ChoicePages::buttonlessCodeClearsTheChoice_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("stored");
    QTest::newRow("shortcut 1") << Make([] { return new DHotKeyPage; }) << "9:1";
    QTest::newRow("multimedia 7") << Make([] { return new DMultimediaPage; }) << "3:7";
    QTest::newRow("mouse 12") << Make([] { return new DMouseKeyPage; }) << "4:12";
    QTest::newRow("multimedia not a number") << Make([] { return new DMultimediaPage; }) << "3:x";
}

void tst_ChoicePages::buttonlessCodeClearsTheChoice()
{
    QFETCH(Make, make);
    QFETCH(QString, stored);
    Fixture f;
    // The prefix 4: puts the buttonless code on key 4 before the page exists, for example 4:9:1.
    f.store(1, "4:" + stored);
    std::unique_ptr<DChoiceKeyPage> page(make());
    f.prepare(page.get(), 5);  // another key first: its default choice is checked
    // A default must be checked first, so an empty result after preparing key 4 shows that the
    // page actively unchecks the previous choice.
    QVERIFY(!checkedName(page.get()).isEmpty());
    f.prepare(page.get(), 4);
    QCOMPARE(checkedName(page.get()), QString());
    // When no button is checked, checkedCode reports -1.
    QCOMPARE(page->checkedCode(), -1);

    // The whole file is snapshotted so the test can show that OK with no choice writes nothing and
    // emits none of the counted signals.
    const QByteArray before = f.readAll();
    Signals s(page.get());
    click(page.get(), "pushButton_OK");
    QCOMPARE(f.readAll(), before);
    QCOMPARE(s.total(), 0);
}

void tst_ChoicePages::sniperKeyOnlyForAMouse()
{
    Fixture f;
    DMouseKeyPage page;
    // The sniper button starts hidden. Device type 1 shows it and device type 0 hides it again.
    auto *sniper = child<QRadioButton>(&page, "radioButton_SniperKey");
    QVERIFY(sniper->isHidden());
    page.setDeviceType(1);
    QVERIFY(!sniper->isHidden());
    page.setDeviceType(0);
    QVERIFY(sniper->isHidden());

    // A stored sniper key is still checked, hidden, on a keyboard; OK keeps it.
    f.store(1, "4:4:7");
    f.prepare(&page, 4);
    // The stored record 4:4:7 is the mouse page's type 4 with sniper code 7, and it checks the
    // button even while the button is hidden.
    QVERIFY(sniper->isChecked());
    click(&page, "pushButton_OK");
    // Field 5 still holds 7, so hiding the button does not lose its code when OK is pressed.
    QCOMPARE(f.record(4).value(5), "7");
}

// Each row gives the button clicked in on-board mode and key 4's full expected record: key 4, name
// A, the page's operate type, two 1 fields, and the button's code. These codes match codes_data,
// so volLower saves 1 and mouseWheelUp saves 3.
void tst_ChoicePages::onboardSavesAtTheClick_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("Volume Down") << Make([] { return new DMultimediaPage; }) << QByteArray("radioButton_volLower")
                                 << QStringList{"4", "A", "3", "1", "1", "1"};
    QTest::newRow("Wheel Up") << Make([] { return new DMouseKeyPage; }) << QByteArray("radioButton_mouseWheelUp")
                              << QStringList{"4", "A", "4", "1", "1", "3"};
}

void tst_ChoicePages::onboardSavesAtTheClick()
{
    QFETCH(Make, make);
    QFETCH(QByteArray, button);
    QFETCH(QStringList, saved);
    Fixture f;
    std::unique_ptr<DChoiceKeyPage> page(make());
    // Key 4 is loaded before on-board mode is turned on, so the empty-record check below covers
    // both loading and the mode change.
    f.prepare(page.get(), 4);
    // setOnboardMode is reached through the concrete page type: the multimedia page when that cast
    // succeeds, otherwise the mouse page.
    auto setOnboard = [&](int on) {
        if (auto *m = qobject_cast<DMultimediaPage *>(page.get()))
            m->setOnboardMode(on);
        else
            qobject_cast<DMouseKeyPage *>(page.get())->setOnboardMode(on);
    };
    setOnboard(1);
    // The widget named frame is hidden in on-board mode and shown again in PC mode below.
    QVERIFY(child<QWidget>(page.get(), "frame")->isHidden());
    QCOMPARE(f.record(4), QStringList());  // loading and the mode change never save

    Signals s(page.get());
    // In on-board mode a single click saves immediately, without OK, and emits exactly one update
    // signal and one saved signal.
    click(page.get(), button);
    QCOMPARE(f.record(4), saved);
    QCOMPARE(s.update.count(), 1);
    QCOMPARE(s.saved.count(), 1);

    // In PC mode a click only chooses.
    setOnboard(0);
    QVERIFY(!child<QWidget>(page.get(), "frame")->isHidden());
    // Deleting key 4's item first means an empty record after the next click shows that the
    // PC-mode click wrote nothing.
    QVERIFY(f.xml.deleteKeyMapItem(f.profile, "1", "4"));
    click(page.get(), button);
    QCOMPARE(f.record(4), QStringList());
}

QTEST_MAIN(tst_ChoicePages)
#include "tst_ChoicePages.moc"
