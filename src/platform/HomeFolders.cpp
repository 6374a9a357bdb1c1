// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeFolders.h"

#include "LogCategories.h"

#include <QDir>
#include <QFile>

namespace {

const char *const kSingleFolders[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                      "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
const char *const kFolderLists[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

// Why HOME was dropped at start, once it has been (set before any other thread runs).
HomeFolders::HomeFault droppedHome = HomeFolders::HomeFault::None;

// Why a folder taken from the environment's bytes is no folder of the user's: None when it is one.
HomeFolders::HomeFault faultOf(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return HomeFolders::HomeFault::Unset;
    const QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) != bytes)
        return HomeFolders::HomeFault::NotSystemEncoding;
    if (!QDir::isAbsolutePath(path))
        return HomeFolders::HomeFault::NotAFullPath;
    return HomeFolders::HomeFault::None;
}

// The same in a few words for the log; empty when it is one.
QString unusableBecause(const QByteArray &bytes)
{
    switch (faultOf(bytes)) {
    case HomeFolders::HomeFault::None:
        break;
    case HomeFolders::HomeFault::Unset:
        return QStringLiteral("empty");
    case HomeFolders::HomeFault::NotAFullPath:
        return QStringLiteral("not a full path");
    case HomeFolders::HomeFault::NotSystemEncoding:
        return QStringLiteral("not valid in the system's encoding");
    }
    return QString();
}

}  // namespace

QStringList HomeFolders::ignoreRelativeFolders()
{
    QStringList dropped;
    const QByteArray home = qgetenv("HOME");
    if (home != kNoHome)  // not this call's own stand-in from an earlier call
        droppedHome = faultOf(home);
    for (const char *name : kSingleFolders) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        const QString why = unusableBecause(value);
        if (why.isEmpty())
            continue;
        qunsetenv(name);
        dropped << QStringLiteral("%1 (\"%2\" is %3; ignored)").arg(QLatin1String(name), QFile::decodeName(value), why);
    }
    // Without a home Qt falls back to the root folder, where nothing of the user's belongs.
    if (qgetenv("HOME").isEmpty()) {
        qputenv("HOME", kNoHome);
        if (dropped.isEmpty() || !dropped.first().startsWith(QLatin1String("HOME")))
            dropped.prepend(QStringLiteral("HOME (unset or empty)"));
        dropped.first() += QStringLiteral("; no home folder: nothing is saved below one");
    }
    for (const char *name : kFolderLists) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        QList<QByteArray> kept;
        QStringList refused;
        for (const QByteArray &entry : value.split(':')) {
            if (entry.isEmpty())
                continue;
            if (unusableBecause(entry).isEmpty())
                kept << entry;
            else
                refused << QFile::decodeName(entry);
        }
        if (refused.isEmpty())
            continue;
        if (kept.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, kept.join(':'));  // the kept entries byte for byte
        dropped << QStringLiteral("%1 (\"%2\" not full paths of the system's encoding; ignored)")
                       .arg(QLatin1String(name), refused.join(QLatin1Char(':')));
    }
    for (const QString &line : qAsConst(dropped))
        qCWarning(lcData).noquote() << "Environment:" << line;
    return dropped;
}

HomeFolders::HomeFault HomeFolders::homeFault()
{
    const QByteArray home = qgetenv("HOME");
    if (home == kNoHome)
        return droppedHome == HomeFault::None ? HomeFault::Unset : droppedHome;
    return faultOf(home);
}

bool HomeFolders::homeIsUnusable()
{
    return homeFault() != HomeFault::None;
}
