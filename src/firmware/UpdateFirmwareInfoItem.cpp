// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "DDataManager.h"
#include "FirmwareCommands.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "ThemeStyleSheets.h"

namespace {

constexpr int kRowLeastHeight = 70;

// Reads a fixed-width char field that need not end in a zero; qstrnlen stops at the first zero or
// at width. For example, an 8-byte field holding "1.02" then zeros gives "1.02", while 8 non-zero
// bytes give all 8 characters.
QString fieldText(const char *field, size_t width)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(width))));
}

}  // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::UpdateFirmwareInfoItem>())
{
    ui->setupUi(this);
    // The form's own minimum is taken before keepNameWhole raises it, so later calls compare
    // against the form's width, not against a width an earlier name needed.
    nameLeastWidth = ui->label_HidLikeName->minimumWidth();
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    alignValues();
    applyTheme();
}

// The values (names and version numbers, written left to right in every language) stand next to
// their captions, also where the captions are on the right.
void UpdateFirmwareInfoItem::alignValues()
{
    // AlignAbsolute makes Left and Right mean the screen sides, so in a right-to-left layout
    // AlignRight is not mirrored and the values sit against the right-hand captions.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    for (QLabel *value : {ui->label_HidLikeName, ui->label_OldVer, ui->label_NewVer})
        value->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void UpdateFirmwareInfoItem::changeEvent(QEvent *event)
{
    // The alignments are set again whenever the direction flips; the event still reaches QWidget
    // afterwards.
    if (event->type() == QEvent::LayoutDirectionChange)
        alignValues();
    QWidget::changeEvent(event);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem() = default;

QSize UpdateFirmwareInfoItem::sizeHint() const
{
    // Each dimension takes the larger value: a layout hint 60 pixels high becomes 70, one of 80
    // stays 80, and the width is never raised.
    return QWidget::sizeHint().expandedTo(QSize(0, kRowLeastHeight));
}

QSize UpdateFirmwareInfoItem::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(0, kRowLeastHeight));
}

void UpdateFirmwareInfoItem::applyTheme()
{
    // %1 and %2 occur several times in the sheet; QString::arg fills every occurrence of a marker.
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    using stylesheets::colour;
    // The bar's empty part in the row's faint line colour, its filled part in the accent colour: the
    // progress shows in every theme, and an empty bar never looks full.
    setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: none; border-bottom: 2px solid %1;}"
                       "QLabel{color: %2; font-weight: bold; font-size: 12pt; font-family: \"%3\";}"
                       "QProgressBar#progressBar{background-color: %1; border: none; border-radius: 6px;}"
                       "QProgressBar#progressBar::chunk{background-color: %2; border-radius: 6px;}"
                       "QPushButton#pushButton_Update{border-radius: 8px; border: 1px solid %4; background-color: %5;"
                       " color: %6; font-weight: bold; font-size: 10pt; font-family: \"%3\";}"
                       "QPushButton#pushButton_Update:hover{background-color: %7; border: 1px solid %2;}"
                       "QPushButton#pushButton_Update:pressed{color: %2; border: 1px solid %2; background-color: %8;}")
            .arg(colour(theme.UpgradeItemBorderColor), colour(stylesheets::accentText(theme)), theme.TextFont,
                 colour(theme.DeviceBorderColor), colour(theme.DeviceControlDefaultColor),
                 colour(theme.TextDefaultColor), stylesheets::translucent(theme.DeviceControlHoverColor, 130),
                 colour(theme.DeviceControlHoverColor)));
    // The style sheet sets the labels' font, on which the name's least width depends, so that
    // width is worked out again after it.
    keepNameWhole();
}

// The name keeps the form's width, so that the rows' columns line up, and never less than the whole
// name in the row's font; the progress bar beside gives way first.
void UpdateFirmwareInfoItem::keepNameWhole()
{
    QLabel *name = ui->label_HidLikeName;
    // For example, a form minimum of 120 with a name needing 150 gives 150, while a name needing
    // 90 keeps 120.
    name->setMinimumWidth(qMax(nameLeastWidth, name->minimumSizeHint().width()));
}

void UpdateFirmwareInfoItem::setDeviceInfo(const HidDeviceInfo &info, MainHidInterFace *transport, QString serial)
{
    record = info;
    // The transport is held in a QPointer, so getHidInterface returns null once that object is
    // destroyed.
    hidInterface = transport;
    hidPath = fieldText(info.hidPath, sizeof(info.hidPath));
    serialNumber = serial;
    hidName = fieldText(info.hidName, sizeof(info.hidName));
    newVersion = fieldText(info.newVersion, sizeof(info.newVersion));

    const DDataManager *manager = DDataManager::getInstance();
    // Shows the map's entry for the device name, or the device name itself when there is none; a
    // known product name goes in front, followed by one space.
    const QString likeName = manager->getLikeNameMap().value(hidName, hidName);
    const QString productName = manager->getProductNameMap().value(hidName);
    // Device texts are shown as plain text, whatever they hold.
    ui->label_HidLikeName->setText(productName.isEmpty() ? likeName : productName + QLatin1Char(' ') + likeName);
    keepNameWhole();
    // The old version comes from the record until setCurrentVersion replaces it with what the
    // device reports.
    ui->label_OldVer->setText(fieldText(info.version, sizeof(info.version)));
    ui->label_NewVer->setText(newVersion);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

bool UpdateFirmwareInfoItem::isUpdateEnabled() const
{
    return ui->pushButton_Update->isEnabled();
}

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    // For example, 130 shows as 100% and -5 as 0%.
    const int value = qBound(0, percent, 100);
    ui->progressBar->setValue(value);
    ui->label_ProgressNum->setText(QString::number(value) + QLatin1Char('%'));
}

QString UpdateFirmwareInfoItem::progressText() const
{
    return ui->label_ProgressNum->text();
}

QString UpdateFirmwareInfoItem::likeNameText() const
{
    return ui->label_HidLikeName->text();
}

void UpdateFirmwareInfoItem::showComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    // Clearing both flags lets a later press count as a first start.
    upgradeStarted = false;
    restartAllowed = false;
}

void UpdateFirmwareInfoItem::setCurrentVersion(const QString &version)
{
    ui->label_OldVer->setText(version);
}

QString UpdateFirmwareInfoItem::currentVersionText() const
{
    return ui->label_OldVer->text();
}

bool UpdateFirmwareInfoItem::isComplete() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::setRestartAllowed(bool allowed)
{
    restartAllowed = allowed;
}

void UpdateFirmwareInfoItem::acceptStart(MainHidInterFace *transport)
{
    // Read back by on_pushButton_Update_clicked right after its emit returns; that press drops the
    // pointer when it ends.
    startAccepted = true;
    acceptedTransport = transport;
}

MainHidInterFace *UpdateFirmwareInfoItem::getHidInterface() const
{
    return hidInterface.data();
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (upgradeStarted && !restartAllowed)
        return;  // each start at most once
    // After a failure, setRestartAllowed(true) lets exactly one press through, because this line
    // clears it again.
    upgradeStarted = true;
    restartAllowed = false;
    // Any acceptance from an earlier press is cleared first, so only a start accepted during this
    // emit counts.
    startAccepted = false;
    acceptedTransport = nullptr;
    setProgress(0);
    emit sigStartUpgradeing();  // the window and the main window decide before this returns
    // Without acceptance, or with a null transport (a device already in its bootloader), nothing
    // is sent.
    if (!startAccepted || !acceptedTransport)
        return;
    FirmwareCommands::Report report = FirmwareCommands::enterBootloader();
    if (acceptedTransport->writeCommand(report.data(), int(report.size())) < 0)
        qCWarning(lcFirmware) << "USB serial port [Into firmware] Failed ...";
    else
        qCInfo(lcFirmware) << "USB serial port [Into firmware] Successful ...";
    acceptedTransport = nullptr;
}
