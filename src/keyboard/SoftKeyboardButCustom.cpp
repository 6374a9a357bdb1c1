// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftKeyboardButCustom.h"

#include "KeyLegendFit.h"
#include "LogCategories.h"
#include "ThemeStyleSheets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// Glyphs of the icon font: the Windows logo and a menu page.
const QChar kWindowsGlyph(0xF17A);
const QChar kMenuGlyph(0xF15C);

}  // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int type, QWidget *parent)
    : QToolButton(parent)
    , m_type(type)
    , m_selectedText(
          QStringLiteral("color:#FF3135; font: bold 8pt; border-bottom: 1px solid #FF3135; border-radius:3px;"))
    , m_selectedTextOnboard(
          QStringLiteral("color:#FF3135; font: bold 8pt; border: 1px solid #FF3135; border-radius:3px;"))
    , m_normalText(
          QStringLiteral("color:#c3c3c3; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_normalTextOnboard(
          QStringLiteral("color:#f5f5f5; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_background(QStringLiteral("background-color:#4b4b4b;"))
    , m_backgroundOnboard(QStringLiteral("background-color:#1e1e1e;"))
{
    // A legend reads as printed on the key in every language (see paintEvent).
    setLayoutDirection(Qt::LeftToRight);
    // Only type 1 watches its own presses, to send the right-click signal in eventFilter.
    if (m_type == 1)
        installEventFilter(this);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Sets m_look before any legend is shown, since showLabel measures in it.
    applyNormalLook();
}

// Must come before setKeyInfo, setFunctionText and setEnterShapeSize, which read m_width and
// m_height.
void SoftKeyboardButCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void SoftKeyboardButCustom::setKeyInfo(const QPair<int, QString> &info)
{
    m_keyDec = info.first;
    m_keyCharacter = info.second;
    // A few codes get a fixed legend (an icon glyph, a translated name or "Alt"); every other code
    // shows its name.
    switch (m_keyDec) {
    case 227:
        qCDebug(lcUi) << "--------------------------Dec:" << m_keyDec;
        showLabel(QString(kWindowsGlyph));
        break;
    case 101:
        qCDebug(lcUi) << "--------------------------Dec:" << m_keyDec;
        showLabel(QString(kMenuGlyph));
        break;
    case 145:
        showLabel(tr("Chinese"));
        break;
    case 144:
        showLabel(tr("Korean/English"));
        break;
    case 226:
    case 230:
        showLabel(QStringLiteral("Alt"));
        break;
    case 36:
        // A single "&" would become a mnemonic.
        showLabel(QStringLiteral("7&&"));
        break;
    default:
        showLabel(m_keyCharacter);
        break;
    }
}

void SoftKeyboardButCustom::setState(int state)
{
    // For type 0, states 2 to 4 colour the key without changing m_selected; unknown states are
    // ignored. Other types know only 0 and 1.
    if (m_type == 0) {
        switch (state) {
        case 0:
            m_selected = false;
            applyNormalLook();
            break;
        case 1:
            m_selected = true;
            applySelectedLook();
            break;
        case 2:
            // The colour follows m_normalText with no background(), so it replaces the theme
            // background.
            applyLook(m_normalText + QStringLiteral("background-color:#2c74c1;"));
            break;
        case 3:
            applyLook(m_normalText + QStringLiteral("background-color:#22ba20;"));
            break;
        case 4:
            applyLook(m_normalText + QStringLiteral("background-color:#E81122;"));
            break;
        default:
            break;
        }
        return;
    }
    if (state == 0) {
        m_selectedOnboard = false;
        applyNormalLook();
    } else if (state == 1) {
        m_selectedOnboard = true;
        applySelectedLook();
    }
}

void SoftKeyboardButCustom::setLeaveReset(bool reset)
{
    // Read in leaveEvent: without it, the hover look stays after the pointer leaves.
    m_leaveReset = reset;
}

void SoftKeyboardButCustom::setFunctionText(const QPair<int, QString> &info)
{
    m_operateType = info.first;
    m_functionText = info.second;
    // Empty function text clears the legend, which also drops any fitted size.
    if (m_functionText.isEmpty()) {
        showLabel(QString());
        return;
    }
    // For type 0, the two icon keys keep their glyph whatever the function text is.
    if (m_type == 0) {
        if (m_keyDec == 227)
            showLabel(QString(kWindowsGlyph));
        else if (m_keyDec == 101)
            showLabel(QString(kMenuGlyph));
        else
            showLabel(m_functionText);
        return;
    }
    QString shown = m_functionText;
    // "7&" becomes "7&&", so the ampersand is shown and not taken as a mnemonic.
    shown.replace(QStringLiteral("7&"), QStringLiteral("7&&"));
    showLabel(shown);
}

void SoftKeyboardButCustom::setSpecialEnterKey(bool special)
{
    m_specialEnterKey = special;
}

void SoftKeyboardButCustom::setEnterShape(int kind)
{
    m_enterShape = kind;
}

void SoftKeyboardButCustom::setEnterShapeSize(int notchWidth, int upperHeight)
{
    m_notchWidth = notchWidth;
    m_upperHeight = upperHeight;
    // Example: a key 60 wide with a notch of 15 gets a lower part 45 wide.
    m_lowerWidth = m_width - notchWidth;
    m_lowerHeight = m_height - upperHeight;
}

void SoftKeyboardButCustom::setThemeColor(const QString &textColor, const QString &highlightColor,
                                          const QString &backgroundColor)
{
    m_selectedText = QStringLiteral("color:%1; font: bold 8pt; border-bottom: 1px solid %1; border-radius:3px;")
                         .arg(stylesheets::colour(highlightColor));
    m_selectedTextOnboard = QStringLiteral("color:%1; font: bold 8pt; border: 1px solid %1; border-radius:3px;")
                                .arg(stylesheets::colour(highlightColor));
    m_normalText = QStringLiteral("color:%1; font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;")
                       .arg(stylesheets::colour(textColor));
    // The onboard normal look and background now equal the regular ones; only the selected onboard
    // look keeps its full border.
    m_normalTextOnboard = m_normalText;
    m_background = QStringLiteral("background-color:%1;").arg(stylesheets::colour(backgroundColor));
    m_backgroundOnboard = m_background;
    // The look is rebuilt at once from the new strings, keeping the selected or normal state.
    if (isSelected())
        applySelectedLook();
    else
        applyNormalLook();
    m_textColor = textColor;
    m_highlightColor = highlightColor;
    m_backgroundColor = backgroundColor;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    // The press is still passed on, so a right-click also reaches the button.
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    // Entering always highlights; leaving restores the normal look only when m_leaveReset is set
    // and, for type 1, only while the key is not selected onboard.
    applySelectedLook();
    if (m_type == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_type == 0) {
        if (m_leaveReset)
            applyNormalLook();
    } else {
        if (m_leaveReset && !m_selectedOnboard)
            applyNormalLook();
        emit sigCustomButMouseLeave();
    }
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::paintEvent(QPaintEvent *)
{
    // As the tool button paints itself, but its legend laid out left to right whatever the
    // application's direction: right to left, "[" would show as "]", "\|" as "|\" and "7&" as "&7".
    QStylePainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    QStyleOptionToolButton option;
    // initStyleOption gathers the button's text, icon and state, so only the direction differs
    // from the usual painting.
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void SoftKeyboardButCustom::applyNormalLook()
{
    applyLook(normalText() + background());
}

void SoftKeyboardButCustom::applySelectedLook()
{
    applyLook(selectedText() + background());
}

void SoftKeyboardButCustom::applyLook(const QString &look)
{
    m_look = look;
    // m_fitStyle follows the look, so a shrunk legend stays shrunk when the look changes.
    setStyleSheet(m_look + m_fitStyle);
}

void SoftKeyboardButCustom::showLabel(const QString &text)
{
    // Measure in the look's own font, without an earlier fitting.
    if (!m_fitStyle.isEmpty()) {
        m_fitStyle.clear();
        // Re-polishing in the unfitted look lets font() report the style sheet's size again.
        setStyleSheet(m_look);
    }
    ensurePolished();
    QString shown = text;
    // Measured with single ampersands, as drawn, then doubled again for QToolButton.
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    const KeyLegend legend = KeyLegendFit::fit(shown, font(), legendArea());
    // The default 8pt style font has no pixel size (-1). A fitted smaller one does, such as 9,
    // which becomes "font-size:9px;".
    if (legend.font.pixelSize() > 0 && legend.font.pixelSize() != font().pixelSize()) {
        m_fitStyle = QStringLiteral("font-size:%1px;").arg(legend.font.pixelSize());
        setStyleSheet(m_look + m_fitStyle);
    }
    QString legendText = legend.text;
    legendText.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QToolButton::setText(legendText);
}

// Built from m_width and m_height set by setSize, not from the widget's current geometry; the
// sides lose kLegendMargin and the top and bottom one pixel.
QRect SoftKeyboardButCustom::legendArea() const
{
    // Inside the one-pixel border.
    return QRect(0, 0, m_width, m_height).adjusted(kLegendMargin, 1, -kLegendMargin, -1);
}
