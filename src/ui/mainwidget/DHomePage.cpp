// SPDX-License-Identifier: GPL-3.0-or-later
#include "DHomePage.h"
#include "ui_DHomePage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DHomeDeviceListWidget.h"
#include "FirstShowAction.h"
#include "LogCategories.h"
#include "QRcodeShowTool.h"
#include "ThemeStyleSheets.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace {

// The ":" prefix points into the program's Qt resources. If the file is missing, every contains()
// is false and every value() returns its default, so the built-in addresses stand.
const QString kDefaultConfigPath = QStringLiteral(":/images/configDir/BrivexDefaultConfig.ini");

// Built-in addresses, used until the default configuration names others.
const QString kDefaultWebUrl = QStringLiteral("https://www.example.com/");
const QString kDefaultFirstMarketUrl = QStringLiteral("https://market-one.example.com/");
const QString kDefaultSecondMarketUrl = QStringLiteral("https://market-two.example.com/");

// The vertical scroll bar of the card area, with the colour of the page behind it.
QString scrollBarStyle(const QString &pageColor)
{
    // The handle is translucent black over whatever lies behind it. The add-line and sub-line
    // buttons get zero height, so only the handle and the track (in %1) show.
    return QStringLiteral("QScrollBar:vertical{ background: transparent; width: 3px; margin: 3px 0px 3px 0px; }\n"
                          "QScrollBar::handle:vertical{ background: rgba(0, 0, 0, 20%); min-height: 20px; "
                          "border-radius: 1px; }\n"
                          "QScrollBar::handle:vertical:hover{ background: rgba(0, 0, 0, 30% ); }\n"
                          "QScrollBar::add-line:vertical{ height: 0px; }\n"
                          "QScrollBar::sub-line:vertical{ height: 0px; }\n"
                          "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{ background: %1; "
                          "border-radius: 3px; }")
        .arg(pageColor);
}

}  // namespace

// Uses the built-in configuration path.
DHomePage::DHomePage(QWidget *parent)
    : DHomePage(kDefaultConfigPath, parent)
{
}

// Each address is overwritten only when the file holds its key. A file that names only Web/WebUrl
// keeps both shop defaults, and both company links start at the web address.
DHomePage::DHomePage(const QString &defaultConfigPath, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DHomePage>())
    , webUrl(kDefaultWebUrl)
    , jdUrl(kDefaultFirstMarketUrl)
    , taoBaoUrl(kDefaultSecondMarketUrl)
    , companyLink(kDefaultWebUrl)
    , companyLinkEN(kDefaultWebUrl)
{
    ui->setupUi(this);
    for (QPushButton *button : linkButtons())
        button->setCursor(Qt::PointingHandCursor);
    ui->page_DeviceListShow->setFixedWidth(1000);
    ui->gridLayout->setVerticalSpacing(60);

    // The card list sits inside the scroll area's contents. Its click signal is passed on
    // unchanged as sigHomePage.
    deviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(deviceListWidget);
    connect(deviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    // The page's own signal is wired to its own slot. Emitting sigHidDeviceListUpdateHome from
    // outside therefore both keeps the list and shows it.
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    QSettings config(defaultConfigPath, QSettings::IniFormat);
    if (config.contains(QStringLiteral("Web/WebUrl")))
        webUrl = config.value(QStringLiteral("Web/WebUrl")).toString();
    if (config.contains(QStringLiteral("Jd/JdUrl")))
        jdUrl = config.value(QStringLiteral("Jd/JdUrl")).toString();
    if (config.contains(QStringLiteral("TaoBao/TaoBaoUrl")))
        taoBaoUrl = config.value(QStringLiteral("TaoBao/TaoBaoUrl")).toString();

    // Without the key, showStatus is false: the link column is hidden and its pictures are held
    // back.
    const bool showLinks = config.value(QStringLiteral("HomeLinkFrame/showStatus"), false).toBool();
    ui->frame_Link->setVisible(showLinks);
    if (!showLinks)
        holdLinkPictures();

    // Direct connections run the slot inside the label's own activation call. The slot ignores the
    // href and opens the stored address.
    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited, Qt::DirectConnection);
    connect(ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN,
            Qt::DirectConnection);

    // The company links are read only when their row is switched on. Otherwise both keep the web
    // address they started with.
    if (config.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool()) {
        if (config.contains(QStringLiteral("MainPageCompanyLink/ComLink")))
            companyLink = config.value(QStringLiteral("MainPageCompanyLink/ComLink")).toString();
        if (config.contains(QStringLiteral("MainPageCompanyLinkEN/ComLink")))
            companyLinkEN = config.value(QStringLiteral("MainPageCompanyLinkEN/ComLink")).toString();
        updateLinkLabels();
        ui->frame_4->show();
    } else {
        ui->frame_4->hide();
    }
    // The English label is hidden in both branches, yet updateLinkLabels still fills it.
    ui->label_CompanyLink_EN->hide();
}

DHomePage::~DHomePage() = default;

QList<QPushButton *> DHomePage::linkButtons() const
{
    return {ui->pushButton_Brivex, ui->pushButton_JD, ui->pushButton_TaoBao, ui->pushButton_WeChatPublic,
            ui->pushButton_WeiBo};
}

// Qt reads the pictures of hidden widgets too, when the window is first shown: the link
// buttons get theirs when their column first shows, not for a column that stays hidden.
void DHomePage::holdLinkPictures()
{
    // Each button's sheet is copied by value into the lambda before it is cleared. Without the
    // copy there would be nothing to restore when the frame first shows.
    QList<QPair<QPushButton *, QString>> sheets;
    for (QPushButton *button : linkButtons()) {
        sheets.append({button, button->styleSheet()});
        button->setStyleSheet(QString());
    }
    new FirstShowAction(ui->frame_Link, [sheets] {
        for (const auto &sheet : sheets)
            sheet.first->setStyleSheet(sheet.second);
    });
}

void DHomePage::showDeviceList(QList<hidStructInfo> list)
{
    const int count = list.size();
    qCDebug(lcUi).noquote() << "---------------- *** Home page shows" << count << "device card(s) *** ----------------";
    // An empty list brings the tip page forward. The card widget keeps its earlier cards behind
    // it, untouched.
    if (count < 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    // One card stands centred with room on every side, two stand in a row with room above and
    // below, three or more fill the area and scroll.
    ui->frame_Top->setVisible(count <= 2);
    ui->frame_Bottom->setVisible(count <= 2);
    ui->frame_Left->setVisible(count == 1);
    ui->frame_Right->setVisible(count == 1);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    deviceListWidget->setDeviceList(list);
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // Both fields are what applyTheme needs to rebuild the cards with the new colours.
    deviceList = hidStructInfoList;
    deviceListReceived = true;
    showDeviceList(deviceList);
}

void DHomePage::retranslate()
{
    ui->retranslateUi(this);
    // The link labels are rebuilt after retranslateUi because their markup comes from linkText's
    // translatable template.
    updateLinkLabels();
}

void DHomePage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: %1;}").arg(stylesheets::colour(theme.HomeBgColor)));
    ui->widget_4->setStyleSheet(
        scrollBarStyle(QStringLiteral("%1").arg(stylesheets::colour(theme.HomeScrollBarBgColor))));
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea{ background-color: %1;\t}").arg(stylesheets::colour(theme.HomeBgColor)));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1;}")
            .arg(stylesheets::colour(theme.HomeBgColor)));
    ui->frame_Link->setStyleSheet(QStringLiteral("QFrame#frame_Link{\tborder: none; border-left:3px solid %1;}")
                                      .arg(stylesheets::colour(theme.HomeScrollBarBgColor)));
    ui->label_Tip->setStyleSheet(
        QStringLiteral("QLabel#label_Tip { color:%1;}").arg(stylesheets::colour(theme.TextCheckedColor)));

    // The cards take the theme when they are built: build them anew from the kept list. Before
    // the first list the page has nothing to say, not even that no device is connected.
    if (deviceListReceived)
        onHidDeviceListUpdateHome(deviceList);

    // Font 0 at 22 pt for the tip. It is set on every theme change, as the font can change with
    // the theme.
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);
    updateLinkLabels();
}

QString DHomePage::linkText(const QString &link) const
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    // The template goes through tr(), so a translation can change the markup. The address fills %1
    // twice, once in the href and once as the shown text.
    return tr("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\"font-size:14pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span>")
        .arg(link, theme.TextCheckedColor, theme.TextFont);
}

void DHomePage::updateLinkLabels()
{
    ui->label_CompanyLink->setAlignment(Qt::AlignCenter);
    ui->label_CompanyLink->setText(linkText(companyLink));
    ui->label_CompanyLink_EN->setAlignment(Qt::AlignCenter);
    ui->label_CompanyLink_EN->setText(linkText(companyLinkEN));
}

void DHomePage::openAddress(const QString &address)
{
    // TolerantMode lets loosely written addresses from the configuration file through, for example
    // with unencoded spaces.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void DHomePage::onCloseMenuWidow()
{
    // The pop-up is only hidden here; the next showQrPopup deletes it. Once it is gone, QPointer
    // is null and this does nothing.
    if (qrPopup)
        qrPopup->hide();
}

void DHomePage::onLickActivited(QString str)
{
    // The activated href is ignored and the stored address is opened.
    Q_UNUSED(str)
    openAddress(companyLink);
}

void DHomePage::onLickActivited_EN(QString str)
{
    Q_UNUSED(str)
    openAddress(companyLinkEN);
}

void DHomePage::on_pushButton_Brivex_clicked()
{
    // Each shop or site button opens its address as set at construction, from the default or the
    // file.
    openAddress(webUrl);
}

void DHomePage::on_pushButton_JD_clicked()
{
    openAddress(jdUrl);
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    openAddress(taoBaoUrl);
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrPopup(QStringLiteral(":/images/LoadImages/WeChatQR.png"), ui->pushButton_WeChatPublic);
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrPopup(QStringLiteral(":/images/LoadImages/WeiBoQR.png"), ui->pushButton_WeiBo);
}

void DHomePage::showQrPopup(const QString &picture, QPushButton *button)
{
    // One pop-up at a time: an earlier one goes, with its picture view.
    if (qrPopup)
        qrPopup->deleteLater();

    // The picture view is made with the page as parent and then handed to the pop-up as its
    // content.
    auto *view = new QRcodeShowTool(this);
    view->setImage(picture);

    // qrPopup points to the new pop-up from here on. The old one lives until its deferred delete
    // but is no longer reachable.
    qrPopup = new ArrowWidget(ArrowWidget::ArrowDown, this);
    qrPopup->setSize(200, 200);
    qrPopup->setArrowX(93);
    qrPopup->setContentWidget(view);

    // The arrow's tip lands on the middle of the button's top edge.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    // For a 40 px button, the anchor is 35 px below its top. Subtracting 40 + 195 puts the
    // pop-up's top 200 px above the button's top. Its 200 px height then ends at that edge, and
    // the 100 px x offset centres its 200 px width on the button.
    qrPopup->move(anchor - QPoint(100, button->height() + 195));
    qrPopup->show();
    qrPopup->activateWindow();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over the page stay here: a drag that starts on the page does not move the window.
    Q_UNUSED(event)
}
