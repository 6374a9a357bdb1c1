// SPDX-License-Identifier: GPL-3.0-or-later
#include "DTipInfoDia.h"
#include "ui_DTipInfoDia.h"

#include "DDataManager.h"
#include "ThemeStyleSheets.h"

#include <QStringList>

// A frameless tool window of fixed size, with no title bar from the window manager.
DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DTipInfoDia>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(450, 180);
}

DTipInfoDia::~DTipInfoDia() = default;

void DTipInfoDia::applyTheme()
{
    // Texts are translated again before styling, so one call follows both a language change and a
    // theme change.
    ui->retranslateUi(this);
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(
        QStringLiteral("QDialog#DTipInfoDia{background-color: %1;}").arg(stylesheets::colour(theme.MainWidgetBgColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2;}"
                       "QLabel#label_Title{color: %3; font: bold 13pt \"%4\";}")
            .arg(stylesheets::colour(theme.MainWidgetBgColor), stylesheets::colour(theme.DeviceBorderColor),
                 stylesheets::colour(theme.TextCheckedColor), theme.TextFont));
    ui->frame_Bottom->setStyleSheet(
        QStringLiteral("QFrame#frame_Bottom{background-color: %1;}").arg(stylesheets::colour(theme.MainWidgetBgColor)));
    ui->label_TipMessage->setStyleSheet(QStringLiteral("QLabel#label_TipMessage{color: %1; font: bold 10pt \"%2\";}")
                                            .arg(stylesheets::colour(theme.TextCheckedColor), theme.TextFont));
    ui->frame_3->setStyleSheet(
        QStringLiteral(
            "QPushButton{border-radius:8px; border: 1px solid %1; padding: 0px 6px; background-color: %2; color: %4;"
            " font: bold 10pt \"%6\";}"
            "QPushButton:hover{background-color: %3; border: 1px solid %5;}"
            "QPushButton:pressed{color: %5; background-color: %7; border: 1px solid %5;}")
            .arg(stylesheets::colour(theme.DeviceBorderColor), stylesheets::colour(theme.DeviceControlDefaultColor),
                 stylesheets::translucent(theme.DeviceControlHoverColor, 130),
                 stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(theme.TextCheckedColor),
                 theme.TextFont, stylesheets::colour(theme.DeviceControlHoverColor)));
}

// Only the result read after closing is cleared. A pending button choice is kept.
void DTipInfoDia::resetTipResult()
{
    m_tipResult = 0;
}

void DTipInfoDia::showEvent(QShowEvent *event)
{
    // A showing never carries the choice of an earlier one.
    m_tipResult = 0;
    m_buttonResult = 0;
    QDialog::showEvent(event);
}

// Every way of closing passes through here. m_tipResult becomes the button's choice: 0 for close,
// 1 for save changes, 2 for discard, and 0 for Escape or a close from the window manager.
void DTipInfoDia::done(int r)
{
    // Escape and a close by the window manager end here too: they count as the close button.
    const bool shown = isVisible();
    m_tipResult = m_buttonResult;
    // Clearing the choice means a later close without a button reads 0, not an earlier button.
    m_buttonResult = 0;
    // A done on a dialog that is not shown does not report a close.
    if (shown)
        emit sigTipInfoDiaClose();
    QDialog::done(r);
}

void DTipInfoDia::closeWith(int result)
{
    m_buttonResult = result;
    // Only save changes accepts the dialog. Close and discard both reject it, so only m_tipResult
    // tells those two apart.
    done(result == 1 ? Accepted : Rejected);
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    closeWith(0);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    closeWith(1);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    closeWith(2);
}
