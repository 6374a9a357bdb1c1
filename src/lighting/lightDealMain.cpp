// SPDX-License-Identifier: GPL-3.0-or-later
#include "lightDealMain.h"

#include "DeviceModels.h"
#include "KeyLightButtonInterface.h"
#include "KeyRhythmEffect.h"
#include "LightButtonWatch.h"
#include "LightingCommands.h"
#include "LightSpeed.h"
#include "LightTime.h"
#include "LogCategories.h"
#include "LoopbackAudio.h"
#include "LoopbackAudioFactory.h"
#include "MainHidInterFace.h"
#include "sendLightUpdataThread.h"
#include "SideLightButtonInterface.h"
#include "SideWaveSets.h"
#include "SpectrumAnalyser.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadSide.h"
#include "updateLightMainThreadUI.h"

#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// The ledType whose key colours come from the buttons: beginKeyEffect leaves the colours alone for
// it, and applyCustomLightFromKeys fills the cells.
constexpr int kCustomEffect = 10;
// The ledType whose key tick interval is fixed at LightSpeed::kMusicalRhythmInterval, and whose
// direction 2 or 3 turns the bars on or off.
constexpr int kMusicalRhythmEffect = 100;
// Each LED takes three payload bytes (red, green, blue), so a packet holds the payload maximum
// divided by three LEDs, rounded down.
constexpr int kLedsPerPacket = LightingCommands::kColorPayloadMax / 3;
// Shared out over the brightness levels to give the dark step: with 5 levels the step is 160 / 5 =
// 32.
constexpr int kDimRange = 160;
const QColor kKeyBlank(0, 0, 0, 250);
const QColor kSideBlank(0, 0, 0, 180);

// Models whose Musical Rhythm has 7 or 22 bands whatever the device page asks; none of ours.
const char *const rhythm7BandModels[] = {""};
const char *const rhythm22BandModels[] = {""};

// Takes arrays of exactly one code. Empty codes are skipped, so a one-entry list holding an empty
// code matches no model, an empty model name included.
bool listed(const char *const (&codes)[1], const QString &model)
{
    for (const char *code : codes)
        if (*code && model == QLatin1String(code))
            return true;
    return false;
}

// Cell channels are 32-bit and may lie outside a colour's range: -5 gives 0, 300 gives 255.
int channel(int32_t value)
{
    return std::clamp<int32_t>(value, 0, 255);
}

// beginKeyEffect calls this with alpha 255 for the stored key colours and with alpha 0 for the
// colours handed to the buttons.
QColor cellColor(const LightCell &cell, int alpha)
{
    return QColor(channel(cell.red), channel(cell.green), channel(cell.blue), alpha);
}

// The maxima come from one byte of the device's reply.
int deviceMaximum(int value)
{
    return std::clamp(value, 0, 255);
}

}  // namespace

lightDealMain::lightDealMain(QObject *parent)
    : lightDealMain(keyboardEffectTable(), parent)
{
}

lightDealMain::lightDealMain(const LightEffectTable &effects, QObject *parent)
    : QObject(parent)
    , m_effects(effects)
{
    for (QColor &color : m_side.colors)
        color = QColor(0, 0, 0, 0);

    // The four tickers are children of this object. None ticks until updateTickers or
    // setHidSendThreadRunning starts it, and each tick reaches the handler connected here.
    m_keyEffectThread = new updateLightMainThread(this);
    m_sideEffectThread = new updateLightMainThreadSide(this);
    m_previewThread = new updateLightMainThreadUI(this);
    m_frameSendThread = new sendLightUpdataThread(this);
    connect(m_keyEffectThread, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, &lightDealMain::onKeyTick);
    connect(m_sideEffectThread, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
            &lightDealMain::onSideTick);
    connect(m_previewThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onPreviewTick);
    connect(m_frameSendThread, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    // Not started here: setLightSynchronize starts and stops it.
    m_lightSyncTimer = new QTimer(this);
    connect(m_lightSyncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    // Sound-reactive lighting: the analyser is told 44100 Hz stereo 16-bit, which the capture
    // asks of the sound server.
    m_audioFormat.setSampleRate(44100);
    m_audioFormat.setChannelCount(2);
    m_audioFormat.setSampleSize(16);
    m_audioFormat.setCodec(QStringLiteral("audio/pcm"));
    m_audioFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_audioFormat.setSampleType(QAudioFormat::SignedInt);
    m_audioCapture = LoopbackAudioFactory::create();
    // Parented so that the capture is destroyed together with this object.
    m_audioCapture->setParent(this);
    connect(m_audioCapture, &LoopbackAudio::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    connect(m_audioCapture, &LoopbackAudio::sigCaptureEnded, this, &lightDealMain::onAudioCaptureEnded);
    // The string-based connection below and any queued delivery can only carry types registered
    // with the meta-object system.
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    m_spectrumAnalyser = new SpectrumAnalyser(this);
    // A SIGNAL/SLOT string connection fails at run time rather than at compile time, so the result
    // is checked and a failure ends the process.
    const bool connected = connect(m_spectrumAnalyser, SIGNAL(spectrumChanged(FrequencySpectrum)), this,
                                   SLOT(onSpectrumChanged(FrequencySpectrum)));
    if (!connected)
        qFatal("CHECKED_CONNECT failed: lightDealMain::lightDealMain");
    // Sized once, so each preview frame is copied into it without reallocating.
    m_previewFrame.resize(kKeys);
    // Runs only while updateAudioCapture has the capture active; each timeout retries a failed
    // start or follows a change of the default output.
    m_audioDeviceWatchTimer = new QTimer(this);
    m_audioDeviceWatchTimer->setInterval(kAudioWatchIntervalMs);
    connect(m_audioDeviceWatchTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
}

lightDealMain::~lightDealMain()
{
    // The watch is stopped first so that its timeout cannot start the capture again after the
    // capture has been stopped.
    m_audioDeviceWatchTimer->stop();
    m_audioCapture->stop();
    // This also runs updateTickers, which stops every ticker and, with no consumer left, turns the
    // audio capture off.
    stopAllLightThreads();
    m_lightSyncTimer->stop();
}

void lightDealMain::setKeyButtons(const QVector<KeyLightButtonInterface *> &buttons)
{
    // Flat index i maps to row i / kColumns and column i % kColumns, so i = kColumns + 2 is row 1,
    // column 2. Slots past the end of the list are null.
    for (int i = 0; i < kKeys; ++i)
        keyButtons[i / kColumns][i % kColumns] = i < buttons.size() ? buttons.at(i) : nullptr;
    if (!m_keyButtonWatch)
        m_keyButtonWatch = new LightButtonWatch(this);
    // The watch is made once and given the new list on each call. When a button is destroyed its
    // slot is nulled, so the later loops never call a destroyed button.
    m_keyButtonWatch->watch(buttons.mid(0, kKeys), [this](const KeyLightButtonInterface *gone) {
        for (int i = 0; i < kKeys; ++i) {
            if (keyButtons[i / kColumns][i % kColumns] == gone)
                keyButtons[i / kColumns][i % kColumns] = nullptr;
        }
    });
}

// ---------------------------------------------------------------------------------------
// Configuration

void lightDealMain::applyKeyboardRecord(const colorInfoData &record)
{
    m_keyboardLightConfig = record;
    m_key.fullColor = record.ledModeType != 0;
    m_key.params = LightParams::fromColorInfo(record);
    // Guards the division: while the level count is zero the dark step keeps its old value.
    if (m_keyboardBrightnessLevels > 0)
        m_keyboardDarkStep = kDimRange / m_keyboardBrightnessLevels;
    int interval = LightSpeed::keyTickInterval(m_keyboardSpeedMax, m_key.params.speed);
    if (m_key.params.ledType == kMusicalRhythmEffect) {
        interval = LightSpeed::kMusicalRhythmInterval;
        // Direction 2 turns the bars on and 3 turns them off; any other direction leaves the last
        // setting.
        if (m_key.params.direction == 2)
            m_rhythmBarsOn = true;
        else if (m_key.params.direction == 3)
            m_rhythmBarsOn = false;
    }
    m_keyEffectThread->setInterval(interval);
}

void lightDealMain::applySideRecord(const colorInfoData &record)
{
    m_sideLightConfig = record;
    m_side.fullColor = record.ledModeType != 0;
    m_side.params = LightParams::fromColorInfo(record);
    if (m_sideBrightnessLevels > 0)
        m_sideDarkStep = kDimRange / m_sideBrightnessLevels;
    m_sideEffectThread->setInterval(LightSpeed::sideTickInterval(m_sideSpeedMax, m_side.params.speed));
}

// A full apply: non-custom effects first blank every key. The custom effect keeps the button
// colours because applyCustomLightFromKeys reads them. Then the effect is set up and the tickers
// are reconsidered.
void lightDealMain::setKeyboardLightConfig(colorInfoData record)
{
    applyKeyboardRecord(record);
    if (m_key.params.ledType != kCustomEffect) {
        for (int i = 0; i < kKeys; ++i) {
            m_key.colors[i] = kKeyBlank;
            if (KeyLightButtonInterface *button = keyButtons[i / kColumns][i % kColumns])
                button->setKeyColor(kKeyBlank);
        }
    }
    initKeyEffect();
    startEffectThreads();
    startPreviewThread();
}

// Unlike the full apply, the effect is not set up again, so it goes on from its current frame with
// the new interval, and the new brightness takes effect at the next render.
void lightDealMain::setKeyboardSpeedAndBrightness(colorInfoData record)
{
    applyKeyboardRecord(record);
}

// Only the usable side buttons and their colour slots are blanked. The tickers are not started
// here; startEffectThreads does that.
void lightDealMain::setSideLightConfig(colorInfoData record)
{
    applySideRecord(record);
    const int count = usableSideButtonCount();
    for (int n = 0; n < count; ++n) {
        if (SideLightButtonInterface *button = m_sideLightButtons.at(n))
            button->setColor(kSideBlank);
        m_side.colors[n] = kSideBlank;
    }
    initSideEffect();
}

void lightDealMain::setSideSpeedAndBrightness(colorInfoData record)
{
    applySideRecord(record);
}

void lightDealMain::setSpeedAndBrightnessMaxNum(int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax,
                                                int sideBrightnessMax)
{
    m_keyboardSpeedMax = deviceMaximum(keyboardSpeedMax);
    // The device's maximum is the top of a 0-based range, so a maximum of 4 gives 5 levels. After
    // the clamp the count lies in 1..256, so the dark-step division always has a nonzero divisor.
    m_keyboardBrightnessLevels = deviceMaximum(keyboardBrightnessMax) + 1;
    m_sideSpeedMax = deviceMaximum(sideSpeedMax);
    m_sideBrightnessLevels = deviceMaximum(sideBrightnessMax) + 1;
    m_keyboardBrightnessMap = LightColor::brightnessMap(m_keyboardBrightnessLevels);
    m_sideBrightnessMap = LightColor::brightnessMap(m_sideBrightnessLevels);
}

void lightDealMain::setKeyNum(int keyNum)
{
    m_key.keyNum = keyNum;
    // Maps the layout's key count to the number of lit keys, for example 104 to 131. An unlisted
    // count leaves litKeyCount as it was.
    switch (keyNum) {
    case 61:
    case 62:
    case 63:
    case 65:
        m_key.litKeyCount = 74;
        break;
    case 68:
    case 69:
        m_key.litKeyCount = 79;
        break;
    case 82:
    case 84:
        m_key.litKeyCount = 95;
        break;
    case 83:
    case 87:
    case 88:
    case 91:
        m_key.litKeyCount = 107;
        break;
    case 98:
        m_key.litKeyCount = 113;
        break;
    case 104:
    case 108:
        m_key.litKeyCount = 131;
        break;
    default:
        break;
    }
}

void lightDealMain::setDeviceModel(const QString &text)
{
    // Case-insensitive substring match: any model text containing M252 sets the flag.
    m_key.m252Chip = text.contains(QLatin1String("M252"), Qt::CaseInsensitive);
}

void lightDealMain::setModelName(const QString &modelName)
{
    m_modelName = modelName;
    m_side.waveSet = SideWaveSets::forModel(modelName);
}

void lightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
    // A new transport has its first failed write logged again.
    m_packetFailureLogged = false;
}

void lightDealMain::setPreviewEnabled(bool enabled)
{
    m_previewEnabled = enabled;
    updateTickers();
}

void lightDealMain::setPreviewShown(bool shown)
{
    if (shown == m_previewShown)
        return;
    m_previewShown = shown;
    // Shapes that presses started move on while somebody looks; a view that goes leaves them
    // where they stand, and they go on from there when it comes back.
    if (!shown)
        m_keyShapesMoving = false;
    // The next preview tick paints the frame the effect stands at. (A view just shown may not
    // have handed its buttons over yet, so nothing is painted here.)
    updateTickers();
}

void lightDealMain::setSideLightPresent(bool present)
{
    m_sideLightPresent = present;
    updateTickers();
}

// The list is cut to kSideLeds; the warning below reports the full length it was given.
void lightDealMain::setSideLightButtons(const QList<SideLightButtonInterface *> &buttons)
{
    m_sideLightButtons = buttons.mid(0, kSideLeds);
    if (!m_sideButtonWatch)
        m_sideButtonWatch = new LightButtonWatch(this);
    // A destroyed button leaves a null in its slot, and every loop over the list skips null slots.
    m_sideButtonWatch->watch(m_sideLightButtons, [this](const SideLightButtonInterface *gone) {
        for (SideLightButtonInterface *&button : m_sideLightButtons) {
            if (button == gone)
                button = nullptr;
        }
    });
    if (buttons.size() > kSideLeds)
        qCWarning(lcLight) << "lightDealMain: the keyboard view has" << buttons.size() << "side LEDs; the first"
                           << kSideLeds << "are lit";
    updateSideStrip();
}

void lightDealMain::updateSideStrip()
{
    // ledCount is the number of buttons up to kSideLeds. A slot is valid only if it holds a button
    // whose status is 1, so null slots and slots past the count are invalid.
    m_side.ledCount = usableSideButtonCount();
    for (int n = 0; n < kSideLeds; ++n) {
        const SideLightButtonInterface *button = n < m_side.ledCount ? m_sideLightButtons.at(n) : nullptr;
        m_side.valid[n] = button && button->getValidStatus() == 1;
    }
}

void lightDealMain::setActive(bool active)
{
    m_active = active;
}

void lightDealMain::applyCustomLightFromKeys()
{
    // Each key that has a button takes that button's colour at alpha 255, with its other cell
    // fields zeroed. A key with no button keeps its cell.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (const KeyLightButtonInterface *button = keyButtons[row][column]) {
                const QColor color = button->getKeyColor();
                m_key.cells[row][column] = LightCell{color.red(), color.green(), color.blue(), 255, 0, 0, 0};
            }
        }
    }
    m_currentKeyEffect = kCustomEffect;
    m_keyFrame = 0;
    const KeyEffectEntry *entry = m_effects.keyEffect(kCustomEffect);
    if (entry && entry->initialise)
        entry->initialise(m_key);
    // For the custom effect this only records the effect: beginKeyEffect returns before touching
    // any colour.
    beginKeyEffect(kCustomEffect);
}

// Updates only the keys given. Null buttons and buttons whose position lies outside the grid are
// skipped, and the effect's initialiser is not run again.
void lightDealMain::setCustomLightKeys(const QList<KeyLightButtonInterface *> &buttons)
{
    for (const KeyLightButtonInterface *button : buttons) {
        if (!button)
            continue;
        const int row = button->getRow();
        const int column = button->getColumn();
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            continue;
        const QColor color = button->getKeyColor();
        m_key.cells[row][column] = LightCell{color.red(), color.green(), color.blue(), 255, 0, 0, 0};
    }
    m_keyFrame = 0;
    beginKeyEffect(kCustomEffect);
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    // Called when the capture starts or stops, so bars from sound taken before do not stay lit.
    for (QColor &color : m_key.colors)
        color = QColor(0, 0, 0, 0);
    qCDebug(lcLight) << "--------------------------------------- ************ "
                        "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                        "---------------------------------------";
}

void lightDealMain::initMusicalRhythm(int keyNum, int bandCount, double minFrequency, double maxFrequency)
{
    // A listed model forces its band count over the one asked for, before the checks below.
    if (listed(rhythm7BandModels, m_modelName))
        bandCount = 7;
    else if (listed(rhythm22BandModels, m_modelName))
        bandCount = 22;
    // The negated comparison also rejects a NaN frequency. A refused layout leaves the band
    // levels, the range and the column mapping exactly as they were.
    if (bandCount < 1 || bandCount > KeyRhythm::kMaxBands || !(maxFrequency > minFrequency)) {
        qCWarning(lcAudio) << "lightDealMain: Musical Rhythm refuses" << bandCount << "bands over" << minFrequency
                           << "to" << maxFrequency << "Hz; the last layout stays";
        return;
    }
    m_key.keyNum = keyNum;
    m_bandLevels = QVector<BandLevel>(bandCount);
    m_minFrequency = minFrequency;
    m_maxFrequency = maxFrequency;
    KeyRhythm::layoutBands(keyNum, bandCount, m_columnsPerBand, m_bandOfColumn);
    // QVector::value gives 0 for a column past the layout's end, so such columns fall in band 0.
    for (int column = 0; column < kColumns; ++column)
        m_key.rhythmBandOfColumn[column] = uint8_t(m_bandOfColumn.value(column));
    qCDebug(lcAudio) << "------------- Init [Musical Rhythm] Over ---------------";
}

void lightDealMain::setAudioCaptureRunning(bool running)
{
    m_audioCaptureRunning = running;
    // A stop clears the failure state, so a later start is tried at once and its first failure is
    // logged and signalled again.
    if (!running) {
        m_lastFailedStart.invalidate();
        m_captureFailureLogged = false;
    }
    updateAudioCapture();
}

// The capture and its analysis run only while the effect has someone who takes its frames: the
// device's stream or the preview on screen. Sound taken for nobody costs a thread's wake-ups
// and the spectrum's work. When a consumer comes back the capture starts again at once, or
// with the watch's next try after a start that failed a moment ago.
void lightDealMain::updateAudioCapture()
{
    // The consumers are the device's frame stream and a preview that is both shown and enabled;
    // the capture also has to be asked for.
    const bool consumer = m_frameSendThread->isRunning() || (m_previewShown && m_previewEnabled);
    const bool capture = m_audioCaptureRunning && consumer;
    // Acts only when the wanted state changes, so the many calls from updateTickers cost nothing
    // otherwise.
    if (capture == m_audioCaptureActive)
        return;
    m_audioCaptureActive = capture;
    if (capture) {
        // With the name cleared, the watch's first check records the current output instead of
        // taking it for a change of device.
        m_lastOutputDeviceName.clear();
        m_audioDeviceWatchTimer->start();
        // A capture that is still running is kept as it is.
        if (m_audioCapture->isRunning())
            return;
        clearLed_WaveFullColor_TabSaveUpdateAll();
        m_spectrumAnalyser->cancel();
        // A start that failed less than kCaptureRetryMs ago is left to the watch timer, which
        // tries again once that time has passed.
        if (!m_lastFailedStart.isValid() || m_lastFailedStart.elapsed() >= kCaptureRetryMs)
            startAudioCapture();
        return;
    }
    m_audioDeviceWatchTimer->stop();
    if (!m_audioCapture->isRunning())
        return;
    m_audioCapture->stop();
    m_spectrumAnalyser->cancel();
    // Sound buffered before the stop is dropped, so a later start does not analyse it.
    m_audioBuffer.clear();
    clearLed_WaveFullColor_TabSaveUpdateAll();
}

bool lightDealMain::isAudioWatchRunning() const
{
    return m_audioDeviceWatchTimer->isActive();
}

void lightDealMain::startAudioCapture()
{
    // A return of 0 counts as success; any other value counts as a failure.
    if (m_audioCapture->start() == 0) {
        m_captureFailureLogged = false;
        m_lastFailedStart.invalidate();
        return;
    }
    // Only the first failure in a run is logged and signalled. Each later failure only resets the
    // time, so the retries wait kCaptureRetryMs from the latest attempt.
    const bool first = !m_captureFailureLogged;
    if (first)
        qCWarning(lcAudio) << "lightDealMain: the loopback sound capture could not start; trying again every"
                           << kCaptureRetryMs / 1000 << "s";
    m_captureFailureLogged = true;
    m_lastFailedStart.start();
    if (first)
        emit sigAudioCaptureUnavailable();
}

void lightDealMain::onAudioCaptureEnded()
{
    qCDebug(lcAudio) << "lightDealMain: the loopback sound capture ended";
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    // Data that arrives after the capture was turned off is ignored.
    if (!m_audioCaptureActive)
        return;
    m_audioBuffer.append(data);
    // Analysis waits until the buffer holds strictly more than one block.
    if (m_audioBuffer.size() <= kAnalysisBlockBytes)
        return;
    // Only one in every kAnalysisEvery calls that find a full buffer is analysed. That call takes
    // the first block and drops everything else, so stale sound never queues up; on the other
    // calls the buffer just keeps growing.
    if (m_captureCallCounter == 0) {
        const QByteArray block = m_audioBuffer.left(kAnalysisBlockBytes);
        m_audioBuffer.clear();
        m_spectrumAnalyser->calculate(block, m_audioFormat);
        // Five or so a second while the effect runs, like a frame: only when asked for.
        qCDebug(lcAudioBlocks) << "-------------------------*** onSendCaptureAudioData [Runing Deal] "
                                  "***-------------------------";
    }
    if (++m_captureCallCounter >= kAnalysisEvery)
        m_captureCallCounter = 0;
}

int lightDealMain::bandIndexOf(double frequency) const
{
    const int bands = m_bandLevels.size();
    if (bands == 0)
        return -1;
    // Each band spans (max - min) / bands Hz. With 20 to 220 Hz in 10 bands each is 20 Hz wide, so
    // 65 Hz gives index 2.25, that is band 2. Anything outside the range gives -1.
    const double index = (frequency - m_minFrequency) / ((m_maxFrequency - m_minFrequency) / bands);
    return index >= 0 && index < bands ? int(index) : -1;
}

void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    if (!m_audioCaptureActive)
        return;
    // Set for the whole pass, so other code can tell that the band levels are being rebuilt.
    m_spectrumBusy = true;
    m_lastSpectrum = spectrum;
    // Every band starts at zero for each spectrum, so a band without bins this time reads silent.
    for (BandLevel &band : m_bandLevels)
        band = BandLevel();
    for (const FrequencySpectrum::Bin &bin : qAsConst(m_lastSpectrum)) {
        if (bin.frequency < m_minFrequency || bin.frequency >= m_maxFrequency)
            continue;
        const int band = bandIndexOf(bin.frequency);
        if (band < 0)
            continue;
        // A band takes the loudest bin inside it, and it is marked clipped if any of its bins was
        // clipped.
        m_bandLevels[band].value = std::max(m_bandLevels[band].value, bin.amplitude);
        m_bandLevels[band].clipped = m_bandLevels[band].clipped || bin.clipped;
    }
    updateRhythmBars();
    m_spectrumBusy = false;
}

void lightDealMain::updateRhythmBars()
{
    int first = 0;
    // Bands lie on consecutive columns. first advances even while the bars are off, so each band
    // keeps its columns: {2, 3, 2} columns per band start at columns 0, 2 and 5.
    for (int band = 0; band < m_bandLevels.size(); ++band) {
        const int columns = m_columnsPerBand.value(band);
        if (m_rhythmBarsOn && columns > 0)
            KeyRhythm::drawRhythmBar(m_key, KeyRhythm::level(m_bandLevels.at(band).value), first, columns);
        first += columns;
    }
}

void lightDealMain::onAudioOutputDevListChanging()
{
    // Checks only while the capture is wanted; the timer is stopped otherwise, but a timeout
    // already queued may still arrive.
    if (!m_audioCaptureActive)
        return;
    if (!m_audioCapture->isRunning()) {
        // A capture that ended or never started: start it, after a failed start once per while.
        if (!m_lastFailedStart.isValid() || m_lastFailedStart.elapsed() >= kCaptureRetryMs) {
            m_spectrumAnalyser->cancel();
            startAudioCapture();
        }
        return;
    }
    const QString name = m_audioCapture->defaultOutputName();
    // An empty name is ignored, so a momentary lookup failure is not taken for a change of device.
    if (name.isEmpty())
        return;
    // The first name after a start is only recorded. A different name later restarts the capture
    // so that it follows the new default output.
    m_outputDeviceChanged = !m_lastOutputDeviceName.isEmpty() && m_lastOutputDeviceName != name;
    if (m_outputDeviceChanged) {
        m_audioCapture->stop();
        m_spectrumAnalyser->cancel();
        startAudioCapture();
    }
    m_lastOutputDeviceName = name;
}

// ---------------------------------------------------------------------------------------
// Effects

void lightDealMain::initKeyEffect()
{
    // Recorded even when the table has no entry for it, so the render handlers find no entry and
    // draw nothing.
    m_currentKeyEffect = m_key.params.ledType;
    m_keyFrame = 0;
    // The shapes of the effect before are gone with it.
    m_keyShapesMoving = false;
    const KeyEffectEntry *entry = m_effects.keyEffect(m_currentKeyEffect);
    if (!entry || !entry->initialise)
        return;
    // The custom path runs its own initialiser after loading the button colours into the cells.
    if (m_currentKeyEffect == kCustomEffect) {
        applyCustomLightFromKeys();
        return;
    }
    entry->initialise(m_key);
    beginKeyEffect(m_currentKeyEffect);
}

void lightDealMain::initSideEffect()
{
    m_currentSideEffect = m_side.params.ledType;
    m_sideFrame = 0;
    // Refreshes the strip first, so the initialiser sees the current LED count and valid flags.
    updateSideStrip();
    const SideEffectEntry *entry = m_effects.sideEffect(m_currentSideEffect);
    if (!entry || !entry->initialise)
        return;
    entry->initialise(m_side);
    beginSideEffect(m_currentSideEffect);
}

// Called after an initialiser has filled the cells. Stored key colours become opaque; the buttons
// get the same colours at alpha 0.
void lightDealMain::beginKeyEffect(int ledType)
{
    m_currentKeyEffect = ledType;
    if (ledType == kCustomEffect)
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const LightCell &cell = m_key.cells[row][column];
            m_key.colors[row * kColumns + column] = cellColor(cell, 255);
            if (KeyLightButtonInterface *button = keyButtons[row][column])
                button->setKeyColor(cellColor(cell, 0));
        }
    }
}

// Side colours and side buttons both get alpha 0 here, unlike the keys.
void lightDealMain::beginSideEffect(int ledType)
{
    m_currentSideEffect = ledType;
    const int count = usableSideButtonCount();
    for (int n = 0; n < count; ++n) {
        const QColor color = cellColor(m_side.cells[n], 0);
        if (SideLightButtonInterface *button = m_sideLightButtons.at(n))
            button->setColor(color);
        m_side.colors[n] = color;
    }
}

void lightDealMain::keyPressLight(int row, int column)
{
    // Presses are ignored outside the grid or while no key effect runs.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns || !m_keyEffectRunning)
        return;
    const KeyEffectEntry *entry = m_effects.keyEffect(m_currentKeyEffect);
    if (!entry || !entry->press)
        return;
    entry->press(m_key, row, column);
    // The first press takes a snapshot of the colours, so keyShapesInFlight can tell when
    // rendering stops changing them. updateTickers then keeps the key ticker running even when
    // nothing else takes frames.
    if (!m_keyShapesMoving) {
        m_keyShapesMoving = true;
        std::copy(std::begin(m_key.colors), std::end(m_key.colors), std::begin(m_settleColors));
        updateTickers();
    }
}

bool lightDealMain::keyShapesInFlight() const
{
    // Ripples fill the queue from its last slot down, so that slot is taken while any is.
    if (!m_key.ripples.isFree(RippleQueue::kSlots - 1))
        return true;
    // While no ripple is queued, shapes count as moving only if the last render changed some key's
    // colour.
    return !std::equal(std::begin(m_key.colors), std::end(m_key.colors), std::begin(m_settleColors));
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    if (!m_keyEffectRunning)
        return;
    const KeyEffectEntry *entry = m_effects.keyEffect(m_currentKeyEffect);
    if (!entry || !entry->render)
        return;
    // Recomputed on every frame, so a brightness change shows at the next render. The frame
    // counter is pre-incremented, so the first render after a reset gets frame 1.
    m_key.dimFactor = keyDimFactor();
    entry->render(m_key, ++m_keyFrame);
    // A frame that still moves refreshes the snapshot. A frame equal to the one before, with no
    // ripple queued, ends the shapes, and updateTickers may then stop the key ticker if nobody
    // else takes frames.
    if (m_keyShapesMoving) {
        if (keyShapesInFlight()) {
            std::copy(std::begin(m_key.colors), std::end(m_key.colors), std::begin(m_settleColors));
        } else {
            m_keyShapesMoving = false;
            updateTickers();
        }
    }
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    // Side effects are rendered only while a side light is present.
    if (!m_sideEffectRunning || !m_sideLightPresent)
        return;
    const SideEffectEntry *entry = m_effects.sideEffect(m_currentSideEffect);
    if (!entry || !entry->render)
        return;
    m_side.dimFactor = sideDimFactor();
    entry->render(m_side, ++m_sideFrame);
}

// ---------------------------------------------------------------------------------------
// Tickers

// An effect is running (keyEffectRunning, sideEffectRunning) from its apply to a stop; it is
// stepped only while something takes the frames. A paused effect keeps its cells and frame
// count, so it goes on from the next step when a consumer comes back.
void lightDealMain::updateTickers()
{
    const bool frames = m_frameSendThread->isRunning();
    const bool preview = m_previewShown && m_previewEnabled;
    if (!m_keyEffectRunning)
        m_keyShapesMoving = false;
    // The preview ticker steps both effects itself whenever it runs, so neither effect's own
    // ticker runs beside it.
    const bool previewTicks = m_previewWanted && preview && (m_keyEffectRunning || m_sideEffectRunning);
    Stepper key = Stepper::Nobody;
    // Only the key effect counts moving shapes as a reason to tick; the side effect needs the
    // frame stream or the preview.
    if (m_keyEffectRunning)
        key = previewTicks ? Stepper::Preview
                           : (frames || preview || m_keyShapesMoving ? Stepper::Ticker : Stepper::Nobody);
    Stepper side = Stepper::Nobody;
    if (m_sideEffectRunning && m_sideLightPresent)
        side = previewTicks ? Stepper::Preview : (frames || preview ? Stepper::Ticker : Stepper::Nobody);
    // A preview that takes over from a ticker ticks at its grid's next point, not an interval on.
    const bool takesOver = (m_keyStepper == Stepper::Ticker && key == Stepper::Preview)
                           || (m_sideStepper == Stepper::Ticker && side == Stepper::Preview);
    // A non-empty result is the time up to which due steps must run now, after a hand-over from
    // the preview to a ticker.
    const auto keyDue = changeStepper(m_keyStepper, key, m_keyPace, m_keyEffectThread);
    const auto sideDue = changeStepper(m_sideStepper, side, m_sidePace, m_sideEffectThread);
    m_previewThread->setRunning(previewTicks,
                                takesOver ? LightTicker::Start::AtNextGridPoint : LightTicker::Start::AfterAnInterval);
    updateAudioCapture();
    // A step may change the tickers again (pressed shapes that settle), so the steps come last.
    if (keyDue)
        stepKeyEffectBy(*keyDue);
    if (sideDue)
        stepSideEffectBy(*sideDue);
}

std::optional<LightStepPace::Clock::time_point> lightDealMain::changeStepper(Stepper &current, Stepper next,
                                                                             LightStepPace &pace, LightTicker *ticker)
{
    // Returns nothing when the stepper stays the same, so repeated calls do not disturb the pace.
    if (next == current)
        return std::nullopt;
    const Stepper previous = current;
    current = next;
    const LightStepPace::Clock::duration interval = std::chrono::milliseconds(ticker->intervalMs());
    switch (next) {
    case Stepper::Nobody:
        ticker->setRunning(false);
        // Cleared, so the next start takes its first deadline afresh.
        pace.clear();
        return std::nullopt;
    case Stepper::Preview:
        // From the ticker the pace goes on as it stands; afresh the first step is an interval on.
        ticker->setRunning(false);
        // A hand-over from the ticker keeps the pace's deadline, so the preview goes on from where
        // the ticker stood.
        if (previous == Stepper::Nobody)
            pace.setDue(LightTime::now() + interval);
        return std::nullopt;
    case Stepper::Ticker:
        if (previous == Stepper::Nobody) {
            ticker->setRunning(true);
            // The pace's first deadline is the ticker's first tick.
            pace.setDue(ticker->nextTickDue());
            return std::nullopt;
        }
        // From the preview: the ticker's ticks take the steps due within half an interval of
        // them, from its grid's next point on; what is due before that comes now.
        ticker->setRunning(true, LightTicker::Start::AtNextGridPoint);
        // For example, with a 40 ms interval and the next grid point at 1000 ms, this gives 980
        // ms: steps due by then run now, and the tick at 1000 ms takes those due up to 1020 ms, as
        // onKeyTick reaches half an interval past its tick.
        return ticker->nextTickDue() - interval / 2;
    }
    return std::nullopt;
}

bool lightDealMain::isKeyTicking() const
{
    return m_keyStepper != Stepper::Nobody;
}

bool lightDealMain::isSideTicking() const
{
    return m_sideStepper != Stepper::Nobody;
}

bool lightDealMain::isPreviewTicking() const
{
    return m_previewThread->isRunning();
}

void lightDealMain::onKeyTick()
{
    // Steps up to half an interval past the tick's deadline, so a step whose deadline lies just
    // after the tick is taken by this tick instead of waiting a whole interval: a tick due at 1000
    // ms with a 40 ms interval takes steps due by 1020 ms.
    stepKeyEffectBy(m_keyEffectThread->tickDue() + std::chrono::milliseconds(m_keyEffectThread->intervalMs()) / 2);
}

void lightDealMain::onSideTick()
{
    stepSideEffectBy(m_sideEffectThread->tickDue() + std::chrono::milliseconds(m_sideEffectThread->intervalMs()) / 2);
}

void lightDealMain::onPreviewTick()
{
    // Steps only the effects whose stepper is the preview, up to now, then paints both effects
    // from their current colours.
    const LightStepPace::Clock::time_point now = LightTime::now();
    if (m_keyStepper == Stepper::Preview)
        stepKeyEffectBy(now);
    if (m_sideStepper == Stepper::Preview)
        stepSideEffectBy(now);
    onDviceUpdateAllKeyColorUI();
    onDviceUpdateAllSideLightColorUI();
}

// Each effect steps at its own ticker's interval, whoever steps it. A GUI thread that was held
// up makes up a few steps, not an unbounded burst.
void lightDealMain::stepKeyEffectBy(LightStepPace::Clock::time_point time)
{
    stepEffectBy(m_keyPace, *m_keyEffectThread, time, &lightDealMain::onDviceUpdateAllKeyColor);
}

void lightDealMain::stepSideEffectBy(LightStepPace::Clock::time_point time)
{
    stepEffectBy(m_sidePace, *m_sideEffectThread, time, &lightDealMain::onDviceUpdateAllSideLightColor);
}

void lightDealMain::stepEffectBy(LightStepPace &pace, const LightTicker &ticker, LightStepPace::Clock::time_point time,
                                 void (lightDealMain::*step)())
{
    // The pace is given the ticker's interval at this moment, so an interval change takes effect
    // from the next step. kCatchUpMs is passed as the limit on catching up.
    const int steps = pace.takeDueBy(time, std::chrono::milliseconds(ticker.intervalMs()), LightTime::now(),
                                     std::chrono::milliseconds(kCatchUpMs));
    for (int n = 0; n < steps; ++n)
        (this->*step)();
}

void lightDealMain::startEffectThreads()
{
    // Marks both effects as running; whether anything actually ticks is left to updateTickers.
    m_keyEffectRunning = true;
    m_sideEffectRunning = true;
    updateTickers();
}

void lightDealMain::startPreviewThread()
{
    m_previewWanted = true;
    updateTickers();
}

// Everything stops in one change: a preview stopped on its own would hand the effects it steps
// to their tickers, which make the steps due by then, just before they stop too.
void lightDealMain::stopAllLightThreads()
{
    m_previewWanted = false;
    m_keyEffectRunning = false;
    m_sideEffectRunning = false;
    // Stopped before updateTickers, so the frame stream reads as gone and no ticker or capture is
    // kept for it.
    m_frameSendThread->setRunning(false);
    updateTickers();
}

void lightDealMain::setHidSendThreadRunning(bool on)
{
    m_frameSendThread->setRunning(on);
    // The frame stream is a consumer, so both the tickers and the capture are reconsidered.
    updateTickers();
}

bool lightDealMain::isSendRunning() const
{
    return m_frameSendThread->isRunning();
}

int lightDealMain::keyTickInterval() const
{
    return m_keyEffectThread->intervalMs();
}

int lightDealMain::sideTickInterval() const
{
    return m_sideEffectThread->intervalMs();
}

int lightDealMain::keyDimFactor() const
{
    // The factor comes from the brightness map, the record's brightness and the dark step derived
    // from the level count.
    return LightColor::dimFactor(m_keyboardBrightnessMap, m_key.params.brightness, m_keyboardDarkStep);
}

int lightDealMain::sideDimFactor() const
{
    return LightColor::dimFactor(m_sideBrightnessMap, m_side.params.brightness, m_sideDarkStep);
}

// ---------------------------------------------------------------------------------------
// Preview

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    if (!m_keyEffectRunning || !m_previewEnabled)
        return;
    // A view that takes the frame whole gets it in one call, the changed keys together.
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&lightDealMain::sigKeyLightFrame);
    if (isSignalConnected(frameSignal)) {
        std::copy(std::begin(m_key.colors), std::end(m_key.colors), m_previewFrame.begin());
        emit sigKeyLightFrame(m_previewFrame);
        return;
    }
    // Without a frame receiver, each key that has a button is painted one by one.
    for (int i = 0; i < kKeys; ++i)
        if (KeyLightButtonInterface *button = keyButtons[i / kColumns][i % kColumns])
            button->setKeyColor(m_key.colors[i]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideEffectRunning || !m_sideLightPresent || !m_previewEnabled)
        return;
    const int count = usableSideButtonCount();
    for (int n = 0; n < count; ++n)
        if (SideLightButtonInterface *button = m_sideLightButtons.at(n))
            button->setColor(m_side.colors[n]);
}

int lightDealMain::usableSideButtonCount() const
{
    // The side strip never uses more than kSideLeds buttons, however many the view has.
    return std::min(int(m_sideLightButtons.size()), int(kSideLeds));
}

// ---------------------------------------------------------------------------------------
// Streaming

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    sendLightFrames();
}

int lightDealMain::sideFrameLedCount() const
{
    // The number of side LEDs in a frame depends on the model; sendLightFrames caps it at
    // kSideLeds.
    return models::sideFrameLeds(m_modelName);
}

void lightDealMain::sendLightFrames()
{
    // A call made while a frame is being built, for example one that re-enters from a write, is
    // dropped rather than interleaving its packets.
    if (m_frameBuildBusy)
        return;
    m_frameBuildBusy = true;
    // Zone 0 carries the keys and zone 1 the side LEDs.
    sendZoneFrame(0, m_key.colors, kKeys);
    sendZoneFrame(1, m_side.colors, std::min(sideFrameLedCount(), int(kSideLeds)));
    m_frameBuildBusy = false;
}

void lightDealMain::sendZoneFrame(uint8_t zone, const QColor *colors, int count)
{
    uint8_t bytes[LightingCommands::kColorPayloadMax];
    uint8_t packet = 0;
    // With 20 LEDs per packet, 131 LEDs go out as packets 0 to 6, the last carrying 11 LEDs in 33
    // bytes. A count of 0 sends no packet.
    for (int first = 0; first < count; first += kLedsPerPacket, ++packet) {
        const int leds = std::min(kLedsPerPacket, count - first);
        for (int i = 0; i < leds; ++i) {
            const QColor &color = colors[first + i];
            bytes[3 * i] = uint8_t(color.red());
            bytes[3 * i + 1] = uint8_t(color.green());
            bytes[3 * i + 2] = uint8_t(color.blue());
        }
        sendColorPacket(zone, packet, bytes, 3 * leds);
    }
}

void lightDealMain::sendColorPacket(uint8_t zone, uint8_t packetIndex, const uint8_t *bytes, int count)
{
    // A re-entered send is dropped. With no transport nothing is written, and the failure flag
    // stays as it was.
    if (m_packetSendBusy)
        return;
    m_packetSendBusy = true;
    if (MainHidInterFace *transport = m_hidInterface.data()) {
        MainHidInterFace::Report report = LightingCommands::colorFrame(zone, packetIndex, bytes, count);
        if (transport->writeLightData(report.data(), MainHidInterFace::kReportSize) < 0) {
            // Once per run of failures: a closed device would otherwise log every 30 ms.
            if (!m_packetFailureLogged)
                qCDebug(lcLight) << "USB serial port [Write keyboard Color] Failed ...";
            m_packetFailureLogged = true;
        } else {
            m_packetFailureLogged = false;
        }
    }
    m_packetSendBusy = false;
}

int lightDealMain::lightSyncIntervalMs() const
{
    // Reads 0 while synchronisation is off.
    return m_lightSyncTimer && m_lightSyncTimer->isActive() ? m_lightSyncTimer->interval() : 0;
}

void lightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        // The flag is set before the first command, so that command already asks for
        // synchronisation; the timer then repeats it every kLightSyncIntervalMs.
        m_lightSynchronizeOn = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start(kLightSyncIntervalMs);
        return;
    }
    if (m_lightSyncTimer->isActive())
        m_lightSyncTimer->stop();
    // The timer stops first, then one last command with the flag cleared tells the device to leave
    // synchronisation.
    m_lightSynchronizeOn = false;
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    MainHidInterFace *transport = m_hidInterface.data();
    // Nothing is sent without a transport, and nothing is logged either.
    if (!transport)
        return;
    MainHidInterFace::Report report = LightingCommands::lightSynchronize(m_lightSynchronizeOn);
    if (transport->writeCommand(report.data(), MainHidInterFace::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qCDebug(lcLight) << "------------------------------ *** USB serial port [ Into Light Synchronous ] "
                            "Successful ...";
}

// ---------------------------------------------------------------------------------------
// State

const LightCell &lightDealMain::keyCell(int row, int column) const
{
    // A position outside the grid reads a shared default cell instead of memory outside the array.
    static const LightCell none;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return none;
    return m_key.cells[row][column];
}

QColor lightDealMain::keyColor(int index) const
{
    // An index outside the keys gives an invalid QColor.
    return index >= 0 && index < kKeys ? m_key.colors[index] : QColor();
}

const LightCell &lightDealMain::sideCell(int index) const
{
    static const LightCell none;
    // An index outside the strip reads a shared default cell.
    if (index < 0 || index >= kSideLeds)
        return none;
    return m_side.cells[index];
}

QColor lightDealMain::sideColor(int index) const
{
    return index >= 0 && index < kSideLeds ? m_side.colors[index] : QColor();
}
