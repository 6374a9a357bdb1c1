// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "FileAside.h"
#include "LogCategories.h"
#include "RegularFile.h"
#include "SettingsFileCheck.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>

namespace {

// Held values, by the file's absolute path, in the order of their keys; GUI thread only.
QHash<QString, QVariantMap> &heldValues()
{
    static QHash<QString, QVariantMap> held;
    return held;
}

struct CheckedFiles {
    QMutex mutex;
    QHash<QString, FileStamp> safe;  // by path: the state of the file last found safe
    QList<UserSettings::SetAsideFile> setAside;
    std::unique_ptr<QTemporaryDir> standIns;
};

CheckedFiles &checkedFiles()
{
    static CheckedFiles files;
    return files;
}

}  // namespace

QString UserSettings::checkedPath(const QString &path)
{
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    // Unchanged since it was last found safe: nothing to read again.
    const auto known = files.safe.constFind(path);
    if (known != files.safe.constEnd() && known.value() == FileStamp::ofPath(path))
        return path;
    QByteArray text;
    FileStamp stamp;
    QString error;
    const RegularFile::Status status = RegularFile::read(path, SettingsFileCheck::kMaxFileSize, &text, &stamp, &error);
    QString reason;
    switch (status) {
    case RegularFile::Status::Missing:
    case RegularFile::Status::Denied:  // Qt reads nothing either; the file is left as it is
        return path;
    case RegularFile::Status::Ok:
        if (SettingsFileCheck::isSafe(text, &reason)) {
            files.safe.insert(path, stamp);
            return path;
        }
        break;
    case RegularFile::Status::NotRegular:
        reason = QStringLiteral("it is not a plain file");
        break;
    case RegularFile::Status::TooLarge:
        reason = QStringLiteral("it is larger than %1 bytes").arg(SettingsFileCheck::kMaxFileSize);
        break;
    case RegularFile::Status::Unreadable:
        reason = QStringLiteral("it cannot be read (%1)").arg(error);
        break;
    }

    QString moveError;
    UserSettings::SetAsideFile file{path, FileAside::moveAside(path, &moveError), reason};
    if (file.asidePath.isEmpty()) {
        // Left where it is, and never read: the settings of this run live in a file of their own.
        qCWarning(lcData).noquote() << "settings file" << path << "is not read:" << reason
                                    << "; it could not be set aside (" << moveError << ") and is left as it is";
        if (!files.standIns)
            files.standIns = std::make_unique<QTemporaryDir>();
        files.setAside.append(file);
        return files.standIns->filePath(QFileInfo(path).fileName());
    }
    qCWarning(lcData).noquote() << "settings file" << path << "is not read:" << reason << "; it was set aside as"
                                << file.asidePath << "and the settings start from their defaults";
    files.setAside.append(file);
    return path;
}

QList<UserSettings::SetAsideFile> UserSettings::setAsideFiles()
{
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    return files.setAside;
}

QString UserSettings::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
}

QString UserSettings::filePath()
{
    return folder() + QStringLiteral("/BrivexConfig.ini");
}

UserSettings::UserSettings()
    : UserSettings(filePath())
{
}

UserSettings::UserSettings(const QString &path)
    : m_settings(std::make_unique<QSettings>(checkedPath(QFileInfo(path).absoluteFilePath()), QSettings::IniFormat))
    , m_path(QFileInfo(path).absoluteFilePath())
{
}

UserSettings::~UserSettings()
{
    // What this object held is not lost with it.
    if (m_held && heldValues().contains(m_path))
        sync();
}

QString UserSettings::fileName() const
{
    return m_settings->fileName();
}

bool UserSettings::contains(const char *key) const
{
    const auto held = heldValues().constFind(m_path);
    if (held != heldValues().cend() && held->contains(QLatin1String(key)))
        return true;
    return m_settings->contains(QLatin1String(key));
}

QVariant UserSettings::value(const char *key, const QVariant &fallback) const
{
    const auto held = heldValues().constFind(m_path);
    if (held != heldValues().cend()) {
        const auto found = held->constFind(QLatin1String(key));
        if (found != held->cend())
            return *found;
    }
    return m_settings->value(QLatin1String(key), fallback);
}

void UserSettings::setValue(const char *key, const QVariant &value)
{
    if (m_held) {
        heldValues()[m_path].insert(QLatin1String(key), value);
        return;
    }
    // A later value wins over a held one.
    const auto held = heldValues().find(m_path);
    if (held != heldValues().end())
        held->remove(QLatin1String(key));
    m_settings->setValue(QLatin1String(key), value);
}

void UserSettings::remove(const char *key)
{
    const auto held = heldValues().find(m_path);
    if (held != heldValues().end()) {
        const QString prefix = QLatin1String(key) + QLatin1Char('/');
        for (auto it = held->begin(); it != held->end();) {
            if (it.key() == QLatin1String(key) || it.key().startsWith(prefix))
                it = held->erase(it);
            else
                ++it;
        }
    }
    m_settings->remove(QLatin1String(key));
}

bool UserSettings::sync()
{
    takeHeld();
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

void UserSettings::holdWrites(bool hold)
{
    m_held = hold;
}

void UserSettings::takeHeld()
{
    const QVariantMap held = heldValues().take(m_path);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
}
