// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewUnderlay.h"

#include <QPainter>
#include <QVector>
#include <QWidget>

namespace {

// Paints the part of `widget` that lies under `area` (in the widget's coordinates) at the
// painter's origin.
void renderPart(QWidget *widget, QPainter &painter, const QRect &area, QWidget::RenderFlags flags)
{
    const QRegion part = QRegion(area) & widget->rect();
    if (part.isEmpty())
        return;
    widget->render(&painter, part.boundingRect().topLeft() - area.topLeft(), part, flags);
}

}  // namespace

QPixmap ViewUnderlay::render(const QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);

    // The ancestors, the window first, each followed by the one below it on the way to the widget.
    QVector<QWidget *> chain;
    for (QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        chain.prepend(ancestor);
        if (ancestor->isWindow())
            break;
    }

    QPainter painter(&picture);
    for (int level = 0; level < chain.size(); ++level) {
        QWidget *ancestor = chain.at(level);
        const QObject *next = level + 1 < chain.size() ? static_cast<const QObject *>(chain.at(level + 1)) : widget;
        const QRect area(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
        // The window's own background as the screen shows it (none for a translucent window);
        // below it, only what an ancestor paints itself (a styled or filled background, its paint
        // event), not its children.
        const bool windowBackground = level == 0 && !ancestor->testAttribute(Qt::WA_TranslucentBackground);
        renderPart(ancestor, painter, area,
                   windowBackground ? QWidget::RenderFlags(QWidget::DrawWindowBackground) : QWidget::RenderFlags());
        // Children are stacked in their order: those before `next` lie below it.
        for (QObject *object : ancestor->children()) {
            if (object == next)
                break;
            auto *sibling = qobject_cast<QWidget *>(object);
            if (!sibling || sibling->isWindow() || sibling->isHidden())
                continue;
            renderPart(sibling, painter, area.translated(-sibling->pos()), QWidget::DrawChildren);
        }
    }
    return picture;
}
