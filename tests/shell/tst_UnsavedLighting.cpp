// SPDX-License-Identifier: GPL-3.0-or-later
// Painted per-key lighting in the main window with an emulated keyboard and mouse: every way out
// of the lighting panel asks about the unsaved paint, every time; Save stores the paint into the
// custom light being edited (in use or not), sends the keyboard the colours painted (not the
// preview's dimmed frame of them) and keeps them on the keys; Discard leaves the profile file as
// it was, byte for byte.

#include "ColorWheelTool.h"
#include "CommandQueueDrain.h"
#include "DCustomLightListItem.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DTipInfoDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FirstEnumeration.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "profileListItem.h"
#include "SavePromptAnswers.h"
#include "SettingsTestSupport.h"
#include "sideLightButtonCustom.h"
#include "WaitFor.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Generous: on a loaded machine a device load can take seconds; a wait ends as soon as it is met.
constexpr int kLoadTimeoutMs = 30000;
constexpr int kKeyW = 26;
constexpr int kKeyA = 4;
constexpr int kKeyS = 22;

// The profile files of the devices shown: removed after each test, so each starts from the defaults.
QList<QByteArray> g_profileFiles;

QByteArray readFile(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LightingWindow {
    xmlInterface xml;
    emu::DeviceId keyboard = emu::plug(keyboardSpec());
    emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;

    static emu::DeviceSpec keyboardSpec()
    {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = QByteArray(32, 'a');
        return spec;
    }

    // The window on the device page with the keyboard current, its custom lighting shown.
    bool open()
    {
        DMainWidget::StartOptions options = emulatedStartOptions();
        options.trayAvailable = [] { return true; };
        window = std::make_unique<DMainWidget>(options);
        if (!firstEnumeration::applied(*window))
            QTest::qFail("the first enumeration was not applied", __FILE__, __LINE__);
        window->resize(1280, 715);
        window->show();
        page = window->findChild<DDevicePage *>();
        child<QPushButton>(window.get(), "pushButton_Device")->click();
        const QString keyboardPath = emu::configurationPath(keyboard);
        if (!QTest::qWaitFor([&] { return !path().isEmpty() && !page->currentHidPath().isEmpty(); }, kLoadTimeoutMs)) {
            qWarning() << "no device shown";
            return false;
        }
        if (page->currentHidPath() != keyboardPath) {
            for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>()) {
                if (row->getHidPath() == keyboardPath)
                    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
            }
            if (!QTest::qWaitFor([&] { return page->currentHidPath() == keyboardPath && !path().isEmpty(); },
                                 kLoadTimeoutMs)) {
                qWarning() << "the keyboard is not shown:" << page->currentHidPath();
                return false;
            }
        }
        g_profileFiles.append(path());
        return showCustomLighting();
    }
    // The custom effect chosen; only the painting after it is the change under test here.
    bool showCustomLighting()
    {
        child<QPushButton>(page, "pushButton_Led")->click();
        child<QAbstractButton>(page, "toolButton_CustomLed")->click();
        page->clearLightChanged();
        if (!onLightingPanel() || rows().size() != 5) {
            qWarning() << "lighting panel" << onLightingPanel() << "rows" << rows().size();
            return false;
        }
        return true;
    }
    QByteArray path() const { return page->profileXmlPath(); }
    QStringList selectedProfiles() const
    {
        QStringList selected;
        for (profileListItem *row : page->findChildren<profileListItem *>()) {
            if (row->isSelected())
                selected.append(row->profileIndex());
        }
        return selected;
    }
    QList<DCustomLightListItem *> rows() const
    {
        // The rows of the list now; rows of an earlier reload may still wait for deletion.
        QList<DCustomLightListItem *> list;
        auto *layout = page->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_39"));
        for (int i = 0; layout && i < layout->count(); ++i) {
            if (auto *row = qobject_cast<DCustomLightListItem *>(layout->itemAt(i)->widget()))
                list.append(row);
        }
        std::sort(list.begin(), list.end(), [](DCustomLightListItem *a, DCustomLightListItem *b) {
            return a->getCustomLightIndex() < b->getCustomLightIndex();
        });
        return list;
    }
    keyboardButCustom *key(int keyCode) const
    {
        return page->findChild<keyboardPage *>()->getKeyButtonMap().value(keyCode, nullptr);
    }
    // Chooses the custom light, selects the keys and paints them with a colour swatch.
    void paint(int row, const QList<int> &keys, const QColor &color)
    {
        QTest::mouseClick(rows().at(row), Qt::LeftButton, {}, QPoint(5, 5));
        for (int code : keys)
            key(code)->click();
        // A swatch of the colour chosen: the selected keys take it.
        auto *tool = page->findChild<ColorWheelTool *>();
        QVERIFY(QMetaObject::invokeMethod(tool, "onColorItemSelcSignal", Q_ARG(QColor, color)));
    }
    // The cell of the key in the key matrix, as the 0x09 packets carry it.
    int cell(int keyCode) const { return page->findChild<keyboardPage *>()->getKeyButtons().indexOf(key(keyCode)); }
    bool painted(int keyCode, const QColor &color) const
    {
        // The preview shows the colour dimmed by the effect's brightness: the same hue, not black.
        const QColor shown = key(keyCode)->getKeyColor().toHsv();
        const QColor wanted = color.toHsv();
        return shown.value() > 0 && shown.hsvHue() == wanted.hsvHue()
               && shown.hsvSaturation() == wanted.hsvSaturation();
    }
    bool onDevicePage() const
    {
        auto *main = child<QStackedWidget>(window.get(), "stackedWidget_Main");
        return window->isVisible() && main->currentWidget() == child<QWidget>(window.get(), "page_Device");
    }
    bool onLightingPanel() const
    {
        return onDevicePage() && page->currentHidPath() == emu::configurationPath(keyboard)
               && child<QStackedWidget>(page, "stackedWidget_CustomAll")->currentWidget()
                      == child<QWidget>(page, "page_CustomLed")
               && child<QPushButton>(page, "pushButton_Led")->isChecked();
    }
    // Every report queued for the keyboard so far has reached it; its log starts empty here.
    bool startLog() const
    {
        if (!drain::commandsWritten(page->deviceLink(emu::configurationPath(keyboard)), keyboard))
            return false;
        emu::clearWritten(keyboard);
        return true;
    }
    QList<CustomLedItemInfo> storedKeys(int row)
    {
        QList<CustomLedItemInfo> items;
        xml.getCustomLedItems(path().constData(), "1", QByteArray::number(row).constData(), &items);
        return items;
    }
    QString usingState(int row)
    {
        QList<CustomLedInfo> leds;
        xml.getCustomLeds(path().constData(), "1", &leds);
        return row < leds.size() ? QString::fromLatin1(leds.at(row).isUsing) : QString();
    }
};

}  // namespace

class tst_UnsavedLighting : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        emu::reset();
        QFile::remove(userIniPath());
    }
    void cleanup()
    {
        emu::reset();
        for (const QByteArray &path : qAsConst(g_profileFiles))
            QFile::remove(QFile::decodeName(path));
        g_profileFiles.clear();
    }

    void everyWayOutAsks_data();
    void everyWayOutAsks();
    void paintSurvivesProfilePanelAndRail();
    void switchKeyWhileAsked();
    void saveStoresTheEditedRow_data();
    void saveStoresTheEditedRow();
    void promptDimsTheKeyView_data();
    void promptDimsTheKeyView();
    void arrivalOfTheOtherDevice_data();
    void arrivalOfTheOtherDevice();
    void secondCloseWhileAsked_data();
    void secondCloseWhileAsked();
};

void tst_UnsavedLighting::everyWayOutAsks_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("key panel") << QStringLiteral("key panel");
    QTest::newRow("another custom light") << QStringLiteral("custom light");
    QTest::newRow("MACRO") << QStringLiteral("macro");
    QTest::newRow("HOME") << QStringLiteral("home");
    QTest::newRow("mouse tab") << QStringLiteral("mouse");
    QTest::newRow("another profile") << QStringLiteral("profile");
    QTest::newRow("Quit from the tray") << QStringLiteral("tray quit");
    QTest::newRow("Quit from the title bar") << QStringLiteral("title quit");
    QTest::newRow("profile panel") << QStringLiteral("profile panel");
    // Alt+F4: ends the program even when the close button would only hide the window in the tray.
    QTest::newRow("window manager's close") << QStringLiteral("window close");
    QTest::newRow("switch-profile key") << QStringLiteral("switch key");
}

void tst_UnsavedLighting::everyWayOutAsks()
{
    QFETCH(QString, way);
    LightingWindow w;
    QVERIFY(w.open());
    const bool toProfile2 = way == QLatin1String("profile") || way == QLatin1String("switch key");
    if (toProfile2) {
        QMetaObject::invokeMethod(w.page, "on_pushButton_Add_clicked");
        QTRY_COMPARE(w.page->findChildren<profileListItem *>().size(), 2);
        QCOMPARE(w.selectedProfiles(), QStringList{QStringLiteral("1")});
        QVERIFY(w.showCustomLighting());
    }
    // The keyboard's Escape (not a key painted here) switches to profile 2.
    constexpr int kKeyEscape = 41;
    if (way == QLatin1String("switch key"))
        QVERIFY(w.xml.addKeyMapItem(w.path().constData(), "1", "41", "Esc", "7", "1", "0", "2"));
    if (way == QLatin1String("title quit") || way == QLatin1String("window close")) {
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), way == QLatin1String("window close"));
    }
    // The file of the profile painted; a way out may show another one.
    const QByteArray file = w.path();
    const QByteArray before = readFile(file);
    QVERIFY(!before.isEmpty());
    const QColor green(0, 255, 0);
    w.paint(3, {kKeyW, kKeyA}, green);
    QVERIFY(w.painted(kKeyW, green));

    // Close keeps everything as it is, and the next try asks again.
    SavePromptAnswers answers(w.window.get());
    const auto leave = [&] {
        if (way == QLatin1String("key panel")) {
            child<QPushButton>(w.page, "pushButton_Custom")->click();
        } else if (way == QLatin1String("custom light")) {
            QTest::mouseClick(w.rows().at(1), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (way == QLatin1String("macro")) {
            child<QPushButton>(w.window.get(), "pushButton_Macro")->click();
        } else if (way == QLatin1String("home")) {
            child<QPushButton>(w.window.get(), "pushButton_Home")->click();
        } else if (way == QLatin1String("mouse")) {
            for (DDeviceListItem *row : w.page->findChildren<DDeviceListItem *>()) {
                if (row->getHidPath() == emu::configurationPath(w.mouse))
                    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
            }
        } else if (way == QLatin1String("profile")) {
            for (profileListItem *row : w.page->findChildren<profileListItem *>()) {
                if (!row->isSelected())
                    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
            }
        } else if (way == QLatin1String("tray quit")) {
            for (QAction *action : w.window->findChildren<QAction *>()) {
                if (action->text() == DMainWidget::tr("Quit(&Q)"))
                    action->trigger();
            }
        } else if (way == QLatin1String("profile panel")) {
            QTest::mouseClick(child<QLabel>(w.page, "label_currentProfileName"), Qt::LeftButton);
        } else if (way == QLatin1String("window close")) {
            // As the window manager closes it: a close event to the window on the screen.
            QCloseEvent close;
            QCoreApplication::sendEvent(w.window->windowHandle(), &close);
            QCOMPARE(close.isAccepted(), !w.window->isVisible());
        } else if (way == QLatin1String("switch key")) {
            // The question comes once the key's report has been handled.
            const int asked = answers.shown;
            emu::injectKeys(w.keyboard, 0, {quint8(kKeyEscape)});
            emu::injectKeys(w.keyboard, 0, {});
            QTRY_VERIFY_WITH_TIMEOUT(answers.shown > asked, kLoadTimeoutMs);
        } else {
            child<QPushButton>(w.window.get(), "pushButton_Close")->click();
        }
    };

    for (int round = 1; round <= 2; ++round) {
        leave();
        QCOMPARE(answers.shown, round);
        QVERIFY(w.onLightingPanel());
        QVERIFY(w.painted(kKeyW, green));
        QVERIFY(w.rows().at(3)->isSelected());
        QCOMPARE(readFile(file), before);
        QVERIFY(emu::openHandleCount(w.keyboard) > 0);
    }

    // Discard goes on and leaves the file as it was.
    answers.button = QStringLiteral("pushButton_Discard");
    leave();
    QCOMPARE(answers.shown, 3);
    QByteArray after = readFile(file);
    if (way == QLatin1String("custom light")) {
        // The lighting panel stays, showing the other custom light as stored.
        QVERIFY(w.rows().at(1)->isSelected() && !w.rows().at(3)->isSelected());
        QVERIFY(!w.painted(kKeyA, green));
    } else if (toProfile2) {
        // The lighting of profile 2 is shown; the file records only that choice.
        QCOMPARE(w.selectedProfiles(), QStringList{QStringLiteral("2")});
        after.replace("<Parameters profileIndex=\"2\">", "<Parameters profileIndex=\"1\">");
    } else if (way == QLatin1String("profile panel")) {
        // The panel opens; the rail's light icon then shows the lighting as stored, with nothing
        // left to ask about.
        QCOMPARE(child<QStackedWidget>(w.page, "stackedWidget_CustomAll")->currentWidget(),
                 child<QWidget>(w.page, "page_ProfileOperate"));
        child<QPushButton>(w.page, "pushButton_Led")->click();
        QVERIFY(w.onLightingPanel());
        QCOMPARE(answers.shown, 3);
        QVERIFY(!w.painted(kKeyW, green));
    } else {
        QVERIFY(!w.onLightingPanel());
    }
    QCOMPARE(after, before);
    if (way.endsWith(QLatin1String("quit")))
        QCOMPARE(emu::openHandleCount(w.keyboard), 0);
}

// The way out that dropped the paint: the profile panel, then the rail's light icon reloading the
// lighting as stored, then the title bar's close quitting. The paint stays through each until the
// user answers, and each asks.
void tst_UnsavedLighting::paintSurvivesProfilePanelAndRail()
{
    LightingWindow w;
    QVERIFY(w.open());
    {
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    }
    const QByteArray before = readFile(w.path());
    const QColor green(0, 255, 0);
    w.paint(3, {kKeyW, kKeyA}, green);
    SavePromptAnswers answers(w.window.get());
    QTest::mouseClick(child<QLabel>(w.page, "label_currentProfileName"), Qt::LeftButton);
    QCOMPARE(answers.shown, 1);
    child<QPushButton>(w.page, "pushButton_Led")->click();
    QCOMPARE(answers.shown, 2);
    QVERIFY(w.onLightingPanel());
    QVERIFY(w.painted(kKeyW, green) && w.painted(kKeyA, green));
    QVERIFY(w.page->isLightChanged());
    child<QPushButton>(w.window.get(), "pushButton_Close")->click();
    QCOMPARE(answers.shown, 3);
    QVERIFY(w.window->isVisible());
    QVERIFY(w.painted(kKeyW, green));
    QCOMPARE(readFile(w.path()), before);
}

// A switch-profile key pressed while the question is up asks nothing more and switches nothing:
// the question shown is the one answered, and its Close keeps the paint.
void tst_UnsavedLighting::switchKeyWhileAsked()
{
    LightingWindow w;
    QVERIFY(w.open());
    QMetaObject::invokeMethod(w.page, "on_pushButton_Add_clicked");
    QTRY_COMPARE(w.page->findChildren<profileListItem *>().size(), 2);
    QVERIFY(w.showCustomLighting());
    QVERIFY(w.xml.addKeyMapItem(w.path().constData(), "1", "41", "Esc", "7", "1", "0", "2"));
    const QColor green(0, 255, 0);
    w.paint(3, {kKeyW, kKeyA}, green);
    QSignalSpy switches(w.page->deviceLink(emu::configurationPath(w.keyboard)),
                        &DDeviceKeyboardLink::sigCustomEventChangProfile);

    // The key panel's button asks; while it asks, Escape is pressed, and once the switch it asks
    // for has had its turn (queued before the answer), the question is closed.
    QPointer<DTipInfoDia> asked;
    bool closing = false;
    QTimer look;
    look.setInterval(10);
    connect(&look, &QTimer::timeout, [&] {
        for (DTipInfoDia *dialog : w.window->findChildren<DTipInfoDia *>()) {
            if (!dialog->isVisible())
                continue;
            if (!asked) {
                asked = dialog;
                emu::injectKeys(w.keyboard, 0, {41});
                emu::injectKeys(w.keyboard, 0, {});
            } else if (!switches.isEmpty() && !closing) {
                closing = true;
                QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")),
                                   &QPushButton::click);
            }
        }
    });
    look.start();
    child<QPushButton>(w.page, "pushButton_Custom")->click();
    look.stop();
    QVERIFY(closing);
    QVERIFY(w.onLightingPanel());
    QVERIFY(w.painted(kKeyW, green));
    QVERIFY(w.page->isLightChanged());
    QCOMPARE(w.selectedProfiles(), QStringList{QStringLiteral("1")});
}

void tst_UnsavedLighting::saveStoresTheEditedRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("slot");
    QTest::newRow("in use (Alphabets)") << 0 << QStringLiteral("Using") << 0;
    QTest::newRow("not in use (Custom 4)") << 3 << QStringLiteral("UnUsing") << 2;
}

void tst_UnsavedLighting::saveStoresTheEditedRow()
{
    QFETCH(int, row);
    QFETCH(QString, state);
    QFETCH(int, slot);
    LightingWindow w;
    QVERIFY(w.open());
    const int keysBefore = w.storedKeys(row).size();
    const QColor green(0, 255, 0);
    w.paint(row, {kKeyW, kKeyA}, green);
    // The preview has drawn the paint dimmed by the effect's brightness.
    QTRY_VERIFY(w.painted(kKeyW, green) && w.key(kKeyW)->getKeyColor().green() < 255);
    QVERIFY(w.startLog());

    SavePromptAnswers answers(w.window.get());
    answers.button = QStringLiteral("pushButton_SaveChanged");
    child<QPushButton>(w.page, "pushButton_Custom")->click();
    QCOMPARE(answers.shown, 1);
    // The keyboard gets the colours painted, into the row's slot, then the effect.
    QVERIFY(emu::waitForCommand(w.keyboard, 0x07, std::chrono::milliseconds(kLoadTimeoutMs)));
    const QVector<emu::WrittenReport> packets = emu::writtenCommand(w.keyboard, 0x09);
    QCOMPARE(packets.size(), 8);
    for (int code : {kKeyW, kKeyA}) {
        const int at = w.cell(code);
        QVERIFY(at >= 0);
        const QByteArray &packet = packets.at(at / 18).data;
        QCOMPARE(int(uchar(packet.at(2))), slot);
        const int offset = 6 + (at % 18) * 3;
        QCOMPARE(QColor(uchar(packet.at(offset)), uchar(packet.at(offset + 1)), uchar(packet.at(offset + 2))), green);
    }
    // Saved into the row being edited; the row keeps its state and the paint stays on the keys.
    const QList<CustomLedItemInfo> stored = w.storedKeys(row);
    QVERIFY(stored.size() >= 2);
    QVERIFY(stored.size() >= keysBefore);
    int greenKeys = 0;
    for (const CustomLedItemInfo &item : stored) {
        const int code = QByteArray(item.keyCode).toInt();
        if ((code == kKeyW || code == kKeyA) && item.colorR == 0 && item.colorG == 255 && item.colorB == 0)
            ++greenKeys;
    }
    QCOMPARE(greenKeys, 2);
    QCOMPARE(w.usingState(row), state);
    QVERIFY(w.onLightingPanel());
    QVERIFY(w.painted(kKeyW, green));
    QVERIFY(w.painted(kKeyA, green));

    // Painting again is a new unsaved change: the next way out asks again.
    const QByteArray saved = readFile(w.path());
    w.paint(row, {kKeyS}, QColor(0, 0, 255));
    answers.button = QStringLiteral("pushButton_Discard");
    child<QPushButton>(w.window.get(), "pushButton_Macro")->click();
    QCOMPARE(answers.shown, 2);
    QVERIFY(!w.onDevicePage());
    QCOMPARE(readFile(w.path()), saved);
}

void tst_UnsavedLighting::promptDimsTheKeyView_data()
{
    QTest::addColumn<QString>("effect");
    QTest::newRow("Static") << QStringLiteral("toolButton_Static");
    QTest::newRow("Wave (running)") << QStringLiteral("toolButton_Wave");
}

// The prompt's mask lies over the whole window, the key view included: with the prompt open the
// view shows the keyboard's picture and the keys dimmed like the rest of the page, whether the
// effect stands still or runs.
void tst_UnsavedLighting::promptDimsTheKeyView()
{
    QFETCH(QString, effect);
    LightingWindow w;
    QVERIFY(w.open());
    w.page->findChild<QAbstractButton *>(effect)->click();
    QVERIFY(w.page->isLightChanged());
    keyboardPage *view = nullptr;
    const auto shownView = [&] {
        view = nullptr;
        for (keyboardPage *shown : w.page->findChildren<keyboardPage *>()) {
            if (shown->isVisible())
                view = shown;
        }
        return view;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownView(), kLoadTimeoutMs);

    const auto place = [&] { return QRect(view->mapTo(w.window.get(), QPoint(0, 0)), view->size()); };
    QRect area;
    QVERIFY2(waitFor::steady(place, kLoadTimeoutMs, &area), "the page's layout does not settle");
    const auto screen = [&] { return w.window->screen()->grabWindow(w.window->winId()).toImage().copy(area); };
    QRegion keys;
    for (keyboardButCustom *key : view->getKeyButtons()) {
        if (!key->isHidden())
            keys += key->geometry();
    }
    for (sideLightButtonCustom *led : view->getSideLightButtons()) {
        if (!led->isHidden())
            keys += led->geometry();
    }
    // What the page shows between the keys, drawn whole (the keys' light may run).
    const auto between = [&] {
        QImage image = screen();
        QPainter painter(&image);
        for (const QRect &key : keys)
            painter.fillRect(key, Qt::black);
        return image;
    };
    QImage open;
    QVERIFY2(waitFor::steady(between, kLoadTimeoutMs, &open), "the page does not settle");

    // Two looks at the view while the prompt is up, a few preview frames apart; then Close.
    QList<QImage> masked;
    QTimer look;
    look.setInterval(150);
    connect(&look, &QTimer::timeout, [&] {
        for (DTipInfoDia *dialog : w.window->findChildren<DTipInfoDia *>()) {
            if (!dialog->isVisible())
                continue;
            masked.append(screen());
            if (masked.size() == 2)
                dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        }
    });
    look.start();
    child<QPushButton>(w.window.get(), "pushButton_Macro")->click();
    look.stop();
    QCOMPARE(masked.size(), 2);
    QVERIFY(w.onDevicePage());

    // The mask: rgba(10, 10, 10, 120) over what the page shows.
    const auto dimmed = [](QRgb below) {
        const auto channel = [](int c) { return (c * 135 + 10 * 120 + 127) / 255; };
        return qRgb(channel(qRed(below)), channel(qGreen(below)), channel(qBlue(below)));
    };
    const auto close = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
    };
    for (const QImage &shot : qAsConst(masked)) {
        QCOMPARE(shot.size(), open.size());
        int plate = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb seen = shot.pixel(x, y);
                if (keys.contains(QPoint(x, y))) {
                    // A key's light lies under the mask: no channel brighter than the mask lets through.
                    QVERIFY2(qMax(qRed(seen), qMax(qGreen(seen), qBlue(seen))) <= 141,
                             qPrintable(QStringLiteral("key at (%1, %2) is %3 over the mask")
                                            .arg(x)
                                            .arg(y)
                                            .arg(QColor(seen).name())));
                    continue;
                }
                ++plate;
                QVERIFY2(close(seen, dimmed(open.pixel(x, y))),
                         qPrintable(QStringLiteral("(%1, %2) shows %3 for %4 dimmed")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(seen).name(), QColor(open.pixel(x, y)).name())));
            }
        }
        QVERIFY(plate > area.width() * 10);
    }
}

void tst_UnsavedLighting::arrivalOfTheOtherDevice_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("lighting not saved") << true;
    QTest::newRow("nothing unsaved") << false;
}

// The mouse leaves and comes back (a wireless mouse waking, a hub resetting) while the keyboard's
// lighting is shown. With nothing unsaved the mouse becomes current, as a device of the other kind
// that comes does; with paint not saved the page stays as it is, paint and all, asks nothing until
// the user leaves it (here by the mouse's row), and its Save then stores the paint.
void tst_UnsavedLighting::arrivalOfTheOtherDevice()
{
    QFETCH(bool, unsaved);
    LightingWindow w;
    QVERIFY(w.open());
    const QByteArray file = w.path();
    const QByteArray before = readFile(file);
    const QColor green(0, 255, 0);
    if (unsaved) {
        w.paint(3, {kKeyW, kKeyA}, green);
        QVERIFY(w.page->isLightChanged());
    }
    SavePromptAnswers answers(w.window.get());

    const emu::DeviceSpec mouseSpec = emu::spec(w.mouse);
    const QString leftPath = emu::configurationPath(w.mouse);
    emu::unplug(w.mouse);
    QTRY_VERIFY_WITH_TIMEOUT(!w.page->linkedHidPaths().contains(leftPath) && !w.window->isEnumerationBusy(),
                             kLoadTimeoutMs);
    QVERIFY(w.onLightingPanel());
    const emu::DeviceId back = emu::plug(mouseSpec);
    const QString backPath = emu::configurationPath(back);
    // The arrival is taken: the mouse has its row and its link, and no enumeration is left to run.
    QTRY_VERIFY_WITH_TIMEOUT(w.page->deviceLink(backPath) && w.page->deviceLink(backPath)->isInquiryFinished()
                                 && !w.window->isEnumerationBusy(),
                             kLoadTimeoutMs);
    if (!unsaved) {
        QTRY_COMPARE_WITH_TIMEOUT(w.page->currentHidPath(), backPath, kLoadTimeoutMs);
        QCOMPARE(answers.shown, 0);
        return;
    }
    // What the arrival leaves to the event loop's next turn (the switch to a device that came) has
    // had its turn.
    bool turned = false;
    QTimer::singleShot(0, w.page, [&turned] { turned = true; });
    QTRY_VERIFY_WITH_TIMEOUT(turned, kLoadTimeoutMs);
    QCOMPARE(answers.shown, 0);
    QVERIFY(w.onLightingPanel());
    QVERIFY(w.rows().at(3)->isSelected());
    QVERIFY(w.painted(kKeyW, green) && w.painted(kKeyA, green));
    QVERIFY(w.page->isLightChanged());
    QCOMPARE(readFile(file), before);

    // The mouse's row asks first, as it did before the mouse left; Save stores the paint into the
    // custom light painted and keeps the page; the row then shows the mouse.
    DDeviceListItem *mouseRow = nullptr;
    for (DDeviceListItem *row : w.page->findChildren<DDeviceListItem *>()) {
        if (row->getHidPath() == backPath)
            mouseRow = row;
    }
    QVERIFY(mouseRow);
    answers.button = QStringLiteral("pushButton_SaveChanged");
    QTest::mouseClick(mouseRow, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(answers.shown, 1);
    QVERIFY(w.onLightingPanel());
    QVERIFY(!w.page->isLightChanged());
    int greenKeys = 0;
    for (const CustomLedItemInfo &item : w.storedKeys(3)) {
        const int code = QByteArray(item.keyCode).toInt();
        if ((code == kKeyW || code == kKeyA) && item.colorR == 0 && item.colorG == 255 && item.colorB == 0)
            ++greenKeys;
    }
    QCOMPARE(greenKeys, 2);
    QTest::mouseClick(mouseRow, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE_WITH_TIMEOUT(w.page->currentHidPath(), backPath, kLoadTimeoutMs);
    QCOMPARE(answers.shown, 1);
}

void tst_UnsavedLighting::secondCloseWhileAsked_data()
{
    QTest::addColumn<QString>("way");
    // As the program or the session closes every window (the window manager's own close does not
    // reach a window a question blocks).
    QTest::newRow("the window's close") << QStringLiteral("close");
    QTest::newRow("Quit from the tray") << QStringLiteral("tray quit");
    // A close event that reaches the window itself, past the turn the window takes for a close.
    QTest::newRow("close event to the window") << QStringLiteral("close event");
}

// The window manager's close asks about the unsaved paint; while the question is open another way
// to end the program comes: it ends nothing and begins no second question over the first (the first
// one's mask stays); the first question is answered as usual, and the window, the devices and the
// paint stay.
void tst_UnsavedLighting::secondCloseWhileAsked()
{
    QFETCH(QString, way);
    LightingWindow w;
    QVERIFY(w.open());
    {
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    }
    const QByteArray before = readFile(w.path());
    const QColor green(0, 255, 0);
    w.paint(3, {kKeyW, kKeyA}, green);
    const auto closeFromOutside = [&w] {
        QCloseEvent close;
        QCoreApplication::sendEvent(w.window->windowHandle(), &close);
    };
    // The mask the question lies on, over the window.
    const auto shownMask = [&w]() -> QWidget * {
        for (QWidget *mask : w.window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly)) {
            if (mask->isVisible())
                return mask;
        }
        return nullptr;
    };
    const auto again = [&] {
        if (way == QLatin1String("close")) {
            w.window->close();
        } else if (way == QLatin1String("tray quit")) {
            for (QAction *action : w.window->findChildren<QAction *>()) {
                if (action->text() == DMainWidget::tr("Quit(&Q)"))
                    action->trigger();
            }
        } else {
            QCloseEvent close;
            QCoreApplication::sendEvent(w.window.get(), &close);
            QVERIFY(!close.isAccepted());
        }
    };

    // While the first question is up: the second way out, then Close on the question.
    QPointer<DTipInfoDia> asked;
    bool maskKept = false;
    bool stayed = false;
    QTimer look;
    look.setInterval(10);
    connect(&look, &QTimer::timeout, [&] {
        for (DTipInfoDia *dialog : w.window->findChildren<DTipInfoDia *>()) {
            if (!dialog->isVisible() || asked)
                continue;
            asked = dialog;
            const QPointer<QWidget> mask = shownMask();
            again();
            // No second question was begun: the first one's mask is the one shown, over the window.
            maskKept = mask && mask == shownMask() && dialog->isVisible();
            stayed = w.window->isVisible() && emu::openHandleCount(w.keyboard) > 0;
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")),
                               &QPushButton::click);
        }
    });
    look.start();
    closeFromOutside();
    look.stop();
    QVERIFY(asked);
    QVERIFY(maskKept);
    QVERIFY(stayed);
    QVERIFY(!shownMask());
    QVERIFY(w.window->isVisible());
    QVERIFY(w.onLightingPanel());
    QVERIFY(w.painted(kKeyW, green));
    QVERIFY(w.page->isLightChanged());
    QCOMPARE(readFile(w.path()), before);
    QVERIFY(emu::openHandleCount(w.keyboard) > 0);

    // The next close asks again, once.
    SavePromptAnswers answers(w.window.get());
    closeFromOutside();
    QCOMPARE(answers.shown, 1);
    QVERIFY(w.window->isVisible());
}

QTEST_MAIN(tst_UnsavedLighting)
#include "tst_UnsavedLighting.moc"
