// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets a file aside, beside itself, under a name that says why: "<name>.unreadable-<time>" for one
// that cannot be read, "<name>.too-large-<time>" for one that was read but is too large to take
// what the program must write into it, "<name>.earlier-<time>" for a file's earlier version that a
// save cut short kept (with "-1", "-2", ... when that name is taken), so that a new file can take its
// place and the old one is kept for the user. Every file the program sets aside goes this one way.
//
// The name chosen is one with no entry at it: a symbolic link there counts as taken, whether or
// not it leads anywhere. The file is moved by one rename within its folder that never replaces an
// entry, and never copied, so nothing is ever written through a link or outside the folder. When
// the rename fails the file stays where it is.

#include <QString>

class FileAside
{
public:
    enum class Reason {
        Unreadable,  // it cannot be read, or is not what the program may read
        TooLarge,    // it was read, but what the program must write would pass the file's bound
        Earlier      // a file's earlier version, kept beside the file: "<file's name>.earlier-<time>"
    };

    // The path the file now has; empty when it could not be moved (error, when given, says why in
    // a few words), and then the file is where it was.
    static QString moveAside(const QString &path, QString *error = nullptr, Reason reason = Reason::Unreadable);

    // Moves the entry `name` of the folder open as folder aside beside it, the same way, under the
    // name of the file `asName` of the same folder with the reason's mark (so a file's earlier
    // version kept under a name of the program's own gets one after the file). The name it now
    // has; empty when it could not be moved (error, when given, says why), and then it is where it was.
    static QByteArray moveAsideAt(int folder, const QByteArray &name, const QByteArray &asName, Reason reason,
                                  QString *error = nullptr);

    // Moves what was set aside at asidePath back to path, the same way: never over an entry that
    // has come to path since. False (error, when given, says why) when it stays at asidePath.
    static bool putBack(const QString &asidePath, const QString &path, QString *error = nullptr);
};
