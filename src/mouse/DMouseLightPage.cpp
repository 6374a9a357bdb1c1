// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMouseLightPage.h"

#include "DDataManager.h"
#include "DDpiConfigListItem.h"
#include "LogCategories.h"
#include "MouseDefinitionFile.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"
#include "ui_DMouseLightPage.h"
#include "xmlInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Shows the picture found under the application's directory at
// images/hidImages/Keyboard_<model>.png as the frame's border image. A model "X" therefore reads
// "<app dir>/images/hidImages/Keyboard_X.png".
DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMouseLightPage>())
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    const QString picture = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath())
                            + QStringLiteral("/images/hidImages/Keyboard_") + model + QStringLiteral(".png");
    ui->frame_Mouse->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
    // The link lines and link check boxes start hidden; the link push buttons stay visible.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->line_1), static_cast<QWidget *>(ui->line_2),
                            static_cast<QWidget *>(ui->line_Around), static_cast<QWidget *>(ui->line_Scroll),
                            static_cast<QWidget *>(ui->line_Logo), static_cast<QWidget *>(ui->checkBox_ScrollLink),
                            static_cast<QWidget *>(ui->checkBox_LogoLink)})
        hidden->hide();
    setTooltips();
}

DMouseLightPage::~DMouseLightPage() = default;

void DMouseLightPage::setTooltips()
{
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

// Missing and unreadable files are treated alike: the page is marked not loaded and has no LED
// buttons.
void DMouseLightPage::loadMouseInfo(QString model)
{
    m_model = model;
    QFile file(MouseDefinitionFile::resourcePath(model));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi) << "DMouseLightPage: no mouse definition for" << model << "- no LED buttons";
        m_loaded = false;
        m_ledButtons.clear();
        return;
    }
    parseMouseInfo(file.readAll());
}

bool DMouseLightPage::parseMouseInfo(const QByteArray &text)
{
    // The device page builds a new page for each mouse view, so a page reads its file once; the
    // buttons of an earlier reading stay children of the page.
    m_loaded = false;
    m_ledButtons.clear();
    MouseDefinitionFile definition;
    if (!definition.parse(text)) {
        qCWarning(lcUi) << "DMouseLightPage: the mouse definition of" << m_model << "does not parse - no LED buttons";
        return false;
    }
    // One button per LED slot in file order: button k shows LED k. An empty slot gives a button
    // of size 0 that draws nothing.
    for (const MouseLedSlot &slot : definition.ledSlots()) {
        auto *button = new mouseLightButtonCustom(this);
        // A slot counts as placed only when both width and height are positive. An unplaced button
        // gets size 0 and is moved to (-1, -1), yet setButtonPos still receives the slot's own
        // coordinates.
        const bool placed = slot.width > 0 && slot.height > 0;
        button->setButtonSize(placed ? slot.width : 0, placed ? slot.height : 0);
        button->move(placed ? slot.posX : -1, placed ? slot.posY : -1);
        button->setButtonPos(slot.posX, slot.posY);
        button->setIndexAndStatus(slot.index, slot.validStatus);
        button->show();
        m_ledButtons.append(button);
    }
    m_loaded = true;
    return true;
}

// A null path is stored as empty, which readLinkStatus and storeLinkStatus treat as having no
// profile file.
void DMouseLightPage::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xml = xml;
}

void DMouseLightPage::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

// The profile index is used as a decimal key, so profile 3 reads key "3". Any stored value other
// than 1 is reported as 0, and so is the case with no profile.
int DMouseLightPage::readLinkStatus(int zone) const
{
    if (!m_xml || m_profilePath.isEmpty())
        return 0;
    const QByteArray key = QByteArray::number(m_profileIndex);
    return m_xml->getLinkStatus(m_profilePath.constData(), key.constData(), zone) == 1 ? 1 : 0;
}

// The watch is created before the write so its reason() reports what failed during the write. When
// there is no profile at all, the reason is Unknown.
bool DMouseLightPage::storeLinkStatus(int zone, int status)
{
    if (!m_xml || m_profilePath.isEmpty()) {
        qCWarning(lcUi) << "DMouseLightPage: no profile file to keep the link of zone" << zone;
        emit sigLinkNotStored(SaveFailure::Reason::Unknown);
        return false;
    }
    const QByteArray key = QByteArray::number(m_profileIndex);
    const SaveFailure::Watch failure;
    if (!m_xml->setLinkStatus(m_profilePath.constData(), key.constData(), zone, status)) {
        qCWarning(lcUi) << "DMouseLightPage: the link of zone" << zone << "of profile" << m_profileIndex
                        << "could not be stored";
        emit sigLinkNotStored(failure.reason());
        return false;
    }
    return true;
}

// The scroll status is read and signalled before the logo status. Each part also sets Around, but
// the last line always leaves Around checked, so only Scroll and Logo reflect their links.
void DMouseLightPage::loadLinkStatus()
{
    m_scrollLinkStatus = readLinkStatus(ScrollZone);
    const bool scroll = m_scrollLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(scroll);
    ui->toolButton_ScrollType->setChecked(scroll);
    ui->pushButton_LinkScroll->setChecked(scroll);
    emit sigScrollLinkStatus(m_scrollLinkStatus);

    m_logoLinkStatus = readLinkStatus(LogoZone);
    const bool logo = m_logoLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(logo);
    ui->toolButton_LogoType->setChecked(logo);
    ui->pushButton_LinkLogo->setChecked(logo);
    emit sigLogoLinkStatus(m_logoLinkStatus);

    ui->toolButton_AroundType->setChecked(true);
}

// Only the value 1 disables frame_4; every other value enables it.
void DMouseLightPage::setLedDisabled(int off)
{
    ui->frame_4->setEnabled(off != 1);
}

QList<mouseLightButtonCustom *> DMouseLightPage::ledButtons() const
{
    return m_ledButtons;
}

// The border and the background take the same colour.
void DMouseLightPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    const QString color = stylesheets::colour(theme.DeviceMouseBgColor);
    ui->frame_bg->setStyleSheet(
        QStringLiteral("QFrame#frame_bg{border: 1px solid %1; background-color: %1;}").arg(color));
}

// Tooltips are set in code, so they are set again here to follow the current language.
void DMouseLightPage::retranslate()
{
    setTooltips();
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------------------------
// Zone buttons: a linked zone lights up together with Around, and choosing any member of a
// linked group shows the whole group as chosen.

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    // Around always ends checked; Scroll and Logo are checked only when they are linked to Around.
    ui->toolButton_AroundType->setChecked(true);
    ui->toolButton_ScrollType->setChecked(m_scrollLinkStatus == 1);
    ui->toolButton_LogoType->setChecked(m_logoLinkStatus == 1);
    m_selectedZone = AroundZone;
    emit sigSelectMouseLightType(AroundZone);
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    // Around shows as chosen only when Scroll is linked to it. Logo shows only when both zones are
    // linked, since Scroll reaches Logo only through Around.
    ui->toolButton_ScrollType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_scrollLinkStatus == 1);
    ui->toolButton_LogoType->setChecked(m_scrollLinkStatus == 1 && m_logoLinkStatus == 1);
    m_selectedZone = ScrollZone;
    emit sigSelectMouseLightType(ScrollZone);
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    // Mirrors the Scroll handler: Around follows the logo link, and Scroll needs both links.
    ui->toolButton_LogoType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_logoLinkStatus == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLinkStatus == 1 && m_logoLinkStatus == 1);
    m_selectedZone = LogoZone;
    emit sigSelectMouseLightType(LogoZone);
}

// ---------------------------------------------------------------------------------------------
// Link buttons: the check state after the click is the new link status. It goes into the
// profile file before it is announced; a store that fails leaves the buttons as the file is.

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    // The button's check state after the click is the status to store.
    const int status = ui->pushButton_LinkScroll->isChecked() ? 1 : 0;
    if (!storeLinkStatus(ScrollZone, status)) {
        // After a failed store, the button is set back from the file, not from the state before
        // the click.
        ui->pushButton_LinkScroll->setChecked(readLinkStatus(ScrollZone) == 1);
        return;
    }
    m_scrollLinkStatus = status;
    emit sigScrollLinkStatus(status);
    // Linking while Logo is chosen re-runs the Logo handler, which now also marks Around and
    // Scroll. Otherwise Around and Scroll are marked and the Around handler makes Around the
    // chosen zone.
    if (status == 1) {
        if (m_selectedZone == LogoZone) {
            on_toolButton_LogoType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_ScrollType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkScroll->setChecked(true);
        if (m_logoLinkStatus == 1)
            ui->toolButton_LogoType->setChecked(true);
        return;
    }
    // Unlinking unchecks Scroll. When Logo is not linked either, a checked Logo button keeps Logo
    // as the chosen zone, and otherwise the choice falls back to Around. When Logo is linked, the
    // chosen zone is left as it was.
    ui->toolButton_ScrollType->setChecked(false);
    ui->pushButton_LinkScroll->setChecked(false);
    if (m_logoLinkStatus != 1) {
        if (!ui->toolButton_LogoType->isChecked()) {
            m_selectedZone = AroundZone;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_selectedZone = LogoZone;
        }
    }
}

// Mirrors the scroll link handler with Logo and Scroll swapped.
void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    const int status = ui->pushButton_LinkLogo->isChecked() ? 1 : 0;
    if (!storeLinkStatus(LogoZone, status)) {
        ui->pushButton_LinkLogo->setChecked(readLinkStatus(LogoZone) == 1);
        return;
    }
    m_logoLinkStatus = status;
    emit sigLogoLinkStatus(status);
    // Linking while Scroll is chosen re-runs the Scroll handler. Otherwise Around and Logo are
    // marked and Around becomes the chosen zone.
    if (status == 1) {
        if (m_selectedZone == ScrollZone) {
            on_toolButton_ScrollType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_LogoType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkLogo->setChecked(true);
        if (m_scrollLinkStatus == 1)
            ui->toolButton_ScrollType->setChecked(true);
        return;
    }
    // Unlinking unchecks Logo. When Scroll is not linked either, a checked Scroll button keeps
    // Scroll as the chosen zone, and otherwise the choice falls back to Around.
    ui->toolButton_LogoType->setChecked(false);
    ui->pushButton_LinkLogo->setChecked(false);
    if (m_scrollLinkStatus != 1) {
        if (!ui->toolButton_ScrollType->isChecked()) {
            m_selectedZone = AroundZone;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_selectedZone = ScrollZone;
        }
    }
}
