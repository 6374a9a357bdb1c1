// SPDX-License-Identifier: GPL-3.0-or-later
#include "onboardProfileMenuToolWidget.h"

#include "DDataManager.h"
#include "ThemeStyleSheets.h"
#include "ui_onboardProfileMenuToolWidget.h"

#include <QEvent>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int kind, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    // Kind 0 has no Delete or rename entries, and nothing in this class shows them again.
    if (kind == 0) {
        ui->label_Delete->hide();
        ui->label_ModifyNanme->hide();
    }
    // Restore is shown for every kind here; setMenuType(1) hides it afterwards.
    ui->label_Restore->setVisible(true);
    // Each label's clicks reach eventFilter, which finds the label's signal in its table. A label
    // added here also needs an entry there, or its clicks emit nothing.
    for (QWidget *label :
         {ui->label_CreateNew, ui->label_Export, ui->label_Import, ui->label_Delete, ui->label_Restore,
          ui->label_ModifyNanme, ui->label_QWERTY, ui->label_Mac, ui->label_Dvorak, ui->label_CleanLayer})
        label->installEventFilter(this);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The arguments are text colour %1, background %2, hover %3, pressed %4 and font %5. The tabs
    // are only whitespace inside the style sheet.
    setStyleSheet(QStringLiteral("\t\t\tQLabel{\t\t\t\tcolor: %1;\t\t\t\tfont: bold 12pt \"%5\";\t\t\t\t"
                                 "background-color: %2;\t\t\t}\t\t\t\t\t\tQLabel:hover{\t\t\t\t"
                                 "background-color: %3;\t\t\t}\t\t\t\t\t\tQLabel:pressed{\t\t\t\t"
                                 "background-color: %4;\t\t\t}\t\t")
                      .arg(stylesheets::colour(theme.DeviceLeftAreaItemTextDefaultColor),
                           stylesheets::colour(theme.DeviceCenterBgColor),
                           stylesheets::colour(theme.DeviceLeftAreaItemHoverColor),
                           stylesheets::colour(theme.DeviceLeftAreaItemSelectedColor), theme.TextFont));
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget() = default;

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    // Types 0 and 2 show frame_Fast and any other type shows frame_Normal. This method only hides
    // labels and never shows them, so calls with different types add up.
    const bool layouts = type == 0 || type == 2;
    ui->frame_Normal->setVisible(!layouts);
    ui->frame_Fast->setVisible(layouts);
    if (type == 1)
        ui->label_Restore->hide();
    if (type == 2) {
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
    }
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only a button release triggers an action; presses and hovers pass through untouched, so the
    // :hover and :pressed styles still apply.
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    using Signal = void (onboardProfileMenuToolWidget::*)();
    // Pairs each watched label with the signal its click emits.
    const struct {
        QObject *label;
        Signal signal;
    } entries[] = {
        {ui->label_CreateNew, &onboardProfileMenuToolWidget::sigProfileCreateNew},
        {ui->label_Export, &onboardProfileMenuToolWidget::sigProfileExport},
        {ui->label_Import, &onboardProfileMenuToolWidget::sigProfileImport},
        {ui->label_Delete, &onboardProfileMenuToolWidget::sigProfileDelete},
        {ui->label_Restore, &onboardProfileMenuToolWidget::sigProfileRestore},
        {ui->label_ModifyNanme, &onboardProfileMenuToolWidget::sigProfileModifyName},
        {ui->label_QWERTY, &onboardProfileMenuToolWidget::sigConfigQWERTY},
        {ui->label_Mac, &onboardProfileMenuToolWidget::sigConfigMac},
        {ui->label_Dvorak, &onboardProfileMenuToolWidget::sigConfigDvorak},
        {ui->label_CleanLayer, &onboardProfileMenuToolWidget::sigConfigCleanLayer},
    };
    for (const auto &entry : entries) {
        if (entry.label != watched)
            continue;
        // The close request is emitted before the action's own signal.
        emit sigCloseMenuWidow();
        emit(this->*entry.signal)();
        break;
    }
    // The release is still handed on to the label rather than consumed.
    return QWidget::eventFilter(watched, event);
}
