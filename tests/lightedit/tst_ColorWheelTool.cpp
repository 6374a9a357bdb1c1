// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting settings panel on real profile files made through the store: the records it adds,
// what a load shows and stores, the guards of a live change, the wheel, the fields, OK, the
// swatches, the theme and the OK and Cancel buttons in each language. A write is seen by the file's inode: every save
// replaces the file.

#include "BasicColorArea.h"
#include "BasicColorItem.h"
#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "FileWatch.h"
#include "SliderToolArea.h"
#include "SVColorArea.h"
#include "ThemeStyleSheets.h"
#include "xmlInterface.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using Record = QList<int>;
// Record is QList<int>. This lets it serve as a column type in QTest::addColumn<Record> and
// QFETCH, and lets QCOMPARE compare whole records number by number.
Q_DECLARE_METATYPE(Record)

namespace {

// Flattens a light item into fourteen numbers in a fixed order: zone, effect, brightness, speed,
// ledModeR/G/B, ledBgR/G/B, direction, ledModeType, ledOpenOrClose, ledUpdate. The tests index
// records by this order, for example r[1] for the effect, r[2] for brightness, r[3] for speed,
// r[4] to r[6] for the colour the fields show, and r[11] for what the full-colour box follows.
Record fieldsOf(const colorInfoData &d)
{
    return {d.ledKeyboardOrSide, d.ledType,     d.ledBrightness,  d.ledSpeed, d.ledModeR,
            d.ledModeG,          d.ledModeB,    d.ledBgR,         d.ledBgG,   d.ledBgB,
            d.ledDirection,      d.ledModeType, d.ledOpenOrClose, d.ledUpdate};
}

// The inverse of fieldsOf: index i of the record goes to the field that fieldsOf reads at i, so
// those fourteen fields survive a round trip. The record must hold at least fourteen numbers. Any
// field outside the fourteen keeps what colorInfoData's default construction gives it.
colorInfoData recordOf(const Record &r)
{
    colorInfoData d;
    d.ledKeyboardOrSide = r[0];
    d.ledType = r[1];
    d.ledBrightness = r[2];
    d.ledSpeed = r[3];
    d.ledModeR = r[4];
    d.ledModeG = r[5];
    d.ledModeB = r[6];
    d.ledBgR = r[7];
    d.ledBgG = r[8];
    d.ledBgB = r[9];
    d.ledDirection = r[10];
    d.ledModeType = r[11];
    d.ledOpenOrClose = r[12];
    d.ledUpdate = r[13];
    return d;
}

// A profile file with profiles 1 and 2 of a keyboard (0) or the mouse (1).
struct Profile {
    // Declared before path because members are built in declaration order and path's initializer
    // asks dir for the file name. The directory and the profile file inside it go away when the
    // Profile is destroyed.
    QTemporaryDir dir;
    // The file name in the local 8-bit encoding, because the xmlInterface calls take const char*.
    // bytes() decodes it back with fromLocal8Bit.
    QByteArray path;
    xmlInterface xml;

    // Builds an empty store file, then profiles "1" and "2" of the given device type. Panels are
    // opened on one of these two indices; index 7 is used elsewhere as a profile the file does not
    // hold.
    explicit Profile(int deviceType)
        : path(QFile::encodeName(dir.filePath(QStringLiteral("profile.xml"))))
    {
        QVERIFY(xml.createXmlFile(path.constData()));
        QVERIFY(xml.addProfileConfig(path.constData(), "1", "Profile 1", "", "", deviceType));
        QVERIFY(xml.addProfileConfig(path.constData(), "2", "Profile 2", "", "", deviceType));
    }

    // The raw file contents, or an empty array when the file cannot be opened. Tests take it
    // before and after an action to show the content is unchanged byte for byte, beside the inode
    // watch.
    QByteArray bytes() const
    {
        QFile file(QString::fromLocal8Bit(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // True when the profile holds a light item for that zone and effect; the profile number is
    // passed as its decimal text. The tests pass nullptr for out when they only ask whether the
    // item exists.
    bool item(int profile, int zone, int ledType, colorInfoData *out)
    {
        return xml.getLightItem(path.constData(), QByteArray::number(profile).constData(), zone, ledType, out);
    }
};

// Finds a named descendant widget of type T. A missing widget calls qFatal, which ends the whole
// test run with the name printed rather than failing one test.
template <class T>
T *child(ColorWheelTool &panel, const char *name)
{
    T *w = panel.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// The three colour fields joined as text, for example "255,0,0". Because the text is compared, a
// field left showing "007" would not match "7".
QString fieldsText(ColorWheelTool &panel)
{
    return child<QLineEdit>(panel, "lineEdit_R")->text() + QLatin1Char(',')
           + child<QLineEdit>(panel, "lineEdit_G")->text() + QLatin1Char(',')
           + child<QLineEdit>(panel, "lineEdit_B")->text();
}

// The device page's order: kind and maxima, then the profile, then the zone.
std::unique_ptr<ColorWheelTool> openPanel(Profile &profile, int deviceType, int profileIndex = 1, int speedMax = 4,
                                          int brightnessMax = 4)
{
    auto panel = std::make_unique<ColorWheelTool>();
    // The device kind is set before the maxima and the profile, in the order the comment above
    // names.
    panel->setDeviceType(deviceType);
    // A keyboard (0) takes maxima for its keys and its side strip; any other kind takes maxima for
    // the mouse's three zones.
    if (deviceType == 0) {
        panel->setSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        panel->setSideLightSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
    } else {
        panel->setMouseAroundSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        panel->setMouseScrollSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        panel->setMouseLogoSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
    }
    // Binds the panel to the file, the store and a profile index, 1 by default. Every test builds
    // its Profile before calling openPanel, so the panel, a later local, is destroyed first and
    // the store it was handed outlives it.
    panel->setCurrentProfile(profile.path.constData(), &profile.xml, profileIndex);
    return panel;
}

// Ids follow the order of the names: 0 Right, 1 Left, 2 Up, 3 Down, 4 Dispersion, 5 Gather, 6 CW,
// 7 UnCW. A hidden direction frame gives an empty list at once. isHidden() on a button reads only
// the button's own flag, so it would not show that the frame holding it is hidden.
QList<int> visibleDirections(ColorWheelTool &panel)
{
    static const char *const names[] = {"pushButton_Right", "pushButton_Left",       "pushButton_Up",
                                        "pushButton_Down",  "pushButton_Dispersion", "pushButton_Gather",
                                        "pushButton_CW",    "pushButton_UnCW"};
    QList<int> ids;
    if (child<QFrame>(panel, "frame_Direction")->isHidden())
        return ids;
    for (int id = 0; id < 8; ++id) {
        if (!child<QPushButton>(panel, names[id])->isHidden())
            ids.append(id);
    }
    return ids;
}

// Returns the first checked button in the same id order, or -1 when none is checked. A button can
// be checked while hidden, so the Ripple row expects 4 here although no button is visible.
int checkedDirection(ColorWheelTool &panel)
{
    static const char *const names[] = {"pushButton_Right", "pushButton_Left",       "pushButton_Up",
                                        "pushButton_Down",  "pushButton_Dispersion", "pushButton_Gather",
                                        "pushButton_CW",    "pushButton_UnCW"};
    for (int id = 0; id < 8; ++id) {
        if (child<QPushButton>(panel, names[id])->isChecked())
            return id;
    }
    return -1;
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos)
{
    // The buttons state is what is held after the event. The left button is held on press and
    // move, so a move reads as a drag; nothing is held on release.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget's handler has run by the time sendMouse
    // returns and the next check sees its effect.
    QApplication::sendEvent(w, &event);
}

}  // namespace

// Each private slot is one test, defined below. A slot ending in _data fills the table for the
// test of the same name, which then runs once per row.
class tst_ColorWheelTool : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void loadWithoutItemShowsRedAndWritesNothing();
    void loadReportsOnlyStoredValues_data();
    void loadReportsOnlyStoredValues();
    void loadClampsColours();
    void loadBeyondTheSlidersWritesNothing_data();
    void loadBeyondTheSlidersWritesNothing();
    void guards();
    void wheelDragStoresOnceAtRelease();
    void ringValues_data();
    void ringValues();
    void ringKeepsValueAndHue();
    void chipSwitchThenRepaintChangesNothing();
    void fieldsByKeyboard();
    void ok_data();
    void ok();
    void okFailures_data();
    void okFailures();
    void swatches();
    void swatchClickReportsOnce();
    void themeAndTexts();
    void formPicturesExist();
    void alphaHoverColour();
    void okCancelWidths_data();
    void okCancelWidths();
};

// Each row picks a device kind (0 keyboard, 1 mouse), a zone and an effect. It gives the item that
// choosing the effect must store, which direction buttons are shown, which one is checked, and
// whether the speed slider, the full-colour controls and the colour area are shown.
void tst_ColorWheelTool::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    QTest::addColumn<Record>("stored");
    QTest::addColumn<QList<int>>("directions");  // visible direction buttons
    QTest::addColumn<int>("checked");            // checked direction, -1 not looked at
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("fullColor");
    QTest::addColumn<bool>("colour");

    // The default item for an effect: brightness 3, speed 3, colour 255,0,0, a black second
    // colour, ledModeType 1 and the given direction. The kind argument does not change it.
    const auto rec = [](int kind, int zone, int effect, int direction) {
        Q_UNUSED(kind)
        return Record{zone, effect, 3, 3, 255, 0, 0, 0, 0, 0, direction, 1, 0, 0};
    };
    // Aurora stores direction 4 and shows only Dispersion and Gather (ids 4 and 5). Radar, on the
    // next row, shows CW and UnCW (6 and 7) with 6 checked.
    QTest::newRow("Aurora") << 0 << 0 << 7 << rec(0, 0, 7, 4) << QList<int>{4, 5} << 4 << true << true << true;
    QTest::newRow("Radar") << 0 << 0 << 4 << rec(0, 0, 4, 6) << QList<int>{6, 7} << 6 << true << true << true;
    QTest::newRow("Speed Respond") << 0 << 0 << 12 << rec(0, 0, 12, 2) << QList<int>{2, 3} << 2 << false << true
                                   << true;
    // Ripple keeps direction 4 in its item while no direction button is visible, and the checked
    // button still reads 4.
    QTest::newRow("Ripple") << 0 << 0 << 8 << rec(0, 0, 8, 4) << QList<int>{} << 4 << true << true << true;
    QTest::newRow("Wave") << 0 << 0 << 2 << rec(0, 0, 2, 0) << QList<int>{0, 1, 2, 3, 4, 5} << 0 << true << true
                          << true;
    QTest::newRow("Static") << 0 << 0 << 0 << rec(0, 0, 0, 0) << QList<int>{} << 0 << false << false << true;
    QTest::newRow("Musical Rhythm") << 0 << 0 << 100 << rec(0, 0, 100, 2) << QList<int>{} << 2 << false << true << true;
    QTest::newRow("side Wave") << 0 << 1 << 2 << rec(0, 1, 2, 0) << QList<int>{} << 0 << true << true << true;
    QTest::newRow("side Neon") << 0 << 1 << 4 << rec(0, 1, 4, 6) << QList<int>{} << 6 << true << true << true;
    QTest::newRow("side Static") << 0 << 1 << 0 << rec(0, 1, 0, 0) << QList<int>{} << 0 << false << false << true;
    // In the mouse rows -1 skips the checked-direction check.
    QTest::newRow("mouse Around Snack") << 1 << 0 << 4 << rec(1, 0, 4, 0) << QList<int>{} << -1 << true << true << true;
    // The mouse DPI effects hide the speed slider, the full-colour controls and the colour area
    // alike.
    QTest::newRow("mouse Around DPI") << 1 << 0 << 7 << rec(1, 0, 7, 0) << QList<int>{} << -1 << false << false
                                      << false;
    QTest::newRow("mouse Around Speed Respond")
        << 1 << 0 << 8 << rec(1, 0, 8, 0) << QList<int>{} << -1 << false << true << true;
    QTest::newRow("mouse Scroll DPI") << 1 << 1 << 3 << rec(1, 1, 3, 0) << QList<int>{} << -1 << false << false
                                      << false;
    QTest::newRow("mouse Logo Breath") << 1 << 2 << 2 << rec(1, 2, 2, 0) << QList<int>{} << -1 << true << true << true;
    QTest::newRow("mouse Scroll Static") << 1 << 1 << 0 << rec(1, 1, 0, 0) << QList<int>{} << -1 << false << false
                                         << true;
}

void tst_ColorWheelTool::defaults()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(int, effect);
    QFETCH(Record, stored);
    QFETCH(QList<int>, directions);
    QFETCH(int, checked);
    QFETCH(bool, speed);
    QFETCH(bool, fullColor);
    QFETCH(bool, colour);

    Profile profile(kind);
    // Opened on profile 2, so the checks can show that profile 1 stays without an item.
    auto panel = openPanel(profile, kind, 2);
    panel->setSideLightSelected(zone == 1);
    // A zone is selected with effect 1 first, and the effect under test is chosen after it.
    // Choosing it through setLedType is what leaves its default item in the file, which the checks
    // below read.
    panel->setLedSelMode(zone, 1, 0);
    panel->setLedType(effect, 0);

    colorInfoData item;
    QVERIFY(profile.item(2, zone, effect, &item));
    QCOMPARE(fieldsOf(item), stored);
    // Profile 1 gets nothing: the default goes only to the profile the panel was opened on.
    QVERIFY(!profile.item(1, zone, effect, nullptr));
    QCOMPARE(fieldsOf(panel->getColorInfoData()), stored);
    QCOMPARE(visibleDirections(*panel), directions);
    if (checked >= 0)
        QCOMPARE(checkedDirection(*panel), checked);
    QCOMPARE(!child<QFrame>(*panel, "frame_SliderSpeed")->isHidden(), speed);
    QCOMPARE(!child<QCheckBox>(*panel, "checkBox_FullColorMode")->isHidden(), fullColor);
    QCOMPARE(!child<QPushButton>(*panel, "pushButton_afterColor")->isHidden(), fullColor);
    QCOMPARE(!child<QFrame>(*panel, "frame_Color")->isHidden(), colour);
    QCOMPARE(!child<QFrame>(*panel, "frame_2")->isHidden(), colour);
    // frame_colorBuildUp stays hidden in every row.
    QVERIFY(child<QFrame>(*panel, "frame_colorBuildUp")->isHidden());
}

// Selects effect 5, which the profile has no item for, with speed maximum 5 and brightness maximum
// 6. The panel shows red, speed 4 and brightness 5, reports the selection once with 2, and holds a
// default record in memory, yet the file keeps its inode.
void tst_ColorWheelTool::loadWithoutItemShowsRedAndWritesNothing()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0, 1, 5, 6);
    QSignalSpy select(panel.get(), &ColorWheelTool::sigSelectKeyboardLightType);
    // The watch starts after the panel is bound, so only the selection below can count as a write.
    const FileWatch watch(profile.path);

    panel->setLedSelMode(0, 5, 0);

    QCOMPARE(fieldsText(*panel), QStringLiteral("255,0,0"));
    QCOMPARE(panel->speedSlider()->value(), 4);
    QCOMPARE(panel->brightnessSlider()->value(), 5);
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 2);
    QCOMPARE(fieldsOf(panel->getColorInfoData()), (Record{0, 5, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    QVERIFY(!watch.rewritten());
}

// Three stored items whose numbers differ from the defaults, so any default that leaks into a
// report shows as a mismatch.
void tst_ColorWheelTool::loadReportsOnlyStoredValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<Record>("stored");
    QTest::newRow("keys Wave") << 0 << 0 << Record{0, 2, 1, 2, 10, 20, 30, 40, 50, 60, 3, 0, 1, 0};
    QTest::newRow("side Breath") << 0 << 1 << Record{1, 1, 0, 4, 200, 100, 50, 1, 2, 3, 0, 1, 0, 0};
    QTest::newRow("mouse Logo Neon") << 1 << 2 << Record{2, 1, 2, 1, 0, 0, 255, 9, 9, 9, 0, 0, 0, 0};
}

void tst_ColorWheelTool::loadReportsOnlyStoredValues()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(Record, stored);

    Profile profile(kind);
    QVERIFY(profile.xml.addLightItem(profile.path.constData(), "1", recordOf(stored)));
    auto panel = openPanel(profile, kind);
    // The side strip is chosen in every row, so the side row's changes are not refused by the
    // guard that the guards test exercises.
    panel->setSideLightSelected(true);
    // Another effect of the zone first, with other values in the working copy.
    panel->setLedSelMode(zone, 0, 0);
    panel->setLedType(0, 0);

    QList<Record> reports;
    connect(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged, panel.get(),
            [&](int, int) { reports.append(fieldsOf(panel->getColorInfoData())); });
    const FileWatch watch(profile.path);

    // Switches to the stored effect. Every change report during this load must already carry the
    // stored record, never a mix with the effect 0 values loaded just before.
    panel->setLedType(stored[1], 0);

    QVERIFY(!reports.isEmpty());
    for (const Record &report : qAsConst(reports))
        QCOMPARE(report, stored);
    QVERIFY(!watch.rewritten());
    QCOMPARE(fieldsOf(panel->getColorInfoData()), stored);
    // For keys Wave the fields read "10,20,30". The full-colour box follows ledModeType and is
    // checked only when it is 1.
    QCOMPARE(fieldsText(*panel), QStringLiteral("%1,%2,%3").arg(stored[4]).arg(stored[5]).arg(stored[6]));
    QCOMPARE(panel->brightnessSlider()->value(), stored[2]);
    QCOMPARE(panel->speedSlider()->value(), stored[3]);
    QCOMPARE(child<QCheckBox>(*panel, "checkBox_FullColorMode")->isChecked(), stored[11] == 1);

    // Loading the zone again through its selection writes nothing either.
    reports.clear();
    // Selecting the zone again with the same effect reloads it. Any report it gives must equal the
    // stored record, and the file must keep its inode.
    panel->setLedSelMode(zone, stored[1], 0);
    for (const Record &report : qAsConst(reports))
        QCOMPARE(report, stored);
    QVERIFY(!watch.rewritten());
}

// Each colour channel read from the file is clamped to 0..255: 300 shows as 255, -5 as 0, and 17
// stays 17. The second colour 999, 0, -1 becomes 255, 0, 0.
void tst_ColorWheelTool::loadClampsColours()
{
    Profile profile(0);
    QVERIFY(profile.xml.addLightItem(profile.path.constData(), "1",
                                     recordOf({0, 3, 3, 3, 300, -5, 17, 999, 0, -1, 0, 1, 0, 0})));
    auto panel = openPanel(profile, 0);
    panel->setLedSelMode(0, 3, 0);
    QCOMPARE(fieldsText(*panel), QStringLiteral("255,0,17"));
    const colorInfoData shown = panel->getColorInfoData();
    QCOMPARE((Record{shown.ledModeR, shown.ledModeG, shown.ledModeB, shown.ledBgR, shown.ledBgG, shown.ledBgB}),
             (Record{255, 0, 17, 255, 0, 0}));
}

void tst_ColorWheelTool::loadBeyondTheSlidersWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::newRow("keys") << 0 << 0;
    QTest::newRow("mouse Around") << 1 << 0;
    QTest::newRow("mouse Logo") << 1 << 2;
}

// A hand-edited brightness and speed above what the sliders reach: the load shows them at the
// maximum and leaves the file as it is; the user's first change writes it once.
void tst_ColorWheelTool::loadBeyondTheSlidersWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    Profile profile(kind);
    // Brightness and speed are 14, while the panel's maxima are 4, openPanel's defaults.
    QVERIFY(profile.xml.addLightItem(profile.path.constData(), "1",
                                     recordOf({zone, 3, 14, 14, 10, 20, 30, 0, 0, 0, 0, 1, 0, 0})));
    const QByteArray before = profile.bytes();
    FileWatch watch(profile.path);
    // A watch that cannot see the file would pass the no-write checks whatever happens, so it must
    // be valid first.
    QVERIFY(watch.isValid());

    auto panel = openPanel(profile, kind);
    panel->setSideLightSelected(true);
    panel->setLedSelMode(zone, 3, 0);
    QCOMPARE(panel->brightnessSlider()->value(), 4);
    QCOMPARE(panel->speedSlider()->value(), 4);
    QVERIFY(!watch.rewritten());
    // writes() counts saves. Zero here and one after the slider move show that the clamp to 4 was
    // not saved and that the user's change was saved exactly once.
    QCOMPARE(watch.writes(), 0);
    QCOMPARE(profile.bytes(), before);

    panel->brightnessSlider()->setValue(2);
    QCOMPARE(watch.writes(), 1);
    colorInfoData stored;
    QVERIFY(profile.item(1, zone, 3, &stored));
    QCOMPARE(stored.ledBrightness, 2);
}

// Each block builds its own panel and watch and drops them at its closing brace, so nothing of one
// case reaches the next. Zones 0 and 1 both get an item for effect 1, so the cases that store have
// an item to update.
void tst_ColorWheelTool::guards()
{
    Profile profile(0);
    QVERIFY(profile.xml.addLightItem(profile.path.constData(), "1",
                                     recordOf({0, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0})));
    QVERIFY(profile.xml.addLightItem(profile.path.constData(), "1",
                                     recordOf({1, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0})));

    // Not enabled: no zone has placed the sliders yet.
    {
        // No setLedSelMode has been called, so the slider move is neither reported nor stored.
        auto panel = openPanel(profile, 0);
        QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        const FileWatch watch(profile.path);
        panel->brightnessSlider()->setValue(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!watch.rewritten());
    }
    // The side strip while the device page has not chosen it.
    {
        auto panel = openPanel(profile, 0);
        // Zone 1 is selected while the side strip is not chosen, so its slider changes are
        // dropped.
        panel->setSideLightSelected(false);
        panel->setLedSelMode(1, 1, 0);
        QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        const FileWatch watch(profile.path);
        panel->brightnessSlider()->setValue(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!watch.rewritten());
    }
    // The wheel held: the release stores and reports once.
    {
        auto panel = openPanel(profile, 0);
        panel->setLedSelMode(0, 1, 0);
        QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        const FileWatch watch(profile.path);
        // sigMouseIsPress(true) marks the wheel as held, so the slider move and the new colour
        // wait. On release both land in one report with code 0 and one save, which stores
        // brightness 1, speed 3 and colour 0,0,255 together.
        emit panel->colorArea()->sigMouseIsPress(true);
        panel->brightnessSlider()->setValue(1);
        emit panel->colorArea()->sigGetRGB(0, 0, 255);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!watch.rewritten());
        emit panel->colorArea()->sigMouseIsPress(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QVERIFY(watch.rewritten());
        colorInfoData item;
        QVERIFY(profile.item(1, 0, 1, &item));
        QCOMPARE(fieldsOf(item), (Record{0, 1, 1, 3, 0, 0, 255, 0, 0, 0, 0, 1, 0, 0}));
    }
    // A zone whose effect has no item: reported, not stored.
    {
        auto panel = openPanel(profile, 0);
        // Effect 9 has no item in profile 1. The slider change is reported with code 2, but
        // nothing is written and no item is created for it.
        panel->setLedSelMode(0, 9, 0);
        QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        const FileWatch watch(profile.path);
        panel->brightnessSlider()->setValue(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QVERIFY(!watch.rewritten());
        QVERIFY(!profile.item(1, 0, 9, nullptr));
    }
}

// Drags the wheel's ring over a red swatch. The fields follow the ring during the drag, while the
// report and the save wait for the release.
void tst_ColorWheelTool::wheelDragStoresOnceAtRelease()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0);
    panel->setLedSelMode(0, 0, 0);
    panel->setLedType(0, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Picking red through the swatch row's signal gives the ring a colour to scale.
    emit child<BasicColorArea>(*panel, "widget_BasicColor")->colorItemSelcSignal(QColor(255, 0, 0));

    QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
    const FileWatch watch(profile.path);
    SVColorArea *wheel = panel->colorArea();
    // Straight below the centre the handle stands at 50; straight left at 25.
    sendMouse(wheel, QEvent::MouseButtonPress, QPoint(79, 155));
    // The fields are read after a synchronous repaint of the wheel. The press and move points
    // share 79 as their x and y, which puts the centre at (79, 79). Ring 50 gives (100 - 50) * 255
    // / 100 = 127, so the fields read 127,0,0.
    wheel->repaint();
    QCOMPARE(fieldsText(*panel), QStringLiteral("127,0,0"));
    // Moving left to ring 25 gives (100 - 25) * 255 / 100 = 191.25, truncated to 191.
    sendMouse(wheel, QEvent::MouseMove, QPoint(5, 79));
    wheel->repaint();
    QCOMPARE(fieldsText(*panel), QStringLiteral("191,0,0"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!watch.rewritten());

    sendMouse(wheel, QEvent::MouseButtonRelease, QPoint(5, 79));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QVERIFY(watch.rewritten());
    colorInfoData item;
    QVERIFY(profile.item(1, 0, 0, &item));
    QCOMPARE((Record{item.ledModeR, item.ledModeG, item.ledModeB}), (Record{191, 0, 0}));

    // Repaints afterwards change nothing.
    const FileWatch after(profile.path);
    // A repaint after the release must not report or save again. The watch named after starts
    // after the first save, so only a second save would show.
    wheel->repaint();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!after.rewritten());
}

// The ring sets the largest channel to (100 - ring) * 255 / 100 and scales the others by the same
// factor. For example, orange 200,100,50 at ring 1 gets 252, then 100 * 252 / 200 = 126 and 50 *
// 252 / 200 = 63. Grey 90 at ring 50 becomes 127, so the result does not depend on how bright the
// picked colour was.
void tst_ColorWheelTool::ringValues_data()
{
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<int>("ring");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red at 1") << QColor(255, 0, 0) << 1 << QColor(252, 0, 0);
    QTest::newRow("red at 50") << QColor(255, 0, 0) << 50 << QColor(127, 0, 0);
    QTest::newRow("red at 100") << QColor(255, 0, 0) << 100 << QColor(0, 0, 0);
    QTest::newRow("orange at 1") << QColor(200, 100, 50) << 1 << QColor(252, 126, 63);
    QTest::newRow("grey at 50") << QColor(90, 90, 90) << 50 << QColor(127, 127, 127);
}

void tst_ColorWheelTool::ringValues()
{
    QFETCH(QColor, picked);
    QFETCH(int, ring);
    QFETCH(QColor, expected);
    ColorWheelTool panel;
    // No window is shown: the swatch and ring signals are emitted directly at a panel that is not
    // shown.
    emit child<BasicColorArea>(panel, "widget_BasicColor")->colorItemSelcSignal(picked);
    emit panel.colorArea()->sigMoveingStatus(ring, 0);
    QCOMPARE(fieldsText(panel),
             QStringLiteral("%1,%2,%3").arg(expected.red()).arg(expected.green()).arg(expected.blue()));
    // The ring scales the picked colour, not the previous result.
    emit panel.colorArea()->sigMoveingStatus(ring == 1 ? 2 : 1, 0);
    // Going to another ring and back must give the same fields. That holds only if each ring value
    // starts from the picked colour.
    emit panel.colorArea()->sigMoveingStatus(ring, 0);
    QCOMPARE(fieldsText(panel),
             QStringLiteral("%1,%2,%3").arg(expected.red()).arg(expected.green()).arg(expected.blue()));
}

// Sweeps 7 levels per channel, which is 343 colours, through every ring from 1 to 100: 34,300
// settings in all.
void tst_ColorWheelTool::ringKeepsValueAndHue()
{
    ColorWheelTool panel;
    BasicColorArea *swatches = child<BasicColorArea>(panel, "widget_BasicColor");
    QLineEdit *r = child<QLineEdit>(panel, "lineEdit_R");
    QLineEdit *g = child<QLineEdit>(panel, "lineEdit_G");
    QLineEdit *b = child<QLineEdit>(panel, "lineEdit_B");
    const int levels[] = {0, 1, 64, 128, 200, 254, 255};
    int worstHue = 0;
    int worstSaturation = 0;
    for (int red : levels) {
        for (int green : levels) {
            for (int blue : levels) {
                const QColor picked(red, green, blue);
                emit swatches->colorItemSelcSignal(picked);
                for (int ring = 1; ring <= 100; ++ring) {
                    emit panel.colorArea()->sigMoveingStatus(ring, 0);
                    const QColor result(r->text().toInt(), g->text().toInt(), b->text().toInt());
                    // The value the largest channel must take: ring 1 gives 252 and ring 100 gives
                    // 0.
                    const int value = (100 - ring) * 255 / 100;
                    QCOMPARE(qMax(result.red(), qMax(result.green(), result.blue())), value);
                    // A grey pick has no hue, so all three channels must equal the value.
                    if (red == green && green == blue)
                        QVERIFY(result.red() == value && result.green() == value && result.blue() == value);
                    // Hue and saturation are judged only where the value and the pick's saturation
                    // are both 128 or more. At low value or low saturation, rounding one channel
                    // by one step moves hue and saturation by far more than one.
                    if (value >= 128 && picked.hsvSaturation() >= 128) {
                        int hue = qAbs(result.hsvHue() - picked.hsvHue());
                        // Hue lies on a circle: 359 and 0 differ by 1, not by 359.
                        hue = qMin(hue, 360 - hue);
                        worstHue = qMax(worstHue, hue);
                        worstSaturation = qMax(worstSaturation, qAbs(result.hsvSaturation() - picked.hsvSaturation()));
                    }
                }
            }
        }
    }
    qInfo("largest hue change %d, saturation change %d", worstHue, worstSaturation);
    QVERIFY(worstHue <= 1);
    QVERIFY(worstSaturation <= 1);
}

// Effect 2 has two colours, the top chip pushButton_beforeColor and the bottom chip
// pushButton_afterColor.
void tst_ColorWheelTool::chipSwitchThenRepaintChangesNothing()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0);
    panel->setLedSelMode(0, 2, 0);
    panel->setLedType(2, 0);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QPushButton *top = child<QPushButton>(*panel, "pushButton_beforeColor");
    QPushButton *bottom = child<QPushButton>(*panel, "pushButton_afterColor");
    BasicColorArea *row = child<BasicColorArea>(*panel, "widget_BasicColor");
    // The bottom chip gets 0,0,200 through the swatch signal. Back on the top chip, the fields
    // show the top chip's red.
    QTest::mouseClick(bottom, Qt::LeftButton);
    emit row->colorItemSelcSignal(QColor(0, 0, 200));
    QTest::mouseClick(top, Qt::LeftButton);
    QCOMPARE(fieldsText(*panel), QStringLiteral("255,0,0"));

    // The ring turned to 50 on the top colour.
    SVColorArea *wheel = panel->colorArea();
    sendMouse(wheel, QEvent::MouseButtonPress, QPoint(79, 155));
    wheel->repaint();
    // The release stores ring 50 on the top colour, 127,0,0.
    sendMouse(wheel, QEvent::MouseButtonRelease, QPoint(79, 155));
    QCOMPARE(fieldsText(*panel), QStringLiteral("127,0,0"));

    QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
    const FileWatch watch(profile.path);
    // Switching to the bottom chip shows its own colour. The ring left over from the top chip must
    // not scale it, even after the wheel repaints, and the switch itself neither reports nor
    // saves.
    QTest::mouseClick(bottom, Qt::LeftButton);
    QCOMPARE(panel->colorSelIndex(), 1);
    QCOMPARE(fieldsText(*panel), QStringLiteral("0,0,200"));
    wheel->repaint();
    QCOMPARE(fieldsText(*panel), QStringLiteral("0,0,200"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!watch.rewritten());
    colorInfoData item;
    QVERIFY(profile.item(1, 0, 2, &item));
    // The saved item holds the top chip in ledModeR (127) and the bottom chip in ledBgB (200).
    QCOMPARE((Record{item.ledModeR, item.ledBgB}), (Record{127, 200}));
}

void tst_ColorWheelTool::fieldsByKeyboard()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0);
    panel->setLedSelMode(0, 2, 0);
    panel->setLedType(2, 0);
    panel->show();
    // The window must be active for the fields to take focus and for Tab to move it.
    QApplication::setActiveWindow(panel.get());
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    QLineEdit *g = child<QLineEdit>(*panel, "lineEdit_G");
    QLineEdit *b = child<QLineEdit>(*panel, "lineEdit_B");
    emit child<BasicColorArea>(*panel, "widget_BasicColor")->colorItemSelcSignal(QColor(0, 0, 25));
    QCOMPARE(fieldsText(*panel), QStringLiteral("0,0,25"));

    // "256" gives the field back its own last value.
    g->setFocus();
    // Ctrl+A selects the field's text, so the typed digits replace it.
    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(g, QStringLiteral("120"));
    QCOMPARE(g->text(), QStringLiteral("120"));
    QTest::keyClick(g, Qt::Key_Tab);
    QVERIFY(b->hasFocus());
    // End then "6" would make "256", above 255, so the field goes back to 25.
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClicks(b, QStringLiteral("6"));
    QCOMPARE(b->text(), QStringLiteral("25"));
    QCOMPARE(fieldsText(*panel), QStringLiteral("0,120,25"));

    // Digits only.
    QTest::keyClick(b, Qt::Key_Home);
    // A minus sign at the front is refused, and all three values stay.
    QTest::keyClicks(b, QStringLiteral("-"));
    QCOMPARE(fieldsText(*panel), QStringLiteral("0,120,25"));

    // A pasted "007" reads 7 and is written back plainly, reporting twice.
    QSignalSpy changed(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
    b->selectAll();
    // insert over the selection puts "007" in as one edit. The field then reads "7", two reports
    // with code 0 follow, and the saved item holds 0,120,7.
    b->insert(QStringLiteral("007"));
    QCOMPARE(b->text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &report : qAsConst(changed))
        QCOMPARE(report.at(0).toInt(), 0);
    colorInfoData item;
    QVERIFY(profile.item(1, 0, 2, &item));
    QCOMPARE((Record{item.ledModeR, item.ledModeG, item.ledModeB}), (Record{0, 120, 7}));

    // An emptied field reads 0.
    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    // Backspace over the whole selection empties the field. It then shows "0", and green is saved
    // as 0.
    QTest::keyClick(g, Qt::Key_Backspace);
    QCOMPARE(g->text(), QStringLiteral("0"));
    QVERIFY(profile.item(1, 0, 2, &item));
    QCOMPARE((Record{item.ledModeR, item.ledModeG, item.ledModeB}), (Record{0, 0, 7}));
}

// send names the one signal OK must emit: the keyboard signal for zone 0 of a keyboard, the side
// signal for zone 1, and the mouse signal for any mouse zone.
void tst_ColorWheelTool::ok_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("send");
    QTest::newRow("keys") << 0 << 0 << 2 << "keyboard";
    QTest::newRow("side strip") << 0 << 1 << 3 << "side";
    QTest::newRow("mouse Around") << 1 << 0 << 5 << "mouse";
    QTest::newRow("mouse Scroll") << 1 << 1 << 1 << "mouse";
    QTest::newRow("mouse Logo") << 1 << 2 << 2 << "mouse";
}

void tst_ColorWheelTool::ok()
{
    QFETCH(int, kind);
    QFETCH(int, zone);
    QFETCH(int, effect);
    QFETCH(QString, send);

    Profile profile(kind);
    auto panel = openPanel(profile, kind, 2);
    panel->setSideLightSelected(zone == 1);
    panel->setLedSelMode(zone, effect, 0);
    QSignalSpy keyboard(panel.get(), &ColorWheelTool::sigSendSetKeyboardColorData);
    QSignalSpy side(panel.get(), &ColorWheelTool::sigSendSetSideColorData);
    QSignalSpy mouse(panel.get(), &ColorWheelTool::sigSendSetMouseColorData);
    QSignalSpy success(panel.get(), &ColorWheelTool::sigSetLightEffectSuccessful);
    QSignalSpy failure(panel.get(), &ColorWheelTool::sigSetLightEffectFailed);

    QTest::mouseClick(child<QPushButton>(*panel, "pushButton_OK"), Qt::LeftButton);

    QCOMPARE(keyboard.count(), send == QLatin1String("keyboard") ? 1 : 0);
    QCOMPARE(side.count(), send == QLatin1String("side") ? 1 : 0);
    QCOMPARE(mouse.count(), send == QLatin1String("mouse") ? 1 : 0);
    // The mouse signal carries the zone as its first argument.
    if (send == QLatin1String("mouse"))
        QCOMPARE(mouse.at(0).at(0).toInt(), zone);
    QCOMPARE(success.count(), 1);
    QCOMPARE(failure.count(), 0);
    QVERIFY(profile.item(2, zone, effect, nullptr));
    // OK records the effect as the zone's using index in profile 2. The other zones of profile 2,
    // and the same zone in profile 1, keep 2, the value these checks show new profiles holding.
    QCOMPARE(profile.xml.getLightUsingIndex(profile.path.constData(), "2", zone), effect);
    for (int other = 0; other < 3; ++other) {
        if (other != zone)
            QCOMPARE(profile.xml.getLightUsingIndex(profile.path.constData(), "2", other), 2);
    }
    QCOMPARE(profile.xml.getLightUsingIndex(profile.path.constData(), "1", zone), 2);
}

// Three ways OK can fail: a profile file that no longer parses, a profile index the file does not
// hold, and a panel never bound to a store.
void tst_ColorWheelTool::okFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("profile does not parse") << "unparsable";
    QTest::newRow("no config for the profile") << "noConfig";
    QTest::newRow("no store") << "noStore";
}

void tst_ColorWheelTool::okFailures()
{
    QFETCH(QString, kind);
    Profile profile(0);
    std::unique_ptr<ColorWheelTool> panel;
    // A panel without setCurrentProfile. The maxima are set and a zone is selected, but there is
    // nowhere to store.
    if (kind == QLatin1String("noStore")) {
        panel = std::make_unique<ColorWheelTool>();
        panel->setSpeedAndBrightnessMaxNum(4, 4);
        panel->setLedSelMode(0, 2, 0);
    } else {
        // Index 7 is not among the file's profiles 1 and 2.
        panel = openPanel(profile, 0, kind == QLatin1String("noConfig") ? 7 : 1);
        panel->setLedType(2, 0);
    }
    // After the panel is bound, the file is cut down to an unclosed XML fragment. QFile closes at
    // the end of this block, so the fragment is on disk before the bytes are taken.
    if (kind == QLatin1String("unparsable")) {
        QFile file(QString::fromLocal8Bit(profile.path));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Parameters><config index=\"1\"><light0>");
    }
    const QByteArray before = profile.bytes();
    QSignalSpy keyboard(panel.get(), &ColorWheelTool::sigSendSetKeyboardColorData);
    QSignalSpy success(panel.get(), &ColorWheelTool::sigSetLightEffectSuccessful);
    QSignalSpy failure(panel.get(), &ColorWheelTool::sigSetLightEffectFailed);

    // Called directly, it must emit failure once, no success and no keyboard data, and leave the
    // file's bytes as they were.
    panel->applyLightSettings();

    // Nothing the profile does not hold is sent.
    QCOMPARE(keyboard.count(), 0);
    QCOMPARE(success.count(), 0);
    QCOMPARE(failure.count(), 1);
    QCOMPARE(profile.bytes(), before);
}

// Custom swatches: adding one saves the current colour into the bound profile and shows it in the
// row.
void tst_ColorWheelTool::swatches()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0);
    panel->setLedType(2, 0);
    BasicColorArea *row = child<BasicColorArea>(*panel, "widget_BasicColor");
    emit row->colorItemSelcSignal(QColor(10, 20, 30));

    // sigAddColor(3) saves 10,20,30 at index 3 with actionStatus 1 and transparentNum 128, and the
    // row gains an item with index 3.
    emit row->sigAddColor(3);
    QList<CustomColorInfo> stored;
    profile.xml.getCustomColors(profile.path.constData(), "1", &stored);
    QCOMPARE(stored.size(), 1);
    const CustomColorInfo &c = stored.at(0);
    QCOMPARE((Record{c.index, c.actionStatus, c.colorR, c.colorG, c.colorB, c.transparentNum}),
             (Record{3, 1, 10, 20, 30, 128}));
    QCOMPARE(row->userItems().size(), 1);
    QCOMPARE(row->userItems().at(0)->index(), 3);

    // The swatches come back with the profile; another profile has its own.
    auto again = openPanel(profile, 0);
    // A new panel on profile 1 loads the saved swatch; a panel on profile 2 has none.
    QCOMPARE(child<BasicColorArea>(*again, "widget_BasicColor")->userItems().size(), 1);
    auto other = openPanel(profile, 0, 2);
    QCOMPARE(child<BasicColorArea>(*other, "widget_BasicColor")->userItems().size(), 0);

    // Deleting index 3 through the first panel's row removes it from the file.
    emit row->sigDeleteColor(3);
    // The list is cleared before the second read, so an empty result can be seen whatever
    // getCustomColors does with a list that already has entries.
    stored.clear();
    profile.xml.getCustomColors(profile.path.constData(), "1", &stored);
    QVERIFY(stored.isEmpty());

    // A swatch that the profile does not take is not shown.
    auto noConfig = openPanel(profile, 0, 7);
    BasicColorArea *noRow = child<BasicColorArea>(*noConfig, "widget_BasicColor");
    const QByteArray before = profile.bytes();
    // On profile 7, which the file lacks, the add neither saves nor shows a swatch.
    emit noRow->sigAddColor(2);
    QVERIFY(noRow->userItems().isEmpty());
    QCOMPARE(profile.bytes(), before);

    ColorWheelTool unbound;
    BasicColorArea *unboundRow = child<BasicColorArea>(unbound, "widget_BasicColor");
    // A panel never bound to a profile shows no swatch either.
    emit unboundRow->sigAddColor(2);
    QVERIFY(unboundRow->userItems().isEmpty());
}

// A swatch of another colour is one change: one report and one save of the whole colour, never
// the colours in between.
void tst_ColorWheelTool::swatchClickReportsOnce()
{
    Profile profile(0);
    auto panel = openPanel(profile, 0);
    panel->setLedSelMode(0, 2, 0);
    panel->setLedType(2, 0);
    QList<Record> reports;
    // Each report records its code together with the colour the panel held at that moment, so a
    // report of an in-between colour would show.
    connect(panel.get(), &ColorWheelTool::sigLightConfigHaveChanged, panel.get(), [&](int code, int) {
        const colorInfoData d = panel->getColorInfoData();
        reports.append({code, d.ledModeR, d.ledModeG, d.ledModeB});
    });
    BasicColorArea *row = child<BasicColorArea>(*panel, "widget_BasicColor");
    emit row->colorItemSelcSignal(QColor(10, 20, 30));
    // Exactly one report, code 0, carrying the full colour.
    QCOMPARE(reports, (QList<Record>{{0, 10, 20, 30}}));
    QCOMPARE(fieldsText(*panel), QStringLiteral("10,20,30"));
    // The same colour again: nothing.
    const FileWatch watch(profile.path);
    // The same colour again neither reports nor saves.
    emit row->colorItemSelcSignal(QColor(10, 20, 30));
    QCOMPARE(reports.size(), 1);
    QVERIFY(!watch.rewritten());
}

void tst_ColorWheelTool::themeAndTexts()
{
    // Theme 0 is loaded into the shared DDataManager first. Its checked text colour, 255,209,0, is
    // what the chip borders and the wheel's background colour must use.
    DDataManager::getInstance()->loadThemeConfig(0);
    QCOMPARE(DDataManager::getInstance()->getThemeColor().TextCheckedColor, QStringLiteral("255,209,0"));
    ColorWheelTool panel;
    panel.applyTheme();
    const QString chip = child<QPushButton>(panel, "pushButton_beforeColor")->styleSheet();
    QVERIFY2(chip.contains(QStringLiteral("background-color: rgb(255, 0, 0);")), qPrintable(chip));
    QVERIFY2(chip.contains(QStringLiteral("QPushButton:hover{\nborder: 2px solid rgb(255,209,0);")), qPrintable(chip));
    QVERIFY2(chip.contains(QStringLiteral("QPushButton::checked{\nborder: 2px solid rgb(255,209,0);")),
             qPrintable(chip));
    QCOMPARE(panel.colorArea()->bgColor(), QColor(255, 209, 0, 255));
    // No stray % in the sheets means every placeholder of a sheet template got its argument.
    QVERIFY(!panel.styleSheet().contains(QStringLiteral("%")));
    const QString buttons = child<QFrame>(panel, "frame_5")->styleSheet();
    QVERIFY(!buttons.contains(QStringLiteral("%")));
    // Qt's style sheets take an alpha only in rgba().
    const QString hover = DDataManager::getInstance()->getThemeColor().DeviceControlHoverColor;
    // The hover background is the theme's hover colour made translucent with 130 by
    // stylesheets::translucent.
    QVERIFY2(buttons.contains(QStringLiteral("background-color: %1;").arg(stylesheets::translucent(hover, 130))),
             qPrintable(buttons));

    // A chip repainted later keeps the theme's border.
    emit child<BasicColorArea>(panel, "widget_BasicColor")->colorItemSelcSignal(QColor(1, 2, 3));
    // After the chip is repainted in 1,2,3, its sheet still carries the theme's border.
    QVERIFY(child<QPushButton>(panel, "pushButton_beforeColor")
                ->styleSheet()
                .contains(QStringLiteral("border: 2px solid rgb(255,209,0);")));

    // Placeholder texts that retranslate must replace with the English title, low and high texts.
    panel.brightnessSlider()->setTexts(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    panel.speedSlider()->setTexts(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    panel.retranslate();
    QCOMPARE((QStringList{panel.brightnessSlider()->title(), panel.brightnessSlider()->lowText(),
                          panel.brightnessSlider()->highText()}),
             (QStringList{QStringLiteral("Brightness"), QStringLiteral("Dark"), QStringLiteral("Bright")}));
    QCOMPARE(
        (QStringList{panel.speedSlider()->title(), panel.speedSlider()->lowText(), panel.speedSlider()->highText()}),
        (QStringList{QStringLiteral("Speed"), QStringLiteral("Slow"), QStringLiteral("Fast")}));
    QCOMPARE(child<QPushButton>(panel, "pushButton_OK")->text(), QStringLiteral("OK"));
    QCOMPARE(panel.width(), 200);
}

// Every picture the form's style sheets name is in the resources and drawn.
void tst_ColorWheelTool::formPicturesExist()
{
    // Collects every url(...) resource path from the style sheets of all the panel's descendant
    // widgets.
    ColorWheelTool panel;
    QStringList paths;
    // Captures the path after url( up to the closing parenthesis. Only resource paths starting
    // with :/ count.
    const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    for (QWidget *w : panel.findChildren<QWidget *>()) {
        QRegularExpressionMatchIterator it = url.globalMatch(w->styleSheet());
        while (it.hasNext())
            paths.append(it.next().captured(1));
    }
    paths.removeDuplicates();
    // Twenty-two distinct pictures, the sum that the trailing note breaks down.
    QCOMPARE(paths.size(), 2 + 1 + 16 + 2 + 1);  // check box, full colour, directions, add button, slider
    for (const QString &path : qAsConst(paths)) {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // A fully transparent picture would load yet show nothing, so at least one pixel must have
        // an alpha above zero. The loops stop at the first such pixel.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = image.pixelColor(x, y).alpha() > 0;
        }
        QVERIFY2(drawn, qPrintable(path));
    }
}

// A theme that keeps its alphas (a background image is in use): the buttons' hover rule adds its
// own alpha to the first three numbers only.
void tst_ColorWheelTool::alphaHoverColour()
{
    // With a background image in use, the theme keeps its alphas. The panel is styled under that
    // theme, then the theme is loaded again without it, so the shared DDataManager is back to its
    // plain state for the other tests.
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(true);
    data->loadThemeConfig(0);
    ColorWheelTool panel;
    panel.applyTheme();
    data->setBgImageIsUsing(false);
    data->loadThemeConfig(0);
    const QString buttons = child<QFrame>(panel, "frame_5")->styleSheet();
    // 0.5098 is 130 / 255 to four places: the alpha 130 written as a fraction inside rgba().
    QVERIFY2(buttons.contains(QStringLiteral("background-color: rgba(34,34,34,0.5098);")), qPrintable(buttons));
    // Matches rgb( followed by three numbers and a comma, that is, a fourth number placed in
    // rgb().
    const QRegularExpression fourInRgb(QStringLiteral("rgb\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,"));
    for (const QString &sheet : {panel.styleSheet(), buttons})
        QVERIFY2(!fourInRgb.match(sheet).hasMatch(), qPrintable(sheet));
}

void tst_ColorWheelTool::okCancelWidths_data()
{
    QTest::addColumn<QString>("language");
    // One row per compiled translation in the directory, named by its base name. The count of 14
    // catches a directory that lost or gained a file.
    const QStringList files = QDir(QStringLiteral(ZELKA_TRANSLATION_DIR)).entryList({QStringLiteral("*.qm")});
    QCOMPARE(files.size(), 14);
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).baseName())) << QFileInfo(file).baseName();
}

// OK and Cancel are 73 pixels wide, as wide as the panel's design has them, and a button grows only
// where its text needs more: every text keeps clear of the button's frame.
void tst_ColorWheelTool::okCancelWidths()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(language, QStringLiteral(ZELKA_TRANSLATION_DIR)));
    QCoreApplication::installTranslator(&translator);
    ColorWheelTool panel;
    panel.applyTheme();
    panel.retranslate();
    // The translator is removed once retranslate has set the texts. The texts stay, and later
    // tests run untranslated.
    QCoreApplication::removeTranslator(&translator);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    constexpr int kDesigned = 73;
    // A 1-pixel frame and 3 pixels of room on each side, so a text needs its width plus 8 pixels.
    constexpr int kFrameAndRoom = 1 + 3;
    for (const char *name : {"pushButton_OK", "pushButton_Cancel"}) {
        auto *button = child<QPushButton>(panel, name);
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        const QString what = QStringLiteral("%1 \"%2\": text %3, button %4")
                                 .arg(QLatin1String(name), button->text())
                                 .arg(text)
                                 .arg(button->width());
        // Every text must fit with its room: a 60 px text needs a button of at least 68, and a 70
        // px text one of at least 78.
        QVERIFY2(text + 2 * kFrameAndRoom <= button->width(), qPrintable(what));
        // A button must stay at 73 in English, and in any language whose text fits within 73 with
        // its room. A 60 px text needs 68, so its button must be exactly 73; a 70 px text needs
        // 78, so its button may grow to hold it.
        if (language == QLatin1String("English") || text + 2 * kFrameAndRoom <= kDesigned)
            QVERIFY2(button->width() == kDesigned, qPrintable(what));
    }
}

// QTEST_MAIN creates the application object and runs every private slot, each data-driven slot
// once per row.
QTEST_MAIN(tst_ColorWheelTool)
#include "tst_ColorWheelTool.moc"
