// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crash reports. Once installed, a SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT writes a short text
// report (signal, fault address, backtrace) named after the local time of the crash,
// "yyyy_MM_dd_hh_mm_ss.dmp" ("..._ss-1.dmp" and on when that name is taken), into the dump folder,
// notes its name for the next start ("lastCrash"), and then lets the process die with the signal
// as it would have without the handler. The handler uses only async-signal-safe calls: everything
// it needs is prepared by install(). It never follows a link at a name it writes, never waits on a
// FIFO there, and never writes over a report: what is in its way is left as it is and named on the
// standard error, and the process dies all the same.

#include <QString>

class CrashReport
{
public:
    // Creates the dump folder (with its parents) and installs the handler; false when the folder
    // cannot be created or its path is too long, in which case nothing is installed.
    static bool install(const QString &dumpFolder);

    // The report of a crash that no start has noticed yet, and forgets it: the report's path,
    // or an empty text when the last run did not crash. Only a plain file of this user's at the
    // marker's name notes a crash: a link there is not followed, and anything else (a FIFO, a
    // folder, another user's file) is left as it is and notes none. When the note of the crash cannot be
    // removed from the dump folder, noticedRecord (a file elsewhere; empty for none) remembers
    // that it was noticed, so each crash is reported once.
    static QString takeLastReport(const QString &dumpFolder, const QString &noticedRecord = QString());

    // Formats seconds since the epoch, already shifted to local time, as "yyyy_MM_dd_hh_mm_ss"
    // into out (20 bytes with the terminating zero), without the C library's time functions.
    static void formatStamp(long long localSeconds, char *out);
};
