// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacedFile.h"

#include "ReplacedLinks.h"
#include "SaveFailure.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr const char *kTemporaryMark = ReplacedFile::kTemporaryMark;

// The process's umask, read without changing it (umask() would, for every thread at once).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const int mask = line.mid(6).trimmed().toInt(&ok, 8);
                if (ok)
                    return mode_t(mask) & 0777;
            }
        }
    }
    return 022;
}

// The start of a file name cut to at most max bytes without splitting a UTF-8 character.
QByteArray cutName(const QByteArray &name, int max)
{
    if (name.size() <= max)
        return name;
    int length = max;
    while (length > 0 && (uchar(name.at(length)) & 0xC0) == 0x80)
        --length;
    return name.left(length);
}

// The kernel's name of a file's access list.
constexpr char kAccessList[] = "system.posix_acl_access";

bool unsupported(int code)
{
    return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS;
}

// The names of the attributes of the file at path (not followed if a link); false with errno set on
// failure. A file system without extended attributes has none.
bool attributeNames(const QByteArray &path, QList<QByteArray> *names)
{
    names->clear();
    QByteArray list;
    for (;;) {
        const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
        if (size < 0)
            return unsupported(errno);
        if (size == 0)
            return true;
        list.resize(int(size));
        const ssize_t got = ::llistxattr(path.constData(), list.data(), size_t(list.size()));
        if (got >= 0) {
            list.truncate(int(got));
            break;
        }
        if (errno != ERANGE)  // ERANGE: the list grew meanwhile
            return false;
    }
    for (const QByteArray &name : list.split('\0')) {
        if (!name.isEmpty())
            names->append(name);
    }
    return true;
}

// The value of one attribute; false with errno set on failure (ENODATA: not there).
template <typename Get>
bool attributeValue(Get get, QByteArray *value)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return false;
        value->resize(int(size));
        const ssize_t got = get(value->data(), size_t(value->size()));
        if (got >= 0) {
            value->truncate(int(got));
            return true;
        }
        if (errno != ERANGE)  // ERANGE: the value grew meanwhile
            return false;
    }
}

// Gives the file open as fd every attribute of the file at from that the program can read (one it
// may not see, a trusted.* one for a user who is not root, is not listed), its access list included,
// and no access list where from has none (one a new file took from its folder's default goes): 0, or
// the errno of the failure. An attribute the new file has already with the same value is left as it
// is (a label the system gives every new file in the folder).
int carryAttributes(const QByteArray &from, int fd)
{
    QList<QByteArray> names;
    if (!attributeNames(from, &names))
        return errno;
    for (const QByteArray &name : qAsConst(names)) {
        QByteArray value;
        if (!attributeValue(
                [&](void *data, size_t size) { return ::lgetxattr(from.constData(), name.constData(), data, size); },
                &value)) {
            if (errno == ENODATA)  // removed meanwhile
                continue;
            return errno;
        }
        QByteArray present;
        if (attributeValue([&](void *data, size_t size) { return ::fgetxattr(fd, name.constData(), data, size); },
                           &present)
            && present == value)
            continue;
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return errno;
    }
    if (!names.contains(QByteArray(kAccessList)) && ::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA
        && !unsupported(errno))
        return errno;
    return 0;
}

}  // namespace

QString ReplacedFile::errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool ReplacedFile::write(const QString &target, const QByteArray &bytes, FileStamp *stamp, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    if (stamp)
        *stamp = FileStamp();
    Staged staged;
    if (!stage(target, bytes, &staged, &why))
        return false;
    const ReplacedLinks::Look atTheName(staged.target);  // a link replaced is named to the user
    if (const int code = renameInPlace(staged)) {
        ::unlink(staged.temporary.constData());
        why = errnoText(code);
        SaveFailure::note(code);
        return false;
    }
    atTheName.noteReplaced();
    if (stamp)
        *stamp = staged.stamp;
    return true;
}

int ReplacedFile::renameInPlace(const Staged &staged)
{
    return WriteFault::rename(staged.temporary.constData(), staged.target.constData()) == 0 ? 0 : errno;
}

bool ReplacedFile::stage(const QString &target, const QByteArray &bytes, Staged *staged, QString *error)
{
    QString &why = *error;
    why.clear();
    *staged = Staged();
    // Every failure is told to the watches of this thread in the kind a user can be told of.
    const auto failed = [&why](SaveFailure::Reason kind, const QString &text) {
        why = text;
        SaveFailure::note(kind);
        return false;
    };
    const auto failedBy = [&failed, &target](int code) {
        return failed(SaveFailure::reasonOf(code, target), errnoText(code));
    };

    const QByteArray encoded = QFile::encodeName(target);
    const int slash = encoded.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : encoded.left(slash);
    const QByteArray name = slash < 0 ? encoded : encoded.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return failed(SaveFailure::Reason::Unknown, QStringLiteral("no file name"));

    struct stat existing {
    };
    // A file that is there keeps its owner, group and mode; only a new one is made by the umask.
    const bool there = ::lstat(encoded.constData(), &existing) == 0;
    if (there && S_ISDIR(existing.st_mode))
        return failed(SaveFailure::Reason::Unknown, QStringLiteral("a folder is in the way"));
    const bool replacesFile = there && S_ISREG(existing.st_mode);
    const mode_t mode = replacesFile ? existing.st_mode & 07777 : 0666 & ~currentUmask();

    // mkstemp creates the file with O_CREAT | O_EXCL: a name that exists already, a dangling
    // link included, is never opened, and another name is tried.
    QByteArray pattern = folder + "/." + cutName(name, 200) + kTemporaryMark + "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return failedBy(errno);
    const auto fail = [&](int code) {
        ::close(fd);
        ::unlink(pattern.constData());
        return failedBy(code);
    };
    if (!WriteFault::writeAll(fd, bytes))
        return fail(errno);
    // Another user's file (one in a shared folder) stays theirs; a file whose owner cannot be kept
    // is not replaced. The owner before the mode: a change of owner
    // clears the set-id bits.
    if (replacesFile) {
        struct stat made {
        };
        if (::fstat(fd, &made) != 0)
            return fail(errno);
        if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid)
            && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            const int code = errno;
            ::close(fd);
            ::unlink(pattern.constData());
            return failed(SaveFailure::Reason::OwnerNotKept,
                          QStringLiteral("the file's owner and group cannot be kept (%1)").arg(errnoText(code)));
        }
        // After the owner (a change of owner drops some attributes), before the mode: an access
        // list sets the group bits from its mask, and the mode then sets the mask back to the
        // file's own group bits (which were its mask).
        if (const int code = carryAttributes(encoded, fd)) {
            ::close(fd);
            ::unlink(pattern.constData());
            return failed(SaveFailure::Reason::AttributeNotKept,
                          QStringLiteral("the file's extended attributes cannot be kept (%1)").arg(errnoText(code)));
        }
    }
    // A file system that keeps no mode at all (FAT through FUSE answers ENOSYS) takes the file
    // without one, as it takes every file; any other failure is the save's.
    if (WriteFault::setMode(fd, mode) != 0 && !unsupported(errno))
        return fail(errno);
    if (WriteFault::fsync(fd) != 0)
        return fail(errno);
    const FileStamp written = FileStamp::ofDescriptor(fd);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(pattern.constData());
        return failedBy(code);
    }
    staged->temporary = pattern;
    staged->target = encoded;
    staged->stamp = written;
    return true;
}

namespace {

// write()'s temporary files and the backups of a commit of several files: the mark, then
// mkostemp's six letters or digits.
bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+(%1|%2)[A-Za-z0-9]{6}$")
            .arg(QRegularExpression::escape(QLatin1String(kTemporaryMark)),
                 QRegularExpression::escape(QLatin1String(ReplacedFile::kBackupMark))));
    return pattern.match(name).hasMatch();
}

// The folders in which a new profile file or new on-board files are built (QTemporaryDir's six
// letters or digits).
bool isBuildFolderName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.new-(profile|onboard)-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

bool removeIfTemporary(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {
    };
    return ::lstat(encoded.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(encoded.constData()) == 0;
}

// A save through a link, as earlier versions made one, left its temporary file beside the file the
// link leads to.
int removeLeftoversOfLinkTarget(const QString &link)
{
    const QFileInfo target(QFileInfo(link).canonicalFilePath());
    if (target.filePath().isEmpty() || !target.isFile())
        return 0;
    const QString prefix = QLatin1Char('.') + target.fileName() + QLatin1String(kTemporaryMark);
    const QDir folder = target.dir();
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name.size() == prefix.size() + 6 && isTemporaryName(name)
            && removeIfTemporary(folder.filePath(name)))
            ++removed;
    }
    return removed;
}

}  // namespace

int ReplacedFile::removeLeftovers(const QString &folder, int depth)
{
    const QDir dir(folder);
    int removed = 0;
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        struct stat st {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode)) {
            removed += removeLeftoversOfLinkTarget(path);
        } else if (S_ISDIR(st.st_mode)) {
            // A build cut short: nothing in it was ever moved into place (links in it are removed,
            // not followed).
            if (isBuildFolderName(name)) {
                if (QDir(path).removeRecursively())
                    ++removed;
            } else if (depth > 0) {
                removed += removeLeftovers(path, depth - 1);
            }
        } else if (S_ISREG(st.st_mode) && isTemporaryName(name) && removeIfTemporary(path)) {
            ++removed;
        }
    }
    return removed;
}
