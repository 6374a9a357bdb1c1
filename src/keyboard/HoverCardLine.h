// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of a key's hover card: its text whole in the line's label, on one line or two, in the
// label's font or a smaller one down to a size that still reads well; only a text too long even
// for that is cut, with an ellipsis at the width given. The label's font comes from its style
// sheet, which the line keeps, adding a smaller size where the text needs one.

#include <QString>

class QLabel;

namespace HoverCardLine {

// The smallest font a card's text is shrunk to, in pixels.
constexpr int kMinPixelSize = 10;

// Shows the text in the label under the style sheet; true when it had to be cut.
bool show(QLabel *label, const QString &styleSheet, const QString &text, int elideWidth);

}  // namespace HoverCardLine
