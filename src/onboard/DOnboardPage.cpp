// SPDX-License-Identifier: GPL-3.0-or-later
#include "DOnboardPage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DeviceModels.h"
#include "KeyLayoutFile.h"
#include "LogCategories.h"
#include "OnboardConfigFiles.h"
#include "onboardKeyboardKeyTool.h"
#include "SoftKeyboardButCustom.h"
#include "ThemeStyleSheets.h"
#include "ui_DOnboardPage.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const char kIconFontPath[] = ":/images/fontawesome-webfont.ttf";
constexpr int kEnterKeyCode = 40;

// The font is added to the font database once, on the first call, because the function-local
// static runs its lambda only once. Every later call returns the cached family. If loading fails,
// the warning is logged once and the empty family makes QFont fall back to the default font.
QString iconFontFamily()
{
    static const QString family = [] {
        const int fontId = QFontDatabase::addApplicationFont(QString::fromLatin1(kIconFontPath));
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        if (families.isEmpty()) {
            qCWarning(lcUi) << "on-board view: the icon font" << kIconFontPath << "could not be loaded";
            return QString();
        }
        return families.first();
    }();
    return family;
}

}  // namespace

// The page starts at a fixed 700 by 210 until setKeyboardModel sizes it for a model. applyTheme
// runs here before any key exists, so it only styles the frame and stores the colours that
// parseKeyboardInfo later gives each new button.
DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DOnboardPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 210);
    m_iconFont = QFont(iconFontFamily());
    m_iconFont.setPointSize(12);
    applyTheme();
}

DOnboardPage::~DOnboardPage()
{
    closeHoverPopup();
}

// The model is stored before loading because the layout warning and isLockedKey both read m_model.
void DOnboardPage::setKeyboardModel(QString model)
{
    m_model = model;
    setFixedSize(models::onboardPageWidth(model), models::onboardPageHeight(model));
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(const QString &model)
{
    const QString path = OnboardConfigFiles::layoutResource(model);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi).noquote() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------"
                                  << path;
        return;
    }
    parseKeyboardInfo(file.readAll());
}

// The flags and both maps are reset first, so an unreadable layout leaves no captions or map
// entries and does not emit sigOnboardLayoutUIAlreadyLoad. A key code that appears twice keeps
// only its last button in m_keyButtonMap and last caption in m_captionMap, while m_keyButtonList
// holds every button.
void DOnboardPage::parseKeyboardInfo(const QByteArray &jsonText)
{
    m_specialEnter = false;
    m_captionMap.clear();
    m_keyButtonMap.clear();
    KeyLayoutFile layout;
    if (!layout.parse(jsonText)) {
        qCWarning(lcUi) << "on-board view: the key layout of" << m_model << "is not readable";
        return;
    }
    m_specialEnter = layout.specialEnterKey();
    for (const KeyLayoutKey &key : layout.keys()) {
        auto *button = new SoftKeyboardButCustom(1, this);
        // Only the Enter key takes the special-enter flag, and only a layout that asks for it
        // gives Enter its other shape and its 9 by 23 shape size.
        if (key.dec == kEnterKeyCode) {
            button->setSpecialEnterKey(m_specialEnter);
            if (m_specialEnter)
                button->setEnterShape(1);
        }
        button->setFont(m_iconFont);
        button->setSize(key.width, key.height);
        if (key.dec == kEnterKeyCode && m_specialEnter)
            button->setEnterShapeSize(9, 23);
        button->setGeometry(key.posX, key.posY, key.width, key.height);
        button->setKeyInfo(qMakePair(key.dec, key.caption));
        m_captionMap.insert(key.dec, key.caption);
        m_keyButtonMap.insert(key.dec, button);
        m_keyButtonList.append(button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
        connect(button, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
                &DOnboardPage::onButtonMouseRightKeyClicked);
        connect(button, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
        connect(button, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
        button->show();
    }
    // Colours are applied after all buttons exist, using whatever the last applyTheme stored.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setThemeColor(m_keyTextColor, m_accentColor, m_keyFaceColor);
    emit sigOnboardLayoutUIAlreadyLoad();
}

// The mode is ignored; every button's function text becomes the pair (-1, empty).
void DOnboardPage::resetKeyText(int mode)
{
    Q_UNUSED(mode)
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setFunctionText(qMakePair(-1, QString()));
}

void DOnboardPage::clearKeySelection()
{
    if (!m_selected)
        return;
    m_selected->setState(0);
    m_selected = nullptr;
}

// The theme is read afresh on each call, so calling this again after a theme change restyles the
// frame and recolours every key already built.
void DOnboardPage::applyTheme()
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    m_accentColor = theme.TextCheckedColor;
    m_keyTextColor = theme.DeviceOnboardButDefaultTextColor;
    m_keyFaceColor = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    ui->frame_bg->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid "
                       "%1;\t\tbackground-color: %2;\t\t}\t\t")
            .arg(stylesheets::colour(theme.DeviceBorderColor), stylesheets::colour(theme.DeviceOnboardBgColor)));
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setThemeColor(m_keyTextColor, m_accentColor, m_keyFaceColor);
}

QList<SoftKeyboardButCustom *> DOnboardPage::getKeyButtonList() const
{
    return m_keyButtonList;
}

QMap<int, SoftKeyboardButCustom *> DOnboardPage::getKeyButtonMap() const
{
    return m_keyButtonMap;
}

// Any number outside 0 to 10, negatives included, gives "Default".
QString DOnboardPage::functionTypeName(int operateType)
{
    switch (operateType) {
    case 0:
        return tr("Remap key");
    case 1:
        return tr("Macro");
    case 2:
        return tr("key combination");
    case 3:
        return tr("Multimedia");
    case 4:
        return tr("Mouse");
    case 5:
        return tr("Disable");
    case 6:
        return tr("Text");
    case 7:
        return tr("Switch profile");
    case 8:
        return tr("Launch application");
    case 9:
        return tr("Shortcuts");
    case 10:
        return tr("Unknow");
    default:
        return tr("Default");
    }
}

// The Fn code is always locked. Code 41, which OnboardConfigFiles writes as the Esc record, is
// locked only on models with the FN1 preset, where that key carries the preset records.
bool DOnboardPage::isLockedKey(const QString &model, int keyDec)
{
    return keyDec == KeyLayoutFile::kFnCode || (keyDec == 41 && models::hasFn1KeyPreset(model));
}

// A locked key is ignored completely: the selection stays and no signal goes out. The old
// selection is reset to state 0 before the new one is set to 1, so clicking the selected key again
// leaves it selected.
void DOnboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button || isLockedKey(m_model, button->getKeyDec()))
        return;
    if (m_selected)
        m_selected->setState(0);
    button->setState(1);
    m_selected = button;
    emit sigKeyboardClicked(button->getKeyDec(), button->getCaption());
}

// Only the Fn code is filtered here, so a right click on code 41 still reaches listeners.
void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, const QString &keyCharacter)
{
    if (keyDec == KeyLayoutFile::kFnCode)
        return;
    emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

// Any previous popup is closed first, so at most one exists. An empty function text becomes
// "Empty" in the accent style, and locked keys also use the accent style.
void DOnboardPage::onCustomButMouseEnter()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button)
        return;
    closeHoverPopup();
    auto *card = new onboardKeyboardKeyTool;
    QString value = button->getFunctionText();
    value.remove(QLatin1Char('"'));
    // The card's text reads on the popup's background in every theme.
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    const QString accentStyle =
        QStringLiteral("color: %1; font: bold 12pt \"%2\";")
            .arg(stylesheets::colour(stylesheets::popupAccent(theme, m_accentColor)), m_fontFamily);
    card->setTextStyle(QStringLiteral("color: %1; font: bold 12pt \"%2\";")
                           .arg(stylesheets::colour(stylesheets::popupText(theme)), m_fontFamily));
    if (value.isEmpty()) {
        value = tr("Empty");
        card->setTextStyle(accentStyle);
    }
    if (isLockedKey(m_model, button->getKeyDec()))
        card->setTextStyle(accentStyle);
    card->setKeyInfo(m_model, button->getKeyDec(), value, functionTypeName(button->getOperateType()),
                     button->getCaption());
    card->setWindowOpacity(1.0);
    // The popup has no parent, so it is a window of its own; only closeHoverPopup deletes it.
    m_hoverPopup = new ArrowWidget(ArrowWidget::ArrowDown);
    m_hoverPopup->setSize(230, 120);
    m_hoverPopup->setArrowX(108);
    m_hoverPopup->setContentWidget(card);
    // The anchor is the button's bottom centre. Subtracting (115, height + 120) puts the 230 by
    // 120 popup's left edge half its width left of the centre and its bottom at the button's top.
    // For a 40-pixel button whose bottom centre is at (300, 500), the popup's corner lands at
    // (185, 340).
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_hoverPopup->move(anchor - QPoint(115, button->height() + 120));
    m_hoverPopup->show();
}

void DOnboardPage::onCustomButMouseLeave()
{
    closeHoverPopup();
}

// Deleting through the QPointer nulls it, so a second call returns early. The destructor calls
// this so an open popup does not outlive the page.
void DOnboardPage::closeHoverPopup()
{
    if (!m_hoverPopup)
        return;
    m_hoverPopup->hide();
    delete m_hoverPopup.data();
}
