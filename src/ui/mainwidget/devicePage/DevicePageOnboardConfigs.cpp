// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageOnboardConfigs.h"

#include "DChangeKeyPage.h"
#include "DDevicePage.h"
#include "DeviceModels.h"
#include "DevicePageOnboard.h"
#include "DKeyCombinationPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "ExportFileName.h"
#include "LogCategories.h"
#include "OnboardFilesSetup.h"
#include "RecordNumber.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "SoftKeyboardButCustom.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QStringList>

// Runs the on-board configuration commands of the device page on the files that DevicePageOnboard
// holds: a list file naming each configuration by index, and two layer files keyed by the same
// index. Each write command first asks m_onboard->filesUsable whether the files can be used.
// Before writing, it takes a SaveFailure::Watch so a failure can be shown with its reason, and
// writes that belong together go inside one xmlInterface::Batch. The combo box carries each
// configuration's index as item data. selectIndex and showConfig move p->m_curOnboardConfigIndex
// and its name, hand the index to every key page and redraw the on-board keyboard. keyClicked and
// keyRightClicked store the chosen key in p->m_curOnboardKeyDec, which emptyKey later reads.
DevicePageOnboardConfigs::DevicePageOnboardConfigs(DDevicePage *page, DevicePageOnboard *onboard)
    : QObject(page)
    , p(page)
    , m_onboard(onboard)
{
    // The lambdas read p->m_strDesktopPath only when called, so each dialog opens at the folder
    // the page holds at that moment, not at construction time.
    openFile = [this] {
        return QFileDialog::getOpenFileName(p, DDevicePage::tr("Open profile file"), p->m_strDesktopPath,
                                            DDevicePage::tr("Profile files(*.xml)"));
    };
    chooseFolder = [this] {
        return QFileDialog::getExistingDirectory(p, DDevicePage::tr("Save directory"), p->m_strDesktopPath,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
}

// The item data is the configuration index; every lookup elsewhere uses findData on it, so two
// configurations with the same name stay distinct.
void DevicePageOnboardConfigs::addComboItem(const QString &name, int index)
{
    p->ui->comboBox_OnboardProfile->addItem(name, index);
}

void DevicePageOnboardConfigs::createNew()
{
    qCDebug(lcUi) << "------------ *** On-board [CreateNew] *** -------------";
    if (!m_onboard->filesUsable(DDevicePage::tr("Create new config failed")))
        return;
    // An index that none of the three files holds: a configuration a layer kept is never taken
    // for the new one.
    const int index = m_onboard->files().freeIndex();
    // For example, a free index of 4 gives the name "NewConfig4" and the key "4", under which the
    // list entry and the layers are stored.
    const QString name = QStringLiteral("NewConfig%1").arg(index);
    const QByteArray key = QByteArray::number(index);
    const SaveFailure::Watch watch;
    // The list's entry (the current configuration from now on) and both layers are written
    // together, or none of them.
    bool made = false;
    {
        xmlInterface::Batch batch(p->m_xml);
        // The && chain stops at the first step that returns false, so batch.commit() is reached
        // only when the list entry, the stored current index and both layers were all written.
        made = p->m_xml->addMacroNode(p->m_onboardXmlPath.constData(), key.constData(), name.toUtf8().constData())
               && p->m_xml->setProfileIndex(p->m_onboardXmlPath.constData(), index) && p->createOnboardConfig(index)
               && batch.commit();
    }
    if (!made) {
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Create new config failed"), watch.reason()));
        return;
    }
    // The combo box changes only after the commit, so it never names a configuration the files
    // lack; the item is appended, so count() - 1 is its row.
    addComboItem(name, index);
    p->ui->comboBox_OnboardProfile->setCurrentIndex(p->ui->comboBox_OnboardProfile->count() - 1);
    // Only the success notice depends on m_onboardFlag; a failure is shown either way.
    if (p->m_onboardFlag)
        p->showNotice(DDevicePage::tr("Create new config successful"));
}

bool DevicePageOnboardConfigs::exportTo(const QString &folder)
{
    const int index = p->m_curOnboardConfigIndex;
    // The file name comes from the current configuration's name, with "NewConfig<index>" as the
    // fallback (for example "NewConfig3" for index 3); pathIn keeps the file inside the folder.
    const QString path = ExportFileName::pathIn(
        folder, ExportFileName::baseName(p->m_strCurOnboardConfigName, QStringLiteral("NewConfig%1").arg(index)),
        QStringLiteral(".xml"));
    // An empty path means no usable file name could be made; it counts as a failed export, and the
    // warning is logged.
    if (path.isEmpty()) {
        qCWarning(lcUi) << "on-board export: no file name in" << folder << "for" << p->m_strCurOnboardConfigName;
        return false;
    }
    // QFile::encodeName gives the path in the local 8-bit file-name form that the files layer
    // takes.
    return m_onboard->files().exportConfig(index, QFile::encodeName(path));
}

void DevicePageOnboardConfigs::exportConfig()
{
    qCDebug(lcUi) << "------------ *** On-board [Export] *** -------------";
    // An unset chooseFolder acts like a cancelled dialog. The folder is asked for before the files
    // are checked, so a cancel needs no check.
    const QString folder = chooseFolder ? chooseFolder() : QString();
    if (folder.isEmpty()) {
        p->showNotice(DDevicePage::tr("Please select save directory first"));
        return;
    }
    if (!m_onboard->filesUsable(DDevicePage::tr("Export profile failed")))
        return;
    const SaveFailure::Watch watch;
    if (!exportTo(folder)) {
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Export profile failed"), watch.reason()));
        return;
    }
    p->showNotice(DDevicePage::tr("Export profile successful"));
}

bool DevicePageOnboardConfigs::importFile(const QString &path, OnboardConfigFiles::ImportError *error)
{
    // importConfig returns the new index, or a negative value on failure with *error set. The same
    // "NewConfig%1" pattern names the combo item, so index 5 appears as "NewConfig5" in both
    // places.
    const int index = m_onboard->files().importConfig(QFile::encodeName(path), QStringLiteral("NewConfig%1"), error);
    if (index < 0)
        return false;
    addComboItem(QStringLiteral("NewConfig%1").arg(index), index);
    return true;
}

void DevicePageOnboardConfigs::importConfig()
{
    const QString path = openFile ? openFile() : QString();
    if (path.isEmpty()) {
        p->showNotice(DDevicePage::tr("Please select import file first"));
        return;
    }
    if (!m_onboard->filesUsable(DDevicePage::tr("Import profile failed")))
        return;
    const SaveFailure::Watch watch;
    // Starts as None, so a failure that names no specific error falls through to the write reason
    // the watch saw.
    OnboardConfigFiles::ImportError error = OnboardConfigFiles::ImportError::None;
    if (!importFile(path, &error)) {
        QString why;
        switch (error) {
        case OnboardConfigFiles::ImportError::NoConfiguration:
            why = DDevicePage::tr("the file holds no on-board configuration");
            break;
        case OnboardConfigFiles::ImportError::RecordForNoKey:
            why = DevicePageOnboard::recordsRefusal(OnboardDownload::PlanError::RecordForNoKey);
            break;
        case OnboardConfigFiles::ImportError::BadPlayMode:
            why = DevicePageOnboard::recordsRefusal(OnboardDownload::PlanError::BadPlayMode);
            break;
        case OnboardConfigFiles::ImportError::NotWritten:
        // NotWritten and None are both explained by the disk write's reason, which may be empty.
        case OnboardConfigFiles::ImportError::None:
            why = SaveFailureText::reason(watch.reason());
            break;
        }
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Import profile failed"), why));
        return;
    }
    p->showNotice(DDevicePage::tr("Import profile successful"));
}

void DevicePageOnboardConfigs::deleteConfig()
{
    QComboBox *combo = p->ui->comboBox_OnboardProfile;
    // With one item or none, nothing would be left to make current, so the delete is refused
    // before the files are checked.
    if (combo->count() <= 1) {
        p->showNotice(DDevicePage::tr("Need keep at least one config"));
        return;
    }
    qCDebug(lcUi) << "------------ *** On-board [Delete] *** -------------";
    if (!m_onboard->filesUsable(DDevicePage::tr("Operate failed")))
        return;
    const int index = p->m_curOnboardConfigIndex;
    // row is -1 when no item holds the current index; then every item is a candidate and
    // removeItem is skipped below.
    const int row = combo->findData(index);
    // Of the others, the first name in text order becomes current.
    int first = -1;
    // For example, with items "Beta", "Alpha", "Gamma" and "Beta" current, first ends at the row
    // of "Alpha". The QString < comparison goes by UTF-16 code units, so "alpha" sorts after
    // "Zeta".
    for (int i = 0; i < combo->count(); ++i) {
        if (i != row && (first < 0 || combo->itemText(i) < combo->itemText(first)))
            first = i;
    }
    // count() >= 2 guarantees that a row other than the current one exists, so first is a valid
    // row here.
    const int next = combo->itemData(first).toInt();
    // The list's entry, the one it names current and both layers' configuration go together, or
    // none of them: a layer never keeps a configuration that the list no longer names.
    const SaveFailure::Watch watch;
    bool deleted = false;
    {
        xmlInterface::Batch batch(p->m_xml);
        deleted = p->m_xml->deleteNodeByValue(p->m_onboardXmlPath.constData(), QByteArray::number(index).constData())
                  && p->m_xml->setProfileIndex(p->m_onboardXmlPath.constData(), next) && p->deleteOnboardConfig(index)
                  && batch.commit();
    }
    if (!deleted) {
        qCWarning(lcUi) << "on-board configuration" << index << "could not be deleted; the files are as they were";
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    {
        // Signals are blocked so the removal and the new current row fire no change of their own;
        // selectIndex is then called once, explicitly, with next.
        const QSignalBlocker blocker(combo);
        if (row >= 0)
            combo->removeItem(row);
        combo->setCurrentIndex(combo->findData(next));
    }
    selectIndex(next);
    p->showNotice(DDevicePage::tr("Delete config successful"));
}

void DevicePageOnboardConfigs::restoreConfig()
{
    qCDebug(lcUi) << "------------ *** On-board [Restore] *** -------------";
    if (!m_onboard->filesUsable(DDevicePage::tr("Operate failed")))
        return;
    const int index = p->m_curOnboardConfigIndex;
    const SaveFailure::Watch watch;
    // The keyboard is redrawn whether or not the restore succeeded, so the view matches whatever
    // the files now hold.
    const bool restored = m_onboard->files().restoreConfig(index);
    p->updateOnboardKeyboard();
    if (!restored) {
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    p->showNotice(DDevicePage::tr("Restore config successful"));
}

void DevicePageOnboardConfigs::modifyName()
{
    qCDebug(lcUi) << "------------ *** On-board [ModifyName] *** -------------";
    // Only switches to the rename page and fills the field with the current name; nothing is
    // written here.
    p->ui->stackedWidget_Onboard->setCurrentWidget(p->ui->page_OnboardModifyName);
    p->ui->lineEdit_OnboardModifyProfileName->setText(p->ui->comboBox_OnboardProfile->currentText());
}

bool DevicePageOnboardConfigs::cleanLayer()
{
    qCDebug(lcUi) << "------------ *** On-board [CleanLayer] *** -------------";
    if (!m_onboard->filesUsable(DDevicePage::tr("Clean layer failed")))
        return false;
    OnboardConfigFiles &f = m_onboard->files();
    // A layer with no file path has nothing to clean; this returns false without any notice.
    if (f.layerPath(p->m_onboardLayer).isEmpty())
        return false;
    const bool fn1Preset = models::hasFn1KeyPreset(f.model());
    // The question is asked only when m_onboardFlag is set; otherwise keep is false. Its wording
    // depends on whether the model has an FN1 key preset.
    const bool keep = p->m_onboardFlag
                      && m_onboard->ask(fn1Preset ? DDevicePage::tr("Do you want to keep the FN key setting?")
                                                  : DDevicePage::tr("Do you want to keep the FN1 key setting?"));
    const SaveFailure::Watch watch;
    const bool ok = f.cleanLayer(p->m_onboardLayer, p->m_curOnboardConfigIndex, keep);
    // The view shows what the files hold, written or not.
    p->updateOnboardKeyboard();
    if (p->m_onboardFlag && ok)
        p->showNotice(DDevicePage::tr("Clean layer successful"));
    else if (p->m_onboardFlag)
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Clean layer failed"), watch.reason()));
    return ok;
}

void DevicePageOnboardConfigs::selectIndex(int index)
{
    // Choosing writes the list (its current configuration) and may make a layer whole, a layer file
    // that is not there too.
    if (!m_onboard->filesUsable(QString(), QString(), DevicePageOnboard::MissingFiles::Made)) {
        // The combo box names the configuration the page shows.
        QComboBox *combo = p->ui->comboBox_OnboardProfile;
        const int row = combo->findData(p->m_curOnboardConfigIndex);
        // Signals are blocked while the row is set back, so this does not call selectIndex again.
        if (row >= 0 && row != combo->currentIndex()) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(row);
        }
        return;
    }
    showConfig(index);
}

void DevicePageOnboardConfigs::showConfig(int index, bool makeWhole)
{
    const int row = p->ui->comboBox_OnboardProfile->findData(index);
    // An index that no item holds changes nothing: neither the current index, nor the stored one,
    // nor the view.
    if (row < 0)
        return;
    qCDebug(lcUi).noquote() << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                            << p->ui->comboBox_OnboardProfile->itemText(row)
                            << "  currentOnboardProfileIndex:" << index;
    p->m_curOnboardConfigIndex = index;
    p->m_strCurOnboardConfigName = p->ui->comboBox_OnboardProfile->itemText(row);
    // Best effort: a configuration not stored as current only means the next start opens the one
    // stored before.
    if (p->m_xml && !p->m_onboardXmlPath.isEmpty()
        && !p->m_xml->setProfileIndex(p->m_onboardXmlPath.constData(), index))
        qCWarning(lcUi) << "on-board: configuration" << index << "could not be stored as the current one";
    // The chosen key is reset to none (-1 and empty text), because a key chosen in the previous
    // configuration is not a key of this one.
    p->m_curOnboardKeyDec = -1;
    p->m_curOnboardKeyCharacter.clear();
    // Every key page now reads and writes under the new index.
    for (DKeyAssignPage *page : m_onboard->keyPages())
        page->setProfileIndex(index);
    // A configuration that an entry left without a layer (one after the first it makes whole) is
    // made whole now, or the page says why it cannot be downloaded.
    if (makeWhole && p->m_xml && !p->m_onboardXmlPath.isEmpty()) {
        const OnboardConfigFiles &f = m_onboard->files();
        // The setup works on the same list file and both layer files, and completes only this
        // configuration.
        OnboardFilesSetup setup(p->m_xml, f.model(), f.listPath(), f.layerPath(0), f.layerPath(1));
        const SaveFailure::Watch watch;
        if (setup.completeConfig(index) == OnboardFilesSetup::Outcome::Failed) {
            // A disk that took no write is said as every failed write says it (as the entry's own
            // notice does): the configuration is not at fault.
            if (SaveFailureText::reason(watch.reason()).isEmpty())
                p->showNotStoredText(DDevicePage::tr("This configuration lacks a key layer, which could not be made "
                                                     "again; it cannot be downloaded."));
            else
                p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        }
    }
    // The keyboard is redrawn on every path past the row check, including after a failed
    // completion.
    p->updateOnboardKeyboard();
}

void DevicePageOnboardConfigs::keyClicked(int keyDec, const QString &keyCharacter)
{
    qCDebug(lcUi).noquote() << "------------------------------------------------------Mouse button press (Left) keyDec:"
                            << keyDec << " keyCharacter:" << keyCharacter;
    QString caption = keyCharacter;
    // Double quotes are stripped from the caption, so "\"x\"" becomes x. Key code 52 instead gets
    // a fixed caption that holds both quote marks.
    caption.remove(QLatin1Char('"'));
    if (keyDec == 52)
        caption = QStringLiteral("' \"");
    // The stored character is the cleaned caption, taken before the page-type-10 replacement
    // below.
    p->m_curOnboardKeyDec = keyDec;
    p->m_curOnboardKeyCharacter = caption;
    const QByteArray layerPath = m_onboard->files().layerPath(p->m_onboardLayer);
    DKeyAssignPage *page = m_onboard->keyPageOfType(p->m_curKeyPageType);
    // For page type 10 the key page shows "Empty" as the caption and loads no key function (see
    // below).
    if (p->m_curKeyPageType == 10)
        caption = DDevicePage::tr("Empty");
    // The name map and cleared text for page types 1 and 2 are applied even when keyPageOfType
    // finds no page.
    if (p->m_curKeyPageType == 1 && p->m_changeKeyPage)
        p->m_changeKeyPage->setKeyNameMap(p->m_keyNameMap);
    if (p->m_curKeyPageType == 2 && p->m_keyCombinationPage) {
        p->m_keyCombinationPage->setKeyNameMap(p->m_keyNameMap);
        p->m_keyCombinationPage->clearKeyText();
    }
    // Without a page for the current type, only the stored key and the settings above change.
    if (!page)
        return;
    page->setInterfaces(p->m_curHidInterface, p->m_xml);
    page->setCurrentKey(qMakePair(keyDec, caption));
    page->setFilePaths(p->m_macroXmlPath.constData(), layerPath.constData());
    // The page shows what the clicked key holds in the layer, as a click in PC mode does; what the
    // page showed for the key clicked before is not this key's. The Default page shows no function.
    if (p->m_curKeyPageType != 10)
        page->loadCustomKeyInfo();
}

void DevicePageOnboardConfigs::keyRightClicked(int keyDec, const QString &keyCharacter)
{
    // The key is stored first, so the "Empty" action, through DDevicePage::onEmptyForKey, acts on
    // this key.
    p->m_curOnboardKeyDec = keyDec;
    p->m_curOnboardKeyCharacter = keyCharacter;
    // Any earlier menu is deleted first. exec blocks until the menu closes; then the action and
    // the menu are deleted and both pointers are cleared, so neither outlives one right click.
    delete p->m_keyMenu;
    p->m_keyMenu = new QMenu;
    p->m_keyMenuAction = new QAction(DDevicePage::tr("Empty"), p);
    p->m_keyMenu->addAction(p->m_keyMenuAction);
    connect(p->m_keyMenuAction, &QAction::triggered, p, &DDevicePage::onEmptyForKey);
    p->m_keyMenu->exec(QCursor::pos());
    delete p->m_keyMenuAction;
    delete p->m_keyMenu;
    p->m_keyMenuAction = nullptr;
    p->m_keyMenu = nullptr;
}

void DevicePageOnboardConfigs::emptyKey()
{
    qCDebug(lcUi) << "--------------------------- Menu [Empty key operate] ---------------------------";
    if (!m_onboard->filesUsable(DDevicePage::tr("Operate failed")))
        return;
    OnboardConfigFiles &f = m_onboard->files();
    const QByteArray path = f.layerPath(p->m_onboardLayer);
    const QByteArray key = QByteArray::number(p->m_curOnboardConfigIndex);
    const QByteArray code = QByteArray::number(p->m_curOnboardKeyDec);
    CustomKeyInfo record{};
    // The key code starts as "-1", so a key with no record in the layer reads as -1 and returns
    // below without a write.
    qstrncpy(record.keyCode, "-1", sizeof record.keyCode);
    p->m_xml->getKeyMapItems(path.constData(), key.constData(), code.constData(), &record);
    // With no layer path, or no record for the key, nothing is written and no notice is shown.
    if (path.isEmpty() || recordNumber(record.keyCode) == -1)
        return;
    // A record with operateType 0 and value kFn1Value marks the key as FN1, which is removed from
    // both layers rather than from the current one only.
    const bool fn1 =
        recordNumber(record.operateType) == 0 && recordNumber(record.Value) == OnboardConfigFiles::kFn1Value;
    const SaveFailure::Watch watch;
    // A key that works as FN1 leaves both layers together, or neither.
    bool ok = true;
    {
        xmlInterface::Batch batch(p->m_xml);
        // Because ok short-circuits, no further file is touched after the first failed deletion,
        // and commit is skipped.
        for (const QByteArray &file : fn1 ? QList<QByteArray>{f.layerPath(0), f.layerPath(1)} : QList<QByteArray>{path})
            ok = ok && p->m_xml->deleteKeyMapItem(file.constData(), key.constData(), code.constData());
        ok = ok && batch.commit();
    }
    if (!ok) {
        // The picture shows what the files hold.
        p->updateOnboardKeyboard();
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    if (p->m_onboardPage) {
        // Only the emptied key's button changes: it gets the (-1, empty) function text, which
        // shows no function.
        if (SoftKeyboardButCustom *button = p->m_onboardPage->getKeyButtonMap().value(p->m_curOnboardKeyDec))
            button->setFunctionText(qMakePair(-1, QString()));
    }
    p->showNotice(DDevicePage::tr("Empty the key successful"));
}
