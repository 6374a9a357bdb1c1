// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder for the tests of several-file commits (ReplacedFiles, CommitRecord): four files, two
// in the folder and two in a device's folder below it, one of them new, and what a start does with
// the folder. Every file under it, hidden ones (a leftover) included, is compared byte for byte; the
// commit lock's file, the program's own and empty, is left out.

#include "ChildProcessBound.h"
#include "CommitLock.h"
#include "CommitRecord.h"
#include "DDataManager.h"
#include "KillBeforeRename.h"
#include "RecordFolder.h"
#include "ReplacedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace severalfiles {

using Files = QMap<QString, QByteArray>;

// The commit's files, in its order: two in the data folder, one replaced and one new in a device's
// folder below it.
inline const QStringList kNames{QStringLiteral("a.xml"), QStringLiteral("dev/c.xml"), QStringLiteral("dev/d.xml"),
                                QStringLiteral("b.xml")};

// Every file under the folder, hidden ones included, with its bytes (a link as "-> <where>").
inline Files filesUnder(const QString &root)
{
    Files all;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(CommitLock::kName))
            continue;
        if (it.fileInfo().isSymLink()) {
            all.insert(base.relativeFilePath(path), "-> " + QFile::encodeName(it.fileInfo().symLinkTarget()));
            continue;
        }
        QFile file(path);
        all.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return all;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class Folder
{
public:
    // The folder named to the commits (as the data manager names its data folder) unless named is false.
    explicit Folder(bool named = true)
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/dev"));
        write(QStringLiteral("a.xml"), "<a>before</a>\n");
        write(QStringLiteral("b.xml"), "<b>before</b>\n");
        write(QStringLiteral("dev/c.xml"), "<c>before</c>\n");
        ::chmod(QFile::encodeName(path(QStringLiteral("a.xml"))).constData(), 0640);
        if (named)
            CommitRecord::setFolder(m_dir.path());
    }
    ~Folder() { CommitRecord::setFolder(QString()); }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QByteArray encoded(const QString &name) const { return QFile::encodeName(path(name)); }
    void write(const QString &name, const QByteArray &bytes) const { QVERIFY(writeFile(path(name), bytes)); }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    Files files() const { return filesUnder(m_dir.path()); }
    // Puts the files back as they were: those of the map, and no other.
    void restore(const Files &files) const
    {
        for (const QString &name : this->files().keys())
            QFile::remove(path(name));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            write(it.key(), it.value());
    }
    // What the whole commit leaves.
    Files after(const QString &tag = QString()) const
    {
        Files all = files();
        for (const QString &name : kNames)
            all.insert(name, newBytes(name, tag));
        return all;
    }
    static QByteArray newBytes(const QString &name, const QString &tag = QString())
    {
        return "<new" + tag.toUtf8() + ">" + QFile::encodeName(name) + "</new>\n";
    }

    // The commit of the four files; error (when given) receives why it failed.
    bool commit(QString *error = nullptr, const QString &tag = QString()) const
    {
        ReplacedFiles files;
        for (const QString &name : kNames) {
            if (!files.add(path(name), newBytes(name, tag), error))
                return false;
        }
        return files.commit(nullptr, error);
    }
    // What a start does with the folder before anything writes.
    void start() const
    {
        DDataManager::finishSavesCutShort(m_dir.path(), [](const QString &) {});
    }
    // A child commits and dies of SIGKILL before its nth rename (the record's is the first, then the
    // files' in their order); true when it died there.
    bool commitKilledBeforeRename(int nth) const
    {
        const pid_t child = ::fork();
        if (child < 0)
            return false;
        if (child == 0) {
            killBeforeRename(nth);
            ::_exit(commit() ? 0 : 1);
        }
        int status = 0;
        return childProcess::reapedWithinBound(child, &status) && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    mode_t mode(const QString &name) const
    {
        struct stat st {
        };
        return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // The names under the folder that begin with the prefix, hidden ones included.
    QStringList named(const QString &prefix) const
    {
        QStringList found;
        for (const QString &name : files().keys()) {
            if (QFileInfo(name).fileName().startsWith(prefix))
                found.append(name);
        }
        return found;
    }
    bool hasRecord() const { return QFileInfo::exists(path(QString::fromLatin1(CommitRecord::kName))); }
    QStringList backups() const
    {
        QStringList found;
        for (const QString &name : files().keys()) {
            if (name.contains(QLatin1String(".zelka-keep-")))
                found.append(name);
        }
        return found;
    }

private:
    QTemporaryDir m_dir;
};

// The system's words for an errno value, as the program's log gives them.
inline QString errorWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

inline FileStamp stampOf(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int slash = encoded.lastIndexOf('/');
    const int folder = ::open(encoded.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const FileStamp stamp = FileStamp::ofEntry(folder, encoded.mid(slash + 1).constData());
    ::close(folder);
    return stamp;
}

// Writes a record of the entries into the folder as a commit would (it checks nothing: a test plants
// what it likes).
inline bool plantRecord(const QString &folder, const QList<CommitRecord::Entry> &entries)
{
    RecordFolder record(QFile::encodeName(folder));
    return record.isOpen() && CommitRecord::write(record, entries);
}

// The log lines of the program for as long as it lives.
class LogLines
{
public:
    LogLines()
    {
        QMutexLocker locker(&mutex());
        lines().clear();
        previous() = qInstallMessageHandler(&LogLines::collect);
    }
    ~LogLines() { qInstallMessageHandler(previous()); }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    QStringList taken() const
    {
        QMutexLocker locker(&mutex());
        return lines();
    }
    // Whether a line holds every one of the parts.
    bool has(const QStringList &parts) const
    {
        for (const QString &line : taken()) {
            bool all = true;
            for (const QString &part : parts)
                all = all && line.contains(part);
            if (all)
                return true;
        }
        return false;
    }

private:
    static QMutex &mutex()
    {
        static QMutex guard;
        return guard;
    }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            QMutexLocker locker(&mutex());
            lines().append(message);
        }
        if (previous())
            previous()(type, context, message);
    }
};

}  // namespace severalfiles
