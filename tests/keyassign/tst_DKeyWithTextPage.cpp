// SPDX-License-Identifier: GPL-3.0-or-later
// The text page: the limits of what a key can type, the text kept as written, and when OK saves.

#include "KeyAssignTestSupport.h"

#include "DKeyWithTextPage.h"

#include <QTextCursor>
#include <QTextEdit>

using namespace keytest;

namespace {

QTextEdit *edit(QWidget *page)
{
    return child<QTextEdit>(page, "textEdit_keyText");
}

// Puts the text in at the position, as typing or pasting does.
void insertAt(QWidget *page, int position, const QString &text)
{
    // Moving the cursor and then inserting goes through the edit as typing or pasting would, so
    // the page's limits apply to the inserted text.
    QTextCursor cursor = edit(page)->textCursor();
    cursor.setPosition(position);
    edit(page)->setTextCursor(cursor);
    edit(page)->insertPlainText(text);
}

int cursorAt(QWidget *page)
{
    return edit(page)->textCursor().position();
}

}  // namespace

class tst_DKeyWithTextPage : public QObject
{
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void savedAsWritten_data();
    void savedAsWritten();
    void controlCharactersAreNotStored_data();
    void controlCharactersAreNotStored();
    void emptyTextLeavesTheOldItem();
    void unchangedTextIsSavedOncePerKey();
};

void tst_DKeyWithTextPage::limits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");

    const QString a4900(4900, 'a');
    QString pasted;
    // The digits cycle from 0 to 9, so a wrong cut point shows up in the part that is kept.
    for (int i = 0; i < 300; ++i)
        pasted += QChar('0' + i % 10);
    QTest::newRow("typing at 5000") << QString(5000, 'a') << 2500 << "b" << QString(5000, 'a') << 2500;
    QTest::newRow("typing at the end of 5000") << QString(5000, 'a') << 5000 << "b" << QString(5000, 'a') << 5000;
    // Only 100 of the 300 digits fit under 5000 characters, so the cursor ends at 2000 + 100 =
    // 2100. A single typed character at 5000 is refused, and the cursor stays where it was.
    QTest::newRow("300 pasted into 4900")
        << a4900 << 2000 << pasted << a4900.left(2000) + pasted.left(100) + a4900.mid(2000) << 2100;
    const QString euro(QChar(0x20AC));
    // 4000 bytes of ASCII leave 1119 bytes: 373 three-byte characters.
    QTest::newRow("three-byte characters to 5119 bytes")
        << QString(4000, 'a') << 4000 << euro.repeated(500) << QString(4000, 'a') + euro.repeated(373) << 4373;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Four bytes and two units each: 279 of them fill 1116 bytes; none is cut in half.
    QTest::newRow("four-byte characters stay whole")
        << QString(4000, 'a') << 2000 << emoji.repeated(300)
        << QString(2000, 'a') + emoji.repeated(279) + QString(2000, 'a') << 2000 + 279 * 2;
}

void tst_DKeyWithTextPage::limits()
{
    QFETCH(QString, before);
    QFETCH(int, position);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);

    Fixture f;
    DKeyWithTextPage page;
    f.prepare(&page, 4);
    // setPlainText puts the starting text in directly, so only the insertion that follows is
    // tested against the limits.
    edit(&page)->setPlainText(before);
    insertAt(&page, position, inserted);
    QCOMPARE(edit(&page)->toPlainText(), after);
    QCOMPARE(cursorAt(&page), cursor);
    // Every row must respect both caps: MaxCharacters counts UTF-16 units and MaxBytes counts
    // UTF-8 bytes, which is why each emoji counts as 2 and 4.
    QVERIFY(after.size() <= DKeyWithTextPage::MaxCharacters);
    QVERIFY(after.toUtf8().size() <= DKeyWithTextPage::MaxBytes);

    click(&page, "pushButton_OK");
    // OK saves the limited text, not the attempted one, as field 5.
    QCOMPARE(f.record(4).value(5), after);
}

void tst_DKeyWithTextPage::savedAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("line breaks") << "first\nsecond\n\nlast";
    QTest::newRow("looks like HTML") << "<b>bold</b> &amp; <i>x</i>";
    QTest::newRow("not Latin") << QString::fromUtf8("Привет, 世界");
}

void tst_DKeyWithTextPage::savedAsWritten()
{
    QFETCH(QString, text);
    Fixture f;
    DKeyWithTextPage page;
    f.prepare(&page, 4);
    edit(&page)->setPlainText(text);
    click(&page, "pushButton_OK");
    // The record is key 4, name A, text type 6, and the text with its line breaks, entities and
    // non-Latin characters unchanged.
    QCOMPARE(f.record(4), QStringList({"4", "A", "6", "1", "1", text}));

    // Shown again as stored, and OK then has nothing to save.
    f.prepare(&page, 5);
    f.prepare(&page, 4);
    QCOMPARE(edit(&page)->toPlainText(), text);
    Signals s(&page);
    click(&page, "pushButton_OK");
    // Because the reloaded text equals the stored text, OK emits no signal at all.
    QCOMPARE(s.total(), 0);
}

void tst_DKeyWithTextPage::controlCharactersAreNotStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // Only ESC is dropped; the "[2J" after it stays as ordinary characters.
    QTest::newRow("escape sequence") << QStringLiteral("a\x1B[2Jb") << QStringLiteral("a[2Jb");
    QTest::newRow("tab and line feed kept, bell, delete and C1 dropped")
        << QStringLiteral("a\tb\nc\x07\x7F\u0085d") << QStringLiteral("a\tb\ncd");
    // When nothing printable is left, the text counts as empty: "old" stays, no saved signal is
    // emitted, and no failure is reported.
    QTest::newRow("nothing but controls") << QStringLiteral("\x1B\x01") << QString();
}

// The text is pasted into whatever has focus: a control character there would act, not be typed.
void tst_DKeyWithTextPage::controlCharactersAreNotStored()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    Fixture f;
    f.store(1, "4:6:old");
    DKeyWithTextPage page;
    f.prepare(&page, 4);
    edit(&page)->setPlainText(text);
    Signals s(&page);
    click(&page, "pushButton_OK");
    // Key 4 starts with text "old", so an empty result can be told apart from an untouched one.
    QCOMPARE(f.record(4).value(5), stored.isEmpty() ? QStringLiteral("old") : stored);
    QCOMPARE(s.saved.count(), stored.isEmpty() ? 0 : 1);
    QCOMPARE(s.failed.count(), 0);
}

void tst_DKeyWithTextPage::emptyTextLeavesTheOldItem()
{
    Fixture f;
    f.store(1, "4:6:old");
    DKeyWithTextPage page;
    f.prepare(&page, 4);
    edit(&page)->clear();
    Signals s(&page);
    click(&page, "pushButton_OK");
    QCOMPARE(f.record(4).value(5), "old");
    QCOMPARE(s.total(), 0);
}

void tst_DKeyWithTextPage::unchangedTextIsSavedOncePerKey()
{
    Fixture f;
    DKeyWithTextPage page;
    f.prepare(&page, 4);
    edit(&page)->setPlainText("hello");
    Signals s(&page);
    click(&page, "pushButton_OK");
    // The second OK with the same text for the same key saves nothing.
    click(&page, "pushButton_OK");
    QCOMPARE(s.saved.count(), 1);

    // The same text for a second key is a change for that key.
    f.prepare(&page, 5, "B");
    edit(&page)->setPlainText("hello");
    click(&page, "pushButton_OK");
    QCOMPARE(s.saved.count(), 2);
    QCOMPARE(f.record(5).value(5), "hello");

    // After clearText an unchanged text is saved again.
    page.clearText();
    click(&page, "pushButton_OK");
    QCOMPARE(s.saved.count(), 3);
}

QTEST_MAIN(tst_DKeyWithTextPage)
#include "tst_DKeyWithTextPage.moc"
