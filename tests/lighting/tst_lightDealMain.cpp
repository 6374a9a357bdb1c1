// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightTestSupport.h"

#include <QtTest>

namespace {

// Builds the colour a test effect is expected to render: the key index fills the first channel,
// the frame modulo 256 the second and the third argument the third, all at alpha 200. For example,
// index 23 at frame 1 with 10 and factor 100 gives (23, 1, 10, 200).
QColor testKeyColor(int index, uint32_t frame, int red, int factor)
{
    const QColor plain(index, int(frame % 256), red, 200);
    QColor dimmed = plain.darker(factor);
    // Alpha is set back to 200 after darkening, so the dimmed and plain colours carry the same
    // alpha.
    dimmed.setAlpha(200);
    // Factor 100 returns the undimmed colour itself, so the brightest level compares exactly.
    return factor == 100 ? plain : dimmed;
}

}  // namespace

// Each private slot is run by QtTest, and a slot ending in _data supplies the rows its namesake
// fetches with QFETCH.
class LightDealMainTest : public QObject
{
    Q_OBJECT
private slots:
    void fullApplyBlanksTheKeysUnlessCustom_data();
    void fullApplyBlanksTheKeysUnlessCustom();
    void effectStartPaintsTheCells();
    void idsWithoutAnEffectNeitherStartNorRender_data();
    void idsWithoutAnEffectNeitherStartNorRender();
    void tickIntervals_data();
    void tickIntervals();
    void speedAndBrightnessOnlyKeepTheEffect();
    void musicalRhythm();
    void renderDimsByBrightness_data();
    void renderDimsByBrightness();
    void sideStrip();
    void sideButtonsBeyondSixtyAndNull();
    void preview();
    void keyPresses_data();
    void keyPresses();
    void ripplePresses();
    void customLighting();
    void clearAndModelFacts();
    void stoppedEngineRendersNothing();
};

// Id 13 has no effect, so a full apply paints every key (0, 0, 0, 250). Id 10 is Custom, which
// leaves the buttons as they were.
void LightDealMainTest::fullApplyBlanksTheKeysUnlessCustom_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("blanked");
    QTest::newRow("no effect") << 13 << true;
    QTest::newRow("custom") << 10 << false;
}

void LightDealMainTest::fullApplyBlanksTheKeysUnlessCustom()
{
    QFETCH(int, ledType);
    QFETCH(bool, blanked);
    FakeKeyboardView view;
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    // A marker colour on every button makes it visible whether the apply wrote to it.
    for (const auto &key : view.keys)
        key->setKeyColor(QColor(1, 2, 3, 4));
    engine.setKeyboardLightConfig(lightRecord(0, ledType));
    const QColor expected = blanked ? QColor(0, 0, 0, 250) : QColor(1, 2, 3, 4);
    for (int i = 0; i < lightDealMain::kKeys; ++i) {
        QCOMPARE(view.keys[size_t(i)]->getKeyColor(), expected);
        // With Custom, the engine's own colour array holds no colour at all, which shows as an
        // invalid QColor.
        if (blanked)
            QCOMPARE(engine.keyColor(i), QColor(0, 0, 0, 250));
        else
            QVERIFY(!engine.keyColor(i).isValid());
    }
    QCOMPARE(engine.currentKeyEffect(), ledType);
    // A full keyboard apply starts the key, side and preview tickers but not the send ticker, even
    // for an id with no effect.
    QVERIFY(engine.isKeyEffectRunning());
    QVERIFY(engine.isSideEffectRunning());
    QVERIFY(engine.isPreviewRunning());
    QVERIFY(!engine.isSendRunning());
    // One call stops all three tickers.
    engine.stopAllLightThreads();
    QVERIFY(!engine.isKeyEffectRunning() && !engine.isSideEffectRunning() && !engine.isPreviewRunning());
}

void LightDealMainTest::effectStartPaintsTheCells()
{
    FakeKeyboardView view;
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    engine.setKeyboardLightConfig(lightRecord(0, 0));
    // The test initialiser puts (row, column, 7) in every cell: the colours take it at full
    // alpha, the buttons transparent.
    QCOMPARE(engine.keyColor(3 * 22 + 5), QColor(3, 5, 7, 255));
    QCOMPARE(view.key(3, 5).getKeyColor(), QColor(3, 5, 7, 0));
    QCOMPARE(engine.keyCell(3, 5).level, 255);
    // The record is kept as given; its working copy is transformed.
    colorInfoData record = lightRecord(0, 0, 2, 1, 7);
    record.ledModeR = 999;
    engine.setKeyboardLightConfig(record);
    // keyboardLightConfig returns the record as stored, while keyboardLightParams is the
    // transformed working copy. That is why 999 and 7 survive only in the former.
    QCOMPARE(engine.keyboardLightConfig().ledModeR, 999);
    QCOMPARE(engine.keyboardLightConfig().ledDirection, 7);
    QCOMPARE(engine.keyboardLightParams().red, 255);
    QCOMPARE(engine.keyboardLightParams().direction, 1);
    QCOMPARE(engine.keyboardLightParams().brightness, 3);
    QVERIFY(!engine.isKeyboardFullColor());
    // ledModeType 1 alone switches the keyboard into full-colour mode.
    record.ledModeType = 1;
    engine.setKeyboardLightConfig(record);
    QVERIFY(engine.isKeyboardFullColor());
}

// Neither the test table nor the program's table has an entry for 13, -1 or 999.
void LightDealMainTest::idsWithoutAnEffectNeitherStartNorRender_data()
{
    QTest::addColumn<int>("ledType");
    QTest::newRow("13") << 13;
    QTest::newRow("-1") << -1;
    QTest::newRow("999") << 999;
}

void LightDealMainTest::idsWithoutAnEffectNeitherStartNorRender()
{
    QFETCH(int, ledType);
    lightDealMain engine(TestEffects::table());
    engine.setKeyboardLightConfig(lightRecord(0, ledType));
    // An explicit render call with no effect behind the id leaves the blanked colour in place.
    engine.onDviceUpdateAllKeyColor();
    for (int i = 0; i < lightDealMain::kKeys; ++i)
        QCOMPARE(engine.keyColor(i), QColor(0, 0, 0, 250));
    // The program's own table renders nothing for such an id either, and Static for 0.
    lightDealMain shipped;
    shipped.setKeyboardLightConfig(lightRecord(0, ledType));
    shipped.onDviceUpdateAllKeyColor();
    QCOMPARE(shipped.keyColor(0), QColor(0, 0, 0, 250));
    shipped.setKeyboardLightConfig(lightRecord(0, 0));
    shipped.onDviceUpdateAllKeyColor();
    QCOMPARE(shipped.keyColor(0), QColor(10, 20, 30, 180));
}

// Each row gives the key and side speed maxima, a speed, and the expected key and side tick
// intervals in milliseconds. With five levels (maximum 4), speed 0 gives 28 and speed 4 gives 8. A
// maximum of 3 gives the keys and the side different intervals (14 and 22). A speed of 30 yields
// the fastest interval, 8.
void LightDealMainTest::tickIntervals_data()
{
    QTest::addColumn<int>("keySpeedMax");
    QTest::addColumn<int>("sideSpeedMax");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("keyInterval");
    QTest::addColumn<int>("sideInterval");
    QTest::newRow("five levels, slowest") << 4 << 4 << 0 << 28 << 28;
    QTest::newRow("five levels, fastest") << 4 << 4 << 4 << 8 << 8;
    QTest::newRow("ten levels") << 9 << 9 << 5 << 17 << 17;
    QTest::newRow("maximum 3") << 3 << 3 << 3 << 14 << 22;
    QTest::newRow("speed beyond the table") << 4 << 9 << 30 << 8 << 8;
}

void LightDealMainTest::tickIntervals()
{
    QFETCH(int, keySpeedMax);
    QFETCH(int, sideSpeedMax);
    QFETCH(int, speed);
    QFETCH(int, keyInterval);
    QFETCH(int, sideInterval);
    lightDealMain engine(TestEffects::table());
    // The second and fourth arguments are the brightness maxima, held at 4 here.
    engine.setSpeedAndBrightnessMaxNum(keySpeedMax, 4, sideSpeedMax, 4);
    engine.setSideLightConfig(lightRecord(1, 0, 4, speed));
    engine.setKeyboardLightConfig(lightRecord(0, 0, 4, speed));
    QCOMPARE(engine.keyTickInterval(), keyInterval);
    QCOMPARE(engine.sideTickInterval(), sideInterval);
}

// A speed-and-brightness update retimes the ticker and changes the brightness, but neither
// restarts the effect nor repaints.
void LightDealMainTest::speedAndBrightnessOnlyKeepTheEffect()
{
    FakeKeyboardView view;
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    engine.setKeyboardLightConfig(lightRecord(0, 0, 4, 0));
    engine.onDviceUpdateAllKeyColor();
    const QColor before = engine.keyColor(7);
    // Stopping first lets the test check that the update does not start the ticker again.
    engine.stopAllLightThreads();
    const int paints = view.key(0, 7).paints;

    // Effect id 6 in this record is ignored. Speed 4 gives the fastest interval, 8, and brightness
    // 0 becomes 1 in the working copy.
    engine.setKeyboardSpeedAndBrightness(lightRecord(0, 6, 0, 4));
    QCOMPARE(engine.keyTickInterval(), 8);
    QCOMPARE(engine.keyboardLightParams().brightness, 1);
    QCOMPARE(engine.currentKeyEffect(), 0);  // the effect and its cells stay
    QCOMPARE(engine.keyColor(7), before);
    QCOMPARE(view.key(0, 7).paints, paints);
    QVERIFY(!engine.isKeyEffectRunning());  // and so does the tickers' state

    // Speed 1 on five levels gives 25. The side effect stays at -1, its value before any side
    // config, so id 3 is not taken from this record.
    engine.setSideSpeedAndBrightness(lightRecord(1, 3, 1, 1));
    QCOMPARE(engine.sideTickInterval(), 25);
    QCOMPARE(engine.currentSideEffect(), -1);
}

// Rhythm bars start on. Id 100 keeps a 14 ms tick at speeds 0 and 4 alike. In these rows,
// direction 3 turns the bars off, while directions 2 and 0 turn them back on.
void LightDealMainTest::musicalRhythm()
{
    lightDealMain engine(TestEffects::table());
    engine.setSpeedAndBrightnessMaxNum(4, 4, 4, 4);
    QVERIFY(engine.isRhythmBarsOn());
    engine.setKeyboardLightConfig(lightRecord(0, 100, 4, 0, 3));
    QCOMPARE(engine.keyTickInterval(), 14);
    QVERIFY(!engine.isRhythmBarsOn());
    engine.setKeyboardSpeedAndBrightness(lightRecord(0, 100, 4, 4, 2));
    QCOMPARE(engine.keyTickInterval(), 14);
    QVERIFY(engine.isRhythmBarsOn());
    engine.setKeyboardSpeedAndBrightness(lightRecord(0, 100, 4, 4, 0));
    QVERIFY(engine.isRhythmBarsOn());
}

// Before any maxima are set, the factor is 100 (no dimming). Otherwise brightness is clamped to
// the range from 0 to the maximum: 9 on a maximum of 4 acts as 4 (factor 100), and -5 acts as 0
// (factor 228).
void LightDealMainTest::renderDimsByBrightness_data()
{
    QTest::addColumn<bool>("maximaKnown");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("factor");
    QTest::newRow("before the maxima") << false << 0 << 0 << 100;
    QTest::newRow("max 4, brightest") << true << 4 << 4 << 100;
    QTest::newRow("max 4, dimmest") << true << 4 << 0 << 228;
    QTest::newRow("max 9, level 3") << true << 9 << 3 << 196;
    QTest::newRow("above the maximum") << true << 4 << 9 << 100;
    QTest::newRow("negative") << true << 4 << -5 << 228;
}

void LightDealMainTest::renderDimsByBrightness()
{
    QFETCH(bool, maximaKnown);
    QFETCH(int, brightnessMax);
    QFETCH(int, brightness);
    QFETCH(int, factor);
    lightDealMain engine(TestEffects::table());
    if (maximaKnown)
        engine.setSpeedAndBrightnessMaxNum(4, brightnessMax, 4, brightnessMax);
    engine.setKeyboardLightConfig(lightRecord(0, 0, brightness));
    // keyDimFactor is the percentage handed to QColor::darker.
    QCOMPARE(engine.keyDimFactor(), factor);
    // Two render calls make the frame number 2, which is what testKeyColor is given below.
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllKeyColor();
    // Indices 0, 17 and 131 are the first cell, an inner cell and row 5, column 21.
    for (int i : {0, 17, 131})
        QCOMPARE(engine.keyColor(i), testKeyColor(i, 2, 10, factor));
}

void LightDealMainTest::sideStrip()
{
    // The view gets 12 side buttons.
    FakeKeyboardView view(12);
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    // Id 13 blanks the side buttons to (0, 0, 0, 180). Entries beyond the 12 buttons are left at
    // their initial value.
    engine.setSideLightConfig(lightRecord(1, 13));
    // Blanked, and the arrays beyond the buttons keep their (0,0,0,0).
    QCOMPARE(view.sides[3]->color_, QColor(0, 0, 0, 180));
    QCOMPARE(engine.sideColor(3), QColor(0, 0, 0, 180));
    QCOMPARE(engine.sideColor(12), QColor(0, 0, 0, 0));

    // Starting side effect 0 writes (index, 1, 2) at alpha 0 to both the array and the button.
    engine.setSideLightConfig(lightRecord(1, 0));
    QCOMPARE(engine.currentSideEffect(), 0);
    QCOMPARE(engine.sideColor(4), QColor(4, 1, 2, 0));
    QCOMPARE(view.sides[4]->color_, QColor(4, 1, 2, 0));
    QVERIFY(!engine.isSideEffectRunning());  // the side ticker starts with the keys

    // Rendered only with the strip present and the tickers started.
    engine.onDviceUpdateAllSideLightColor();
    QCOMPARE(engine.sideColor(4), QColor(4, 1, 2, 0));
    // A keyboard config starts the tickers, but without the strip present the side render still
    // changes nothing.
    engine.setKeyboardLightConfig(lightRecord(0, 13));
    engine.onDviceUpdateAllSideLightColor();
    QCOMPARE(engine.sideColor(4), QColor(4, 1, 2, 0));
    engine.setSideLightPresent(true);
    engine.onDviceUpdateAllSideLightColor();
    // Once both conditions hold, side 4 renders as (204, 1, 3, 150).
    QCOMPARE(engine.sideColor(4), QColor(204, 1, 3, 150));
}

void LightDealMainTest::sideButtonsBeyondSixtyAndNull()
{
    // With 64 side buttons, the engine warns and uses only the first 60. A null entry at place 2
    // is accepted in the list.
    FakeKeyboardView view(64);
    lightDealMain engine(TestEffects::table());
    QList<SideLightButtonInterface *> list;
    for (const auto &side : view.sides)
        list << side.get();
    list[2] = nullptr;
    // ignoreMessage has to be registered before the call that emits the warning, or the warning
    // fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("64 side LEDs"));
    engine.setSideLightButtons(list);
    engine.setSideLightPresent(true);
    engine.setSideLightConfig(lightRecord(1, 0));
    engine.setKeyboardLightConfig(lightRecord(0, 13));
    engine.onDviceUpdateAllSideLightColor();
    engine.onDviceUpdateAllSideLightColorUI();
    // The last used button, 59, is painted, while 60 and 63 never are.
    QCOMPARE(view.sides[59]->color_, QColor(209, 1, 3, 150));
    QCOMPARE(view.sides[60]->paints, 0);
    QCOMPARE(view.sides[63]->paints, 0);
}

// UI pushes copy the rendered colours to the buttons only while preview is enabled.
void LightDealMainTest::preview()
{
    FakeKeyboardView view(5);
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    engine.setSideLightPresent(true);
    engine.setSideLightConfig(lightRecord(1, 0));
    engine.setKeyboardLightConfig(lightRecord(0, 0));
    engine.onDviceUpdateAllKeyColor();
    engine.onDviceUpdateAllSideLightColor();

    engine.setPreviewEnabled(false);
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    // With preview off, the buttons keep their start-up colours. Key (1, 1) shows (1, 1, 7, 0).
    QCOMPARE(view.key(1, 1).getKeyColor(), QColor(1, 1, 7, 0));
    QCOMPARE(view.sides[1]->color_, QColor(1, 1, 2, 0));

    engine.setPreviewEnabled(true);
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    // Key (1, 1) is index 23, rendered once, so testKeyColor(23, 1, 10, 100) gives (23, 1, 10,
    // 200).
    QCOMPARE(view.key(1, 1).getKeyColor(), QColor(23, 1, 10, 200));  // alpha as rendered
    QCOMPARE(view.sides[1]->color_, QColor(201, 1, 3, 150));

    // No preview of a stopped key effect, nor of a strip the device lacks.
    engine.setSideLightPresent(false);
    engine.stopAllLightThreads();
    for (const auto &key : view.keys)
        key->setKeyColor(Qt::white);
    view.sides[1]->color_ = Qt::white;
    engine.onDviceUpdateAllKeyColorUI();
    engine.onDviceUpdateAllSideLightColorUI();
    QCOMPARE(view.key(1, 1).getKeyColor(), QColor(Qt::white));
    QCOMPARE(view.sides[1]->color_, QColor(Qt::white));

    // A key position without a button is skipped.
    engine.keyButtons[0][0] = nullptr;
    engine.setKeyboardLightConfig(lightRecord(0, 0));
    engine.onDviceUpdateAllKeyColorUI();
    QCOMPARE(view.key(0, 1).getKeyColor(), QColor(0, 1, 7, 255));
    QCOMPARE(view.key(0, 0).getKeyColor(), QColor(Qt::white));
}

// Valid presses are rows 0 to 5 and columns 0 to 21. Anything outside, or any press while the
// ticker is stopped, marks no cell.
void LightDealMainTest::keyPresses_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("lit");
    QTest::newRow("inside") << 2 << 3 << true << true;
    QTest::newRow("corner") << 5 << 21 << true << true;
    QTest::newRow("row 6") << 6 << 3 << true << false;
    QTest::newRow("column 22") << 2 << 22 << true << false;
    QTest::newRow("negative") << -1 << -1 << true << false;
    QTest::newRow("ticker stopped") << 2 << 3 << false << false;
}

void LightDealMainTest::keyPresses()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, running);
    QFETCH(bool, lit);
    lightDealMain engine(TestEffects::table());
    // Under effect id 6, a press sets the pressed cell's step to 9.
    engine.setKeyboardLightConfig(lightRecord(0, 6));
    if (!running)
        engine.stopAllLightThreads();
    // The call goes through the KeyboardLightInterface base reference, the way the device link
    // reaches the engine.
    KeyboardLightInterface &input = engine;  // as the device link calls it
    input.keyPressLight(row, column);
    // Counting the cells with step 9 proves that a press marks exactly one cell, or none.
    int marked = 0;
    for (int r = 0; r < lightDealMain::kRows; ++r)
        for (int c = 0; c < lightDealMain::kColumns; ++c)
            marked += engine.keyCell(r, c).step == 9;
    QCOMPARE(marked, lit ? 1 : 0);
    if (lit)
        QCOMPARE(engine.keyCell(row, column).step, 9);
}

// Ripple presses fill a 20-place queue from the top down. The first press takes place 19 and moves
// the slot to 18.
void LightDealMainTest::ripplePresses()
{
    lightDealMain engine(TestEffects::table());
    engine.setKeyboardLightConfig(lightRecord(0, 8, 4, 2, 1));  // odd direction
    engine.keyPressLight(2, 4);
    QCOMPARE(int(engine.rippleQueue().columns[19]), 4);
    QCOMPARE(int(engine.rippleQueue().rows[19]), 2);
    // In this row, under effect 8, column 4 gets radius 17 and column 15 gets radius 15. Under
    // effect 16 the radius is 0.
    QCOMPARE(int(engine.rippleQueue().radii[19]), 17);
    QVERIFY(engine.rippleQueue().colors[19] < 7);
    QCOMPARE(int(engine.rippleQueue().slot), 18);
    engine.keyPressLight(1, 15);
    QCOMPARE(int(engine.rippleQueue().radii[18]), 15);

    lightDealMain fireworks(TestEffects::table());
    fireworks.setKeyboardLightConfig(lightRecord(0, 16, 4, 2, 1));
    fireworks.keyPressLight(2, 4);
    QCOMPARE(int(fireworks.rippleQueue().radii[19]), 0);
    // Twenty presses fill the queue, the next is dropped.
    for (int i = 1; i < 25; ++i)
        fireworks.keyPressLight(3, i % 22);
    QCOMPARE(int(fireworks.rippleQueue().slot), 0);
    QCOMPARE(int(fireworks.rippleQueue().columns[0]), 19);
}

// Listing custom keys switches the effect to Custom (10) and copies each listed button's colour
// into its cell at level 255. Null entries are passed over, and unlisted keys keep red 0.
void LightDealMainTest::customLighting()
{
    FakeKeyboardView view;
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    view.key(2, 2).setKeyColor(QColor(9, 8, 7, 6));
    view.key(4, 1).setKeyColor(QColor(1, 2, 3));
    engine.setCustomLightKeys({&view.key(2, 2), nullptr});
    QCOMPARE(engine.currentKeyEffect(), 10);
    QCOMPARE(engine.keyCell(2, 2).red, 9);
    QCOMPARE(engine.keyCell(2, 2).level, 255);
    QCOMPARE(engine.keyCell(4, 1).red, 0);
    QVERIFY(!engine.keyColor(22 * 2 + 2).isValid());  // Custom leaves the colours to its renderer

    // A button at row 9, column 40 lies outside the 6-by-22 matrix.
    FakeKeyButton outside(9, 40);
    outside.setKeyColor(Qt::red);
    engine.setCustomLightKeys({&outside});  // a button outside the matrix changes nothing

    // Applying from the keys reads every attached button. That is how (4, 1), which was never
    // listed, gets blue 3.
    engine.applyCustomLightFromKeys();
    QCOMPARE(engine.keyCell(4, 1).blue, 3);
    QCOMPARE(engine.keyCell(2, 2).green, 8);
    QCOMPARE(engine.currentKeyEffect(), 10);
    QCOMPARE(engine.keyboardLightConfig().ledType, 0);  // the record is not touched
}

void LightDealMainTest::clearAndModelFacts()
{
    lightDealMain engine(TestEffects::table());
    engine.setKeyboardLightConfig(lightRecord(0, 0));
    // Clearing zeroes every colour, alpha included.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    for (int i = 0; i < lightDealMain::kKeys; ++i)
        QCOMPARE(engine.keyColor(i), QColor(0, 0, 0, 0));

    // The lit-key count starts at 131. A key number of 84 gives 95, and 87 gives 107. An unknown
    // 60 is stored but leaves the count at 95.
    QCOMPARE(engine.litKeyCount(), 131);
    engine.setKeyNum(84);
    QCOMPARE(engine.litKeyCount(), 95);
    engine.setKeyNum(60);
    QCOMPARE(engine.litKeyCount(), 95);
    QCOMPARE(engine.keyNum(), 60);
    engine.setKeyNum(87);
    QCOMPARE(engine.litKeyCount(), 107);

    QVERIFY(!engine.isM252Chip());
    // A model string containing "m252" marks the chip, as in this row, while "NUC121" does not.
    engine.setDeviceModel(QStringLiteral("nuc-m252ke,01"));
    QVERIFY(engine.isM252Chip());
    engine.setDeviceModel(QStringLiteral("NUC121"));
    QVERIFY(!engine.isM252Chip());
}

void LightDealMainTest::stoppedEngineRendersNothing()
{
    FakeKeyboardView view;
    lightDealMain engine(TestEffects::table());
    view.attach(engine);
    engine.setPreviewShown(true);
    engine.setKeyboardLightConfig(lightRecord(0, 0));
    // Ticks run asynchronously, so the test polls for up to 5 seconds until both the engine and
    // the button show the rendered alpha 200.
    QTRY_VERIFY_WITH_TIMEOUT(engine.keyColor(0).alpha() == 200 && view.key(0, 0).getKeyColor().alpha() == 200, 5000);
    QThread::msleep(60);  // ticks wait in the queue: the stall is what is tried
    engine.stopAllLightThreads();
    // The colour and paint count at the moment of stopping must stay unchanged through the wait
    // and the stray render call below.
    const QColor atStop = engine.keyColor(0);
    const int paints = view.key(0, 0).paints;
    QTest::qWait(120);  // a span: a tick, which must not come, has its chance
    QCOMPARE(engine.keyColor(0), atStop);
    QCOMPARE(view.key(0, 0).paints, paints);
    engine.onDviceUpdateAllKeyColor();  // a stray call does nothing either
    QCOMPARE(engine.keyColor(0), atStop);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(LightDealMainTest)
#include "tst_lightDealMain.moc"
