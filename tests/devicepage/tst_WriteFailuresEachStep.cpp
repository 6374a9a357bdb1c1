// SPDX-License-Identifier: GPL-3.0-or-later
// The actions outside the on-board editor that write one file more than once or several files,
// driven through the main window with each step of their saves failing alone, the earlier ones
// going through: each failed run leaves the files byte for byte as they were, says it failed
// because the disk is full and the page shows what the files hold; a run with no step failing
// succeeds.

#include "BasicColorArea.h"
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCatchKeyAndMouseItem.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DeviceModels.h"
#include "DevicePageRows.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "KilledBeforeEachStep.h"
#include "ProfileFiles.h"
#include "profileListItem.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;
constexpr int kKeyA = 4;
const QString kModel = QStringLiteral("ZK87A");
const QByteArray kNewcomer = QByteArray("newcomer").leftJustified(32, '0');

// The profile panel's rows, the selected one marked, with the current profile's name above them.
QString profilesShown(const WriteFailureWindow &w)
{
    QStringList shown{w.child<QLabel>("label_currentProfileName")->text()};
    for (profileListItem *row : profileRows(w.page))
        shown << row->profileIndex() + QLatin1Char(':') + row->profileName() + (row->isSelected() ? "*" : "");
    return shown.join(QLatin1Char(' '));
}

QByteArray macroLibrary()
{
    return QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml"));
}

MacroEventInfo keyEvent(const char *mark, const char *direction)
{
    MacroEventInfo event{};
    qstrncpy(event.mark, mark, sizeof event.mark);
    qstrncpy(event.type, "key", sizeof event.type);
    qstrncpy(event.keyCode, "5", sizeof event.keyCode);
    qstrncpy(event.codeName, "B", sizeof event.codeName);
    qstrncpy(event.operateExplain, direction, sizeof event.operateExplain);
    qstrncpy(event.delay, "20", sizeof event.delay);
    return event;
}

// The index of the library's macro of that name, made with a press and a release of B when missing.
QByteArray macroNamed(xmlInterface &xml, const QByteArray &name)
{
    QList<IndexNameInfo> macros;
    xml.getMacroList(macroLibrary().constData(), &macros);
    int highest = 0;
    for (const IndexNameInfo &macro : qAsConst(macros)) {
        if (QByteArray(macro.name) == name)
            return QByteArray(macro.index);
        highest = qMax(highest, QByteArray(macro.index).toInt());
    }
    const QByteArray index = QByteArray::number(highest + 1);
    if (!xml.addMacroWithItems(macroLibrary().constData(), index.constData(), name.constData(),
                               {keyEvent("m1", "down"), keyEvent("m1", "up")}))
        return QByteArray();
    return index;
}

}  // namespace

class tst_WriteFailuresEachStep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders =
            std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures-steps"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void eachStep_data();
    void eachStep();
    void macroEditKilledBeforeEachStep();
};

void tst_WriteFailuresEachStep::eachStep_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action :
         {"custom light save", "light switch", "custom light slot handed over", "key bound to a macro",
          "macro key reset", "macro played by a profile cleared", "current profile deleted", "profile added",
          "profile reset", "new keyboard's profile file", "profile file without a profile"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void tst_WriteFailuresEachStep::eachStep()
{
    QFETCH(QString, action);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    xmlInterface xml;
    const QByteArray profile = QByteArray::number(xml.getProfileIndex(file.constData()));
    QVERIFY(xml.hasKeyMapItem(file.constData(), profile.constData(), "4")
                ? xml.deleteKeyMapItem(file.constData(), profile.constData(), "4")
                : true);

    writeroads::Action a;
    a.failed = QStringLiteral("Operate failed");
    a.notice = [&w] { return w.notice(); };
    QString succeeded = QStringLiteral("Operate successful");
    if (action == QLatin1String("custom light save")) {
        // The custom effect chosen (its record made with room), the effect in use shown again; then
        // chosen on the road with a light's keys painted, and confirmed: the keys and the effect in
        // use are stored.
        QVERIFY(w.click("pushButton_Led"));
        QString inUse;
        for (CustomButton *button : w.page->findChildren<CustomButton *>()) {
            if (button->isSelected() && button->objectName().startsWith(QLatin1String("toolButton_"))
                && !button->objectName().startsWith(QLatin1String("toolButton_Side")))
                inUse = button->objectName();
        }
        QVERIFY(!inUse.isEmpty() && inUse != QLatin1String("toolButton_CustomLed"));
        QVERIFY(w.click("toolButton_CustomLed"));
        QVERIFY(w.click(inUse.toLatin1().constData()));
        auto *panel = w.page->findChild<ColorWheelTool *>();
        auto *ok = panel->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        auto *swatches = panel->findChild<BasicColorArea *>();
        QVERIFY(ok && swatches);
        a.failed = QStringLiteral("Set light effect failed");
        succeeded = QStringLiteral("Set light effect successfully");
        a.shown = [&w] { return keyboardEffectShown(w.page); };
        a.act = [&w, swatches, ok] {
            // The light shown is painted.
            QVERIFY(w.click("toolButton_CustomLed"));
            QTRY_VERIFY_WITH_TIMEOUT(customLightRows(w.page).size() > 2, w.kTimeoutMs);
            int painted = 0;
            for (keyboardButCustom *key : w.page->findChild<keyboardPage *>()->getKeyButtons()) {
                if (key && key->getKeyDec() > 0 && painted++ < 4)
                    key->click();
            }
            emit swatches->colorItemSelcSignal(QColor(1, 254, 3));
            ok->click();
        };
    } else if (action == QLatin1String("light switch")) {
        QVERIFY(w.click("pushButton_Led"));
        auto *button = w.child<QPushButton>("pushButton_LightOnOff");
        QVERIFY(button);
        succeeded = xml.getLightSwitch(file.constData(), profile.constData()) == 0
                        ? QStringLiteral("Close light successful")
                        : QStringLiteral("Open light successful");
        a.shown = [button] { return button->styleSheet(); };
        a.act = [button] { button->click(); };
    } else if (action == QLatin1String("custom light slot handed over")) {
        // Lights 0 and 1 in use: light 2 takes slot 1 from light 1.
        QVERIFY(w.click("pushButton_Led"));
        QVERIFY(w.click("toolButton_CustomLed"));
        QTRY_VERIFY_WITH_TIMEOUT(customLightRows(w.page).size() > 2, w.kTimeoutMs);
        QCOMPARE(customLightsShown(w.page), QStringLiteral("0:in use 1:in use 2 3 4"));
        succeeded.clear();  // the keyboard shows it
        a.shown = [&w] { return customLightsShown(w.page); };
        a.act = [&w] { customLightRows(w.page).at(2)->findChild<QCheckBox *>()->click(); };
    } else if (action.startsWith(QLatin1String("key bound")) || action == QLatin1String("macro key reset")) {
        // A macro of the library, bound to key A on the road; or bound with room (its copy in the
        // profile) and reset on the road, the copy going with the binding.
        const QByteArray macro = macroNamed(xml, "Bound");
        QVERIFY(!macro.isEmpty());
        QVERIFY(xml.deleteBindMacro(file.constData(), profile.constData(), macro.constData()));
        const bool reset = action == QLatin1String("macro key reset");
        if (reset) {
            QList<MacroEventInfo> events;
            xml.getMacroItems(macroLibrary().constData(), macro.constData(), &events);
            QVERIFY(
                xml.addBindMacro(file.constData(), profile.constData(), events, macro.constData(), "Macro" + macro));
            QVERIFY(
                xml.addKeyMapItem(file.constData(), profile.constData(), "4", "A", "1", "1", "1", macro.constData()));
            w.page->applyKeyboardProfile(profile.toInt());
        }
        QVERIFY(w.click("pushButton_Custom"));
        keyboardButCustom *keyA = w.page->findChild<keyboardPage *>()->getKeyButtonMap().value(kKeyA);
        QVERIFY(keyA);
        keyA->click();
        QVERIFY(w.click(reset ? "toolButton_Default" : "toolButton_Macro"));
        QWidget *shownPage = w.child<QStackedWidget>("stackedWidget_Customize")->currentWidget();
        if (!reset) {
            auto *box = shownPage->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
            QVERIFY(box);
            int chosen = -1;
            for (int i = 0; i < box->count(); ++i) {
                if (box->itemData(i).toString() == QString::fromLatin1(macro))
                    chosen = i;
            }
            QVERIFY(chosen >= 0);
            box->setCurrentIndex(chosen);
            shownPage->findChild<QRadioButton *>(QStringLiteral("radioButton_playOne"))->click();
        }
        auto *ok = shownPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        QVERIFY(ok);
        a.shown = [keyA] { return keyA->isAssigned() ? QStringLiteral("A assigned") : QStringLiteral("A free"); };
        a.act = [ok] { ok->click(); };
    } else if (action == QLatin1String("macro played by a profile cleared")) {
        // Key A plays the macro: its copy in the profile is refreshed with the library's.
        const QByteArray macro = macroNamed(xml, "Played");
        QVERIFY(!macro.isEmpty());
        QList<MacroEventInfo> events;
        xml.getMacroItems(macroLibrary().constData(), macro.constData(), &events);
        QCOMPARE(events.size(), 2);
        QVERIFY(xml.deleteBindMacro(file.constData(), profile.constData(), macro.constData()));
        QVERIFY(xml.addBindMacro(file.constData(), profile.constData(), events, macro.constData(), "Macro" + macro));
        QVERIFY(xml.addKeyMapItem(file.constData(), profile.constData(), "4", "A", "1", "1", "1", macro.constData()));
        w.window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
        DMacroPage *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = w.window->findChild<DMacroPage *>()) && page->isVisible(), w.kTimeoutMs);
        page->loadMacroList();
        QVERIFY(QMetaObject::invokeMethod(page, "onMacroItemMouseClicked", Q_ARG(QString, QString::fromLatin1(macro)),
                                          Q_ARG(QString, QStringLiteral("Played"))));
        QCOMPARE(page->currentMacroIndex(), QString::fromLatin1(macro));
        a.failed = QStringLiteral("Clear record macro failed");
        succeeded = QStringLiteral("Clear record macro successful");
        a.notice = [page] { return page->findChild<CbNotice *>()->text(); };
        a.shown = [page] { return macrosShown(page); };
        a.act = [page] { page->findChild<QAbstractButton *>(QStringLiteral("pushButton_ClearMacroLst"))->click(); };
        page->findChild<CbNotice *>()->showText(QString());
        const QString faults = writeroads::failsWholeAtEachStep(
            g_folders->root(), a, succeeded, [page] { page->findChild<CbNotice *>()->showText(QString()); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // The profile's copy is the library's macro now.
        QList<MacroEventInfo> copy;
        xml.getBindMacroItems(file.constData(), profile.constData(), macro.constData(), &copy);
        QVERIFY(copy.isEmpty());
        return;
    } else if (action == QLatin1String("current profile deleted")) {
        // A second profile, made current, deleted: the first becomes current in the same save.
        QList<IndexNameInfo> profiles;
        xml.getProfileList(file.constData(), &profiles);
        if (profiles.size() < 2)
            QVERIFY(ProfileFiles::addProfile(&xml, file, 2, "Profile2", 0, kModel, models::keyCount(kModel), false));
        w.page->refreshProfileList(0);
        QTRY_COMPARE_WITH_TIMEOUT(profileRows(w.page).size(), 2, w.kTimeoutMs);
        profileListItem *second = profileRows(w.page).at(1);
        emit second->sigProfileItemMouseClicked(second->profileIndex(), second->profileName());
        QTRY_VERIFY_WITH_TIMEOUT(second->isSelected(), w.kTimeoutMs);
        QCOMPARE(xml.getProfileIndex(file.constData()), 2);
        succeeded = QStringLiteral("Delete profile successful");
        a.shown = [&w] { return profilesShown(w); };
        a.act = [&w] {
            profileListItem *current = profileRows(w.page).at(1);
            emit current->sigDeleteProfile(current->profileIndex(), current->profileName());
        };
    } else if (action == QLatin1String("profile added")) {
        w.page->refreshProfileList(0);
        a.failed = QStringLiteral("Add profile failed");
        succeeded = QStringLiteral("Add profile successful");
        a.shown = [&w] { return profilesShown(w); };
        a.act = [&w] { w.click("pushButton_Add"); };
    } else if (action == QLatin1String("profile reset")) {
        // Key A disabled: the reset takes it away.
        QVERIFY(xml.addKeyMapItem(file.constData(), profile.constData(), "4", "A", "5", "1", "1", "0"));
        w.page->applyKeyboardProfile(profile.toInt());
        keyboardButCustom *keyA = w.page->findChild<keyboardPage *>()->getKeyButtonMap().value(kKeyA);
        QVERIFY(keyA && keyA->isAssigned());
        succeeded = QStringLiteral("Reset the current profile successful");
        a.shown = [keyA] { return keyA->isAssigned() ? QStringLiteral("A assigned") : QStringLiteral("A free"); };
        a.act = [&w] { QVERIFY(QMetaObject::invokeMethod(w.page, "onResetoreCurrentProfile")); };
    } else {
        // A keyboard's page loaded (again) while its profile file is missing, or holds no profile.
        const bool newcomer = action == QLatin1String("new keyboard's profile file");
        emu::DeviceId device = w.keyboard;
        QByteArray serial(32, 'w');
        if (newcomer) {
            emu::DeviceSpec spec = emu::keyboardSpec(kModel);
            spec.serial = serial = kNewcomer;
            device = emu::plug(spec);
            QTRY_COMPARE_WITH_TIMEOUT(w.page->linkedHidPaths().size(), 3, w.kTimeoutMs);
        } else {
            QVERIFY(QFile::remove(QFile::decodeName(file)));
            QFile empty(QFile::decodeName(file));
            QVERIFY(empty.open(QIODevice::WriteOnly));
            QVERIFY(empty.write("<?xml version=\"1.0\"?>\n<Parameters profileIndex=\"4\" />\n") > 0);
        }
        const QString folder = ProfileFiles::deviceFolder(DDataManager::getInstance()->getUserConfigDir(), kModel,
                                                          QString::fromLatin1(serial));
        QVERIFY(QDir().mkpath(folder));
        a.failed = QStringLiteral("The profile file could not be written");
        succeeded.clear();
        a.shown = [] { return QString(); };
        a.act = [&w, device, folder] {
            QVERIFY(w.show(w.mouse));
            QVERIFY(w.show(device));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::decodeName(w.page->profileXmlPath()).startsWith(folder), w.kTimeoutMs);
            // Loaded: a profile shown, or the notice that none could be written.
            const QByteArray path = w.page->profileXmlPath();
            const auto hasProfiles = [path] {
                QList<IndexNameInfo> profiles;
                xmlInterface().getProfileList(path.constData(), &profiles);
                return !profiles.isEmpty();
            };
            QTRY_VERIFY_WITH_TIMEOUT(!w.notice().isEmpty() || hasProfiles(), w.kTimeoutMs);
        };
    }
    w.clearNotice();
    int steps = 0;
    const QString faults = writeroads::failsWholeAtEachStep(
        g_folders->root(), a, succeeded, [&w] { w.clearNotice(); }, &steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(steps > 0);
}

// A macro that key A plays, cleared on the macro page: the library and the profile's copy change in
// one save. Killed before any step of it (the commit record's own included), then started again:
// both hold the macro as it was, or both as cleared; the key never plays an old copy of a macro the
// library changed.
void tst_WriteFailuresEachStep::macroEditKilledBeforeEachStep()
{
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    xmlInterface xml;
    const QByteArray profile = QByteArray::number(xml.getProfileIndex(file.constData()));
    const QByteArray macro = macroNamed(xml, "Killed");
    QVERIFY(!macro.isEmpty());
    QList<MacroEventInfo> events;
    xml.getMacroItems(macroLibrary().constData(), macro.constData(), &events);
    QCOMPARE(events.size(), 2);
    if (xml.hasKeyMapItem(file.constData(), profile.constData(), "4"))
        QVERIFY(xml.deleteKeyMapItem(file.constData(), profile.constData(), "4"));
    QVERIFY(xml.addBindMacro(file.constData(), profile.constData(), events, macro.constData(), "Macro" + macro));
    QVERIFY(xml.addKeyMapItem(file.constData(), profile.constData(), "4", "A", "1", "1", "1", macro.constData()));
    w.window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    DMacroPage *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((page = w.window->findChild<DMacroPage *>()) && page->isVisible(), w.kTimeoutMs);
    page->loadMacroList();
    QVERIFY(QMetaObject::invokeMethod(page, "onMacroItemMouseClicked", Q_ARG(QString, QString::fromLatin1(macro)),
                                      Q_ARG(QString, QStringLiteral("Killed"))));
    QCOMPARE(page->currentMacroIndex(), QString::fromLatin1(macro));
    int steps = 0;
    const QString faults = writeroads::wholeWhenKilledBeforeEachStep(
        g_folders->root(), DDataManager::getInstance()->getUserConfigDir(),
        [page] { page->findChild<QAbstractButton *>(QStringLiteral("pushButton_ClearMacroLst"))->click(); }, &steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Each file's write, sync and move, the record's write, sync, move and removal, the folders' syncs.
    QVERIFY2(steps >= 12, qPrintable(QStringLiteral("%1 steps").arg(steps)));
}

QTEST_MAIN(tst_WriteFailuresEachStep)
#include "tst_WriteFailuresEachStep.moc"
