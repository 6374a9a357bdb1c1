// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserSettings.h"

#include "BoundedRead.h"
#include "DescriptorWrite.h"
#include "FileAside.h"
#include "IniSettingsText.h"
#include "LockPlace.h"
#include "LogCategories.h"
#include "OwnerWritableFiles.h"
#include "RegularFile.h"
#include "ReplacedFile.h"
#include "ReplacedLinks.h"
#include "SaveFailure.h"
#include "SaveFileCommit.h"
#include "SettingsFileCheck.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Held values, by the file's absolute path, in the order of their keys; GUI thread only.
QHash<QString, QVariantMap> &heldValues()
{
    static QHash<QString, QVariantMap> held;
    return held;
}

// The writer's calls for one file: how many, and what the last one made.
struct WriteRecord {
    quint64 count = 0;
    bool written = false;  // its bytes reached the temporary file, which Qt renames in next
    FileStamp stamp;       // that file's state
};

struct CheckedFiles {
    QMutex mutex;
    QHash<QString, FileStamp> safe;  // by path: the state of the file last found safe
    QList<UserSettings::SetAsideFile> setAside;
    int setAsideTold = 0;  // how many of them the listener has been told of
    std::function<void()> setAsideListener;
    std::unique_ptr<QTemporaryDir> standIns;
    QHash<QString, QSettings::SettingsMap> known;  // by path: the values last read from or written to it
    QSet<QString> refused;                         // files that failed the check when read and could not be set aside
    // A save's outcome is that of its own write: Qt's settings keep the first error they met for
    // good, so a save after a failed one would say it failed too.
    QHash<QString, WriteRecord> writes;  // by path: the writer's calls so far and the last one's outcome
    QSet<QString> unsaved;               // files with changes set that have not reached the disk
};

CheckedFiles &checkedFiles()
{
    static CheckedFiles files;
    return files;
}

// Tells the listener of files set aside since it was last told; called where no lock is held.
void tellSetAside()
{
    CheckedFiles &files = checkedFiles();
    std::function<void()> listener;
    {
        QMutexLocker locker(&files.mutex);
        if (files.setAsideTold == files.setAside.size())
            return;
        files.setAsideTold = files.setAside.size();
        listener = files.setAsideListener;
    }
    if (listener)
        listener();
}

// The keys the program itself keeps in the file (UserSettingsKey): a key, or a group with all below it.
bool isOwnKey(const QString &key)
{
    static const char *const kOwn[] = {
        UserSettingsKey::AutoStart,  UserSettingsKey::MinimizeToTray, UserSettingsKey::CloseToTray,
        UserSettingsKey::Language,   UserSettingsKey::Theme,          UserSettingsKey::BgImage,
        UserSettingsKey::OldVersion, UserSettingsKey::MainWindowId,   UserSettingsKey::FirmwareJobGroup};
    for (const char *own : kOwn) {
        const QLatin1String name(own);
        if (key == name
            || (key.startsWith(name) && key.size() > name.size() && key.at(name.size()) == QLatin1Char('/')))
            return true;
    }
    return false;
}

bool isFirmwareJobKey(const QString &key)
{
    const QLatin1String group(UserSettingsKey::FirmwareJobGroup);
    return key.startsWith(group) && key.size() > group.size() && key.at(group.size()) == QLatin1Char('/');
}

QSettings::SettingsMap ownValues(const QSettings::SettingsMap &map)
{
    QSettings::SettingsMap own;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (isOwnKey(it.key()))
            own.insert(it.key(), it.value());
    }
    return own;
}

QSettings::SettingsMap withoutFirmwareJob(const QSettings::SettingsMap &map)
{
    QSettings::SettingsMap kept;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!isFirmwareJobKey(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

// Whether what is written leaves out a key that the file as last read holds and the run kept.
bool dropsKeysOf(const QSettings::SettingsMap &inFile, const QSettings::SettingsMap &kept,
                 const QSettings::SettingsMap &written)
{
    for (auto it = inFile.cbegin(); it != inFile.cend(); ++it) {
        if (kept.contains(it.key()) && !written.contains(it.key()))
            return true;
    }
    return false;
}

QString devicePath(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? QFileInfo(file->fileName()).absoluteFilePath() : QString();
}

// Where a file this run had read is gone (set aside after it changed): a fresh one with the values the
// run had, so that the settings objects on it, and Qt's next look at the file, find them still.
// False when they could not be written.
bool writeKnownValues(CheckedFiles &files, const QString &path)
{
    const auto known = files.known.constFind(path);
    if (known == files.known.cend() || known->isEmpty() || QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return true;
    QByteArray text;
    QString reason;
    if (!IniSettingsText::render(*known, &text, &reason) || !ReplacedFile::write(path, text, nullptr, &reason)) {
        qCWarning(lcData).noquote() << "settings file" << path
                                    << "could not be made anew with the values of this run:" << reason;
        return false;
    }
    return true;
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
    const QByteArray text = BoundedRead::upTo(device, SettingsFileCheck::kMaxFileSize);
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

// What the writer writes for the run's values: all of them when they pass the check the next start
// makes. Where they would not (the file near its bound), the program's own keys, the keys of others
// left out; where even those would not, the program's own keys but the record of a firmware update
// to run again (the one group of its own that can be large: a record the program made is small, so
// a large one was not made by it). False, with the reason the values as they are cannot be written,
// when none of these passes.
bool textToWrite(const QSettings::SettingsMap &map, QByteArray *text, QSettings::SettingsMap *written, QString *reason)
{
    *written = map;
    if (IniSettingsText::render(*written, text, reason))
        return true;
    QString smallerReason;
    *written = ownValues(map);
    if (IniSettingsText::render(*written, text, &smallerReason))
        return true;
    *written = withoutFirmwareJob(*written);
    return IniSettingsText::render(*written, text, &smallerReason);
}

// Notes the outcome of one call of the writer for the path (see CheckedSettings::checkedSync).
void noteWrite(CheckedFiles &files, const QString &path, bool written, const FileStamp &stamp = FileStamp())
{
    WriteRecord &record = files.writes[path];
    ++record.count;
    record.written = written;
    record.stamp = stamp;
    if (written)
        files.unsaved.remove(path);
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
            noteWrite(files, path, false);
            return false;
        }
    }
    QByteArray text;
    QString reason;
    QSettings::SettingsMap written;
    if (!textToWrite(map, &text, &written, &reason)) {
        qCWarning(lcData).noquote() << "settings file" << path << "is not written:" << reason
                                    << "; it is left as it was";
        QMutexLocker locker(&files.mutex);
        noteWrite(files, path, false);
        return false;
    }
    // The file read is set aside once the fresh one leaves out some of what it holds.
    bool setAside = false;
    if (written.size() != map.size()) {
        QMutexLocker locker(&files.mutex);
        setAside = dropsKeysOf(files.known.value(path), map, written)
                   && (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    }
    // Qt's save would replace the file a link at the name leads to: the file is then written in the
    // link's place here, and Qt's save is cancelled (its next sync writes at the name again).
    const bool atItsName = SaveFileCommit::replacesItsName(device);
    const auto cancelQtSave = [&device] {
        if (auto *save = qobject_cast<QSaveFile *>(&device))
            save->cancelWriting();
    };
    QString error;
    if (atItsName && (!SaveFileCommit::write(device, text, &error) || !SaveFileCommit::settle(device, &error))) {
        qCWarning(lcData).noquote() << "settings file" << path << "is not written:" << error
                                    << "; it is left as it was";
        QMutexLocker locker(&files.mutex);
        noteWrite(files, path, false);
        return false;
    }
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    FileStamp stamp = file && atItsName ? FileStamp::ofDescriptor(file->handle()) : FileStamp();
    QMutexLocker locker(&files.mutex);
    if (setAside) {
        UserSettings::SetAsideFile aside{path, FileAside::moveAside(path, &error, FileAside::Reason::TooLarge), reason,
                                         true};
        if (aside.asidePath.isEmpty()) {
            qCWarning(lcData).noquote() << "settings file" << path << "is not written:" << reason
                                        << "; it could not be set aside (" << error << ") and is left as it was";
            cancelQtSave();
            noteWrite(files, path, false);
            return false;
        }
        qCWarning(lcData).noquote() << "settings file" << path << "cannot take the settings of this run:" << reason
                                    << "; it was set aside as" << aside.asidePath
                                    << (ownValues(map).size() == written.size()
                                            ? "and the program's own settings are written anew"
                                            : "and the program's own settings but the record of a firmware update "
                                              "are written anew");
        files.setAside.append(aside);
    }
    if (!atItsName) {
        cancelQtSave();
        if (!ReplacedFile::write(path, text, &stamp, &error)) {
            qCWarning(lcData).noquote() << "settings file" << path << "is not written:" << error
                                        << "; it is left as it was";
            noteWrite(files, path, false);
            return false;
        }
        qCInfo(lcData).noquote() << "settings file" << path
                                 << "was a link; the settings were written in its place, not where it leads";
    }
    files.known.insert(path, written);
    noteWrite(files, path, true, stamp);
    return atItsName;
}

QSettings::Format settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readSettings, writeSettings, Qt::CaseSensitive);
    return format;
}

// The path Qt may read for this file: the file itself once it is safe (set aside when it is not),
// or a stand-in nobody reads when it could not be moved out of the way.
QString checkedPath(const QString &path)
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
            files.refused.remove(path);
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
        // Left where it is, and never read nor written: the settings of this run live in a file of
        // their own. Named once, however often it is met.
        if (!files.refused.contains(path)) {
            qCWarning(lcData).noquote() << "settings file" << path << "is not read:" << reason
                                        << "; it could not be set aside (" << moveError << ") and is left as it is";
            files.refused.insert(path);
            files.setAside.append(file);
        }
        if (!files.standIns)
            files.standIns = std::make_unique<QTemporaryDir>();
        return files.standIns->filePath(QFileInfo(path).fileName());
    }
    qCWarning(lcData).noquote() << "settings file" << path << "is not read:" << reason << "; it was set aside as"
                                << file.asidePath
                                << (files.known.contains(path) ? "and the settings of this run are kept"
                                                               : "and the settings start from their defaults");
    files.setAside.append(file);
    return path;
}

// checkedPath(), and where that has set aside a file this run had read, a fresh file with the
// values the run had (keptWritten, when given, is false when that could not be written).
QString keptPath(const QString &path, bool *keptWritten = nullptr)
{
    CheckedFiles &files = checkedFiles();
    int setAsideBefore = 0;
    {
        QMutexLocker locker(&files.mutex);
        setAsideBefore = files.setAside.size();
    }
    const QString checked = checkedPath(path);
    // A file read earlier in this run that the check has just set aside: the run goes on with its values.
    QMutexLocker locker(&files.mutex);
    const bool written = files.setAside.size() == setAsideBefore || files.setAside.last().path != path
                         || files.setAside.last().asidePath.isEmpty() || writeKnownValues(files, path);
    if (keptWritten)
        *keptWritten = written;
    return checked;
}

// Qt takes a lock file beside the settings file ("<name>.lock") for each write, and reads one it
// finds there: what would keep it waiting for good is set aside first (LockPlace). False when it stays.
// What was set aside there is named with the settings files set aside.
bool lockFileMayBeOpened(const QString &path)
{
    QList<LockPlace::SetAside> setAside;
    const bool free = LockPlace::clear(path + QStringLiteral(".lock"), &setAside);
    if (!setAside.isEmpty()) {
        CheckedFiles &files = checkedFiles();
        QMutexLocker locker(&files.mutex);
        for (const LockPlace::SetAside &file : qAsConst(setAside))
            files.setAside.append({file.path, file.asidePath, QStringLiteral("it was ") + file.what});
    }
    if (free)
        return true;
    qCWarning(lcData).noquote() << "settings file" << path << "is not written: its lock file's place is not free";
    return false;
}

// Qt failed a sync before it came to the writer: it could not write its lock file or the file it
// writes in, and keeps no reason. A small file written beside the settings file, as those are,
// finds the reason the disk gives (a full one, the size limit), which is noted for the notice.
void noteWhyNotWritten(const QString &path)
{
    QByteArray probe = QFile::encodeName(path + QStringLiteral(".probe-XXXXXX"));
    errno = 0;
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcData).noquote() << "settings file" << path << "is not written: no file can be made beside it ("
                                    << QString::fromLocal8Bit(std::strerror(error)) << ")";
        SaveFailure::note(error != 0 ? error : EIO, path);
        return;
    }
    // About the size of Qt's lock file (process, program and host names).
    const bool written = DescriptorWrite::writeAll(fd, QByteArray(256, ' '));
    const int error = written ? 0 : errno;
    ::close(fd);
    ::unlink(probe.constData());
    if (written) {
        qCWarning(lcData).noquote() << "settings file" << path << "is not written: Qt could not take its lock";
        SaveFailure::note(SaveFailure::Reason::Unknown);
        return;
    }
    qCWarning(lcData).noquote() << "settings file" << path << "is not written: its lock file cannot be written ("
                                << QString::fromLocal8Bit(std::strerror(error)) << ")";
    SaveFailure::note(error != 0 ? error : EIO, path);
}

// Qt's save makes its new file beside the file a link at the name leads to, and replaces that file:
// behind a link into a folder the program may not write in, the settings would never be saved. When
// there is something to write, a link at the name is replaced first, as every save replaces one
// (ReplacedLinks), and Qt's save then writes at the name itself. False when it could not be; then
// nothing is written.
bool linkAtNameReplaced(const QString &path)
{
    {
        CheckedFiles &files = checkedFiles();
        QMutexLocker locker(&files.mutex);
        if (!files.unsaved.contains(path))
            return true;
    }
    QString error;
    if (ReplacedLinks::replaceWithCopy(path, SettingsFileCheck::kMaxFileSize, &error))
        return true;
    qCWarning(lcData).noquote() << "settings file" << path << "is not written: the link at its name could not be "
                                << "replaced (" << error << ")";
    return false;
}

}  // namespace

// The settings on a file that is looked at before Qt opens it, for every read and write: the
// first read, a sync, the write Qt makes at a turn of the event loop, and the one it makes when the
// object goes.
class CheckedSettings : public QSettings
{
public:
    explicit CheckedSettings(const QString &path)
        : QSettings(keptPath(path), settingsFormat())
    {
    }
    ~CheckedSettings() override
    {
        if (m_changed)
            checkedSync();
    }
    CheckedSettings(const CheckedSettings &) = delete;
    CheckedSettings &operator=(const CheckedSettings &) = delete;

    // A value was set or removed: Qt writes it at the next turn of the event loop.
    void noteChange()
    {
        m_changed = true;
        CheckedFiles &files = checkedFiles();
        QMutexLocker locker(&files.mutex);
        files.unsaved.insert(fileName());
    }
    bool hasChanges() const { return m_changed; }

    // The file looked at, then read and written by Qt; false when something unsafe is at its
    // place and could not be moved out of the way (then Qt does not open it), when a file set
    // aside on the way could not be made anew with the values of the run, or when what was set
    // did not reach the disk in this sync. True for a sync that wrote it, whatever failed before.
    bool checkedSync()
    {
        bool keptWritten = true;
        if (keptPath(fileName(), &keptWritten) != fileName() || !lockFileMayBeOpened(fileName())
            || !linkAtNameReplaced(fileName()))
            return false;
        const quint64 writesBefore = writeCount();
        {
            // The lock Qt makes for the write: its owner's to read and write whatever the umask.
            const OwnerWritableFiles ownerWritable;
            sync();
        }
        m_changed = false;
        const bool reached = reachedTheDisk(writesBefore);
        if (!reached && writeCount() == writesBefore)
            noteWhyNotWritten(fileName());
        return keptWritten && reached;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QSettings::event(event);
        if (mayOpen()) {
            const OwnerWritableFiles ownerWritable;
            QSettings::event(event);
            m_changed = false;
        }
        tellSetAside();
        return true;
    }

private:
    bool mayOpen() const
    {
        return keptPath(fileName()) == fileName() && lockFileMayBeOpened(fileName()) && linkAtNameReplaced(fileName());
    }

    quint64 writeCount() const
    {
        CheckedFiles &files = checkedFiles();
        QMutexLocker locker(&files.mutex);
        return files.writes.value(fileName()).count;
    }

    // Whether what was set is on the disk after a sync, by the sync's own write: Qt's status()
    // keeps the first error the object met for good.
    bool reachedTheDisk(quint64 writesBefore) const
    {
        CheckedFiles &files = checkedFiles();
        QMutexLocker locker(&files.mutex);
        const WriteRecord last = files.writes.value(fileName());
        if (last.count == writesBefore) {
            // No write: nothing was left to write, or Qt failed before it came to writing (its
            // lock, the temporary file).
            return !files.unsaved.contains(fileName());
        }
        // Written: Qt renames the file written in after the writer; one that is not in place
        // failed there.
        if (last.written && FileStamp::ofPath(fileName()) == last.stamp)
            return true;
        files.unsaved.insert(fileName());
        return false;
    }

    bool m_changed = false;
};

QList<UserSettings::SetAsideFile> UserSettings::setAsideFiles()
{
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    return files.setAside;
}

void UserSettings::setSetAsideListener(std::function<void()> listener)
{
    CheckedFiles &files = checkedFiles();
    QMutexLocker locker(&files.mutex);
    files.setAsideListener = std::move(listener);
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
    : m_settings(std::make_unique<CheckedSettings>(QFileInfo(path).absoluteFilePath()))
    , m_path(QFileInfo(path).absoluteFilePath())
{
    tellSetAside();
}

UserSettings::~UserSettings()
{
    // What this object held, or set without a sync, is not lost with it.
    if (m_held && heldValues().contains(m_path)) {
        // Nobody is left to tell but the log: the writer tells of its own failure.
        if (!sync())
            qCWarning(lcData).noquote() << "settings file" << m_path << "did not take the values held for it";
    } else if (m_settings->hasChanges())
        m_settings->checkedSync();
    tellSetAside();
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
    m_settings->noteChange();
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
    // Qt writes nothing for a key or group the file does not hold: noted as a change, the next sync
    // would find nothing written and report a failure.
    const QString name = QLatin1String(key);
    m_settings->beginGroup(name);
    const bool holdsGroup = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    if (!holdsGroup && !m_settings->contains(name))
        return;
    m_settings->remove(name);
    m_settings->noteChange();
}

bool UserSettings::sync()
{
    takeHeld();
    const bool written = m_settings->checkedSync();
    tellSetAside();
    return written;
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
    if (!held.isEmpty())
        m_settings->noteChange();
}
