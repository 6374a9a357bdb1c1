// SPDX-License-Identifier: GPL-3.0-or-later
#include "DCustomEventListItem.h"
#include "ui_DCustomEventListItem.h"

#include "DDataManager.h"
#include "KeyAssignmentTexts.h"
#include "ThemeStyleSheets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

// Shortens the text with an ellipsis to the width when it reaches it; true when shortened.
bool elide(QLabel *label, const QString &text, int width)
{
    // The label is polished before measuring so that the width check uses the font its style sheet
    // sets, not the default font.
    label->ensurePolished();  // measure in the font of the style sheet
    const QFontMetrics metrics(label->font());
    // The comparison is strict, so a text exactly as wide as the cell is elided too: an advance of
    // 54 against kKeyWidth 54 takes the elided branch.
    if (metrics.horizontalAdvance(text) < width) {
        label->setText(text);
        // Clearing the tooltip matters when an item is filled again: a name that used to be elided
        // would otherwise keep its old tooltip.
        label->setToolTip(QString());
        return false;
    }
    label->setText(metrics.elidedText(text, Qt::ElideRight, width));
    // The tooltip carries the whole text, passed through plainToolTip so that a name that looks
    // like markup still shows as typed.
    label->setToolTip(DCustomEventListItem::plainToolTip(text));
    return true;
}

}  // namespace

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DCustomEventListItem>())
{
    ui->setupUi(this);
    // The key and event label colours and fonts come from the theme as it is when the item is
    // built.
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    ui->frame_Left->setStyleSheet(QStringLiteral("\t\tQFrame#frame_Left\t{\t\t\tborder: 1px solid %1;\t\t}\t\t")
                                      .arg(stylesheets::colour(theme.TextCheckedColor)));
    ui->label_Key->setStyleSheet(
        QStringLiteral("\t\tQLabel#label_Key\t\t{\t\t\tcolor: %1;\t\t\tfont: bold 10pt \"%2\";\t\t}\t\t")
            .arg(stylesheets::colour(theme.TextCheckedColor), theme.TextFont));
    ui->label_CustomEvent->setStyleSheet(
        QStringLiteral("\t\tQLabel#label_CustomEvent\t\t{\t\t\tcolor: %1;\t\t\tfont: bold 10pt \"%2\";\t\t}\t\t")
            .arg(stylesheets::colour(theme.TextDefaultColor), theme.TextFont));
    // The value cell's border depends on the layout direction, so it is built here and built again
    // from changeEvent whenever the direction changes.
    frameValueCell();
}

// The value's cell is open towards the key's cell, which draws the line between them: on the
// right of the key in a left-to-right layout, on its left in a right-to-left one.
void DCustomEventListItem::frameValueCell()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    const QString side = layoutDirection() == Qt::RightToLeft ? QStringLiteral("left") : QStringLiteral("right");
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right\n{\n\t border: none;\n \t border-top: 1px solid %1;\n\t border-bottom: 1px "
                       "solid %1;\n\t border-%3: 1px solid %1;\n}\n\nQFrame#frame_Right:hover\n{\n\t border: "
                       "none;\n \t border-top: 1px solid %2;\n\t border-bottom: 1px solid %2;\n\t border-%3: "
                       "1px solid %2;\n}\n")
            .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(theme.TextCheckedColor), side));
}

void DCustomEventListItem::changeEvent(QEvent *event)
{
    // Rebuilding on LayoutDirectionChange keeps the value cell open on the side that faces the key
    // cell after the widget is mirrored.
    if (event->type() == QEvent::LayoutDirectionChange)
        frameValueCell();
    QWidget::changeEvent(event);
}

DCustomEventListItem::~DCustomEventListItem() = default;

QString DCustomEventListItem::plainToolTip(const QString &text)
{
    // Qt::mightBeRichText is a heuristic. Text it takes for plain is returned as is; otherwise the
    // text is escaped and wrapped in a pre-spaced paragraph, so "<b>x</b>" displays literally,
    // spaces included.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

void DCustomEventListItem::setProfileName(const QString &name)
{
    m_profileName = name;
}

void DCustomEventListItem::setEventInfo(const CustomKeyInfo &info, const QMap<int, QString> &keyNameMap)
{
    // keyCode is a character array: it is trimmed and parsed, and text that is not a number gives
    // 0.
    m_keyDec = QByteArray(info.keyCode).trimmed().toInt();
    m_keyName = QString::fromUtf8(info.keyChar);
    m_keyInfo = info;
    m_keyNameMap = keyNameMap;
    m_elided = elide(ui->label_Key, m_keyName, kKeyWidth);
    // functionText reads m_keyInfo and m_keyNameMap, so both must be assigned first. For
    // operateType 7 the profile name must already be set through setProfileName.
    m_elided = elide(ui->label_CustomEvent, functionText(), kEventWidth);
}

QString DCustomEventListItem::functionText() const
{
    const QString value = QString::fromUtf8(m_keyInfo.Value);
    const int number = value.trimmed().toInt();
    // The record's operateType picks the description. An unknown key code in case 0 gives an empty
    // text, 2 is parsed from the whole value string, 6 and 8 show the value verbatim, and anything
    // unlisted falls to the default.
    switch (QByteArray(m_keyInfo.operateType).trimmed().toInt()) {
    case 0:
        return m_keyNameMap.value(number);
    case 1:
        return tr("Macro:") + KeyAssignmentTexts::playModeText(QByteArray(m_keyInfo.mode).trimmed().toInt());
    case 2:
        return KeyAssignmentTexts::combinationText(value, m_keyNameMap);
    case 3:
        return KeyAssignmentTexts::multimediaText(number);
    case 4:
        return KeyAssignmentTexts::mouseText(number);
    case 5:
        return tr("Disable");
    case 6:
    case 8:
        return value;
    case 7:
        return tr("Profile:") + m_profileName;
    case 9:
        return KeyAssignmentTexts::shortcutText(number);
    default:
        return tr("Unknow");
    }
}

// keyText and eventText return what the labels show, which may be the elided form; the full text
// is in the tooltip only when elided.
QString DCustomEventListItem::keyText() const
{
    return ui->label_Key->text();
}

QString DCustomEventListItem::eventText() const
{
    return ui->label_CustomEvent->text();
}

QString DCustomEventListItem::keyToolTip() const
{
    return ui->label_Key->toolTip();
}

QString DCustomEventListItem::eventToolTip() const
{
    return ui->label_CustomEvent->toolTip();
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // m_keyDec stays -1 until setEventInfo runs, so a press on an unfilled item reports -1.
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyName);
    QWidget::mousePressEvent(event);
}
