// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-board editor's bodies on the device page: the layer files of the current configuration
// (through OnboardConfigFiles), the layout templates, the layer switch and the texts of the
// on-board view's keys. The page keeps the names and forwards here.

#include "OnboardConfigFiles.h"
#include "OnboardDownload.h"
#include "OnboardFilesSetup.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class DDevicePage;
class DKeyAssignPage;
class QWidget;

class DevicePageOnboard : public QObject
{
    Q_OBJECT
public:
    explicit DevicePageOnboard(DDevicePage *page);

    // The files of the current device, its model and the store, as the page holds them now.
    OnboardConfigFiles &files();

    // What the entry into on-board mode does with the files: makes what is missing and sets aside
    // what cannot be used, each file set aside named to the user after failureNotice (with why the
    // first save that failed did), which is shown when the files could not be made usable.
    OnboardFilesSetup::Outcome prepareFiles(const QString &failureNotice);
    // Fills the configuration combo box from the list file and shows its current configuration;
    // makeWhole as for DevicePageOnboardConfigs::showConfig.
    void loadConfigs(bool makeWhole = true);
    // The look every on-board write and the download take before they touch the files: true when
    // none of them is a link to another of the program's files. Otherwise nothing may be written
    // or read through it: the files are made usable as the entry makes them (the link set aside
    // and named, a new file in its place), shown as they are now, the refusal notice follows the
    // names (with why, when the files could not be made), and false is returned. A file that is not
    // a plain file (a folder, a FIFO) is left as it is: the refusal (refusalWithReason where given;
    // an empty one is "Operate failed") says why, and false is returned. So too for a file that is
    // not there, by its name, unless the caller makes it again (MissingFiles::Made).
    enum class MissingFiles { Refused, Made };
    bool filesUsable(const QString &refusal, const QString &refusalWithReason = QString(),
                     MissingFiles missing = MissingFiles::Refused);
    // The same look for a write into one file (a key page's): true for a file that is not one of
    // the on-board files.
    bool mayWrite(const QByteArray &path, const QString &refusal);

    // Why a configuration's records cannot be downloaded as they are, in a few words (empty for
    // an error that has none to tell).
    static QString recordsRefusal(OnboardDownload::PlanError error);

    [[nodiscard]] bool createOnboardConfig(int index);
    [[nodiscard]] bool deleteOnboardConfig(int index);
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
