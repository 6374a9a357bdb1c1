// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting preview on a real X server (Xvfb, started by tests/platform/input-hook-xvfb.sh): in
// the main window with an emulated keyboard, the device page's lighting shows the keys over the
// keyboard's picture. Where no key or LED lies, the screen shows what it shows with the key view
// hidden, while the preview's frames run and after another page was in front.

#include "keyboardButCustom.h"
#include "KeyboardInMainWindow.h"
#include "keyboardPage.h"
#include "KeyViewScreen.h"
#include "WaitFor.h"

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
    const auto place = [view] { return QRect(view->mapToGlobal(QPoint(0, 0)), view->size()); };
    QRect area;
    QVERIFY2(waitFor::steady(place, kTimeoutMs, &area), "the page's layout does not settle");

    QVERIFY2(window->screen()->geometry().contains(area), "the key view lies off the screen");
    const auto screen = [&] {
        return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    const QRegion covered = keyViewScreen::lights(*view);
    const keyViewScreen::Paints paints(view);
    // The screen as the X server shows it once the preview's frames, a few paints after the
    // view's first, have lit the keys there.
    struct Look {
        keyViewScreen::Comparison seen;
        int paints = 0;
    };
    const auto lit = [&](const QImage &below) {
        Look look;
        const int from = paints.count();
        waitFor::until(
            screen,
            [&](const QImage &shot) {
                look.seen = keyViewScreen::compare(shot, below, covered);
                look.paints = paints.count() - from;
                return look.paints > 3 && look.seen.outsideDifference.isEmpty()
                       && look.seen.compared > area.width() * 10 && look.seen.lit > 1000;
            },
            kTimeoutMs);
        return look;
    };

    view->hide();
    QImage below;
    QVERIFY2(waitFor::steady(screen, kTimeoutMs, &below), "the screen below the view does not settle");
    view->show();
    const Look shown = lit(below);
    // The key assignment page (the keys paint themselves there) and back: the view is painted
    // afresh over the same picture.
    keyboardButCustom *anyKey = view->getKeyButtonMap().value(4);
    QVERIFY(anyKey);
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Custom"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!anyKey->isLightPaintedByView(), kTimeoutMs);
    QImage assigning;
    QVERIFY2(waitFor::steady(screen, kTimeoutMs, &assigning), "the key assignment look does not settle");
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Led"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && anyKey->isLightPaintedByView(), kTimeoutMs);
    const Look back = lit(below);
    QCOMPARE(place(), area);

    for (const Look &look : {shown, back}) {
        QVERIFY2(look.paints > 3, "no light frames after the view's first paint");
        const keyViewScreen::Comparison &seen = look.seen;
        QVERIFY2(seen.outsideDifference.isEmpty(), qPrintable(seen.outsideDifference));
        QVERIFY(seen.compared > area.width() * 10);
        QVERIFY2(seen.lit > 1000, "the keys show no light");
    }
}

QTEST_MAIN(tst_PreviewOnXvfb)
#include "tst_PreviewOnXvfb.moc"
