// SPDX-License-Identifier: GPL-3.0-or-later
// The devices of the device page: rows and links following the enumeration results, the switch
// of the current device, each device's own profile file, the effect lists a device reports, the
// main-page switch and the work mode that reaches a keyboard through its handshake.

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageDevices.h"
#include "DeviceRecord.h"
#include "Emulator.h"
#include "LinkHandClock.h"
#include "MainHidInterFace.h"
#include "xmlInterface.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <atomic>
#include <cstring>

namespace {

// Generous: on a loaded machine a load can take seconds; a wait ends as soon as it is met.
constexpr int kLoadTimeoutMs = 30000;

// Starts from the emulator's default description of the model and replaces only the serial, so two
// keyboards made from it differ in serial alone; the default ZK87A is the model name most records
// below give.
emu::DeviceSpec keyboard(const QByteArray &serial, const QString &model = QStringLiteral("ZK87A"))
{
    emu::DeviceSpec spec = emu::keyboardSpec(model);
    spec.serial = serial;
    return spec;
}

// Gives 32 copies of one character, for example 'a' gives "aaaa…a" of length 32; each test uses a
// different character for each keyboard, so each gets its own profile folder,
// configDir()/ZK87A/<serial>.
QByteArray serialOf(char c)
{
    return QByteArray(32, c);
}

// The profile files the tests look for sit below this folder, by model name and then serial.
QString configDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

// Every folder and file below the user configuration folder.
QStringList configTree()
{
    QStringList entries;
    // Hidden and System entries are included so that anything made below the folder, whatever its
    // attributes, shows up in the snapshot.
    QDirIterator it(configDir(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // QDirIterator gives no fixed order, so the list is sorted to let a snapshot taken before
    // compare equal to one taken after.
    entries.sort();
    return entries;
}

// A page with the XML store and a macro library, as the main window sets it up.
struct PageFixture {
    // Declared before page, so it is built before the page receives a pointer to it and destroyed
    // only after the page, since members are destroyed in reverse order.
    xmlInterface xml;
    QTemporaryDir dir;
    // Kept as a member, so the bytes behind constData() handed to setMacroXml live as long as the
    // fixture; it needs dir, which is declared above it and so is initialised first.
    QByteArray macroPath = QFile::encodeName(dir.filePath(QStringLiteral("macro.xml")));
    DDevicePage page;
    // The macro library and XML store are set before any device record reaches the page, as the
    // tests never call setHidStructInfoList first.
    PageFixture() { page.setMacroXml(macroPath.constData(), &xml); }

    // The main window's part: the new result, then the arrival or removal when the list was built.
    void result(const QList<hidStructInfo> &list, bool inserted)
    {
        // A true return needs nothing more: in keyboardAndMouseAtStart the first list returns true
        // and its rows and links are already there. On false the arrival or removal is passed on
        // separately, with an empty string as the second argument.
        if (!page.setHidStructInfoList(list))
            page.onDeviceListChanged(inserted, QString());
    }
    // Rows are counted as DDeviceListItem descendants of the page, so a removed device's row must
    // leave the object tree; a row that is only hidden would still count.
    QList<DDeviceListItem *> rows() const { return page.findChildren<DDeviceListItem *>(); }
    // The page's own widget of that name: the lighting panel's form inside it reuses some names.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // The page's own form widget: the hosted pages' forms reuse some object names, so a
        // widget inside another of the program's classes is not the one meant.
        for (T *w : page.findChildren<T *>(QLatin1String(name))) {
            // Walks from the widget's parent up to the page; the widget stays the page's own only
            // while every ancestor in between has a class name starting with 'Q'. A QFrame between
            // keeps it; a DDeviceListItem between rejects it.
            bool own = true;
            for (QObject *o = w->parent(); o && o != &page; o = o->parent())
                own = own && QByteArray(o->metaObject()->className()).startsWith('Q');
            if (own)
                return w;
        }
        // Null when no widget has the name or every match sits inside one of the program's own
        // classes.
        return nullptr;
    }
    bool loaded(const QString &path) const
    {
        // All three must hold at once: the device is current, a profile file has been named, and
        // the keyboard area shows page_KeyboardShow rather than page_TipShow, which an empty page
        // shows. The tests poll it with QTRY until it holds or the timeout passes.
        return page.currentHidPath() == path && !page.profileXmlPath().isEmpty()
               && child<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget()
                      == child<QWidget>("page_KeyboardShow");
    }
};

}  // namespace

// Each slot tests one step of a device's life on a fresh page and emulator, waiting with QTRY for
// loads that finish asynchronously.
class tst_DeviceLifecycle : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts with no plugged devices and no reply faults left over from the one before.
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void keyboardAndMouseAtStart();
    void secondKeyboardKeepsTheCurrentFile();
    void removingTheCurrentKeyboard();
    void removingTheOnlyDevice();
    void arrivalAndRemovalInOneResult();
    void pathTakenByAnotherDevice();
    void unsafeSerialStaysInside();
    void lateSerialLoadsWhenItComes();
    void deviceWithoutSerialIsNamed_data();
    void deviceWithoutSerialIsNamed();
    void upgradeHandsTheSerialBack();
    void corruptProfileIsKeptAside();
    void reconnectKeepsTheFile();
    void keyboardEffectLists();
    void mouseEffectLists();
    void mainPageSwitch_data();
    void mainPageSwitch();
    void workModeReachesTheHandshake();
    void unsupportedOnboard();
    void switchingBackAndForthKeepsKeysSafe();
};

// A keyboard record (type 0) and a mouse record (type 1) are given together in the page's first
// list.
void tst_DeviceLifecycle::keyboardAndMouseAtStart()
{
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    // The first list builds rows and links directly, so setHidStructInfoList returns true and
    // onDeviceListChanged is not needed.
    QVERIFY(f.page.setHidStructInfoList({deviceRecord(kb, QStringLiteral("ZK87A"), 0), deviceRecord(mouse, "ZM1", 1)}));
    QCOMPARE(f.rows().size(), 2);
    QCOMPARE(f.page.linkedHidPaths().size(), 2);
    // The keyboard came first; the first device of the other kind becomes current.
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    QVERIFY(f.page.profileXmlPath().startsWith(QFile::encodeName(configDir() + "/ZM1/")));
    // The keyboard is not current, yet its profile file under its model and serial already exists.
    QVERIFY(QFile::exists(configDir() + "/ZK87A/" + serialOf('a') + "/brivexProFile.xml"));
    // Exactly one row may be selected, the current device's; zero or two would fail.
    int selected = 0;
    for (DDeviceListItem *row : f.rows())
        selected += row->isSelected() ? 1 : 0;
    QCOMPARE(selected, 1);
}

// Adding a keyboard of the same kind beside the current one must not take the current device or
// its profile file away.
void tst_DeviceLifecycle::secondKeyboardKeepsTheCurrentFile()
{
    const emu::DeviceId kb1 = emu::plug(keyboard(serialOf('a')));
    PageFixture f;
    f.result({deviceRecord(kb1, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb1)), kLoadTimeoutMs);
    const QByteArray path = f.page.profileXmlPath();

    const emu::DeviceId kb2 = emu::plug(keyboard(serialOf('b')));
    f.result({deviceRecord(kb1, "ZK87A", 0), deviceRecord(kb2, "ZK87A", 0)}, true);
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 2, kLoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(f.page.linkedHidPaths().size(), 2, kLoadTimeoutMs);
    // The absence of a switch cannot be polled, so the test waits a fixed time and then checks
    // that nothing changed.
    QTest::qWait(300);  // a span: a change of the current device, which must not come, has its chance
    QCOMPARE(f.page.currentHidPath(), emu::configurationPath(kb1));
    QCOMPARE(f.page.profileXmlPath(), path);
    QCOMPARE(f.rows().size(), 2);
    QCOMPARE(f.page.linkedHidPaths().size(), 2);
    // No second link for a path already linked, whatever the result repeats.
    DDeviceKeyboardLink *link2 = f.page.deviceLink(emu::configurationPath(kb2));
    // A repeated arrival with no new device must reuse the existing link: the pointer stays the
    // same and no third row appears.
    f.page.onDeviceListChanged(true, QString());
    QCOMPARE(f.page.deviceLink(emu::configurationPath(kb2)), link2);
    QCOMPARE(f.rows().size(), 2);
}

// When the current keyboard goes, the other keyboard, not the mouse, is expected to become
// current.
void tst_DeviceLifecycle::removingTheCurrentKeyboard()
{
    const emu::DeviceId kb1 = emu::plug(keyboard(serialOf('a')));
    const emu::DeviceId kb2 = emu::plug(keyboard(serialOf('b')));
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    const hidStructInfo r1 = deviceRecord(kb1, "ZK87A", 0), r2 = deviceRecord(kb2, "ZK87A", 0),
                        rm = deviceRecord(mouse, "ZM1", 1);
    f.result({r1, r2, rm}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    // The signal the home page sends for a clicked device is emitted directly to make kb1 current.
    emit f.page.sigHomePageDeviceItemClicked(emu::configurationPath(kb1));
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb1)), kLoadTimeoutMs);

    emu::unplug(kb1);
    // The list after removal is passed with inserted false, as a removal.
    f.result({r2, rm}, false);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb2)), kLoadTimeoutMs);
    QVERIFY(f.page.profileXmlPath().contains(serialOf('b')));
    QCOMPARE(f.rows().size(), 2);
    QVERIFY(!f.page.deviceLink(emu::configurationPath(kb1)));
}

// With the last device gone the page falls back to its empty state and must accept a device again
// afterwards.
void tst_DeviceLifecycle::removingTheOnlyDevice()
{
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    emu::unplug(kb);
    f.result({}, false);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.currentHidPath().isEmpty(), kLoadTimeoutMs);
    // The label shows "Profile 1" with a space here, while a freshly made file in
    // corruptProfileIsKeptAside shows "Profile1".
    QCOMPARE(f.child<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile 1"));
    QCOMPARE(f.child<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget(), f.child("page_TipShow"));
    QVERIFY(f.page.currentHidPath().isEmpty());
    QVERIFY(f.rows().isEmpty());
    QVERIFY(f.page.linkedHidPaths().isEmpty());
    // With no current device a send of 64 zero bytes fails instead of going anywhere.
    QVERIFY(!f.page.sendToCurrentDevice(QByteArray(64, 0), false));

    // The next device builds the list again.
    const emu::DeviceId again = emu::plug(keyboard(serialOf('c')));
    f.result({deviceRecord(again, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(again)), kLoadTimeoutMs);
}

// One result holding both a new keyboard and a missing one, passed as a single arrival, must link
// the new one and drop the old one.
void tst_DeviceLifecycle::arrivalAndRemovalInOneResult()
{
    const emu::DeviceId kb1 = emu::plug(keyboard(serialOf('a')));
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    f.result({deviceRecord(kb1, "ZK87A", 0), deviceRecord(mouse, "ZM1", 1)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);

    const emu::DeviceId kb2 = emu::plug(keyboard(serialOf('b')));
    emu::unplug(kb1);
    // Guards the test itself: were the two paths equal, the later link checks could not tell the
    // devices apart.
    QVERIFY(emu::configurationPath(kb2) != emu::configurationPath(kb1));
    f.result({deviceRecord(mouse, "ZM1", 1), deviceRecord(kb2, "ZK87A", 0)}, true);
    QTRY_COMPARE_WITH_TIMEOUT(f.page.linkedHidPaths().size(), 2, kLoadTimeoutMs);
    QVERIFY(f.page.deviceLink(emu::configurationPath(kb2)));
    QVERIFY(!f.page.deviceLink(emu::configurationPath(kb1)));
    QCOMPARE(f.rows().size(), 2);
    // A keyboard arriving while the mouse is current is of the other kind: it becomes current.
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb2)), kLoadTimeoutMs);
}

// A different device appearing at an already linked path must replace the link and row, not reuse
// them.
void tst_DeviceLifecycle::pathTakenByAnotherDevice()
{
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    DDeviceKeyboardLink *before = f.page.deviceLink(emu::configurationPath(kb));

    hidStructInfo other = deviceRecord(kb, "ZK104A", 0);
    // A changed pid together with the model name ZK104A makes the record differ from the one
    // linked at that path.
    other.pid = other.pid + 1;
    f.result({other}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.rows().size() == 1 && f.rows().first()->getHidName() == "ZK104A", kLoadTimeoutMs);
    QCOMPARE(f.page.linkedHidPaths().size(), 1);
    QVERIFY(f.page.deviceLink(emu::configurationPath(kb)) != before);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    QVERIFY(f.page.profileXmlPath().contains("/ZK104A/"));
}

void tst_DeviceLifecycle::unsafeSerialStaysInside()
{
    // A serial made of parent-folder steps; the profile path built from it must still resolve
    // under the ZK87A folder, and nothing may appear at the path the steps point to.
    QByteArray serial = "../../../../../../tmp/zelka-escape";
    const emu::DeviceId kb = emu::plug(keyboard(serial));
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    const QString path = QFile::decodeName(f.page.profileXmlPath());
    // Both sides are cleaned, so "." and ".." parts are resolved before the prefix is compared.
    QVERIFY2(QDir::cleanPath(path).startsWith(QDir::cleanPath(configDir()) + "/ZK87A/"), qPrintable(path));
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zelka-escape")));
}

void tst_DeviceLifecycle::lateSerialLoadsWhenItComes()
{
    // The links' time stands still and the answer waits until the page has been seen without it;
    // it then comes at 3500 ms of the links' time, however long a loaded machine took to get there
    // (the link's own bound is tried with the link alone).
    LinkHandClock linkTime;
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    // The answer to 0x15 is held back for an hour, so it never comes on its own within the test;
    // deliverLateAnswers releases it below.
    emu::setReplyFault(kb, 0x15, emu::ReplyFault::Late, std::chrono::hours(1));
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    // The device is current at once, before any answer, but cannot be sent to until its profile is
    // loaded.
    QCOMPARE(f.page.currentHidPath(), emu::configurationPath(kb));
    QVERIFY(!f.page.sendToCurrentDevice(QByteArray(64, 0), false));  // not usable yet
    // Waiting until the device has received 0x15 ensures the page has been seen without the answer
    // before time moves.
    QVERIFY(emu::waitForCommand(kb, 0x15, std::chrono::milliseconds(kLoadTimeoutMs)));
    linkTime.advance(std::chrono::milliseconds(3500));
    emu::deliverLateAnswers(kb);
    // The bound is the load timeout plus 5000 ms, to leave room for the delivered answer to be
    // processed first.
    QTRY_VERIFY_WITH_TIMEOUT(!f.page.profileXmlPath().isEmpty(), kLoadTimeoutMs + 5000);
    QVERIFY(f.page.profileXmlPath().contains(serialOf('a')));
    QVERIFY(QFile::exists(QFile::decodeName(f.page.profileXmlPath())));
}

void tst_DeviceLifecycle::deviceWithoutSerialIsNamed_data()
{
    QTest::addColumn<int>("deviceType");
    // The expected notice names the device kind, keyboard or mouse, and asks for it to be plugged
    // in again.
    QTest::addColumn<int>("answerAfterMs");  // the device's answer to 0x15 this late; -1: none
    QTest::addColumn<bool>("afterLoadedMouse");
    QTest::addColumn<QString>("notice");

    const QString keyboardNotice =
        QStringLiteral("The keyboard did not give its serial number. Please plug it in again.");
    QTest::newRow("keyboard that never answers") << 0 << -1 << false << keyboardNotice;
    // A 6000 ms answer still yields the notice, so the page must also ignore an answer that comes
    // after its bound.
    QTest::newRow("keyboard that answers at 6000 ms") << 0 << 6000 << false << keyboardNotice;
    QTest::newRow("keyboard that never answers, after a loaded mouse") << 0 << -1 << true << keyboardNotice;
    QTest::newRow("mouse that never answers")
        << 1 << -1 << false << QStringLiteral("The mouse did not give its serial number. Please plug it in again.");
}

// A device whose serial number does not come within the inquiry's bound has no folder: the page
// says so and to plug it in again, and nothing is made or read for it, then or later.
void tst_DeviceLifecycle::deviceWithoutSerialIsNamed()
{
    QFETCH(int, deviceType);
    QFETCH(int, answerAfterMs);
    QFETCH(bool, afterLoadedMouse);
    QFETCH(QString, notice);

    const QString model = deviceType == 0 ? QStringLiteral("ZK87A") : QStringLiteral("ZM1");
    // Counted in the transport's thread, before the link takes them; made before that thread
    // starts, and outlives it.
    std::atomic<int> answers{0};
    PageFixture f;
    QList<hidStructInfo> list;
    if (afterLoadedMouse) {
        const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
        list << deviceRecord(mouse, "ZM1", 1);
        f.result(list, true);
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    }
    // Taken after any mouse folder has been made, so only what the serial-less device causes would
    // change it.
    const QStringList treeBefore = configTree();
    const emu::DeviceId id = emu::plug(deviceType == 0 ? keyboard(serialOf('a')) : emu::mouseSpec());
    if (answerAfterMs < 0)
        emu::setReplyFault(id, 0x15, emu::ReplyFault::NoReply);
    else
        emu::setReplyFault(id, 0x15, emu::ReplyFault::Late, std::chrono::milliseconds(answerAfterMs));
    const QString hidPath = emu::configurationPath(id);
    list << deviceRecord(id, model, deviceType);
    f.result(list, true);
    DDeviceKeyboardLink *link = f.page.deviceLink(hidPath);
    QVERIFY(link);
    // A direct connection runs the lambda in the transport's thread, hence the atomic counter; the
    // link as context ends the connection when the link is destroyed.
    QObject::connect(
        link->getHidInterface(), &MainHidInterFace::sigHidSnGetOver, link, [&answers] { ++answers; },
        Qt::DirectConnection);

    auto *toast = f.page.findChild<CbNotice *>();
    QTRY_COMPARE_WITH_TIMEOUT(toast->text(), notice, kLoadTimeoutMs);
    QVERIFY(!toast->isHidden());
    QCOMPARE(f.page.currentHidPath(), hidPath);
    // Only for a late answer: its timeout adds the answer's delay to the load timeout so the
    // answer has time to arrive.
    if (answerAfterMs >= 0) {
        QTRY_COMPARE_WITH_TIMEOUT(answers.load(), 1, answerAfterMs + kLoadTimeoutMs);
        // Taken after the answer: its echo shows the link and the page have had it.
        emu::injectKeys(id, 0, {4});
        QTRY_VERIFY_WITH_TIMEOUT(!emu::computerVisible(id).isEmpty(), kLoadTimeoutMs);
    }

    // Even after a late answer nothing is made or sent: no profile file, an empty link serial, an
    // unchanged folder tree, no 0x16 command and the device's stored serial left as plugged.
    QVERIFY(f.page.profileXmlPath().isEmpty());
    QVERIFY(link->getSerialNumber().isEmpty());
    QCOMPARE(configTree(), treeBefore);
    QVERIFY(emu::writtenCommand(id, 0x16).isEmpty());
    QCOMPARE(emu::storedSerial(id), emu::spec(id).serial);

    // Opening the device page again says it again.
    QTRY_VERIFY_WITH_TIMEOUT(toast->isHidden(), kLoadTimeoutMs);
    f.page.loadFirstDevice();
    QVERIFY(!toast->isHidden());
    QCOMPARE(toast->text(), notice);
}

void tst_DeviceLifecycle::upgradeHandsTheSerialBack()
{
    // 32 characters, the same length serialOf gives.
    const QByteArray old = "0123456789abcdef0123456789abcdef";
    // Plugged with an empty serial, as a device after an upgrade; the page is told the old serial
    // before the device's record arrives.
    const emu::DeviceId kb = emu::plug(keyboard(QByteArray()));
    PageFixture f;
    f.page.setHidUpgradeInfo(true, emu::configurationPath(kb), QString::fromLatin1(old));
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(!emu::writtenCommand(kb, 0x16).isEmpty(), kLoadTimeoutMs);
    // The first 0x16 command written to the device must carry the old serial's bytes.
    QVERIFY(emu::writtenCommand(kb, 0x16).first().data.contains(old));
}

void tst_DeviceLifecycle::corruptProfileIsKeptAside()
{
    const QString folder = configDir() + "/ZK87A/" + serialOf('a');
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(folder + "/brivexProFile.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file cut off inside an element, so it cannot be parsed.
        file.write("<Parameters profileIndex=\"1\"><config");
    }
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    PageFixture f;
    // The page in front names the device's file itself (one not shown leaves it to the window).
    f.page.show();
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    // The unreadable file is moved aside under a suffixed name, exactly one such file, and the
    // notice names it, so the user can find it.
    const QStringList aside = QDir(folder).entryList({QStringLiteral("brivexProFile.xml.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(f.page.findChild<CbNotice *>()->text().contains(aside.first()));
    // A fresh default profile replaces it, whose first configuration is named "Profile1".
    QCOMPARE(f.child<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile1"));
}

void tst_DeviceLifecycle::reconnectKeepsTheFile()
{
    const QString folder = configDir() + "/ZK87A/" + serialOf('a');
    QVERIFY(QDir().mkpath(folder));
    // profileIndex 2 selects the second configuration, so the label must show "Games" rather than
    // "Profile1".
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"2\">"
                               "<config index=\"1\" name=\"Profile1\" /><config index=\"2\" name=\"Games\" />"
                               "</Parameters>\n";
    {
        QFile file(folder + "/brivexProFile.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    QCOMPARE(f.child<QLabel>("label_currentProfileName")->text(), QStringLiteral("Games"));
    QFile file(folder + "/brivexProFile.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Loading an existing, readable file leaves its bytes exactly as written.
    QCOMPARE(file.readAll(), content);
}

void tst_DeviceLifecycle::keyboardEffectLists()
{
    emu::DeviceSpec spec = keyboard(serialOf('a'));
    // The device reports these key light effects and none for the side lights; the page shows only
    // the buttons of reported effects.
    spec.keyLights.effects = {0, 13, 16, 77};
    spec.sideLights.effects = {};
    const emu::DeviceId kb = emu::plug(spec);
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    QVERIFY(!f.child("toolButton_Static")->isHidden());
    QVERIFY(!f.child("toolButton_Fireworks")->isHidden());
    QVERIFY(!f.child("toolButton_CustomLed")->isHidden());
    QVERIFY(!f.child("toolButton_MusicalRhythm")->isHidden());
    for (const char *hidden : {"toolButton_Breath", "toolButton_Wave", "toolButton_MouseDPI", "toolButton_Cross"})
        QVERIFY2(f.child(hidden)->isHidden(), hidden);
    QVERIFY(f.child("frame_19")->isHidden());
}

void tst_DeviceLifecycle::mouseEffectLists()
{
    emu::DeviceSpec spec = emu::mouseSpec();
    // Two lists for the mouse's lights, checked the same way as the keyboard's: reported effects
    // shown, the rest hidden.
    spec.aroundLights.effects = {4, 7};
    spec.scrollLights.effects = {3};
    const emu::DeviceId mouse = emu::plug(spec);
    PageFixture f;
    f.result({deviceRecord(mouse, "ZM1", 1)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    QVERIFY(!f.child("toolButton_Snack")->isHidden());
    QVERIFY(!f.child("toolButton_MouseDPI")->isHidden());
    QVERIFY(!f.child("toolButton_MouseScrollAndLogoDPI")->isHidden());
    for (const char *hidden : {"toolButton_Static", "toolButton_Radar", "toolButton_CustomLed",
                               "toolButton_MusicalRhythm", "toolButton_MouseScrollAndLogoStatic"})
        QVERIFY2(f.child(hidden)->isHidden(), hidden);
}

void tst_DeviceLifecycle::mainPageSwitch_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("frame6Height");
    QTest::addColumn<QString>("devicePage");
    // Each row gives the device kind, the button clicked, the height frame_6 must then be limited
    // to and the page shown in stackedWidget_DeviceChang.
    QTest::newRow("keyboard keys") << 0 << "pushButton_Custom" << 200 << "page_deviceShow";
    QTest::newRow("mouse keys") << 1 << "pushButton_Custom" << 240 << "page_deviceShow";
    QTest::newRow("mouse lighting") << 1 << "pushButton_Led" << 100 << "page_MouseLight";
}

void tst_DeviceLifecycle::mainPageSwitch()
{
    QFETCH(int, deviceType);
    QFETCH(QString, button);
    QFETCH(int, frame6Height);
    QFETCH(QString, devicePage);
    const emu::DeviceId id = emu::plug(deviceType == 0 ? keyboard(serialOf('a')) : emu::mouseSpec());
    PageFixture f;
    f.result({deviceRecord(id, deviceType == 0 ? "ZK87A" : "ZM1", deviceType)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(id)), kLoadTimeoutMs);
    f.page.findChild<QPushButton *>(button)->click();
    QCOMPARE(f.child("frame_6")->maximumHeight(), frame6Height);
    QCOMPARE(f.child<QStackedWidget>("stackedWidget_DeviceChang")->currentWidget()->objectName(), devicePage);
}

// Clicking between on-board and app mode must reach the keyboard's host mode, make and reuse the
// on-board files, and be undone when another device becomes current.
void tst_DeviceLifecycle::workModeReachesTheHandshake()
{
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0), deviceRecord(mouse, "ZM1", 1)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    emit f.page.sigHomePageDeviceItemClicked(emu::configurationPath(kb));
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
    // The mode switch frame is visible for the keyboard.
    QVERIFY(!f.child("frame_HidDeviceTypeChang")->isHidden());

    // The on-board files are expected in the same folder as the device's profile file.
    const QString folder = QFileInfo(QFile::decodeName(f.page.profileXmlPath())).absolutePath();
    f.child<QPushButton>("pushButton_OnboardMode")->click();
    QTRY_COMPARE_WITH_TIMEOUT(emu::hostMode(kb), 1, kLoadTimeoutMs);
    for (const char *name : {"/brivexOnboardProFile.xml", "/OnboardDefaultProFile.xml", "/OnboardFN1ProFile.xml"})
        QVERIFY2(QFile::exists(folder + name), name);
    // In on-board mode toolButton_Text is hidden; back in app mode it shows again.
    QVERIFY(f.child("toolButton_Text")->isHidden());
    QFile list(folder + "/brivexOnboardProFile.xml");
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray first = list.readAll();
    list.close();
    // The first on-board entry writes a list containing "NewConfig1".
    QVERIFY(first.contains("NewConfig1"));

    f.child<QPushButton>("pushButton_AppMode")->click();
    QTRY_COMPARE_WITH_TIMEOUT(emu::hostMode(kb), 0, kLoadTimeoutMs);
    QVERIFY(!f.child("toolButton_Text")->isHidden());

    // The second entry reads what the first made.
    f.child<QPushButton>("pushButton_OnboardMode")->click();
    QTRY_COMPARE_WITH_TIMEOUT(emu::hostMode(kb), 1, kLoadTimeoutMs);
    QVERIFY(list.open(QIODevice::ReadOnly));
    // Identical bytes show the second entry read the list without rewriting it.
    QCOMPARE(list.readAll(), first);
    list.close();

    // Another device becoming current puts every link back in PC mode.
    emit f.page.sigHomePageDeviceItemClicked(emu::configurationPath(mouse));
    QTRY_COMPARE_WITH_TIMEOUT(emu::hostMode(kb), 0, kLoadTimeoutMs);
}

// For a mouse, clicking on-board mode must leave app mode checked and never set host mode 1.
void tst_DeviceLifecycle::unsupportedOnboard()
{
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    f.result({deviceRecord(mouse, "ZM1", 1)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    f.child<QPushButton>("pushButton_OnboardMode")->click();
    QVERIFY(f.child<QPushButton>("pushButton_AppMode")->isChecked());
    // A switch that must not come cannot be polled for, so the test waits a fixed span first.
    QTest::qWait(1600);  // a span: a switch to on-board mode, which must not come, has its chance
    QVERIFY(emu::hostMode(mouse) != 1);
}

void tst_DeviceLifecycle::switchingBackAndForthKeepsKeysSafe()
{
    // The key views are rebuilt on every switch; the links and engines must never keep the old buttons.
    const emu::DeviceId kb = emu::plug(keyboard(serialOf('a')));
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    PageFixture f;
    f.result({deviceRecord(kb, "ZK87A", 0), deviceRecord(mouse, "ZM1", 1)}, true);
    QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    // Two rounds of switching rebuild the key views four times before any input arrives.
    for (int round = 0; round < 2; ++round) {
        emit f.page.sigHomePageDeviceItemClicked(emu::configurationPath(kb));
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(kb)), kLoadTimeoutMs);
        emit f.page.sigHomePageDeviceItemClicked(emu::configurationPath(mouse));
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(emu::configurationPath(mouse)), kLoadTimeoutMs);
    }
    // A key press (0x04) followed by an empty report releases it; the mouse button goes down and
    // up.
    emu::injectKeys(kb, 0, {0x04});
    emu::injectKeys(kb, 0, {});
    emu::injectMouse(mouse, 1, 0);
    emu::injectMouse(mouse, 0, 0);
    QTest::qWait(200);  // a span: the input reaches the links, which must not touch an old button
    // The test passes if input after the switches is taken without crashing and both rows remain.
    QCOMPARE(f.rows().size(), 2);
}

// Creates the application object and runs every private slot in order; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_DeviceLifecycle)
#include "tst_DeviceLifecycle.moc"
