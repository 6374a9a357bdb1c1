// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageCustomLights.h"

#include "ColorWheelTool.h"
#include "DCustomLightListItem.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DeviceModels.h"
#include "DTipInfoDia.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "LightingCommands.h"
#include "LogCategories.h"
#include "ProfileFiles.h"
#include "SaveFailureText.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVector>

namespace {

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kSlotUnused = LightingCommands::kCustomLedSlotUnused;
// The frame under the Custom button keeps the form's height while it holds fewer rows.
constexpr int kCustomLightFrameHeight = 50;
const QColor kDarkKey(0, 0, 0, 128);
const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");

QVector<keyboardButCustom *> keyCells(keyboardPage *view)
{
    QVector<keyboardButCustom *> cells(kRows * kColumns, nullptr);
    if (!view)
        return cells;
    const QList<keyboardButCustom *> keys = view->getKeyButtons();
    for (int i = 0; i < keys.size() && i < cells.size(); ++i)
        cells[i] = keys.at(i);
    return cells;
}

}  // namespace

DevicePageCustomLights::DevicePageCustomLights(DDevicePage *page)
    : QObject(page)
    , p(page)
{
}

int DevicePageCustomLights::currentKeyCount() const
{
    return p->m_curDeviceItem ? models::keyCount(p->m_curDeviceItem->getHidName()) : 0;
}

void DevicePageCustomLights::clearCustomLightList()
{
    p->m_customLightListLayout = p->ui->verticalLayout_39;
    DDevicePage::clearListLayout(p->m_customLightListLayout);
}

void DevicePageCustomLights::paintAllKeysDark()
{
    for (keyboardButCustom *key : keyCells(p->m_keyboardPage)) {
        if (key)
            key->setPaintColor(kDarkKey);
    }
}

void DevicePageCustomLights::paintCustomLight(const QString &index, int alpha)
{
    if (!p->m_xml)
        return;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const QByteArray ledIndex = index.toLatin1();
    QList<CustomLedItemInfo> items;
    p->m_xml->getCustomLedItems(p->m_profileXmlPath.constData(), key.constData(), ledIndex.constData(), &items);
    const QVector<keyboardButCustom *> cells = keyCells(p->m_keyboardPage);
    for (const CustomLedItemInfo &item : qAsConst(items)) {
        // An edited file may place a key outside the matrix.
        if (item.indexX < 0 || item.indexX >= kRows || item.indexY < 0 || item.indexY >= kColumns) {
            qCWarning(lcUi) << "Custom light" << index << "has a key outside the key matrix:" << item.indexX
                            << item.indexY;
            continue;
        }
        if (keyboardButCustom *cell = cells.at(item.indexX * kColumns + item.indexY))
            cell->setPaintColor(QColor(item.colorR & 0xFF, item.colorG & 0xFF, item.colorB & 0xFF, alpha));
    }
}

void DevicePageCustomLights::reloadCustomLightList()
{
    paintAllKeysDark();
    if (!p->m_xml)
        return;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const char *path = p->m_profileXmlPath.constData();
    int shown = p->m_xml->findCustomLedByFlag(path, key.constData());
    if (shown < 0)
        shown = 0;
    clearCustomLightList();
    p->m_listCustomLightItem.clear();
    p->m_curCustomLightItem = nullptr;
    QList<CustomLedInfo> leds;
    p->m_xml->getCustomLeds(path, key.constData(), &leds);
    for (const CustomLedInfo &led : qAsConst(leds)) {
        auto *row = new DCustomLightListItem(p->ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, p,
                &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, p, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, p,
                &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, p,
                &DDevicePage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, p,
                &DDevicePage::onModifyCustomLightItemNameFailed);
        row->setProfileXml(path, p->m_xml);
        CustomLightItemInfo info;
        info.profileIndex = QString::number(p->m_curProfileIndex);
        info.index = QString::fromLatin1(led.index);
        info.name = QString::fromUtf8(led.name);
        info.isUsing = QString::fromLatin1(led.isUsing);
        info.usingFlagIndex = led.usingFlagIndex;
        row->setCustomLightInfo(info);
        p->m_customLightListLayout->insertWidget(p->m_customLightListLayout->count() - 1, row);
        row->show();  // counted in the list's height at once, not only once the layout has shown it
        if (!p->m_curCustomLightItem && info.index.toInt() == shown) {
            p->m_curCustomLightItem = row;
            row->setSelected(true);
        }
        p->m_listCustomLightItem.append(row);
    }
    // The rows stand whole under the effect buttons; the column around both scrolls.
    p->ui->frame_CustomLight->setMinimumHeight(
        qMax(kCustomLightFrameHeight, p->ui->scrollAreaWidgetContents_3->minimumSizeHint().height()));
    if (!p->m_curCustomLightItem && !p->m_listCustomLightItem.isEmpty()) {
        p->m_curCustomLightItem = p->m_listCustomLightItem.first();
        p->m_curCustomLightItem->setSelected(true);
    }
    p->m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    paintCustomLight(QString::number(shown), 180);
    QVector<KeyLightButtonInterface *> buttons;
    for (keyboardButCustom *cell : keyCells(p->m_keyboardPage))
        buttons.append(cell);
    p->m_lightDealMain->setKeyButtons(buttons);
    p->m_lightDealMain->applyCustomLightFromKeys();
}

void DevicePageCustomLights::selectOnly(DCustomLightListItem *row)
{
    for (DCustomLightListItem *item : qAsConst(p->m_listCustomLightItem))
        item->setSelected(item == row);
    p->m_curCustomLightItem = row;
}

void DevicePageCustomLights::onCustomLightItemMouseClicked(DCustomLightListItem *row)
{
    if (!row || row == p->m_curCustomLightItem || !p->m_listCustomLightItem.contains(row))
        return;
    // The row shown is repainted from the file: unsaved paint is asked about first (Save stores it
    // into the row it was painted on).
    if (!p->mayLeaveLighting(true))
        return;
    if (p->m_keyboardPage)
        p->m_keyboardPage->clearLightSelection();
    p->m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    selectOnly(row);
    showStoredLight(row);
}

void DevicePageCustomLights::showStoredRow(const QString &index)
{
    for (DCustomLightListItem *row : qAsConst(p->m_listCustomLightItem)) {
        if (row->getCustomLightIndex() == index) {
            selectOnly(row);
            showStoredLight(row);
            return;
        }
    }
}

void DevicePageCustomLights::showStoredLight(DCustomLightListItem *row)
{
    paintAllKeysDark();
    paintCustomLight(row->getCustomLightIndex(), 180);
    p->m_lightDealMain->applyCustomLightFromKeys();
}

bool DevicePageCustomLights::setRowsUsing(const QList<RowUse> &uses)
{
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const SaveFailure::Watch watch;
    if (p->m_xml) {
        bool stored = true;
        {
            // A slot handed from one light to another is stored in one save.
            xmlInterface::Batch batch(p->m_xml);
            for (const RowUse &use : uses) {
                const QByteArray index = use.row->getCustomLightIndex().toLatin1();
                stored = stored
                         && p->m_xml->setCustomLedUsing(p->m_profileXmlPath.constData(), key.constData(),
                                                        index.constData(), use.isUsing ? "Using" : "UnUsing", use.flag);
            }
            stored = stored && batch.commit();
        }
        if (!stored) {
            qCWarning(lcUi) << "custom lights could not be stored as in use or not";
            // The list shows what the profile holds.
            reloadCustomLightList();
            p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
            return false;
        }
    }
    for (const RowUse &use : uses) {
        use.row->setUsingStatus(use.isUsing);
        use.row->setUsingFlagIndex(use.flag);
        use.row->setIsUsing(use.isUsing ? kUsing : kUnUsing);
    }
    return true;
}

void DevicePageCustomLights::onCustomLightUsingStatus(DCustomLightListItem *row, bool isUsing)
{
    if (!row || !p->m_listCustomLightItem.contains(row))
        return;
    selectOnly(row);
    p->m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (!isUsing) {
        qCDebug(lcUi) << "------------------------ *** isUsing == false *** ------------------------";
        const int old = row->getUsingFlagIndex();
        if (!setRowsUsing({{row, false, -1}}))
            return;
        sendCustomLight(row->getCustomLightIndex(), old, true);
        // Only the device's slot went dark: the keys show the row's light again, so that a
        // Save stores what is shown and not an empty light.
        showStoredLight(row);
        return;
    }
    qCDebug(lcUi) << "------------------------ *** isUsing == true *** ------------------------";
    // The other rows in use; the clicked row may already show its new state.
    QList<DCustomLightListItem *> inUse;
    DCustomLightListItem *slot0 = nullptr;
    DCustomLightListItem *slot1 = nullptr;
    for (DCustomLightListItem *item : qAsConst(p->m_listCustomLightItem)) {
        if (item == row || item->getIsUsing() != kUsing)
            continue;
        inUse.append(item);
        if (item->getUsingFlagIndex() == 0 && !slot0)
            slot0 = item;
        else if (item->getUsingFlagIndex() == 1 && !slot1)
            slot1 = item;
    }
    int slot = 0;
    QList<RowUse> uses;
    if (inUse.size() == 2) {
        // Slot 1 is taken from the light that holds it, or (in an edited file where neither
        // does) from the light that does not hold slot 0.
        DCustomLightListItem *giver = slot1;
        if (!giver)
            giver = inUse.at(0) == slot0 ? inUse.at(1) : inUse.at(0);
        uses.append({giver, false, -1});
        slot = 1;
    } else if (inUse.size() == 1) {
        slot = !slot0 ? 0 : (!slot1 ? 1 : -1);
    } else if (inUse.size() > 2) {
        qCWarning(lcUi) << "More than two custom lights are in use; the profile was edited by hand";
        row->setUsingStatus(false);
        row->setIsUsing(kUnUsing);
        return;
    }
    uses.append({row, true, slot});
    if (!setRowsUsing(uses))
        return;
    sendCustomLight(row->getCustomLightIndex(), slot, false);
    // The preview shows the row now selected, not the one shown before.
    showStoredLight(row);
}

void DevicePageCustomLights::sendCustomLight(const QString &index, int slot, bool clearOnly)
{
    paintAllKeysDark();
    if (!clearOnly)
        paintCustomLight(index, 128);
    p->sendCustomLedColors(LightingCommands::customLedSlot(slot));
}

bool DevicePageCustomLights::storeCustomLight()
{
    // Outside the editor the keys show the stored light: there is nothing to store.
    if (!p->m_isCustomLightEditing)
        return true;
    DCustomLightListItem *row = p->m_curCustomLightItem;
    if (!row || !p->m_xml) {
        qCWarning(lcUi) << "The profile has no custom light to save into; nothing stored";
        return false;
    }
    QList<CustomLedItemInfo> items;
    const QVector<keyboardButCustom *> cells = keyCells(p->m_keyboardPage);
    for (int cell = 0; cell < cells.size(); ++cell) {
        keyboardButCustom *button = cells.at(cell);
        if (!button)
            continue;
        // What was painted, not the preview's frame of it (dimmed by the effect's brightness).
        const QColor color = button->paintColor();
        if (color.red() == 0 && color.green() == 0 && color.blue() == 0)
            continue;
        const int code = button->getKeyDec();
        if (code < 0 && code != -10)
            continue;
        CustomLedItemInfo item;
        qstrncpy(item.keyCode, QByteArray::number(code).constData(), sizeof item.keyCode);
        const QByteArray caption =
            code == 52 ? QByteArray("' \"") : button->getKeyCharacter().remove(QLatin1Char('"')).toUtf8();
        qstrncpy(item.codeName, caption.constData(), sizeof item.codeName);
        item.indexX = cell / kColumns;
        item.indexY = cell % kColumns;
        item.colorR = color.red();
        item.colorG = color.green();
        item.colorB = color.blue();
        item.transparentNum = 128;
        items.append(item);
    }
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const QByteArray ledIndex = row->getCustomLightIndex().toLatin1();
    // The light's keys are replaced in one save: the file holds the whole new light or the old one.
    if (!p->m_xml->replaceCustomLedItems(p->m_profileXmlPath.constData(), key.constData(), ledIndex.constData(),
                                         items)) {
        qCWarning(lcUi) << "custom light" << ledIndex << "could not be stored in" << p->m_profileXmlPath;
        return false;
    }
    return true;
}

void DevicePageCustomLights::sendStoredCustomLight()
{
    if (!p->m_isCustomLightEditing) {
        reloadCustomLightList();
        if (!p->m_curCustomLightItem) {
            qCWarning(lcUi) << "The profile has no custom light to send";
            return;
        }
        p->sendCustomLedColors(LightingCommands::customLedSlot(p->m_curCustomLightItem->getUsingFlagIndex()));
        return;
    }
    DCustomLightListItem *row = p->m_curCustomLightItem;
    if (!row) {
        qCWarning(lcUi) << "The profile has no custom light to send";
        return;
    }
    p->sendCustomLedColors(row->getIsUsing() == kUsing ? LightingCommands::customLedSlot(row->getUsingFlagIndex())
                                                       : kSlotUnused);
}

void DevicePageCustomLights::saveCustomLight()
{
    const SaveFailure::Watch watch;
    if (!storeCustomLight()) {
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    sendStoredCustomLight();
}

void DevicePageCustomLights::onUpdateCustomLight()
{
    if (!p->m_keyboardPage)
        return;
    QList<KeyLightButtonInterface *> keys;
    for (keyboardButCustom *key : p->m_keyboardPage->getLightKeySelected())
        keys.append(key);
    p->m_lightDealMain->setCustomLightKeys(keys);
    // Painted keys are an unsaved change until the editor's OK stores them.
    if (p->m_mainPageIndex == DDevicePage::kLightingPage && !keys.isEmpty())
        p->m_isLightChanged = true;
}

int DevicePageCustomLights::showTipInfoDia()
{
    // One question at a time: a way out that comes while it is open (a switch key, the tray's Quit, a
    // close of the window) stays, and begins no second question over the first.
    if (p->m_tipInfoDia->isVisible())
        return 0;
    QWidget *window = p->m_mainWindow ? p->m_mainWindow.data() : p->window();
    // One mask per showing, removed however the prompt ends.
    delete p->m_maskWidget;
    auto *mask = new QWidget(window);
    p->m_maskWidget = mask;
    mask->setWindowFlags(Qt::FramelessWindowHint);
    mask->setObjectName(QStringLiteral("widget"));
    mask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
    mask->resize(window->size());
    mask->show();

    DTipInfoDia *dialog = p->m_tipInfoDia;
    dialog->applyTheme();
    const QPoint centre =
        window->pos() + QPoint((window->width() - dialog->width()) / 2, (window->height() - dialog->height()) / 2);
    dialog->move(centre);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->resetTipResult();
    dialog->exec();
    const int result = dialog->getTipResult();

    if (p->m_maskWidget == mask)
        p->m_maskWidget = nullptr;
    delete mask;
    return result == 1 || result == 2 ? result : 0;
}

bool DevicePageCustomLights::mayLeaveLighting(bool leaveAfterSave)
{
    if (!p->m_isLightChanged)
        return true;
    switch (showTipInfoDia()) {
    case 1: {
        // A Save that failed leaves everything where it was, the change still unsaved: the user
        // may make room and save again, or discard it.
        const QScopedValueRollback<bool> fromPrompt(p->m_savingLightFromPrompt, true);
        if (!p->applyLightSettings())
            return false;
        p->clearLightChanged();
        return leaveAfterSave;
    }
    case 2:
        qCInfo(lcUi) << "The unsaved lighting change is discarded";
        p->clearLightChanged();
        return true;
    default:
        return false;
    }
}
