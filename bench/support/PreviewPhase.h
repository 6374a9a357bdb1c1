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
#include <QGuiApplication>
#include <QMap>
#include <QPaintEvent>
#include <QRect>
#include <QString>
#include <QTimer>

#include <cstdio>

namespace previewphase {

// Counts the paints of the widget it filters, and keeps the area the last one painted.
class PaintCount : public QObject
{
public:
    int paints = 0;
    QRect lastArea;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastArea = static_cast<QPaintEvent *>(event)->rect();
        }
        return false;
    }
};

// Wake-ups and CPU nanoseconds of this process's threads so far, by thread name.
struct ThreadTotals {
    QMap<QString, qint64> wakeups;
    QMap<QString, qint64> cpuNs;
};

inline ThreadTotals totalsByThread()
{
    ThreadTotals totals;
    const QDir tasks(ProcThreads::taskDir(QStringLiteral("self")));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = ProcThreads::threadName(tasks, tid);
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (status.open(QIODevice::ReadOnly)) {
            qint64 &sum = totals.wakeups[name];
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                    sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            totals.cpuNs[name] += stat.readAll().split(' ').value(0).toLongLong();
    }
    return totals;
}

struct Figures {
    double program = 0;  // percent of a core, without the sleeper
    double xServer = 0;
    double sleeper = 0;
    double wakeups = 0;                   // the program's, a second
    QMap<QString, double> threadWakeups;  // the same by thread name
    QMap<QString, double> threadCpu;      // percent of a core, by thread name
};

inline Figures measure(int milliseconds, const QString &xServer)
{
    const QStringList everyThread{QString()};
    // The sleeper's thread is not there at either reading of this process's threads.
    const qint64 selfBefore = ProcThreads::cpuNs(everyThread);
    const qint64 wakeupsBefore = ProcThreads::wakeups();
    const ThreadTotals threadsBefore = totalsByThread();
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
    const ThreadTotals threadsAfter = totalsByThread();
    for (auto it = threadsAfter.wakeups.cbegin(); it != threadsAfter.wakeups.cend(); ++it)
        f.threadWakeups[it.key()] = double(it.value() - threadsBefore.wakeups.value(it.key())) * 1e9 / wallNs;
    // The sleeper's thread has ended by now and is in neither reading.
    for (auto it = threadsAfter.cpuNs.cbegin(); it != threadsAfter.cpuNs.cend(); ++it)
        f.threadCpu[it.key()] = 100.0 * double(it.value() - threadsBefore.cpuNs.value(it.key())) / wallNs;
    return f;
}

// The X server's process id as bench/support/run-on-xvfb.sh hands it over, or empty (with a note)
// when the benchmark runs elsewhere and only this process is measured.
inline QString xServerToMeasure()
{
    const QString xServer = qEnvironmentVariable("ZELKA_BENCH_X_SERVER_PID");
    if (QGuiApplication::platformName() != QLatin1String("xcb") || xServer.isEmpty())
        std::fprintf(stderr, "note: platform %s, no X server measured (bench/support/run-on-xvfb.sh runs it on Xvfb)\n",
                     qPrintable(QGuiApplication::platformName()));
    return xServer;
}

inline void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace previewphase
