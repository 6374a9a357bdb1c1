// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's way into the steps of a replacing save (ReplacedFile, ReplacedFiles, CommitRecord): from
// the nth call of a step on, every call of it fails with the given error instead of running, until
// the fault is cleared. It reaches faults that no file system a test can make gives on demand (an
// I/O error at the sync or at the rename, a hard link refused, a backup that cannot be put back, a
// folder that cannot be synced). Nothing in the program sets one; without one, each step is the
// system's call.

#include <QByteArray>

#include <functional>
#include <sys/types.h>

class WriteFault
{
public:
    enum class Step {
        Write,
        Sync,
        Rename,
        Link,           // a replaced file's backup made as a hard link
        TemporaryName,  // the backup's free name taken (mkostemp)
        PutBack,        // a file moved back from its backup, or a new file removed, when a commit is undone
        FolderSync,     // a folder synced, so that the names made or moved in it last
        RecordRemoval,  // a commit's record removed once its files are in place, or back
        Mode,           // a new file given its permission bits
    };

    // nth 1: the next call of the step fails, and every one after it.
    static void set(Step step, int nth, int error);
    static void clear();
    // A test's own rule, asked at every write and every rename of a save (after the faults set
    // above let the call through; never at the other steps): a non-zero errno value fails that call
    // with it. An empty rule (the default) asks nothing; clear() leaves the rule as it is.
    using Rule = std::function<int(Step step)>;
    static void setRule(Rule rule);
    // A test's watch, told of every step of every kind before it runs (a kill before the nth step
    // of a save); it cannot fail one. An empty watch (the default) is told nothing; clear() leaves
    // it as it is.
    using Watch = std::function<void(Step step)>;
    static void setWatch(Watch watch);

    // The steps as a save runs them: the system's call, or the fault set for it (errno set to it).
    // False or -1 on failure, as the calls they stand for.
    static bool writeAll(int fd, const QByteArray &bytes);
    static int fsync(int fd);
    static int rename(const char *from, const char *to);
    static int renameAt(int fromFolder, const char *from, int toFolder, const char *to);
    static int link(const char *from, const char *to);
    static int makeTemporary(char *pattern, int flags);
    // A put-back: the rename of a backup over its target, or (from null) the removal of the target,
    // both in the folder open as folder.
    static int putBack(int folder, const char *from, const char *to);
    // fsync of a folder open as fd.
    static int syncFolder(int fd);
    // The removal of a commit's record from the folder open as folder.
    static int removeRecord(int folder, const char *name);
    static int setMode(int fd, mode_t mode);
};
