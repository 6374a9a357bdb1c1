// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowWidget.h"

#include "DDataManager.h"
#include "DesktopCompositing.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>

namespace {

using PointList = QList<QPoint>;

// Splits the theme's AllBgColor on commas into red, green and blue. A part that is missing or not
// a number becomes 0, so "12,34" gives (12, 34, 0). The colour is always opaque.
QColor themeBackground()
{
    const QStringList parts = DDataManager::getInstance()->getThemeColor().AllBgColor.split(QLatin1Char(','));
    return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
}

}  // namespace

// Each _data slot fills the rows for the test slot of the same name, and QTest runs that slot once
// per row.
class TestArrowWidget : public QObject
{
    Q_OBJECT

private slots:
    void paintsBodyAndArrow_data();
    void paintsBodyAndArrow();
    void contentFillsTheBody_data();
    void contentFillsTheBody();
    void hidesWhenDeactivated();
    void deletingThePopupTakesItsContent();
    void cutToItsOutlineWithoutACompositor_data();
    void cutToItsOutlineWithoutACompositor();
};

void TestArrowWidget::paintsBodyAndArrow_data()
{
    // kind goes straight to the ArrowWidget constructor. Every body point must match the theme
    // colour exactly. Every clear point must differ from it, whether it lies in the shadow, in a
    // transparent area or beside the arrow.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("arrowX");
    QTest::addColumn<PointList>("body");
    QTest::addColumn<PointList>("clear");

    // Arrow down, tip at (30, 60) on the bottom edge; body from (15, 15) to (45, 45).
    QTest::newRow("down 60x60 x23") << 1 << QSize(60, 60) << 23
                                    << PointList{{30, 30}, {16, 30}, {44, 30}, {30, 44}, {30, 50}, {30, 57}}
                                    << PointList{{13, 30}, {30, 13}, {47, 30}, {20, 55}, {40, 55}, {5, 5}};
    // Arrow down, tip at (115, 120).
    QTest::newRow("down 230x120 x108") << 1 << QSize(230, 120) << 108 << PointList{{115, 60}, {115, 110}, {115, 115}}
                                       << PointList{{100, 112}, {130, 112}, {115, 2}};
    // Arrow up, tip at (100, 15); body from (15, 25) to (185, 135).
    QTest::newRow("up 200x150 x93") << 0 << QSize(200, 150) << 93
                                    << PointList{{100, 19}, {100, 27}, {100, 133}, {17, 80}, {183, 80}}
                                    << PointList{{100, 13}, {80, 20}, {120, 20}, {100, 137}, {13, 80}, {187, 80}};
    // Arrow up, tip at (120, 15).
    QTest::newRow("up 240x220 x113") << 0 << QSize(240, 220) << 113 << PointList{{120, 19}, {120, 100}}
                                     << PointList{{120, 13}, {100, 20}, {140, 20}};
    // The arrow x moves the arrow.
    QTest::newRow("up 200x150 x20") << 0 << QSize(200, 150) << 20 << PointList{{27, 19}} << PointList{{100, 19}};
    // With no arrow, the body is inset 15 px on each side, so 17 lies inside it and 12 outside.
    QTest::newRow("no arrow, kind 2") << 2 << QSize(100, 100) << 43 << PointList{{50, 17}, {50, 83}, {17, 50}, {83, 50}}
                                      << PointList{{50, 12}, {50, 88}, {12, 50}, {88, 50}};
    QTest::newRow("no arrow, kind -1") << -1 << QSize(100, 100) << 43 << PointList{{50, 17}, {50, 83}}
                                       << PointList{{50, 12}, {50, 88}};
}

void TestArrowWidget::paintsBodyAndArrow()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, arrowX);
    QFETCH(PointList, body);
    QFETCH(PointList, clear);

    // The popup is never shown; grab() renders it offscreen.
    ArrowWidget popup(kind, nullptr);
    popup.setSize(size.width(), size.height());
    popup.setArrowX(arrowX);
    QCOMPARE(popup.size(), size);

    // Grabbed with its shadow effect, on a transparent background.
    const QImage image = popup.grab().toImage();
    // An equal size also means image pixels map one to one onto widget coordinates, which the
    // points below rely on.
    QCOMPARE(image.size(), size);

    // Equality is exact, so each point sits a couple of pixels inside an edge, where antialiasing
    // cannot blend it.
    const QColor background = themeBackground();
    for (const QPoint &p : body)
        QVERIFY2(QColor::fromRgba(image.pixel(p)) == background,
                 qPrintable(QStringLiteral("(%1, %2) should be the body").arg(p.x()).arg(p.y())));
    for (const QPoint &p : clear)
        QVERIFY2(QColor::fromRgba(image.pixel(p)) != background,
                 qPrintable(QStringLiteral("(%1, %2) should be clear").arg(p.x()).arg(p.y())));
}

void TestArrowWidget::contentFillsTheBody_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("bodyRect");

    // Arrow up leaves 25 px at the top and 15 on the other sides, so 200x150 gives 170x110. Arrow
    // down and no arrow leave 15 on every side.
    QTest::newRow("arrow up") << 0 << QSize(200, 150) << QRect(15, 25, 170, 110);
    QTest::newRow("arrow down") << 1 << QSize(60, 60) << QRect(15, 15, 30, 30);
    QTest::newRow("no arrow") << 2 << QSize(100, 80) << QRect(15, 15, 70, 50);
}

void TestArrowWidget::contentFillsTheBody()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QRect, bodyRect);

    ArrowWidget popup(kind, nullptr);
    popup.setSize(size.width(), size.height());
    // The label starts without a parent; setContentWidget must reparent it into the popup, as the
    // next check confirms.
    auto *content = new QLabel(QStringLiteral("x"));
    // The Expanding policy makes the label take its whole layout cell rather than its size hint,
    // so its geometry equals the body rect.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    popup.setContentWidget(content);
    QCOMPARE(content->parentWidget(), &popup);
    // The popup is hidden, so nothing would lay it out; activate() sets the geometries now.
    popup.layout()->activate();
    QCOMPARE(content->geometry(), bodyRect);
}

void TestArrowWidget::hidesWhenDeactivated()
{
    QWidget page;
    page.resize(300, 200);
    page.show();
    // The page is exposed so that mapToGlobal and window activation below act on a real window.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *popup = new ArrowWidget(0, &page);
    // guard becomes null if the popup is deleted, which tells hiding apart from deletion on
    // deactivation.
    QPointer<ArrowWidget> guard(popup);
    popup->setSize(200, 120);
    popup->setArrowX(93);
    auto *content = new QLabel(QStringLiteral("content"));
    popup->setContentWidget(content);
    popup->move(page.mapToGlobal(QPoint(50, 50)));
    popup->show();
    popup->activateWindow();
    // Activation comes back from the window system asynchronously, so the check polls the event
    // loop.
    QTRY_VERIFY(popup->isActiveWindow());

    QWidget other;
    other.resize(100, 100);
    other.show();
    // Activating another window deactivates the popup, which must then hide.
    other.activateWindow();
    QTRY_VERIFY(popup->isHidden());

    // It only hid: still alive, still holding its content, and can be shown again.
    QVERIFY(guard);
    QCOMPARE(content->parentWidget(), popup);
    popup->show();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->size(), QSize(200, 120));
}

void TestArrowWidget::deletingThePopupTakesItsContent()
{
    // Owners delete the previous popup when they open the next one; its content goes with it.
    QWidget owner;
    // The label first belongs to owner, so the empty child list at the end shows it did not fall
    // back there.
    auto *content = new QLabel(QStringLiteral("content"), &owner);
    QPointer<QLabel> contentGuard(content);
    auto *popup = new ArrowWidget(0, &owner);
    popup->setContentWidget(content);
    delete popup;
    QVERIFY(!contentGuard);
    QVERIFY(owner.findChildren<QWidget *>().isEmpty());
}

// A desktop that does not blend shows a translucent window's clear pixels black: there the popup
// is cut to its body and arrow, so the shadow's margin shows the desktop. A blending desktop gets
// the whole window, shadow and all.
void TestArrowWidget::cutToItsOutlineWithoutACompositor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("compositing");
    QTest::newRow("arrow down, no compositor") << int(ArrowWidget::ArrowDown) << false;
    QTest::newRow("arrow up, no compositor") << int(ArrowWidget::ArrowUp) << false;
    QTest::newRow("arrow down, compositor") << int(ArrowWidget::ArrowDown) << true;
}

void TestArrowWidget::cutToItsOutlineWithoutACompositor()
{
    QFETCH(int, kind);
    QFETCH(bool, compositing);
    // The forced value is set before the popup is built and shown, and cleared at the end so later
    // tests see the real desktop.
    desktopcompositing::setOverride(compositing);
    ArrowWidget popup(kind);
    popup.setSize(200, 120);
    popup.setArrowX(60);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // The shadow's effect would draw the window offset inside the cut.
    QCOMPARE(popup.graphicsEffect()->isEnabled(), compositing);
    if (compositing) {
        QVERIFY(popup.mask().isEmpty());
    } else {
        const QRegion shape = popup.mask();
        QVERIFY(!shape.isEmpty());
        // (2, 2) and (198, 60) lie in the 15 px shadow margin, and (100, 60) lies mid-body.
        QVERIFY(!shape.contains(QPoint(2, 2)));  // the shadow's margin
        QVERIFY(!shape.contains(QPoint(198, 60)));
        QVERIFY(shape.contains(QPoint(100, 60)));  // the body
        // Across the paint rows, the tip's x is arrowX + 7, so arrowX 60 puts it at 67. It sits
        // just inside the top margin for an arrow up and the bottom margin for an arrow down.
        const QPoint tip = kind == ArrowWidget::ArrowUp ? QPoint(67, 18) : QPoint(67, 117);
        QVERIFY(shape.contains(tip));  // the arrow
        // The same row far from the tip must be outside the mask, so only the arrow reaches that
        // height.
        QVERIFY(!shape.contains(QPoint(150, tip.y())));
    }
    desktopcompositing::setOverride(std::nullopt);
}

// Builds the application object, runs every slot, and needs the moc output because the test class
// is declared in this file.
QTEST_MAIN(TestArrowWidget)
#include "tst_ArrowWidget.moc"
