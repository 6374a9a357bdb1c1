// SPDX-License-Identifier: GPL-3.0-or-later
#include "mouseLightDealMain.h"

#include "LightButtonWatch.h"
#include "LightingCommands.h"
#include "LightSpeed.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "sendMouseLightUpdataThread.h"
#include "updateLightMainThreadAround.h"
#include "updateLightMainThreadLogo.h"
#include "updateLightMainThreadScroll.h"
#include "updateMouseLightMainThreadUI.h"

#include <QTimer>

#include <algorithm>

namespace {

// Divided by a zone's brightness level count to give its dark step: a brightness maximum of 4
// gives 5 levels and a step of 160 / 5 = 32.
constexpr int kDimRange = 160;
constexpr int kScrollCell = MouseEffectState::kScrollCell;
constexpr int kLogoCell = MouseEffectState::kLogoCell;
constexpr int kScrollLed = MouseEffectState::kScrollLed;
constexpr int kLogoLed = MouseEffectState::kLogoLed;
// The ledType numbers the code below tests: nextDpiColor walks the DPI colours only while the
// around zone runs this mode or scroll or logo runs kZoneDpiMode, and keyPressLight reacts only
// while the around zone runs kSpeedRespondMode.
constexpr int kAroundDpiMode = 7;
constexpr int kZoneDpiMode = 3;
constexpr int kSpeedRespondMode = 8;
// Shown on every around LED when a new around effect is applied. Its alpha of 180 matches the
// alpha shownCellColor gives the painted cells.
const QColor kLedBlank(0, 0, 0, 180);

// The maxima come from one byte of the mouse's reply.
int deviceMaximum(int value)
{
    // Clamps the byte to 0 .. 255, so 300 becomes 255 and -1 becomes 0.
    return std::clamp(value, 0, 255);
}

QColor shownCellColor(const LightCell &cell)
{
    // Effect cells hold 32-bit channels that may leave 0 .. 255, so each one is clamped before it
    // becomes a colour. For example red 300 and blue -20 show as 255 and 0.
    return QColor(std::clamp<int32_t>(cell.red, 0, 255), std::clamp<int32_t>(cell.green, 0, 255),
                  std::clamp<int32_t>(cell.blue, 0, 255), 180);
}

}  // namespace

// Binds the effect table once; every init and render call looks its entries up by the zone's
// current effect number.
mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
    , m_effects(mouseEffectTable())
{
    // Until an effect paints them, the LED colours that the preview and the device frames read are
    // opaque black.
    for (QColor &color : m_state.colors)
        color = QColor(0, 0, 0);

    // Every ticker is a child of this object and only paces slots that run in this thread. Each
    // zone's tick renders that zone's cells, the preview tick paints the buttons, and the send
    // tick streams one frame.
    m_frameSendThread = new sendMouseLightUpdataThread(this);
    connect(m_frameSendThread, &sendMouseLightUpdataThread::sigDviceUpdateAllMouseKeyColorSendKeyboardHid, this,
            &mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid);
    m_previewThread = new updateMouseLightMainThreadUI(this);
    // The preview ticker's single signal reaches three slots. Only the Around one paints, and it
    // paints every LED.
    connect(m_previewThread, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround);
    connect(m_previewThread, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll);
    connect(m_previewThread, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUILogo);
    m_aroundThread = new updateLightMainThreadAround(this);
    connect(m_aroundThread, &updateLightMainThreadAround::sigDviceUpdateMouseAroundColor, this,
            &mouseLightDealMain::onDviceUpdateMouseAroundColor);
    m_scrollThread = new updateLightMainThreadScroll(this);
    connect(m_scrollThread, &updateLightMainThreadScroll::sigDviceUpdateMouseScrollColor, this,
            &mouseLightDealMain::onDviceUpdateMouseScrollColor);
    m_logoThread = new updateLightMainThreadLogo(this);
    connect(m_logoThread, &updateLightMainThreadLogo::sigDviceUpdateMouseLogoColor, this,
            &mouseLightDealMain::onDviceUpdateMouseLogoColor);

    // Not started here; setLightSynchronize(true) starts it so the synchronisation report repeats.
    m_lightSyncTimer = new QTimer(this);
    connect(m_lightSyncTimer, &QTimer::timeout, this, &mouseLightDealMain::onSendLightSynchronize0x17Cmd);
}

// Stops the zone, preview and send tickers. The sync timer is stopped without the closing "off"
// report that setLightSynchronize(false) would send.
mouseLightDealMain::~mouseLightDealMain()
{
    stopAllLightThreads();
    m_lightSyncTimer->stop();
}

// ---------------------------------------------------------------------------------------
// Configuration

void mouseLightDealMain::setSpeedAndBrightnessMaxNum(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
                                                     int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax)
{
    m_aroundSpeedMax = deviceMaximum(aroundSpeedMax);
    // A maximum of N gives N + 1 levels, because level 0 counts too. A brightness maximum of 4
    // gives 5 levels and a map over 5 levels.
    m_aroundBrightnessLevels = deviceMaximum(aroundBrightnessMax) + 1;
    m_scrollSpeedMax = deviceMaximum(scrollSpeedMax);
    m_scrollBrightnessLevels = deviceMaximum(scrollBrightnessMax) + 1;
    m_logoSpeedMax = deviceMaximum(logoSpeedMax);
    m_logoBrightnessLevels = deviceMaximum(logoBrightnessMax) + 1;
    m_aroundBrightnessMap = LightColor::brightnessMap(m_aroundBrightnessLevels);
    m_scrollBrightnessMap = LightColor::brightnessMap(m_scrollBrightnessLevels);
    m_logoBrightnessMap = LightColor::brightnessMap(m_logoBrightnessLevels);
}

void mouseLightDealMain::enterRecord(Zone zone, const colorInfoData &config)
{
    // Starts from the around zone's target, level count, speed maximum and dark step, and the
    // switch swaps in the scroll or logo ones. Every case also keeps the record, so the config
    // getters return it.
    MouseZone *target = &m_state.around;
    int levels = m_aroundBrightnessLevels;
    int speedMax = m_aroundSpeedMax;
    int *darkStep = &m_aroundDarkStep;
    switch (zone) {
    case Zone::Around:
        m_aroundLightConfig = config;
        break;
    case Zone::Scroll:
        m_scrollLightConfig = config;
        target = &m_state.scroll;
        levels = m_scrollBrightnessLevels;
        speedMax = m_scrollSpeedMax;
        darkStep = &m_scrollDarkStep;
        break;
    case Zone::Logo:
        m_logoLightConfig = config;
        target = &m_state.logo;
        levels = m_logoBrightnessLevels;
        speedMax = m_logoSpeedMax;
        darkStep = &m_logoDarkStep;
        break;
    }
    // Any nonzero ledModeType counts as full colour.
    target->fullColor = config.ledModeType != 0;
    target->params = LightParams::fromColorInfo(config);
    // The guard keeps a division by zero away while the level count is 0, and the dark step then
    // keeps its earlier value. With 256 levels, from a maximum of 255, the integer division gives
    // a step of 0.
    if (levels > 0)
        *darkStep = kDimRange / levels;
    // Five speed levels only for a maximum of exactly 4; a speed outside the table takes its
    // nearest entry.
    const int interval = LightSpeed::sideTickInterval(speedMax, target->params.speed);
    // Only the chosen zone's ticker gets the new interval; it takes effect whether or not that
    // ticker is running now.
    switch (zone) {
    case Zone::Around:
        m_aroundThread->setInterval(interval);
        break;
    case Zone::Scroll:
        m_scrollThread->setInterval(interval);
        break;
    case Zone::Logo:
        m_logoThread->setInterval(interval);
        break;
    }
}

// Takes the new record first, because the blanking loop and the initialiser both need it. It then
// blanks every button LED and its colour, so LEDs the new effect leaves alone do not keep the old
// effect's colours.
void mouseLightDealMain::setAroundLightConfig(colorInfoData config)
{
    enterRecord(Zone::Around, config);
    const int count = buttonCount();
    for (int n = 0; n < count; ++n) {
        if (MouseLightButtonInterface *button = m_mouseLightButtons.at(n))
            button->setColor(kLedBlank);
        m_state.colors[n] = kLedBlank;
    }
    // The press shapes of the effect before are gone with it.
    m_pressMoving = false;
    // The initialiser fills and paints the cells before startZoneThreads marks all three zones and
    // the preview as running, so the first tick renders from the new cells.
    initAroundEffect();
    startZoneThreads();
}

// Re-initialises only the scroll cell. No ticker is started here, so the scroll effect renders
// only once an around apply has marked the zones running.
void mouseLightDealMain::setScrollLightConfig(colorInfoData config)
{
    enterRecord(Zone::Scroll, config);
    initScrollEffect();
}

void mouseLightDealMain::setLogoLightConfig(colorInfoData config)
{
    enterRecord(Zone::Logo, config);
    initLogoEffect();
}

// Updates the parameters, the dark step and the tick interval while leaving the cells alone, so
// the running effect goes on with its new speed and brightness.
void mouseLightDealMain::setAroundSpeedAndBrightness(colorInfoData config)
{
    enterRecord(Zone::Around, config);
}

void mouseLightDealMain::setScrollSpeedAndBrightness(colorInfoData config)
{
    enterRecord(Zone::Scroll, config);
}

void mouseLightDealMain::setLogoSpeedAndBrightness(colorInfoData config)
{
    enterRecord(Zone::Logo, config);
}

// Read by shownColor for the preview and the device frame. While it is off, the scroll LED shows
// the scroll effect's own cell colour.
void mouseLightDealMain::setScrollLinked(bool linked)
{
    m_scrollLinked = linked;
}

void mouseLightDealMain::setLogoLinked(bool linked)
{
    m_logoLinked = linked;
}

void mouseLightDealMain::setDpiColorList(const QList<QColor> &colors, int usingIndex)
{
    m_dpiColors = colors;
    // usingIndex counts from 1, so level 1 maps to index 0. A level of 0, or one past the list,
    // leaves an index that currentDpiColor answers with black.
    m_dpiColorIndex = usingIndex - 1;
    if (m_dpiColorIndex < 0 || m_dpiColorIndex >= m_dpiColors.size())
        qCDebug(lcLight) << "mouseLightDealMain: DPI level" << usingIndex << "of" << m_dpiColors.size()
                         << "colours; the DPI colour shows black";
}

QColor mouseLightDealMain::currentDpiColor() const
{
    // An index out of range, or an invalid colour, gives opaque black. A valid colour loses its
    // alpha and is returned opaque.
    if (m_dpiColorIndex < 0 || m_dpiColorIndex >= m_dpiColors.size())
        return QColor(0, 0, 0);
    const QColor &color = m_dpiColors.at(m_dpiColorIndex);
    return color.isValid() ? QColor(color.red(), color.green(), color.blue()) : QColor(0, 0, 0);
}

void mouseLightDealMain::setMouseLightButtons(const QList<MouseLightButtonInterface *> &buttons)
{
    // Keeps at most kLeds buttons, in page order. The watch sets a deleted button's slot to null,
    // so later paints and validity checks skip it rather than reach a deleted object.
    m_mouseLightButtons = buttons.mid(0, kLeds);
    // The watch object is made once and reused; each call hands it the new list to watch.
    if (!m_buttonWatch)
        m_buttonWatch = new LightButtonWatch(this);
    m_buttonWatch->watch(m_mouseLightButtons, [this](const MouseLightButtonInterface *gone) {
        for (MouseLightButtonInterface *&button : m_mouseLightButtons) {
            if (button == gone)
                button = nullptr;
        }
    });
    if (buttons.size() > kLeds)
        qCWarning(lcLight) << "mouseLightDealMain: the lighting page has" << buttons.size() << "LED buttons; the first"
                           << kLeds << "are lit";
    // The effects read the LED count from the shared state, so it is refreshed with every new
    // list.
    m_state.buttonCount = buttonCount();
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
    // A new transport gets its first failed write logged even if the one before was still failing.
    m_packetFailureLogged = false;
}

void mouseLightDealMain::setPreviewEnabled(bool enabled)
{
    m_previewEnabled = enabled;
    updateTickers();
}

void mouseLightDealMain::setPreviewShown(bool shown)
{
    // A repeated call changes nothing, so the tickers are left as they are.
    if (shown == m_previewShown)
        return;
    m_previewShown = shown;
    // A press's shapes stand still while nobody looks and go on when the view comes back.
    if (!shown)
        m_pressMoving = false;
    // The next preview tick paints the frame the effects stand at.
    updateTickers();
}

void mouseLightDealMain::clearAllLed()
{
    // Only the colour array is set to opaque black. The buttons and the cells keep their values
    // until the next paint or render.
    for (int n = 0; n < kLeds; ++n)
        m_state.colors[n] = QColor(0, 0, 0, 255);
}

// ---------------------------------------------------------------------------------------
// Effects

void mouseLightDealMain::refreshButtonState()
{
    const int count = buttonCount();
    m_state.buttonCount = count;
    // An LED counts as valid only if it has a button within the button count whose validStatus()
    // is 1. Nulled slots and LEDs past the count are invalid.
    for (int n = 0; n < kLeds; ++n) {
        const MouseLightButtonInterface *button = n < count ? m_mouseLightButtons.at(n) : nullptr;
        m_state.ledValid[n] = button && button->validStatus() == 1;
    }
}

void mouseLightDealMain::initAroundEffect()
{
    // The effect number is stored even when the table has no usable entry, and the around renderer
    // then finds no entry and does nothing.
    m_currentAroundEffect = m_state.around.params.ledType;
    const MouseAroundEffect *entry = m_effects.aroundEffect(m_currentAroundEffect);
    if (!entry || !entry->initialise)
        return;
    // The initialiser reads the LED validity and the DPI colour from the shared state, so both are
    // brought up to date first.
    refreshButtonState();
    m_state.dpiColor = currentDpiColor();
    entry->initialise(m_state);
    showAroundCells();
}

void mouseLightDealMain::initScrollEffect()
{
    m_currentScrollEffect = m_state.scroll.params.ledType;
    const MouseZoneEffect *entry = m_effects.zoneEffect(m_currentScrollEffect);
    if (!entry || !entry->initialise)
        return;
    m_state.dpiColor = currentDpiColor();
    // The zone initialisers take the cell index, so one entry serves both the scroll and the logo
    // zone.
    entry->initialise(m_state, kScrollCell);
    showZoneCell(kScrollCell, kScrollLed);
}

void mouseLightDealMain::initLogoEffect()
{
    m_currentLogoEffect = m_state.logo.params.ledType;
    const MouseZoneEffect *entry = m_effects.zoneEffect(m_currentLogoEffect);
    if (!entry || !entry->initialise)
        return;
    m_state.dpiColor = currentDpiColor();
    entry->initialise(m_state, kLogoCell);
    showZoneCell(kLogoCell, kLogoLed);
}

void mouseLightDealMain::showAroundCells()
{
    const int count = buttonCount();
    // Paints each around cell onto its button, if the button is still there, and into the colour
    // array that the preview and the device frames read.
    for (int n = 0; n < count; ++n) {
        const QColor color = shownCellColor(m_state.cells[n]);
        if (MouseLightButtonInterface *button = m_mouseLightButtons.at(n))
            button->setColor(color);
        m_state.colors[n] = color;
    }
}

void mouseLightDealMain::showZoneCell(int cell, int led)
{
    // A short definition file may have no button for the zone's LED.
    if (led >= buttonCount())
        return;
    // The colour goes to the zone's cell slot of the colour array, not to the LED's own slot, and
    // shownColor reads it back from there while the zone is unlinked.
    const QColor color = shownCellColor(m_state.cells[cell]);
    if (MouseLightButtonInterface *button = m_mouseLightButtons.at(led))
        button->setColor(color);
    m_state.colors[cell] = color;
}

void mouseLightDealMain::keyPressLight()
{
    // Presses count only while the around effect runs in the speed-respond mode, and only if its
    // table entry has a press handler.
    if (!m_aroundRunning || m_state.around.params.ledType != kSpeedRespondMode)
        return;
    const MouseAroundEffect *entry = m_effects.aroundEffect(kSpeedRespondMode);
    if (!entry || !entry->press)
        return;
    entry->press(m_state);
    // The first press of a run keeps a copy of the frame and wakes the around ticker, which then
    // ticks with no consumer until a render matches the copy.
    if (!m_pressMoving) {
        m_pressMoving = true;
        std::copy(std::begin(m_state.colors), std::end(m_state.colors), std::begin(m_settleColors));
        updateTickers();
    }
}

void mouseLightDealMain::nextDpiColor()
{
    if (!m_aroundRunning)
        return;
    // Returns unless the around zone runs kAroundDpiMode or the scroll or logo zone runs
    // kZoneDpiMode; an empty list also returns.
    if (m_state.around.params.ledType != kAroundDpiMode && m_state.scroll.params.ledType != kZoneDpiMode
        && m_state.logo.params.ledType != kZoneDpiMode)
        return;
    // The key walks the first five levels; a shorter list wraps at its end. Level 6 (the
    // sniper level) is not on the walk.
    const int cycle = std::min(int(m_dpiColors.size()), kDpiLevelsCycled);
    if (cycle == 0)
        return;
    // For a list of 3 colours, index 2 steps to 3 and wraps to 0. An index of -1, left by an
    // unusable level, steps to 0.
    ++m_dpiColorIndex;
    if (m_dpiColorIndex < 0 || m_dpiColorIndex >= cycle)
        m_dpiColorIndex = 0;
}

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    if (!m_aroundRunning)
        return;
    const MouseAroundEffect *entry = m_effects.aroundEffect(m_currentAroundEffect);
    if (!entry || !entry->render)
        return;
    // The dim factor and the DPI colour are set again on every tick, so brightness and DPI changes
    // show without a re-initialise.
    m_state.around.dimFactor = aroundDimFactor();
    m_state.dpiColor = currentDpiColor();
    entry->render(m_state);
    // A rendered frame equal to the copy means the press shapes have settled. Moving stops, and
    // updateTickers may then stop the ticker; otherwise the copy is renewed for the next tick.
    if (m_pressMoving) {
        if (std::equal(std::begin(m_state.colors), std::end(m_state.colors), std::begin(m_settleColors))) {
            m_pressMoving = false;
            updateTickers();
        } else {
            std::copy(std::begin(m_state.colors), std::end(m_state.colors), std::begin(m_settleColors));
        }
    }
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    if (!m_scrollRunning)
        return;
    const MouseZoneEffect *entry = m_effects.zoneEffect(m_currentScrollEffect);
    if (!entry || !entry->render)
        return;
    m_state.scroll.dimFactor = scrollDimFactor();
    m_state.dpiColor = currentDpiColor();
    entry->render(m_state, kScrollCell);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    if (!m_logoRunning)
        return;
    const MouseZoneEffect *entry = m_effects.zoneEffect(m_currentLogoEffect);
    if (!entry || !entry->render)
        return;
    m_state.logo.dimFactor = logoDimFactor();
    m_state.dpiColor = currentDpiColor();
    entry->render(m_state, kLogoCell);
}

// ---------------------------------------------------------------------------------------
// Tickers

// A zone's effect runs from its apply to a stop; its ticker ticks only while something takes
// the frames. A paused effect keeps its cells, so it goes on from the next step.
void mouseLightDealMain::updateTickers()
{
    // A zone ticker runs only while its effect is on and something takes its frames: the device
    // stream, or a preview that is both shown and enabled. The around ticker also runs while press
    // shapes move.
    const bool frames = m_frameSendThread->isRunning();
    const bool preview = m_previewShown && m_previewEnabled;
    // Press shapes cannot outlive their effect, so a stopped around zone drops them.
    if (!m_aroundRunning)
        m_pressMoving = false;
    m_aroundThread->setRunning(m_aroundRunning && (frames || preview || m_pressMoving));
    m_scrollThread->setRunning(m_scrollRunning && (frames || preview));
    m_logoThread->setRunning(m_logoRunning && (frames || preview));
    m_previewThread->setRunning(m_previewWanted && preview);
}

void mouseLightDealMain::startZoneThreads()
{
    // Every zone starts together with the preview. Whether a ticker really ticks is left to
    // updateTickers.
    m_aroundRunning = true;
    m_scrollRunning = true;
    m_logoRunning = true;
    m_previewWanted = true;
    updateTickers();
}

void mouseLightDealMain::stopAllLightThreads()
{
    m_aroundRunning = false;
    m_scrollRunning = false;
    m_logoRunning = false;
    m_previewWanted = false;
    // The send ticker stops with the effects. The sync timer keeps running until
    // setLightSynchronize(false).
    m_frameSendThread->setRunning(false);
    updateTickers();
}

void mouseLightDealMain::setHidSendThreadRunning(bool on)
{
    // Starting or stopping the stream changes whether the zones have a consumer, so the tickers
    // are checked again.
    m_frameSendThread->setRunning(on);
    updateTickers();
}

bool mouseLightDealMain::isAroundTicking() const
{
    // Reports whether the ticker ticks now, which can be false while the around effect counts as
    // running.
    return m_aroundThread->isRunning();
}

bool mouseLightDealMain::isScrollTicking() const
{
    return m_scrollThread->isRunning();
}

bool mouseLightDealMain::isLogoTicking() const
{
    return m_logoThread->isRunning();
}

bool mouseLightDealMain::isPreviewTicking() const
{
    return m_previewThread->isRunning();
}

bool mouseLightDealMain::isSendRunning() const
{
    return m_frameSendThread->isRunning();
}

int mouseLightDealMain::aroundTickInterval() const
{
    return m_aroundThread->intervalMs();
}

int mouseLightDealMain::scrollTickInterval() const
{
    return m_scrollThread->intervalMs();
}

int mouseLightDealMain::logoTickInterval() const
{
    return m_logoThread->intervalMs();
}

int mouseLightDealMain::aroundDimFactor() const
{
    // The zone's brightness is turned into a dim factor through its level map and dark step, and
    // each render passes it to the effect.
    return LightColor::dimFactor(m_aroundBrightnessMap, m_state.around.params.brightness, m_aroundDarkStep);
}

int mouseLightDealMain::scrollDimFactor() const
{
    return LightColor::dimFactor(m_scrollBrightnessMap, m_state.scroll.params.brightness, m_scrollDarkStep);
}

int mouseLightDealMain::logoDimFactor() const
{
    return LightColor::dimFactor(m_logoBrightnessMap, m_state.logo.params.brightness, m_logoDarkStep);
}

// ---------------------------------------------------------------------------------------
// Preview

QColor mouseLightDealMain::shownColor(int led) const
{
    // An unlinked logo or scroll LED shows its own zone's cell colour. A linked one shows the
    // colour held at its LED index, which the around cells set.
    if (led == kLogoLed && !m_logoLinked)
        return m_state.colors[kLogoCell];
    if (led == kScrollLed && !m_scrollLinked)
        return m_state.colors[kScrollCell];
    return m_state.colors[led];
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // Paints nothing while the around zone is stopped or the preview is disabled. The scroll and
    // logo slots below are empty, so this is the only painting slot.
    if (!m_aroundRunning || !m_previewEnabled)
        return;
    const int count = buttonCount();
    for (int n = 0; n < count; ++n)
        if (MouseLightButtonInterface *button = m_mouseLightButtons.at(n))
            button->setColor(shownColor(n));
}

// The Around preview shows every LED, the Scroll and Logo ones included.
void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll() {}

void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo() {}

// ---------------------------------------------------------------------------------------
// Streaming

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // A frame started while another is being built is dropped.
    if (m_frameBuildBusy)
        return;
    m_frameBuildBusy = true;
    // Three bytes per LED in red, green, blue order, sent in one report as zone 0, packet 0. The
    // colours come through shownColor, so the device gets the same linking as the preview.
    uint8_t bytes[3 * kLeds];
    for (int i = 0; i < kLeds; ++i) {
        const QColor color = shownColor(i);
        bytes[3 * i] = uint8_t(color.red());
        bytes[3 * i + 1] = uint8_t(color.green());
        bytes[3 * i + 2] = uint8_t(color.blue());
    }
    sendColorReport(0, 0, bytes, 3 * kLeds);
    m_frameBuildBusy = false;
}

void mouseLightDealMain::sendColorReport(uint8_t zone, uint8_t packetIndex, const uint8_t *bytes, int count)
{
    // A report asked for while another is being written is dropped. With no transport nothing is
    // written and nothing is logged.
    if (m_packetSendBusy)
        return;
    m_packetSendBusy = true;
    if (MainHidInterFace *transport = m_hidInterface.data()) {
        MainHidInterFace::Report report = LightingCommands::mouseColorFrame(zone, packetIndex, bytes, count);
        if (transport->writeLightData(report.data(), MainHidInterFace::kReportSize) < 0) {
            // Once per run of failures: a closed device would otherwise log every 30 ms.
            if (!m_packetFailureLogged)
                qCDebug(lcLight) << "USB serial port [Write mouse Color] Failed ...";
            // The flag stays set until a write succeeds, so a run of failures logs only once.
            m_packetFailureLogged = true;
        } else {
            m_packetFailureLogged = false;
        }
    }
    m_packetSendBusy = false;
}

int mouseLightDealMain::lightSyncIntervalMs() const
{
    // 0 when the timer is absent or not active.
    return m_lightSyncTimer && m_lightSyncTimer->isActive() ? m_lightSyncTimer->interval() : 0;
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    // Turning on sends the report at once and then every interval. Turning off stops the repeats
    // and sends one last report carrying the off state.
    if (on) {
        m_lightSynchronizeOn = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start(kLightSyncIntervalMs);
        return;
    }
    m_lightSynchronizeOn = false;
    if (m_lightSyncTimer->isActive())
        m_lightSyncTimer->stop();
    onSendLightSynchronize0x17Cmd();
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    MainHidInterFace *transport = m_hidInterface.data();
    if (!transport)
        return;
    // The report carries the current on or off flag, so the timer's repeats and the closing send
    // both use this one function.
    MainHidInterFace::Report report = LightingCommands::lightSynchronize(m_lightSynchronizeOn);
    if (!m_lightSynchronizeOn)
        qCDebug(lcLight) << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                            "------------------------------";
    if (transport->writeCommand(report.data(), MainHidInterFace::kReportSize) < 0)
        qCDebug(lcLight) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

// ---------------------------------------------------------------------------------------
// State

QColor mouseLightDealMain::ledColor(int index) const
{
    // Indexes outside the state's cell range give an invalid QColor, not black.
    return index >= 0 && index < MouseEffectState::kCells ? m_state.colors[index] : QColor();
}

const LightCell &mouseLightDealMain::cell(int index) const
{
    // Indexes outside the cell range get this shared default cell, so the caller always receives a
    // valid reference.
    static const LightCell none;
    if (index < 0 || index >= MouseEffectState::kCells)
        return none;
    return m_state.cells[index];
}
