// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symbolic links at saved names that a save has replaced. No save follows a link at its file's
// name: the new file takes the link's place (ReplacedFile), and the file the link led to is left as
// it was. A user who keeps a file elsewhere (a dotfiles or synced folder) and links it back so finds
// a file of its own at the name after the first save; each such link is recorded here, once (a
// name linked anew to another place is another link), so that the window can say which file it
// was and that where it led was not changed.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class ReplacedLinks
{
public:
    struct Link {
        QString path;    // the saved file's name, where the link stood
        QString target;  // where the link led (absolute)
    };

    // What stands at a saved name just before the save puts its file there.
    class Look
    {
    public:
        explicit Look(const QByteArray &encodedPath);
        // The save has put its file at the name: a link seen there is recorded.
        void noteReplaced() const;

    private:
        QString m_path;
        QString m_target;
        bool m_link = false;
    };

    // Every link replaced in this run, each once, in the order they were met; any thread.
    static QList<Link> replaced();
    // Called after a link was recorded, in the thread of its save, which may hold a lock of its own:
    // the listener only passes word on (a queued call). One listener; an empty one removes it.
    static void setListener(std::function<void()> listener);

    // For a save that would follow a link at its file's name (Qt's settings make their new file
    // beside the file a link leads to, and replace that file): a link at path is replaced first, by
    // a plain file that holds what the link leads to (at most maxSize bytes; nothing, where it leads
    // nowhere or to a file the program may not read), and recorded as above. True when no link
    // stands at the name afterwards; false (error says why in a few words) when it could not be
    // replaced, and then it stands as it was.
    [[nodiscard]] static bool replaceWithCopy(const QString &path, qint64 maxSize, QString *error = nullptr);
};
