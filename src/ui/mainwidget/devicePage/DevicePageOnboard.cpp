// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageOnboard.h"

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DChangeKeyPage.h"
#include "DChangProfilePage.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DeviceModels.h"
#include "DevicePageOnboardConfigs.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "NameText.h"
#include "NoticeFileName.h"
#include "OnboardCommands.h"
#include "OnboardDownload.h"
#include "onboardProfileMenuToolWidget.h"
#include "RecordNumber.h"
#include "SaveFailureText.h"
#include "SoftKeyboardButCustom.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// What the page tells of an on-board file that was set aside: why, where it is kept, and whether
// a new file took its place.
QString setAsideNotice(const OnboardFilesSetup::SetAsideFile &file)
{
    // Two flags pick one of four texts: the reason picks the link wording or the unreadable
    // wording, and replaced picks whether a new file took the old one's place.
    const bool link = file.reason == OnboardFilesSetup::SetAsideFile::Reason::LinkToAnother;
    QString text;
    if (file.replaced)
        text = link ? DDevicePage::tr("The file %1 was a link to another of the program's files; it was kept as %2 "
                                      "and a new one was made.")
                    : DDevicePage::tr("The file %1 could not be read; it was kept as %2 and a new one was made.");
    else
        text = link
                   ? DDevicePage::tr("The file %1 was a link to another of the program's files; it was kept as %2, "
                                     "and no new one could be made.")
                   : DDevicePage::tr("The file %1 could not be read; it was kept as %2, and no new one could be made.");
    // Both placeholders get only the file name, with no folder, passed through NoticeFileName::of:
    // %1 is the original file and %2 the copy kept aside.
    return text.arg(NoticeFileName::of(QFileInfo(file.path).fileName()),
                    NoticeFileName::of(QFileInfo(file.asidePath).fileName()));
}

}  // namespace

// The page is the parent, so this object is destroyed with the page. The download object is a
// child of this one and lives as long as it does.
DevicePageOnboard::DevicePageOnboard(DDevicePage *page)
    : QObject(page)
    , p(page)
    , m_download(new OnboardDownload(this))
{
    // Every download, whatever its result, ends in onDownloadFinished. That is where the controls
    // come back and the per-download connections are cut.
    connect(m_download, &OnboardDownload::finished, this, &DevicePageOnboard::onDownloadFinished);
    // A failed macro changes only the log label here. The notice and the re-enabled controls are
    // left to onDownloadFinished.
    connect(m_download, &OnboardDownload::macroFailed, this,
            [this] { p->ui->label_LogMsg->setText(DDevicePage::tr("Onboard Download [Failed]")); });
}

// An asker set through setAsker replaces the dialog completely, so tests never see a modal box.
bool DevicePageOnboard::ask(const QString &text) const
{
    if (m_ask)
        return m_ask(text);
    // The box starts with NoButton and gets its own Yes and No so both texts are translated. Yes
    // is the default button. Only a click on Yes returns true; closing the box or any other answer
    // counts as No.
    QMessageBox box(QMessageBox::Question, DDevicePage::tr("Tip"), text, QMessageBox::NoButton, p);
    QPushButton *yes = box.addButton(DDevicePage::tr("Yes"), QMessageBox::YesRole);
    box.addButton(DDevicePage::tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

// Pages that have not been built yet are null and are dropped, so the list can hold fewer than
// eleven pages.
QList<DKeyAssignPage *> DevicePageOnboard::keyPages() const
{
    QList<DKeyAssignPage *> pages{p->m_macroCmdPage,     p->m_resetDefaultPage,   p->m_changeKeyPage,
                                  p->m_mouseKeyPage,     p->m_keyWithTextPage,    p->m_keyDisablePage,
                                  p->m_multimediaPage,   p->m_keyCombinationPage, p->m_hotKeyPage,
                                  p->m_changProfilePage, p->m_keyWithAppPage};
    pages.removeAll(nullptr);
    return pages;
}

// The store, the model and the paths are set again on every call, so the one reused member always
// matches the page's current device. Callers should call files() again after a device switch
// instead of keeping older state.
OnboardConfigFiles &DevicePageOnboard::files()
{
    m_files.setStore(p->m_xml);
    m_files.setModel(QString::fromLatin1(p->m_curHidStructInfo.hidName));
    m_files.setPaths(p->m_onboardXmlPath, p->m_onboardDefaultXmlPath, p->m_onboardFn1XmlPath);
    return m_files;
}

// Without a store nothing is prepared and nothing is shown; the result is just Failed.
OnboardFilesSetup::Outcome DevicePageOnboard::prepareFiles(const QString &failureNotice)
{
    if (!p->m_xml)
        return OnboardFilesSetup::Outcome::Failed;
    const OnboardConfigFiles &f = files();
    // The setup works on the list file and both layer files (0 and 1) of the current model.
    OnboardFilesSetup setup(p->m_xml, f.model(), f.listPath(), f.layerPath(0), f.layerPath(1));
    // The watch is made just before prepare(), so the reason it reports is that of a save failing
    // inside prepare().
    const SaveFailure::Watch watch;
    const OnboardFilesSetup::Outcome outcome = setup.prepare();
    if (outcome == OnboardFilesSetup::Outcome::Failed)
        p->showNotStoredText(SaveFailureText::withReason(failureNotice, watch.reason()));
    // Every file set aside is named, the layers' as the list's.
    for (const OnboardFilesSetup::SetAsideFile &file : setup.setAsideFiles())
        p->nameSetAsideFile(setAsideNotice(file), file.path, file.asidePath);
    // Failed is returned after the set-aside files are named, so the user sees both the failure
    // notice and every file kept aside.
    return outcome;
}

// Without a store the list is empty and the combo box is only cleared. The current index then
// falls back to 1, but no configuration is shown.
void DevicePageOnboard::loadConfigs(bool makeWhole)
{
    Ui::DDevicePage *ui = p->ui.get();
    QList<IndexNameInfo> configs;
    if (p->m_xml)
        p->m_xml->getMacroList(p->m_onboardXmlPath.constData(), &configs);
    const int current = p->m_xml ? p->m_xml->getProfileIndex(p->m_onboardXmlPath.constData()) : 1;
    int currentRow = 0;
    {
        // The blocker keeps clear, addItem and setCurrentIndex from firing the combo's change
        // handlers while it fills. The configuration is shown once, explicitly, at the end.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->clear();
        // The name-to-index map is rebuilt together with the combo box so both stay in step. When
        // two configurations share a name, insert keeps the later index.
        p->m_mapOnboardConfig.clear();
        for (const IndexNameInfo &config : qAsConst(configs)) {
            const QString name = QString::fromUtf8(config.name);
            const QString index = QString::fromLatin1(config.index);
            ui->comboBox_OnboardProfile->addItem(name, index.toInt());
            p->m_mapOnboardConfig.insert(name, index);
            // For example, with indexes 1, 2 and 3 and a current index of 2, currentRow becomes 1.
            // If no index matches, row 0 is selected.
            if (index.toInt() == current)
                currentRow = ui->comboBox_OnboardProfile->count() - 1;
        }
        ui->comboBox_OnboardProfile->setCurrentIndex(currentRow);
    }
    // An empty combo box shows no configuration at all.
    if (ui->comboBox_OnboardProfile->count() > 0)
        p->m_onboardConfigs->showConfig(ui->comboBox_OnboardProfile->itemData(currentRow).toInt(), makeWhole);
}

bool DevicePageOnboard::filesUsable(const QString &refusal, const QString &refusalWithReason, MissingFiles missing)
{
    const OnboardConfigFiles &f = files();
    // Without a store or a list path there is nothing to look at, so the write is allowed.
    if (!p->m_xml || f.listPath().isEmpty())
        return true;
    const OnboardFilesSetup look(p->m_xml, f.model(), f.listPath(), f.layerPath(0), f.layerPath(1));
    if (look.linksToAnother().isEmpty()) {
        // A folder or a FIFO at a file's place is the user's to move, and a file removed the user's
        // to put back: it is left as it is, and the operation says why it cannot be done, before
        // anything is written, as no retry helps meanwhile.
        const QList<QByteArray> odd = look.notPlainFiles();
        // With MissingFiles::Made the caller recreates missing files itself, so they are not
        // counted against it.
        const QList<QByteArray> gone = missing == MissingFiles::Refused ? look.missingFiles() : QList<QByteArray>();
        if (odd.isEmpty() && gone.isEmpty())
            return true;
        // Refusal text order: refusalWithReason first, then refusal, then "Operate failed" when
        // both are empty.
        const QString failed = !refusalWithReason.isEmpty() ? refusalWithReason
                               : !refusal.isEmpty()         ? refusal
                                                            : DDevicePage::tr("Operate failed");
        QString why;
        // Only the first offending file is named. A file that is not plain takes precedence over a
        // missing one.
        if (!odd.isEmpty())
            //: %1 is the name of an on-board file ("OnboardFN1ProFile.xml").
            why = DDevicePage::tr("%1 is not a regular file")
                      .arg(NoticeFileName::of(QFileInfo(QString::fromLocal8Bit(odd.first())).fileName()));
        else
            //: %1 is the name of an on-board file ("OnboardDefaultProFile.xml").
            why = DDevicePage::tr("%1 is missing")
                      .arg(NoticeFileName::of(QFileInfo(QString::fromLocal8Bit(gone.first())).fileName()));
        p->showNotStoredText(SaveFailureText::withReason(failed, why));
        return false;
    }
    // From here on, at least one file is a link to another of the program's files.
    qCWarning(lcUi) << "on-board: a file was made a link to another of the program's files; nothing is written"
                    << "through it, and the files are made usable as the entry makes them";
    // prepareFiles shows its own failure notice, so nothing more is added when it fails.
    if (prepareFiles(refusal.isEmpty() ? DDevicePage::tr("Operate failed") : refusal)
        == OnboardFilesSetup::Outcome::Failed)
        return false;
    // The combo box and the shown configuration are reloaded because files may have been replaced.
    loadConfigs();
    // The refusal shows at once, below the notice naming the link.
    if (!refusal.isEmpty())
        p->showNotStoredText(refusal);
    // False is returned even after the files were repaired: the requested operation was not done,
    // and the user has to start it again.
    return false;
}

// An empty path, or one that is not the list file or either layer file, is allowed without looking
// at the files.
bool DevicePageOnboard::mayWrite(const QByteArray &path, const QString &refusal)
{
    const OnboardConfigFiles &f = files();
    if (path.isEmpty() || (path != f.listPath() && path != f.layerPath(0) && path != f.layerPath(1)))
        return true;
    return filesUsable(refusal);
}

// TooManyMacros and None both give an empty text. The caller shows TooManyMacros in a notice of
// its own.
QString DevicePageOnboard::recordsRefusal(OnboardDownload::PlanError error)
{
    switch (error) {
    case OnboardDownload::PlanError::RecordForNoKey:
        return DDevicePage::tr("a key record is for a key this keyboard does not have");
    case OnboardDownload::PlanError::BadPlayMode:
        return DDevicePage::tr("a macro key has a play mode the keyboard does not know");
    case OnboardDownload::PlanError::TooManyMacros:  // told in a notice of its own
    case OnboardDownload::PlanError::None:
        break;
    }
    return {};
}

// Forwarded to the current files; the caller handles a false result.
bool DevicePageOnboard::createOnboardConfig(int index)
{
    return files().createConfig(index);
}

bool DevicePageOnboard::deleteOnboardConfig(int index)
{
    return files().deleteConfig(index);
}

// The refusal check comes first, so a template is never written through a link or into a missing
// file.
void DevicePageOnboard::applyOnboardLayoutTemplate(int layout)
{
    if (!filesUsable(DDevicePage::tr("Fast config failed")))
        return;
    const SaveFailure::Watch watch;
    const bool ok = files().applyTemplate(p->m_onboardLayer, p->m_curOnboardConfigIndex, layout);
    // The keyboard picture is redrawn even when the template failed, so it always shows what the
    // files now hold.
    p->updateOnboardKeyboard();
    // With m_onboardFlag unset the result is not shown to the user.
    if (!p->m_onboardFlag)
        return;
    if (ok)
        p->showNotice(DDevicePage::tr("Fast config successful"));
    else
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Fast config failed"), watch.reason()));
}

void DevicePageOnboard::updateOnboardKeyboard()
{
    DOnboardPage *view = p->m_onboardPage;
    if (!view)
        return;
    // The selection and the key texts are reset first, so keys without a record in this layer show
    // no stale function.
    view->clearKeySelection();
    view->resetKeyText(1);
    const QMap<int, SoftKeyboardButCustom *> buttons = view->getKeyButtonMap();
    const QList<CustomKeyInfo> records = files().layerRecords(p->m_onboardLayer, p->m_curOnboardConfigIndex);
    for (const CustomKeyInfo &record : records) {
        // Buttons are looked up by key code. A record for a code that has no button in the view is
        // skipped.
        SoftKeyboardButCustom *button = buttons.value(recordNumber(record.keyCode));
        if (!button)
            continue;
        // As a side effect, m_curOnboardKeyInfo is left holding the last record that had a button.
        p->m_curOnboardKeyInfo = record;
        // The pair is the record's operate type and its display text.
        button->setFunctionText(qMakePair(int(recordNumber(record.operateType)),
                                          OnboardConfigFiles::functionText(record, p->m_keyNameMap)));
    }
    reloadShownKeyPage();
}

DKeyAssignPage *DevicePageOnboard::keyPageOfType(int type) const
{
    // Types 5 to 9 and any other value fall to the default and give null.
    switch (type) {
    case 0:
        return p->m_macroCmdPage;
    case 1:
        return p->m_changeKeyPage;
    case 2:
        return p->m_keyCombinationPage;
    case 3:
        return p->m_multimediaPage;
    case 4:
        return p->m_mouseKeyPage;
    case 10:
        return p->m_resetDefaultPage;
    default:
        return nullptr;
    }
}

void DevicePageOnboard::reloadShownKeyPage()
{
    // The Default page shows no function.
    if (p->m_curOnboardKeyDec == -1 || p->m_curKeyPageType == 10)
        return;
    DKeyAssignPage *page = keyPageOfType(p->m_curKeyPageType);
    if (page && page->currentKeyCode() == p->m_curOnboardKeyDec
        && page->profileFile() == files().layerPath(p->m_onboardLayer))
        page->loadCustomKeyInfo();
}

void DevicePageOnboard::onCurIndexChangedOn_board(int selIndex)
{
    // Every layer change clears the selected key. Layers 2 and 3 are set without any reload. A
    // value outside 0 to 3 leaves the layer unchanged, but the selection is still cleared.
    p->m_curOnboardKeyDec = -1;
    p->m_curOnboardKeyCharacter.clear();
    if (selIndex == 0) {
        p->m_onboardLayer = 0;
        p->reloadOnboardPage();
    } else if (selIndex == 1) {
        p->m_onboardLayer = 1;
        p->reloadOnboardPage2();
    } else if (selIndex == 2 || selIndex == 3) {
        p->m_onboardLayer = selIndex;
    }
}

// ---- Download

bool DevicePageOnboard::isDownloading() const
{
    return m_download->isRunning();
}

// Every on-board control, the profile combo box included, is switched at once. While a download
// runs, nothing can edit the files it read.
void DevicePageOnboard::setControlsEnabled(bool enabled)
{
    Ui::DDevicePage *ui = p->ui.get();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->toolButton_OnboardDownload),
          static_cast<QWidget *>(ui->toolButton_RestoreFactorySettings),
          static_cast<QWidget *>(ui->pushButton_OnboardMoreOperate),
          static_cast<QWidget *>(ui->pushButton_OnboardConfigMoreOperate),
          static_cast<QWidget *>(ui->pushButton_Default), static_cast<QWidget *>(ui->pushButton_FN1),
          static_cast<QWidget *>(ui->pushButton_OnboardSave), static_cast<QWidget *>(ui->pushButton_Fn1Key),
          static_cast<QWidget *>(ui->comboBox_OnboardProfile), static_cast<QWidget *>(ui->pushButton_AppMode),
          static_cast<QWidget *>(ui->pushButton_OnboardMode)})
        w->setEnabled(enabled);
    if (p->m_onboardPage)
        p->m_onboardPage->setEnabled(enabled);
}

void DevicePageOnboard::startDownload()
{
    // A second start only logs and returns; the running download is left untouched.
    if (m_download->isRunning()) {
        qCInfo(lcUi) << "an on-board download is already running";
        return;
    }
    // The QPointer turns null if the link is deleted during the download, which the report sender
    // checks.
    QPointer<DDeviceKeyboardLink> link = p->m_curDeviceLink;
    if (!p->m_onboardPage || !link || !link->isDeviceOpen()) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    // A file that is not a regular one is refused with its reason: no retry helps while it is there.
    if (!filesUsable(DDevicePage::tr("Download config failed, Please try again"),
                     DDevicePage::tr("Download config failed")))
        return;
    // Everything the download needs is taken now; nothing refers to the view afterwards.
    OnboardConfigFiles &f = files();
    // The configuration index as text is the key used to look it up in the layer files.
    const QByteArray key = QByteArray::number(p->m_curOnboardConfigIndex);
    QList<int> keyCodes;
    // The key codes are taken from every button of the view, in the view's order, before anything
    // is sent.
    for (SoftKeyboardButCustom *button : p->m_onboardPage->getKeyButtonList())
        keyCodes.append(button->getKeyDec());
    // A layer that cannot be read would go out as a key table of nothing.
    for (int layer = 0; layer < 2; ++layer) {
        // A null node means the layer file does not hold this configuration, so the download is
        // refused before anything is planned.
        if (p->m_xml->findNodeByValue(f.layerPath(layer).constData(), key.constData()).isNull()) {
            qCWarning(lcUi) << "on-board download refused: configuration" << key << "cannot be read from"
                            << f.layerPath(layer);
            const QString name = NoticeFileName::of(QFileInfo(QString::fromLocal8Bit(f.layerPath(layer))).fileName());
            p->showNotStoredText(
                SaveFailureText::withReason(DDevicePage::tr("Download config failed"),
                                            //: %1 is the name of a key layer's file ("OnboardFN1ProFile.xml").
                                            DDevicePage::tr("%1 does not hold this configuration").arg(name)));
            return;
        }
    }
    // The plan refuses what the keyboard cannot take; a layer without a record goes out as zeros.
    const OnboardDownload::Snapshot snapshot = f.downloadSnapshot(keyCodes, p->m_curOnboardConfigIndex);
    // When planning fails, nothing is sent and the controls stay enabled. The notice depends on
    // the plan's error.
    if (!m_download->plan(snapshot)) {
        const QString failed = DDevicePage::tr("Download config failed, Please try again");
        switch (m_download->planError()) {
        case OnboardDownload::PlanError::TooManyMacros:
            p->showNotStoredText(DDevicePage::tr("The keyboard holds at most 10 macros"));
            break;
        case OnboardDownload::PlanError::RecordForNoKey:
        case OnboardDownload::PlanError::BadPlayMode:
            p->showNotStoredText(SaveFailureText::withReason(failed, recordsRefusal(m_download->planError())));
            break;
        case OnboardDownload::PlanError::None:
            p->showNotStoredText(failed);
            break;
        }
        return;
    }
    p->ui->label_LogMsg->setText(DDevicePage::tr("Write Start"));
    p->ui->label_LogMsg->show();
    // The controls stay disabled until onDownloadFinished enables them again.
    setControlsEnabled(false);
    // The handle is kept so onDownloadFinished can cut this link's answers off from the download.
    m_answerConnection = connect(link.data(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, m_download,
                                 &OnboardDownload::onMacroAnswer);
    // Every report must reach the keyboard: one whose write fails (a key table is not paced by
    // answers) fails the download.
    m_downloadTickets.clear();
    // remove() is true only for this download's tickets, so write results for other commands on
    // the same link are ignored. A successful write just drops its ticket.
    m_writtenConnection =
        connect(link.data(), &DDeviceKeyboardLink::sigCommandWritten, this, [this](quint64 ticket, bool written) {
            if (m_downloadTickets.remove(ticket) && !written)
                m_download->onReportNotWritten();
        });
    // Only the device the download started on: a switch to another device ends it.
    m_download->start([this, link](const QByteArray &report) {
        // Returning false tells the download that the report could not be sent.
        if (!link || link != p->m_curDeviceLink || !link->isDeviceOpen())
            return false;
        // The buffer is zero-filled and the report is copied up to kReportSize bytes. A shorter
        // report is padded with zeros, and a longer one is cut at the buffer's end.
        unsigned char buffer[MainHidInterFace::kReportSize] = {};
        std::copy(report.cbegin(), report.cbegin() + std::min<int>(report.size(), sizeof buffer), buffer);
        const quint64 ticket = link->sendFollowedCommand(buffer);
        // A ticket of 0 means the report was not sent. Only a non-zero ticket is remembered to
        // wait for its write result.
        if (ticket)
            m_downloadTickets.insert(ticket);
        return ticket != 0;
    });
}

void DevicePageOnboard::abortDownload()
{
    m_download->abort();
}

// Both connections are cut and the tickets dropped on success and failure alike, so a later
// download starts with nothing left over.
void DevicePageOnboard::onDownloadFinished(bool ok)
{
    disconnect(m_answerConnection);
    disconnect(m_writtenConnection);
    m_downloadTickets.clear();
    setControlsEnabled(true);
    if (ok) {
        p->ui->label_LogMsg->setText(DDevicePage::tr("Write Over"));
        p->showNotice(DDevicePage::tr("Download config successful"));
    } else {
        p->ui->label_LogMsg->setText(DDevicePage::tr("Onboard Download [Failed]"));
        p->showNotStoredText(DDevicePage::tr("Download config failed, Please try again"));
    }
}

// ---- Restore, rename, FN1 key, menus

void DevicePageOnboard::restoreFactorySettings()
{
    // Nothing is asked while a download runs. The question comes before the file check, so a
    // refusal is shown only after the user said Yes.
    if (m_download->isRunning() || !ask(DDevicePage::tr("Whether to restore the factory settings?")))
        return;
    if (!filesUsable(DDevicePage::tr("Restore the factory settings failed")))
        return;
    // The Default layer's template, the FN1 layer cleaned and the FN1 key's records are written
    // together before anything goes to the keyboard; when they cannot be, the files, the layer
    // shown and the keyboard stay as they were.
    const SaveFailure::Watch watch;
    // On failure the picture is redrawn from the files, which stay as they were.
    if (!files().restoreFactory(p->m_curOnboardConfigIndex)) {
        p->updateOnboardKeyboard();
        p->showNotStoredText(
            SaveFailureText::withReason(DDevicePage::tr("Restore the factory settings failed"), watch.reason()));
        return;
    }
    // After the files are restored, the view switches to the Default layer, checks its button and
    // points every key page at the current configuration.
    p->onCurIndexChangedOn_board(0);
    p->ui->pushButton_Default->setChecked(true);
    for (DKeyAssignPage *page : keyPages())
        page->setProfileIndex(p->m_curOnboardConfigIndex);
    // The reset report goes out only after the files were written. If it cannot be sent, the files
    // stay restored and the failure notice is shown.
    if (!p->sendToCurrentDevice(onboardcmd::resetReport(), false)) {
        qCDebug(lcUi) << "---------- *** [Reset] Failed *** ----------";
        p->showNotStoredText(DDevicePage::tr("Restore the factory settings failed"));
        return;
    }
    qCDebug(lcUi) << "---------- *** [Reset] Successful *** ---------- ";
    p->showNotice(DDevicePage::tr("Restore the factory settings successful"));
}

void DevicePageOnboard::saveName()
{
    Ui::DDevicePage *ui = p->ui.get();
    // Cleaned as every name is; a name of only invisible characters is as empty as no name.
    const QString name = NameText::cleaned(ui->lineEdit_OnboardModifyProfileName->text());
    // The cleaned name is both what is tested here and what gets stored.
    if (NameText::isBlank(name)) {
        p->showNotice(DDevicePage::tr("Config name can't be empty"));
        return;
    }
    const int index = p->m_curOnboardConfigIndex;
    // A name the list file does not hold is not left in the field.
    const auto showStoredName = [this, ui, index] {
        QList<IndexNameInfo> configs;
        p->m_xml->getMacroList(p->m_onboardXmlPath.constData(), &configs);
        for (const IndexNameInfo &config : qAsConst(configs)) {
            if (QString::fromLatin1(config.index).toInt() == index)
                ui->lineEdit_OnboardModifyProfileName->setText(QString::fromUtf8(config.name));
        }
    };
    if (!filesUsable(DDevicePage::tr("Operate failed"))) {
        showStoredName();
        return;
    }
    const SaveFailure::Watch failure;
    if (!p->m_xml->renameNode(p->m_onboardXmlPath.constData(), QByteArray::number(index).constData(),
                              name.toUtf8().constData())) {
        qCWarning(lcUi) << "on-board configuration" << index << "could not be renamed in" << p->m_onboardXmlPath;
        // The reason is read first, before showStoredName calls the store again.
        const SaveFailure::Reason reason = failure.reason();
        showStoredName();
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), reason));
        return;
    }
    p->m_strCurOnboardConfigName = name;
    // The row is found by the configuration index, not by the old name. The blocker keeps the
    // rename from firing the combo's change handlers.
    const int row = ui->comboBox_OnboardProfile->findData(index);
    if (row >= 0) {
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->setItemText(row, name);
    }
    // Only a successful rename leaves the name page. A failure stays on it with the stored name
    // back in the field.
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    p->showNotice(DDevicePage::tr("Modify config name successful"));
}

void DevicePageOnboard::cancelName()
{
    // The field is not reset; the next rename starts with whatever it holds.
    p->ui->stackedWidget_Onboard->setCurrentWidget(p->ui->page_OnboardOperate);
}

void DevicePageOnboard::setFn1Key()
{
    // A key code of -1 means no key is selected.
    if (p->m_curOnboardKeyDec == -1) {
        p->showNotice(DDevicePage::tr("Please select one Key first!"));
        return;
    }
    if (!filesUsable(DDevicePage::tr("Operate failed")))
        return;
    OnboardConfigFiles &f = files();
    const QByteArray key = QByteArray::number(p->m_curOnboardConfigIndex);
    const QByteArray code = QByteArray::number(p->m_curOnboardKeyDec);
    const QByteArray caption = p->m_curOnboardKeyCharacter.toUtf8();
    const SaveFailure::Watch watch;
    // The key works as FN1 from both layers, or from neither.
    bool ok = true;
    {
        // Both layer writes are committed together. Because of &&, a failed replace skips the
        // remaining writes and the commit.
        xmlInterface::Batch batch(p->m_xml);
        for (const QByteArray &path : {f.layerPath(0), f.layerPath(1)})
            ok = ok
                 && p->m_xml->replaceKeyMapItem(path.constData(), key.constData(), code.constData(),
                                                caption.constData(), "0", "1", "1", "-20");
        ok = ok && batch.commit();
    }
    if (!ok) {
        // The picture shows what the files hold.
        p->updateOnboardKeyboard();
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    if (p->m_onboardPage) {
        // The selected key's button is labelled FN1 with type 0. Other keys keep their texts.
        if (SoftKeyboardButCustom *button = p->m_onboardPage->getKeyButtonMap().value(p->m_curOnboardKeyDec))
            button->setFunctionText(qMakePair(0, QStringLiteral("FN1")));
    }
    // The success text depends on whether the model has an FN1 key preset.
    p->showNotice(models::hasFn1KeyPreset(f.model()) ? DDevicePage::tr("Set FN key successful")
                                                     : DDevicePage::tr("Set FN1 key successful"));
}

void DevicePageOnboard::openMenu(bool layoutMenu)
{
    // Any popup still open is deleted first, so only one menu exists at a time. Deleting a null
    // pointer does nothing.
    delete p->m_menuPopup.data();
    const bool reduced = layoutMenu && models::hasReducedLayoutMenu(files().model());
    auto *menu = new onboardProfileMenuToolWidget(layoutMenu ? 2 : 1, p);
    // Menu type: the layout menu is 2 when reduced and 0 otherwise; the profile menu is 1.
    menu->setMenuType(layoutMenu ? (reduced ? 2 : 0) : 1);
    menu->setWindowOpacity(1.0);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, p, &DDevicePage::onCloseMenuWidow);
    if (layoutMenu) {
        connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, p, &DDevicePage::onConfigQWERTY);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, p, &DDevicePage::onConfigMac);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, p, &DDevicePage::onConfigDvorak);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, p, &DDevicePage::onConfigCleanLayer);
    } else {
        connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, p, &DDevicePage::onProfileCreateNew);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, p, &DDevicePage::onProfileExport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, p, &DDevicePage::onProfileImport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, p, &DDevicePage::onProfileDelete);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, p, &DDevicePage::onProfileRestore);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, p, &DDevicePage::onProfileModifyName);
    }
    p->m_menuPopup = new ArrowWidget(ArrowWidget::ArrowUp);
    // The width is always 200. The height is 110 for the reduced layout menu, 180 for the full one
    // and 210 for the profile menu.
    p->m_menuPopup->setSize(200, layoutMenu ? (reduced ? 110 : 180) : 210);
    p->m_menuPopup->setArrowX(93);
    p->m_menuPopup->setContentWidget(menu);
    const QWidget *button = layoutMenu ? static_cast<QWidget *>(p->ui->pushButton_OnboardConfigMoreOperate)
                                       : static_cast<QWidget *>(p->ui->pushButton_OnboardMoreOperate);
    // The anchor is the button's horizontal centre, 6 pixels above its bottom edge, in global
    // coordinates. Moving by 100, half the popup's width, centres the popup under the button. For
    // example, an anchor at (500, 300) puts the popup's corner at (400, 287).
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    p->m_menuPopup->move(anchor - QPoint(100, 13));
    p->m_menuPopup->show();
    p->m_menuPopup->activateWindow();
}
