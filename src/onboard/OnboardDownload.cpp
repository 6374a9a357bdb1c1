// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnboardDownload.h"

#include "LogCategories.h"
#include "OnboardCommands.h"
#include "RecordNumber.h"

// Both timers are single-shot: the answer timer waits for the keyboard's reply to a paced macro
// report and drives the resends, and the pause timer holds a plan's pause step before the download
// goes on.
OnboardDownload::OnboardDownload(QObject *parent)
    : QObject(parent)
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(kAnswerWaitMs);
    m_answerTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_answerTimer, &QTimer::timeout, this, &OnboardDownload::onAnswerTimeout);
    m_pauseTimer.setSingleShot(true);
    m_pauseTimer.setInterval(kPauseMs);
    m_pauseTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pauseTimer, &QTimer::timeout, this, &OnboardDownload::onPauseOver);
}

// Key codes are checked in both layers before any play mode is looked at, so a record for no key
// in the FN1 layer is reported ahead of a bad play mode in the Default layer.
OnboardDownload::PlanError OnboardDownload::checkRecords(const Snapshot &snapshot)
{
    // A record the key table would leave out is refused, not dropped: alone as beside good records.
    for (int layer = 0; layer < 2; ++layer) {
        if (!snapshot.unnumbered[layer].isEmpty()) {
            qCWarning(lcUi) << "on-board configuration refused: layer" << layer << "holds a record for key code"
                            << snapshot.unnumbered[layer].first() << ", which is no key";
            return PlanError::RecordForNoKey;
        }
        for (auto it = snapshot.records[layer].cbegin(); it != snapshot.records[layer].cend(); ++it) {
            // Code 0 marks a filler position, and fillers are in keyCodes, so a record under 0
            // must be refused by name rather than by the contains test.
            if (it.key() == 0 || !snapshot.keyCodes.contains(it.key())) {
                qCWarning(lcUi) << "on-board configuration refused: layer" << layer << "holds a record for key code"
                                << it.key() << ", which is no key of the layout";
                return PlanError::RecordForNoKey;
            }
        }
    }
    for (int layer = 0; layer < 2; ++layer) {
        for (int code : snapshot.keyCodes) {
            const auto it = snapshot.records[layer].constFind(code);
            // Only layout positions holding a record with record number 1 (a macro key) have a
            // play mode to check; fillers and positions without a record are skipped.
            if (code == 0 || it == snapshot.records[layer].constEnd() || recordNumber(it->operateType) != 1)
                continue;
            if (!onboardcmd::isValidPlayMode(*it)) {
                qCWarning(lcUi) << "on-board configuration refused: key" << code << "of layer" << layer
                                << "has play mode" << it->mode;
                return PlanError::BadPlayMode;
            }
        }
    }
    return PlanError::None;
}

// Adds the macro-slot limit to checkRecords, which is used alone where the number of macro keys is
// left to the download.
OnboardDownload::PlanError OnboardDownload::check(const Snapshot &snapshot)
{
    const PlanError recordsError = checkRecords(snapshot);
    if (recordsError != PlanError::None)
        return recordsError;
    // Macro keys are counted over both layers the way plan numbers them: 3 in Default and 2 in FN1
    // make 5, refused only when that exceeds kMacroSlots.
    int macroKeys = 0;
    for (int layer = 0; layer < 2; ++layer) {
        for (int code : snapshot.keyCodes) {
            const auto it = snapshot.records[layer].constFind(code);
            if (code != 0 && it != snapshot.records[layer].constEnd() && recordNumber(it->operateType) == 1)
                ++macroKeys;
        }
    }
    if (macroKeys > onboardcmd::kMacroSlots) {
        qCWarning(lcUi) << "on-board configuration refused:" << macroKeys << "macro keys, the keyboard holds"
                        << onboardcmd::kMacroSlots;
        return PlanError::TooManyMacros;
    }
    return PlanError::None;
}

// The whole step list is built before anything is sent; a failed check leaves m_steps empty and
// m_planError saying why.
bool OnboardDownload::plan(const Snapshot &snapshot)
{
    m_steps.clear();
    m_planError = check(snapshot);
    if (m_planError != PlanError::None)
        return false;

    // The macro number runs across both layers: with 2 Default macros, the first FN1 macro gets
    // number 2.
    int macroNumber = 0;
    for (int layer = 0; layer < 2; ++layer) {
        QByteArray entries;
        int packet = 0;
        for (int code : snapshot.keyCodes) {
            const auto it = snapshot.records[layer].constFind(code);
            const CustomKeyInfo *record = it == snapshot.records[layer].constEnd() ? nullptr : &*it;
            int number = 0;
            if (code != 0 && record && recordNumber(record->operateType) == 1) {
                number = macroNumber++;
                // The record's Value names its macro; a macro the layer file does not hold gives
                // no events here.
                const QList<MacroEventInfo> events = snapshot.macros[layer].value(QByteArray(record->Value));
                // A macro's paced reports are queued ahead of the key-table packet whose entry
                // refers to its number.
                for (const QByteArray &report : onboardcmd::macroReports(number, *record, events))
                    m_steps.append({report, true, false});
            }
            // Every layout position adds an entry, fillers and keys without a record included, so
            // the packets follow layout order.
            entries.append(onboardcmd::keyEntry(code, record, number));
            // A packet goes out when the buffer reaches kEntriesPerKeyReport * 4 bytes; packet
            // numbers restart at 0 for each layer.
            if (entries.size() == onboardcmd::kEntriesPerKeyReport * 4) {
                m_steps.append({onboardcmd::keyTableReport(layer, packet++, entries), false, false});
                entries.clear();
            }
        }
        // The shorter remainder is sent as the layer's last packet.
        if (!entries.isEmpty())
            m_steps.append({onboardcmd::keyTableReport(layer, packet, entries), false, false});
        if (layer == 0) {
            m_steps.append({QByteArray(), false, false,
                            "-------------------- ****** Download Over [ Default ] ****** --------------------"});
            m_steps.append({QByteArray(), false, false, ""});
        } else {
            m_steps.append({QByteArray(), false, false,
                            "-------------------- ****** Download Over [ FN1 ] ****** --------------------"});
        }
    }
    // A pause step separates the key tables from the empty macro reports; proceed stops there
    // until the pause timer fires.
    m_steps.append({QByteArray(), false, true});
    // The unused slots are filled with empty macro reports: with 5 macros used, slots 5 up to
    // kMacroSlots - 1 are emptied.
    for (int number = macroNumber; number < onboardcmd::kMacroSlots; ++number) {
        for (const QByteArray &report : onboardcmd::emptyMacroReports(number))
            m_steps.append({report, true, false});
    }
    return true;
}

// plan must come first; a call while running is ignored. m_answered starts true so the first paced
// report need not wait, and the count starts at -1 so that report logs as 0.
void OnboardDownload::start(const Sender &sender)
{
    if (m_running)
        return;
    m_sender = sender;
    m_next = 0;
    m_running = true;
    m_pausing = false;
    m_answered = true;
    m_sentPaced = false;
    m_resends = 0;
    m_lastPaced.clear();
    m_macroReportCount = -1;
    qCDebug(lcUi) << "-------------------------- *** Start Onboard Download *** --------------------------";
    proceed();
}

// A missing sender or a refused report ends the whole download as failed; the log line is chosen
// by the report's second byte.
bool OnboardDownload::send(const QByteArray &report)
{
    if (m_sender && m_sender(report))
        return true;
    if (report.at(1) == char(0x18))
        qCDebug(lcUi) << "USB serial port [Write keyboard Onboard-data] Failed ...";
    else
        qCDebug(lcUi) << "USB serial port [Write keyboard Macro-data list Failed ...";
    qCWarning(lcUi) << "on-board download: the device refused report" << Qt::hex << int(uint8_t(report.at(1)));
    finish(false);
    return false;
}

// Runs steps at once until it must wait: at a pause step, or at a paced report while the previous
// one is unanswered. Unpaced reports go out back to back.
void OnboardDownload::proceed()
{
    while (m_running && !m_pausing && m_next < m_steps.size()) {
        const Step &step = m_steps.at(m_next);
        if (step.pause) {
            m_pausing = true;
            m_pauseTimer.start();
            return;
        }
        if (step.report.isEmpty()) {
            qCDebug(lcUi).noquote() << step.logLine;
            ++m_next;
            continue;
        }
        if (step.paced) {
            // m_next stays on this step, so the answer's call to proceed sends it then.
            if (!m_answered)
                return;  // the answer to the previous macro report comes first
            m_lastPaced = step.report;
            m_answered = false;
            m_sentPaced = true;
            m_resends = 0;
            ++m_next;
            ++m_macroReportCount;
            qCDebug(lcUi) << "-------------------------- *** Onboard Download [Write 0x19 Send data] *** "
                             "--------------------------"
                          << m_macroReportCount;
            if (!send(step.report))
                return;
            // Started only after a successful send, since a failed send has already finished the
            // download.
            m_answerTimer.start();
            continue;
        }
        ++m_next;
        if (!send(step.report))
            return;
    }
    // Finishes only past the last step with any paced report answered; otherwise the answer's call
    // to proceed ends it.
    if (m_running && !m_pausing && m_next >= m_steps.size() && (m_answered || !m_sentPaced))
        finish(true);
}

// The keyboard's reply to a paced report: it clears the wait and resumes the steps.
void OnboardDownload::onMacroAnswer()
{
    qCDebug(lcUi) << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------"
                  << m_macroReportCount;
    if (!m_running)
        return;
    m_answered = true;
    m_resends = 0;
    m_answerTimer.stop();
    proceed();
}

void OnboardDownload::onReportNotWritten()
{
    if (!m_running)
        return;
    qCWarning(lcUi) << "on-board download: a report did not reach the keyboard";
    finish(false);
}

// The last paced report is resent up to kMaxResends times; a timeout after the last resend emits
// macroFailed and ends the download.
void OnboardDownload::onAnswerTimeout()
{
    if (!m_running || m_answered)
        return;
    if (m_resends == kMaxResends) {
        qCDebug(lcUi) << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
        emit macroFailed();
        finish(false);
        return;
    }
    ++m_resends;
    qCDebug(lcUi) << "-------------------------- *** Onboard Download [Retry] *** -------------------------- PkgNum:"
                  << int(uint8_t(m_lastPaced.at(2))) << "  index:" << int(uint8_t(m_lastPaced.at(4)));
    if (send(m_lastPaced))
        m_answerTimer.start();
}

// Steps past the pause step itself before going on.
void OnboardDownload::onPauseOver()
{
    if (!m_running)
        return;
    m_pausing = false;
    ++m_next;
    proceed();
}

void OnboardDownload::abort()
{
    if (m_running)
        finish(false);
}

// Both timers stop so that no pending timeout or pause acts after the end, the sender is dropped,
// and finished carries the result.
void OnboardDownload::finish(bool ok)
{
    m_running = false;
    m_pausing = false;
    m_answerTimer.stop();
    m_pauseTimer.stop();
    m_sender = nullptr;
    qCDebug(lcUi) << "-------------------------- *** End Onboard Download *** --------------------------" << ok;
    emit finished(ok);
}
