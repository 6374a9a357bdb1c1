// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "FileAside.h"
#include "IniSettingsText.h"
#include "LogCategories.h"
#include "RegularFile.h"
#include "SettingsFileCheck.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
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
    QHash<QString, QSettings::SettingsMap> known;  // by path: the values last read from or written to it
    QSet<QString> refused;                         // files that failed the check when read and could not be set aside
};

CheckedFiles &checkedFiles()
{
    static CheckedFiles files;
    return files;
}

QString devicePath(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? QFileInfo(file->fileName()).absoluteFilePath() : QString();
}

// Where a file this run had read is gone (set aside after it changed): a fresh one with the values the
// run had, so that the settings objects on it, and Qt's next look at the file, find them still.
void writeKnownValues(CheckedFiles &files, const QString &path)
{
    const auto known = files.known.constFind(path);
    if (known == files.known.cend() || known->isEmpty() || QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return;
    QByteArray text;
    QString reason;
    QSaveFile file(path);
    if (!IniSettingsText::render(*known, &text, &reason) || !file.open(QIODevice::WriteOnly)
        || file.write(text) != text.size() || !file.commit())
        qCWarning(lcData).noquote() << "settings file" << path << "could not be made anew with the values of this run";
}

// A file that changed after it was checked, or under a settings object that lives on, and now
// fails the check: set aside as at the start, while this run keeps the values it had. Kept where
// it is, and never written over, when it cannot be moved.
void setAsideChanged(CheckedFiles &files, const QString &path, const QString &reason, const FileStamp &read)
{
    UserSettings::SetAsideFile file{path, QString(), reason};
    if (read.isValid() && FileStamp::ofPath(path) == read)
        file.asidePath = FileAside::moveAside(path);
    if (!file.asidePath.isEmpty()) {
        qCWarning(lcData).noquote() << "settings file" << path << "changed and is not read:" << reason
                                    << "; it was set aside as" << file.asidePath
                                    << "and the settings of this run are kept";
        writeKnownValues(files, path);
    } else {
        files.refused.insert(path);
        qCWarning(lcData).noquote() << "settings file" << path << "changed and is not read:" << reason
                                    << "; it could not be set aside and is not written over in this run";
    }
    files.setAside.append(file);
}

// The reader of the settings format: it parses the very bytes it checks.
bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString path = devicePath(device);
    const QByteArray text = device.read(qint64(SettingsFileCheck::kMaxFileSize) + 1);
    const auto *file = qobject_cast<const QFile *>(&device);
    const FileStamp stamp = file ? FileStamp::ofDescriptor(file->handle()) : FileStamp();
    QString reason;
    const bool parsed = IniSettingsText::parse(text, &map, &reason);
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    if (parsed) {
        files.known.insert(path, map);
        files.refused.remove(path);
        return true;
    }
    map = files.known.value(path);
    setAsideChanged(files, path, reason, stamp);
    return true;
}

// The writer: what it writes passes the check the next start makes, or nothing is written.
bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QString path = devicePath(device);
    CheckedFiles &files = checkedFiles();
    {
        QMutexLocker locker(&files.mutex);
        if (files.refused.contains(path)) {
            qCWarning(lcData).noquote() << "settings file" << path
                                        << "is not written: it failed the check and is left as it is";
            return false;
        }
    }
    QByteArray text;
    QString reason;
    if (!IniSettingsText::render(map, &text, &reason)) {
        qCWarning(lcData).noquote() << "settings file" << path << "is not written:" << reason
                                    << "; it is left as it was";
        return false;
    }
    if (device.write(text) != text.size())
        return false;
    QMutexLocker locker(&files.mutex);
    files.known.insert(path, map);
    return true;
}

QSettings::Format settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readSettings, writeSettings, Qt::CaseSensitive);
    return format;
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

QString UserSettings::keptPath(const QString &path)
{
    const int setAsideBefore = setAsideFiles().size();
    const QString checked = checkedPath(path);
    // A file read earlier in this run that the check has just set aside: the run goes on with its values.
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    if (files.setAside.size() > setAsideBefore && files.setAside.last().path == path
        && !files.setAside.last().asidePath.isEmpty())
        writeKnownValues(files, path);
    return checked;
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
    : m_settings(std::make_unique<QSettings>(keptPath(QFileInfo(path).absoluteFilePath()), settingsFormat()))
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
