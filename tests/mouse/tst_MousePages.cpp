// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse pages the device page drives: the DPI key's walk over the selected levels, the
// button page's eight buttons and the report-rate slider.

#include "DDataManager.h"
#include "DesktopSettings.h"
#include "DmouseConfigView.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "xmlInterface.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextDocument>

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

class tst_MousePages : public QObject
{
    Q_OBJECT

private slots:
    void dpiKeyWalk_data();
    void dpiKeyWalk();
    void dpiKeyWithoutProfile();
    void buttonsReportTheirIndex();
    void captionsBeside_data();
    void captionsBeside();
    void showKeyInfo_data();
    void showKeyInfo();
    void longTextElided();
    void rateSliderSteps();
    void storedRateStep_data();
    void storedRateStep();
    void mouseSettingsButton();
    void mouseSettingsToolRunsDetached();
};

void tst_MousePages::dpiKeyWalk_data()
{
    QTest::addColumn<QString>("selected");  // selectStatus of levels 1 to 6
    QTest::addColumn<int>("usingIndex");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("changed");
    // Rows trace the walk: with all six levels selected and level 3 in use, level 4 follows. With
    // "110011" and level 2 in use, the unselected levels 3 and 4 are skipped, so level 5 follows.
    // From level 5 the walk wraps to level 1 even though level 6 is selected. A lone selected
    // level that is already in use still counts as a change. When only level 6 is selected,
    // nothing changes and no signal is emitted.
    QTest::newRow("next level") << "111111" << 3 << 4 << true;
    QTest::newRow("unselected levels skipped") << "110011" << 2 << 5 << true;
    QTest::newRow("after 5 back to 1, level 6 never") << "111111" << 5 << 1 << true;
    QTest::newRow("only the level in use") << "001000" << 3 << 3 << true;
    QTest::newRow("none selected: no change") << "000001" << 2 << 2 << false;
}

void tst_MousePages::dpiKeyWalk()
{
    QFETCH(QString, selected);
    QFETCH(int, usingIndex);
    QFETCH(int, expected);
    QFETCH(bool, changed);

    // Each row builds its own profile file in a temporary directory, so rows share no state; the
    // directory and its files go when dir leaves scope.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("brivexProFile.xml")));
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(path.constData()));
    QVERIFY(xml.addProfileConfig(path.constData(), "1", "Profile 1", "", "", 1));
    // Six levels are written, at 400 times their number (400 to 2400). A level is selected where
    // the row's string has a '1' at position level - 1, so level 1 reads the first character.
    for (int level = 1; level <= 6; ++level) {
        DpiItemInfo item;
        item.index = level;
        item.selectStatus = selected.at(level - 1) == QLatin1Char('1') ? 1 : 0;
        item.dpiX = item.dpiY = 400 * level;
        QVERIFY(xml.addDpiItem(path.constData(), "1", item));
    }
    // The level in use is stored in the file before the view exists, so the view must read it
    // during loadProfileConfig.
    QVERIFY(xml.setDpiUsingIndex(path.constData(), "1", usingIndex));

    DmouseConfigView view;
    view.setProfileXml(path.constData(), &xml);
    view.setProfileIndex(1);
    view.loadProfileConfig();  // the walk goes over the levels on screen
    // The spy is attached after loading, so only what switchToNextDpi emits is counted.
    QSignalSpy spy(&view, &DmouseConfigView::sigDpiConfigChanged);
    view.switchToNextDpi();
    QCOMPARE(spy.count(), changed ? 1 : 0);
    // The file and the view must agree on the new level: the walk has to write through to the xml
    // as well as update the view.
    QCOMPARE(xml.getDpiUsingIndex(path.constData(), "1"), expected);
    QCOMPARE(view.usingIndex(), expected);
}

void tst_MousePages::dpiKeyWithoutProfile()
{
    // The key is pressed twice: once before any profile file is set, and once with a path that
    // does not exist and a null xmlInterface. Neither press may emit sigDpiConfigChanged.
    DmouseConfigView view;
    QSignalSpy spy(&view, &DmouseConfigView::sigDpiConfigChanged);
    view.switchToNextDpi();
    view.setProfileXml("/nonexistent/brivexProFile.xml", nullptr);
    view.switchToNextDpi();
    QCOMPARE(spy.count(), 0);
}

void tst_MousePages::buttonsReportTheirIndex()
{
    // Loading the ZM1 definition must emit sigMouseInfoAlreadyLoad exactly once and leave isLoaded
    // true before any button is checked.
    DMousePage page(QStringLiteral("ZM1"));
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    page.loadMouseInfo(QStringLiteral("ZM1"));
    QCOMPARE(loaded.count(), 1);
    QVERIFY(page.isLoaded());

    // Left Click and the right-hand forward/backward buttons cannot be assigned.
    QVERIFY(!page.button(0)->isEnabled());
    QVERIFY(!page.button(6)->isEnabled());
    QVERIFY(!page.button(7)->isEnabled());
    // Buttons 1 to 5 are clicked in order, then button 1 again, giving six signals; the first five
    // each carry the clicked button's index as their first argument.
    QSignalSpy spy(&page, &DMousePage::sigMouseButtonClicked);
    for (int i = 1; i <= 5; ++i)
        page.button(i)->click();
    page.button(1)->click();
    QCOMPARE(spy.count(), 6);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(spy.at(i - 1).at(0).toInt(), i);
    // A second click on Dpi Loop reports it again and keeps it selected.
    QCOMPARE(spy.at(5).at(0).toInt(), 1);
    QVERIFY(page.button(1)->isChecked());
    // The last click was on button 1, so it stays checked while button 5 is not: the buttons act
    // as one selection, and selectedIndex follows the last click.
    QVERIFY(!page.button(5)->isChecked());
    QCOMPARE(page.selectedIndex(), 1);

    QCOMPARE(page.button(0)->text(), QStringLiteral("Left Click"));
    // Key code 16 is the left forward button only.
    page.setKeyText({16, QStringLiteral("Copy")});
    // Key code 16 lands on button 2, whose default caption is Forward_L. Button 6 keeps Forward_R,
    // and resetKeyText(16) restores both caption and tooltip of button 2.
    QCOMPARE(page.button(2)->text(), QStringLiteral("Copy"));
    QCOMPARE(page.button(2)->toolTip(), QStringLiteral("Copy"));
    QCOMPARE(page.button(6)->text(), QStringLiteral("Forward_R"));
    page.resetKeyText(16);
    QCOMPARE(page.button(2)->text(), QStringLiteral("Forward_L"));
    QCOMPARE(page.button(2)->toolTip(), QStringLiteral("Forward_L"));
    // Key code 99 matches no button, so no caption among all kButtonCount buttons may change.
    page.setKeyText({99, QStringLiteral("none")});
    for (int i = 0; i < DMousePage::kButtonCount; ++i)
        QVERIFY(page.button(i)->text() != QStringLiteral("none"));
}

void tst_MousePages::captionsBeside_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("left");
    // Buttons 1 and 3 put their caption to the left of the point; buttons 4 and 5 put it to the
    // right.
    QTest::newRow("Dpi Loop left") << 1 << true;
    QTest::newRow("Backward_L left") << 3 << true;
    QTest::newRow("Right Click right") << 4 << false;
    QTest::newRow("Center Click right") << 5 << false;
}

void tst_MousePages::captionsBeside()
{
    QFETCH(int, index);
    QFETCH(bool, left);
    // A minimal definition with one key row for the button under test. The caption is placed
    // against point 3 at (200, 60) and sized 100 by 21 from showInfoTextWidth and
    // showInfoTextHeight.
    const QByteArray definition = R"({"Mouse":{"showInfoTextWidth":100,"showInfoTextHeight":21,"supportEnableXY":0},
        "EveryKeyInfo_Row00":[{"posX01":300,"posY01":80,"posX02":250,"posY02":60,"posX03":200,"posY03":60,
        "Index":)" + QByteArray::number(index)
                                  + R"(,"Dec":1,"QtDec":1,"Character":"x"}]})";
    DMousePage page(QStringLiteral("ZM1"));
    // The button stays hidden until a parsed definition names its index.
    QVERIFY(!page.button(index)->isVisibleTo(&page));
    QVERIFY(page.parseMouseInfo(definition));
    QVERIFY(page.button(index)->isVisibleTo(&page));
    QCOMPARE(page.supportEnableXY(), 0);
    // Worked numbers: a left caption ends 4 pixels before x 200, so it starts at 200 - 100 - 4 =
    // 96. A right caption starts 6 pixels after, at 206. Both sit 10 pixels above the point, at y
    // 50.
    const QRect expected = left ? QRect(200 - 100 - 4, 60 - 10, 100, 21) : QRect(200 + 6, 60 - 10, 100, 21);
    QCOMPARE(page.button(index)->geometry(), expected);

    // Text that is not JSON makes parseMouseInfo return false and leaves the page not loaded.
    QVERIFY(!page.parseMouseInfo("not json"));
    QVERIFY(!page.isLoaded());
}

void tst_MousePages::showKeyInfo_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");  // before it is shortened to fit beside the mouse

    // Each row gives the record's operateType, mode and Value, the key code that picks the button,
    // and the caption in full. Remap looks Value up in the key name map set below, so 4 gives A
    // and 250, which is unnamed, gives Unknow.
    QTest::newRow("remap") << 32 << "0"
                           << ""
                           << "4" << 1 << "A";
    QTest::newRow("remap to an unknown key") << 32 << "0"
                                             << ""
                                             << "250" << 1 << "Unknow";
    // Macro rows look Value up in the macro file, where only macro 3, Burst, exists. Mode picks
    // the text after the colon, and a macro that is not found leaves the name before the colon
    // empty.
    QTest::newRow("macro mode 2, no count") << 2 << "1"
                                            << "2"
                                            << "3" << 4 << "Burst:Play multiple times";
    QTest::newRow("macro not found") << 2 << "1"
                                     << "1"
                                     << "9" << 4 << ":Play once";
    // Combination values are modifier bits, then a key. 5 is bits 0 and 2, giving L_CTRL and
    // L_ALT, and 4 is A. With no comma only the modifiers show, so 2 gives L_SHIFT. 257 keeps only
    // its low eight bits, 1, giving L_CTRL. An unknown key empties the whole caption.
    QTest::newRow("combination") << 4 << "2"
                                 << ""
                                 << "5,4" << 5 << "L_CTRL+L_ALT+A";
    QTest::newRow("combination, unknown key") << 4 << "2"
                                              << ""
                                              << "0,250" << 5 << "";
    QTest::newRow("combination without usage") << 4 << "2"
                                               << ""
                                               << "2" << 5 << "L_SHIFT";
    QTest::newRow("combination, bits above 7") << 4 << "2"
                                               << ""
                                               << "257,4" << 5 << "L_CTRL+A";
    QTest::newRow("multimedia 3") << 8 << "3"
                                  << ""
                                  << "3" << 3 << "Play/Pause";
    QTest::newRow("multimedia 7") << 8 << "3"
                                  << ""
                                  << "7" << 3 << "Unknow";
    QTest::newRow("mouse key") << 16 << "4"
                               << ""
                               << "7" << 2 << "Sniper Key";
    QTest::newRow("disable") << 1 << "5"
                             << ""
                             << "" << 0 << "Disable";
    QTest::newRow("text") << 16 << "6"
                          << ""
                          << "hi" << 2 << "hi";
    // Markup and ampersands in a text assignment stay literal in the caption; showKeyInfo checks
    // how each one reaches the button.
    QTest::newRow("markup text") << 16 << "6"
                                 << ""
                                 << "<b>x</b>" << 2 << "<b>x</b>";
    QTest::newRow("ampersand text") << 16 << "6"
                                    << ""
                                    << "a&b" << 2 << "a&b";
    // A profile switch shows the name stored under index Value in the profile file built in
    // showKeyInfo. Index 5 is absent there and gives an empty caption.
    QTest::newRow("profile switch") << 16 << "7"
                                    << ""
                                    << "2" << 2 << "Work";
    QTest::newRow("unknown profile") << 16 << "7"
                                     << ""
                                     << "5" << 2 << "";
    // Launch shows only the program's file name, with or without a folder in front.
    QTest::newRow("launch") << 16 << "8"
                            << ""
                            << "/usr/bin/gimp" << 2 << "gimp";
    QTest::newRow("launch without folder") << 16 << "8"
                                           << ""
                                           << "gimp" << 2 << "gimp";
    QTest::newRow("shortcut 1") << 16 << "9"
                                << ""
                                << "1" << 2 << "";
    QTest::newRow("shortcut 11") << 16 << "9"
                                 << ""
                                 << "11" << 2 << "Save";
    // Type 12 matches none of the types above and falls back to Unknow.
    QTest::newRow("odd type") << 16 << "12"
                              << ""
                              << "1" << 2 << "Unknow";
}

void tst_MousePages::showKeyInfo()
{
    QFETCH(int, keyCode);
    QFETCH(QString, type);
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(int, button);
    QFETCH(QString, caption);

    QTemporaryDir dir;
    // The macro file is made under DDataManager's user config directory rather than in dir, so
    // that Burst is found as macro 3. Its folder is created before the file.
    const QByteArray macros =
        QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml"));
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(macros.constData()));
    QVERIFY(xml.addMacroNode(macros.constData(), "3", "Burst"));
    const QByteArray profiles = QFile::encodeName(dir.filePath(QStringLiteral("brivexProFile.xml")));
    QVERIFY(xml.createXmlFile(profiles.constData()));
    QVERIFY(xml.addProfileConfig(profiles.constData(), "1", "Game", "", "", 1));
    QVERIFY(xml.addProfileConfig(profiles.constData(), "2", "Work", "", "", 1));

    DMousePage page(QStringLiteral("ZM1"));
    // Only key 4 has a name, so any other remap value shows Unknow.
    page.setKeyNameMap({{4, QStringLiteral("A")}});
    page.setXmlInterface(&xml);
    page.setProfilePath(profiles.constData());
    CustomKeyInfo record;
    // qstrncpy copies at most the field size minus one byte and always terminates, so a long value
    // is cut rather than overrunning the fixed field.
    qstrncpy(record.operateType, type.toUtf8().constData(), sizeof record.operateType);
    qstrncpy(record.mode, mode.toUtf8().constData(), sizeof record.mode);
    qstrncpy(record.repeatNum, "5", sizeof record.repeatNum);
    qstrncpy(record.Value, value.toUtf8().constData(), sizeof record.Value);
    page.showKeyInfo(keyCode, record);
    // keyInfoText returns the full caption; the button itself may show a shortened form.
    QCOMPARE(page.keyInfoText(record), caption);
    // "&" is doubled so that it shows instead of marking a shortcut key.
    const QString escaped = QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString shown = page.button(button)->text();
    // The button text passes if it equals the escaped caption. If it was elided with a trailing
    // ellipsis (U+2026), it passes when what comes before the ellipsis starts the escaped caption.
    QVERIFY2(shown == escaped || (shown.endsWith(QChar(0x2026)) && escaped.startsWith(shown.chopped(1))),
             qPrintable(shown));
    // Only the disable row uses button 0, Left Click, and its tooltip is not checked.
    if (button > 0) {
        // Tooltips show user text as it is, never as markup.
        QTextDocument tip;
        tip.setHtml(page.button(button)->toolTip());
        // A tooltip that Qt would take as rich text must render back to the plain caption, so user
        // markup cannot take effect. Any other tooltip must equal the caption exactly.
        if (Qt::mightBeRichText(page.button(button)->toolTip()))
            QCOMPARE(tip.toPlainText(), page.keyInfoText(record));
        else
            QCOMPARE(page.button(button)->toolTip(), page.keyInfoText(record));
    }
}

void tst_MousePages::longTextElided()
{
    DMousePage page(QStringLiteral("ZM1"));
    // This text is too long to fit beside the mouse: the caption gets elided while the tooltip
    // keeps it whole.
    const QString text = QStringLiteral("a very long text assignment that cannot fit beside the mouse");
    CustomKeyInfo record;
    qstrncpy(record.operateType, "6", sizeof record.operateType);
    qstrncpy(record.Value, text.toUtf8().constData(), sizeof record.Value);
    // Key code 32 lands on button 1, Dpi Loop, whose default caption resetAllKeyText must bring
    // back along with its tooltip.
    page.showKeyInfo(32, record);
    QCOMPARE(page.button(1)->toolTip(), text);
    const QString caption = page.button(1)->text();
    QVERIFY(caption != text);
    QVERIFY(caption.endsWith(QChar(0x2026)));
    QVERIFY(text.startsWith(caption.chopped(1)));
    page.resetAllKeyText();
    QCOMPARE(page.button(1)->text(), QStringLiteral("Dpi Loop"));
    QCOMPARE(page.button(1)->toolTip(), QStringLiteral("Dpi Loop"));
}

void tst_MousePages::rateSliderSteps()
{
    DMousePerformanceView view;
    QSignalSpy rate(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
    QSignalSpy restore(&view, &DMousePerformanceView::sigResetoreMouseCurrentProfile);
    // The slider has four steps, 0 to 3, and frame_3 is hidden.
    QCOMPARE(view.rateSlider()->minimum(), 0);
    QCOMPARE(view.rateSlider()->maximum(), 3);
    QVERIFY(!view.findChild<QWidget *>(QStringLiteral("frame_3"))->isVisibleTo(&view));

    // A step from the profile is reported like the user's move, the position shown is not.
    view.setRateIndex(0);
    QCOMPARE(rate.count(), 0);
    // Setting 0 on a slider already at 0 emits nothing. Setting 2 emits once with 2, and setting 2
    // again is no change, so the count stays at 1.
    view.setRateIndex(2);
    QCOMPARE(rate.count(), 1);
    QCOMPARE(rate.at(0).at(0).toInt(), 2);
    view.setRateIndex(2);
    QCOMPARE(rate.count(), 1);

    // A drag reports every step it passes.
    rate.clear();
    view.setRateIndex(0);
    // This clear drops the signal emitted by the move back from 2 to 0, so only the drag is
    // counted.
    rate.clear();
    // While the slider is held down, each setSliderPosition counts as a move. That gives one
    // signal for each of steps 1, 2 and 3, not a single signal on release.
    view.rateSlider()->setSliderDown(true);
    for (int step = 1; step <= 3; ++step)
        view.rateSlider()->setSliderPosition(step);
    view.rateSlider()->setSliderDown(false);
    QCOMPARE(rate.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rate.at(i).at(0).toInt(), i + 1);

    // The restore button emits sigResetoreMouseCurrentProfile exactly once per click.
    view.restoreButton()->click();
    QCOMPARE(restore.count(), 1);
}

void tst_MousePages::storedRateStep_data()
{
    QTest::addColumn<QByteArray>("feature1");
    QTest::addColumn<int>("step");
    // Stored steps 0 to 3 are kept as they are. 9, -1, empty and non-numeric text all fall back to
    // step 2.
    QTest::newRow("125 Hz") << QByteArray("0") << 0;
    QTest::newRow("1000 Hz") << QByteArray("3") << 3;
    QTest::newRow("hand-edited 9") << QByteArray("9") << 2;
    QTest::newRow("negative") << QByteArray("-1") << 2;
    QTest::newRow("empty") << QByteArray("") << 2;
    QTest::newRow("text") << QByteArray("fast") << 2;
}

void tst_MousePages::storedRateStep()
{
    QFETCH(QByteArray, feature1);
    QFETCH(int, step);
    // rateStepFromSetting is static and is checked alone, then fed to a fresh view to show that
    // the slider lands on the same step.
    QCOMPARE(DMousePerformanceView::rateStepFromSetting(feature1.constData()), step);
    DMousePerformanceView view;
    view.setRateIndex(DMousePerformanceView::rateStepFromSetting(feature1.constData()));
    QCOMPARE(view.rateSlider()->value(), step);
}

namespace {

// A DesktopSettings that launches nothing: it counts calls to openMouseSettings and returns found,
// so the view's reaction to a found or a missing tool can be checked.
class RecordingDesktop : public DesktopSettings
{
public:
    bool openKeyboardSettings() override { return false; }
    bool openMouseSettings() override
    {
        ++mouseCalls;
        return found;
    }
    int mouseCalls = 0;
    bool found = true;
};

}  // namespace

void tst_MousePages::mouseSettingsButton()
{
    DMousePerformanceView view;
    RecordingDesktop desktop;
    view.setDesktopSettings(&desktop);
    QCOMPARE(view.mouseSettingsButton()->text(), QStringLiteral("Mouse settings"));
    view.mouseSettingsButton()->click();
    QCOMPARE(desktop.mouseCalls, 1);
    // A successful open keeps the notice hidden; a failed one shows it with its text.
    QVERIFY(!view.noticeLabel()->isVisibleTo(&view));
    desktop.found = false;
    view.mouseSettingsButton()->click();
    QCOMPARE(desktop.mouseCalls, 2);
    QVERIFY(view.noticeLabel()->isVisibleTo(&view));
    QCOMPARE(view.noticeLabel()->text(), QStringLiteral("No mouse settings tool found"));
}

void tst_MousePages::mouseSettingsToolRunsDetached()
{
    // A desktop tool that runs until the test lets it go: the click must return while it runs. The
    // tool names its own commands by their full paths (PATH holds only its folder) and ends once
    // the folder is gone, so no run of it outlives the test or spins without a pause.
    QTemporaryDir bin;
    const QString started = bin.filePath(QStringLiteral("started"));
    const QString release = bin.filePath(QStringLiteral("release"));
    // The script is named xfce4-mouse-settings, and XDG_CURRENT_DESKTOP is set to XFCE, so the
    // view finds this tool on a PATH that holds only bin.
    QFile tool(bin.filePath(QStringLiteral("xfce4-mouse-settings")));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    // The script appends an x to started, then polls every 0.05 s until release exists or started
    // is gone. Both paths are in single quotes, so spaces in the temporary path stay whole.
    tool.write(
        QStringLiteral("#!/bin/sh\necho x >> '%1'\nwhile [ ! -e '%2' ] && [ -e '%1' ]; do /bin/sleep 0.05; done\n")
            .arg(started, release)
            .toUtf8());
    tool.close();
    // Owner-only read, write and execute, so the shell can run the script.
    QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // PATH and XDG_CURRENT_DESKTOP are saved so that both can be put back at the end.
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("PATH", QFile::encodeName(bin.path()));
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");

    DMousePerformanceView view;
    QElapsedTimer clock;
    clock.start();
    view.mouseSettingsButton()->click();
    // The time is read right after click returns, before waiting for the script to start, so it
    // measures the click alone.
    const qint64 took = clock.elapsed();
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 10 s until the script has written
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
    // Loose, for a loaded machine: a click that waited for the tool would not return until released.
    QVERIFY2(took < 5000, "waited for the settings tool");
    QVERIFY(!view.noticeLabel()->isVisibleTo(&view));
    // Creating release lets the script's loop end. The log must hold exactly one x, so the one
    // click ran the tool once.
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    QFile log(started);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count('x'), 1);

    // With no tool on PATH the notice appears.
    QTemporaryDir empty;
    // An empty directory as PATH leaves no tool to find, so the click must show the notice.
    qputenv("PATH", QFile::encodeName(empty.path()));
    view.mouseSettingsButton()->click();
    QVERIFY(view.noticeLabel()->isVisibleTo(&view));
    qputenv("PATH", oldPath);
    qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_MousePages)
#include "tst_MousePages.moc"
