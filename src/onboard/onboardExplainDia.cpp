// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboardExplainDia.h"

#include "DDataManager.h"
#include "ThemeStyleSheets.h"
#include "ui_onboardExplainDia.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    // Every QLabel inside frame_Bg gets the accent colour at 10 pt bold in the theme's font,
    // because a parent's style sheet reaches its children.
    setFixedSize(430, 470);
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The popup draws on the theme's popup background: its accent is made readable there.
    const QString text = stylesheets::colour(stylesheets::popupAccent(theme, theme.TextCheckedColor));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QLabel{ color: %1; font: bold 10pt \"%2\"; }").arg(text, theme.TextFont));
    const QString titles = QStringLiteral("QLabel{ color: %1; font: bold 13pt \"%2\"; }").arg(text, theme.TextFont);
    // The three titles take the same colour at 13 pt; a sheet set on the label itself wins over
    // frame_Bg's rule for them.
    for (QWidget *title : {ui->label_Title01, ui->label_Title02, ui->label_Title03})
        title->setStyleSheet(titles);
    // The ID selector keeps this bottom-border rule to this one frame, so frames nested in it take
    // no border from it; frame_13 is styled the same way.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid %1; }")
                                 .arg(stylesheets::colour(theme.DeviceBorderColor)));
    ui->frame_13->setStyleSheet(QStringLiteral("QFrame#frame_13{ border: none; border-bottom: 1px solid %1; }")
                                    .arg(stylesheets::colour(theme.DeviceBorderColor)));
}

onboardExplainDia::~onboardExplainDia() = default;
