// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder open by its descriptor, and the names of files below it, relative to it. A name is a
// path read from the folder down: no leading '/', no empty, '.' or '..' component, so it can never
// lead out of the folder. The folders on a name's way are opened one by one from the folder's own
// descriptor, never following a link (a link among them is refused, whatever it leads to), and a
// file is then acted on by the *at calls relative to the folder that holds it. So a name read from
// a file in the folder (CommitRecord) reaches nothing outside it, and a copy of the folder acts on
// the copy only. The folder's own path may pass links: it is the program's.

#include <QByteArray>
#include <QHash>

class RecordFolder
{
public:
    explicit RecordFolder(const QByteArray &path);
    ~RecordFolder();
    RecordFolder(const RecordFolder &) = delete;
    RecordFolder &operator=(const RecordFolder &) = delete;

    // Whether the folder could be opened (errno says why not, right after the constructor).
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QByteArray &path() const { return m_path; }

    // Whether the text is a name below a folder as described above.
    static bool isName(const QByteArray &name);
    // The name of path below folder, read as written ("//" and "/./" read as "/"); empty when path
    // does not lie below folder or leaves it on its way ("..").
    static QByteArray nameBelow(const QByteArray &folder, const QByteArray &path);
    // A name's last component, and the name of the folder that holds it (empty: the folder itself).
    static QByteArray lastOf(const QByteArray &name);
    static QByteArray folderPartOf(const QByteArray &name);
    // The closest folder that holds every path (each path's own folder for one alone), read as written.
    static QByteArray commonFolder(const QList<QByteArray> &paths);

    // The descriptor of the folder that holds the named file, kept open by this object; -1 with errno
    // set when there is none (ENOENT), or when a component on the way is a link or no folder (ELOOP,
    // ENOTDIR).
    int folderHolding(const QByteArray &name);
    // The path of a name, for the log and the user.
    QByteArray pathOf(const QByteArray &name) const;

private:
    int m_fd = -1;
    QByteArray m_path;
    QHash<QByteArray, int> m_below;  // the folders opened below, by name
};
