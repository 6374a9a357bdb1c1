// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacedLinks.h"

#include "LogCategories.h"
#include "RegularFile.h"
#include "ReplacedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>

namespace {

// The one record of the run: its mutex guards both the list of replaced links and the listener.
struct Record {
    QMutex mutex;
    QList<ReplacedLinks::Link> links;
    std::function<void()> listener;
};

// A function-local static, made on first use, so every caller in any thread gets this same record.
Record &record()
{
    static Record links;
    return links;
}

// lstat asks about the name itself, not what it leads to, so a link is seen even where it leads
// nowhere; a name lstat cannot read counts as no link.
bool isLink(const QByteArray &encodedPath)
{
    struct stat st {
    };
    return ::lstat(encodedPath.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

// Only a link gets its absolute path and where it leads; for anything else both stay empty and
// noteReplaced returns at once.
ReplacedLinks::Look::Look(const QByteArray &encodedPath)
    : m_link(isLink(encodedPath))
{
    if (!m_link)
        return;
    m_path = QFileInfo(QFile::decodeName(encodedPath)).absoluteFilePath();
    m_target = QFileInfo(m_path).symLinkTarget();
}

void ReplacedLinks::Look::noteReplaced() const
{
    if (!m_link)
        return;
    Record &links = record();
    // The listener is copied under the lock and called only after the lock is released, so a
    // listener that calls replaced() or setListener() does not wait on the same mutex.
    std::function<void()> listener;
    {
        QMutexLocker locker(&links.mutex);
        // A link is recorded once per path and target: the same name seen again with another
        // target is added as a new link.
        for (const Link &link : qAsConst(links.links)) {
            if (link.path == m_path && link.target == m_target)
                return;
        }
        links.links.append({m_path, m_target});
        listener = links.listener;
    }
    qCInfo(lcPlatform).noquote() << "a save replaced the link at" << m_path << "by a file of its own; where it led,"
                                 << m_target << ", is left as it was";
    if (listener)
        listener();
}

QList<ReplacedLinks::Link> ReplacedLinks::replaced()
{
    Record &links = record();
    QMutexLocker locker(&links.mutex);
    return links.links;
}

void ReplacedLinks::setListener(std::function<void()> listener)
{
    Record &links = record();
    QMutexLocker locker(&links.mutex);
    links.listener = std::move(listener);
}

bool ReplacedLinks::replaceWithCopy(const QString &path, qint64 maxSize, QString *error)
{
    // A name where no link stands needs nothing, so it passes.
    if (!isLink(QFile::encodeName(path)))
        return true;
    QByteArray bytes;
    FileStamp stamp;
    QString why;
    switch (RegularFile::read(path, maxSize, &bytes, &stamp, &why)) {
    case RegularFile::Status::Ok:
        break;
    case RegularFile::Status::Missing:
    case RegularFile::Status::Denied:
        // Nothing the program could read is there: nothing is lost by a file without it.
        bytes.clear();
        break;
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::TooLarge:
    case RegularFile::Status::Unreadable:
        if (error)
            *error = QStringLiteral("the file the link leads to cannot be copied (%1)").arg(why);
        return false;
    }
    // ReplacedFile records the link it replaces.
    return ReplacedFile::write(path, bytes, nullptr, error);
}
