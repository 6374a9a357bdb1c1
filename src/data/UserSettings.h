// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings file, "<app data>/UserConfig/BrivexConfig.ini", and the keys the program
// keeps in it. The one place that knows the file's path and its key names; QSettings underneath,
// so a write replaces the file whole. It needs nothing else of the program: the application
// object reads the language through it before the data manager exists.
//
// A file that fails the check (see SettingsFileCheck; a streamed value that would end the program, a
// file too large, not a plain file) is set aside ("<name>.unreadable-<time>", never deleted), and
// the settings start from their defaults. The file is read and written in Qt's INI text through a
// format of the program's own (IniSettingsText): every read parses the very bytes it checked, so a
// file replaced after the check, or under a settings object that syncs later, is refused there too
// (set aside; the run keeps the values it had). Where this run's values would make a text that fails
// the next start's check (the file near its bound), the file is set aside ("<name>.too-large-<time>")
// and the program's own keys are written fresh, so that no change of the run is lost; where those
// too would fail it, they are written without the record of a firmware update to run again (a
// record the program made is small: a large one is not its own); where even that fails, the write is
// refused (logged; the file stays as it was).
//
// Anything but a plain file at the file's place (a FIFO, whose opening would wait for a writer for
// good, a folder, a device) is never opened: every read and write of the file looks at it first, and
// sets it aside as at the start; so too at the place of the lock file Qt takes beside it (what
// stood there is named as a settings file set aside is), which Qt makes with its owner's read and
// write bits whatever the umask. A link at the file's name is read through, but the first write
// replaces the link by a file of its own (recorded for the user: ReplacedLinks), wherever the link
// leads, and never writes the file it leads to. A write whose
// bytes do not reach the disk (a full one) leaves the file as it was and says it failed; the next
// sync whose write reaches it says so, whatever failed before.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CheckedSettings;

namespace UserSettingsKey {
constexpr char AutoStart[] = "AutoStart/isAutoStart";
constexpr char MinimizeToTray[] = "MinimizeToTray/isMinimizeToTray";
constexpr char CloseToTray[] = "CloseToTray/isCloseToTray";
constexpr char Language[] = "Language/selectLanguageIndex";
constexpr char Theme[] = "Theme/selectThemeIndex";
constexpr char BgImage[] = "ThemeBgImage/BgImageIsUsing";
constexpr char OldVersion[] = "oldVersion/VersionInfo";
constexpr char MainWindowId[] = "MainWinID/MainWinIdNum";
// A firmware update that failed and waits to be run again: its fields under this group.
constexpr char FirmwareJobGroup[] = "FirmwareUpdate";
}  // namespace UserSettingsKey

class UserSettings
{
public:
    static QString folder();    // "<app data>/UserConfig"
    static QString filePath();  // folder() + "/BrivexConfig.ini"

    UserSettings();  // the user's file
    explicit UserSettings(const QString &path);
    ~UserSettings();
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;

    // A settings file that was set aside during this run, or what stood at the place of its lock
    // file (LockPlace): where it was, where it is kept, and why.
    struct SetAsideFile {
        QString path;
        QString asidePath;  // empty when it could not be renamed: it is then left unread
        QString reason;
        bool unwritable = false;  // it was read, but it is too large to take this run's values
    };
    static QList<SetAsideFile> setAsideFiles();
    // Called after a call of a settings object has set a file aside (in the thread of that call, never
    // while a lock is held), so that a window can name it. One listener; an empty one removes it.
    static void setSetAsideListener(std::function<void()> listener);

    QString fileName() const;
    bool contains(const char *key) const;
    QVariant value(const char *key, const QVariant &fallback = QVariant()) const;
    void setValue(const char *key, const QVariant &value);
    // Removes the key, or a whole group with every key under it.
    void remove(const char *key);

    // Writes what was set. False when what was set did not reach the disk in this call (the caller
    // says so in its own words); the values set stay readable from this object, and a later sync
    // writes them.
    [[nodiscard]] bool sync();

    // Held, this object's writes wait in memory: readable through every object on the same file,
    // written by the next sync() of any of them (or when this object goes), never by Qt on its
    // own at a turn of the event loop or when another object on the file is made. Start-up
    // holds its writes until the window is on the screen, then writes them in one go.
    // GUI thread only.
    void holdWrites(bool hold);

    bool autoStart() const { return value(UserSettingsKey::AutoStart, false).toBool(); }
    bool minimizeToTray() const { return value(UserSettingsKey::MinimizeToTray, false).toBool(); }
    bool closeToTray() const { return value(UserSettingsKey::CloseToTray, false).toBool(); }
    int languageIndex() const { return value(UserSettingsKey::Language, -1).toInt(); }  // -1: none stored
    int themeIndex() const { return value(UserSettingsKey::Theme, 0).toInt(); }

private:
    // Puts what is held for this file into the settings, to be written with them.
    void takeHeld();

    std::unique_ptr<CheckedSettings> m_settings;
    QString m_path;
    bool m_held = false;
};
