// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The custom per-key lightings of the device page: the five of a new profile, the list of rows
// beside the key view, which two of them the keyboard keeps in its slots 0 and 1, sending one
// (0x09 packets, then 0x07), saving the painted keys, and the question asked before unsaved
// lighting is left.

#include <QList>
#include <QObject>
#include <QString>

class DCustomLightListItem;
class DDevicePage;

class DevicePageCustomLights : public QObject
{
    Q_OBJECT
public:
    explicit DevicePageCustomLights(DDevicePage *page);

    void clearCustomLightList();
    void reloadCustomLightList();
    void sendCustomLight(const QString &index, int slot, bool clearOnly);
    // In the editor, the painted keys become the current row's light in one save; false (the file
    // as it was) when the profile did not take them. True outside the editor, with nothing to store.
    bool storeCustomLight();
    // Sends the current row's light as the keys show it (0x09 packets, then 0x07); outside the
    // editor, the list and the keys are shown from the profile first.
    void sendStoredCustomLight();
    // Selects the row of this index, if the list has it, and shows its light as stored.
    void showStoredRow(const QString &index);
    // Both: stores the painted keys and, once stored, sends them; a notice when they were not stored.
    void saveCustomLight();

    void onCustomLightItemMouseClicked(DCustomLightListItem *row);
    void onCustomLightUsingStatus(DCustomLightListItem *row, bool isUsing);
    void onUpdateCustomLight();
    int showTipInfoDia();
    bool mayLeaveLighting(bool leaveAfterSave);
    // The key count of the device shown; 0 without one.
    int currentKeyCount() const;

private:
    void paintAllKeysDark();
    void paintCustomLight(const QString &index, int alpha);
    struct RowUse {
        DCustomLightListItem *row;
        bool isUsing;
        int flag;
    };
    // The rows' lights stored in use or not, in one save, and the rows showing it; false (the list
    // shown again from the profile, and a notice) when the profile did not take them.
    bool setRowsUsing(const QList<RowUse> &uses);
    void selectOnly(DCustomLightListItem *row);
    // The keys and the preview show the row's light as stored.
    void showStoredLight(DCustomLightListItem *row);

    DDevicePage *p;
};
