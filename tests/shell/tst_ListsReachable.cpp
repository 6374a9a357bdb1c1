// SPDX-License-Identifier: GPL-3.0-or-later
// At the main window's default size (1280 x 715) every row of a list that can outgrow its area can
// be brought into view: its list scrolls.

#include "Contrast.h"
#include "DCustomLightListItem.h"
#include "DDevicePage.h"
#include "DDpiConfigListItem.h"
#include "DMainWidget.h"
#include "Emulator.h"
#include "SmallestMainWindow.h"
#include "WaitFor.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;

QScrollArea *scrollAreaOf(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    }
    return nullptr;
}

// Whether the row's centre is on screen inside the window and nothing else is drawn there.
bool reachable(QWidget *window, QWidget *row)
{
    const QPoint centre = row->mapTo(window, row->rect().center());
    if (!window->rect().contains(centre))
        return false;
    // Every ancestor clips: the centre must lie inside each of them.
    for (QWidget *w = row->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (!w->rect().contains(row->mapTo(w, row->rect().center())))
            return false;
    }
    QWidget *hit = window->childAt(centre);
    return hit && (hit == row || row->isAncestorOf(hit));
}

// Whether the whole widget is on screen: inside the window and every ancestor, and not covered
// by another widget at its corners and centre.
bool shownWhole(QWidget *window, QWidget *widget)
{
    const QRect whole(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (!window->rect().contains(whole))
        return false;
    for (QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (!QRect(widget->mapTo(w, QPoint(0, 0)), widget->size()).isEmpty()
            && !w->rect().contains(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size())))
            return false;
    }
    const QRect inner = whole.adjusted(1, 1, -1, -1);
    for (const QPoint &at :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight(), inner.center()}) {
        QWidget *hit = window->childAt(at);
        if (!hit || (hit != widget && !widget->isAncestorOf(hit)))
            return false;
    }
    return true;
}

// The keyboard's lighting panel with the custom effect chosen, as a user opens it; null when the
// keyboard's page did not load.
DDevicePage *openCustomLighting(DMainWidget &window)
{
    DDevicePage *page = window.findChild<DDevicePage *>();
    if (!page || !QTest::qWaitFor([page] { return !page->profileXmlPath().isEmpty(); }, kWaitMs))
        return nullptr;
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Device"))->click();
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Led"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"))->click();
    return page;
}

}  // namespace

class tst_ListsReachable : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { emu::reset(); }
    void customLightRowsAtDefaultSize();
    void customLightRowsOnScreenAtDefaultSize();
    void dpiRowsAtDefaultSize();
};

void tst_ListsReachable::customLightRowsAtDefaultSize()
{
    emu::plug(emu::keyboardSpec());
    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    DDevicePage *page = openCustomLighting(*window);
    QVERIFY(page);
    QCoreApplication::processEvents();

    const QList<DCustomLightListItem *> rows = page->findChildren<DCustomLightListItem *>();
    QVERIFY(rows.size() >= 4);
    for (DCustomLightListItem *row : rows) {
        QVERIFY(row->isVisible());
        // A row keeps its height (the list scrolls rather than squeezing its rows).
        QVERIFY2(row->height() >= 32, qPrintable(QString::number(row->height())));
        for (QScrollArea *area = scrollAreaOf(row); area; area = scrollAreaOf(area))
            area->ensureWidgetVisible(row);
        QCoreApplication::processEvents();
        QVERIFY2(reachable(window.get(), row), qPrintable(row->getCustomLightIndex()));
    }
}

// What the screen shows of the lighting panel at the smallest window: every custom lighting row
// whole, or a scroll bar drawn beside the list that brings the row into view whole.
void tst_ListsReachable::customLightRowsOnScreenAtDefaultSize()
{
    emu::plug(emu::keyboardSpec());
    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(window->size(), QSize(1280, 715));
    DDevicePage *page = openCustomLighting(*window);
    QVERIFY(page);
    // The rows where the layout puts them, and how far their lists scroll.
    const auto layout = [&window, page] {
        QList<QRect> places;
        for (DCustomLightListItem *row : page->findChildren<DCustomLightListItem *>()) {
            places.append(row->isVisible() ? QRect(row->mapTo(window.get(), QPoint(0, 0)), row->size()) : QRect());
            if (QScrollArea *area = scrollAreaOf(row))
                places.append(QRect(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum(), 1, 1));
        }
        return places;
    };
    QList<QRect> settled;
    QVERIFY2(waitFor::steady(layout, kWaitMs, &settled), "the layout does not settle");

    QList<DCustomLightListItem *> rows;
    for (DCustomLightListItem *row : page->findChildren<DCustomLightListItem *>()) {
        if (row->isVisible())
            rows.append(row);
    }
    QCOMPARE(rows.size(), 5);
    const auto screen = [&window] { return window->screen()->grabWindow(window->winId()).toImage(); };
    for (DCustomLightListItem *row : qAsConst(rows)) {
        const QString name = row->getCustomLightIndex();
        QVERIFY2(row->height() >= 32, qPrintable(QString::number(row->height())));
        if (shownWhole(window.get(), row))
            continue;
        // Not whole on screen: a scroll bar of a list around it is drawn, with a handle that stands
        // out from its groove, and moving it shows the row whole.
        QScrollArea *area = nullptr;
        for (QScrollArea *around = scrollAreaOf(row); around; around = scrollAreaOf(around)) {
            if (around->verticalScrollBar()->maximum() > 0) {
                area = around;
                break;
            }
        }
        QVERIFY2(area, qPrintable(QStringLiteral("row %1 is cut and no list around it scrolls").arg(name)));
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY2(bar->isVisible() && shownWhole(window.get(), bar),
                 qPrintable(QStringLiteral("row %1 is cut and its list shows no scroll bar").arg(name)));
        QVERIFY2(bar->width() >= 3, qPrintable(QStringLiteral("a scroll bar %1 px wide").arg(bar->width())));
        const QImage shot = screen();
        const QRect drawn(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
        // The handle stands out from its track as a control must (a contrast of at least 3).
        QColor darkest(Qt::white);
        QColor lightest(Qt::black);
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            const QColor here = QColor::fromRgb(shot.pixel(drawn.center().x(), y));
            if (relativeLuminance(here) < relativeLuminance(darkest))
                darkest = here;
            if (relativeLuminance(here) > relativeLuminance(lightest))
                lightest = here;
        }
        const double handle = contrastRatio(darkest, lightest);
        QVERIFY2(handle >= 3.0, qPrintable(QStringLiteral("the scroll bar's handle hardly shows (%1:1)").arg(handle)));
        // Beside the list, not over its rows.
        QVERIFY(!QRect(row->mapTo(window.get(), QPoint(0, 0)), row->size()).intersects(drawn));
        area->ensureWidgetVisible(row, 0, 0);
        QTRY_VERIFY2_WITH_TIMEOUT(shownWhole(window.get(), row),
                                  qPrintable(QStringLiteral("row %1 is not shown whole").arg(name)), kWaitMs);
    }
}

void tst_ListsReachable::dpiRowsAtDefaultSize()
{
    emu::plug(emu::mouseSpec());
    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    DDevicePage *page = window->findChild<DDevicePage *>();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(!page->profileXmlPath().isEmpty(), kWaitMs);
    window->findChild<QPushButton *>(QStringLiteral("pushButton_Device"))->click();
    QCoreApplication::processEvents();
    const QList<DDpiConfigListItem *> rows = page->findChildren<DDpiConfigListItem *>();
    QVERIFY(rows.size() >= 6);
    for (DDpiConfigListItem *row : rows) {
        if (!row->isVisible())
            continue;
        QVERIFY2(row->height() >= row->minimumSizeHint().height(), qPrintable(QString::number(row->height())));
        if (QScrollArea *area = scrollAreaOf(row))
            area->ensureWidgetVisible(row);
        QCoreApplication::processEvents();
        QVERIFY2(reachable(window.get(), row), qPrintable(QString::number(row->getIndex())));
    }
}

QTEST_MAIN(tst_ListsReachable)
#include "tst_ListsReachable.moc"
