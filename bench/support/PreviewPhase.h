// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One phase of a preview benchmark: for so many milliseconds of this program's event loop, the
// CPU and wake-ups of this process (and by thread), and the CPU of the X server when its process
// id is given, beside a bare thread sleeping to 1 ms deadlines in the same seconds, so that a
// busy minute shows as such.

#include "BareSleeper.h"
#include "ProcThreads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTimer>

namespace previewphase {

// Counts the paints of the widget it filters.
class PaintCount : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Wake-ups of this process's threads so far, by thread name.
inline QMap<QString, qint64> wakeupsByThread()
{
    QMap<QString, qint64> byName;
    const QDir tasks(ProcThreads::taskDir(QStringLiteral("self")));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        qint64 &sum = byName[ProcThreads::threadName(tasks, tid)];
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return byName;
}

struct Figures {
    double program = 0;  // percent of a core, without the sleeper
    double xServer = 0;
    double sleeper = 0;
    double wakeups = 0;                   // the program's, a second
    QMap<QString, double> threadWakeups;  // the same by thread name
};

inline Figures measure(int milliseconds, const QString &xServer)
{
    const QStringList everyThread{QString()};
    // The sleeper's thread is not there at either reading of this process's threads.
    const qint64 selfBefore = ProcThreads::cpuNs(everyThread);
    const qint64 wakeupsBefore = ProcThreads::wakeups();
    const QMap<QString, qint64> threadsBefore = wakeupsByThread();
    BareSleeper sleeper;
    sleeper.start();
    const qint64 xBefore = xServer.isEmpty() ? 0 : ProcThreads::cpuNs(everyThread, xServer);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 sleeperNs = sleeper.finish();
    const double wallNs = double(wall.nsecsElapsed());
    Figures f;
    f.program = 100.0 * double(ProcThreads::cpuNs(everyThread) - selfBefore) / wallNs;
    f.xServer = xServer.isEmpty() ? 0 : 100.0 * double(ProcThreads::cpuNs(everyThread, xServer) - xBefore) / wallNs;
    f.sleeper = 100.0 * double(sleeperNs) / wallNs;
    f.wakeups = double(ProcThreads::wakeups() - wakeupsBefore) * 1e9 / wallNs;
    const QMap<QString, qint64> threadsAfter = wakeupsByThread();
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it)
        f.threadWakeups[it.key()] = double(it.value() - threadsBefore.value(it.key())) * 1e9 / wallNs;
    return f;
}

inline void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace previewphase
