// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageProfiles.h"

#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageCustomLights.h"
#include "DevicePageKeys.h"
#include "DevicePagePrompts.h"
#include "DialogStartFolder.h"
#include "DKeyWithTextPage.h"
#include "DMouseLightPage.h"
#include "DResetDefaultPage.h"
#include "ExportFileName.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "LogCategories.h"
#include "NameText.h"
#include "ProfileFiles.h"
#include "profileListItem.h"
#include "SaveFailureText.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

// Manages the device page's profile list, kept in the one profile file at p->m_profileXmlPath,
// where each entry pairs an index text with a name. refreshProfileList rebuilds the row widgets
// from that file. Add, import, export, delete, rename and reset write through xmlInterface or
// ProfileFiles, and change rows only after a write succeeds; a failure is shown through
// SaveFailureText with the reason a SaveFailure::Watch recorded. selectProfile, deleteProfile and
// switchByKey all lead to makeCurrent, which loads a profile's name, keys or DPI and lighting,
// then records it as current on the page, in the file and on the device link. Unsaved lighting is
// asked about before a switch, except right after a deletion.
constexpr int kMaxProfiles = 10;
// The reset report is this many bytes: all zero except the four bytes set in resetCurrentProfile.
constexpr int kResetReportSize = 64;

QString indexText(const IndexNameInfo &entry)
{
    // Index texts are read as Latin-1 and compared through toInt; names are read as UTF-8.
    return QString::fromLatin1(entry.index);
}

QString nameText(const IndexNameInfo &entry)
{
    return QString::fromUtf8(entry.name);
}

bool isExistingFile(const QString &path)
{
    const QFileInfo info(path);
    // An empty path, a missing path or a directory all count as no file.
    return !path.isEmpty() && info.exists() && info.isFile();
}

}  // namespace

DevicePageProfiles::DevicePageProfiles(DDevicePage *page)
    : QObject(page)
    , p(page)
{
}

QList<IndexNameInfo> DevicePageProfiles::profileList(const QByteArray &path) const
{
    QList<IndexNameInfo> list;
    // With no xml interface or no path, the list is empty, which every caller treats as a file
    // with no profiles.
    if (p->m_xml && !path.isEmpty())
        p->m_xml->getProfileList(path.constData(), &list);
    return list;
}

void DevicePageProfiles::refreshProfileList(int reason)
{
    // Rows and the current-row pointer are cleared before the rebuild, so m_curProfileItem never
    // points at a removed row; an empty file leaves no rows.
    p->clearProfileList();
    p->m_listProfileItem.clear();
    p->m_curProfileItem = nullptr;

    const QList<IndexNameInfo> list = profileList(p->m_profileXmlPath);
    if (list.isEmpty())
        return;
    QWidget *contents = p->ui->scrollAreaWidgetContents_2;
    for (const IndexNameInfo &entry : list) {
        auto *row = new profileListItem(contents);
        connect(row, &profileListItem::sigExportProfileChildList, p, &DDevicePage::onExportProfileChildList);
        connect(row, &profileListItem::sigDeleteProfile, p, &DDevicePage::onDeleteProfile);
        connect(row, &profileListItem::sigProfileItemMouseClicked, p, &DDevicePage::onProfileItemMouseClicked);
        row->setProfileInfo(qMakePair(indexText(entry), nameText(entry)));
        // Each row goes in before the layout's last item, which stays last.
        p->m_profileListLayout->insertWidget(p->m_profileListLayout->count() - 1, row);
        p->m_listProfileItem.append(row);
        // The row whose index equals m_curProfileIndex is highlighted, and the edit fields get its
        // name and linked program; with entries "1", "2", "3" and current 2, the second row is
        // highlighted.
        if (indexText(entry).toInt() == p->m_curProfileIndex) {
            row->setSelected(true);
            ProfileConfigInfo info;
            p->m_xml->getProfileInfo(p->m_profileXmlPath.constData(), entry.index, &info);
            p->ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
            p->ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
        }
    }

    // reason is a caller's code: add passes 2, import 1, rename 3. Only 0 marks the custom keys
    // again, and only on a keyboard (deviceType 0).
    if (p->m_curHidStructInfo.deviceType == 0 && p->m_keyboardPage && reason == 0) {
        const QMap<int, keyboardButCustom *> buttons = p->m_keyboardPage->getKeyButtonMap();
        for (const QString &code : qAsConst(p->m_listCustomKeyCode)) {
            if (keyboardButCustom *button = buttons.value(code.toInt(), nullptr))
                button->setCustomFlag(1);
        }
    }
}

void DevicePageProfiles::addProfile()
{
    if (!p->m_xml || p->m_profileXmlPath.isEmpty()) {
        qCWarning(lcUi) << "no profile file to add a profile to";
        return;
    }
    // Any device type other than 1 is handled as 0.
    const int deviceType = p->m_curHidStructInfo.deviceType == 1 ? 1 : 0;
    const bool synchronize = DDataManager::getInstance()->getLightSynchronize();
    const QString model = QString::fromLatin1(p->m_curHidStructInfo.hidName);
    const QString path = QString::fromLocal8Bit(p->m_profileXmlPath);
    const SaveFailure::Watch watch;
    if (!QFileInfo::exists(path)) {
        // The file went away: it comes back as a first connection makes it. One kept elsewhere
        // behind a link that leads nowhere now is left for its return, and nothing is added.
        const ProfileFiles::Outcome outcome = ProfileFiles::prepare(p->m_xml, path, deviceType, model, synchronize);
        // Created, Replaced and Existing count as success; any other outcome fails with the reason
        // the watch recorded.
        if (outcome != ProfileFiles::Outcome::Created && outcome != ProfileFiles::Outcome::Replaced
            && outcome != ProfileFiles::Outcome::Existing) {
            qCWarning(lcUi) << "could not make the profile file" << path;
            p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Add profile failed"), watch.reason()));
            return;
        }
        refreshProfileList(2);
        p->showNotice(DDevicePage::tr("Add profile successful"));
        return;
    }

    const QList<IndexNameInfo> list = profileList(p->m_profileXmlPath);
    // With ten entries already there, the add is refused before any write.
    if (list.size() >= kMaxProfiles) {
        p->showNotice(DDevicePage::tr("The number of profile has reached the maximum"));
        return;
    }
    // The new index is one more than the last entry's index; it is the last entry in file order,
    // not the largest. Last "4" gives index 5 and the name "Profile5"; an empty list starts from
    // "1", which gives 2.
    QString last = QStringLiteral("1");
    if (!list.isEmpty()) {
        last = indexText(list.last());
        qCDebug(lcUi) << " key:" << last << " Value:" << nameText(list.last());
    }
    const int index = last.toInt() + 1;
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toUtf8();
    // Built whole in memory and added in one save: a failure leaves the file as it was.
    if (!ProfileFiles::addProfile(p->m_xml, p->m_profileXmlPath, index, name, deviceType, model,
                                  p->m_customLights->currentKeyCount(), synchronize)) {
        qCWarning(lcUi) << "could not add profile" << index << "to" << path;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Add profile failed"), watch.reason()));
        return;
    }
    refreshProfileList(2);
    p->showNotice(DDevicePage::tr("Add profile successful"));
}

void DevicePageProfiles::importProfile()
{
    const QString chosen = p->m_prompts->openFile(p, DDevicePage::tr("Open profile file"), p->m_strDesktopPath,
                                                  DDevicePage::tr("Profile files(*.xml)"));
    if (chosen.isEmpty()) {
        p->showNotice(DDevicePage::tr("Please select import file first"));
        return;
    }
    // Capacity is checked before the chosen file is read, so a full list refuses the file without
    // opening it.
    if (profileList(p->m_profileXmlPath).size() >= kMaxProfiles) {
        p->showNotice(DDevicePage::tr("The number of profile has reached the maximum"));
        return;
    }
    const QByteArray source = chosen.toLocal8Bit();
    const QList<IndexNameInfo> list = profileList(source);
    for (const IndexNameInfo &entry : list)
        qCDebug(lcUi) << " key:" << indexText(entry) << " Value:" << nameText(entry);
    if (list.isEmpty()) {
        qCWarning(lcUi) << "the chosen file holds no profile:" << chosen;
        p->showNotStoredText(DDevicePage::tr("Import profile failed"));
        return;
    }
    // Only the last profile of the chosen file is imported, and only if its cleaned name is not
    // blank.
    const IndexNameInfo &last = list.last();
    if (NameText::isBlank(NameText::cleaned(nameText(last)))) {
        qCWarning(lcUi) << "the chosen profile has no name to show:" << chosen;
        p->showNotStoredText(DDevicePage::tr("Import profile failed"));
        return;
    }
    // Only a mouse profile has DPI levels: a profile of the other kind of device is refused.
    QList<DpiItemInfo> dpi;
    p->m_xml->getDpiItems(source.constData(), last.index, &dpi);
    // A mouse (deviceType 1) needs a profile with DPI items, and any other device needs one
    // without them. For example, a keyboard refuses a profile that lists DPI levels.
    if ((p->m_curHidStructInfo.deviceType == 1) != !dpi.isEmpty()) {
        qCWarning(lcUi) << "the chosen profile belongs to another kind of device:" << chosen;
        p->showNotStoredText(DDevicePage::tr("Import profile failed"));
        return;
    }
    const SaveFailure::Watch watch;
    // importProfile returns 1 on success. The list is rebuilt either way, so the rows match the
    // file after a partial or failed import.
    const int result = p->m_xml->importProfile(p->m_profileXmlPath.constData(), source.constData(), last.index);
    refreshProfileList(1);
    if (result == 1) {
        p->showNotice(DDevicePage::tr("Import profile successful"));
    } else {
        qCWarning(lcUi) << "could not import a profile from" << chosen;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Import profile failed"), watch.reason()));
    }
}

void DevicePageProfiles::exportProfile(const QString &index, const QString &name)
{
    const QString folder = p->m_prompts->directory(p, DDevicePage::tr("Save directory"), p->m_strDesktopPath);
    if (folder.isEmpty()) {
        p->showNotice(DDevicePage::tr("Please select save directory first"));
        return;
    }
    // The name as typed may hold separators or ".."; the file stays in the chosen folder.
    const QString target = ExportFileName::pathIn(
        folder, ExportFileName::baseName(name, QStringLiteral("Profile") + index), QStringLiteral(".xml"));
    const QByteArray targetPath = target.toLocal8Bit();
    const QByteArray key = index.toLatin1();
    // One save adds the profile to the file, or makes the file: a failure leaves nothing behind.
    xmlInterface::ExportedProfile profile;
    profile.sourcePath = p->m_profileXmlPath;
    profile.profileKey = key;
    const SaveFailure::Watch watch;
    // The export is refused without a write when the target is empty, when its local 8-bit path is
    // longer than 255 bytes, or when there is no xml interface.
    const bool exported = !target.isEmpty() && targetPath.size() <= 255 && p->m_xml
                          && p->m_xml->exportProfilesTo(targetPath.constData(), {profile}, false) == 1;
    if (exported) {
        p->showNotice(DDevicePage::tr("Export profile successful"));
    } else {
        qCWarning(lcUi) << "could not export profile" << index << "to" << target;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Export profile failed"), watch.reason()));
    }
}

void DevicePageProfiles::deleteProfile(profileListItem *row, const QString &index)
{
    if (!row || !p->m_xml)
        return;
    // A file with fewer than two profiles would be left with none, so the delete is refused.
    if (profileList(p->m_profileXmlPath).size() < 2) {
        p->showNotice(DDevicePage::tr("Need keep at least one profile"));
        return;
    }
    const QByteArray key = index.toLatin1();
    // Whether the deleted profile is the current one is decided by comparing index texts.
    const bool current = index == p->m_strCurProfileIndex;
    const SaveFailure::Watch failure;
    bool deleted = false;
    {
        // The current profile's deletion and the one after it made current, in one save.
        xmlInterface::Batch batch(p->m_xml);
        deleted = p->m_xml->deleteNodeByValue(p->m_profileXmlPath.constData(), key.constData());
        if (deleted && current) {
            // After the current profile is deleted, the first remaining entry becomes current in
            // the same batch; deleting "1" of "1", "2", "3" makes "2" current.
            const QList<IndexNameInfo> rest = profileList(p->m_profileXmlPath);
            if (!rest.isEmpty())
                deleted = p->m_xml->setProfileIndex(p->m_profileXmlPath.constData(), indexText(rest.first()).toInt());
        }
        deleted = deleted && batch.commit();
    }
    if (!deleted) {
        qCWarning(lcUi) << "could not delete profile" << index;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), failure.reason()));
        return;
    }
    // The row leaves the layout and the lists only after the commit. It is hidden now and
    // destroyed through deleteLater, so it outlives any call still running inside it.
    p->m_profileListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    p->m_listProfileItem.removeAll(row);
    if (p->m_curProfileItem == row)
        p->m_curProfileItem = nullptr;
    p->showNotice(DDevicePage::tr("Delete profile successful"));

    if (current) {
        p->m_curProfileItem = nullptr;
        const QList<IndexNameInfo> list = profileList(p->m_profileXmlPath);
        if (!list.isEmpty()) {
            // m_isProfileDeleted makes selectProfile take the first row and skip the lighting
            // question.
            p->m_isProfileDeleted = true;
            selectProfile(nullptr);
        }
    }
}

void DevicePageProfiles::selectAppPath()
{
    const QString desktop = dialogStartFolder();
    const QString chosen = p->m_prompts->openFile(p, DDevicePage::tr("Select exe"), desktop, DDevicePage::tr("App(*)"));
    // A cancelled dialog, or a path that is not an existing file, leaves the program field as it
    // was.
    if (!isExistingFile(chosen))
        return;
    p->ui->textEdit_profileLinkProgram->clear();
    p->ui->textEdit_profileLinkProgram->setPlainText(chosen);
}

void DevicePageProfiles::storeNameAndProgram()
{
    // A right-to-left override would show the name as another one; a name of only invisible
    // characters is as empty as no name.
    const QString name = NameText::cleaned(p->ui->textEdit_profileName->toPlainText());
    if (NameText::isBlank(name)) {
        p->showNotice(DDevicePage::tr("Profile name can't empty"));
        return;
    }
    const QByteArray key = p->m_strCurProfileIndex.toLatin1();
    // The program path is stored as UTF-8 under the current profile's index text.
    const QByteArray program = p->ui->textEdit_profileLinkProgram->toPlainText().toUtf8();
    const SaveFailure::Watch failure;
    if (!p->m_xml
        || !p->m_xml->setProfileInfo(p->m_profileXmlPath.constData(), key.constData(), name.toUtf8().constData(),
                                     program.constData(), "")) {
        qCWarning(lcUi) << "could not store the name and program of profile" << p->m_strCurProfileIndex;
        // The reason is read before the fields are reloaded from the file, which reads the file
        // again.
        const SaveFailure::Reason reason = failure.reason();
        // The fields keep no name or program the file does not hold.
        showStoredNameAndProgram();
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), reason));
        return;
    }
    // The list is rebuilt with code 3, so the row shows the new name; the page's name and label
    // follow.
    refreshProfileList(3);
    p->showNotice(DDevicePage::tr("Modify profile info successful"));
    p->m_strCurProfileName = name;
    p->ui->label_currentProfileName->setText(name);
}

void DevicePageProfiles::showStoredNameAndProgram()
{
    // Without an xml interface, the fields are filled from a default ProfileConfigInfo.
    ProfileConfigInfo info;
    if (p->m_xml)
        p->m_xml->getProfileInfo(p->m_profileXmlPath.constData(), p->m_strCurProfileIndex.toLatin1().constData(),
                                 &info);
    p->ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
    p->ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
}

void DevicePageProfiles::selectProfile(profileListItem *row)
{
    const bool afterDeletion = p->m_isProfileDeleted;
    if (afterDeletion) {
        p->m_isProfileDeleted = false;
        // After a deletion the first row is taken, whatever row was passed in; the flag is cleared
        // so it applies only once.
        row = p->m_listProfileItem.value(0, nullptr);
    }
    // A null row, or the row already current, changes nothing and asks nothing.
    if (!row || row == p->m_curProfileItem)
        return;
    // A click on a profile (after a rebuild of the list, the highlighted one too) reloads the lighting
    // shown; after a deletion there is none to keep.
    if (!afterDeletion && !p->mayLeaveLighting())
        return;
    makeCurrent(row, row->profileIndex());
}

void DevicePageProfiles::makeCurrent(profileListItem *row, const QString &index)
{
    Ui::DDevicePage *ui = p->ui.get();
    // A switch-profile key can change the profile while the lighting panel shows.
    const bool lightingShown = p->m_mainPageIndex == DDevicePage::kLightingPage;
    const QByteArray key = index.toLatin1();
    const int number = index.toInt();
    ProfileConfigInfo info;
    if (p->m_xml)
        p->m_xml->getProfileInfo(p->m_profileXmlPath.constData(), key.constData(), &info);
    const QString profileName = QString::fromUtf8(info.name);
    ui->textEdit_profileName->setPlainText(profileName);
    ui->label_currentProfileName->setText(profileName);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    if (p->m_keyWithTextPage)
        p->m_keyWithTextPage->clearText();

    // The key panel was opened for a key of the profile before.
    p->m_keys->resetKeyPanel();
    // A mouse (deviceType 1) gets its profile and the DPI page; any other device gets the keyboard
    // profile and the Performance page.
    const bool mouse = p->m_curHidStructInfo.deviceType == 1;
    if (!mouse) {
        if (p->m_keyboardPage)
            p->m_keyboardPage->setProfileIndex(number);
        p->applyKeyboardProfile(number);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        if (p->m_keyboardPage)
            p->m_keyboardPage->clearKeySelection();
    } else {
        p->applyMouseProfile(number);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    }

    // Only the new row is highlighted; when row is null, as from a switch key with no rows, none
    // is.
    for (profileListItem *item : qAsConst(p->m_listProfileItem))
        item->setSelected(item == row);
    // The page's current index, name and row are set before the file and the device link are told.
    p->m_strCurProfileIndex = index;
    p->m_strCurProfileName = profileName;
    p->m_curProfileItem = row;
    p->m_curProfileIndex = number;

    // Best effort: the profile in use is the page's and the device's; the file only remembers it
    // for the next start, which otherwise opens the one remembered before.
    if (p->m_xml && !p->m_xml->setProfileIndex(p->m_profileXmlPath.constData(), number))
        qCWarning(lcUi) << "profile" << number << "could not be stored as the current one in" << p->m_profileXmlPath;
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setProfileIndex(number);

    if (!mouse) {
        colorInfoData light;
        // Light item 0 is read with m_keyboardLedType and item 1 with m_sideLedType; only item 1
        // is then sent on through onSendSetSideColorData.
        if (p->m_xml
            && p->m_xml->getLightItem(p->m_profileXmlPath.constData(), key.constData(), 0, p->m_keyboardLedType,
                                      &light))
            p->m_colorWheelTool->setColorInfoData(light);
        colorInfoData side;
        if (p->m_xml
            && p->m_xml->getLightItem(p->m_profileXmlPath.constData(), key.constData(), 1, p->m_sideLedType, &side)) {
            p->m_colorWheelTool->setColorInfoData(side);
            p->onSendSetSideColorData();
        }
    } else if (p->m_mouseLightPage) {
        p->m_mouseLightPage->setProfileIndex(number);
        p->m_mouseLightPage->loadLinkStatus();
    }
    // Custom colours are cleared for a mouse and a keyboard alike.
    p->m_colorWheelTool->clearCustomColors();
    // The panel is opened again on the new profile: the editor stays bound to the profile it was
    // opened for, and the next effect chosen would be stored into the old one.
    if (lightingShown)
        p->onCurIndexChangedMainPage(DDevicePage::kLightingPage);
}

void DevicePageProfiles::switchByKey(DDeviceKeyboardLink *link, int index)
{
    if (!link || !p->m_xml)
        return;
    // The file comes from the link, so the press may concern a device other than the one shown.
    const QByteArray path = link->profileXmlPath();
    const QList<IndexNameInfo> list = profileList(path);
    const auto known = std::find_if(list.cbegin(), list.cend(),
                                    [&](const IndexNameInfo &entry) { return indexText(entry).toInt() == index; });
    // An index that the link's file does not hold is ignored with a warning, and nothing changes.
    if (known == list.cend()) {
        qCWarning(lcUi) << "a switch key asks for profile" << index << "which" << path << "does not hold";
        return;
    }
    if (link != p->m_curDeviceLink || path != p->m_profileXmlPath) {
        // Another device than the one shown: its file and its link follow, the page stays.
        // Best effort, as for a click on a profile's row.
        if (!p->m_xml->setProfileIndex(path.constData(), index))
            qCWarning(lcUi) << "profile" << index << "could not be stored as the current one in" << path;
        link->setProfileIndex(index);
        return;
    }
    // The device shown: the same as a click on the profile's row, rows or no rows.
    profileListItem *row = nullptr;
    // The last row with a matching index wins; row stays null when no row shows the index.
    for (profileListItem *item : qAsConst(p->m_listProfileItem)) {
        if (item->profileIndex().toInt() == index)
            row = item;
    }
    if (row && row == p->m_curProfileItem)
        return;
    // With no row, a current index text and number that both equal index mean there is nothing to
    // switch.
    if (!row && p->m_strCurProfileIndex.toInt() == index && p->m_curProfileIndex == index)
        return;
    if (p->isLightChanged()) {
        // Unsaved lighting is asked about first, as for a click on the row; the question waits
        // until the key's report has been handled, and a second press meanwhile adds nothing.
        if (m_keySwitchAsking)
            return;
        // The flag holds off further presses until the deferred question has been answered.
        m_keySwitchAsking = true;
        const QPointer<DDeviceKeyboardLink> keyLink(link);
        // singleShot with 0 runs the question from the event loop. The QPointer is null if the
        // link is destroyed meanwhile, and then nothing happens; otherwise switchByKey runs again
        // and checks everything afresh.
        QTimer::singleShot(0, this, [this, keyLink, index] {
            const bool leave = p->mayLeaveLighting();
            m_keySwitchAsking = false;
            if (leave && keyLink)
                switchByKey(keyLink, index);
        });
        return;
    }
    // The file's own index text is passed, for example "3" for index 3, so the page's index text
    // matches the file.
    makeCurrent(row, indexText(*known));
}

void DevicePageProfiles::resetCurrentProfile()
{
    if (!p->hasOpenDevice()) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    if (!p->m_prompts->question(p, DDevicePage::tr("Tip"), DDevicePage::tr("Whether to reset the current profile?"),
                                DDevicePage::tr("Yes"), DDevicePage::tr("No")))
        return;
    qCDebug(lcUi) << "--------------------------- Reset Profile ----------------------------";

    // The reset works on the numeric current index.
    const int index = p->m_curProfileIndex;
    // The profile is replaced whole or not at all: a failed write keeps the user's profile, and
    // the device is then left as it is too.
    const SaveFailure::Watch failure;
    if (!p->m_xml
        || !ProfileFiles::resetProfile(p->m_xml, p->m_profileXmlPath, index, 0,
                                       QString::fromLatin1(p->m_curHidStructInfo.hidName),
                                       p->m_customLights->currentKeyCount())) {
        qCWarning(lcUi) << "the current profile could not be reset:" << index;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), failure.reason()));
        return;
    }
    // The macros the profile's keys were playing are gone with their bindings.
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->stopMacros();
    // Both LED types are set to 2 before applyKeyboardProfile reloads the reset profile.
    p->m_keyboardLedType = 2;
    p->m_sideLedType = 2;

    p->applyKeyboardProfile(index);
    p->onCurIndexChanged_Key(0);
    p->ui->stackedWidget_Tool->setCurrentWidget(p->ui->page_Performance);

    // The report is sent only after the file reset has succeeded: 64 zero bytes with bytes 0, 1, 5
    // and 6 set.
    QByteArray report(kResetReportSize, '\0');
    report[0] = 0x01;
    report[1] = 0x14;
    report[5] = 0x01;
    report[6] = 0x01;
    // The notice follows whether or not the report was sent; the send result goes only to the
    // debug log.
    if (p->sendToCurrentDevice(report, false))
        qCDebug(lcUi) << "---------- *** [Reset] Successful *** ---------- ";
    else
        qCDebug(lcUi) << "---------- *** [Reset] Failed *** ----------";
    p->showNotice(DDevicePage::tr("Reset the current profile successful"));
}
