// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What shows through a transparent widget: its ancestors' own painting and the siblings stacked
// below it (and below each ancestor), from the window down, rendered into one pixmap of the
// widget's size. A view that paints itself many times a second draws this picture under its
// content and marks itself opaque, so Qt no longer repaints everything below it on every frame.

#include <QPixmap>

class QWidget;

namespace ViewUnderlay {

QPixmap render(const QWidget *widget);

}  // namespace ViewUnderlay
