// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting preview on a real X server (Xvfb, started by tests/platform/input-hook-xvfb.sh): in
// the main window with an emulated keyboard, the device page's lighting shows the keys over the
// keyboard's picture. Where no key or LED lies, the screen shows what it shows with the key view
// hidden, while the preview's frames run and after another page was in front.

#include "keyboardButCustom.h"
#include "KeyboardInMainWindow.h"
#include "keyboardPage.h"
#include "KeyViewScreen.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <QWindow>

namespace {

constexpr int kTimeoutMs = 20000;

}  // namespace

class tst_PreviewOnXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { emu::reset(); }
    void screenShowsThePictureBetweenTheKeys();
};

void tst_PreviewOnXvfb::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL("needs an X server (run through tests/platform/input-hook-xvfb.sh)");
        QSKIP("needs an X server: run through tests/platform/input-hook-xvfb.sh");
    }
}

void tst_PreviewOnXvfb::screenShowsThePictureBetweenTheKeys()
{
    KeyboardInMainWindow opened;
    const QString failure = opened.open('p', kTimeoutMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    DDevicePage *page = opened.page;
    DMainWidget *window = opened.window.get();
    keyboardPage *view = page->findChild<keyboardPage *>();
    QVERIFY(view);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Led"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), kTimeoutMs);
    QTest::qWait(300);  // the page's layout settles

    const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
    QVERIFY2(window->screen()->geometry().contains(area), "the key view lies off the screen");
    const auto screen = [&] {
        QTest::qWait(300);  // preview frames, and the X server has drawn them
        return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    const QRegion covered = keyViewScreen::lights(*view);

    view->hide();
    const QImage below = screen();
    view->show();
    const QImage shown = screen();
    // The key assignment page (the keys paint themselves there) and back: the view is painted
    // afresh over the same picture.
    keyboardButCustom *anyKey = view->getKeyButtonMap().value(4);
    QVERIFY(anyKey);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Custom"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!anyKey->isLightPaintedByView(), kTimeoutMs);
    QTest::qWait(300);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Led"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && anyKey->isLightPaintedByView(), kTimeoutMs);
    const QImage back = screen();
    QCOMPARE(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()), area);

    for (const QImage &image : {shown, back}) {
        const keyViewScreen::Comparison seen = keyViewScreen::compare(image, below, covered);
        QVERIFY2(seen.outsideDifference.isEmpty(), qPrintable(seen.outsideDifference));
        QVERIFY(seen.compared > area.width() * 10);
        QVERIFY2(seen.lit > 1000, "the keys show no light");
    }
}

QTEST_MAIN(tst_PreviewOnXvfb)
#include "tst_PreviewOnXvfb.moc"
