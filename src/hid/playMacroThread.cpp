// SPDX-License-Identifier: GPL-3.0-or-later
#include "playMacroThread.h"

#include "LogCategories.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "xmlInterface.h"

#include <QList>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Passed as sendType: a step is a key (the key code follows) or a mouse button (the button value
// follows).
constexpr int kSendKey = 0;
constexpr int kSendMouse = 1;

// Pairs a recorded mouse key code with the button value that is emitted and whether that code is
// the button's press (down 1) or its release (down 0).
struct MouseStep {
    const char *code;
    int button;
    int down;
};

// Left, right and middle button; the wheel and the side buttons are not played.
constexpr MouseStep kMouseSteps[] = {
    {"513", 1, 1}, {"514", 1, 0}, {"516", 2, 1}, {"517", 2, 0}, {"519", 4, 1}, {"520", 4, 0},
};

}  // namespace

playMacroThread::playMacroThread(QObject *parent)
    : QThread(parent)
{
}

playMacroThread::~playMacroThread()
{
    stopAndWait();
}

void playMacroThread::setProfileXml(xmlInterface *xml, const char *profilePath, int profileIndex)
{
    m_xml = xml;
    m_profilePath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_profileIndex = profileIndex;
}

// Stores the request under the lock, then works out whether to start or stop. A stop wakes a
// sleeping waitStep and joins the thread. For example, with mode 3 the first press finds
// m_toggleFlag false, so it starts and sets the flag. The second press finds it true, so it stops
// and clears it, and stopRequested then reports the end.
void playMacroThread::playMacro(int mode, int repeatNum, int macroIndex, int pressed)
{
    bool startPlay = false;
    bool stopPlay = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mode = mode;
        m_repeatNum = repeatNum;
        m_macroIndex = macroIndex;
        m_pressed = pressed;
        if (pressed) {
            if (mode == kMacroOnce || mode == kMacroRepeat || mode == kMacroHeld) {
                startPlay = true;
            } else if (mode == kMacroToggle) {
                stopPlay = m_toggleFlag;
                startPlay = !m_toggleFlag;
                m_toggleFlag = !m_toggleFlag;
            }
        } else {
            // A release stops only a held play. For the other modes it just records m_pressed as
            // 0.
            stopPlay = mode == kMacroHeld;
        }
        // m_abort is cleared only when a new play is about to start a stopped thread. The abort
        // from stopAndWait therefore does not block the next play, and a running play keeps it.
        if (startPlay && !isRunning())
            m_abort = false;
    }
    if (stopPlay) {
        m_wake.notify_all();
        waitForEnd();
    } else if (startPlay && !isRunning()) {
        start();
    }
}

// Clearing the toggle flag and m_pressed makes stopRequested true for modes 3 and 4 only. A once
// or repeat play is not cut, so this waits until it has played to its end.
void playMacroThread::endPlay()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_toggleFlag = false;
        m_pressed = 0;
    }
    m_wake.notify_all();
    waitForEnd();
}

// m_abort makes stopRequested true for every mode. It is also checked after each wait, so the step
// whose wait is cut is not sent.
void playMacroThread::stopAndWait()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abort = true;
        m_toggleFlag = false;
        m_pressed = 0;
    }
    m_wake.notify_all();
    waitForEnd();
}

int playMacroThread::playMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

// The parameters are read once under the lock, so later playMacro calls do not change a play that
// is already running.
void playMacroThread::run()
{
    int mode;
    int repeatNum;
    int macroIndex;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        mode = m_mode;
        repeatNum = m_repeatNum;
        macroIndex = m_macroIndex;
    }

    switch (mode) {
    case kMacroOnce:
        playMacroOnce(mode, macroIndex);
        break;
    case kMacroRepeat:
        // A count above kMaxRepeat is cut to it. A count of zero or less runs no pass.
        if (repeatNum > kMaxRepeat) {
            qCWarning(lcMacro) << "a macro's repeat count of" << repeatNum << "is played" << kMaxRepeat << "times";
            repeatNum = kMaxRepeat;
        }
        for (int pass = 0; pass < repeatNum; ++pass) {
            if (playMacroOnce(mode, macroIndex) == Pass::Stopped)
                break;
        }
        break;
    case kMacroToggle:
    case kMacroHeld:
        // Each pass reads and plays the macro again until the key's state asks for the end. A pass
        // that played steps loops straight on.
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (stopRequested(mode))
                    break;
            }
            ++m_loopPasses;
            // A macro without steps is looked for again after the shortest step time
            // instead of reading the file without pause until the stop.
            if (playMacroOnce(mode, macroIndex) == Pass::Empty)
                waitStep(mode, kMinimumDelayMs);
        }
        break;
    default:
        break;
    }
    m_end.finished();
}

// The thread's m_end.finished() and this wait are paired so that its last steps are ordered before
// the caller's.
void playMacroThread::waitForEnd()
{
    ThreadEnd::aboutToWait(this);
    wait();
    m_end.waited();
}

// The steps are read from the profile on every pass, so a toggled or held play picks up a changed
// macro on its next pass.
playMacroThread::Pass playMacroThread::playMacroOnce(int mode, int macroIndex)
{
    if (!m_xml || m_profilePath.isEmpty())
        return Pass::Empty;
    QList<MacroEventInfo> steps;
    m_xml->getBindMacroItems(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(),
                             QByteArray::number(macroIndex).constData(), &steps);
    if (steps.isEmpty())
        return Pass::Empty;
    // Extra steps are dropped on every pass, but the warning is logged only once in the thread's
    // life.
    if (steps.size() > kMaxSteps) {
        if (!m_limitsLogged)
            qCWarning(lcMacro) << "macro" << macroIndex << "has" << steps.size() << "steps; the first" << kMaxSteps
                               << "are played";
        m_limitsLogged = true;
        steps.erase(steps.begin() + kMaxSteps, steps.end());
    }

    for (const MacroEventInfo &step : qAsConst(steps)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (stopRequested(mode))
                return Pass::Stopped;
        }
        // Example: a recorded delay of 3 ms is 5 or less, so the wait is 10 ms. A delay of 200 ms
        // waits 200 ms. A delay above kMaxDelayMs waits kMaxDelayMs.
        const int delay = std::min<int>(recordNumber(recordText(step.delay).constData()), kMaxDelayMs);
        waitStep(mode, delay <= kShortDelayMs ? kMinimumDelayMs : delay);
        {
            // A stop during the wait lets this step out; only the end of the link's life does not.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Here only m_abort cancels the step. A toggle or held stop lets it out, and the check
            // at the top of the next step returns Stopped.
            if (m_abort)
                return Pass::Stopped;
        }

        const QByteArray type = recordText(step.type);
        // Only an operateExplain of exactly "down" is a press; any other text is a release.
        const bool down = std::strcmp(recordText(step.operateExplain).constData(), "down") == 0;
        // "key" is tested first, so a type containing both words plays as a key.
        if (type.contains("key")) {
            emit sigPlayMacroKeyDecSend(kSendKey, recordNumber(recordText(step.keyCode).constData()), down ? 1 : 0);
        } else if (type.contains("mouse")) {
            const QByteArray code = recordText(step.keyCode);
            for (const MouseStep &mouse : kMouseSteps) {
                // Both the code and the direction must match. For example, "514" with a release
                // emits button 1, down 0. "513" recorded as a release matches nothing, and any
                // unlisted code sends nothing.
                if ((mouse.down == 1) == down && code == mouse.code) {
                    emit sigPlayMacroKeyDecSend(kSendMouse, mouse.button, mouse.down);
                    break;
                }
            }
        }
    }
    return Pass::Played;
}

// Once and repeat plays end early only on m_abort.
bool playMacroThread::stopRequested(int mode) const
{
    if (m_abort)
        return true;
    if (mode == kMacroToggle)
        return !m_toggleFlag;
    if (mode == kMacroHeld)
        return m_pressed == 0;
    return false;
}

// Returns true when the full time has passed. The predicate is checked before sleeping, so a stop
// that was already requested returns at once. The counters update before the sleep, for the tests.
bool playMacroThread::waitStep(int mode, int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (milliseconds > m_longestStepWait)
        m_longestStepWait = milliseconds;
    ++m_stepWaits;  // under the lock: a caller that sees it takes the lock only once the wait sleeps
    return !m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return stopRequested(mode); });
}
