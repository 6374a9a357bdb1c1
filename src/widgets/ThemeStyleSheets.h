// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Style sheets that recur across the pages, built from the colour theme. A theme colour text
// ("35,35,35", or "35,35,35,90" with an alpha while a background image is in use) is written as
// rgb() or rgba() (Qt reads an alpha only in rgba(), and there 0 and 1 as fractions); a hover
// background gets a fixed alpha of 130.

#include <QColor>
#include <QSize>
#include <QString>

struct ThemeColorConfig;

namespace stylesheets {

// Tab-like push buttons of a button row: flat, the checked one in the hover colour, their text
// kTabPadding pixels in from either edge, in a bold font of the given size.
constexpr int kTabPadding = 8;
QString tabButtons(const ThemeColorConfig &theme, int points = 12);

// A thin vertical scroll bar without arrows, its track in the theme's scroll-bar colour.
QString scrollBar(const ThemeColorConfig &theme);
// The same bar where it is the only way to reach what a column holds: 6 pixels wide, its handle
// in the page's text colour, so it reads on its track and on the panel as text does.
QString visibleScrollBar(const ThemeColorConfig &theme);

// Framed push buttons, corners rounded by radius pixels (0 for square ones).
QString pushButtons(const ThemeColorConfig &theme, int radius);

// A combo box with the theme's arrow pictures, and its open list: 40-pixel rows that read on the
// list in every theme, the selected row in the accent. Every combo box of the program takes this
// sheet; the first form draws the box in the control colour of the device pages, the second in
// the given theme colour.
QString comboBox(const ThemeColorConfig &theme);
QString comboBox(const ThemeColorConfig &theme, const QString &background);

// Buttons with 6-pixel rounded corners; selector is "QPushButton" or "QToolButton".
QString roundedButtons(const ThemeColorConfig &theme, const QString &selector);

// A theme colour text as a style-sheet colour: "r,g,b" as rgb(r,g,b), "r,g,b,a" (alpha 0-255) as
// rgba() with the alpha as a fraction. Every sheet that takes a theme colour writes it through here.
QString colour(const QString &themeColour);
// The colour's red, green and blue, opaque (a part that is not a number gives 0).
QColor rgbOf(const QString &themeColour);
// The colour's red, green and blue with this alpha (0-255), as rgba().
QString translucent(const QString &themeColour, int alpha);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white); alpha is not looked at.
double contrast(const QColor &a, const QColor &b);
// Text on an opaque background: the text colour itself where it reads (a contrast ratio of at least
// 4.5), else the same colour darkened or lightened, away from the background, until it does.
QColor readableOn(const QColor &text, const QColor &background);
// Text on a background, both theme colour texts: the text colour itself where it reads (a
// contrast ratio of at least 4.5), else the same colour darkened or lightened, away from the
// background, until it does. Returns "r,g,b".
QString readableColour(const QString &text, const QString &background);
// The text and the highlighted text of the cards and popups drawn on the theme's popup background
// (AllBgColor): the theme's text colour and the given accent, each made readable there.
QString popupText(const ThemeColorConfig &theme);
QString popupAccent(const ThemeColorConfig &theme, const QString &accent);
// The accent (TextCheckedColor) where it is text on the pages: made readable on the theme's
// background (AllBgColor), which is the lightest of a dark theme's panels and the darkest but the
// tab rows of a light one, so it reads on every panel it lies on.
QString accentText(const ThemeColorConfig &theme);

// Check boxes: text colours unchecked and checked (theme colour texts), an optional font
// (e.g. "bold 10pt \"Family\""; empty: none set) and the indicator drawn with the two check pictures.
QString checkBoxes(const QString &textColor, const QString &checkedColor, const QString &font = QString(),
                   QSize indicator = QSize(13, 13));

// Radio button indicators drawn by the sheet: a ring in the text colour, filled with the checked
// colour when checked (theme colour texts; both should read on the panel, as text does).
QString radioIndicators(const QString &textColor, const QString &checkedColor);

// "bold <points>pt \"<family>\"", the font value the sheets use. A style sheet reads a number
// there as a CSS weight (100-900): "75" would ask for the thinnest face, and in Arabic the only
// face left at that weight is a monospaced one that sets every letter apart.
QString boldFont(int points, const QString &family);

}  // namespace stylesheets
