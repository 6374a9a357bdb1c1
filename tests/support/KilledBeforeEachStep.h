// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's action killed at each step of its save, as a kill, a crash or a power cut would cut it:
// a forked copy of the test runs the action and is killed before the first step of its saves (a
// write, a sync, a hard link, a rename, a folder's sync, the removal of a commit's record: the
// record's own steps included), then before the second, and so on, until it runs whole; after each,
// what a start of the program does with its data folder runs in the same folders. The files must
// then hold what they held before the action or what the whole action leaves, never a mix, and
// nothing beside them.

#include "ChildProcessBound.h"
#include "CommitRecord.h"
#include "DDataManager.h"
#include "KillBeforeStep.h"
#include "WriteFailureRoads.h"
#include "WriteFault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace writeroads {

// Puts the files under the root back as the map has them (the program's log left alone).
inline void restoreFiles(const QString &root, const QMap<QString, QByteArray> &files)
{
    const QMap<QString, QByteArray> now = filesUnder(root);
    // Deepest first: a folder goes after what is in it.
    const QStringList paths = now.keys();
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        if (files.contains(*it))
            continue;
        const QString path = root + QLatin1Char('/') + *it;
        if (now.value(*it) == QByteArrayLiteral("<folder>") && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.value() == QByteArrayLiteral("<folder>")) {
            QDir().mkpath(path);
        } else if (now.value(it.key()) != it.value() || !now.contains(it.key())) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(it.value());
        }
    }
}

// Runs act in a child killed before its 1st, 2nd, ... step of a save (every step of every kind
// counts), each followed by a start's tidying of the data folder. Empty when every run left the
// files under the root as before or as after the whole action (and the whole action changed them);
// otherwise what went wrong. steps (when given) receives how many steps the whole action took.
inline QString wholeWhenKilledBeforeEachStep(const QString &root, const QString &dataFolder,
                                             const std::function<void()> &act, int *steps = nullptr)
{
    const QMap<QString, QByteArray> before = filesUnder(root);
    QList<QMap<QString, QByteArray>> cut;  // what each killed run left, after the start
    for (int killedAt = 1; killedAt < 400; ++killedAt) {
        QCoreApplication::processEvents();
        const pid_t child = ::fork();
        if (child < 0)
            return QStringLiteral("no child could be made");
        if (child == 0) {
            killBeforeStep(killedAt);
            act();
            ::_exit(0);
        }
        int status = 0;
        if (!childProcess::reapedWithinBound(child, &status))
            return QStringLiteral("killed before step %1: the child hung").arg(killedAt);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            return QStringLiteral("killed before step %1: the child ended with status %2").arg(killedAt).arg(status);
        DDataManager::finishSavesCutShort(dataFolder, [](const QString &) {});
        (void)CommitRecord::takeCutsFound();  // no later window of the test is to say them
        const QMap<QString, QByteArray> now = filesUnder(root);
        restoreFiles(root, before);
        if (killed) {
            cut.append(now);
            continue;
        }
        if (steps)
            *steps = killedAt - 1;
        if (now == before)
            return QStringLiteral("the whole action changed no file");
        for (int i = 0; i < cut.size(); ++i) {
            if (cut.at(i) != before && cut.at(i) != now)
                return QStringLiteral("killed before step %1, a start left neither the files before (%2) nor after "
                                      "(%3)")
                    .arg(i + 1)
                    .arg(differences(before, cut.at(i)), differences(now, cut.at(i)));
        }
        return {};
    }
    return QStringLiteral("the action never ran whole");
}

}  // namespace writeroads
