// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board configuration operations of the device page: create, export, import, delete,
// restore and rename a configuration, clean a layer, the configuration combo box (by index, never
// by name), and what a click, a right click and "Empty" do to a key of the on-board view.

#include "OnboardConfigFiles.h"

#include <QObject>
#include <QString>

#include <functional>

class DDevicePage;
class DevicePageOnboard;

class DevicePageOnboardConfigs : public QObject
{
    Q_OBJECT
public:
    DevicePageOnboardConfigs(DDevicePage *page, DevicePageOnboard *onboard);

    void createNew();
    void exportConfig();
    void importConfig();
    // Import from a file without asking (the dialog's answer); false when nothing was added
    // (error, when given, says why).
    bool importFile(const QString &path, OnboardConfigFiles::ImportError *error = nullptr);
    bool exportTo(const QString &folder);
    void deleteConfig();
    void restoreConfig();
    void modifyName();
    // Empties the current layer of the configuration; false when a write failed (the page then
    // shows what the files hold, and says so when the clean was the user's).
    bool cleanLayer();
    // The combo box's current item changed: its item data is the configuration index. The files
    // are looked at first (DevicePageOnboard::filesUsable); when they cannot be used, the combo box
    // names the configuration shown again.
    void selectIndex(int index);
    // Makes configuration `index` current and shows it, as selectIndex does once the files are
    // looked at. Without makeWhole, a configuration that lacks a layer is shown as it is (the
    // entry that just failed to make it is not tried again at once).
    void showConfig(int index, bool makeWhole = true);
    void keyClicked(int keyDec, const QString &keyCharacter);
    void keyRightClicked(int keyDec, const QString &keyCharacter);
    void emptyKey();

    // The file dialogs (a file to import, a folder to export to), replaceable for tests.
    std::function<QString()> openFile;
    std::function<QString()> chooseFolder;

private:
    void addComboItem(const QString &name, int index);

    DDevicePage *p;
    DevicePageOnboard *m_onboard;
};
