// SPDX-License-Identifier: GPL-3.0-or-later
// What a keyboard in PC mode types for keys with an assignment: the key report (0x04), the
// media (0x06) and mouse (0x13) reports of the functions, and the PC-side actions.

#include "LinkActionTestSupport.h"

using namespace linktest;

namespace {

// The computer-report text for a key report with no keys, in the spaced hex form the readers
// produce.
const QString kNoKeys = QStringLiteral("04: 00 00 00 00 00 00 00 00");

// A report for the keyboard: "04:" with the eight key bytes, or "06:" with the three media bytes.
QByteArray report(const QString &text)
{
    // The first two characters are the command in hex; fromHex skips the spaces, so "06: 040000"
    // becomes command 0x06 with payload 04 00 00.
    const QByteArray bytes = text.toLatin1();
    return frame(uint8_t(bytes.left(2).toInt(nullptr, 16)), QByteArray::fromHex(bytes.mid(3)));
}

}  // namespace

// Every row opens a fresh keyboard link in init and checks what the computer received after
// typing.
class tst_LinkKeyActions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void assignments_data();
    void assignments();
    void textIsOnTheClipboardBeforeCtrlV_data();
    void textIsOnTheClipboardBeforeCtrlV();
    void closeWindowShortcut_data();
    void closeWindowShortcut();
    void profileSwitchOncePerPress();
    void launchOncePerPress();
    void mouseFunctionEndsWithItsKey();

private:
    // Injects the keyboard's reports and waits until the link has handled them.
    void type(const QStringList &reports);

    // Owns the emulated keyboard, its link, profile and recorded PC-side actions for one test.
    std::unique_ptr<OpenedLink> m_kb;
};

void tst_LinkKeyActions::init()
{
    emu::reset();
    // Each test starts from a newly opened link, so assignments from earlier rows are gone.
    m_kb = std::make_unique<OpenedLink>();
    QVERIFY(m_kb->open(false));
}

void tst_LinkKeyActions::cleanup()
{
    // The link is destroyed before the emulator is reset, so it never runs against devices that
    // are already gone.
    m_kb.reset();
    emu::reset();
}

void tst_LinkKeyActions::type(const QStringList &reports)
{
    for (const QString &r : reports)
        emu::injectRaw(m_kb->id, report(r));
    // Synchronising after all injections makes the checks see every report handled, not only the
    // first.
    QVERIFY(syncLink(m_kb->id, *m_kb->link));
}

void tst_LinkKeyActions::assignments_data()
{
    QTest::addColumn<QStringList>("bindings");  // "code:operateType:value"
    QTest::addColumn<QStringList>("reports");   // what the keyboard reports
    QTest::addColumn<QStringList>("computer");  // what the computer is given

    // Computer-side text uses spaced bytes while the keyboard-side inputs below are written
    // unspaced; report() accepts both.
    const QString a = QStringLiteral("04: 00 00 04 00 00 00 00 00");
    const QString up = QStringLiteral("04: 0000000000000000");
    const QString pressA = QStringLiteral("04: 0000040000000000");

    // Binding key 4 to usage 30 gives 1e in the first key slot, then an empty report on release.
    QTest::newRow("another key") << QStringList{"4:0:30"} << QStringList{pressA, up}
                                 << QStringList{"04: 00 00 1e 00 00 00 00 00", kNoKeys};
    QTest::newRow("another key that is a modifier")
        << QStringList{"4:0:224"} << QStringList{pressA, up} << QStringList{"04: 01 00 00 00 00 00 00 00", kNoKeys};
    // A non-numeric operateType behaves like 0; an unknown one such as 12 sends the key neither as
    // itself nor as anything else.
    QTest::newRow("an operateType that is no number reads as 0")
        << QStringList{"4:abc:30"} << QStringList{pressA, up} << QStringList{"04: 00 00 1e 00 00 00 00 00", kNoKeys};
    QTest::newRow("an unknown operateType does nothing")
        << QStringList{"4:12:30"} << QStringList{pressA, up} << QStringList{kNoKeys, kNoKeys};
    // Key 5 with operateType 5 is dropped, so pressing 4 and 5 together passes only 04.
    QTest::newRow("disabled") << QStringList{"5:5:0"} << QStringList{"04: 0000040500000000", up}
                              << QStringList{a, kNoKeys};
    // Two keys mapped to the same usage fill two slots (1e 1e), and releasing one leaves one 1e.
    QTest::newRow("two keys of one usage take two slots; a release frees one")
        << QStringList{"4:0:30", "5:0:30"} << QStringList{pressA, "04: 0000040500000000", "04: 0000050000000000", up}
        << QStringList{"04: 00 00 1e 00 00 00 00 00", "04: 00 00 1e 1e 00 00 00 00", "04: 00 00 1e 00 00 00 00 00",
                       kNoKeys};
    QTest::newRow("a release moves the later slots down")
        << QStringList() << QStringList{"04: 0000040506000000", "04: 0000040600000000"}
        << QStringList{"04: 00 00 04 05 06 00 00 00", "04: 00 00 04 06 00 00 00 00"};
    // With all six slots held, the media key bound to usage 30 finds no free slot; the key report
    // repeats unchanged and the 1e stays out even after a slot frees.
    QTest::newRow("a seventh key is dropped and stays out when a slot frees")
        << QStringList{"127:0:30"}
        << QStringList{"04: 0000040506070809", "06: 040000", "04: 0000050607080900", "06: 000000"}
        << QStringList{"04: 00 00 04 05 06 07 08 09", "04: 00 00 04 05 06 07 08 09", "06: 00 00 00",
                       "04: 00 00 05 06 07 08 09 00", "04: 00 00 05 06 07 08 09 00", "06: 00 00 00"};
    // The value before the comma is the modifier byte and the one after it the key: 5,4 gives
    // modifier 05 and key 04.
    QTest::newRow("combination") << QStringList{"4:2:5,4"} << QStringList{pressA, up}
                                 << QStringList{"04: 05 00 04 00 00 00 00 00", kNoKeys};
    QTest::newRow("combination without a comma: modifiers only")
        << QStringList{"4:2:2"} << QStringList{pressA, up} << QStringList{"04: 02 00 00 00 00 00 00 00", kNoKeys};
    QTest::newRow("combination with a missing key")
        << QStringList{"4:2:1,"} << QStringList{pressA, up} << QStringList{"04: 01 00 00 00 00 00 00 00", kNoKeys};
    QTest::newRow("empty combination") << QStringList{"4:2:"} << QStringList{pressA, up}
                                       << QStringList{kNoKeys, kNoKeys};
    // A multimedia function sends a 06 report plus an empty key report on press, and clears both
    // on release; an unknown number still sends an all-zero 06 report.
    QTest::newRow("multimedia: calculator") << QStringList{"4:3:9"} << QStringList{pressA, up}
                                            << QStringList{"06: 00 00 04", kNoKeys, "06: 00 00 00", kNoKeys};
    QTest::newRow("multimedia: volume up") << QStringList{"4:3:0"} << QStringList{pressA, up}
                                           << QStringList{"06: 01 00 00", kNoKeys, "06: 00 00 00", kNoKeys};
    QTest::newRow("multimedia: browser") << QStringList{"4:3:11"} << QStringList{pressA, up}
                                         << QStringList{"06: 00 08 00", kNoKeys, "06: 00 00 00", kNoKeys};
    QTest::newRow("multimedia: unknown function") << QStringList{"4:3:13"} << QStringList{pressA, up}
                                                  << QStringList{"06: 00 00 00", kNoKeys, "06: 00 00 00", kNoKeys};
    // Mouse functions use the two-byte 13 report; wheel down is ff in the second byte, and an
    // unknown function still sends zeros.
    QTest::newRow("mouse: left") << QStringList{"4:4:0"} << QStringList{pressA, up}
                                 << QStringList{"13: 01 00", kNoKeys, "13: 00 00", kNoKeys};
    QTest::newRow("mouse: wheel down") << QStringList{"4:4:4"} << QStringList{pressA, up}
                                       << QStringList{"13: 00 ff", kNoKeys, "13: 00 00", kNoKeys};
    QTest::newRow("mouse: unknown function is still sent")
        << QStringList{"4:4:9"} << QStringList{pressA, up} << QStringList{"13: 00 00", kNoKeys, "13: 00 00", kNoKeys};
    // Two keys on the left button keep it down until both are released; only the last release
    // sends 13: 00 00.
    QTest::newRow("mouse: two keys on the left button")
        << QStringList{"4:4:0", "5:4:0"} << QStringList{pressA, "04: 0000040500000000", "04: 0000050000000000", up}
        << QStringList{"13: 01 00", kNoKeys, "13: 01 00", kNoKeys, "13: 01 00", kNoKeys, "13: 00 00", kNoKeys};
    // Text assignments hold modifier 01 with key 19 while the key is down.
    QTest::newRow("text: Ctrl+V while held")
        << QStringList{"4:6:hello"} << QStringList{pressA, up} << QStringList{"04: 01 00 19 00 00 00 00 00", kNoKeys};
    // Shortcuts become fixed modifier and key pairs: 3 gives 08 with 08, 11 gives 01 with 16, and
    // an unknown number sends nothing.
    QTest::newRow("shortcut: Win+E") << QStringList{"4:9:3"} << QStringList{pressA, up}
                                     << QStringList{"04: 08 00 08 00 00 00 00 00", kNoKeys};
    QTest::newRow("shortcut: Ctrl+S") << QStringList{"4:9:11"} << QStringList{pressA, up}
                                      << QStringList{"04: 01 00 16 00 00 00 00 00", kNoKeys};
    QTest::newRow("shortcut: unknown") << QStringList{"4:9:12"} << QStringList{pressA, up}
                                       << QStringList{kNoKeys, kNoKeys};
    // Key 127 is the media report's first byte 04, so a media key can be bound like any other key;
    // an unbound media key such as 05 still passes through as a 06 report.
    QTest::newRow("media key bound to a key")
        << QStringList{"127:0:30"} << QStringList{"06: 040000", "06: 000000"}
        << QStringList{"04: 00 00 1e 00 00 00 00 00", "06: 00 00 00", kNoKeys, "06: 00 00 00"};
    QTest::newRow("media key bound to a mouse button")
        << QStringList{"127:4:2"} << QStringList{"06: 050000", "06: 000000"}
        << QStringList{"13: 02 00",   "04: 00 00 00 00 00 00 00 00", "06: 01 00 00", "13: 00 00", kNoKeys,
                       "06: 00 00 00"};
}

// Bindings are written to the profile before typing, and QTEST compares the result against the
// row's computer column.
void tst_LinkKeyActions::assignments()
{
    QFETCH(QStringList, bindings);
    QFETCH(QStringList, reports);
    for (const QString &b : bindings)
        bind(m_kb->profile, b);
    type(reports);
    QTEST(computerReports(m_kb->id), "computer");
}

void tst_LinkKeyActions::textIsOnTheClipboardBeforeCtrlV_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    // Non-ASCII text, quotes and a dollar sign must reach the clipboard unchanged.
    const QString plain = QStringLiteral("Grüße, 你好; \"$HOME\"");
    QTest::newRow("as stored") << plain << plain;
    // A profile made elsewhere: an escape would act in the window that has focus.
    QTest::newRow("control characters dropped, tab and line feed kept")
        << QStringLiteral("a\tb\x1B[2J\nc\x07\u0085d") << QStringLiteral("a\tb[2J\ncd");
}

void tst_LinkKeyActions::textIsOnTheClipboardBeforeCtrlV()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    bind(m_kb->profile, QStringLiteral("4:6:") + stored);
    QStringList seenBefore;
    // Records what the computer had received at the moment the clipboard was set; an empty record
    // proves the text was in place before any Ctrl+V report.
    m_kb->actions.onClipboard = [&] { seenBefore = computerReports(m_kb->id); };

    // Pressed, held in a second report, released: the clipboard is set once for the whole press.
    type({"04: 0000040000000000", "04: 0000040000000000", "04: 0000000000000000"});
    QCOMPARE(m_kb->actions.clipboard, QStringList{text});
    QVERIFY(seenBefore.isEmpty());
    QCOMPARE(computerReports(m_kb->id),
             (QStringList{"04: 01 00 19 00 00 00 00 00", "04: 01 00 19 00 00 00 00 00", kNoKeys}));
}

void tst_LinkKeyActions::closeWindowShortcut_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<QStringList>("computer");
    QTest::addColumn<int>("closes");
    // In the program's own window the shortcut closes through the signal and sends no keys;
    // elsewhere it sends Alt+F4 (04 with 3d) while held.
    QTest::newRow("own window: closed by the program") << true << QStringList{kNoKeys, kNoKeys, kNoKeys} << 1;
    QTest::newRow("another window: Alt+F4")
        << false << QStringList{"04: 04 00 3d 00 00 00 00 00", "04: 04 00 3d 00 00 00 00 00", kNoKeys} << 0;
}

void tst_LinkKeyActions::closeWindowShortcut()
{
    QFETCH(bool, ownWindow);
    m_kb->actions.ownWindow = ownWindow;
    bind(m_kb->profile, QStringLiteral("4:9:0"));
    QSignalSpy closes(m_kb->link.get(), &DDeviceKeyboardLink::sigCloseWindowForThis);

    // Pressed, still held in the next report, released.
    type({"04: 0000040000000000", "04: 0000040000000000", "04: 0000000000000000"});
    QTEST(computerReports(m_kb->id), "computer");
    QTEST(int(closes.count()), "closes");
}

void tst_LinkKeyActions::profileSwitchOncePerPress()
{
    // Profile switch to 3: a held repeat does not switch again, so two presses give two signals,
    // and the computer gets only empty key reports.
    bind(m_kb->profile, QStringLiteral("4:7:3"));
    QSignalSpy switches(m_kb->link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    type({"04: 0000040000000000", "04: 0000040000000000", "04: 0000000000000000", "04: 0000040000000000"});
    QCOMPARE(switches.count(), 2);
    QCOMPARE(switches.at(0).at(0).toInt(), 3);
    QCOMPARE(computerReports(m_kb->id), (QStringList{kNoKeys, kNoKeys, kNoKeys, kNoKeys}));
}

void tst_LinkKeyActions::launchOncePerPress()
{
    // Spaces and shell characters in the path must reach the launcher as one unchanged string.
    const QString program = QStringLiteral("/opt/My Tools/run me; rm -rf x");
    bind(m_kb->profile, QStringLiteral("4:8:") + program);
    // Key 5 bound to an empty program launches nothing.
    bind(m_kb->profile, QStringLiteral("5:8:"));
    type({"04: 0000040000000000", "04: 0000040000000000", "04: 0000000000000000", "04: 0000050000000000",
          "04: 0000000000000000"});
    QCOMPARE(m_kb->actions.launched, QStringList{program});
    // One report per input, and key 4 itself never reaches the computer.
    QCOMPARE(computerReports(m_kb->id).size(), 5);
    QVERIFY(!computerReports(m_kb->id).join(QString()).contains(QLatin1String("04: 00 00 04")));
}

void tst_LinkKeyActions::mouseFunctionEndsWithItsKey()
{
    // The assignment changes while the key is held: the button still goes up with the key.
    bind(m_kb->profile, QStringLiteral("4:4:2"));
    // The key goes down while bound to mouse button 2.
    type({"04: 0000040000000000"});
    // Rebinding while held must not change how the release is handled.
    bind(m_kb->profile, QStringLiteral("4:0:30"));
    type({"04: 0000000000000000"});
    // The release still lifts mouse button 2 rather than acting on the new key binding.
    QCOMPARE(computerReports(m_kb->id), (QStringList{"13: 02 00", kNoKeys, "13: 00 00", kNoKeys}));
}

QTEST_GUILESS_MAIN(tst_LinkKeyActions)
#include "tst_LinkKeyActions.moc"
