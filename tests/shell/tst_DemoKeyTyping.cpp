// SPDX-License-Identifier: GPL-3.0-or-later
// zelka-demo's simulated keyboard types what is typed in the program's window: with a press
// effect chosen on the lighting panel, a key typed in the main window lights the keyboard view,
// the key report going the device's way (the simulated keyboard, its transport, the device link).
// The demo's own window types so, keys named by place, none left held when the program loses the
// focus.

#include "DDeviceKeyboardLink.h"
#include "DemoKeyTyping.h"
#include "DemoWindow.h"
#include "FirstEnumeration.h"
#include "keyboardButCustom.h"
#include "KeyboardInMainWindow.h"
#include "keyboardPage.h"
#include "WaitFor.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>
#include <QWindow>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr quint32 kXKeyCodeA = 38;      // the A key: Linux key code 30, plus 8
constexpr quint32 kXKeyCodeShift = 50;  // the left Shift key: Linux key code 42, plus 8
constexpr uint8_t kUsageA = 0x04;
constexpr uint8_t kLeftShiftBit = 0x02;

QList<QRgb> keyColours(const keyboardPage &view)
{
    QList<QRgb> colours;
    for (keyboardButCustom *key : view.getKeyButtons())
        colours.append(key->getKeyColor().rgba());
    return colours;
}

void typeA(QWindow *window, QEvent::Type type)
{
    QKeyEvent key(type, Qt::Key_A, Qt::NoModifier, kXKeyCodeA, 0, 0, QStringLiteral("a"));
    QCoreApplication::sendEvent(window, &key);
}

// The modifiers and keys of the last key report the computer was given, as "modifiers:keys" in hex.
QString lastKeysGiven(emu::DeviceId keyboard)
{
    const QVector<emu::WrittenReport> given = emu::computerVisible(keyboard);
    for (auto it = given.crbegin(); it != given.crend(); ++it) {
        if (it->data.size() < 14 || uint8_t(it->data.at(1)) != 0x04)
            continue;
        QString keys;
        for (const char usage : it->data.mid(8, 6)) {
            if (usage != 0)
                keys += QString::number(uint8_t(usage), 16);
        }
        return QString::number(uint8_t(it->data.at(6)), 16) + QLatin1Char(':') + keys;
    }
    return QStringLiteral("none");
}

}  // namespace

class tst_DemoKeyTyping : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { emu::reset(); }
    void typingLightsThePressEffects_data();
    void typingLightsThePressEffects();
    void demoWindowTypesOnTheKeyboard_data();
    void demoWindowTypesOnTheKeyboard();
};

void tst_DemoKeyTyping::typingLightsThePressEffects_data()
{
    QTest::addColumn<QString>("effect");
    for (const char *button : {"toolButton_Reactive", "toolButton_Ripple", "toolButton_Cross", "toolButton_Fireworks",
                               "toolButton_SpeedRespond", "toolButton_Aurora"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

void tst_DemoKeyTyping::typingLightsThePressEffects()
{
    QFETCH(QString, effect);
    KeyboardInMainWindow opened;
    const QString failure = opened.open('t', kTimeoutMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    DemoKeyTyping typing;
    DDevicePage *page = opened.page;
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Led"))->click();
    page->findChild<QAbstractButton *>(effect)->click();
    keyboardPage *view = page->findChild<keyboardPage *>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), kTimeoutMs);

    // Untouched, the effect shows nothing that changes.
    QList<QRgb> still;
    QVERIFY2(waitFor::steady([view] { return keyColours(*view); }, kTimeoutMs, &still, 5),
             "the keys' colours do not settle");
    QTest::qWait(300);  // a span: a change, which must not come, has its chance
    QCOMPARE(keyColours(*view), still);

    QWindow *window = opened.window->windowHandle();
    QVERIFY(window);
    const int reportsBefore = emu::computerVisible(opened.keyboard).size();
    typeA(window, QEvent::KeyPress);
    QTRY_VERIFY_WITH_TIMEOUT(keyColours(*view) != still, kTimeoutMs);
    typeA(window, QEvent::KeyRelease);
    // The press and the release went the device's way: the link passed both on to the computer.
    QTRY_VERIFY_WITH_TIMEOUT(emu::computerVisible(opened.keyboard).size() >= reportsBefore + 2, kTimeoutMs);
}

void tst_DemoKeyTyping::demoWindowTypesOnTheKeyboard_data()
{
    QTest::addColumn<quint32>("xKeyCode");
    QTest::addColumn<bool>("deactivate");
    QTest::addColumn<QString>("given");  // the last key report's "modifiers:keys", in hex
    QTest::newRow("a key, named by place") << kXKeyCodeA << false << QStringLiteral("0:%1").arg(kUsageA, 0, 16);
    QTest::newRow("a modifier") << kXKeyCodeShift << false << QStringLiteral("%1:").arg(kLeftShiftBit, 0, 16);
    QTest::newRow("released when the program loses the focus") << kXKeyCodeA << true << QStringLiteral("0:");
}

// The window the demo shows, with no typing of the test's own: what is pressed there is pressed
// on the simulated keyboard, whose report the link passes on to the computer.
void tst_DemoKeyTyping::demoWindowTypesOnTheKeyboard()
{
    QFETCH(quint32, xKeyCode);
    QFETCH(bool, deactivate);
    QFETCH(QString, given);
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.serial = QByteArray(32, 'd');
    const emu::DeviceId keyboard = emu::plug(spec);
    DMainWidget::StartOptions options = demo::startOptions();
    options.trayAvailable = [] { return false; };
    const std::unique_ptr<DMainWidget> window(demo::makeWindow(options));
    QVERIFY(firstEnumeration::applied(*window, kTimeoutMs));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kTimeoutMs));
    DDevicePage *page = window->devicePage();
    const QString path = emu::configurationPath(keyboard);
    QTRY_VERIFY_WITH_TIMEOUT(page->deviceLink(path) && page->deviceLink(path)->isInquiryFinished(), kTimeoutMs);

    emu::clearWritten(keyboard);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, xKeyCode, 0, 0);
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    if (deactivate) {
        QTRY_VERIFY_WITH_TIMEOUT(lastKeysGiven(keyboard) != QLatin1String("none"), kTimeoutMs);
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &away);
    }
    QTRY_COMPARE_WITH_TIMEOUT(lastKeysGiven(keyboard), given, kTimeoutMs);
}

QTEST_MAIN(tst_DemoKeyTyping)
#include "tst_DemoKeyTyping.moc"
