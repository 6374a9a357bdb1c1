// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the events of the current macro by hand: insert, modify, delete and move, each checked
// on screen and in the library file, which must always list the events in the screen's order.

#include "MacroPageFixture.h"
#include "NoFileGrowth.h"
#include "SmallTmpfs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

using namespace macrotest;

namespace {

// Marks for the rows here. keyPair gives both rows of a pair the same mark, and edits checks that
// a shown mark is never found on more than two rows.
const char *const kA = "000000000000000a";
const char *const kB = "000000000000000b";
const char *const kC = "000000000000000c";

// Builds a press row and a release row with one mark, code and name. The press waits downDelay (0
// by default) and the release waits upDelay (30 by default), so keyPair(kA, 4, "A") reads as
// "4:down:0" and "4:up:30" through brief.
QList<MacroEventInfo> keyPair(const char *mark, int usage, const char *name, int downDelay = 0, int upDelay = 30)
{
    return {step(mark, downDelay, "key", usage, name, "down"), step(mark, upDelay, "key", usage, name, "up")};
}

// Looks a page widget up by its object name. If it is absent, qFatal stops the whole run with the
// name, so a data row cannot go on against a null widget.
template <class T>
T *child(Fixture &f, const char *name)
{
    T *widget = f.page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Sends one focus event straight to the key field, and no real focus moves. The key step puts the
// fake hook's press and release between a focus-in and a focus-out, as when a user types in that
// field.
void focusKeyField(Fixture &f, bool in)
{
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QCoreApplication::sendEvent(child<QLineEdit>(f, "lineEdit_EnterKey"), &event);
}

// Runs the steps of a script: "click N", "delete N", "after", "before", "key <linux code>",
// "mouse left|center|right", "insert", "property key|left|center|right", "delay N", "modify",
// "up", "down".
void run(Fixture &f, const QStringList &script)
{
    // Each command is split at its first space. section(' ', 1) keeps everything after it, so "key
    // 45" gives verb "key" and arg "45", and "after" gives an empty arg.
    for (const QString &command : script) {
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString arg = command.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("click")) {
            // Selects the event row at that index by pressing the left button just inside its
            // top-left corner, the way a user would.
            QTest::mousePress(f.page->eventRows().at(arg.toInt()), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        } else if (verb == QLatin1String("delete")) {
            // Uses the row's own delete button, not a page button. "delete a release takes its
            // press" depends on this one click removing both rows of a pair.
            f.page->eventRows().at(arg.toInt())->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"))->click();
        } else if (verb == QLatin1String("after")) {
            // Only sets where the next insert goes relative to the selected row. Nothing is stored
            // until an "insert" step.
            child<QRadioButton>(f, "radioButton_InsertAfter")->setChecked(true);
        } else if (verb == QLatin1String("before")) {
            child<QRadioButton>(f, "radioButton_InsertBefore")->setChecked(true);
        } else if (verb == QLatin1String("key")) {
            // Chooses a key event, then feeds the Linux code through the fixture's hook as a press
            // and a release. A later insert or modify then uses that key: 45 shows in the rows as
            // usage 27.
            child<QRadioButton>(f, "radioButton_Key")->click();
            focusKeyField(f, true);
            f.hook->press(arg.toInt());
            f.hook->release(arg.toInt());
            focusKeyField(f, false);
        } else if (verb == QLatin1String("mouse")) {
            child<QRadioButton>(f, "radioButton_Mouse")->click();
            // Any argument other than "left" or "center" picks the right button, so "mouse right"
            // and a misspelt argument both give a right click. An insert of it writes codes 516
            // and 517.
            const char *button = arg == QLatin1String("left")     ? "radioButton_MouseLeft"
                                 : arg == QLatin1String("center") ? "radioButton_MouseCenter"
                                                                  : "radioButton_MouseRight";
            child<QRadioButton>(f, button)->setChecked(true);
        } else if (verb == QLatin1String("insert")) {
            child<QPushButton>(f, "pushButton_InsertMacro")->click();
        } else if (verb == QLatin1String("property")) {
            // Switches the selected row's property panel between a key event and a mouse event.
            // Among mouse events, any argument other than "left" or "center" means right.
            if (arg == QLatin1String("key")) {
                child<QRadioButton>(f, "radioButton_KeyboardEvent")->click();
            } else {
                child<QRadioButton>(f, "radioButton_MouseEvent")->click();
                const char *button = arg == QLatin1String("left")     ? "radioButton_1left"
                                     : arg == QLatin1String("center") ? "radioButton_2center"
                                                                      : "radioButton_3right";
                child<QRadioButton>(f, button)->setChecked(true);
            }
        } else if (verb == QLatin1String("delay")) {
            // Only sets the delay field's text. Nothing is written until a later "modify" step
            // reads it.
            child<QLineEdit>(f, "lineEdit_DelayNum")->setText(arg);
        } else if (verb == QLatin1String("modify")) {
            child<QPushButton>(f, "pushButton_ModifyMacro")->click();
        } else if (verb == QLatin1String("up")) {
            child<QPushButton>(f, "pushButton_MoveUp")->click();
        } else if (verb == QLatin1String("down")) {
            child<QPushButton>(f, "pushButton_MoveDown")->click();
        } else {
            // A misspelt verb in a data row stops the run here instead of being passed over.
            qFatal("unknown step %s", qPrintable(command));
        }
    }
}

// Each row as "code:direction:delay".
QStringList brief(const QStringList &lines)
{
    // Splits each line at '|' and keeps fields 3, 5 and 1 in that order. So
    // "000000000000000a|30|key|4|A|up" becomes "4:up:30". value() gives empty text for a missing
    // field instead of failing.
    QStringList out;
    for (const QString &l : lines) {
        const QStringList f = l.split(QLatin1Char('|'));
        out << QStringLiteral("%1:%2:%3").arg(f.value(3), f.value(5), f.value(1));
    }
    return out;
}

}  // namespace

// Lets QTest hold QList<MacroEventInfo> as the "macro" column of edits_data.
Q_DECLARE_METATYPE(QList<MacroEventInfo>)

class tst_MacroEditing : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void insertUpToTheLimit_data();
    void insertUpToTheLimit();
    void failedWriteShowsTheFileAgain_data();
    void failedWriteShowsTheFileAgain();
};

void tst_MacroEditing::edits_data()
{
    QTest::addColumn<QList<MacroEventInfo>>("macro");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");  // code:direction:delay, screen and file alike
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("changes");  // sigMacroListHaveChanged

    // a is one pair and ab is two pairs. interleaved crosses the pairs: A down, B down, A up, B
    // up. It is used for moves that keep each press above its release.
    const QList<MacroEventInfo> a = keyPair(kA, 4, "A");
    const QList<MacroEventInfo> ab = a + keyPair(kB, 5, "B");
    QList<MacroEventInfo> interleaved = {a.at(0), keyPair(kB, 5, "B").at(0), a.at(1), keyPair(kB, 5, "B").at(1)};

    // Linux codes: X 45 (usage 27), Y 21 (usage 28).
    QTest::newRow("insert after a press")
        << a << QStringList{"click 0", "after", "key 45", "insert"}
        << QStringList{"4:down:0", "27:down:0", "27:up:0", "4:up:30"} << "Insert successful" << 1;
    // Inserted rows get delay 0. After the first insert, the second pair lands right after X's
    // press, inside X's pair: 4 down, 27 down, 28 down, 28 up, 27 up, 4 up.
    QTest::newRow("insert twice after a press")
        << a << QStringList{"click 0", "after", "key 45", "insert", "key 21", "insert"}
        << QStringList{"4:down:0", "27:down:0", "28:down:0", "28:up:0", "27:up:0", "4:up:30"} << "Insert successful"
        << 2;
    // With "before" on row 0, the whole inserted pair goes above A's press.
    QTest::newRow("insert before the first row")
        << a << QStringList{"click 0", "before", "key 45", "insert"}
        << QStringList{"27:down:0", "27:up:0", "4:down:0", "4:up:30"} << "Insert successful" << 1;
    // Selecting A's release and inserting a right click adds the mouse pair 516 down and 517 up
    // after it.
    QTest::newRow("insert a right click after a release")
        << a << QStringList{"click 1", "after", "mouse right", "insert"}
        << QStringList{"4:down:0", "4:up:30", "516:down:0", "517:up:0"} << "Insert successful" << 1;
    // No row is selected, so the insert is refused with a notice. The rows are unchanged and no
    // change signal is sent.
    QTest::newRow("insert without a selected row")
        << a << QStringList{"key 45", "insert"} << QStringList{"4:down:0", "4:up:30"}
        << "Please select a specific location first" << 0;
    // A row is selected but no key was entered, so nothing is inserted.
    QTest::newRow("insert a key without a key")
        << a << QStringList{"click 0", "insert"} << QStringList{"4:down:0", "4:up:30"} << "Please enter a key" << 0;
    // Only the selected press gets the new delay 50. Its release keeps 30.
    QTest::newRow("modify a press's delay") << a << QStringList{"click 0", "delay 50", "modify"}
                                            << QStringList{"4:down:50", "4:up:30"} << "Modify successful" << 1;
    // Modifying the release with a new key rewrites the code of both rows of the pair to 27. The
    // delay 10 lands on the selected release only, and the press keeps 0.
    QTest::newRow("modify a key pair to another key")
        << a << QStringList{"click 1", "key 45", "delay 10", "modify"} << QStringList{"27:down:0", "27:up:10"}
        << "Modify successful" << 1;
    // The key field showed a shorter name before: the row's own name shows whole, and so the row
    // keeps its key.
    QTest::newRow("modify the delay of a key with a long name after a short one was entered")
        << keyPair(kA, 57, "Caps Lock") << QStringList{"key 45", "click 0", "delay 50", "modify"}
        << QStringList{"57:down:50", "57:up:30"} << "Modify successful" << 1;
    // Changing a left click's release to right turns both rows into 516 and 517. The delay 20 goes
    // to the selected release, and the press keeps 5.
    QTest::newRow("modify a left click's release to a right click")
        << QList<MacroEventInfo>{step(kC, 5, "mouse", 513, "Left Click Down", "down"),
                                 step(kC, 20, "mouse", 514, "Left Click Up", "up")}
        << QStringList{"click 1", "property right", "delay 20", "modify"} << QStringList{"516:down:5", "517:up:20"}
        << "Modify successful" << 1;
    // B's release shares its mark with no other row, so only that row's delay becomes 70 and A's
    // press is untouched.
    QTest::newRow("modify a row without partner writes that row only")
        << QList<MacroEventInfo>{a.at(0), step(kB, 7, "key", 5, "B", "up")}
        << QStringList{"click 1", "delay 70", "modify"} << QStringList{"4:down:0", "5:up:70"} << "Modify successful"
        << 1;
    QTest::newRow("modify without a selected row")
        << a << QStringList{"delay 5", "modify"} << QStringList{"4:down:0", "4:up:30"}
        << "Please select a specific location first" << 0;
    // Deleting row 1, A's release, also removes row 0, A's press, so only B's pair is left.
    QTest::newRow("delete a release takes its press")
        << ab << QStringList{"delete 1"} << QStringList{"5:down:0", "5:up:30"} << "" << 1;
    // The first row has an empty mark. Deleting it leaves A's pair in place, with one change
    // signal.
    QTest::newRow("delete a row without a mark leaves the others")
        << QList<MacroEventInfo>{step("", 3, "key", 6, "C", "down")} + a << QStringList{"delete 0"}
        << QStringList{"4:down:0", "4:up:30"} << "" << 1;
    // Moving a release above its own press is refused. Rows and file stay as they were, and no
    // change signal is sent.
    QTest::newRow("a release does not pass its press")
        << a << QStringList{"click 1", "up"} << QStringList{"4:down:0", "4:up:30"} << "" << 0;
    QTest::newRow("a press does not pass its release")
        << a << QStringList{"click 0", "down"} << QStringList{"4:down:0", "4:up:30"} << "" << 0;
    // In interleaved, A's press may go below B's press because it still stays above A's release.
    // The result is B down, A down, A up, B up.
    QTest::newRow("move the first row down") << interleaved << QStringList{"click 0", "down"}
                                             << QStringList{"5:down:0", "4:down:0", "4:up:30", "5:up:30"} << "" << 1;
    // Starting with A, B and C pairs, C's press at row 4 moves up to row 3, then to row 2. It
    // passes B's release, then B's press. The second move works only if the selection followed the
    // row, which gives two change signals.
    QTest::newRow("the selection follows a move")
        << ab + keyPair(kC, 6, "C") << QStringList{"click 4", "up", "up"}
        << QStringList{"4:down:0", "4:up:30", "6:down:0", "5:down:0", "5:up:30", "6:up:30"} << "" << 2;
    // X's pair goes in before B's release at row 3. The highlight stays on B's release, now row 5,
    // so "up" swaps it with X's release above it.
    QTest::newRow("a move after an insert moves the highlighted row")
        << ab << QStringList{"click 3", "before", "key 45", "insert", "up"}
        << QStringList{"4:down:0", "4:up:30", "5:down:0", "27:down:0", "5:up:30", "27:up:0"} << "Insert successful"
        << 2;
    // Row 3 is the last row, so moving it down does nothing and sends no signal.
    QTest::newRow("no move past the last row")
        << ab << QStringList{"click 3", "down"} << QStringList{"4:down:0", "4:up:30", "5:down:0", "5:up:30"} << "" << 0;
}

void tst_MacroEditing::edits()
{
    QFETCH(QList<MacroEventInfo>, macro);
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    QFETCH(QString, notice);
    QFETCH(int, changes);
    Fixture f(false);
    f.addMacro("1", "Jump", macro);
    f.page->loadMacroList();
    // Screen and file agree before the script runs, so any mismatch later comes from the edits.
    QCOMPARE(f.shown(), f.stored());
    // The spy is made after loadMacroList, so loading the macro is not counted as a change.
    QSignalSpy changed(f.page.get(), &DMacroPage::sigMacroListHaveChanged);
    run(f, script);
    QCOMPARE(brief(f.shown()), expected);
    // The full stored lines, not only their brief form, must match the screen row for row.
    QCOMPARE(f.stored(), f.shown());
    // An empty notice column leaves the notice unchecked. The delete and move rows expect none.
    if (!notice.isEmpty())
        QCOMPARE(f.page->noticeText(), notice);
    QCOMPARE(changed.count(), changes);
    // The page's total is the sum of the delay fields of the expected rows. For "insert after a
    // press" that is 0+0+0+30 = 30.
    int total = 0;
    for (const QString &row : expected)
        total += row.section(QLatin1Char(':'), 2).toInt();
    QCOMPARE(f.page->totalTime(), total);
    // Pairs keep one mark each.
    for (DCatchKeyAndMouseItem *row : f.page->eventRows()) {
        if (row->getOperateExplain() == QLatin1String("down") && !row->getMark().isEmpty())
            QVERIFY(column(f.shown(), 0).count(row->getMark()) <= 2);
    }
}

void tst_MacroEditing::insertUpToTheLimit_data()
{
    QTest::addColumn<int>("rows");
    // A key goes in as a pair of rows while the macro has fewer than 40.
    QTest::newRow("39 rows") << 39;
    QTest::newRow("40 rows") << 40;
}

// Each row is a lone press with its own mark, 0x1000000000000000 plus i in hex. That is 16 hex
// digits and different for every i.
void tst_MacroEditing::insertUpToTheLimit()
{
    QFETCH(int, rows);
    Fixture f(false);
    QList<MacroEventInfo> many;
    for (int i = 0; i < rows; ++i)
        many << step(QByteArray::number(0x1000000000000000LL + i, 16).constData(), 0, "key", 4, "A", "down");
    f.addMacro("1", "Long", many);
    f.page->loadMacroList();
    // With 39 rows the X pair goes in, making 41. With 40 rows the insert is refused at once.
    run(f, {"click 0", "key 45", "insert"});
    if (rows < 40) {
        QCOMPARE(f.page->eventRows().size(), rows + 2);
        QCOMPARE(f.stored().size(), rows + 2);
        // A second insert at 41 rows must be refused too. Either way, the limit notice is the last
        // one shown.
        run(f, {"click 0", "insert"});
    }
    QCOMPARE(f.page->noticeText(), QStringLiteral("The record of events has reached the limit"));
    // Stored rows are 39+2 = 41 in the first case, and stay 40 in the second.
    QCOMPARE(f.stored().size(), rows < 40 ? rows + 2 : rows);
}

void tst_MacroEditing::failedWriteShowsTheFileAgain_data()
{
    QTest::addColumn<QString>("disk");            // why the library cannot be written
    QTest::addColumn<QStringList>("before");      // steps before the edit (they store nothing)
    QTest::addColumn<QString>("edit");            // the step that cannot be
    QTest::addColumn<QString>("notice");          // what the page says, with the reason
    QTest::addColumn<QStringList>("panelShows");  // the property panel's delay and key afterwards

    // name is the data tag and also chooses the fault in failedWriteShowsTheFileAgain. reason is
    // the text expected after "failed: " in the notice.
    struct Disk {
        const char *name;
        const char *reason;
    };
    const Disk disks[] = {
        {"past the size limit", "the file would be larger than the system allows"},
        {"no entry for a file left", "the disk can hold no more files, though it has space left"},
    };
    // Each fault gets four rows, one for each kind of edit, all with the same reason text.
    for (const Disk &disk : disks) {
        const QString reason = QString::fromLatin1(disk.reason);
        // The selected press of A waits 500 ms; X and 600 are refused, and the panel reads A and 500 again.
        QTest::addRow("modify, %s", disk.name)
            << disk.name << QStringList{"click 0", "key 45", "delay 600"} << "modify"
            << QStringLiteral("Modify failed: %1.").arg(reason) << QStringList{"500", "A"};
        // A's press is selected and X is entered, so the insert would add a pair. After the
        // refusal the panel still shows A and 500.
        QTest::addRow("insert, %s", disk.name)
            << disk.name << QStringList{"click 0", "key 45"} << "insert"
            << QStringLiteral("Insert failed: %1.").arg(reason) << QStringList{"500", "A"};
        // Nothing is selected before the delete, so both panel fields stay empty.
        QTest::addRow("delete, %s", disk.name)
            << disk.name << QStringList{} << "delete 0" << QStringLiteral("Delete failed: %1.").arg(reason)
            << QStringList{"", ""};
        // The release of A below the press of B: the rows and the panel show it where it was.
        QTest::addRow("move, %s", disk.name)
            << disk.name << QStringList{"click 1", "delay 45"} << "down"
            << QStringLiteral("Move failed: %1.").arg(reason) << QStringList{"30", "A"};
    }
}

// An edit the library cannot take: the page says so and why, its rows show the file as it stands,
// and the event that was selected shows what the file holds for it, not the value refused.
void tst_MacroEditing::failedWriteShowsTheFileAgain()
{
    QFETCH(QString, disk);
    QFETCH(QStringList, before);
    QFETCH(QString, edit);
    QFETCH(QString, notice);
    QFETCH(QStringList, panelShows);
    // Both faults are only made around the edit itself. The "no entry" fault uses a small tmpfs,
    // and the other uses a file size limit.
    const bool noEntries = disk == QLatin1String("no entry for a file left");
    QTemporaryDir place;
    QVERIFY(place.isValid());
    std::unique_ptr<SmallTmpfs> tmpfs;
    if (noEntries) {
        tmpfs = std::make_unique<SmallTmpfs>(place.filePath(QStringLiteral("data")));
        // failure() names why the tmpfs could not be set up. The test stops with that text instead
        // of running on an ordinary folder.
        QVERIFY2(tmpfs->failure().isEmpty(), qPrintable(tmpfs->failure()));
    }
    // The tmpfs path becomes the fixture's data folder only for the "no entry" fault.
    Fixture f(false, noEntries ? place.filePath(QStringLiteral("data")) : QString());
    // A's press waits 500 and its release 30. B's pair waits 0 and 30, so the total checked below
    // is 560.
    f.addMacro("1", "Jump", keyPair(kA, 4, "A", 500, 30) + keyPair(kB, 5, "B"));
    f.page->loadMacroList();
    run(f, before);
    // This snapshot is taken after the before-steps, which store nothing. The file and the screen
    // must both still equal it after the refused edit.
    const QStringList stored = f.stored();
    QCOMPARE(f.shown(), stored);
    QSignalSpy changed(f.page.get(), &DMacroPage::sigMacroListHaveChanged);
    if (noEntries) {
        // The free file entries are used up only now, after the fixture and the library were
        // written, so only the edit meets the full filesystem.
        QVERIFY(tmpfs->takeFileEntries());
        run(f, {edit});
    } else {
        // Only the edit runs inside withFileSizeLimit, so setup writes are not held to the limit.
        withFileSizeLimit(64, [&] { run(f, {edit}); });
    }
    QCOMPARE(f.page->noticeText(), notice);
    QCOMPARE(f.stored(), stored);
    QCOMPARE(f.shown(), stored);
    // 500 + 30 + 0 + 30 = 560. The total is recomputed from the rows the file holds, not from the
    // refused values.
    QCOMPARE(f.page->totalTime(), 560);
    QCOMPARE((QStringList{child<QLineEdit>(f, "lineEdit_DelayNum")->text(),
                          child<QLineEdit>(f, "lineEdit_PressKey")->text()}),
             panelShows);
    // A refused write sends no change signal.
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(tst_MacroEditing)
#include "tst_MacroEditing.moc"
