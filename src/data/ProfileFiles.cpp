// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFiles.h"

#include "DeviceModels.h"
#include "FileAside.h"
#include "LogCategories.h"
#include "RecordText.h"
#include "SaveFailure.h"
#include "XmlFileReader.h"
#include "xmlInterface.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>

namespace {

// profilePath appends this name to every device folder.
const char kProfileFileName[] = "brivexProFile.xml";

bool isPlainName(const QString &text)
{
    // An empty text is not plain, so safeFolderName hashes it like any other text.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Only ASCII letters and digits count: "A1" is used as it stands, while "a/b", ".." or "Ü"
        // go through the digest.
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit)
            return false;
    }
    return true;
}

QByteArray keyText(int profileIndex)
{
    // Profiles are keyed in the store by their index as decimal text: 3 becomes "3".
    return QByteArray::number(profileIndex);
}

}  // namespace

QString ProfileFiles::safeFolderName(const QString &text)
{
    if (isPlainName(text))
        return text;
    // Any other text becomes "sn-" followed by the first 32 hex digits of its SHA-256. The same
    // serial always maps to the same folder, and the name never holds a separator or a dot.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("sn-") + QString::fromLatin1(digest.left(32));
}

QString ProfileFiles::deviceFolder(const QString &configDir, const QString &model, const QString &serial)
{
    // The layout is configDir/model/serial, and each part is made plain or hashed on its own.
    return configDir + QLatin1Char('/') + safeFolderName(model) + QLatin1Char('/') + safeFolderName(serial);
}

QString ProfileFiles::profilePath(const QString &configDir, const QString &model, const QString &serial)
{
    return deviceFolder(configDir, model, serial) + QLatin1Char('/') + profileFileName();
}

QString ProfileFiles::profileFileName()
{
    return QLatin1String(kProfileFileName);
}

ProfileFiles::Readability ProfileFiles::readability(const QString &path)
{
    // Within the bounds of the XML store, which would refuse the file otherwise.
    QByteArray text;
    FileStamp stamp;
    QString reason;
    // Denied is kept apart from the other failures because prepare leaves such a file in place,
    // while a missing or refused file counts as Unreadable.
    switch (XmlFileReader::read(path, &text, &stamp, &reason)) {
    case XmlFileReader::Status::Ok:
        break;
    case XmlFileReader::Status::Denied:
        return Readability::Denied;
    case XmlFileReader::Status::Missing:
    case XmlFileReader::Status::Refused:
        return Readability::Unreadable;
    }
    QXmlStreamReader reader(text);
    bool rootSeen = false;
    // Only the first start element is checked for its name. Reading continues to the end so that a
    // syntax error anywhere makes the file Unreadable, and a text with no element leaves rootSeen
    // false.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !rootSeen) {
            if (reader.name() != QLatin1String("Parameters"))
                return Readability::Unreadable;
            rootSeen = true;
        }
    }
    return rootSeen && !reader.hasError() ? Readability::Readable : Readability::Unreadable;
}

bool ProfileFiles::sideStripStartsWithBreath(const QString &model)
{
    return models::hasSideLights(model);
}

colorInfoData ProfileFiles::defaultLightItem(int zone)
{
    colorInfoData data;
    // The zone goes into ledKeyboardOrSide, and the other fields are the same for every zone.
    // Callers change ledType afterwards where a model needs it.
    data.ledKeyboardOrSide = zone;
    data.ledType = 2;
    data.ledBrightness = 3;
    data.ledSpeed = 3;
    data.ledModeR = 255;
    data.ledModeType = 1;
    return data;
}

QList<DpiItemInfo> ProfileFiles::defaultDpiItems()
{
    struct Level {
        int dpi, r, g, b;
    };
    static const Level kLevels[] = {{800, 255, 0, 0},    {1500, 255, 255, 0}, {2200, 0, 255, 0},
                                    {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    QList<DpiItemInfo> items;
    // Items are numbered from 1 in the order of kLevels: 800 dpi is item 1 and 600 dpi is item 6.
    // X and Y always take the same value.
    int index = 1;
    for (const Level &level : kLevels) {
        DpiItemInfo item;
        item.selectStatus = 1;
        item.index = index++;
        item.isXY = 0;
        item.dpiX = level.dpi;
        item.dpiY = level.dpi;
        item.dpiColorR = level.r;
        item.dpiColorG = level.g;
        item.dpiColorB = level.b;
        items.append(item);
    }
    return items;
}

bool ProfileFiles::addDefaultLightItems(xmlInterface *xml, const QByteArray &path, int profileIndex,
                                        const QString &model)
{
    const QByteArray key = keyText(profileIndex);
    const bool breath = sideStripStartsWithBreath(model);
    bool ok = true;
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData item = defaultLightItem(zone);
        // On a model with side lights, zone 1 is added with ledType 1 instead of 2.
        if (zone == 1 && breath)
            item.ledType = 1;
        // The store call comes before && ok, so a failure does not skip the later calls. Every
        // zone is still attempted, and the result is false if any call failed.
        ok = xml->addLightItem(path.constData(), key.constData(), item) && ok;
    }
    if (breath) {
        colorInfoData side = defaultLightItem(1);
        side.ledType = 1;
        // Zone 1 is written again through modifyLightItem with ledType 1, and then
        // setLightUsingIndex is called with the same 1, 1 arguments.
        ok = xml->modifyLightItem(path.constData(), key.constData(), 1, 1, side) && ok;
        ok = xml->setLightUsingIndex(path.constData(), key.constData(), 1, 1) && ok;
    }
    return ok;
}

bool ProfileFiles::addDefaultMouseItems(xmlInterface *xml, const QByteArray &path, int profileIndex)
{
    const QByteArray key = keyText(profileIndex);
    bool ok = true;
    for (int zone = 0; zone < 3; ++zone)
        ok = xml->addLightItem(path.constData(), key.constData(), defaultLightItem(zone)) && ok;
    // As with the light items, every DPI item and both settings below are attempted even after one
    // fails.
    for (const DpiItemInfo &item : defaultDpiItems())
        ok = xml->addDpiItem(path.constData(), key.constData(), item) && ok;
    ok = xml->setDpiUsingIndex(path.constData(), key.constData(), 3) && ok;
    ok = xml->setFeature(path.constData(), key.constData(), 0, 2) && ok;
    return ok;
}

QString ProfileFiles::customLightDefaultFile(int keyCount)
{
    switch (keyCount) {
    // Two counts share the 84-key file, and six others each have a file named by their count (98
    // gives customLightDefaultConfig_98.xml). Any other count, 0 included, takes the plain file.
    case 84:
    case 69:
        return QStringLiteral("customLightDefaultConfig_84.xml");
    case 83:
    case 98:
    case 68:
    case 61:
    case 34:
    case 82:
        return QStringLiteral("customLightDefaultConfig_%1.xml").arg(keyCount);
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}

bool ProfileFiles::addDefaultCustomLights(xmlInterface *xml, const QByteArray &path, int profileIndex, int keyCount)
{
    const QByteArray key = keyText(profileIndex);
    const char *names[] = {"Alphabets", "WASD+Arrows"};
    bool ok = true;
    // Five custom lights, indexes 0 to 4. The first two take names[i], "Using" and i, and are
    // filled from the defaults. Indexes 2 to 4 are named "Custom 3" to "Custom 5", marked
    // "UnUsing" with -1, and hold no keys.
    for (int i = 0; i < 5; ++i) {
        const QByteArray index = QByteArray::number(i);
        if (i < 2) {
            ok = xml->addCustomLed(path.constData(), key.constData(), index.constData(), names[i], "Using", i) && ok;
            // Defaults that cannot be read leave the light without keys; the profile is made all the same.
            QList<CustomLedItemInfo> items;
            readCustomLightDefaults(xml, i, keyCount, &items);
            for (const CustomLedItemInfo &item : qAsConst(items))
                ok = xml->addCustomLedItems(path.constData(), key.constData(), index.constData(), item) && ok;
        } else {
            const QByteArray name = QStringLiteral("Custom %1").arg(i + 1).toUtf8();
            ok =
                xml->addCustomLed(path.constData(), key.constData(), index.constData(), name.constData(), "UnUsing", -1)
                && ok;
        }
    }
    return ok;
}

bool ProfileFiles::readCustomLightDefaults(xmlInterface *xml, int customLightIndex, int keyCount,
                                           QList<CustomLedItemInfo> *items)
{
    const QString fileName = customLightDefaultFile(keyCount);
    const QString resource = QStringLiteral(":/images/configDir/") + fileName;
    // A count with no bundled file logs, returns false and leaves items untouched.
    if (!QFile::exists(resource)) {
        qCWarning(lcData) << "no custom light defaults for" << keyCount << "keys:" << fileName;
        return false;
    }
    // The store reads a resource straight from the program's memory.
    const QByteArray ledIndex = QByteArray::number(customLightIndex);
    xml->getDefaultCustomLedItems(QFile::encodeName(resource).constData(), ledIndex.constData(), items);
    // A file that exists but holds no entries for this light index also counts as failure.
    if (items->isEmpty()) {
        qCWarning(lcData) << "the custom light defaults" << fileName << "hold no keys for light" << customLightIndex;
        return false;
    }
    return true;
}

bool ProfileFiles::loadCustomLightDefaults(xmlInterface *xml, const QByteArray &path, int profileIndex,
                                           int customLightIndex, int keyCount)
{
    QList<CustomLedItemInfo> items;
    // Unlike addDefaultCustomLights, missing defaults here return false and nothing is added.
    if (!readCustomLightDefaults(xml, customLightIndex, keyCount, &items))
        return false;
    const QByteArray ledIndex = QByteArray::number(customLightIndex);
    const QByteArray key = keyText(profileIndex);
    bool ok = true;
    for (const CustomLedItemInfo &item : qAsConst(items))
        ok = xml->addCustomLedItems(path.constData(), key.constData(), ledIndex.constData(), item) && ok;
    return ok;
}

bool ProfileFiles::addProfileDefaults(xmlInterface *xml, const QByteArray &path, int profileIndex, int deviceType,
                                      const QString &model, int keyCount)
{
    // deviceType 1 takes the mouse items alone. Any other value gets the light items and the
    // custom lights.
    if (deviceType == 1)
        return addDefaultMouseItems(xml, path, profileIndex);
    const bool lights = addDefaultLightItems(xml, path, profileIndex, model);
    // Both groups are added even when the light items failed, and the result is false if either
    // failed.
    return addDefaultCustomLights(xml, path, profileIndex, keyCount) && lights;
}

bool ProfileFiles::buildProfile(xmlInterface *xml, const QByteArray &path, int profileIndex, const QByteArray &name,
                                int deviceType, const QString &model, int keyCount, bool synchronize)
{
    const QByteArray key = keyText(profileIndex);
    // The chain stops at its first failure: the file is created, then the profile entry (last
    // argument 1 only for deviceType 1), then the defaults, and the synchronize status is set only
    // when asked for.
    return xml->createXmlFile(path.constData())
           && xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "",
                                    deviceType == 1 ? 1 : 0)
           && addProfileDefaults(xml, path, profileIndex, deviceType, model, keyCount)
           && (!synchronize || xml->setSynchronizeStatus(path.constData(), key.constData(), 1));
}

bool ProfileFiles::addProfile(xmlInterface *xml, const QByteArray &path, int profileIndex, const QByteArray &name,
                              int deviceType, const QString &model, int keyCount, bool synchronize)
{
    if (!xml)
        return false;
    // Built in the batch's memory and copied in: one save of the file, or none.
    xmlInterface::Batch batch(xml);
    const QByteArray build = batch.scratchFile("new-profile.xml");
    // Returning before batch.commit() is the case in which nothing is saved.
    if (!buildProfile(xml, build, profileIndex, name, deviceType, model, keyCount, synchronize)) {
        qCWarning(lcData) << "the new profile could not be built; the profile file is kept as it was";
        return false;
    }
    const QByteArray key = keyText(profileIndex);
    // Only the finished profile is copied into the real file under its index, and the single save
    // happens in commit.
    return xml->copyProfileWithIndex(path.constData(), profileIndex, build.constData(), key.constData())
           && batch.commit();
}

bool ProfileFiles::resetProfile(xmlInterface *xml, const QByteArray &path, int profileIndex, int deviceType,
                                const QString &model, int keyCount)
{
    const QByteArray key = keyText(profileIndex);
    if (!xml)
        return false;
    ProfileConfigInfo profile;
    // The existing name is read before the rebuild so that the reset profile keeps it. Synchronize
    // is passed as false below.
    xml->getProfileInfo(path.constData(), key.constData(), &profile);
    const QByteArray name = recordText(profile.name);

    xmlInterface::Batch batch(xml);
    const QByteArray build = batch.scratchFile("reset-profile.xml");
    if (!buildProfile(xml, build, profileIndex, name, deviceType, model, keyCount, false)) {
        qCWarning(lcData) << "the reset profile could not be built; the profile is kept as it was";
        return false;
    }
    // The rebuilt profile replaces the old one under the same key, and commit saves the file once.
    return xml->replaceProfile(path.constData(), build.constData(), key.constData()) && batch.commit();
}

bool ProfileFiles::writeDefaultFile(xmlInterface *xml, const QByteArray &path, int deviceType, const QString &model,
                                    bool synchronize)
{
    // Made in the batch's memory and written whole beside its place, then moved in: no half-made
    // profile file is ever read, and nothing is left behind when the write fails.
    xmlInterface::Batch batch(xml);
    // A new file always holds a single profile: index 1, named "Profile1", with the key count
    // taken from the model.
    if (!buildProfile(xml, path, 1, "Profile1", deviceType, model, models::keyCount(model), synchronize)) {
        qCWarning(lcData) << "the new profile file could not be built:" << path;
        return false;
    }
    return batch.commit();
}

ProfileFiles::Outcome ProfileFiles::prepare(xmlInterface *xml, const QString &path, int deviceType,
                                            const QString &model, bool synchronize, QString *asidePath)
{
    if (!xml)
        return Outcome::Failed;
    const QFileInfo info(path);
    // The folder is made first, since both writing the file and setting a broken file aside need
    // it. errno from the failed mkpath is recorded through SaveFailure.
    if (!QDir().mkpath(info.absolutePath())) {
        SaveFailure::note(errno, info.absolutePath());
        qCWarning(lcData) << "could not create the device folder" << info.absolutePath();
        return Outcome::Failed;
    }
    // A link whose target is missing: QFileInfo::exists follows the link, so it reports false here
    // even though the link itself is present.
    if (info.isSymLink() && !info.exists()) {
        // A file kept elsewhere that is not there now (a synced drive not mounted yet): a new file
        // in the link's place would hide it for good.
        const QString reason = QStringLiteral("it is a link to %1, which is not there").arg(info.symLinkTarget());
        qCWarning(lcData).noquote() << "the profile file" << path << "is not read:" << reason << "; left as it is";
        xml->noteUnreadable(path, reason);
        return Outcome::Unreachable;
    }
    Outcome outcome = Outcome::Created;
    if (info.exists()) {
        switch (readability(path)) {
        case Readability::Readable:
            // A readable file is never rewritten, so Existing means the file on disk was left
            // untouched.
            return Outcome::Existing;
        case Readability::Denied:
            // Nothing is wrong with the file that a permission would not mend: it stays.
            qCWarning(lcData) << "the profile file cannot be read for lack of permission and is left as it is:" << path;
            return Outcome::Denied;
        case Readability::Unreadable:
            break;
        }
        QString error;
        const QString aside = FileAside::moveAside(path, &error);
        // An empty path means the move failed. Nothing is written then, so the damaged file is
        // never overwritten.
        if (aside.isEmpty()) {
            qCWarning(lcData) << "the profile file did not parse and could not be set aside; left as it is:" << path
                              << error;
            return Outcome::Failed;
        }
        qCWarning(lcData) << "the profile file did not parse and was set aside as" << aside;
        xml->noteSetAside(path, aside);
        if (asidePath)
            *asidePath = aside;
        // Replaced tells the caller that a fresh file stands where the damaged one was, and the
        // old one is reachable through asidePath.
        outcome = Outcome::Replaced;
    }
    // Created or Replaced is returned only after the default file was written in full.
    if (!writeDefaultFile(xml, path.toLocal8Bit(), deviceType, model, synchronize)) {
        qCWarning(lcData) << "could not write the profile file" << path;
        return Outcome::Failed;
    }
    return outcome;
}

int ProfileFiles::currentProfileIndex(xmlInterface *xml, const QString &path, int deviceType, const QString &model,
                                      bool *notWritten)
{
    if (notWritten)
        *notWritten = false;
    const QByteArray file = path.toLocal8Bit();
    QList<IndexNameInfo> profiles;
    // A profile index is chosen in order: the stored index when a profile bears it, otherwise the
    // lowest numeric index, otherwise 1. Example: profiles 2, 5 and 7 with 4 stored give 2.
    xml->getProfileList(file.constData(), &profiles);
    if (profiles.isEmpty()) {
        // An unreadable file is not written to. Index 1 is returned, and notWritten stays false.
        if (!isReadable(path))
            return 1;
        qCWarning(lcData) << "the profile file holds no profile; Profile1 is added:" << path;
        // The profile and the index that names it, in one save.
        xmlInterface::Batch batch(xml);
        // The new profile and the index that names it go through one batch, and any failure leaves
        // the file unsaved. Index 1 is returned either way, and notWritten tells the two cases
        // apart.
        if (!addProfile(xml, file, 1, "Profile1", deviceType, model, models::keyCount(model), false)
            || !xml->setProfileIndex(file.constData(), 1) || !batch.commit()) {
            qCWarning(lcData) << "Profile1 could not be added; the file is kept as it was:" << path;
            if (notWritten)
                *notWritten = true;
        }
        return 1;
    }
    const int stored = xml->getProfileIndex(file.constData());
    int lowest = -1;
    for (const IndexNameInfo &profile : qAsConst(profiles)) {
        bool ok = false;
        const int index = QByteArray(profile.index).toInt(&ok);
        // An index whose text is not a number is skipped, both for the match and for the lowest
        // index.
        if (!ok)
            continue;
        if (index == stored)
            return stored;
        if (lowest < 0 || index < lowest)
            lowest = index;
    }
    return lowest < 0 ? 1 : lowest;
}
