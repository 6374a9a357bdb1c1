// SPDX-License-Identifier: GPL-3.0-or-later
// The "save the current lighting?" question's Save at every way out of painted, unsaved lighting,
// driven through the main window with the save failing: three ways (a file size limit, a full
// disk, the files made unwritable) and each step of the save alone. A failed Save keeps the
// window, the page and the painted change where they were, with the reason in a notice that stays
// readable, and the files as they were; with room again, Save stores the paint and the way out
// goes on (the program quits when it was the way out).

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "DCustomLightListItem.h"
#include "DDeviceListItem.h"
#include "DeviceModels.h"
#include "DevicePageRows.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "ProfileFiles.h"
#include "profileListItem.h"
#include "SavePromptAnswers.h"
#include "UserSettings.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using writeroads::Road;

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;
constexpr int kKeyW = 26;
constexpr int kKeyA = 4;
// The painted custom light, and the one clicked as a way out.
constexpr int kPaintedLight = 3;
constexpr int kOtherLight = 1;
const QString kSucceeded = QStringLiteral("Set light effect successfully");

const QStringList kWays{
    QStringLiteral("title-bar quit"), QStringLiteral("tray quit"),      QStringLiteral("another custom light"),
    QStringLiteral("MACRO page"),     QStringLiteral("another device"), QStringLiteral("another profile"),
    QStringLiteral("key panel"),      QStringLiteral("profile panel"),  QStringLiteral("window manager's close")};

bool quits(const QString &way)
{
    return way.endsWith(QLatin1String("quit"));
}

bool closesTheWindow(const QString &way)
{
    return quits(way) || way == QLatin1String("window manager's close");
}

keyboardButCustom *key(DDevicePage *page, int keyCode)
{
    return page->findChild<keyboardPage *>()->getKeyButtonMap().value(keyCode, nullptr);
}

// What the window shows of where the user is and of the painted change.
QString shown(const WriteFailureWindow &w)
{
    QStringList state;
    state << (w.window->isVisible() ? QStringLiteral("window shown") : QStringLiteral("window gone"));
    state << w.window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"))->currentWidget()->objectName();
    state << (w.page->currentHidPath() == emu::configurationPath(w.keyboard) ? QStringLiteral("keyboard")
                                                                             : QStringLiteral("other device"));
    state << w.child<QStackedWidget>("stackedWidget_CustomAll")->currentWidget()->objectName()
                 + (w.child<QPushButton>("pushButton_Led")->isChecked() ? QStringLiteral(" lit") : QString());
    for (DCustomLightListItem *row : customLightRows(w.page)) {
        if (row->isSelected())
            state << QStringLiteral("light ") + row->getCustomLightIndex();
    }
    if (keyboardButCustom *keyW = key(w.page, kKeyW))
        state << QStringLiteral("W ") + keyW->paintColor().name();
    state << (w.page->isLightChanged() ? QStringLiteral("unsaved") : QStringLiteral("nothing unsaved"));
    for (profileListItem *row : profileRows(w.page)) {
        if (row->isSelected())
            state << QStringLiteral("profile ") + row->profileIndex();
    }
    return state.join(QLatin1String(", "));
}

// The colour of key W in the painted light as the profile file holds it; invalid without one.
QColor storedW(const WriteFailureWindow &w)
{
    const QByteArray file = w.page->profileXmlPath();
    xmlInterface xml;
    const QByteArray profile = QByteArray::number(xml.getProfileIndex(file.constData()));
    QList<CustomLedItemInfo> items;
    xml.getCustomLedItems(file.constData(), profile.constData(), QByteArray::number(kPaintedLight).constData(), &items);
    for (const CustomLedItemInfo &item : qAsConst(items)) {
        if (QByteArray(item.keyCode).toInt() == kKeyW)
            return QColor(item.colorR, item.colorG, item.colorB);
    }
    return QColor();
}

// The keyboard's page in the window, on the lighting panel with its custom lights, keys W and A of
// one light painted in a colour the file does not hold and not saved; empty when so, otherwise
// what went wrong. Every call paints another colour.
QString paintUnsaved(WriteFailureWindow &w, const QString &way, QColor *painted)
{
    static int paintings = 0;
    *painted = QColor(++paintings % 200, 255, 0);
    if (!w.show(w.keyboard))
        return QStringLiteral("the keyboard was not shown");
    if (way == QLatin1String("title-bar quit") || way == QLatin1String("window manager's close")) {
        // The close button quits rather than going to the tray; the window manager's close ends
        // the program even when the close button goes to the tray.
        UserSettings settings;
        settings.setValue(UserSettingsKey::CloseToTray, way != QLatin1String("title-bar quit"));
        if (!settings.sync())
            return QStringLiteral("the close button's setting could not be stored");
    }
    if (way == QLatin1String("another profile")) {
        // A second profile with the defaults of a new one, to go to.
        const QByteArray file = w.page->profileXmlPath();
        xmlInterface xml;
        QList<IndexNameInfo> profiles;
        xml.getProfileList(file.constData(), &profiles);
        if (profiles.size() < 2
            && !ProfileFiles::addProfile(&xml, file, 2, "Profile2", 0, QStringLiteral("ZK87A"),
                                         models::keyCount(QStringLiteral("ZK87A")), false))
            return QStringLiteral("the second profile could not be added");
        w.page->refreshProfileList(0);
        if (!QTest::qWaitFor([&w] { return profileRows(w.page).size() == 2; }, w.kTimeoutMs))
            return QStringLiteral("the profile list does not show two profiles");
    }
    if (!w.click("pushButton_Led") || !w.click("toolButton_CustomLed"))
        return QStringLiteral("no lighting panel");
    if (!QTest::qWaitFor([&w] { return customLightRows(w.page).size() == 5; }, w.kTimeoutMs))
        return QStringLiteral("the custom lights are not listed");
    w.page->clearLightChanged();
    QTest::mouseClick(customLightRows(w.page).at(kPaintedLight), Qt::LeftButton, {}, QPoint(5, 5));
    for (int code : {kKeyW, kKeyA})
        key(w.page, code)->click();
    auto *tool = w.page->findChild<ColorWheelTool *>();
    if (!QMetaObject::invokeMethod(tool, "onColorItemSelcSignal", Q_ARG(QColor, *painted)))
        return QStringLiteral("no colour swatch to paint with");
    if (!w.page->isLightChanged() || key(w.page, kKeyW)->paintColor().rgb() != painted->rgb())
        return QStringLiteral("the paint is not an unsaved change: %1, W %2 for %3")
            .arg(w.page->isLightChanged() ? "changed" : "unchanged", key(w.page, kKeyW)->paintColor().name(),
                 painted->name());
    return {};
}

void leave(WriteFailureWindow &w, const QString &way)
{
    if (way == QLatin1String("title-bar quit")) {
        QVERIFY(QMetaObject::invokeMethod(w.window.get(), "on_pushButton_Close_clicked"));
    } else if (way == QLatin1String("tray quit")) {
        for (QAction *action : w.window->findChildren<QAction *>()) {
            if (action->text() == DMainWidget::tr("Quit(&Q)"))
                action->trigger();
        }
    } else if (way == QLatin1String("another custom light")) {
        QTest::mouseClick(customLightRows(w.page).at(kOtherLight), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (way == QLatin1String("MACRO page")) {
        w.window->findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    } else if (way == QLatin1String("another device")) {
        for (DDeviceListItem *row : w.page->findChildren<DDeviceListItem *>()) {
            if (row->getHidPath() == emu::configurationPath(w.mouse))
                QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
        }
    } else if (way == QLatin1String("another profile")) {
        for (profileListItem *row : profileRows(w.page)) {
            if (!row->isSelected())
                emit row->sigProfileItemMouseClicked(row->profileIndex(), row->profileName());
        }
    } else if (way == QLatin1String("profile panel")) {
        QTest::mouseClick(w.child<QLabel>("label_currentProfileName"), Qt::LeftButton);
    } else if (way == QLatin1String("window manager's close")) {
        QCloseEvent close;
        QCoreApplication::sendEvent(w.window->windowHandle(), &close);
    } else {
        QVERIFY(w.click("pushButton_Custom"));
    }
}

// After a Save that stored the paint: the way out went on as after any Save.
void wentOn(WriteFailureWindow &w, const QString &way, const QColor &painted)
{
    QCOMPARE(storedW(w), painted);
    if (closesTheWindow(way)) {
        QTRY_VERIFY_WITH_TIMEOUT(!w.window->isVisible(), w.kTimeoutMs);
        if (quits(way))
            QCOMPARE(emu::openHandleCount(w.keyboard), 0);
        return;
    }
    QVERIFY(!w.page->isLightChanged());
    if (way == QLatin1String("another custom light")) {
        QVERIFY(customLightRows(w.page).at(kOtherLight)->isSelected());
        return;
    }
    // Save keeps the page for the other ways, as it always has.
    QCOMPARE(w.page->currentHidPath(), emu::configurationPath(w.keyboard));
    QVERIFY(w.window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"))->currentWidget()
            == w.window->findChild<QWidget *>(QStringLiteral("page_Device")));
}

writeroads::Action leaving(WriteFailureWindow &w, const QString &way)
{
    writeroads::Action a;
    a.failed = QStringLiteral("Set light effect failed");
    a.notice = [&w] { return w.notice(); };
    a.shown = [&w] { return shown(w); };
    a.act = [&w, way] { leave(w, way); };
    return a;
}

}  // namespace

class tst_WriteFailuresSavePrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the program's first look at its folders.
        g_folders =
            std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures-prompt"));
    }
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void saveFails_data();
    void saveFails();
    void saveFailsAtEachStep_data();
    void saveFailsAtEachStep();
};

void tst_WriteFailuresSavePrompt::saveFails_data()
{
    writeroads::addRoadRows(kWays);
}

void tst_WriteFailuresSavePrompt::saveFails()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QColor painted;
    const QString unsaved = paintUnsaved(w, action, &painted);
    QVERIFY2(unsaved.isEmpty(), qPrintable(unsaved));
    const QColor before = storedW(w);
    SavePromptAnswers answers(w.window.get(), QStringLiteral("pushButton_SaveChanged"));
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), leaving(w, action));
    QCOMPARE(answers.shown, 1);
    // The reason stays on the screen for as long as it takes to read.
    QVERIFY(w.page->findChild<CbNotice *>()->isLasting());
    QCOMPARE(storedW(w), before);

    // With room again, the same way out asks again, and Save stores the paint.
    leave(w, action);
    QCOMPARE(answers.shown, 2);
    wentOn(w, action, painted);
}

void tst_WriteFailuresSavePrompt::saveFailsAtEachStep_data()
{
    QTest::addColumn<QString>("way");
    for (const QString &way : kWays)
        QTest::newRow(qPrintable(way)) << way;
}

void tst_WriteFailuresSavePrompt::saveFailsAtEachStep()
{
    QFETCH(QString, way);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QColor painted;
    const QString unsaved = paintUnsaved(w, way, &painted);
    QVERIFY2(unsaved.isEmpty(), qPrintable(unsaved));
    SavePromptAnswers answers(w.window.get(), QStringLiteral("pushButton_SaveChanged"));
    int steps = 0;
    const QString faults = writeroads::failsWholeAtEachStep(
        g_folders->root(), leaving(w, way), kSucceeded, [&w] { w.clearNotice(); }, &steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(steps > 0);
    QCOMPARE(answers.shown, steps + 1);
    wentOn(w, way, painted);
}

QTEST_MAIN(tst_WriteFailuresSavePrompt)
#include "tst_WriteFailuresSavePrompt.moc"
