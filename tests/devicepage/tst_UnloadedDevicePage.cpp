// SPDX-License-Identifier: GPL-3.0-or-later
// The device page of a device that is not loaded, in the main window over emulated devices: a
// keyboard or mouse whose serial number does not come shows its own kind's tool tabs and nothing
// to click that needs a loaded device, and a note on the page, whole within the window and
// readable in every theme, says why and what to do; switching to a loaded device and back, a
// serial number that comes late, or the device plugged in again gives the loaded page.

#include "ArrowWidget.h"
#include "Contrast.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "DMousePage.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FirstEnumeration.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "LinkHandClock.h"
#include "QtLinguist.h"
#include "SmallestMainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMetaEnum>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
// Generous: on a loaded machine a load can take seconds; a wait ends as soon as it is met.
constexpr int kTimeoutMs = 30000;
constexpr int kKeyA = 4;  // the key code of A

// How a device answers the serial-number inquiry; Absent: not plugged in.
enum Serial { Absent, Answers, Missing };

const char *const kToolTabs[] = {"pushButton_Performance", "pushButton_CustomList", "pushButton_MousePerformance",
                                 "pushButton_MouseDpiConfig", "pushButton_SoftKeyboard"};

QStringList kindTabs(int deviceType)
{
    if (deviceType == 0)
        return {"pushButton_Performance", "pushButton_CustomList", "pushButton_SoftKeyboard"};
    return {"pushButton_MousePerformance", "pushButton_MouseDpiConfig", "pushButton_SoftKeyboard"};
}

QString unloadedNote(int deviceType, bool missing)
{
    const char *text = nullptr;
    if (deviceType == 0)
        text = missing ? "The keyboard is not loaded: it did not give its serial number, under which its settings are "
                         "kept. Please plug it in again."
                       : "The keyboard is not loaded yet: it has not given its serial number.";
    else
        text = missing ? "The mouse is not loaded: it did not give its serial number, under which its settings are "
                         "kept. Please plug it in again."
                       : "The mouse is not loaded yet: it has not given its serial number.";
    return QCoreApplication::translate("DDevicePage", text);
}

struct Window {
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;
    QMap<int, emu::DeviceId> devices;  // by device type

    // Plugs in the devices, shows the window at its smallest size and opens the device page from
    // the first device's card. Empty when that worked; otherwise what failed.
    QString open(Serial keyboard, Serial mouse, std::chrono::milliseconds keyboardLate = 0ms)
    {
        plug(0, keyboard, keyboardLate);
        plug(1, mouse);
        if (const QString failed = showSmallestMainWindow(window, kTimeoutMs); !failed.isEmpty())
            return failed;
        page = window->findChild<DDevicePage *>();
        if (!page || !QTest::qWaitFor([this] { return page->linkedHidPaths().size() == devices.size(); }, kTimeoutMs))
            return QStringLiteral("the devices were not linked");
        emit window->findChild<DHomePage *>()->sigHomePage(path(devices.firstKey()));
        return {};
    }
    void plug(int deviceType, Serial serial, std::chrono::milliseconds late = 0ms)
    {
        if (serial == Absent)
            return;
        emu::DeviceSpec spec = deviceType == 0 ? emu::keyboardSpec(QStringLiteral("ZK87A")) : emu::mouseSpec();
        if (deviceType == 0)
            spec.serial = QByteArray(32, 'k');
        const emu::DeviceId id = emu::plug(spec);
        devices[deviceType] = id;
        if (serial == Missing)
            emu::setReplyFault(id, 0x15, emu::ReplyFault::NoReply);
        else if (late > 0ms)
            emu::setReplyFault(id, 0x15, emu::ReplyFault::Late, late);
    }
    QString path(int deviceType) const { return emu::configurationPath(devices.value(deviceType)); }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    QFrame *note() const { return child<QFrame>("frame_NotLoaded"); }
    QLabel *noteText() const { return child<QLabel>("label_NotLoaded"); }
    // A click on the device's tab in the device list.
    void clickTab(int deviceType)
    {
        for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>()) {
            if (row->getHidPath() == path(deviceType))
                QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
        }
    }
    // The device is current and its load is over: loaded, or told to be without a serial number.
    bool settled(int deviceType, Serial serial) const
    {
        return QTest::qWaitFor(
            [&] {
                const DDeviceKeyboardLink *link = page->deviceLink(path(deviceType));
                if (page->currentHidPath() != path(deviceType) || !link)
                    return false;
                return serial == Missing ? link->isSerialNumberMissing() : !page->profileXmlPath().isEmpty();
            },
            kTimeoutMs);
    }
    QStringList visibleTabs() const
    {
        QStringList tabs;
        for (const char *name : kToolTabs) {
            if (child(name)->isVisible())
                tabs << QLatin1String(name);
        }
        return tabs;
    }
    // Nothing to click: hidden, or there but disabled.
    bool unusable(const char *name) const
    {
        const QWidget *w = child(name);
        return w && (!w->isVisible() || !w->isEnabled());
    }
    QWidget *deviceView(int deviceType) const
    {
        return deviceType == 0 ? static_cast<QWidget *>(page->findChild<keyboardPage *>())
                               : static_cast<QWidget *>(page->findChild<DMousePage *>());
    }

    // The page of a device that is not loaded: its kind's tabs, the note whole within the window
    // and nothing that acts on a loaded device.
    void verifyUnloaded(int deviceType, bool missing) const
    {
        QCOMPARE(page->currentHidPath(), path(deviceType));
        QVERIFY(page->isVisible());
        QCOMPARE(visibleTabs(), kindTabs(deviceType));
        for (const QString &tab : kindTabs(deviceType))
            QVERIFY2(!child(tab.toLatin1().constData())->isEnabled(), qPrintable(tab));
        QVERIFY(note() && noteText());
        QVERIFY(note()->isVisible());
        QCOMPARE(noteText()->text(), unloadedNote(deviceType, missing));
        QVERIFY(noteText()->wordWrap());
        QVERIFY2(noteText()->height() >= noteText()->heightForWidth(noteText()->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(noteText()->height())
                                .arg(noteText()->heightForWidth(noteText()->width()))));
        const QRect inWindow(note()->mapTo(window.get(), QPoint()), note()->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(inWindow.x())
                                                                   .arg(inWindow.y())
                                                                   .arg(inWindow.width())
                                                                   .arg(inWindow.height())));
        for (const char *name :
             {"label_currentProfileName", "pushButton_Custom", "pushButton_Led", "pushButton_AppMode",
              "pushButton_OnboardMode", "checkBox_LightSynchronize", "frame_Custom", "stackedWidget_Tool"})
            QVERIFY2(unusable(name), name);
        QWidget *view = deviceView(deviceType);
        QVERIFY(view);
        QVERIFY(!view->isEnabled());
        QVERIFY(!page->sendToCurrentDevice(QByteArray(64, 0), false));
        if (deviceType == 0)
            verifyKeysDoNotAnswer();
    }
    // The pointer over a key of the picture: no hover card, no outline.
    void verifyKeysDoNotAnswer() const
    {
        auto *view = page->findChild<keyboardPage *>();
        QVERIFY(view);
        keyboardButCustom *key = view->getKeyButtonMap().value(kKeyA);
        QVERIFY(key);
        const QImage before = key->grab().toImage();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(key, &enter);
        const ArrowWidget *card = view->keyTipPopup();
        QVERIFY2(!card || !card->isVisible(), "a hover card shows");
        QVERIFY2(key->grab().toImage() == before, "the key is outlined");
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(key, &leave);
    }
    // The loaded page: its kind's tabs, all of them usable, the profile's name, the view to click
    // and no note.
    void verifyLoaded(int deviceType) const
    {
        QCOMPARE(page->currentHidPath(), path(deviceType));
        QVERIFY(!page->profileXmlPath().isEmpty());
        QCOMPARE(visibleTabs(), kindTabs(deviceType));
        for (const QString &tab : kindTabs(deviceType))
            QVERIFY2(child(tab.toLatin1().constData())->isEnabled(), qPrintable(tab));
        QVERIFY(!note() || note()->isHidden());
        QVERIFY(child("label_currentProfileName")->isVisible());
        QVERIFY(!child<QLabel>("label_currentProfileName")->text().isEmpty());
        for (const char *name : {"pushButton_Custom", "pushButton_Led", "stackedWidget_Tool"}) {
            QVERIFY2(child(name)->isVisible(), name);
            QVERIFY2(child(name)->isEnabled(), name);
        }
        QVERIFY(deviceView(deviceType)->isEnabled());
    }
};

// What the device page shows at each of its paints, checked as it paints: the faults found, each
// once.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<QString(const DDevicePage *)> check)
        : m_check(std::move(check))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    QStringList faults;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        for (const QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget()) {
            if (const auto *page = qobject_cast<const DDevicePage *>(w)) {
                ++paints;
                const QString fault = m_check(page);
                if (!fault.isEmpty() && !faults.contains(fault))
                    faults << fault;
                break;
            }
        }
        return false;
    }

private:
    std::function<QString(const DDevicePage *)> m_check;
};

// The text colour against the panel colour of a picture of the note: the panel is the colour
// at its inner edge, the text the pixel furthest from it.
double noteContrast(const QImage &image, QColor *text, QColor *panel)
{
    *panel = image.pixelColor(4, image.height() / 2);
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double ratio = contrastRatio(c, *panel);
            if (ratio > best) {
                best = ratio;
                *text = c;
            }
        }
    }
    return best;
}

}  // namespace

class tst_UnloadedDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR)); }
    void init() { emu::reset(); }
    void cleanup()
    {
        linguist->loadLanguage(QtLinguist::English);
        DDataManager::getInstance()->loadThemeConfig(0);
        emu::reset();
    }

    void switchingShowsTheCurrentDevicesPage_data();
    void switchingShowsTheCurrentDevicesPage();
    void lateSerialLoadsThePage();
    void lateSerialPageFromItsFirstFrame();
    void pluggedInAgainLoadsThePage();
    void noteFollowsThemeAndLanguage();

private:
    std::unique_ptr<QtLinguist> linguist;
};

void tst_UnloadedDevicePage::switchingShowsTheCurrentDevicesPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<QList<int>>("visits");  // the device types whose tabs are clicked, in order

    QTest::newRow("keyboard without serial")
        << int(QtLinguist::English) << int(Missing) << int(Absent) << QList<int>{0};
    QTest::newRow("mouse without serial") << int(QtLinguist::English) << int(Absent) << int(Missing) << QList<int>{1};
    QTest::newRow("both without serial, German")
        << int(QtLinguist::German) << int(Missing) << int(Missing) << QList<int>{0, 1, 0};
    QTest::newRow("both without serial, Arabic")
        << int(QtLinguist::Arabic) << int(Missing) << int(Missing) << QList<int>{1, 0};
    QTest::newRow("loaded keyboard, mouse without serial, and back")
        << int(QtLinguist::English) << int(Answers) << int(Missing) << QList<int>{0, 1, 0, 1};
    QTest::newRow("loaded mouse, keyboard without serial, and back, German")
        << int(QtLinguist::German) << int(Missing) << int(Answers) << QList<int>{1, 0, 1, 0};
}

// Each device's page as the device is: a click on a device's tab shows its kind's tabs only, and
// the note and nothing to click while it is not loaded, whatever was shown before.
void tst_UnloadedDevicePage::switchingShowsTheCurrentDevicesPage()
{
    QFETCH(int, language);
    QFETCH(int, keyboard);
    QFETCH(int, mouse);
    QFETCH(QList<int>, visits);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    Window w;
    const QString failed = w.open(Serial(keyboard), Serial(mouse));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QMap<int, Serial> serials{{0, Serial(keyboard)}, {1, Serial(mouse)}};

    for (int i = 0; i < visits.size(); ++i) {
        const int type = visits.at(i);
        w.clickTab(type);
        QVERIFY2(w.settled(type, serials.value(type)), qPrintable(QString::number(i)));
        if (serials.value(type) == Missing)
            w.verifyUnloaded(type, true);
        else
            w.verifyLoaded(type);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at visit %1").arg(i)));
    }
}

// A keyboard whose serial number comes late, yet within the inquiry's bound: the page says it is
// not loaded while it waits, then shows the keyboard loaded.
void tst_UnloadedDevicePage::lateSerialLoadsThePage()
{
    // The links' time stands still and the answer waits until the page has been seen waiting; it
    // then comes at 3500 ms of the links' time, however long a loaded machine took to get there.
    LinkHandClock linkTime;
    Window w;
    const QString failed = w.open(Answers, Absent, std::chrono::hours(1));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QTRY_VERIFY_WITH_TIMEOUT(w.page->currentHidPath() == w.path(0) && w.note()->isVisibleTo(w.page)
                                 && w.noteText()->text() == unloadedNote(0, false) && w.unusable("pushButton_Custom")
                                 && !w.deviceView(0)->isEnabled(),
                             kTimeoutMs);
    QVERIFY(emu::waitForCommand(w.devices.value(0), 0x15, std::chrono::milliseconds(kTimeoutMs)));
    linkTime.advance(3500ms);
    emu::deliverLateAnswers(w.devices.value(0));
    QVERIFY(w.settled(0, Answers));
    w.verifyLoaded(0);
}

// The keyboard's page opened at once while its serial number comes late, beside a mouse that
// answers: at every paint the page shows the keyboard's own name and only what a keyboard not
// loaded yet allows, never another device or the form's own texts; once loaded it looks as a load
// on time does (the Performance tab, the key panel closed).
void tst_UnloadedDevicePage::lateSerialPageFromItsFirstFrame()
{
    LinkHandClock linkTime;
    Window w;
    w.plug(0, Answers, std::chrono::hours(1));
    w.plug(1, Answers);
    const QString keyboard = w.path(0);
    QString productName;
    QString likeName;
    PaintWatch watch([&](const DDevicePage *page) -> QString {
        const auto child = [page](const char *name) { return page->findChild<QWidget *>(QLatin1String(name)); };
        const auto shown = [&](const char *name) { return child(name) && child(name)->isVisible(); };
        const auto text = [&](const char *name) { return static_cast<QLabel *>(child(name))->text(); };
        const bool loaded = !page->profileXmlPath().isEmpty();
        if (!page->currentHidPath().isEmpty() && page->currentHidPath() != keyboard)
            return QStringLiteral("another device is current: ") + page->currentHidPath();
        if (!shown("page_KeyboardShow"))
            return {};
        if (shown("label_ProductName") && text("label_ProductName") != productName)
            return QStringLiteral("product name \"%1\"").arg(text("label_ProductName"));
        if (shown("label_DeviceName") && text("label_DeviceName") != likeName)
            return QStringLiteral("device name \"%1\"").arg(text("label_DeviceName"));
        if (shown("pushButton_MousePerformance") || shown("pushButton_MouseDpiConfig"))
            return QStringLiteral("a mouse's tab");
        if (shown("frame_NotLoaded") && text("label_NotLoaded").isEmpty())
            return QStringLiteral("an empty note");
        if (!loaded && !shown("frame_NotLoaded"))
            return QStringLiteral("not loaded, without its note");
        if (!loaded && shown("label_currentProfileName"))
            return QStringLiteral("profile name \"%1\" while not loaded").arg(text("label_currentProfileName"));
        if (!loaded && shown("frame_HidDeviceTypeChang"))
            return QStringLiteral("the mode row while not loaded");
        return {};
    });

    // The window's first enumeration; the keyboard's card is clicked as soon as the page has a
    // link for it, while the page still builds its list.
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [] { return false; };
    w.window = std::make_unique<DMainWidget>(options);
    w.window->move(0, 0);
    w.window->resize(1280, 715);
    w.window->show();
    QTimer click;
    click.setInterval(5);
    connect(&click, &QTimer::timeout, this, [&] {
        w.page = w.window->findChild<DDevicePage *>();
        if (!w.page || !w.page->linkedHidPaths().contains(keyboard))
            return;
        for (const DDeviceListItem *row : w.page->findChildren<DDeviceListItem *>()) {
            if (row->getHidPath() == keyboard) {
                productName = row->getProductName();
                likeName = row->getLikeName();
            }
        }
        click.stop();
        emit w.window->findChild<DHomePage *>()->sigHomePage(keyboard);
    });
    click.start();
    QTRY_VERIFY_WITH_TIMEOUT(!click.isActive(), kTimeoutMs);
    QVERIFY(!likeName.isEmpty());
    QVERIFY(firstEnumeration::applied(*w.window));
    QTRY_VERIFY_WITH_TIMEOUT(w.page->currentHidPath() == keyboard && w.note()->isVisible(), kTimeoutMs);
    QVERIFY(emu::waitForCommand(w.devices.value(0), 0x15, std::chrono::milliseconds(kTimeoutMs)));
    linkTime.advance(3500ms);
    emu::deliverLateAnswers(w.devices.value(0));
    QVERIFY(w.settled(0, Answers));
    w.verifyLoaded(0);
    // The loaded page painted too.
    const int paints = watch.paints;
    w.page->update();
    QTRY_VERIFY_WITH_TIMEOUT(watch.paints > paints, kTimeoutMs);
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QStringLiteral("; "))));
    QVERIFY(w.child("frame_Custom")->isHidden());
    QCOMPARE(w.child<QStackedWidget>("stackedWidget_Tool")->currentWidget(), w.child("page_Performance"));
    QVERIFY(w.child<QAbstractButton>("pushButton_Performance")->isChecked());
    QVERIFY(w.child<QAbstractButton>("pushButton_Custom")->isChecked());
}

// A keyboard without a serial number plugged in again, now giving it: the loaded page.
void tst_UnloadedDevicePage::pluggedInAgainLoadsThePage()
{
    Window w;
    const QString failed = w.open(Missing, Absent);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(w.settled(0, Missing));
    w.verifyUnloaded(0, true);
    if (QTest::currentTestFailed())
        return;

    const emu::DeviceSpec spec = emu::spec(w.devices.value(0));
    emu::unplug(w.devices.value(0));
    QTRY_VERIFY_WITH_TIMEOUT(w.page->currentHidPath().isEmpty(), kTimeoutMs);
    w.devices[0] = emu::plug(spec);
    QVERIFY(w.settled(0, Answers));
    w.verifyLoaded(0);
}

// The note reads on its panel in every theme, and takes the language the user picks meanwhile.
void tst_UnloadedDevicePage::noteFollowsThemeAndLanguage()
{
    Window w;
    const QString failed = w.open(Missing, Absent);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(w.settled(0, Missing));
    QVERIFY(w.note() && w.note()->isVisible());
    const char *const names[] = {"Dark", "Light", "Blue", "Pink", "Other"};
    for (int theme = 0; theme < 5; ++theme) {
        DDataManager::getInstance()->loadThemeConfig(theme);
        w.window->onChangAppTheme(theme);
        QColor text;
        QColor panel;
        const double ratio = noteContrast(w.note()->grab().toImage(), &text, &panel);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                              .arg(QLatin1String(names[theme]), text.name(), panel.name())
                                              .arg(ratio, 0, 'f', 2)));
    }

    QVERIFY(linguist->loadLanguage(QtLinguist::German));
    w.window->omUpdataAllUI();
    QVERIFY(unloadedNote(0, true).startsWith(QLatin1String("Die Tastatur")));
    w.verifyUnloaded(0, true);
}

QTEST_MAIN(tst_UnloadedDevicePage)
#include "tst_UnloadedDevicePage.moc"
