// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting and mouse actions that write the profile file, driven through the main window with
// the write failing three ways (a file size limit, a full disk, the files made unwritable): each
// leaves the files as they were, says it failed and why in a notice that stands until it is read,
// and the page shows what the file holds.

#include "BasicColorArea.h"
#include "ColorWheelTool.h"
#include "CommandQueueDrain.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDpiConfigListItem.h"
#include "DevicePageRows.h"
#include "DevicePageTables.h"
#include "DmouseConfigView.h"
#include "DMouseLightPage.h"
#include "DMousePerformanceView.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <memory>

using writeroads::Road;

namespace {

// The temporary folders live for the whole run: initTestCase creates them before any row runs,
// every row first checks failure() so a broken setup stops each row with its message, and
// failsWhole gets their root() to break writes under.
std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;

// The custom light selected, and the colour each key of the view shows.
QString customLightKeysShown(DDevicePage *page)
{
    // Only selected rows are listed, each as "light <index>:", followed by one colour name per key
    // button, so the string changes if either the selection or any painted key changes.
    QStringList shown;
    for (DCustomLightListItem *row : customLightRows(page)) {
        if (row->isSelected())
            shown << QStringLiteral("light ") + row->getCustomLightIndex() + QLatin1Char(':');
    }
    // A null entry in the key list is shown as "-" so the positions of the other keys stay
    // aligned.
    for (keyboardButCustom *key : page->findChild<keyboardPage *>()->getKeyButtons())
        shown << (key ? key->paintColor().name() : QStringLiteral("-"));
    return shown.join(QLatin1Char(' '));
}

// Which slots offer to add a swatch, and which show one.
QString swatchesShown(BasicColorArea *swatches)
{
    QStringList shown;
    // Walks slots from 0 until addButton returns null; a hidden add button means the slot already
    // holds a swatch, giving for example "swatch swatch + +".
    for (int i = 0; swatches->addButton(i); ++i)
        shown << (swatches->addButton(i)->isHidden() ? QStringLiteral("swatch") : QStringLiteral("+"));
    return shown.join(QLatin1Char(' '));
}

// The action adds a swatch at the first free slot of the area; false when there is none.
bool addsASwatch(BasicColorArea *swatches, writeroads::Action &a)
{
    int slot = 0;
    // Skips the filled slots (their add button is hidden) to reach the first slot still offering
    // "+".
    while (swatches && swatches->addButton(slot) && swatches->addButton(slot)->isHidden())
        ++slot;
    // False when there is no area, or when every slot is filled so addButton(slot) returns null
    // past the last one.
    if (!swatches || !swatches->addButton(slot))
        return false;
    // Both lambdas keep the raw area pointer, so the area must outlive the Action; here it belongs
    // to the open window.
    a.shown = [swatches] { return swatchesShown(swatches); };
    a.act = [swatches, slot] { swatches->addButton(slot)->click(); };
    return true;
}

}  // namespace

class tst_WriteFailuresLighting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders =
            std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures-lighting"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    // Each row starts and ends with emu::reset(), so devices and write logs left by one row do not
    // reach the next.
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void lighting_data();
    void lighting();
};

void tst_WriteFailuresLighting::lighting_data()
{
    // The rows supply the action and road columns fetched by lighting(); names are matched there
    // by prefix and suffix, so "mouse DPI swatch" falls to the swatch branch because it ends in
    // neither "level" nor "value".
    writeroads::addRoadRows({"keyboard light switch",    "keyboard synchronise",
                             "mouse light switch",       "mouse synchronise",
                             "mouse lighting effect",    "mouse report rate",
                             "mouse DPI level",          "mouse DPI value",
                             "mouse DPI swatch",         "lighting swatch",
                             "custom light in use",      "mouse scroll effect",
                             "mouse logo effect",        "mouse scroll colour",
                             "mouse logo colour",        "mouse scroll link",
                             "mouse logo link",          "custom light save",
                             "keyboard lighting effect", "keyboard effect button",
                             "mouse effect choice",      "mouse scroll effect choice",
                             "mouse logo effect choice"});
}

void tst_WriteFailuresLighting::lighting()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    // A failure in setting up the folders is reported by every row, not only the first.
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    // Only names starting with "mouse" open the mouse page; "lighting swatch" and both custom
    // light rows use the keyboard.
    const bool mouse = action.startsWith(QLatin1String("mouse"));
    QVERIFY(w.show(mouse ? w.mouse : w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    // The profile index is kept as decimal text because the xmlInterface queries below take it as
    // a C string.
    const QByteArray profile = QByteArray::number(xmlInterface().getProfileIndex(file.constData()));

    writeroads::Action a;
    // Set by actions whose failed write must also send no lighting command to the keyboard;
    // checked after the road.
    bool keyboardQuiet = false;
    // The default failure text; each effect action below replaces it with "Set light effect
    // failed".
    a.failed = QStringLiteral("Operate failed");
    a.notice = [&w] { return w.notice(); };
    // Matches both "keyboard light switch" and "mouse light switch"; the same holds for the two
    // "synchronise" rows.
    if (action.endsWith(QLatin1String("light switch"))) {
        QVERIFY(w.click("pushButton_Led"));
        auto *button = w.child<QPushButton>("pushButton_LightOnOff");
        QVERIFY(button);
        // The switch's look, and whether the custom lights' frame is shown with it.
        a.shown = [button] { return button->styleSheet(); };
        a.act = [button] { button->click(); };
    } else if (action.endsWith(QLatin1String("synchronise"))) {
        QVERIFY(w.click("pushButton_Led"));
        auto *box = w.child<QCheckBox>("checkBox_LightSynchronize");
        QVERIFY(box);
        a.shown = [box] { return box->isChecked() ? QStringLiteral("synchronised") : QStringLiteral("apart"); };
        a.act = [box] { box->click(); };
    } else if (action == QLatin1String("mouse report rate")) {
        QVERIFY(w.click("pushButton_PerformanceChang"));
        auto *view = w.page->findChild<DMousePerformanceView *>();
        QVERIFY(view);
        QSlider *slider = view->rateSlider();
        // Picks whichever end the slider is not at, so setValue always changes it: at the minimum
        // it goes to the maximum, anywhere else to the minimum.
        const int other = slider->value() == slider->minimum() ? slider->maximum() : slider->minimum();
        a.shown = [slider] { return QString::number(slider->value()); };
        a.act = [slider, other] { slider->setValue(other); };
    } else if (action == QLatin1String("mouse effect choice")) {
        QVERIFY(w.click("pushButton_Led"));
        // An effect the profile holds no record of (earlier rows add some), chosen on the road: its
        // record cannot be added.
        const char *button = nullptr;
        // Checks the first 18 table entries; those with a negative mouseAround have no mouse
        // effect and are passed over, and the first without a record in zone 0 gives the button of
        // the same entry.
        for (int i = 0; i < 18 && !button; ++i) {
            const int ledType = DevicePageTables::keyEffectIds[i].mouseAround;
            if (ledType >= 0 && !xmlInterface().hasLightItem(file.constData(), profile.constData(), 0, ledType))
                button = DevicePageTables::keyboardEffectButtons[i].objectName;
        }
        // Fails once earlier rows have given every listed effect a record, since nothing would be
        // left to add on the road.
        QVERIFY(button);
        a.failed = QStringLiteral("Set light effect failed");
        a.shown = [file, profile] {
            return QString::number(xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), 0));
        };
        // The window is captured by reference; it is declared before the Action, so it outlives
        // every call of act.
        a.act = [&w, button] { w.click(button); };
    } else if (action == QLatin1String("mouse lighting effect")) {
        QVERIFY(w.click("pushButton_Led"));
        // Breath chosen (its record made now, with room), then confirmed on the road.
        QVERIFY(w.click("toolButton_Breath"));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        QVERIFY(panel);
        auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        QVERIFY(ok);
        a.failed = QStringLiteral("Set light effect failed");
        // The panel keeps the choice for another try; the effect in use is the file's.
        a.shown = [file, profile] {
            return QString::number(xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), 0));
        };
        a.act = [ok] { ok->click(); };
    } else if (action.startsWith(QLatin1String("mouse DPI"))) {
        QVERIFY(w.click("pushButton_PerformanceChang"));
        auto *view = w.page->findChild<DmouseConfigView *>();
        QVERIFY(view);
        QList<DDpiConfigListItem *> levels = view->findChildren<DDpiConfigListItem *>();
        // Sorted by getIndex so the rows are listed in level order whatever order findChildren
        // returns.
        std::sort(levels.begin(), levels.end(),
                  [](DDpiConfigListItem *x, DDpiConfigListItem *y) { return x->getIndex() < y->getIndex(); });
        // At least two levels are needed so that one of them is not in use and can be chosen.
        QVERIFY(levels.size() > 1);
        if (action.endsWith(QLatin1String("level"))) {
            // The level in use, as its row's mark shows it.
            a.shown = [levels] {
                QStringList shown;
                for (DDpiConfigListItem *level : levels) {
                    auto *mark = level->findChild<QAbstractButton *>(QStringLiteral("radioButton_hasSet"));
                    shown << QString::number(level->getIndex()) + (mark && mark->isChecked() ? "*" : "");
                }
                return shown.join(QLatin1Char(' '));
            };
            DDpiConfigListItem *notInUse = nullptr;
            // The first level, in index order, whose mark is not checked becomes the one chosen on
            // the road.
            for (DDpiConfigListItem *level : levels) {
                auto *mark = level->findChild<QAbstractButton *>(QStringLiteral("radioButton_hasSet"));
                if (mark && !mark->isChecked() && !notInUse)
                    notInUse = level;
            }
            QVERIFY(notInUse);
            a.act = [notInUse] {
                notInUse->findChild<QAbstractButton *>(QStringLiteral("radioButton_hasSet"))->click();
            };
        } else if (action.endsWith(QLatin1String("value"))) {
            DDpiConfigListItem *first = levels.constFirst();
            // The first level is selected so the slider edits its value.
            first->clickItem();
            auto *slider = view->findChild<QSlider *>(QStringLiteral("horizontalSlider_X"));
            QVERIFY(slider);
            const int other = slider->value() == slider->minimum() ? slider->maximum() : slider->minimum();
            a.shown = [first, slider] {
                return QStringLiteral("%1 on the row, %2 on the slider").arg(first->getDpiX()).arg(slider->value());
            };
            a.act = [slider, other] {
                slider->setValue(other);
                // setValue alone does not emit sliderReleased, so the release is emitted by hand
                // as the end of a drag would.
                emit slider->sliderReleased();
            };
        } else {
            // Reached only by "mouse DPI swatch", using the colour area of the DPI view.
            QVERIFY(addsASwatch(view->findChild<BasicColorArea *>(), a));
        }
    } else if (action.startsWith(QLatin1String("mouse scroll")) || action.startsWith(QLatin1String("mouse logo"))) {
        QVERIFY(w.click("pushButton_Led"));
        auto *zones = w.page->findChild<DMouseLightPage *>();
        QVERIFY(zones);
        const bool scroll = action.startsWith(QLatin1String("mouse scroll"));
        // The zone id serves both to check the panel's mode and as the zone argument of the
        // xmlInterface queries.
        const int zone = scroll ? DMouseLightPage::ScrollZone : DMouseLightPage::LogoZone;
        auto *link = zones->findChild<QAbstractButton *>(scroll ? QStringLiteral("pushButton_LinkScroll")
                                                                : QStringLiteral("pushButton_LinkLogo"));
        auto *zoneButton = zones->findChild<QAbstractButton *>(scroll ? QStringLiteral("toolButton_ScrollType")
                                                                      : QStringLiteral("toolButton_LogoType"));
        QVERIFY(link && zoneButton);
        if (action.endsWith(QLatin1String("link"))) {
            // The link button, and the zones shown chosen with it.
            a.shown = [zones, link] {
                // Lists the link state and, for each of the three zone buttons, its name with
                // ":chosen" when checked, so any change to link or choice shows.
                QStringList shown{link->isChecked() ? QStringLiteral("linked") : QStringLiteral("apart")};
                for (const char *name : {"toolButton_AroundType", "toolButton_ScrollType", "toolButton_LogoType"}) {
                    auto *button = zones->findChild<QAbstractButton *>(QLatin1String(name));
                    shown << QLatin1String(name) + QLatin1String(button && button->isChecked() ? ":chosen" : "");
                }
                return shown.join(QLatin1Char(' '));
            };
            a.act = [link] { link->click(); };
        } else {
            // The zone apart from Around (unlinked with room), chosen, and one of its effects.
            if (link->isChecked())
                link->click();
            // The link must be off so that clicking the zone button chooses that zone alone.
            QVERIFY(!link->isChecked());
            zoneButton->click();
            auto *panel = w.page->findChild<ColorWheelTool *>();
            QVERIFY(panel);
            // The panel must be editing the chosen zone, or its buttons would change another
            // zone's record.
            QCOMPARE(panel->ledSelMode(), zone);
            auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
            QVERIFY(ok);
            if (action.endsWith(QLatin1String("effect choice"))) {
                // An effect the zone holds no record of (earlier rows add some), chosen on the road.
                const char *button = nullptr;
                // The four scroll and logo effects are tried in table order, the loop index
                // serving as both the effect id in the file and the table entry.
                for (int i = 0; i < 4 && !button; ++i) {
                    if (!xmlInterface().hasLightItem(file.constData(), profile.constData(), zone, i))
                        button = DevicePageTables::scrollLogoEffectButtons[i].objectName;
                }
                QVERIFY(button);
                a.failed = QStringLiteral("Set light effect failed");
                a.shown = [file, profile, zone] {
                    return QString::number(
                        xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), zone));
                };
                a.act = [&w, button] { w.click(button); };
            } else if (action.endsWith(QLatin1String("effect"))) {
                // Neon (the zone's new profile has Breath) chosen, its record made now with room,
                // then confirmed on the road.
                QVERIFY(w.click("toolButton_MouseScrollAndLogoNeon"));
                a.failed = QStringLiteral("Set light effect failed");
                a.shown = [file, profile, zone] {
                    return QString::number(
                        xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), zone));
                };
                a.act = [ok] { ok->click(); };
            } else {
                // Static chosen with room; its colour changed on the road, which writes at once.
                QVERIFY(w.click("toolButton_MouseScrollAndLogoStatic"));
                QLineEdit *fields[3] = {panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_R")),
                                        panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_G")),
                                        panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_B"))};
                QVERIFY(fields[0] && fields[1] && fields[2]);
                // The red field is set to whichever of 0 and 255 it does not show, so the text
                // always changes.
                const QString other =
                    fields[0]->text() == QLatin1String("0") ? QStringLiteral("255") : QStringLiteral("0");
                a.shown = [fields] {
                    return QStringLiteral("%1,%2,%3").arg(fields[0]->text(), fields[1]->text(), fields[2]->text());
                };
                // Only red is changed; the three fields together make the shown state.
                a.act = [red = fields[0], other] { red->setText(other); };
            }
        }
    } else if (action == QLatin1String("lighting swatch")) {
        QVERIFY(w.click("pushButton_Led"));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        QVERIFY(panel);
        QVERIFY(addsASwatch(panel->findChild<BasicColorArea *>(), a));
    } else if (action == QLatin1String("custom light in use")) {
        QVERIFY(w.click("pushButton_Led"));
        QVERIFY(w.click("toolButton_CustomLed"));
        // The custom light rows appear after the click, so the test waits up to kTimeoutMs for
        // them.
        QTRY_VERIFY_WITH_TIMEOUT(!customLightRows(w.page).isEmpty(), w.kTimeoutMs);
        DCustomLightListItem *row = customLightRows(w.page).constFirst();
        a.shown = [&w] { return customLightsShown(w.page); };
        a.act = [row] { row->findChild<QCheckBox *>()->click(); };
    } else if (action == QLatin1String("custom light save")) {
        QVERIFY(w.click("pushButton_Led"));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        QVERIFY(panel);
        auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        auto *swatches = panel->findChild<BasicColorArea *>();
        QVERIFY(ok && swatches);
        // The custom effect confirmed with room, so that the file holds it in use.
        QVERIFY(w.click("toolButton_CustomLed"));
        // More than two rows are needed because the row at index 2 is edited below.
        QTRY_VERIFY_WITH_TIMEOUT(customLightRows(w.page).size() > 2, w.kTimeoutMs);
        ok->click();
        // The confirm is awaited through the file itself, so the road starts from a file that
        // already holds the custom effect in use.
        QTRY_COMPARE_WITH_TIMEOUT(xmlInterface().getLightUsingIndex(file.constData(), profile.constData(), 0), 10,
                                  w.kTimeoutMs);
        // A light not in use is edited: four keys painted in a colour no light has, then Save.
        QTest::mouseClick(customLightRows(w.page).at(2), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(customLightRows(w.page).at(2)->isSelected(), w.kTimeoutMs);
        QList<keyboardButCustom *> keys;
        for (keyboardButCustom *key : w.page->findChild<keyboardPage *>()->getKeyButtons()) {
            // Takes the first four keys with getKeyDec() above zero, in the order getKeyButtons
            // returns them.
            if (key && key->getKeyDec() > 0 && keys.size() < 4)
                keys << key;
        }
        QCOMPARE(keys.size(), 4);
        a.failed = QStringLiteral("Set light effect failed");
        a.shown = [&w] { return customLightKeysShown(w.page); };
        a.act = [keys, swatches, ok] {
            for (keyboardButCustom *key : keys)
                key->click();
            // The colour choice is made by emitting the area's signal directly, as a picked swatch
            // would.
            emit swatches->colorItemSelcSignal(QColor(1, 254, 3));
            ok->click();
        };
        keyboardQuiet = true;
    } else if (action == QLatin1String("keyboard lighting effect")) {
        QVERIFY(w.click("pushButton_Led"));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        QVERIFY(panel);
        auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        QVERIFY(ok);
        // Breath (or Static where Breath is in use) gets its record with room; the page goes back
        // to the effect in use, and the other is chosen and confirmed on the road.
        QString inUse;
        // The last selected CustomButton named "toolButton_" but not "toolButton_Side" counts as
        // the effect in use.
        for (CustomButton *button : w.page->findChildren<CustomButton *>()) {
            if (button->isSelected() && button->objectName().startsWith(QLatin1String("toolButton_"))
                && !button->objectName().startsWith(QLatin1String("toolButton_Side")))
                inUse = button->objectName();
        }
        QVERIFY(!inUse.isEmpty());
        const QByteArray other =
            inUse == QLatin1String("toolButton_Breath") ? "toolButton_Static" : "toolButton_Breath";
        QVERIFY(w.click(other.constData()));
        // Clicking the other effect and then back gives the other its record while writes succeed
        // and returns the page to the effect in use.
        QVERIFY(w.click(inUse.toLatin1().constData()));
        a.failed = QStringLiteral("Set light effect failed");
        a.shown = [&w] { return keyboardEffectShown(w.page); };
        a.act = [&w, other, ok] {
            w.click(other.constData());
            ok->click();
        };
        keyboardQuiet = true;
    } else if (action == QLatin1String("keyboard effect button")) {
        QVERIFY(w.click("pushButton_Led"));
        // Fireworks has no record yet: its click adds one.
        QVERIFY(!xmlInterface().hasLightItem(file.constData(), profile.constData(), 0, 16));
        a.failed = QStringLiteral("Set light effect failed");
        a.shown = [&w] { return keyboardEffectShown(w.page); };
        a.act = [&w] { w.click("toolButton_Fireworks"); };
        keyboardQuiet = true;
    }
    Q_UNUSED(profile)
    w.clearNotice();
    DDeviceKeyboardLink *link = w.page->deviceLink(emu::configurationPath(w.keyboard));
    // Setup commands are drained and the keyboard's log cleared, so the check after the road sees
    // only what the road sent.
    if (keyboardQuiet) {
        QVERIFY(drain::commandsWritten(link, w.keyboard));
        emu::clearWritten(w.keyboard);
    }
    // failsWhole returns an empty string when the road's checks all hold, or text naming what went
    // wrong.
    const QString faults = writeroads::failsWhole(Road(road), g_folders->root(), a);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Empty when the failure notice is still standing as it should.
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
    if (keyboardQuiet) {
        // Nothing the file does not hold reaches the keyboard.
        QVERIFY(drain::commandsWritten(link, w.keyboard));
        // The log was cleared before the road, so any of these commands found now was sent by the
        // failed action.
        for (uint8_t command : {0x07, 0x08, 0x09})
            QCOMPARE(emu::writtenCommand(w.keyboard, command).size(), 0);
    }
}

QTEST_MAIN(tst_WriteFailuresLighting)
#include "tst_WriteFailuresLighting.moc"
