// SPDX-License-Identifier: GPL-3.0-or-later
#include "DUpdateFirmwareDia.h"
#include "ui_DUpdateFirmwareDia.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "FirmwareCommands.h"
#include "MainHidInterFace.h"
#include "ThemeStyleSheets.h"
#include "UpdateFirmwareInfoItem.h"

#include <QCloseEvent>

// Builds a fixed 730×460 frameless tool window and a notice coloured from the current theme, then
// connects the dialog's own three upgrade signals to its slots. These are default connections, so
// an emit from another thread is queued and the slot runs on the dialog's thread.
DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DUpdateFirmwareDia>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    notice = new CbNotice(this);
    notice->setTextPixelSize(16);
    QColor background(0, 0, 0, 200);
    // Theme colours are "r,g,b" text; each part is trimmed and read as an integer, so "30, 30, 30"
    // gives a background of QColor(30,30,30,200). With fewer than three parts the background stays
    // black at alpha 200 and the text colour is left unset.
    const QStringList bg = theme.AllBgColor.split(QLatin1Char(','));
    const QStringList fg = stylesheets::popupAccent(theme, theme.TextCheckedColor).split(QLatin1Char(','));
    if (bg.size() >= 3)
        background = QColor(bg[0].trimmed().toInt(), bg[1].trimmed().toInt(), bg[2].trimmed().toInt(), 200);
    notice->setBackgroundColor(background);
    if (fg.size() >= 3)
        notice->setTextColor(QColor(fg[0].trimmed().toInt(), fg[1].trimmed().toInt(), fg[2].trimmed().toInt(), 255));
    QFont font(theme.TextFont);
    font.setPixelSize(14);
    notice->setTextFont(font);

    applyTheme();
    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    // An alpha of 1 leaves the tip's background nearly transparent over the frame.
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    // The warning's amber, darkened on a light page until it reads there.
    ui->widget_Tip->setForeground(
        stylesheets::rgbOf(stylesheets::readableColour(QStringLiteral("255,200,0"), theme.UpgradeBgColor)));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));

    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia() = default;

// Re-reads the theme on each call and restyles only the dialog's own frames, each selector naming
// one object; the rows style themselves in their own applyTheme.
void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    using stylesheets::colour;
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{background-color: %1; border: 1px solid %2;}")
                                    .arg(colour(theme.UpgradeBgColor), colour(theme.MainWidgetBorderColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 2px solid %2;}"
                       "QLabel#label_Title{color: %3; font-weight: bold; font-size: 13pt; font-family: \"%4\";}")
            .arg(colour(theme.UpgradeBgColor), colour(theme.UpgradeBorderColor), colour(stylesheets::accentText(theme)),
                 theme.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 3px; background: transparent; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: rgba(0,0,0,51); min-height: 20px; border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0,0,0,77);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %1;"
                       " border-radius: 3px;}")
            .arg(colour(theme.HomeScrollBarBgColor)));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background-color: %1;}")
                                        .arg(stylesheets::colour(QStringLiteral("0,0,0,1"))));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: %1;}")
            .arg(stylesheets::colour(QStringLiteral("0,0,0,1"))));
}

// Removes every layout item except the last one, the trailing spacer. For example, three rows and
// the spacer give a count of 4, so three items are taken from the front. Widgets are hidden at
// once but deleted only when control returns to the event loop, so a row whose signal led here is
// not destroyed under it. currentRow is a guarded pointer and reads null once its row is gone.
void DUpdateFirmwareDia::clearRows()
{
    QVBoxLayout *layout = ui->verticalLayout_17;
    const int rowCount = layout->count() - 1;  // every item but the trailing spacer
    for (int i = 0; i < rowCount; ++i) {
        QLayoutItem *item = layout->takeAt(0);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    rows.clear();
}

// Each row goes just before the trailing spacer (index count-1). While an upgrade runs (idle
// false), a new row starts with its button off, so only the upgrading row can be pressed.
UpdateFirmwareInfoItem *DUpdateFirmwareDia::addRow(const HidDeviceInfo &record, MainHidInterFace *transport,
                                                   const QString &serial)
{
    auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
    row->setDeviceInfo(record, transport, serial);
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    QVBoxLayout *layout = ui->verticalLayout_17;
    layout->insertWidget(layout->count() - 1, row);
    rows.append(row);
    if (!idle)
        row->setUpdateEnabled(false);
    return row;
}

// Replaces all rows. A record's hidPath is a fixed char array that may fill its whole size without
// a terminating zero, so qstrnlen bounds the read. The path is then the key into links, and a
// record with no open link gets no row.
void DUpdateFirmwareDia::setUpgradeDevices(QList<HidDeviceInfo> records, QMap<QString, DDeviceKeyboardLink *> links)
{
    clearRows();
    for (const HidDeviceInfo &record : qAsConst(records)) {
        const QString path = QString::fromLatin1(record.hidPath, int(qstrnlen(record.hidPath, sizeof(record.hidPath))));
        DDeviceKeyboardLink *link = links.value(path, nullptr);
        if (!link)
            continue;  // gone between the check and the opening
        addRow(record, link->getHidInterface(), link->getSerialNumber());
    }
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::addWaitingDevice(const HidDeviceInfo &record, const QString &serialNumber)
{
    return addRow(record, nullptr, serialNumber);
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::getCurrentRow() const
{
    return currentRow.data();
}

MainHidInterFace *DUpdateFirmwareDia::getCurrentHidInterface() const
{
    return currentHidInterface.data();
}

// The row clamps whatever percentage arrives to 0..100 before showing it.
void DUpdateFirmwareDia::emitUpgradeProgress(int total, int done)
{
    emit sigUpgradeProgress(FirmwareCommands::progressPercent(total, done));
}

// idle is set before the emit, so the slots, the close button and Escape all see the upgrade as
// over, even when the emit is queued.
void DUpdateFirmwareDia::emitUpgradeSucceeded()
{
    idle = true;
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::emitUpgradeFailed()
{
    idle = true;
    emit sigUpgradeFirmwareFailed();
}

// Meant to run while the row's sigStartUpgradeing is still being handled. The transport reaches
// the row, which sends the bootloader command only if this happened and the transport is not null.
// If the row is gone, only the transport is kept.
void DUpdateFirmwareDia::acceptStart(MainHidInterFace *transport)
{
    currentHidInterface = transport;
    if (currentRow)
        currentRow->acceptStart(transport);
}

// Runs inside the row's button press. It marks the dialog busy, makes this row current and forgets
// the previous start's transport until acceptStart supplies the new one. It then turns every other
// row's button off before asking for the start by path, serial and name. A sender that is not a
// row is ignored.
void DUpdateFirmwareDia::onStartUpgradeing()
{
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    idle = false;
    currentRow = row;
    currentHidInterface = nullptr;
    for (UpdateFirmwareInfoItem *other : qAsConst(rows))
        other->setUpdateEnabled(other == row);
    emit sigStartHidUpgrade(row->getHidPath(), row->getSerialNumber(), row->getHidName());
}

// Progress and versions go only to the current row; before any start, or after that row is
// deleted, they are dropped.
void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (currentRow)
        currentRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::showReportedVersion(const QString &version)
{
    if (currentRow)
        currentRow->setCurrentVersion(version);
}

// On success every row can be started again, the finished one included, and the current row
// switches to its completed page.
void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (currentRow)
        currentRow->showComplete();
    for (UpdateFirmwareInfoItem *row : qAsConst(rows))
        row->setUpdateEnabled(true);
    showNotice(tr("Upgrade successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // The failed row may be started again (the device may sit in its bootloader); the others
    // stay off until it has succeeded.
    if (currentRow)
        currentRow->setRestartAllowed(true);
    // emitUpgradeFailed has already set idle, so the dialog may be closed after a failure while
    // the other rows stay off.
    showNotice(tr("Upgrade failed"));
}

void DUpdateFirmwareDia::showNotice(const QString &text)
{
    notice->showTextAt(text, rect().center());
}

QString DUpdateFirmwareDia::noticeText() const
{
    return notice->text();
}

// Ignored during an upgrade. closing is set before close(), so a reject() reached while closing
// goes to QDialog::reject instead of sending sigUpdateFirmwareWindowClose a second time.
void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    if (!idle)
        return;
    closing = true;
    emit sigUpdateFirmwareWindowClose();
    close();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    if (!idle) {
        // Refusing the event keeps the window open during an upgrade, whatever asked it to close.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void DUpdateFirmwareDia::reject()
{
    // Escape closes the window like its close button, and only when it may close.
    if (!idle)
        return;
    // The first Escape takes the close button's path (signal, then close()); closing is true only
    // once that path is under way.
    if (!closing) {
        on_pushButton_Close_clicked();
        return;
    }
    QDialog::reject();
}
