// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowWidget.h"

#include "DDataManager.h"
#include "DesktopCompositing.h"
#include "ThemeStyleSheets.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QStringList>

ArrowWidget::ArrowWidget(int arrowKind, QWidget *parent)
    : QDialog(parent)
    , m_arrowKind(arrowKind)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setOffset(0, 0);
    m_shadow->setColor(Qt::gray);
    m_shadow->setBlurRadius(15);
    setGraphicsEffect(m_shadow);

    installEventFilter(this);

    m_backgroundColor = stylesheets::rgbOf(DDataManager::getInstance()->getThemeColor().AllBgColor);
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowX(int x)
{
    m_arrowX = x;
    if (isVisible())
        updateShape();
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    layout->setContentsMargins(15, m_arrowKind == ArrowUp ? 25 : 15, 15, 15);
}

QPainterPath ArrowWidget::outline() const
{
    const int w = width();
    const int h = height();
    const int x = m_arrowX;

    QPainterPath path;
    QPolygon arrow;
    if (m_arrowKind == ArrowUp) {
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
        arrow << QPoint(x, 25) << QPoint(x + 7, 15) << QPoint(x + 15, 25);
    } else {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
        if (m_arrowKind == ArrowDown)
            arrow << QPoint(x, h - 15) << QPoint(x + 7, h) << QPoint(x + 15, h - 15);
    }
    if (!arrow.isEmpty())
        path.addPolygon(arrow);
    return path;
}

// Where no compositing manager blends the window with the desktop, its clear margin (the
// shadow's room) would show black: the window is cut to the body and the arrow instead.
void ArrowWidget::updateShape()
{
    const bool blended = desktopcompositing::isRunning();
    // The shadow lies in the margin; cut away, it has nothing to show (and an effect would draw
    // the window offset inside its cut).
    m_shadow->setEnabled(blended);
    if (blended) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QPainterPath path = outline();
    path.setFillRule(Qt::WindingFill);
    setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(outline());
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    updateShape();
    QDialog::showEvent(event);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    if (isVisible())  // a hidden popup gets its shape when it shows
        updateShape();
    QDialog::resizeEvent(event);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
