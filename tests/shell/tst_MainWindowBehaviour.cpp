// SPDX-License-Identifier: GPL-3.0-or-later
// The main window after start-up, with emulated devices: the settings dialog and its mask,
// theme and language changes across the pages (a live change shows what a start in that language
// shows), closing to the tray and quitting.

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DLinkagePage.h"
#include "DMacroPage.h"
#include "DMainWidget.h"
#include "DmouseConfigView.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DSettingsDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FileBytes.h"
#include "FirstEnumeration.h"
#include "MainHidInterFace.h"
#include "NoFileGrowth.h"
#include "QtLinguist.h"
#include "SaveFailureText.h"
#include "SettingsTestSupport.h"
#include "ThreadEnd.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

constexpr int kLoadTimeoutMs = 30000;

// Where a widget is under the window: the object names down to it, a nameless one by its class
// and its place among its siblings of that class.
QString widgetPath(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            int place = 0;
            if (const QWidget *parent = w->parentWidget()) {
                for (const QObject *sibling : parent->children()) {
                    if (sibling == w)
                        break;
                    if (sibling->metaObject() == w->metaObject())
                        ++place;
                }
            }
            name = QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(place);
        }
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// The page a widget belongs to, for the report: its nearest enclosing page or view.
QString pageOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const DmouseConfigView *>(w) || qobject_cast<const DMouseLightPage *>(w)
            || qobject_cast<const DMousePage *>(w) || qobject_cast<const DMousePerformanceView *>(w)
            || qobject_cast<const DDevicePage *>(w) || qobject_cast<const DHomePage *>(w)
            || qobject_cast<const DMacroPage *>(w) || qobject_cast<const DLinkagePage *>(w))
            return QLatin1String(w->metaObject()->className());
    }
    return QStringLiteral("DMainWidget");
}

// Every text the window's widgets hold, shown or not: captions, tooltips, placeholders and list
// entries, by page and place.
QMap<QString, QString> windowTexts(const QWidget *window)
{
    QMap<QString, QString> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Dialogs, popups and toasts take their texts when they show. The linkage page, which
        // no button reaches, keeps the caption it was built with.
        if (widget->window() != window || pageOf(widget) == QLatin1String("DLinkagePage"))
            continue;
        const QString where = pageOf(widget) + QLatin1Char(' ') + widgetPath(widget, window);
        const auto add = [&](const QString &what, const QString &text) {
            if (!text.isEmpty())
                texts.insert(where + QLatin1Char(' ') + what, text);
        };
        if (const auto *label = qobject_cast<QLabel *>(widget))
            add(QStringLiteral("text"), label->text());
        else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            add(QStringLiteral("text"), button->text());
        else if (const auto *line = qobject_cast<QLineEdit *>(widget))
            add(QStringLiteral("placeholder"), line->placeholderText());
        if (const auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(QStringLiteral("item %1").arg(i), box->itemText(i));
        }
        add(QStringLiteral("tooltip"), widget->toolTip());
    }
    return texts;
}

}  // namespace

class tst_MainWindowBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsDialogEndsWithoutMask_data();
    void settingsDialogEndsWithoutMask();
    void themeFromDialogRestylesWindowAndPages();
    void storedThemeIndexPicksLogo_data();
    void storedThemeIndexPicksLogo();
    void languageFromDialogRetranslatesWindowAndPages();
    void liveLanguageChangeShowsWhatAStartInItShows_data();
    void liveLanguageChangeShowsWhatAStartInItShows();
    void noAutoStartBoxWhereAutoStartIsNeverRegistered();
    void settingsSavesAfterAFailedOne_sayWhatIsTrue_data();
    void settingsSavesAfterAFailedOne_sayWhatIsTrue();
    void closeButton_data();
    void closeButton();
    void quitClosesDevicesCleanly();
    void trayActivationRestores();
    void edgeCursorEndsOverThePages();

private:
    std::unique_ptr<DMainWidget> makeWindow(bool trayHost = true);
    // Opens the settings dialog and runs the step while it is shown; returns when it has ended.
    void withSettingsDialog(DMainWidget &window, const std::function<void(DSettingsDia *)> &step);

    std::unique_ptr<QtLinguist> linguist;
};

void tst_MainWindowBehaviour::initTestCase()
{
    // Every worker here ends before its owner enters wait(): the order in which only ThreadEnd's
    // steps order the two for the race detector, so a missing step is reported on every run.
    ThreadEnd::setWorkerEndsFirst(true);
    DDataManager::getInstance();
    linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR));
}

void tst_MainWindowBehaviour::init()
{
    emu::reset();
    QFile::remove(userIniPath());
    DDataManager::getInstance()->loadThemeConfig(0);
}

void tst_MainWindowBehaviour::cleanup()
{
    DSettingsDia::setLanguageLoader({});
    linguist->loadLanguage(QtLinguist::English);
    emu::reset();
}

std::unique_ptr<DMainWidget> tst_MainWindowBehaviour::makeWindow(bool trayHost)
{
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [trayHost] { return trayHost; };
    auto window = std::make_unique<DMainWidget>(options);
    if (!firstEnumeration::applied(*window))
        QTest::qFail("the first enumeration was not applied", __FILE__, __LINE__);
    window->resize(1280, 715);
    window->show();
    return window;
}

void tst_MainWindowBehaviour::withSettingsDialog(DMainWidget &window, const std::function<void(DSettingsDia *)> &step)
{
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
        DSettingsDia *dialog = window.settingsDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The mask covers the window while the dialog runs.
        const QPoint centre = window.rect().center();
        QCOMPARE(window.childAt(centre)->objectName(), QStringLiteral("widget"));
        ran = true;
        step(dialog);
        // A step that left the dialog open: end it here so the test goes on.
        if (window.settingsDialog() && window.settingsDialog()->isVisible())
            window.settingsDialog()->reject();
    });
    QMetaObject::invokeMethod(&window, "on_pushButton_Setting_clicked");
    QVERIFY(ran);
    flushDeletes();
}

void tst_MainWindowBehaviour::settingsDialogEndsWithoutMask_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("close button") << QStringLiteral("button");
    QTest::newRow("window manager") << QStringLiteral("close");
}

void tst_MainWindowBehaviour::settingsDialogEndsWithoutMask()
{
    QFETCH(QString, how);
    const auto window = makeWindow();
    for (int round = 0; round < 2; ++round) {
        withSettingsDialog(*window, [&](DSettingsDia *dialog) {
            if (how == QLatin1String("esc"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (how == QLatin1String("button"))
                child<QPushButton>(dialog, "pushButton_Close")->click();
            else
                dialog->close();
        });
        QVERIFY(!window->settingsDialog());
        QVERIFY(window->findChildren<DSettingsDia *>().isEmpty());
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("widget")));
    }
    // What a click lands on is the page button again, and it switches the page.
    QPushButton *macro = child<QPushButton>(window.get(), "pushButton_Macro");
    const QPoint at = macro->mapTo(window.get(), macro->rect().center());
    QCOMPARE(window->childAt(at), macro);
    QTest::mouseClick(macro, Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(window.get(), "stackedWidget_Main")->currentWidget()->objectName(),
             QStringLiteral("page_Macro"));
}

void tst_MainWindowBehaviour::themeFromDialogRestylesWindowAndPages()
{
    const auto window = makeWindow();
    QWidget *title = child<QWidget>(window.get(), "frame_Title");
    QWidget *main = child<QWidget>(window.get(), "frame_Main");
    DHomePage *home = window->findChild<DHomePage *>();
    const QImage titleDark = title->grab().toImage();
    const QImage mainDark = main->grab().toImage();
    const QImage homeDark = home->grab().toImage();

    withSettingsDialog(*window, [](DSettingsDia *dialog) {
        child<QComboBox>(dialog, "comboBox_Theme")->setCurrentIndex(1);
        dialog->reject();
    });
    const ThemeColorConfig light = DDataManager::getInstance()->getThemeColor();
    QVERIFY(main->styleSheet().contains(light.MainWidgetBgColor));
    QVERIFY(title->grab().toImage() != titleDark);
    QVERIFY(main->grab().toImage() != mainDark);
    QVERIFY(home->grab().toImage() != homeDark);
    QVERIFY(child<QPushButton>(window.get(), "pushButton")->styleSheet().contains(QStringLiteral("leftTopLogo_Light")));

    // A new window starts in the chosen theme.
    QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
}

void tst_MainWindowBehaviour::storedThemeIndexPicksLogo_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("logo");
    QTest::newRow("Blue") << QVariant(2) << QStringLiteral("leftTopLogo_Blue.png");
    // A hand-edited index without a theme shows the dark theme's logo, as its colours are the dark ones.
    QTest::newRow("too large") << QVariant(9) << QStringLiteral("leftTopLogo_Black.png");
    QTest::newRow("negative") << QVariant(-2) << QStringLiteral("leftTopLogo_Black.png");
    QTest::newRow("text") << QVariant(QStringLiteral("Pink")) << QStringLiteral("leftTopLogo_Black.png");
}

void tst_MainWindowBehaviour::storedThemeIndexPicksLogo()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, logo);
    QSettings(userIniPath(), QSettings::IniFormat).setValue(QStringLiteral("Theme/selectThemeIndex"), stored);
    const auto window = makeWindow();
    QVERIFY2(child<QPushButton>(window.get(), "pushButton")->styleSheet().contains(logo),
             qPrintable(child<QPushButton>(window.get(), "pushButton")->styleSheet()));
}

void tst_MainWindowBehaviour::languageFromDialogRetranslatesWindowAndPages()
{
    const auto window = makeWindow();
    QPushButton *home = child<QPushButton>(window.get(), "pushButton_Home");
    QLabel *tip = child<QLabel>(window->findChild<DHomePage *>(), "label_Tip");
    const QString companyTitle = window->windowTitle();
    QCOMPARE(home->text(), QStringLiteral("HOME"));

    auto choose = [&](const QString &language) {
        withSettingsDialog(*window, [&](DSettingsDia *dialog) {
            QComboBox *box = child<QComboBox>(dialog, "comboBox_Language");
            box->setCurrentIndex(box->findText(language));
            dialog->reject();
        });
    };

    // A language that does not load changes nothing.
    DSettingsDia::setLanguageLoader([](int) { return false; });
    choose(QStringLiteral("Italiano"));
    QCOMPARE(home->text(), QStringLiteral("HOME"));

    DSettingsDia::setLanguageLoader(
        [this](int language) { return linguist->loadLanguage(QtLinguist::Language(language)); });
    choose(QStringLiteral("Deutsch"));
    QCOMPARE(home->text(), QStringLiteral("START"));
    QCOMPARE(tip->text(), QString::fromUtf8("Gerät nicht verbunden"));
    QCOMPARE(window->windowTitle(), companyTitle);
    QCOMPARE(child<QLabel>(window.get(), "label_AppName")->text(), companyTitle);
    QVERIFY(!child<QPushButton>(window.get(), "pushButton_Linkage")->isVisibleTo(window.get()));

    // Then a failed load keeps the German texts.
    DSettingsDia::setLanguageLoader([](int) { return false; });
    choose(QStringLiteral("Polski"));
    QCOMPARE(home->text(), QStringLiteral("START"));
}

void tst_MainWindowBehaviour::liveLanguageChangeShowsWhatAStartInItShows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("mouseShownAtChange");  // else the keyboard, the mouse's page built before
    QTest::newRow("German to Arabic, the keyboard shown")
        << int(QtLinguist::German) << int(QtLinguist::Arabic) << false;
    QTest::newRow("German to Arabic, the mouse shown") << int(QtLinguist::German) << int(QtLinguist::Arabic) << true;
    QTest::newRow("Russian to French, the keyboard shown")
        << int(QtLinguist::Russian) << int(QtLinguist::French) << false;
}

// The window over a keyboard and the mouse, its pages visited in one order (the mouse's page with
// its DPI and lighting views, the keyboard's, the macro page), its language changed from the
// settings dialog on the way; then a window started in that language and visited alike. Every
// text of every page is the same in both.
void tst_MainWindowBehaviour::liveLanguageChangeShowsWhatAStartInItShows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, mouseShownAtChange);
    emu::DeviceSpec keyboardSpec = emu::keyboardSpec();
    keyboardSpec.serial = QByteArray(32, 'k');
    const emu::DeviceId keyboard = emu::plug(keyboardSpec);
    emu::DeviceSpec mouseSpec = emu::mouseSpec();
    mouseSpec.serial = QByteArray(32, 'm');
    const emu::DeviceId mouse = emu::plug(mouseSpec);
    DSettingsDia::setLanguageLoader(
        [this](int language) { return linguist->loadLanguage(QtLinguist::Language(language)); });

    const auto show = [mouse](DMainWidget &window, emu::DeviceId device) {
        DDevicePage *page = window.devicePage();
        const QString path = emu::configurationPath(device);
        QTRY_VERIFY_WITH_TIMEOUT(page->linkedHidPaths().contains(path), kLoadTimeoutMs);
        emit window.findChild<DHomePage *>()->sigHomePage(path);
        QTRY_VERIFY_WITH_TIMEOUT(page->currentHidPath() == path && !page->profileXmlPath().isEmpty(), kLoadTimeoutMs);
        if (device == mouse) {
            QTRY_VERIFY_WITH_TIMEOUT(page->findChild<DMousePage *>() && page->findChild<DMousePage *>()->isLoaded(),
                                     kLoadTimeoutMs);
            // The DPI view and the lighting view.
            child<QPushButton>(page, "pushButton_MouseDpiConfig")->click();
            child<QPushButton>(page, "pushButton_Led")->click();
            child<QPushButton>(page, "pushButton_Custom")->click();
        }
        flushDeletes();
    };
    const auto visit = [&](DMainWidget &window, const std::function<void()> &atChange) {
        show(window, mouse);
        if (!mouseShownAtChange)
            show(window, keyboard);
        atChange();
        show(window, mouse);
        child<QPushButton>(&window, "pushButton_Macro")->click();
        child<QPushButton>(&window, "pushButton_Device")->click();
        flushDeletes();
    };

    QMap<QString, QString> live;
    {
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(from)));
        const auto window = makeWindow();
        visit(*window, [&] {
            withSettingsDialog(*window, [&](DSettingsDia *dialog) {
                QComboBox *box = child<QComboBox>(dialog, "comboBox_Language");
                for (int i = 0; i < box->count(); ++i) {
                    if (DSettingsDia::languageOfText(box->itemText(i)) == to)
                        box->setCurrentIndex(i);
                }
                dialog->reject();
            });
        });
        if (QTest::currentTestFailed())
            return;
        live = windowTexts(window.get());
    }
    flushDeletes();

    QMap<QString, QString> fresh;
    {
        QVERIFY(linguist->loadLanguage(QtLinguist::Language(to)));
        const auto window = makeWindow();
        visit(*window, [] {});
        if (QTest::currentTestFailed())
            return;
        fresh = windowTexts(window.get());
    }

    QStringList differences;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        if (live.value(it.key()) != it.value())
            differences
                << QStringLiteral("%1: \"%2\", a start shows \"%3\"").arg(it.key(), live.value(it.key()), it.value());
    }
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        if (!fresh.contains(it.key()))
            differences << QStringLiteral("%1: \"%2\", a start shows nothing").arg(it.key(), it.value());
    }
    for (const QString &difference : qAsConst(differences))
        qWarning().noquote() << difference;
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("%1 texts differ, listed above").arg(differences.size())));
}

void tst_MainWindowBehaviour::closeButton_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<bool>("trayHost");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("to tray") << true << true << QStringLiteral("hidden");
    QTest::newRow("to tray, no tray host") << true << false << QStringLiteral("minimised");
    QTest::newRow("quit") << false << true << QStringLiteral("quit");
}

void tst_MainWindowBehaviour::closeButton()
{
    QFETCH(bool, closeToTray);
    QFETCH(bool, trayHost);
    QFETCH(QString, outcome);
    const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec());
    const auto window = makeWindow(trayHost);
    {
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
    }
    QCOMPARE(emu::openHandleCount(keyboard) > 0, true);
    child<QPushButton>(window.get(), "pushButton_Close")->click();

    QCOMPARE(window->isVisible(), outcome != QLatin1String("hidden") && outcome != QLatin1String("quit"));
    QCOMPARE(window->isMinimized(), outcome == QLatin1String("minimised"));
    // Only quitting lets the device go.
    QCOMPARE(emu::openHandleCount(keyboard) == 0, outcome == QLatin1String("quit"));
}

void tst_MainWindowBehaviour::quitClosesDevicesCleanly()
{
    const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec());
    const emu::DeviceId mouse = emu::plug(emu::mouseSpec());
    const auto window = makeWindow();
    DDevicePage *page = window->findChild<DDevicePage *>();
    QCOMPARE(page->linkedHidPaths().size(), 2);
    QList<MainHidInterFace *> transports;
    for (const QString &path : page->linkedHidPaths())
        transports << page->deviceLink(path)->getHidInterface();
    for (MainHidInterFace *transport : transports)
        QVERIFY(transport->isRunning());

    // The log's name, taken before the quit: a run across midnight must not look for tomorrow's.
    const QDate today = QDate::currentDate();
    bool loopEnded = false;
    QEventLoop loop;
    QTimer::singleShot(0, window.get(), [&] { window->onQuitApp(); });
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    loopEnded = loop.exec() == 0;
    QVERIFY(loopEnded);

    // Every I/O thread ended and every handle was closed before the loop ended.
    for (MainHidInterFace *transport : transports)
        QVERIFY(transport->isFinished());
    QCOMPARE(emu::openHandleCount(keyboard), 0);
    QCOMPARE(emu::openHandleCount(mouse), 0);
    QVERIFY(!window->isVisible());

    // Nothing more reaches the devices.
    emu::clearWritten(keyboard);
    emu::clearWritten(mouse);
    QTest::qWait(300);  // a span: a report, which must not come, has its chance
    QVERIFY(emu::written(keyboard).isEmpty());
    QVERIFY(emu::written(mouse).isEmpty());

    // The log's last line is the stop line.
    const QString log =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/LogCollect/%1-%2-%3_Log.txt").arg(today.year()).arg(today.month()).arg(today.day());
    QFile file(log);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(log));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QVERIFY(lines.last().contains("*** Stop collect log:"));
}

void tst_MainWindowBehaviour::noAutoStartBoxWhereAutoStartIsNeverRegistered()
{
    // The demo's windows are built this way: its settings dialog must not write an autostart entry.
    auto window = makeWindow(true);
    withSettingsDialog(*window, [](DSettingsDia *dialog) {
        QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"))->isEnabled());
    });
}

void tst_MainWindowBehaviour::settingsSavesAfterAFailedOne_sayWhatIsTrue_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// A change whose save does not reach the disk (it would pass the file size limit, as a full disk
// refuses it) says it failed and why, and the box goes back to what is stored; every later change
// in the same dialog that reaches the disk says it succeeded.
void tst_MainWindowBehaviour::settingsSavesAfterAFailedOne_sayWhatIsTrue()
{
    QFETCH(int, language);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    // A settings file larger than the limit below; the lock file Qt writes beside it fits under it.
    constexpr rlim_t kLimit = 1024;
    QVERIFY(writeFixture(userIniPath(), "[Notes]\ntext=" + QByteArray(4000, 't') + "\n"));
    const auto window = makeWindow();
    // The start's own settings are written.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(userIniPath()).contains("isCloseToTray=true"), kLoadTimeoutMs);
    withSettingsDialog(*window, [&](DSettingsDia *dialog) {
        auto *box = child<QCheckBox>(dialog, "checkBox_Close");
        auto *notice = dialog->findChild<CbNotice *>();
        QVERIFY(notice);
        QVERIFY(box->isChecked());
        withFileSizeLimit(kLimit, [&] {
            box->click();
            return true;
        });
        const QString failed = DSettingsDia::tr("Set config failed");
        const QString why = SaveFailureText::reason(SaveFailure::Reason::FileTooLarge);
        QVERIFY(!why.isEmpty());
        QCOMPARE(notice->text(), SaveFailureText::withReason(failed, SaveFailure::Reason::FileTooLarge));
        QVERIFY(notice->text().startsWith(failed) && notice->text().contains(why));
        QVERIFY2(dialog->rect().contains(notice->geometry()), qPrintable(notice->text()));
        QVERIFY(box->isChecked());
        QVERIFY(readAll(userIniPath()).contains("isCloseToTray=true"));

        for (const bool expected : {false, true}) {
            box->click();
            QCOMPARE(notice->text(), DSettingsDia::tr("Set config success"));
            QCOMPARE(box->isChecked(), expected);
            QVERIFY(readAll(userIniPath()).contains(expected ? "isCloseToTray=true" : "isCloseToTray=false"));
        }
    });
}

void tst_MainWindowBehaviour::trayActivationRestores()
{
    const auto window = makeWindow();
    window->onMinApp();
    QVERIFY(!window->isVisible());
    window->iconActivated(QSystemTrayIcon::MiddleClick);
    QVERIFY(!window->isVisible());
    window->iconActivated(QSystemTrayIcon::DoubleClick);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
}

void tst_MainWindowBehaviour::edgeCursorEndsOverThePages()
{
    // The home page keeps its mouse moves, so the window sees none while the mouse is over it:
    // coming down from the title bar's edge onto the page, the resize cursor must not stay.
    const auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWindow *handle = window->windowHandle();
    const QPoint titleEdge(window->width() - 2, 20);
    QCOMPARE(window->childAt(titleEdge)->objectName(), QStringLiteral("frame_Title"));
    QTest::mouseMove(handle, titleEdge);
    QCOMPARE(window->cursor().shape(), Qt::SizeHorCursor);

    const auto *home = window->findChild<DHomePage *>();
    QVERIFY(home && home->isVisible());
    QTest::mouseMove(handle, home->mapTo(window.get(), home->rect().center()));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(tst_MainWindowBehaviour)
#include "tst_MainWindowBehaviour.moc"
