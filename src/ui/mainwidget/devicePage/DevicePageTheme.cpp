// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageTheme.h"

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangeKeyPage.h"
#include "DChangProfilePage.h"
#include "DCustomEventListPage.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageDevices.h"
#include "DevicePageTables.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DmouseConfigView.h"
#include "DMouseKeyPage.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSoftKeyboardPage.h"
#include "keyboardPage.h"
#include "ThemeColorConfig.h"
#include "ThemeStyleSheets.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QScrollBar>
#include <QStringList>

#include <cstring>

namespace {

// Index into DevicePageTables::keyboardEffectButtons for the custom effect. applySheets re-themes
// the custom-light rows only while m_curKeyboardLedIndex equals it.
constexpr int kCustomLedButton = 11;
// Index of the keyboard effect button that retranslate leaves unmarked. Every other in-range index
// is marked again after re-captioning.
constexpr int kNoKeyboardEffectButton = 13;

// Builds one "selector{background-color: ...;}" rule. The theme's colour text is rendered through
// stylesheets::colour, so every frame below states its own object name and the rule reaches no
// child widgets.
QString background(const char *selector, const QString &themeColour)
{
    return QStringLiteral("%1{background-color: %2;}").arg(QLatin1String(selector), stylesheets::colour(themeColour));
}

QString transparentBackground(const char *selector)
{
    // A fixed colour text stands in for a theme entry, so all scroll areas and their contents
    // widgets get the same background whatever the theme holds.
    return background(selector, QStringLiteral("0,0,0,1"));
}

// N is deduced from the table's array type, so a single template serves each ButtonEntry table
// whatever its length.
template <size_t N>
void markButton(const QWidget *page, const DevicePageTables::ButtonEntry (&table)[N], int id)
{
    // Indexes come from the page's current-effect fields. A negative or too-large index, such as
    // an unset one, marks nothing instead of reading past the table.
    if (id < 0 || id >= int(N))
        return;
    // Looks the button up by its object name among the page's descendants. A table entry with no
    // matching widget is skipped silently.
    if (auto *button = page->findChild<CustomButton *>(QLatin1String(table[id].objectName)))
        button->setSelected(true);
}

}  // namespace

// Holds the page only as a pointer. Every method reaches widgets and state through it, so the page
// must outlive this object.
DevicePageTheme::DevicePageTheme(DDevicePage *page)
    : p(page)
{
}

QColor DevicePageTheme::themeColor(const QString &text, bool withAlpha, int fixedAlpha)
{
    // Parses "r,g,b[,a]" text. Example: " 255, 128,0" gives parts 255, 128 and 0 after trimming.
    // With withAlpha false the alpha is fixedAlpha, so the result is (255,128,0,fixedAlpha).
    const QStringList parts = text.split(QLatin1Char(','));
    // A missing part counts as 0, and so does a non-numeric one, since toInt returns 0 on failure.
    // A two-part text like "10,20" therefore gives blue 0, and alpha 0 when withAlpha is set.
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    // Masking with 0xFF keeps each channel in QColor's 0–255 range by wrapping. Example: 300
    // becomes 44 and -1 becomes 255, instead of QColor getting an invalid value.
    return QColor(part(0) & 0xFF, part(1) & 0xFF, part(2) & 0xFF, withAlpha ? part(3) & 0xFF : fixedAlpha);
}

void DevicePageTheme::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorConfig theme = data->getThemeColor();

    // The notice background uses the theme's colour with alpha fixed at 200, whatever alpha the
    // theme text carries. Its text is opaque (255).
    p->m_notice->setBackgroundColor(themeColor(theme.AllBgColor, false, 200));
    p->m_notice->setTextColor(themeColor(stylesheets::popupAccent(theme, theme.TextCheckedColor), false, 255));
    QFont noticeFont(theme.TextFont);
    // A pixel size, not a point size, so the notice text keeps the same height in pixels on any
    // screen DPI.
    noticeFont.setPixelSize(14);
    p->m_notice->setTextFont(noticeFont);

    // Device rows are themed only when the page knows some HID devices. With an empty map the row
    // list is left alone.
    if (!p->m_mapHidStructInfo.isEmpty()) {
        for (DDeviceListItem *row : qAsConst(p->m_listDeviceItem))
            row->applyTheme();
    }

    // Style sheets go first, then the button colours, then the profile rows are rebuilt through
    // the page with reason 0.
    applySheets(theme);
    applyCustomButtonColors(theme);
    p->refreshProfileList(0);

    // frame_16 and frame_3 are set after the profile refresh and get the right-hand background,
    // matching frame_13 in applySheets.
    Ui::DDevicePage *ui = p->ui.get();
    ui->frame_16->setStyleSheet(background("QFrame#frame_16", theme.DeviceRightBgColor));
    p->m_colorWheelTool->applyTheme();
    ui->frame_3->setStyleSheet(background("QFrame#frame_3", theme.DeviceRightBgColor));

    // Sub-pages are themed last, after the page's own sheets and buttons are in place.
    applySubPageThemes();
}

void DevicePageTheme::applySheets(const ThemeColorConfig &theme)
{
    using namespace stylesheets;
    Ui::DDevicePage *ui = p->ui.get();
    // The base bold font comes from the data manager. boldAt copies it and changes only the point
    // size, so each label can differ in size while sharing the family.
    const QFont bold = DDataManager::getInstance()->getFont(0);
    auto boldAt = [&](int points) {
        QFont font = bold;
        font.setPointSize(points);
        return font;
    };

    // One sheet on frame_10 styles two child frames by object name, and both take the same %1
    // colour.
    ui->frame_10->setStyleSheet(QStringLiteral("QFrame#frame_ConfigSelect{background-color: %1;}"
                                               "QFrame#frame_DeviceList{background-color: %1;}")
                                    .arg(colour(theme.DeviceListAreaDefaultBgColor)));
    ui->scrollArea->setStyleSheet(transparentBackground("QScrollArea#scrollArea"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        background("QWidget#scrollAreaWidgetContents", theme.DeviceListAreaDefaultBgColor));
    // The current profile name is set to black regardless of theme.
    ui->label_currentProfileName->setStyleSheet(QStringLiteral("QLabel#label_currentProfileName{color: rgb(0,0,0);}"));
    ui->label_currentProfileName->setFont(boldAt(12));
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: %1; border: none;"
                                            " border-right: 2px solid %2;}")
                                 .arg(colour(theme.DeviceLeftBgColor), colour(theme.DeviceBorderColor)));
    ui->frame_2->setStyleSheet(background("QFrame#frame_2", theme.DeviceCenterBgColor));
    ui->frame_18->setStyleSheet(background("QFrame#frame_18", theme.DeviceCenterBgColor));
    ui->frame_20->setStyleSheet(background("QFrame#frame_20", theme.DeviceCenterBgColor));
    ui->frame_31->setStyleSheet(background("QFrame#frame_31", theme.DeviceCenterBgColor));
    ui->frame_9->setStyleSheet(QStringLiteral("QFrame#frame_9{background-color: %1; border: none;"
                                              " border-bottom: 3px solid %2;}"
                                              "QLabel#label_ProductName{color: %3;}"
                                              "QLabel#label_DeviceName{color: %4;}")
                                   .arg(colour(theme.MainWidgetBgColor), colour(theme.DeviceBorderColor),
                                        colour(accentText(theme)), colour(theme.TextDefaultColor)));
    ui->label_ProductName->setFont(boldAt(14));
    ui->label_DeviceName->setFont(boldAt(14));
    // The two zone tabs share the width of the effect column: a point smaller, both fit with room
    // in every language.
    ui->frame_19->setStyleSheet(tabButtons(theme, 11));
    ui->lightOperateFrame->setStyleSheet(checkBoxes(theme.TextDefaultColor, accentText(theme)));
    ui->checkBox_LightSynchronize->setFont(boldAt(11));
    ui->label_2->setStyleSheet(QStringLiteral("QLabel#label_2{color: %1;}").arg(colour(theme.TextDefaultColor)));
    ui->label_2->setFont(boldAt(11));
    ui->widget_4->setStyleSheet(scrollBar(theme));
    ui->scrollArea_3->setStyleSheet(transparentBackground("QScrollArea#scrollArea_3"));
    ui->scrollAreaWidgetContents_3->setStyleSheet(transparentBackground("QWidget#scrollAreaWidgetContents_3"));
    // The keyboard effects and the custom lightings under them scroll as one column, its scroll bar
    // beside the buttons rather than over them. It is the one way to the rows below the fold, so
    // its bar is one a user sees.
    ui->scrollArea_KeyboardLed->setStyleSheet(
        visibleScrollBar(theme) + QLatin1Char('\n') + transparentBackground("QScrollArea#scrollArea_KeyboardLed")
        + QLatin1Char('\n') + transparentBackground("QWidget#scrollAreaWidgetContents_KeyboardLed"));
    // The effect column's scroll bar width is its size hint, which depends on the visible-bar
    // sheet set just above. The order matters: read before the sheet, it would measure the old
    // bar.
    const int effectBar = ui->scrollArea_KeyboardLed->verticalScrollBar()->sizeHint().width();
    // Widens the scroll area by the bar so the bar sits beside the buttons. Example: a frame_18
    // minimum of 200 and a 12-pixel bar give a minimum of 212.
    ui->scrollArea_KeyboardLed->setMinimumWidth(ui->frame_18->minimumWidth() + effectBar);
    // frame_Custom may grow only as wide as both columns plus the bar. Example: 200 + 300 + 12 =
    // 512.
    ui->frame_Custom->setMaximumWidth(ui->frame_18->minimumWidth() + ui->frame_16->minimumWidth() + effectBar);

    // The custom-light rows follow the theme only while the custom effect is in use.
    if (p->m_curKeyboardLedIndex == kCustomLedButton) {
        for (DCustomLightListItem *row : qAsConst(p->m_listCustomLightItem))
            row->applyTheme();
    }

    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: %1; font: %2;}")
                                            .arg(colour(theme.TextCheckedColor), boldFont(12, theme.TextFont)));
    ui->frame_22->setStyleSheet(background("QFrame#frame_22", theme.DeviceCenterBgColor));
    ui->frame_27->setStyleSheet(QStringLiteral("QFrame#frame_27{border: none; border-bottom: 2px solid %1;}")
                                    .arg(colour(theme.DeviceBorderColor)));
    ui->widget_profile->setStyleSheet(scrollBar(theme));
    ui->scrollArea_2->setStyleSheet(transparentBackground("QScrollArea#scrollArea_2"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(transparentBackground("QWidget#scrollAreaWidgetContents_2"));
    ui->frame_13->setStyleSheet(background("QFrame#frame_13", theme.DeviceRightBgColor));
    // QString::arg with four arguments fills %1–%4 by number. The %4 font is reused in both the
    // QLabel and QTextEdit rules.
    ui->page_profileModify->setStyleSheet(
        QStringLiteral("QLabel{color: %1; font: %4;}\n"
                       "QTextEdit{color: %1; font: %4; background-color: %2; border: 1px solid %1;}\n"
                       "QTextEdit:hover{border: 1px solid %3;}\n"
                       "QTextEdit:pressed{border: 1px solid %3;}")
            .arg(colour(theme.TextDefaultColor), colour(theme.DeviceRightBgColor), colour(theme.TextCheckedColor),
                 boldFont(10, theme.TextFont)));
    // Here %1 is the background and %2 the text and border colour. The markers appear out of order
    // in the text, but arg still maps them by number.
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        QStringLiteral("QLineEdit{color: %2; font: %4; background-color: %1; border: 1px solid %2;}\n"
                       "QLineEdit:hover{border: 1px solid %3;}\n"
                       "QLineEdit:pressed{border: 1px solid %3;}")
            .arg(colour(theme.MacroLeftBgColor), colour(theme.TextDefaultColor), colour(theme.TextCheckedColor),
                 boldFont(10, theme.TextFont)));
    ui->pushButton_selectAppPath->setStyleSheet(pushButtons(theme, 0));
    ui->frame_26->setStyleSheet(pushButtons(theme, 8));
    // The tabs of a device that is not loaded open nothing, and look so.
    ui->frame_7->setStyleSheet(
        tabButtons(theme)
        + QStringLiteral("\nQPushButton:disabled{color: %1; background-color: %2;}")
              .arg(translucent(theme.TextDefaultColor, 140), colour(theme.DeviceControlDefaultColor)));
    ui->frame_ModeSelect->setStyleSheet(tabButtons(theme));
    ui->frame_Onboard->setStyleSheet(tabButtons(theme));
    ui->comboBox_OnboardProfile->setStyleSheet(comboBox(theme));
    ui->pushButton_Fn1Key->setStyleSheet(roundedButtons(theme, QStringLiteral("QPushButton")));
    ui->toolButton_OnboardDownload->setStyleSheet(roundedButtons(theme, QStringLiteral("QToolButton")));
    ui->toolButton_RestoreFactorySettings->setStyleSheet(roundedButtons(theme, QStringLiteral("QToolButton")));
    // The note of a device that is not loaded lies on its own panel, in the popups' colours, so it
    // reads whatever shows behind the page.
    ui->frame_NotLoaded->setStyleSheet(
        QStringLiteral("QFrame#frame_NotLoaded{background-color: %1; border: 1px solid %2; border-radius: 6px;}"
                       "QLabel#label_NotLoaded{color: %3; background: transparent; border: none;}")
            .arg(colour(theme.AllBgColor), colour(popupAccent(theme, theme.TextCheckedColor)),
                 colour(popupText(theme))));
    ui->label_NotLoaded->setFont(boldAt(11));
    // The on-board download's state keeps the form's light colour where it reads on the page;
    // on a light page it takes the theme's text colour.
    const QString downloadState = QStringLiteral("247,255,238");
    // Keeps the fixed download colour only when its contrast against the window background is at
    // least 4.5. Otherwise it uses the theme text colour as adjusted by readableColour for that
    // background.
    const QString downloadStateColour = contrast(rgbOf(downloadState), rgbOf(theme.AllBgColor)) >= 4.5
                                            ? downloadState
                                            : readableColour(theme.TextDefaultColor, theme.AllBgColor);
    ui->label_LogMsg->setStyleSheet(QStringLiteral("QLabel#label_LogMsg{color: %1; font: %2;}")
                                        .arg(colour(downloadStateColour), boldFont(12, theme.TextFont)));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{color: %1;}").arg(colour(theme.TextCheckedColor)));
    ui->label_Tip->setFont(boldAt(22));
}

void DevicePageTheme::applyCustomButtonColors(const ThemeColorConfig &theme)
{
    // While a background image shows through, the selected and hover backgrounds keep the
    // theme's alpha; otherwise they are opaque. The normal background lets the panel show.
    const bool imageInUse = DDataManager::getInstance()->getBgImageIsUsing();
    // With a background image in use, these take their alpha from the theme text. Otherwise the
    // alpha is themeColor's fixed default.
    const QColor selected = themeColor(theme.DeviceLeftAreaItemSelectedColor, imageInUse);
    const QColor hover = themeColor(theme.DeviceLeftAreaItemHoverColor, imageInUse);
    // Alpha 1 leaves the normal button background almost clear, so the left panel's colour shows
    // through.
    const QColor normal = themeColor(theme.DeviceLeftBgColor, false, 1);
    const QColor text = themeColor(theme.DeviceLeftAreaItemTextDefaultColor, false);
    const QColor selectedText =
        themeColor(stylesheets::readableColour(theme.DeviceLeftAreaItemTextSelectedColor, theme.AllBgColor), false);

    // A generic lambda accepts each ButtonEntry array at its own size. Buttons whose object names
    // are not found are skipped.
    auto colourTable = [&](const auto &table) {
        for (const DevicePageTables::ButtonEntry &entry : table) {
            if (auto *button = p->findChild<CustomButton *>(QLatin1String(entry.objectName)))
                button->setThemeColors(selected, hover, normal, text, selectedText, theme.TextFont);
        }
    };
    colourTable(DevicePageTables::keyOperationButtons);
    colourTable(DevicePageTables::keyboardEffectButtons);
    colourTable(DevicePageTables::sideEffectButtons);
    colourTable(DevicePageTables::scrollLogoEffectButtons);
}

void DevicePageTheme::applySubPageThemes()
{
    // Some of these page pointers may be null; the loop below themes only the non-null ones.
    const QList<DKeyAssignPage *> keyPages{p->m_resetDefaultPage, p->m_macroCmdPage,       p->m_changeKeyPage,
                                           p->m_mouseKeyPage,     p->m_keyWithTextPage,    p->m_keyDisablePage,
                                           p->m_multimediaPage,   p->m_keyCombinationPage, p->m_hotKeyPage,
                                           p->m_changProfilePage, p->m_keyWithAppPage,     p->m_performancePage};
    for (DKeyAssignPage *page : keyPages) {
        if (page)
            page->applyTheme();
    }
    if (p->m_customEventListPage) {
        p->m_customEventListPage->applyTheme();
        // After re-theming, the custom event list is rebuilt from the profile file for the current
        // profile index, using the key name map.
        p->m_customEventListPage->updateCustomEventList(p->m_xml, p->m_profileXmlPath.constData(), p->m_curProfileIndex,
                                                        p->m_keyNameMap);
    }
    if (p->m_softKeyboardPage)
        p->m_softKeyboardPage->applyTheme();
    if (p->m_onboardPage)
        p->m_onboardPage->applyTheme();
    if (p->m_keyboardPage)
        p->m_keyboardPage->applyTheme();
    if (p->m_mousePage) {
        p->m_mousePage->applyTheme();
        // The mouse page's key texts are reloaded from the profile after its theme is applied.
        reloadMouseButtons();
    }
    if (p->m_mouseLightPage)
        p->m_mouseLightPage->applyTheme();
    // Unlike the pages above, these two views are used without a null check. They must exist
    // whenever the theme is applied.
    p->m_mousePerformanceView->applyTheme();
    p->m_mouseConfigView->applyTheme();
}

void DevicePageTheme::reloadMouseButtons()
{
    // Clears the shown texts and code list first. A missing XML interface or profile path then
    // leaves the mouse page blank instead of showing stale keys.
    p->m_mousePage->resetAllKeyText();
    p->m_listCustomKeyCode.clear();
    if (!p->m_xml || p->m_profileXmlPath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    QStringList codes;
    p->m_xml->getKeyMapCodes(p->m_profileXmlPath.constData(), key.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        // Each code is stored in normalised decimal form through toInt. Example: "007" is stored
        // as "7", and non-numeric text as "0".
        p->m_listCustomKeyCode.append(QString::number(code.toInt()));
        CustomKeyInfo info;
        // "-1" is the marker that getKeyMapItems must overwrite. If it is still there afterwards,
        // no entry was found and nothing is shown for that code.
        std::strncpy(info.keyCode, "-1", sizeof info.keyCode - 1);
        p->m_xml->getKeyMapItems(p->m_profileXmlPath.constData(), key.constData(), code.toLatin1().constData(), &info);
        if (QByteArray(info.keyCode) != "-1")
            p->m_mousePage->showKeyInfo(code.toInt(), info);
    }
}

void DevicePageTheme::retranslate()
{
    Ui::DDevicePage *ui = p->ui.get();
    // The key operation marked is the one whose page shows (or none): kept as it is, not taken from
    // the last choice, which a key-less click or a reset may have left behind.
    QList<CustomButton *> markedOperations;
    // Records every selected operation button. This can be none, or more than one if several carry
    // a mark.
    for (const DevicePageTables::ButtonEntry &entry : DevicePageTables::keyOperationButtons) {
        auto *button = p->findChild<CustomButton *>(QLatin1String(entry.objectName));
        if (button && button->isSelected())
            markedOperations.append(button);
    }
    // Re-captions the generated form, then rebuilds the menus and tooltips from the page.
    ui->retranslateUi(p);
    p->initMenusAndToolTips();
    // Product and device names are re-set only when a device row is current. Otherwise the labels
    // keep the form's freshly translated text.
    if (p->m_curDeviceItem) {
        ui->label_ProductName->setText(p->m_curDeviceItem->getProductName());
        ui->label_DeviceName->setText(p->m_curDeviceItem->getLikeName());
    }
    ui->label_currentProfileName->setText(p->m_strCurProfileName);
    // The device list's own texts are retranslated after the form.
    p->m_devices->retranslate();

    // Re-captioning cleared the marks: the choices made before are marked again.
    for (CustomButton *button : qAsConst(markedOperations))
        button->setSelected(true);
    // The keyboard effect is re-marked unless it is the no-effect index. The side effect is always
    // passed to markButton, which ignores out-of-range indexes.
    if (p->m_curKeyboardLedIndex != kNoKeyboardEffectButton)
        markButton(p, DevicePageTables::keyboardEffectButtons, p->m_curKeyboardLedIndex);
    markButton(p, DevicePageTables::sideEffectButtons, p->m_curSideLedIndex);

    // Some of these page pointers may be null; the loop below retranslates only the non-null ones.
    const QList<DKeyAssignPage *> keyPages{p->m_macroCmdPage,     p->m_resetDefaultPage,   p->m_changeKeyPage,
                                           p->m_mouseKeyPage,     p->m_keyWithTextPage,    p->m_keyDisablePage,
                                           p->m_multimediaPage,   p->m_keyCombinationPage, p->m_hotKeyPage,
                                           p->m_changProfilePage, p->m_keyWithAppPage,     p->m_performancePage};
    for (DKeyAssignPage *page : keyPages) {
        if (page)
            page->retranslate();
    }
    if (p->m_customEventListPage) {
        p->m_customEventListPage->retranslate();
        // The list is rebuilt after retranslation so its rows read the current profile in the new
        // language.
        p->m_customEventListPage->updateCustomEventList(p->m_xml, p->m_profileXmlPath.constData(), p->m_curProfileIndex,
                                                        p->m_keyNameMap);
    }
    p->m_colorWheelTool->retranslate();

    // Mouse buttons and the mouse light page are refreshed only for device type 1. The performance
    // and DPI views below are always refreshed.
    if (p->m_curHidStructInfo.deviceType == 1) {
        if (p->m_mousePage)
            reloadMouseButtons();
        if (p->m_mouseLightPage)
            p->m_mouseLightPage->retranslate();
    }
    // The mouse's performance and DPI views live as long as the page, not only while the mouse
    // shows: a change made while a keyboard shows must reach them too (as a theme change does).
    p->m_mousePerformanceView->retranslate();
    p->m_mouseConfigView->retranslate();

    // In work mode 1 the on-board profile view is reloaded. Layer 1 passes index 1 and any other
    // layer passes 0, so the shown texts are rebuilt in the new language.
    if (p->m_workMode == 1)
        p->onCurIndexChangedOn_board(p->m_onboardLayer == 1 ? 1 : 0);
}
