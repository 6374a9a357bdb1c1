// SPDX-License-Identifier: GPL-3.0-or-later
// The hook handles over a stand-in input hook: who receives, the held-key table, the key and
// mouse events as signalled, and starts that fail.

#include "FakeInputHook.h"
#include "InputHookFactory.h"
#include "WindowsHookInterface.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int kA = 30;  // kernel key codes
constexpr int kB = 48;
// Enter and kPadEnter both come out as virtual key 13; pad Enter is signalled with scan code 28
// and the extended bit set in the fourth field.
constexpr int kEnter = 28;
constexpr int kPadEnter = 96;
// kHenkan and kYen both come out as virtual key 255; the scan code, 125 for kYen, is what tells
// them apart.
constexpr int kHenkan = 92;
constexpr int kYen = 124;
}  // namespace

class tst_WindowsHookInterface : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyHandleReceives();
    void anyStopEndsTheCapture();
    void destroyedHandleIsNeverCalled();
    void heldKeySignalsOnce();
    void keysSharingAVirtualKeyAreApart();
    void releaseOfAKeyHeldBeforeStart();
    void modeFourKeepsHeldKeys();
    void keyBeyondTheTableIsSignalled();
    void failedStartThenGoodStart();
    void limitedStartIsReported();
    void keyFields_data();
    void keyFields();
    void mouseMessages_data();
    void mouseMessages();

private:
    // Set by the maker from init when the factory builds its hook, and null until something asks
    // the factory for one, which is why failedStartThenGoodStart calls instance() before touching
    // it.
    FakeInputHook *m_fake = nullptr;
};

void tst_WindowsHookInterface::init()
{
    // Each hook the factory builds is a fake whose address lands in m_fake, so the test body
    // presses keys and buttons on the same object the handles listen to.
    InputHookFactory::setMaker([this] { return m_fake = new FakeInputHook; });
}

void tst_WindowsHookInterface::cleanup()
{
    // An empty maker and a null pointer keep the next test function from driving a fake left over
    // from this one.
    InputHookFactory::setMaker({});
    m_fake = nullptr;
}

void tst_WindowsHookInterface::everyHandleReceives()
{
    WindowsHookInterface first;
    WindowsHookInterface last;
    QSignalSpy firstKeys(&first, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QSignalSpy lastKeys(&last, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QSignalSpy firstMouse(&first, &WindowsHookInterface::sigMouseRecviveStream);
    QSignalSpy lastMouse(&last, &WindowsHookInterface::sigMouseRecviveStream);

    // Only last is started, yet both spies count one key and one mouse event, so events go to
    // every live handle and not only to the one that called startHook.
    QCOMPARE(last.startHook(2), 1);  // whichever starts, both hear, whatever their order
    m_fake->press(kA);
    m_fake->button(1, true);
    QCOMPARE(firstKeys.count(), 1);
    QCOMPARE(lastKeys.count(), 1);
    QCOMPARE(firstMouse.count(), 1);
    QCOMPARE(lastMouse.count(), 1);
    QCOMPARE(firstKeys.at(0), lastKeys.at(0));
    // Stopping through the other handle works because the capture is shared, as
    // anyStopEndsTheCapture also checks.
    first.stopHook();
}

void tst_WindowsHookInterface::anyStopEndsTheCapture()
{
    WindowsHookInterface a;
    WindowsHookInterface b;
    QCOMPARE(a.startHook(1), 1);
    QCOMPARE(b.startHook(3), 1);  // already running: nothing more
    // starts counts real starts of the fake, so the second startHook returned 1 without starting
    // it again.
    QCOMPARE(m_fake->starts, 1);
    // One handle's stop ends the shared capture even though the other handle started it.
    QCOMPARE(b.stopHook(), 1);
    QVERIFY(!m_fake->isRunning());
    QCOMPARE(a.stopHook(), 1);  // stopping a stopped capture is fine
}

void tst_WindowsHookInterface::destroyedHandleIsNeverCalled()
{
    WindowsHookInterface survivor;
    QSignalSpy survivorKeys(&survivor, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    auto gone = std::make_unique<WindowsHookInterface>();
    QCOMPARE(gone->startHook(1), 1);
    // The handle that started the capture is destroyed while the capture keeps running.
    gone.reset();
    m_fake->press(kA);  // would reach freed memory with a plain pointer (the sanitizer build sees it)
    m_fake->release(kA);
    m_fake->button(3, true);
    // Press and release reach the survivor; the mouse button adds nothing to a key spy, hence 2.
    QCOMPARE(survivorKeys.count(), 2);

    // A receiver that deletes a later handle during the emission: that handle is not signalled.
    auto *later = new WindowsHookInterface;
    QSignalSpy laterKeys(later, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    // later is the connection's context, so deleting it inside the slot also drops this
    // connection; its own delivery of the same press must then be skipped.
    connect(&survivor, &WindowsHookInterface::sigKeyboardRecviveStreamEX, later, [&later] {
        delete later;
        later = nullptr;
    });
    m_fake->press(kA);
    QVERIFY(!later);
    QCOMPARE(laterKeys.count(), 0);
    // survivor still gets the new press: the 2 earlier events plus this one.
    QCOMPARE(survivorKeys.count(), 3);
    survivor.stopHook();
}

void tst_WindowsHookInterface::heldKeySignalsOnce()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(hook.startHook(1), 1);
    // The first press goes out as a down; the two repeats find kA already in the held table and
    // are not signalled.
    m_fake->press(kA);
    m_fake->press(kA);  // a repeat that reached us
    m_fake->press(kA);
    QCOMPARE(WindowsHookInterface::pressedKeyCodes(), QList<int>{kA});
    m_fake->release(kA);
    QCOMPARE(keys.count(), 2);
    // Fields are virtual key, scan code, down flag and a flag word: 0 on this down, 128 on the
    // release.
    QCOMPARE(keys.at(0), (QVariantList{65, 30, 1, 0}));
    QCOMPARE(keys.at(1), (QVariantList{65, 30, 0, 128}));
    QVERIFY(WindowsHookInterface::pressedKeyCodes().isEmpty());
    hook.stopHook();
}

void tst_WindowsHookInterface::keysSharingAVirtualKeyAreApart()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(hook.startHook(1), 1);
    m_fake->press(kEnter);
    m_fake->press(kPadEnter);  // both virtual-key 13, told apart by the extended bit
    m_fake->press(kHenkan);
    m_fake->press(kYen);  // both virtual-key 255, told apart by the scan code
    QCOMPARE(keys.count(), 4);
    // Only the pad Enter carries 1 in its fourth field, the extended bit.
    QCOMPARE(keys.at(1), (QVariantList{13, 28, 1, 1}));
    QCOMPARE(keys.at(3), (QVariantList{255, 125, 1, 0}));
    m_fake->release(kPadEnter);
    // Releasing kPadEnter removes only its own entry: the table keys on the kernel code rather
    // than the shared virtual key, and keeps press order.
    QCOMPARE(WindowsHookInterface::pressedKeyCodes(), (QList<int>{kEnter, kHenkan, kYen}));
    hook.stopHook();
}

void tst_WindowsHookInterface::releaseOfAKeyHeldBeforeStart()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(hook.startHook(1), 1);
    m_fake->press(kA);
    // kB was never in the held table, yet its release is still signalled with the up flag 128.
    m_fake->release(kB);  // went down before the start
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(1), (QVariantList{66, 48, 0, 128}));
    // A release of a key the table does not hold leaves the table as it was.
    QCOMPARE(WindowsHookInterface::pressedKeyCodes(), QList<int>{kA});
    hook.stopHook();
}

void tst_WindowsHookInterface::modeFourKeepsHeldKeys()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(hook.startHook(1), 1);
    m_fake->press(kA);
    // Stopping leaves kA in the held table, which the mode 4 start below reuses.
    hook.stopHook();

    // Mode 4 keeps the held table across the start, so the next kA press is taken for a repeat and
    // not signalled.
    QCOMPARE(hook.startHook(4), 1);
    m_fake->press(kA);  // still held: a repeat
    QCOMPARE(keys.count(), 1);
    hook.stopHook();

    // A mode 1 start clears the table, so kA counts as newly pressed.
    QCOMPARE(hook.startHook(1), 1);
    m_fake->press(kA);  // forgotten: a fresh down
    QCOMPARE(keys.count(), 2);
    // The third field is 1, marking the new event as a down.
    QCOMPARE(keys.at(1).at(2).toInt(), 1);
    hook.stopHook();
}

void tst_WindowsHookInterface::keyBeyondTheTableIsSignalled()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(hook.startHook(1), 1);
    // Presses codes 1 to capacity+1, one more key than the table holds; all are signalled, but
    // only the first capacity are kept, the last kept being code capacity.
    const int capacity = WindowsHookInterface::kPressedKeyCapacity;
    for (int code = 1; code <= capacity + 1; ++code)
        m_fake->press(code);
    QCOMPARE(keys.count(), capacity + 1);
    QCOMPARE(WindowsHookInterface::pressedKeyCodes().size(), capacity);
    QCOMPARE(WindowsHookInterface::pressedKeyCodes().last(), capacity);
    // The extra key is not remembered: its repeat counts again, its release is still signalled.
    m_fake->press(capacity + 1);
    QCOMPARE(keys.count(), capacity + 2);
    m_fake->release(1);
    // Releasing code 1 frees a slot and the rest move forward, so code 2 is now first.
    QCOMPARE(WindowsHookInterface::pressedKeyCodes().size(), capacity - 1);
    QCOMPARE(WindowsHookInterface::pressedKeyCodes().first(), 2);
    hook.stopHook();
}

void tst_WindowsHookInterface::failedStartThenGoodStart()
{
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    // instance() runs the maker from init, so m_fake exists before startHook and the failure can
    // be armed on it.
    InputHookFactory::instance();  // made now so the test can set it up
    // The next start of the fake fails; startHook reports it as 0, and the status and reason come
    // from the fake.
    m_fake->failStarts = 1;
    QCOMPARE(hook.startHook(1), 0);
    QVERIFY(!m_fake->isRunning());
    QCOMPARE(WindowsHookInterface::startStatus(), WindowsHookInterface::StartStatus::Failed);
    QCOMPARE(WindowsHookInterface::startReason(), QStringLiteral("told to fail"));

    // failStarts is used up, so the retry starts the fake and reports Full.
    QCOMPARE(hook.startHook(1), 1);
    QVERIFY(m_fake->isRunning());
    QCOMPARE(WindowsHookInterface::startStatus(), WindowsHookInterface::StartStatus::Full);
    m_fake->press(kA);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(hook.stopHook(), 1);
    QVERIFY(!m_fake->isRunning());
}

void tst_WindowsHookInterface::limitedStartIsReported()
{
    WindowsHookInterface hook;
    InputHookFactory::instance();
    // A fake that starts with Limited status still makes startHook return 1; status and reason are
    // passed through as set here.
    m_fake->status = InputHook::Status::Limited;
    m_fake->reason = QStringLiteral("own windows only");
    QCOMPARE(hook.startHook(1), 1);
    QCOMPARE(WindowsHookInterface::startStatus(), WindowsHookInterface::StartStatus::Limited);
    QCOMPARE(WindowsHookInterface::startReason(), QStringLiteral("own windows only"));
    hook.stopHook();
}

void tst_WindowsHookInterface::keyFields_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QVariantList>("signalled");
    // Expected fields are virtual key, scan code, down flag and flags, where 128 marks an up and 1
    // the extended bit, so right Ctrl up gives 128 + 1 = 129.
    QTest::newRow("letter down") << 16 << true << QVariantList{81, 16, 1, 0};
    QTest::newRow("letter up") << 16 << false << QVariantList{81, 16, 0, 128};
    QTest::newRow("right Ctrl down") << 97 << true << QVariantList{163, 29, 1, 1};
    QTest::newRow("right Ctrl up") << 97 << false << QVariantList{163, 29, 0, 129};
    QTest::newRow("pad Enter up") << 96 << false << QVariantList{13, 28, 0, 129};
    // A code with no mapping is still signalled, with virtual key and scan code both 0.
    QTest::newRow("unknown key") << 200 << true << QVariantList{0, 0, 1, 0};
}

void tst_WindowsHookInterface::keyFields()
{
    QFETCH(int, code);
    QFETCH(bool, down);
    QFETCH(QVariantList, signalled);
    WindowsHookInterface hook;
    QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    quint32 timeSeen = 0;
    // eventTime is read inside the emission, so it must already hold the time of the event being
    // signalled.
    connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
            [&] { timeSeen = WindowsHookInterface::eventTime(); });
    QCOMPARE(hook.startHook(1), 1);
    // The fake stamps the event with this time, and the slot must see exactly that value.
    m_fake->key(code, down, 4000000123u);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0), signalled);
    QCOMPARE(timeSeen, 4000000123u);
    hook.stopHook();
}

void tst_WindowsHookInterface::mouseMessages_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("message");  // 0: nothing signalled
    QTest::addColumn<int>("recordButton");
    QTest::addColumn<int>("wheelDelta");
    // Per the row names: 1, 2 and 3 are left, middle and right; 4 and 5 are wheel steps sent as
    // one message with delta +120 or -120; 8 and 9 are back and forward, told apart by
    // recordButton 1 or 2. A wheel release and button 6 give no signal.
    QTest::newRow("left down") << 1 << true << 513 << 0 << 0;
    QTest::newRow("left up") << 1 << false << 514 << 0 << 0;
    QTest::newRow("right down") << 3 << true << 516 << 0 << 0;
    QTest::newRow("right up") << 3 << false << 517 << 0 << 0;
    QTest::newRow("middle down") << 2 << true << 519 << 0 << 0;
    QTest::newRow("middle up") << 2 << false << 520 << 0 << 0;
    QTest::newRow("wheel away") << 4 << true << 522 << 0 << 120;
    QTest::newRow("wheel towards") << 5 << true << 522 << 0 << -120;
    QTest::newRow("wheel release") << 4 << false << 0 << 0 << 0;
    QTest::newRow("back down") << 8 << true << 523 << 1 << 0;
    QTest::newRow("forward up") << 9 << false << 524 << 2 << 0;
    QTest::newRow("sideways wheel") << 6 << true << 0 << 0 << 0;
}

void tst_WindowsHookInterface::mouseMessages()
{
    QFETCH(int, button);
    QFETCH(bool, down);
    QFETCH(int, message);
    QFETCH(int, recordButton);
    QFETCH(int, wheelDelta);
    WindowsHookInterface hook;
    int calls = 0;
    int seenCode = -1;
    WPARAM seenMessage = 0;
    HookMouseRecord seen;
    // The slot copies the record out of LPARAM; the fake's event is at 640, 480 with time 77.
    connect(&hook, &WindowsHookInterface::sigMouseRecviveStream, this, [&](int nCode, WPARAM w, LPARAM l) {
        ++calls;
        seenCode = nCode;
        seenMessage = w;
        seen = *reinterpret_cast<const HookMouseRecord *>(l);  // valid during the emission
    });
    QCOMPARE(hook.startHook(1), 1);
    m_fake->button(button, down, 640, 480, 77);
    hook.stopHook();
    // Rows with message 0 expect no emission at all, so nothing else is checked.
    if (message == 0) {
        QCOMPARE(calls, 0);
        return;
    }
    QCOMPARE(calls, 1);
    // nCode is 0 for every signalled mouse event.
    QCOMPARE(seenCode, 0);
    QCOMPARE(int(seenMessage), message);
    QCOMPARE(seen.x, 640);
    QCOMPARE(seen.y, 480);
    QCOMPARE(seen.button, recordButton);
    QCOMPARE(seen.wheelDelta, wheelDelta);
    QCOMPARE(seen.time, 77u);
}

QTEST_MAIN(tst_WindowsHookInterface)
#include "tst_WindowsHookInterface.moc"
