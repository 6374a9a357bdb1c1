// SPDX-License-Identifier: GPL-3.0-or-later
#include "DHomeDeviceListItem.h"
#include "ui_DHomeDeviceListItem.h"

#include "DDataManager.h"
#include "ThemeStyleSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

namespace {

// Picture widths of the models, by the shape of their picture: every keyboard's picture has the
// card frame's proportions.
struct ModelPictureWidth {
    // Compared by pictureWidth with the device's hid name whole and case-sensitively.
    const char *hidName;
    int width;
};

// Searched in order. A name that is not here gets width 0, which leaves the picture frame at the
// width set in its form.
constexpr ModelPictureWidth kModelPictureWidths[] = {
    {"ZM1", 90},     {"ZK87A", 355},  {"ZK87B", 355},  {"ZK87C", 355},  {"ZK87R", 355},
    {"ZK87S", 355},  {"ZK87W", 355},  {"ZK104A", 355}, {"ZK104B", 355}, {"ZK104C", 355},
    {"ZK104R", 355}, {"ZK104S", 355}, {"ZK104W", 355},
};

// Given to every device of type 1, whatever its name.
constexpr int kMousePictureWidth = 80;

}  // namespace

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DHomeDeviceListItem>())
{
    ui->setupUi(this);

    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The border shows only while the pointer is over the card. The product-name colour goes
    // through readableColour against the theme's overall background, while the device-name colour
    // is used as the theme gives it.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: %1; border-radius:15px;}\t\t\t\t\t\t"
                                            "QFrame#frame:hover{\tborder: 1px solid %2;\t}\t")
                                 .arg(stylesheets::colour(theme.HomeDeviceItemBgColor),
                                      stylesheets::colour(theme.HomeDeviceItemBorderColor)));
    ui->frame_3->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: %1; }\t\t\t\t\t\t\t"
                                              "QLabel#label_DeviceName{  color: %2; }\t")
                                   .arg(stylesheets::colour(stylesheets::readableColour(
                                            theme.HomeDeviceItemProductTextColor, theme.AllBgColor)),
                                        stylesheets::colour(theme.HomeDeviceItemNameTextColor)));
}

DHomeDeviceListItem::~DHomeDeviceListItem() = default;

// Type 1 gets the mouse width, type 0 its table entry, and any other type 0. For example,
// ("ZK87A", 0) gives 355, ("ZK87A", 1) gives 80, ("ZK87A", 2) gives 0, and ("ZM9", 0) gives 0.
int DHomeDeviceListItem::pictureWidth(const QString &hidName, int deviceType)
{
    if (deviceType == 1)
        return kMousePictureWidth;
    if (deviceType != 0)
        return 0;
    for (const ModelPictureWidth &entry : kModelPictureWidths) {
        if (hidName == QLatin1String(entry.hidName))
            return entry.width;
    }
    return 0;
}

QString DHomeDeviceListItem::pictureStyleSheet(const QString &picturePath)
{
    // border-image stretches the picture over the whole frame.
    return QStringLiteral("QFrame#frame_DeviceLogo{border-image: url(%1);}").arg(picturePath);
}

void DHomeDeviceListItem::setDeviceInfo(int vid, int pid, const QString &hidPath, const QString &manufacturer,
                                        const QString &product, const QString &hidName, int deviceType)
{
    // All of these are kept, but a click reports only the path. The shown texts come from the data
    // manager's maps, keyed by hid name.
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_deviceType = deviceType;

    // fromNativeSeparators turns the program folder's backslashes into forward slashes, the form a
    // style sheet url() takes.
    const QString programDir = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    ui->frame_DeviceLogo->setStyleSheet(pictureStyleSheet(programDir + QStringLiteral("/images/hidImages/Keyboard_")
                                                          + hidName + QStringLiteral(".png")));

    const int width = pictureWidth(hidName, deviceType);
    // Zero (an unknown model, or a type other than 0 or 1) keeps the width from the form.
    if (width > 0)
        ui->frame_DeviceLogo->setFixedWidth(width);

    DDataManager *dataManager = DDataManager::getInstance();
    // The device name uses font 1 and the product name uses font 0, both at 14 pt.
    QFont nameFont = dataManager->getFont(1);
    nameFont.setPointSize(14);
    ui->label_DeviceName->setFont(nameFont);

    const QString productName = dataManager->getProductNameMap().value(hidName);
    // A model with no product name hides the label instead of leaving an empty line in the card.
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        QFont productFont = dataManager->getFont(0);
        productFont.setPointSize(14);
        ui->label_ProductName->setFont(productFont);
        ui->label_ProductName->setText(productName);
    }

    const QString likeName = dataManager->getLikeNameMap().value(hidName);
    // The friendly name comes first. Without one, the raw hid name is shown, for example "ZK87A".
    ui->label_DeviceName->setText(likeName.isEmpty() ? hidName : likeName);
}

// A press of any button reports the stored path. A card whose setDeviceInfo never ran reports an
// empty path.
void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
}
