// SPDX-License-Identifier: GPL-3.0-or-later
#include "DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "DDataManager.h"
#include "LogCategories.h"
#include "ThemeStyleSheets.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {
// Widest the device name may be, in pixels, before elideText cuts it; setDeviceInfo passes it for
// the shown name.
constexpr int kNameWidth = 150;
}

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The frame marks selection: a new item starts unselected, setSelected shows or hides the
    // frame, and isSelected reads it back.
    ui->frame->hide();
    setFixedSize(195, 30);
}

DDeviceListItem::~DDeviceListItem() = default;

// Measures the whole text in the font and cuts it on the right with an ellipsis once it reaches
// width. For width 150, a 180-pixel name comes back cut with *elided true, and a 120-pixel one
// comes back unchanged with false. elided may be null.
QString DDeviceListItem::elideText(const QFont &font, const QString &text, int width, bool *elided)
{
    const QFontMetrics metrics(font);
    const bool tooWide = metrics.horizontalAdvance(text) >= width;
    if (elided)
        *elided = tooWide;
    return tooWide ? metrics.elidedText(text, Qt::ElideRight, width) : text;
}

void DDeviceListItem::setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product,
                                    QString hidName, int deviceType, QString firmwareId)
{
    m_vid = vid;
    m_pid = pid;
    m_strHidPath = hidPath;
    m_strManufacturer = manufacturer;
    m_strProduct = product;
    m_strHidName = hidName;
    m_deviceType = deviceType;
    m_strFirmwareId = firmwareId;

    // Type 0 gets the keyboard picture and type 1 the mouse picture; any other type leaves the
    // logo's style sheet as it was.
    if (deviceType == 0)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));
    else if (deviceType == 1)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));

    DDataManager *dataManager = DDataManager::getInstance();
    // A hid name missing from the map gives an empty product name, and the product label then
    // hides.
    m_strProductName = dataManager->getProductNameMap().value(hidName);
    if (m_strProductName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        QFont font = dataManager->getFont(0);
        font.setPointSize(12);
        ui->label_ProductName->setFont(font);
        ui->label_ProductName->setText(m_strProductName);
    }
    // The shown name is the map's like name for the hid name, or the hid name itself when the map
    // has none.
    m_strLikeName = dataManager->getLikeNameMap().value(hidName);
    if (m_strLikeName.isEmpty())
        m_strLikeName = hidName;

    QFont nameFont = dataManager->getFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);
    m_isNameElided = false;
    ui->label_DeviceName->setText(elideText(nameFont, m_strLikeName, kNameWidth, &m_isNameElided));

    // The tip holds the full names, so an elided device name can still be read on hover; with no
    // product name the tip starts with a space.
    const QString tip = m_strProductName + QLatin1Char(' ') + m_strLikeName;
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

void DDeviceListItem::setSelected(bool selected)
{
    ui->frame->setVisible(selected);
}

bool DDeviceListItem::isSelected() const
{
    // Reads the frame's own hidden flag, not its visibility, so the answer holds while the item
    // itself is off screen.
    return !ui->frame->isHidden();
}

void DDeviceListItem::applyTheme()
{
    DDataManager *dataManager = DDataManager::getInstance();
    const ThemeColorConfig theme = dataManager->getThemeColor();
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: %1; }").arg(stylesheets::colour(QStringLiteral("18,18,18"))));
    // A theme colour with an alpha (background image in use) needs rgba().
    ui->frame_Device->setStyleSheet(
        QStringLiteral("QFrame#frame_Device:hover{ background-color: %1; }"
                       "QLabel{ color: %2; }")
            .arg(stylesheets::colour(theme.DeviceListItemHoverBgColor), stylesheets::colour(QStringLiteral("0,0,0"))));
    // The fonts are read again here so that a theme that brings other fonts reaches both labels.
    QFont productFont = dataManager->getFont(0);
    productFont.setPointSize(12);
    ui->label_ProductName->setFont(productFont);
    QFont nameFont = dataManager->getFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);
}

void DDeviceListItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void DDeviceListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DDeviceListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

bool DDeviceListItem::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The double click is ignored, so it goes on to the parent widget.
    event->ignore();
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Every press, whatever the button, emits the same signal as a click on the logo.
    Q_UNUSED(event)
    qCDebug(lcUi) << "----------------- *** mousePressEvent *** --------------";
    emit sigDeviceItemPressed();
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}
