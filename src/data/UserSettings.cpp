// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantMap>

namespace {

// Held values, by the file's absolute path, in the order of their keys; GUI thread only.
QHash<QString, QVariantMap> &heldValues()
{
    static QHash<QString, QVariantMap> held;
    return held;
}

}  // namespace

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
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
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
