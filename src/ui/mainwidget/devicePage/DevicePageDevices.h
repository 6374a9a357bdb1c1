// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device side of the device page: one row and one link per connected device, the view of
// the current device (keyboard picture and key view, or the two mouse pages), the switch of the
// current device, and the bootstrap of its profile file. The page forwards its slots here.

#include "HidRecords.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class DDevicePage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class QTimer;

class DevicePageDevices : public QObject
{
    Q_OBJECT
public:
    explicit DevicePageDevices(DDevicePage *page);

    bool setHidStructInfoList(const QList<hidStructInfo> &list);
    void onDeviceListChanged(bool inserted);
    void loadFirstDevice();
    void openDeviceLink(const hidStructInfo &info);
    void openDeviceView(const hidStructInfo &info);
    void onDeviceItemPressed(DDeviceListItem *row);
    void onHomePageDeviceItemClicked(const QString &hidPath);
    void stopDeviceLighting();
    void onInitLoadHid(const QString &hidName, int connectFrom);
    void closeAllDevices();
    // These paths left and came back: the next result closes their links and opens them again.
    void reopenOnNextResult(const QStringList &hidPaths);
    // The opened devices' links by path.
    QMap<QString, DDeviceKeyboardLink *> deviceLinkMap() const;
    // The serial hand-over of a firmware update (see DDevicePage::setHidUpgradeInfo).
    void setUpgradeMark(bool pending, const QString &hidPath, const QString &serialNumber, const QString &model);

    // Models that show only the factory-restore button in place of the work-mode buttons.
    static QStringList &factoryRestoreOnlyModels();

    // The note of a current device that is not loaded, in the language now in use.
    void retranslate();

private:
    // A wait for a device processes events; what asks to change the device list or the current
    // device meanwhile is kept and done once the outermost wait is over.
    struct BusyScope {
        explicit BusyScope(DevicePageDevices *d);
        ~BusyScope();
        DevicePageDevices *devices;
    };

    DDeviceListItem *addRow(const hidStructInfo &info);
    // Puts the rows in their order: keyboards, then mice, then any other kind; within a kind by
    // the order in which their models were first seen, and units of one model by the order in
    // which their serial numbers were first seen. A device that leaves and comes back (a replug,
    // the end of a firmware update) takes its old place again, whatever path it gets.
    void arrangeRows();
    void removeRow(const QString &hidPath);
    void reconcile();
    void removeDevice(const QString &hidPath);
    void switchTo(const QString &hidPath, int connectFrom);
    // The end of a device's load, on time or late: the key view reads the device's file, the
    // key panel is closed and the page shows the device's name.
    void finishShowing(DDeviceListItem *row);
    void showHeader(const DDeviceListItem *row);
    // The device asked for while none is shown yet, until it can be switched to: its name and
    // the page of a device not loaded yet.
    void showAwaited(const QString &hidPath);
    // The key view reads the hover cards' assignments from the file the load settled on.
    void handKeyViewProfile();
    void releaseViews(bool keyboardViews, bool mouseViews);
    void watchKeyPreview();
    void clearCurrentDevice();
    void showNoDevice();
    bool waitForInquiry(DDeviceKeyboardLink *link);
    void bindLinkProfile(DDeviceKeyboardLink *link, const hidStructInfo &info);
    void checkLateLinks();
    // The link's serial inquiry ended without a serial number; the page says so while that
    // device is current (nothing is loaded or written for it).
    void onSerialNumberMissing(DDeviceKeyboardLink *link);
    void tellSerialNumberMissing();
    // Whether the current device is loaded; while it is not, the page says why and offers
    // nothing that needs a loaded device.
    enum class Unloaded { No, WaitingForSerial, SerialMissing };
    void setUnloaded(Unloaded state, int deviceType = -1);  // -1: the current device's type
    void runPending();
    static bool sameDevice(const hidStructInfo &a, const hidStructInfo &b);

    DDevicePage *p;
    int m_busy = 0;
    bool m_pendingReconcile = false;
    QString m_pendingSwitchPath;
    int m_pendingSwitchFrom = 1;
    bool m_pendingSwitchByArrival = false;  // the switch is that of a device of another kind coming
    QString m_lateLoadPath;                 // current device whose serial number has not come yet
    Unloaded m_unloaded = Unloaded::No;
    int m_unloadedType = 0;  // the kind of the device the page says is not loaded
    QTimer *m_lateTimer = nullptr;
    QSet<QString> m_replugged;  // paths whose devices left and came back
    QStringList m_seenModels;   // in the order first seen
    QStringList m_seenUnits;    // model and serial number, in the order first seen
};
