// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThemeStyleSheets.h"

#include "ThemeColorConfig.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace stylesheets {

namespace {
// The alpha of a hover background over the control colour.
constexpr int kHoverAlpha = 130;
}  // namespace

// Turns theme colour texts ("r,g,b" or "r,g,b,a") into style-sheet colour values and builds the Qt
// style sheets for tab rows, scroll bars, buttons, combo boxes, check boxes and radio indicators
// from them. Text that must stand out goes through readableColour. That function parses both
// colours with rgbOf and measures their contrast from the sRGB relative luminance. readableOn then
// blends the text towards black or white until the ratio reaches 4.5. Each sheet is a
// QStringLiteral template whose %n markers are filled by QString::arg. The only state shared
// between the functions is the pair of constants kHoverAlpha and kReadableContrast.
QString colour(const QString &themeColour)
{
    const QStringList parts = themeColour.split(QLatin1Char(','));
    // Any text without exactly four parts is wrapped whole, so "35,35,35" gives "rgb(35,35,35)",
    // and a two- or five-part text is passed through unchanged inside rgb().
    if (parts.size() != 4)
        return QStringLiteral("rgb(%1)").arg(themeColour);
    // Qt reads an alpha of 0 or 1 in rgba() as a fraction and anything larger as 0-255, so "0,0,0,1"
    // would paint opaque black; the alpha is always written as a fraction of 255.
    bool ok = false;
    // An alpha that is not a number leaves ok false, and the colour is written fully opaque.
    // Otherwise the alpha is clamped, so "35,35,35,90" gives "rgba(35,35,35,0.3529)" and an alpha
    // of 300 gives 1.
    const int alpha = qBound(0, parts.at(3).trimmed().toInt(&ok), 255);
    return QStringLiteral("rgba(%1,%2)")
        .arg(parts.mid(0, 3).join(QLatin1Char(',')), QString::number(ok ? alpha / 255.0 : 1.0, 'g', 4));
}

QString translucent(const QString &themeColour, int alpha)
{
    const QStringList parts = themeColour.split(QLatin1Char(','));
    // Any alpha already in the text is dropped and replaced by the given one, then converted as a
    // fraction by colour(). For example, ("200,100,50", 130) becomes "200,100,50,130" and then
    // "rgba(200,100,50,0.5098)".
    return colour(QStringLiteral("%1,%2").arg(parts.mid(0, 3).join(QLatin1Char(','))).arg(alpha));
}

QColor rgbOf(const QString &themeColour)
{
    const QStringList parts = themeColour.split(QLatin1Char(','));
    // QStringList::value gives an empty string past the end, which toInt reads as 0. A short text
    // such as "10,20" therefore yields blue 0, and the fourth part (alpha) is never read.
    const auto part = [&](int i) { return qBound(0, parts.value(i).trimmed().toInt(), 255); };
    return QColor(part(0), part(1), part(2));
}

namespace {

double luminance(const QColor &c)
{
    // Linearises an sRGB channel given in 0-1: small values are divided by 12.92 and the rest
    // follow the 2.4 power curve. The weighted sum of the channels is the relative luminance, from
    // 0 for black to 1 for white.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

constexpr double kReadableContrast = 4.5;

}  // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 offset keeps black from dividing by zero. White against black gives (1 + 0.05) / (0
    // + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background)
{
    // Converting to RGB makes redF() and the other channel accessors meaningful for a colour built
    // in another colour model.
    const QColor bg = background.toRgb();
    // Rebuilding the colour from its three channels drops the text's alpha, so the result is
    // always opaque.
    const QColor start(text.red(), text.green(), text.blue());
    // Towards black on a light background, towards white on a dark one: the side with more room.
    const QColor end = contrast(Qt::black, bg) >= contrast(Qt::white, bg) ? QColor(Qt::black) : QColor(Qt::white);
    QColor colour = start;
    // Up to 20 steps, each moving 5% further towards the chosen end. The better of black and white
    // has a ratio of at least about 4.58 against any background, so by step 20 the colour reads.
    for (int step = 1; step <= 20 && contrast(colour, bg) < kReadableContrast; ++step) {
        // For example, a red channel of 100 moving towards white at step 3 (t = 0.15) becomes 100
        // + 155 × 0.15 = 123.25 before QColor rounds it.
        const double t = step / 20.0;
        colour = QColor::fromRgbF(start.redF() + (end.redF() - start.redF()) * t,
                                  start.greenF() + (end.greenF() - start.greenF()) * t,
                                  start.blueF() + (end.blueF() - start.blueF()) * t);
    }
    return colour;
}

QString readableColour(const QString &text, const QString &background)
{
    // Parsing both texts with rgbOf ignores their alphas. The result is a bare "r,g,b" that
    // callers pass to colour().
    const QColor colour = readableOn(rgbOf(text), rgbOf(background));
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString popupText(const ThemeColorConfig &theme)
{
    return readableColour(theme.TextDefaultColor, theme.AllBgColor);
}

QString popupAccent(const ThemeColorConfig &theme, const QString &accent)
{
    return readableColour(accent, theme.AllBgColor);
}

QString accentText(const ThemeColorConfig &theme)
{
    // Every sheet that colours pressed, checked or hovered text with the accent takes it from
    // here.
    return readableColour(theme.TextCheckedColor, theme.AllBgColor);
}

QString radioIndicators(const QString &textColor, const QString &checkedColor)
{
    return QStringLiteral("QRadioButton::indicator{width: 10px; height: 10px; border-radius: 7px;"
                          " border: 2px solid %1;}\n"
                          "QRadioButton::indicator:unchecked{background-color: transparent;}\n"
                          "QRadioButton::indicator:checked{background-color: %2;}")
        .arg(colour(textColor), colour(checkedColor));
}

QString boldFont(int points, const QString &family)
{
    // Quoting the family keeps a name with spaces in one piece. For example, (10, "Noto Sans")
    // gives: bold 10pt "Noto Sans".
    return QStringLiteral("bold %1pt \"%2\"").arg(points).arg(family);
}

// The first arg() call fills %1 to %6. The %7 it leaves is then the lowest marker, so the second
// arg(kTabPadding) fills it.
QString tabButtons(const ThemeColorConfig &theme, int points)
{
    // The padding keeps a tab's bold text off its edges; the tab grows with a longer translation.
    return QStringLiteral("QPushButton{border-radius: 0px; border: 0px solid rgb(195, 160, 129);"
                          " padding: 0px %7px; background-color: %1; color: %3; font: %5;}\n"
                          "QPushButton:hover{background-color: %6;}\n"
                          "QPushButton:pressed{color: %4; background-color: %2;}\n"
                          "QPushButton::unchecked{color: %3; font: %5;}\n"
                          "QPushButton::checked{color: %4; background-color: %2;}")
        .arg(colour(theme.DeviceControlDefaultColor), colour(theme.DeviceControlHoverColor),
             colour(theme.TextDefaultColor), colour(accentText(theme)), boldFont(points, theme.TextFont),
             translucent(theme.DeviceControlHoverColor, kHoverAlpha))
        .arg(kTabPadding);
}

namespace {

// A vertical scroll bar without arrows on a transparent groove, its pages in the track colour.
QString verticalBar(int width, const QString &handle, int handleRadius, const QString &hover, const QString &track)
{
    // Zero-height add-line and sub-line subcontrols remove the arrow buttons. The arguments fill
    // width, handle colour, handle radius, hover colour and page colour in that order.
    return QStringLiteral("QScrollBar:vertical{background: transparent; width: %1px; margin: 3px 0px 3px 0px;}\n"
                          "QScrollBar::handle:vertical{background: %2; min-height: 20px;"
                          " border-radius: %3px;}\n"
                          "QScrollBar::handle:vertical:hover{background: %4;}\n"
                          "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom;"
                          " subcontrol-origin: margin;}\n"
                          "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top;"
                          " subcontrol-origin: margin;}\n"
                          "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background: %5;"
                          " border-radius: 3px;}")
        .arg(QString::number(width), handle, QString::number(handleRadius), hover, track);
}

}  // namespace

QString scrollBar(const ThemeColorConfig &theme)
{
    // The handle and its hover colour are fixed translucent blacks, whatever the theme. Only the
    // track follows it.
    return verticalBar(3, QStringLiteral("rgba(0, 0, 0, 20%)"), 1, QStringLiteral("rgba(0, 0, 0, 30%)"),
                       colour(theme.HomeScrollBarBgColor));
}

QString visibleScrollBar(const ThemeColorConfig &theme)
{
    // The handle takes the default text made readable on AllBgColor, and the hover takes the
    // readable accent.
    return verticalBar(6, colour(readableColour(theme.TextDefaultColor, theme.AllBgColor)), 3,
                       colour(accentText(theme)), colour(theme.HomeScrollBarBgColor));
}

QString pushButtons(const ThemeColorConfig &theme, int radius)
{
    // %7 is the corner radius and %8 the translucent hover fill. Hover and pressed borders use the
    // readable accent.
    return QStringLiteral(
               "QPushButton{border-radius: %7px; border: 1px solid %1; padding: 0px 6px; background-color: %2;"
               " color: %4; font: %6;}\n"
               "QPushButton:hover{background-color: %8; border: 1px solid %5;}\n"
               "QPushButton:pressed{color: %5; background-color: %3; border: 1px solid %5;}")
        .arg(colour(theme.DeviceBorderColor), colour(theme.DeviceControlDefaultColor),
             colour(theme.DeviceControlHoverColor), colour(theme.TextDefaultColor), colour(accentText(theme)),
             boldFont(10, theme.TextFont), QString::number(radius),
             translucent(theme.DeviceControlHoverColor, kHoverAlpha));
}

QString comboBox(const ThemeColorConfig &theme)
{
    // Draws the closed box in DeviceControlDefaultColor.
    return comboBox(theme, theme.DeviceControlDefaultColor);
}

QString comboBox(const ThemeColorConfig &theme, const QString &background)
{
    // The open list is a window of its own: nothing of the page shows through it, so its colours are
    // opaque whatever alpha the theme gives them while a background picture is in use. Its rows
    // are the theme's text on the popup background; the selected row, which follows the pointer, is
    // filled with the accent and its text made readable there. The list draws its rows as menu
    // items of the combo box (QComboBox::item); the view's own colours serve a style that draws
    // them as a plain list.
    const auto opaque = [](const QString &themeColour) {
        // rgbOf ignores any alpha part, so the rebuilt rgb() value is opaque.
        const QColor c = rgbOf(themeColour);
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const QString listBackground = opaque(theme.AllBgColor);
    const QString rowText = colour(popupText(theme));
    const QString selectedBackground = opaque(theme.TextCheckedColor);
    // Inverts the roles of the two colours: the popup background made readable on the accent, so
    // the selected row reads as its own fill.
    const QString selectedText = colour(readableColour(theme.AllBgColor, theme.TextCheckedColor));
    // %2, the default text colour, serves both as the frame and as the closed box's text.
    return QStringLiteral("QComboBox{background-color: %1; padding-left: 5px; padding-right: 5px; border: 1px solid %2;"
                          " font: %4; color: %2;}\n"
                          "QComboBox:hover{border: 1px solid %3;}\n"
                          "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png);"
                          " width: 10px; height: 10px;}\n"
                          "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}\n"
                          "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);}\n"
                          "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent;"
                          " subcontrol-position: top right; top: 0px; right: 0px;}\n"
                          "QComboBox QAbstractItemView{outline: 0px; border: 1px solid %2; background-color: %5;"
                          " color: %6; selection-background-color: %7; selection-color: %8;}\n"
                          "QComboBox::item{height: 40px; padding-left: 10px; padding-right: 10px; background-color: %5;"
                          " color: %6;}\n"
                          "QComboBox::item:selected{background-color: %7; color: %8;}")
        .arg(colour(background), colour(theme.TextDefaultColor), colour(accentText(theme)),
             boldFont(10, theme.TextFont), listBackground, rowText, selectedBackground, selectedText);
}

QString roundedButtons(const ThemeColorConfig &theme, const QString &selector)
{
    // Push buttons keep their text off the frame; tool buttons lay out their own icon and text.
    const QString padding = selector == QLatin1String("QPushButton") ? QStringLiteral(" padding: 0px 6px;") : QString();
    // %9 is empty for any selector other than "QPushButton", so those buttons get no padding rule.
    // All nine values are filled by one arg() call.
    return QStringLiteral("%7{border-radius: 6px; border: 1px solid %2;%9 background-color: %1;"
                          " color: %3; font: %6;}\n"
                          "%7:hover{background-color: %8; border: 1px solid %5;}\n"
                          "%7:pressed{color: %5; background-color: %4; border: 1px solid %5;}")
        .arg(colour(theme.DeviceControlDefaultColor), colour(theme.DeviceBorderColor), colour(theme.TextDefaultColor),
             colour(theme.DeviceControlHoverColor), colour(accentText(theme)), boldFont(10, theme.TextFont), selector,
             translucent(theme.DeviceControlHoverColor, kHoverAlpha), padding);
}

QString checkBoxes(const QString &textColor, const QString &checkedColor, const QString &font, QSize indicator)
{
    // With an empty font, no font rule is written and the check box keeps the font it inherits.
    // Otherwise the rule lands in %3 of the first selector.
    const QString fontRule = font.isEmpty() ? QString() : QStringLiteral(" font: %1;").arg(font);
    return QStringLiteral("QCheckBox, QCheckBox:unchecked{color: %1;%3}\n"
                          "QCheckBox:checked{color: %2;}\n"
                          "QCheckBox::indicator{width: %4px; height: %5px;}\n"
                          "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
                          "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
        .arg(colour(textColor), colour(checkedColor), fontRule, QString::number(indicator.width()),
             QString::number(indicator.height()));
}

}  // namespace stylesheets
