// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key part of the device page: choosing a key or a mouse button, showing the key operation
// its stored assignment names (and preparing that page), the relays from the on-screen keyboard
// and the key hook to the key-entry pages, the profiles' copies of a changed macro, and applying
// a whole profile (or one changed key) to the key view, the mouse picture and the key pages.

#include "FileStamp.h"
#include "XmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class DCustomEventWidget;
class DDevicePage;
class DKeyAssignPage;

class DevicePageKeys : public QObject
{
    Q_OBJECT
public:
    explicit DevicePageKeys(DDevicePage *page);

    // Creates the key pages, the performance page, the custom event list and the on-screen
    // keyboard in their hosts and connects them.
    void createKeyPages();
    // The eleven key pages in key-operation order.
    QList<DKeyAssignPage *> keyPages() const;

    void onKeyboardClicked(int keyDec, const QString &keyCharacter);
    void onMouseButtonClicked(int selIndex);
    void onCurIndexChangedKey(int selIndex);
    void relayEnteredKey(int keyDec);
    void onHookKey(int keyCode, int flag);
    void onMacroChanged(const QString &macroIndex, const QString &macroName);

    // Forgets the key the key panel was opened for (after a device or profile switch): no key
    // is selected, the Default page shows, and every key page holds no key of the file shown.
    void resetKeyPanel();
    // A key page's save belongs to what the page shows: the key selected now, in the profile
    // file and profile shown now, and (but for a reset) the file holds the key's record.
    bool isSaveOfShownKey(const DKeyAssignPage *page) const;

    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void setAllKeysCustomFlag(bool flag);

    // The key operation id that a stored operateType selects; -1 for none.
    static int operationForType(int operateType);
    // The page type shown for a key operation id.
    static int pageTypeForOperation(int operation);

    // Marks or unmarks a key of the keyboard view.
    void markKey(int keyDec, bool marked);
    // Rebuilds the custom event list when it shows and what it lists may have changed since it
    // was built: the profile changed, the profile file was written since (a saved assignment),
    // or the profile file, the profile or the key names are others. A key click shows the list
    // again without rebuilding it.
    void refreshCustomEventList();
    // What the list shows is out of date (the profile changed).
    void markCustomEventListStale() { m_customListStale = true; }
    // The key's record in a profile; keyCode "-1" when it has none.
    CustomKeyInfo readKey(const QByteArray &file, int profileIndex, int keyCode) const;

private:
    void showSidePanel();
    void updateOnboardKey(int keyDec);
    // Takes the FN1 layer switch of the key out of the other on-board layer when a key page stores
    // the key in the layer shown; true when there was nothing to take out or it was taken out.
    bool clearOtherLayerFn1(const QByteArray &file, int keyDec);
    QByteArray currentLayerFile() const;

    DDevicePage *p;
    // What the custom event list was last built from.
    bool m_customListStale = true;
    QByteArray m_customListFile;
    int m_customListProfile = -1;
    FileStamp m_customListStamp;
    QMap<int, QString> m_customListKeyNames;
    // The list's tile area then; another rebuild or a reset of the list replaces it.
    QPointer<DCustomEventWidget> m_customListTiles;
};
