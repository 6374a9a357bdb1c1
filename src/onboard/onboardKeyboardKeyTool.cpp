// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboardKeyboardKeyTool.h"

#include "DDataManager.h"
#include "DOnboardPage.h"
#include "HoverCardLine.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds one fixed 200 by 34 centred line in the current theme's popup text colour, bold at
// pointSize in a fixed font family.
QLabel *makeLabel(QWidget *parent, const QString &text, int pointSize)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(200, 34);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("color: %1; font: bold %2pt \"Microsoft YaHei\";")
            .arg(stylesheets::colour(stylesheets::popupText(DDataManager::getInstance()->getThemeColor())))
            .arg(pointSize));
    return label;
}

}  // namespace

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    // The caption starts empty and the value starts with placeholder text; both stay that way
    // until setKeyInfo is called.
    m_captionLabel = makeLabel(this, QString(), 12);
    m_kindLabel = makeLabel(this, tr("Default"), 12);
    m_valueLabel = makeLabel(this, QStringLiteral("ABC666666CFK"), 14);
    // The sheets are saved right after makeLabel, so they are the base styles that every later
    // HoverCardLine::show call receives.
    m_captionStyle = m_captionLabel->styleSheet();
    m_kindStyle = m_kindLabel->styleSheet();
    m_valueStyle = m_valueLabel->styleSheet();
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_kindLabel);
    layout->addWidget(m_valueLabel);
}

// Only the caption and value lines change, and the kind line keeps its style. The saved copies are
// updated too, so the next setKeyInfo reuses this style and does not bring back the old one.
void onboardKeyboardKeyTool::setTextStyle(const QString &styleSheet)
{
    m_captionStyle = styleSheet;
    m_valueStyle = styleSheet;
    m_captionLabel->setStyleSheet(styleSheet);
    m_valueLabel->setStyleSheet(styleSheet);
}

void onboardKeyboardKeyTool::setKeyInfo(const QString &model, int keyDec, const QString &valueText,
                                        const QString &typeName, const QString &caption)
{
    QString value = valueText;
    // For a locked key, "Cannot be remapped" replaces whatever valueText was passed in.
    if (DOnboardPage::isLockedKey(model, keyDec))
        value = tr("Cannot be remapped");
    // The caption and kind lines are fitted to their labels' 200 px width, and the value line to
    // kValueWidth (140 px).
    HoverCardLine::show(m_captionLabel, m_captionStyle, caption, m_captionLabel->width());
    HoverCardLine::show(m_kindLabel, m_kindStyle, typeName, m_kindLabel->width());
    HoverCardLine::show(m_valueLabel, m_valueStyle, value, kValueWidth);
}

QString onboardKeyboardKeyTool::captionText() const
{
    return m_captionLabel->text();
}

QString onboardKeyboardKeyTool::kindText() const
{
    return m_kindLabel->text();
}

QString onboardKeyboardKeyTool::valueText() const
{
    return m_valueLabel->text();
}

QString onboardKeyboardKeyTool::valueStyle() const
{
    // This returns the sheet the label has now, not the saved m_valueStyle.
    return m_valueLabel->styleSheet();
}
