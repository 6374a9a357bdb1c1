// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the device page shows in its lists (custom lights, profiles, macros) and which lighting
// effect it has selected, as text a test compares before and after an action.

#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCatchKeyAndMouseItem.h"
#include "DCustomLightListItem.h"
#include "DDevicePage.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "profileListItem.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// The custom light list's rows now, in index order; rows of an earlier reload may still wait for
// deletion, so the list's layout is asked, not the page's children.
inline QList<DCustomLightListItem *> customLightRows(const DDevicePage *page)
{
    QList<DCustomLightListItem *> rows;
    auto *layout = page->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_39"));
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto *row = qobject_cast<DCustomLightListItem *>(layout->itemAt(i)->widget()))
            rows << row;
    }
    std::sort(rows.begin(), rows.end(), [](DCustomLightListItem *a, DCustomLightListItem *b) {
        return a->getCustomLightIndex().toInt() < b->getCustomLightIndex().toInt();
    });
    return rows;
}

// Each custom light's row and whether its box shows it in use.
inline QString customLightsShown(const DDevicePage *page)
{
    QStringList shown;
    for (DCustomLightListItem *row : customLightRows(page)) {
        const QCheckBox *box = row->findChild<QCheckBox *>();
        shown << row->getCustomLightIndex() + (box && box->isChecked() ? QStringLiteral(":in use") : QString());
    }
    return shown.join(QLatin1Char(' '));
}

// The keyboard effect selected on the page and in the panel.
inline QString keyboardEffectShown(const DDevicePage *page)
{
    QStringList shown;
    for (CustomButton *button : page->findChildren<CustomButton *>()) {
        if (button->isSelected() && button->objectName().startsWith(QLatin1String("toolButton_"))
            && !button->objectName().startsWith(QLatin1String("toolButton_Side")))
            shown << button->objectName();
    }
    std::sort(shown.begin(), shown.end());
    shown << QStringLiteral("panel effect %1").arg(page->findChild<ColorWheelTool *>()->ledType());
    return shown.join(QLatin1Char(' '));
}

// The profile panel's rows shown, in index order.
inline QList<profileListItem *> profileRows(const DDevicePage *page)
{
    QList<profileListItem *> rows;
    for (profileListItem *row : page->findChildren<profileListItem *>()) {
        if (!row->isHidden())
            rows << row;
    }
    std::sort(rows.begin(), rows.end(), [](profileListItem *a, profileListItem *b) {
        return a->profileIndex().toInt() < b->profileIndex().toInt();
    });
    return rows;
}

// The macro page's rows, by index and name (the selected one marked), the macro whose events it
// shows and how many it shows.
inline QString macrosShown(const DMacroPage *page)
{
    QStringList shown;
    for (DMacroListItem *row : page->findChildren<DMacroListItem *>()) {
        if (!row->isHidden())
            shown << row->index() + QLatin1Char(':') + row->name() + (row->isSelected() ? "*" : "");
    }
    shown.sort();
    int events = 0;
    for (DCatchKeyAndMouseItem *event : page->findChildren<DCatchKeyAndMouseItem *>())
        events += event->isHidden() ? 0 : 1;
    shown << QStringLiteral("%1 events of %2 shown").arg(events).arg(page->currentMacroIndex());
    return shown.join(QLatin1Char(' '));
}
