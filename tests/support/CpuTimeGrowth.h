// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the processor time of a piece of work grows with the size of its input. A bound on the time
// itself holds only on a machine like the one it was set on: a faster one lets work in the square
// of its input pass. The ratio of the times of two sizes of one input holds on any machine: sixteen
// times the input costs about sixteen times as long when the work is linear in it, and 256 times
// when it is in its square. Processor time, which a loaded machine stretches far less than the
// wall clock; and the least of a few tries of each size, as a disturbance only ever adds time.
// Inside a virtual machine whose host is busy, the processor time also counts the moments the host
// took the processor away, so a try can come out several times too long: the bound between the
// two ratios leaves four times of room either way, and every size is tried five times.

#include <QString>

#include <algorithm>
#include <ctime>
#include <limits>

namespace cputime {

inline double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The processor time fn() takes.
template <typename Fn>
double secondsOf(Fn fn)
{
    const double start = processSeconds();
    fn();
    return processSeconds() - start;
}

// How many times larger the larger input is.
constexpr int kSizeFactor = 16;

// The least times of the work on the smaller and on the sixteen times larger input.
struct Growth {
    bool failed = false;  // the work went wrong on some try
    double smaller = std::numeric_limits<double>::max();
    double larger = std::numeric_limits<double>::max();
    double ratio() const { return larger / smaller; }
    QString describe() const
    {
        return QStringLiteral("%1 s, then %2 s for sixteen times the input: %3 times")
            .arg(smaller, 0, 'f', 4)
            .arg(larger, 0, 'f', 4)
            .arg(ratio(), 0, 'f', 2);
    }
};

// Below this a ratio of sixteen times the input is linear, with room for noise, caches and a busy
// host; work in the square of its input makes 256.
constexpr double kLinearRatioBound = 64.0;

// work(larger) runs the work on one input and returns the processor time of the part to be
// measured (what it prepares is not counted), or a negative value when it went wrong. The two
// sizes take turns, `tries` times each.
template <typename Work>
Growth growthOf(Work work, int tries = 5)
{
    Growth growth;
    for (int i = 0; i < tries; ++i) {
        for (const bool larger : {false, true}) {
            const double seconds = work(larger);
            if (seconds < 0) {
                growth.failed = true;
                return growth;
            }
            double &least = larger ? growth.larger : growth.smaller;
            least = std::min(least, seconds);
        }
    }
    return growth;
}

}  // namespace cputime
