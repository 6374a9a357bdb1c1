// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeFolders.h"

#include "LogCategories.h"

#include <QDir>
#include <QFile>

namespace {

const char *const kSingleFolders[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                      "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
const char *const kFolderLists[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

}  // namespace

QStringList HomeFolders::ignoreRelativeFolders()
{
    QStringList dropped;
    for (const char *name : kSingleFolders) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty() || QDir::isAbsolutePath(value))
            continue;
        qunsetenv(name);
        dropped << QStringLiteral("%1 (\"%2\" is not a full path; ignored)").arg(QLatin1String(name), value);
    }
    for (const char *name : kFolderLists) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty())
            continue;
        QStringList kept;
        QStringList relative;
        for (const QString &entry : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            (QDir::isAbsolutePath(entry) ? kept : relative) << entry;
        if (relative.isEmpty())
            continue;
        if (kept.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(kept.join(QLatin1Char(':'))));
        dropped << QStringLiteral("%1 (\"%2\" not full paths; ignored)")
                       .arg(QLatin1String(name), relative.join(QLatin1Char(':')));
    }
    for (const QString &line : qAsConst(dropped))
        qCWarning(lcData).noquote() << "Environment:" << line;
    return dropped;
}

bool HomeFolders::homeIsUnusable()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() || !QDir::isAbsolutePath(home);
}
