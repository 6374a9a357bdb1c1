// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFolder.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The components of a path as written: empty and "." components dropped.
QList<QByteArray> componentsOf(const QByteArray &path)
{
    // Example: "/a//./b/" gives "a" and "b"; whether the path was absolute is not kept.
    QList<QByteArray> parts;
    for (const QByteArray &part : path.split('/')) {
        if (!part.isEmpty() && part != ".")
            parts.append(part);
    }
    return parts;
}

}  // namespace

RecordFolder::RecordFolder(const QByteArray &path)
    : m_path(path)
{
    // A path with a NUL byte would be cut short when passed to open(), so it is refused with
    // ENOENT, as is an empty one, and m_fd stays as initialized.
    if (!path.isEmpty() && !path.contains('\0'))
        m_fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    else
        errno = ENOENT;
}

RecordFolder::~RecordFolder()
{
    // Closes every subfolder descriptor opened by folderHolding(), then the folder itself.
    for (const int fd : qAsConst(m_below))
        ::close(fd);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RecordFolder::isName(const QByteArray &name)
{
    // A name is a relative path with no empty, "." or ".." part: "a/b" passes, while "a//b",
    // "a/./b", "a/" and "a/../b" do not.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\0'))
        return false;
    for (const QByteArray &part : name.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    return true;
}

QByteArray RecordFolder::nameBelow(const QByteArray &folder, const QByteArray &path)
{
    if (folder.startsWith('/') != path.startsWith('/'))
        return QByteArray();
    const QList<QByteArray> base = componentsOf(folder);
    const QList<QByteArray> parts = componentsOf(path);
    // The folder must have fewer parts than the path, and a ".." in it is refused, as the parts
    // are compared as text. Example: folder "/rec/./x" and path "/rec/x/a/b" give "a/b".
    if (parts.size() <= base.size() || base.contains(".."))
        return QByteArray();
    for (int i = 0; i < base.size(); ++i) {
        if (parts.at(i) != base.at(i))
            return QByteArray();
    }
    // The rest is checked once more, so a ".." below the folder yields an empty result.
    const QByteArray name = parts.mid(base.size()).join('/');
    return isName(name) ? name : QByteArray();
}

QByteArray RecordFolder::lastOf(const QByteArray &name)
{
    const int slash = name.lastIndexOf('/');
    // "a/b/c" gives "c"; a name with no slash is returned whole.
    return slash < 0 ? name : name.mid(slash + 1);
}

QByteArray RecordFolder::folderPartOf(const QByteArray &name)
{
    const int slash = name.lastIndexOf('/');
    // "a/b/c" gives "a/b"; a name with no slash gives an empty folder, meaning the top folder
    // itself.
    return slash < 0 ? QByteArray() : name.left(slash);
}

QByteArray RecordFolder::commonFolder(const QList<QByteArray> &paths)
{
    // The longest run of leading folder parts shared by all paths, their last parts dropped.
    // Example: "/r/a/x" and "/r/b/y" give "/r"; relative paths with nothing shared give ".". Only
    // the first path decides whether the result is absolute.
    if (paths.isEmpty())
        return QByteArray(".");
    const bool absolute = paths.first().startsWith('/');
    QList<QByteArray> common = componentsOf(paths.first());
    if (!common.isEmpty())
        common.removeLast();
    for (const QByteArray &path : paths) {
        QList<QByteArray> parts = componentsOf(path);
        if (!parts.isEmpty())
            parts.removeLast();
        int same = 0;
        while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same))
            ++same;
        common = common.mid(0, same);
    }
    const QByteArray joined = common.join('/');
    if (absolute)
        return '/' + joined;
    return joined.isEmpty() ? QByteArray(".") : joined;
}

int RecordFolder::folderHolding(const QByteArray &name)
{
    if (m_fd < 0 || !isName(name)) {
        // EBADF when the folder itself could not be opened, EINVAL for a name refused by isName().
        errno = m_fd < 0 ? EBADF : EINVAL;
        return -1;
    }
    const QByteArray folder = folderPartOf(name);
    if (folder.isEmpty())
        return m_fd;
    if (const auto it = m_below.constFind(folder); it != m_below.constEnd())
        return *it;
    // The way down, each folder opened from the one above it without following a link.
    int above = m_fd;
    QByteArray reached;
    for (const QByteArray &part : folder.split('/')) {
        reached = reached.isEmpty() ? part : reached + '/' + part;
        if (const auto it = m_below.constFind(reached); it != m_below.constEnd()) {
            above = *it;
            continue;
        }
        // Each level is opened from the descriptor above it, and O_NOFOLLOW makes a symbolic link
        // on the way fail instead of leading elsewhere.
        const int fd = ::openat(above, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Returns -1 with errno left by openat(); the levels opened so far stay in m_below and are
        // closed by the destructor.
        if (fd < 0)
            return -1;
        m_below.insert(reached, fd);
        above = fd;
    }
    return above;
}

QByteArray RecordFolder::pathOf(const QByteArray &name) const
{
    // The name is joined as text, adding a slash only when the folder path does not end in one.
    return m_path.endsWith('/') ? m_path + name : m_path + '/' + name;
}
