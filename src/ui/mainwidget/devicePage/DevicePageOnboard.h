// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board editor's bodies on the device page: the layer files of the current configuration
// (through OnboardConfigFiles), the layout templates, the layer switch and the texts of the
// on-board view's keys. The page keeps the names and forwards here.

#include "OnboardConfigFiles.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class DDevicePage;
class DKeyAssignPage;
class OnboardDownload;
class QWidget;

class DevicePageOnboard : public QObject
{
    Q_OBJECT
public:
    explicit DevicePageOnboard(DDevicePage *page);

    // The files of the current device, its model and the store, as the page holds them now.
    OnboardConfigFiles &files();

    bool createOnboardConfig(int index);
    bool deleteOnboardConfig(int index);
    void applyOnboardLayoutTemplate(int layout);
    // Shows the function of every key of the current layer again, and the key page shown for the
    // selected key reads that key's record again: the layer file may have been rewritten.
    void updateOnboardKeyboard();
    void onCurIndexChangedOn_board(int selIndex);

    // The download of the current configuration into the keyboard; a second start is refused.
    void startDownload();
    bool isDownloading() const;
    // Ends a running download as failed (the current device changes or leaves).
    void abortDownload();
    void restoreFactorySettings();
    void saveName();
    void cancelName();
    void setFn1Key();
    void openMenu(bool layoutMenu);

    // Yes/No questions titled "Tip"; replaceable for tests.
    using Asker = std::function<bool(const QString &text)>;
    void setAsker(const Asker &asker) { m_ask = asker; }
    bool ask(const QString &text) const;
    // The eleven key-assignment pages.
    QList<DKeyAssignPage *> keyPages() const;
    // The on-board editor's key page of a page type (0 macro, 1 remap, 2 combination, 3 multimedia,
    // 4 mouse key, 10 the Default page); null for another type or a page not built yet.
    DKeyAssignPage *keyPageOfType(int type) const;

private:
    void reloadShownKeyPage();
    void setControlsEnabled(bool enabled);
    void onDownloadFinished(bool ok);

    DDevicePage *p;
    OnboardConfigFiles m_files;
    OnboardDownload *m_download = nullptr;
    QMetaObject::Connection m_answerConnection;
    QMetaObject::Connection m_writtenConnection;
    QSet<quint64> m_downloadTickets;  // the running download's reports not yet written
    Asker m_ask;
};
