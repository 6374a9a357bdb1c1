// SPDX-License-Identifier: GPL-3.0-or-later
#include "MacroPageSheets.h"

#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"

// Builds a single rule that sets the selector's background to the theme value after
// stylesheets::colour converts it. For example, "QFrame#frame_29" with the left colour gives
// "QFrame#frame_29{background-color: <converted colour>;}".
QString MacroPageSheets::background(const char *selector, const QString &value)
{
    return QStringLiteral("%1{background-color: %2;}").arg(QLatin1String(selector), stylesheets::colour(value));
}

// Uses the same rule shape as background(), but with the fixed value "0,0,0,1" run through the
// same conversion as a theme value. DDpiConfigListItem uses that same value for its normal row
// background.
QString MacroPageSheets::clearBackground(const char *selector)
{
    return QStringLiteral("%1{background-color: %2;}")
        .arg(QLatin1String(selector), stylesheets::colour(QStringLiteral("0,0,0,1")));
}

// Sets only the text colour of the selector, so fonts and borders come from other sheets.
QString MacroPageSheets::colour(const char *selector, const QString &value)
{
    return QStringLiteral("%1{color: %2;}").arg(QLatin1String(selector), stylesheets::colour(value));
}

// Sets "border: none" first, so the one 2px side that follows is the only border left. The side
// text is appended to "border-", so callers pass a CSS side name such as "top" or "bottom".
QString MacroPageSheets::line(const char *selector, const char *side, const QString &value)
{
    return QStringLiteral("%1{border: none; border-%2: 2px solid %3;}")
        .arg(QLatin1String(selector), QLatin1String(side), stylesheets::colour(value));
}

// Builds the sheet with open placeholders and fills them in one arg() call at the end: %1 is the
// background, %2 the default text colour, %3 the accent text and %4 the font family. The same
// placeholder can therefore appear in several rules.
QString MacroPageSheets::panel(const char *frame, bool delaySettings, const ThemeColorConfig &t)
{
    // The frame's colour is written as the literal "%1", so this first arg() call leaves a
    // placeholder that the final call fills with the background.
    QString sheet = QStringLiteral("%1{background-color: %2;}").arg(QLatin1String(frame), QStringLiteral("%1"));
    // In the delay-settings variant only label_10 takes the accent colour. In the other variant
    // every QLabel in the frame takes the default text colour.
    if (delaySettings)
        sheet += QStringLiteral("QLabel#label_10{color: %3;}");
    else
        sheet += QStringLiteral("QLabel{color: %2;}");
    sheet += QStringLiteral("QRadioButton, QRadioButton:unchecked{color: %2; font: bold 10pt \"%4\";}"
                            "QRadioButton:checked{color: %3; font: bold 10pt \"%4\";}");
    // label_11 exists only in the delay-settings variant, where it is set in bold 11pt.
    if (delaySettings)
        sheet += QStringLiteral("QLabel#label_11{color: %2; font: bold 11pt \"%4\";}");
    sheet += QStringLiteral("QLineEdit{color: %2; font: bold 8pt \"%4\"; background-color: %1; "
                            "border: 1px solid %2;}"
                            "QLineEdit:hover, QLineEdit:pressed{border: 1px solid %3;}");
    // The delay-settings panel sits on the left background; the other panels sit on the right one.
    const QString background = delaySettings ? t.MacroLeftBgColor : t.MacroRightBgColor;
    // The radio indicator rules are appended after arg() has run, so any text in them is never
    // treated as a placeholder.
    return sheet.arg(stylesheets::colour(background), stylesheets::colour(t.TextDefaultColor),
                     stylesheets::colour(stylesheets::accentText(t)), t.TextFont)
           + stylesheets::radioIndicators(t.TextDefaultColor, stylesheets::accentText(t));
}

// The placeholders map as follows: %4, the list's selected colour, is the hover background and %5,
// the list's hover colour, is the pressed background. %6, the accent text, is the border in both
// states and the pressed text colour.
QString MacroPageSheets::commandButton(const ThemeColorConfig &t)
{
    return QStringLiteral(
               "QPushButton{border-radius: 8px; border: 1px solid %1; padding: 0px 6px; background-color: %2; "
               "color: %3;}"
               "QPushButton:hover{background-color: %4; border: 1px solid %6;}"
               "QPushButton:pressed{color: %6; background-color: %5; border: 1px solid %6;}")
        .arg(stylesheets::colour(t.MacroBorderColor), stylesheets::colour(t.MacroRightBgColor),
             stylesheets::colour(t.TextDefaultColor), stylesheets::colour(t.MacroListItemSelectedColor),
             stylesheets::colour(t.MacroListItemHoverColor), stylesheets::colour(stylesheets::accentText(t)));
}

// Produces the same line-edit rules that panel() writes, always on the right background, so key
// fields outside a panel match those inside one.
QString MacroPageSheets::keyField(const ThemeColorConfig &t)
{
    return QStringLiteral("QLineEdit{color: %2; font: bold 8pt \"%4\"; background-color: %1; "
                          "border: 1px solid %2;}"
                          "QLineEdit:hover, QLineEdit:pressed{border: 1px solid %3;}")
        .arg(stylesheets::colour(t.MacroRightBgColor), stylesheets::colour(t.TextDefaultColor),
             stylesheets::colour(stylesheets::accentText(t)), t.TextFont);
}

// The bar is 3px wide and its arrow buttons are reduced to height 0. The handle is a fixed
// translucent black whatever the theme, and only the track takes HomeScrollBarBgColor.
QString MacroPageSheets::scrollBar(const ThemeColorConfig &t)
{
    return QStringLiteral("QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
                          "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px; "
                          "border-radius: 1px;}"
                          "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
                          "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; "
                          "subcontrol-origin: margin;}"
                          "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; "
                          "subcontrol-origin: margin;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %1; "
                          "border-radius: 3px;}")
        .arg(stylesheets::colour(t.HomeScrollBarBgColor));
}
