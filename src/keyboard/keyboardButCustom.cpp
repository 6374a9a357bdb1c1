// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardButCustom.h"

#include <QEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

// A new key takes the header's default size of 34 by 38 pixels until setSize changes it. No mask
// is set here, so it is a plain rectangle that takes clicks everywhere.
keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    setFixedSize(m_width, m_height);
}

void keyboardButCustom::setSize(int width, int height)
{
    // Negative sizes are clamped to zero; fillEmptyCells relies on 0 by 0 keys, which take no
    // space and no clicks.
    m_width = qMax(0, width);
    m_height = qMax(0, height);
    setFixedSize(m_width, m_height);
    // The Enter mask is built from the width and height, so it is rebuilt on every resize.
    // setEnterShapeSize still has to follow, because it derives the lower part from the size
    // current at its call.
    updateShapeMask();
}

void keyboardButCustom::setPos(int x, int y)
{
    // Only recorded: the widget is not moved here, so callers also call move() with the same
    // point, as buildFromLayout does.
    m_x = x;
    m_y = y;
    m_position = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(const QPair<int, QString> &info)
{
    m_keyDec = info.first;
    m_keyCharacter = info.second;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setCustomFlag(int flag)
{
    // Any nonzero flag counts as assigned. The key repaints only on a real change, so setting the
    // same flag on every key costs no paint.
    const bool assigned = flag != 0;
    if (assigned == m_assigned)
        return;
    m_assigned = assigned;
    update();
}

void keyboardButCustom::setSelected(bool selected, bool repaint)
{
    // Passing false for repaint changes the state silently, as when keys are built before they are
    // shown.
    m_selected = selected;
    if (repaint)
        update();
}

void keyboardButCustom::setEnterShapeSize(int notchWidth, int upperHeight)
{
    m_notchWidth = notchWidth;
    m_upperHeight = upperHeight;
    // Derived from the size at the time of the call. For a 60 by 80 key with a notch of 20 and an
    // upper height of 40, the lower part is 40 wide and 40 high.
    m_lowerWidth = m_width - notchWidth;
    m_lowerHeight = m_height - upperHeight;
    updateShapeMask();
}

void keyboardButCustom::setShapeType(int type)
{
    m_shapeType = type;
    updateShapeMask();
}

void keyboardButCustom::setSpecialEnterKey(bool special)
{
    m_specialEnter = special;
    updateShapeMask();
}

void keyboardButCustom::setThemeColor(const QColor &first, const QColor &second)
{
    // Alpha 50 of 255 leaves the fills a faint tint over the keyboard's picture, while the pens
    // stay opaque. The second colour serves the hover look, the assigned look and the light-edit
    // outline alike.
    m_hoverFill = QColor(second.red(), second.green(), second.blue(), 50);
    m_hoverPen = second;
    m_selectedFill = QColor(first.red(), first.green(), first.blue(), 50);
    m_selectedPen = first;
    m_assignedFill = m_hoverFill;
    m_assignedPen = second;
    m_lightOutline = second;
    update();
}

void keyboardButCustom::setKeyColor(const QColor &color)
{
    // The signal goes out only when the view has to repaint the key. An unchanged colour, or a key
    // that repaints itself, sends nothing.
    if (takeFrameColor(color))
        emit sigLightColorChanged(this);
}

bool keyboardButCustom::takeFrameColor(const QColor &color)
{
    // Returns true only when the colour changed, colour repaint is on and the view paints this
    // key's light. In that case the key does not update itself, and the caller must repaint its
    // area. With colour repaint off, the colour is kept but shows only at a later paint.
    if (color == m_ledColor)
        return false;
    m_ledColor = color;
    if (!m_colourRepaint)
        return false;
    if (m_lightPaintedByView)
        return true;
    update();
    return false;
}

void keyboardButCustom::setPaintColor(const QColor &color)
{
    m_paintColor = color;
    setKeyColor(color);
}

void keyboardButCustom::setLightPaintedByView(bool on)
{
    m_viewPaintsLight = on;
    applyLightPainting();
}

void keyboardButCustom::applyLightPainting()
{
    // The view paints the light only in the preview look. While the assignment view or the
    // light-edit view is on, the key paints itself.
    const bool painted = m_viewPaintsLight && !m_customView && !m_lightEditView;
    if (painted == m_lightPaintedByView)
        return;
    // Compared with the value last applied, so setting the same state again sends no signal and
    // leaves updates as they are.
    m_lightPaintedByView = painted;
    // A key without updates is skipped when its part of the view is painted; it still takes
    // the mouse (hover, clicks).
    setUpdatesEnabled(!painted);
    // Either way the key's area needs a repaint, by the view or by the key itself, and the view
    // gathers it with the frame's other changes.
    emit sigLightColorChanged(this);
}

void keyboardButCustom::paintLight(QPainter &painter, const QPoint &at)
{
    // A plain key's light is its whole rectangle in one colour. These are the same pixels
    // drawPlainKey gives when fill and pen match.
    if (!m_specialEnter) {
        // What drawPlainKey does for one colour, without moving the painter for every key.
        painter.fillRect(QRect(at, size()), m_ledColor);
        return;
    }
    // drawKey works in the key's own coordinates, so the painter is shifted to the key's place and
    // back again. The next key then gets the painter unchanged.
    painter.translate(at);
    drawKey(painter, m_ledColor, m_ledColor);
    painter.translate(-at);
}

void keyboardButCustom::setCustomView(bool on)
{
    m_customView = on;
    applyLightPainting();
}

void keyboardButCustom::setLightEditView(bool on)
{
    m_lightEditView = on;
    applyLightPainting();
}

void keyboardButCustom::setStateValue(int colourRepaint)
{
    m_colourRepaint = colourRepaint != 0;
}

void keyboardButCustom::setDragMark(bool mark)
{
    m_dragMark = mark;
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    // A disabled key does not become hovered and sends no enter signal. This is what keeps the
    // view from opening a card for it.
    if (isEnabled()) {
        m_hovered = true;
        emit sigCustomButMouseEnter();
        update();
    }
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    // Leave is handled even while disabled, so no hover outline outlives the pointer.
    m_hovered = false;
    emit sigCustomButMouseLeave();
    update();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::changeEvent(QEvent *event)
{
    // Disabled under the pointer: its outline and card go at once.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_hovered) {
        m_hovered = false;
        emit sigCustomButMouseLeave();
        update();
    }
    QToolButton::changeEvent(event);
}

void keyboardButCustom::updateShapeMask()
{
    // Only a special Enter key of shape 1 gets a mask. Every other key clears it and takes clicks
    // over its whole rectangle.
    if (!(m_specialEnter && m_shapeType == 1)) {
        clearMask();
        return;
    }
    const int a = m_notchWidth;
    const int b = m_upperHeight;
    const int w = m_width;
    const int h = m_height;
    // The polygon cuts off the lower left corner below the upper row. With w 60, h 80, a 20 and b
    // 40, the area from (0,43) to (17,80) no longer takes clicks.
    const QPolygon outline({QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, h), QPoint(w, h), QPoint(w, 0),
                            QPoint(0, 0), QPoint(0, b)});
    setMask(QRegion(outline));
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (m_lightEditView) {
        // Alpha is ignored, so any colour with zero red, green and blue counts as unlit.
        const bool dark = m_ledColor.red() == 0 && m_ledColor.green() == 0 && m_ledColor.blue() == 0;
        if (dark) {
            // An unlit key shows no fill, only an outline while it is selected or hovered, so the
            // keyboard's picture stays visible.
            drawKey(painter, Qt::transparent, (m_selected || m_hovered) ? m_lightOutline : QColor(Qt::transparent));
        } else {
            const bool outlined = m_dragMark || m_hovered || m_selected;
            // A lit key is filled with its colour. When it is not outlined, fill and pen are
            // equal, which takes drawPlainKey's single fill.
            drawKey(painter, m_ledColor, outlined ? m_lightOutline : m_ledColor);
        }
        return;
    }
    if (m_customView) {
        // The looks are stacked: the assigned tint first, then the selected or hover look over it.
        // A selected key under the pointer shows the hover look.
        if (m_assigned)
            drawKey(painter, m_assignedFill, m_assignedPen);
        if (m_selected) {
            if (m_hovered)
                drawKey(painter, m_hoverFill, m_hoverPen);
            else
                drawKey(painter, m_selectedFill, m_selectedPen);
        } else if (m_hovered) {
            drawKey(painter, m_hoverFill, m_hoverPen);
        }
        return;
    }
    // With neither the assignment view nor the light-edit view on, the key draws the same light
    // the view draws for it.
    paintLight(painter);
}

void keyboardButCustom::drawKey(QPainter &painter, const QColor &fill, const QColor &pen)
{
    if (m_specialEnter)
        drawEnterKey(painter, fill, pen);
    else
        drawPlainKey(painter, fill, pen);
}

void keyboardButCustom::drawPlainKey(QPainter &painter, const QColor &fill, const QColor &pen)
{
    if (fill == pen) {
        // Filled and outlined in one colour (the light preview, which repaints every key 33 times
        // a second): the outline 3 pixels wide leaves only the outermost corner pixels uncovered,
        // so the key is filled whole instead of stroking its rounded outline.
        painter.fillRect(rect(), fill);
        return;
    }
    // The fill is inset one pixel inside the contents rectangle. The 3-pixel outline is then
    // stroked around the full size with corners of radius 6.
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
    painter.setPen(QPen(pen, 3, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, m_width, m_height), 6, 6);
}

void keyboardButCustom::drawEnterKey(QPainter &painter, const QColor &fill, const QColor &pen)
{
    // Only shape 1 has a drawing; a special Enter key of any other shape paints nothing.
    if (m_shapeType != 1)
        return;
    const int a = m_notchWidth;
    const int b = m_upperHeight;
    const int w = m_width;
    const int h = m_height;

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(pen, 2, Qt::SolidLine));
    // The thinner 2-pixel lines trace the step of the L: the lower edge of the upper row left of
    // the notch, and the left edge of the lower part.
    painter.drawLine(5, b, a - 5, b);
    painter.drawLine(a, b + 5, a, h - 5);

    // The 3-pixel outer edges stop 5 pixels short of each corner. The 10-pixel arcs below round
    // those corners.
    painter.setPen(QPen(pen, 3, Qt::SolidLine));
    painter.drawLine(a + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, b - 5, 0, 5);

    // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
    painter.setPen(QPen(pen, 2, Qt::SolidLine));
    painter.drawArc(QRect(0, b - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a, h - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a - 10, b, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(w - 10, 0, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter.drawArc(QRect(w - 10, h - 10, 10, 10), -90 * 16, 90 * 16);

    painter.setPen(QPen(fill, 2, Qt::SolidLine));
    painter.drawArc(QRect(a - 8, b - 1, 10, 10), 360 * 16, 90 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Both parts are filled without a pen: the upper row across the full width, inset 2 pixels,
    // and the lower part right of the notch. Their corners are rounded by 6 percent of their size.
    painter.drawRoundedRect(QRect(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(a + 1, b - 1, w - a - 3, h - b - 1), 6, 6, Qt::RelativeSize);
}
