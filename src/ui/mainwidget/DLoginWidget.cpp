// SPDX-License-Identifier: GPL-3.0-or-later
#include "DLoginWidget.h"

#include "ui_DLoginWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPixmap>
#include <QPropertyAnimation>

// Fixed at 300 by 400 and built with window opacity 0, so the widget is invisible on screen even
// once shown.
DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DLoginWidget>())
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    // Through the pixmap cache: the main window's icon and logo button use the same picture.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/images/brivexLogo.png"))));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget() = default;

// Fades the contents through an opacity effect over 100 ms and then hides the widget. Setting the
// effect deletes any earlier one, and the animation deletes itself when it stops.
void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    // OutBack overshoots the end value briefly before it settles at 0.
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Every click reports success; nothing is read from the form first.
void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}
