// SPDX-License-Identifier: GPL-3.0-or-later
#include "DFirwareInfoShow.h"
#include "ui_DFirwareInfoShow.h"

#include "DDataManager.h"
#include "DFirwareInfoItem.h"
#include "ThemeStyleSheets.h"

// The dialog has a fixed size, and its rows are added later by setFirmwareInfoMap into the scroll
// area's layout.
DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DFirwareInfoShow>())
{
    ui->setupUi(this);
    // Clearing the context-help hint removes the "?" button that QDialog gets in the title bar on
    // some platforms.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    ui->frame_26->setStyleSheet(
        QStringLiteral(
            "QFrame#frame_26{background-color: %1; border: none; border-bottom: 2px solid %2;}"
            "QLabel#label_10{color: %3; font-weight: bold; font-size: 12pt; font-family: \"Microsoft YaHei\";}")
            .arg(stylesheets::colour(theme.SettingsBgColor), stylesheets::colour(theme.SettingsBorderColor),
                 stylesheets::colour(theme.TextDefaultColor)));
    ui->frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2{border: none; border-top: 2px solid %1;}")
                                   .arg(stylesheets::colour(theme.SettingsBorderColor)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: %1;}")
            .arg(stylesheets::colour(theme.SettingsBgColor)));
}

DFirwareInfoShow::~DFirwareInfoShow() = default;

// Each call replaces every row: the old ones are cleared, then one row is added per entry in the
// map's key order (QMap sorts by key). An empty map leaves only the spacer.
void DFirwareInfoShow::setFirmwareInfoMap(QMap<QString, QString> firmwareInfoMap)
{
    m_firmwareInfoMap = firmwareInfoMap;
    clearRows();
    QVBoxLayout *layout = ui->verticalLayout_17;
    for (auto it = m_firmwareInfoMap.cbegin(); it != m_firmwareInfoMap.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfoText(it.key(), it.value());
        // Inserting at count() - 1 keeps the trailing spacer last, so rows stack from the top.
        // With two rows and the spacer (count 3), the next row goes to index 2.
        layout->insertWidget(layout->count() - 1, row);
    }
}

void DFirwareInfoShow::clearRows()
{
    QVBoxLayout *layout = ui->verticalLayout_17;
    // Every item but the trailing spacer.
    const int rowCount = layout->count() - 1;
    // The count is fixed before removal, and items are taken from the front that many times, so
    // the spacer is never taken. With three rows and the spacer (count 4), three items go.
    for (int i = 0; i < rowCount; ++i) {
        QLayoutItem *item = layout->takeAt(0);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            // The row is hidden at once but deleted only on a later event-loop pass, so a row
            // still inside one of its own calls is not destroyed during it.
            widget->hide();
            widget->deleteLater();
        }
        // Deleting the layout item leaves its widget alone; the widget goes through deleteLater
        // above.
        delete item;
    }
}

// Rows cleared by clearRows have already left the layout, so they are not listed even before they
// are deleted. The spacer has no widget, and qobject_cast of null gives null.
QList<DFirwareInfoItem *> DFirwareInfoShow::rows() const
{
    QList<DFirwareInfoItem *> result;
    QVBoxLayout *layout = ui->verticalLayout_17;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<DFirwareInfoItem *>(layout->itemAt(i)->widget()))
            result.append(row);
    }
    return result;
}
