// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverCardLine.h"

#include "KeyLegendFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace HoverCardLine {

bool show(QLabel *label, const QString &styleSheet, const QString &text, int elideWidth)
{
    label->setStyleSheet(styleSheet);
    label->ensurePolished();  // measure in the font of the style sheet
    const QFont font = label->font();
    // A pixel of room on either side: the text never touches the card's edge.
    const QRect room = label->contentsRect().adjusted(1, 0, -1, 0);
    const KeyLegend fitted = KeyLegendFit::fitWhole(text, font, room, kMinPixelSize);
    if (fitted.whole) {
        if (fitted.font != font)
            label->setStyleSheet(styleSheet + QStringLiteral("font-size:%1px;").arg(fitted.font.pixelSize()));
        label->setText(fitted.text);
        return false;
    }
    const QFontMetrics metrics(font);
    label->setText(metrics.horizontalAdvance(text) >= elideWidth ? metrics.elidedText(text, Qt::ElideRight, elideWidth)
                                                                 : text);
    return true;
}

}  // namespace HoverCardLine
