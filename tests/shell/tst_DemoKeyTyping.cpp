// SPDX-License-Identifier: GPL-3.0-or-later
// zelka-demo's simulated keyboard types what is typed in the program's window: with a press
// effect chosen on the lighting panel, a key typed in the main window lights the keyboard view,
// the key report going the device's way (the simulated keyboard, its transport, the device link).

#include "DemoKeyTyping.h"
#include "keyboardButCustom.h"
#include "KeyboardInMainWindow.h"
#include "keyboardPage.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>
#include <QWindow>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr quint32 kXKeyCodeA = 38;  // the A key: Linux key code 30, plus 8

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

}  // namespace

class tst_DemoKeyTyping : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { emu::reset(); }
    void typingLightsThePressEffects_data();
    void typingLightsThePressEffects();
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
    QTest::qWait(300);
    const QList<QRgb> still = keyColours(*view);
    QTest::qWait(300);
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

QTEST_MAIN(tst_DemoKeyTyping)
#include "tst_DemoKeyTyping.moc"
