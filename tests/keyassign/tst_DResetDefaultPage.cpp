// SPDX-License-Identifier: GPL-3.0-or-later
// The Default page: the key's item goes, a macro's copy with the last key bound to it, and the
// page names the key.

#include "KeyAssignTestSupport.h"

#include "DResetDefaultPage.h"

#include <QLabel>
#include <QLoggingCategory>

using namespace keytest;

// Each slot is one QtTest case. Every case but the last builds its own Fixture, so no file state
// carries from one case to the next.
class tst_DResetDefaultPage : public QObject
{
    Q_OBJECT

private slots:
    void macroCopyGoesWithItsLastKey();
    void sameValueOfAnotherKindKeepsTheCopy();
    void keyWithoutItem();
    void beforeAnyKey();
    void keyNameShownPlainAndAfterRetranslation();
};

// Keys 4 and 6 both hold a kind 1 item with value 5, the kind the bound macro's copy goes with.
// Resetting key 4 must keep copy 5 because key 6 still uses it. Resetting key 6, the last user,
// must remove the copy as well.
void tst_DResetDefaultPage::macroCopyGoesWithItsLastKey()
{
    Fixture f;
    QVERIFY(f.xml.addBindMacro(f.profile, "1", {step("4", 7, "down", 0)}, "5", "Macro5"));
    f.store(1, "4:1:5");
    f.store(1, "6:1:5:2:3");
    DResetDefaultPage page;
    f.prepare(&page, 4);
    click(&page, "pushButton_OK");
    // Key 4's record is gone after OK, but copy 5 stays for key 6.
    QCOMPARE(f.record(4), QStringList());
    QVERIFY(f.hasCopy(5));

    // The same page is switched to key 6 without a new prepare. The reset works on whatever key is
    // current.
    page.setCurrentKey({6, "C"});
    // The spy is made after the first OK, so its counts cover only the reset of key 6.
    Signals s(&page);
    click(&page, "pushButton_OK");
    QCOMPARE(f.keyCodes(), QStringList());
    QVERIFY(!f.hasCopy(5));
    QCOMPARE(s.update.count(), 1);
    QCOMPARE(s.update.first().first().toInt(), 6);
    QCOMPARE(s.saved.count(), 1);
}

// Key 4 holds value 5 under kind 3, not the macro kind, so resetting it must leave copy 5 alone,
// which key 6 also still uses.
void tst_DResetDefaultPage::sameValueOfAnotherKindKeepsTheCopy()
{
    Fixture f;
    QVERIFY(f.xml.addBindMacro(f.profile, "1", {step("4", 7, "down", 0)}, "5", "Macro5"));
    f.store(1, "4:3:5");
    f.store(1, "6:1:5");
    DResetDefaultPage page;
    f.prepare(&page, 4);
    click(&page, "pushButton_OK");
    // Only key 6's item remains in the profile after key 4 is reset.
    QCOMPARE(f.keyCodes(), QStringList({"6"}));
    QVERIFY(f.hasCopy(5));

    // An unused copy is not the business of an unrelated key.
    f.store(1, "6:4:0");
    // Key 6 now holds kind 4 with value 0, so no key uses copy 5. Key 7 holds value 5 under kind
    // 3.
    f.store(1, "7:3:5");
    page.setCurrentKey({7, "D"});
    click(&page, "pushButton_OK");
    QVERIFY(f.hasCopy(5));
}

// Key 4 has nothing stored. OK leaves the file byte for byte as it was, yet still reports one
// update and one save and no failure.
void tst_DResetDefaultPage::keyWithoutItem()
{
    Fixture f;
    f.store(1, "6:1:5");
    DResetDefaultPage page;
    f.prepare(&page, 4);
    const QByteArray before = f.readAll();
    Signals s(&page);
    click(&page, "pushButton_OK");
    QCOMPARE(f.readAll(), before);
    QCOMPARE(s.update.count(), 1);
    QCOMPARE(s.saved.count(), 1);
    QCOMPARE(s.failed.count(), 0);
}

// The page gets its interfaces and file paths but never a current key. OK must then write nothing
// and emit none of the spied signals.
void tst_DResetDefaultPage::beforeAnyKey()
{
    Fixture f;
    f.store(1, "4:1:5");
    DResetDefaultPage page;
    page.setInterfaces(nullptr, &f.xml);
    page.setFilePaths(f.library, f.profile);
    const QByteArray before = f.readAll();
    Signals s(&page);
    // The debug category is switched on so the page prints its debug line. ignoreMessage both
    // hides that line and fails the case if it is never printed.
    QLoggingCategory::setFilterRules(QStringLiteral("zelka.ui.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "--------------- keyDefault -----------------");
    click(&page, "pushButton_OK");
    QCOMPARE(f.readAll(), before);
    QCOMPARE(s.total(), 0);
    // No key: no name shows, not even the form's placeholder.
    QCOMPARE(child<QLabel>(&page, "label_KeyChar")->text(), QString());
}

// The name looks like rich text. The label must show it literally, in PlainText format, and
// retranslate must not replace it. No Fixture is needed because nothing is saved.
void tst_DResetDefaultPage::keyNameShownPlainAndAfterRetranslation()
{
    DResetDefaultPage page;
    auto *label = child<QLabel>(&page, "label_KeyChar");
    page.setCurrentKey({41, "<b>Esc</b>"});
    QCOMPARE(label->text(), "<b>Esc</b>");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    page.retranslate();
    QCOMPARE(label->text(), "<b>Esc</b>");
}

QTEST_MAIN(tst_DResetDefaultPage)
#include "tst_DResetDefaultPage.moc"
