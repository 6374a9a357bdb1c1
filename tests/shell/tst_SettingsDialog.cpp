// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog on its own: what it reads and writes, its language and theme changes and
// its About page.

#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DFirwareInfoShow.h"
#include "DSettingsDia.h"
#include "NoFileGrowth.h"
#include "QtLinguist.h"
#include "SettingsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>

namespace {

// Reads the text of the QLabel child found by that object name.
QString text(QObject *parent, const char *label)
{
    return child<QLabel>(parent, label)->text();
}

// Collects debug lines, for outcomes that only show there.
QStringList g_lines;
// The handler that was active before collect, called after each message is recorded so output
// still reaches it.
QtMessageHandler g_previous = nullptr;
// Tests install it only around the step whose logging they check and then put g_previous back.
// cleanup empties g_lines between tests.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_lines << message;
    if (g_previous)
        g_previous(type, context, message);
}

}  // namespace

// init gives every test a dialog built from defaults: no user ini, no auto-start entry, theme 0
// loaded and no language loader. cleanup loads English so later dialogs read the source texts,
// such as "Settings" and "English".
class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsFromUserSettings_data();
    void controlsFromUserSettings();
    void autoStartWritesAndRemovesEntry();
    void saveFailureReported_data();
    void saveFailureReported();
    void failedSaveTakesTheTickBack_data();
    void failedSaveTakesTheTickBack();
    void fullDiskChangeIsTakenBack_data();
    void fullDiskChangeIsTakenBack();
    void themeChoiceRestylesAndSignals();
    void languageLoadRetranslates();
    void failedLanguageLoadChangesNothing();
    void aboutPage_data();
    void aboutPage();
    void languageTextRecognition_data();
    void languageTextRecognition();
    void firmwareInfoWindowGoesWhenItEnds();

private:
    // Built once over the build's translation folder and shared by every test;
    // languageLoadRetranslates loads through it, and cleanup resets it to English.
    std::unique_ptr<QtLinguist> linguist;
};

// The data manager's startup values are written out once here, so a later test's own QSettings
// sync does not add them to a file the test inspects.
void tst_SettingsDialog::initTestCase()
{
    // As the main window does once it is up: what the data manager set at its start is written
    // now, not by the first sync of a test's own settings object.
    DDataManager::getInstance()->saveUserSettings();
    linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR));
}

// Removing the ini is what makes the "nothing stored" row see defaults. The empty loader undoes
// any loader a test installed.
void tst_SettingsDialog::init()
{
    QFile::remove(userIniPath());
    AutoStartEntry::disable(QCoreApplication::applicationName());
    DDataManager::getInstance()->loadThemeConfig(0);
    DSettingsDia::setLanguageLoader({});
}

void tst_SettingsDialog::cleanup()
{
    // A failing test may skip its own reset, so the loader is cleared here as well as in init.
    DSettingsDia::setLanguageLoader({});
    linguist->loadLanguage(QtLinguist::English);
    g_lines.clear();
}

// language and theme are QVariants so that an invalid one means "leave the key out". Expected
// texts are the combo boxes' visible entries.
void tst_SettingsDialog::controlsFromUserSettings_data()
{
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QVariant>("theme");
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<QString>("languageShown");
    QTest::addColumn<QString>("themeShown");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << false << QString::fromUtf8("简体中文")
                                    << QStringLiteral("Dark");
    QTest::newRow("German, Light") << QVariant(10) << QVariant(1) << true << QStringLiteral("Deutsch")
                                   << QStringLiteral("Light");
    QTest::newRow("Arabic, Pink") << QVariant(7) << QVariant(3) << false << QString::fromUtf8("العربية")
                                  << QStringLiteral("Pink");
    // Other is not offered without the user configuration; an unknown language shows the first entry.
    QTest::newRow("Other hidden") << QVariant(99) << QVariant(4) << true << QString::fromUtf8("简体中文")
                                  << QStringLiteral("Dark");
    // Language 3 reads English. A theme index of 9 has no entry and shows Dark, as an absent one
    // does.
    QTest::newRow("theme out of range") << QVariant(3) << QVariant(9) << false << QStringLiteral("English")
                                        << QStringLiteral("Dark");
}

void tst_SettingsDialog::controlsFromUserSettings()
{
    QFETCH(QVariant, language);
    QFETCH(QVariant, theme);
    QFETCH(bool, closeToTray);
    QFETCH(QString, languageShown);
    QFETCH(QString, themeShown);
    {
        // Written in its own block so the QSettings is destroyed, and the file synced, before the
        // dialog reads it.
        QSettings settings(userIniPath(), QSettings::IniFormat);
        if (language.isValid())
            settings.setValue(QStringLiteral("Language/selectLanguageIndex"), language);
        if (theme.isValid())
            settings.setValue(QStringLiteral("Theme/selectThemeIndex"), theme);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), closeToTray);
    }
    DSettingsDia dialog;
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_Language")->currentText(), languageShown);
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_Theme")->currentText(), themeShown);
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox_Close")->isChecked(), closeToTray);
    // Always 14 languages, whatever is stored.
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_Language")->count(), 14);
    QCOMPARE(dialog.size(), QSize(700, 460));

    // Filling the boxes wrote nothing: the stored values stay as they were.
    QSettings settings(userIniPath(), QSettings::IniFormat);
    // An INI file keeps values as text, so a theme stored as int 1 reads back as the string "1";
    // hence the comparison with toString().
    QCOMPARE(settings.value(QStringLiteral("Theme/selectThemeIndex")),
             theme.isValid() ? QVariant(theme.toString()) : QVariant());
    QCOMPARE(settings.contains(QStringLiteral("Language/selectLanguageIndex")), language.isValid());

    // The hidden parts stay hidden when the dialog shows; the background-image box still passes the stored index.
    dialog.show();
    // These widgets are hidden by the dialog itself, and showing the dialog must not reveal them.
    QVERIFY(!child<QWidget>(&dialog, "frame_6")->isVisible());
    QVERIFY(!child<QWidget>(&dialog, "checkBox_Minimize")->isVisible());
    QVERIFY(!child<QWidget>(&dialog, "frame_18")->isVisible());
    QVERIFY(!child<QWidget>(&dialog, "frame_15")->isVisible());
    QVERIFY(child<QWidget>(&dialog, "checkBox_AutoStart")->isVisible());
    // Clicking the background-image box emits the stored theme index even where the combo shows
    // another. In the "Other hidden" row it emits 4 while Dark is shown; with nothing stored it
    // emits 0.
    QSignalSpy themeSpy(&dialog, &DSettingsDia::sigChangAppTheme);
    child<QCheckBox>(&dialog, "checkBox_UsingBgImage")->click();
    QCOMPARE(themeSpy.count(), 1);
    QCOMPARE(themeSpy.at(0).at(0).toInt(), theme.isValid() ? theme.toInt() : 0);
    // The click changed the shared data manager, which init does not reset, so the flag is cleared
    // here.
    DDataManager::getInstance()->setBgImageIsUsing(false);
}

void tst_SettingsDialog::autoStartWritesAndRemovesEntry()
{
    // Records log lines so that, after both clicks, the test can check no "Settings not written"
    // line was logged.
    g_previous = qInstallMessageHandler(collect);
    const QString name = QCoreApplication::applicationName();
    DSettingsDia dialog;
    QCheckBox *box = child<QCheckBox>(&dialog, "checkBox_AutoStart");
    QVERIFY(!box->isChecked());

    box->click();
    QVERIFY(AutoStartEntry::isEnabled(name));
    QFile entry(AutoStartEntry::entryPath(name));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The entry must launch this very binary, in the line format AutoStartEntry builds.
    QVERIFY(entry.readAll().contains(AutoStartEntry::execLine(QCoreApplication::applicationFilePath()).toUtf8()));
    QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart")).toBool(),
             true);

    // Unticking removes the entry file and stores false.
    box->click();
    QVERIFY(!QFile::exists(AutoStartEntry::entryPath(name)));
    QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("AutoStart/isAutoStart")).toBool(),
             false);
    // The handler is restored before the check, so a failing QVERIFY does not leave collect
    // installed.
    qInstallMessageHandler(g_previous);
    QVERIFY(g_lines.filter(QStringLiteral("Settings not written")).isEmpty());

    // A new dialog reads the stored state.
    box->click();
    // The third click above ticked the box again and stored true, so a fresh dialog starts with
    // the box checked.
    DSettingsDia again;
    QVERIFY(child<QCheckBox>(&again, "checkBox_AutoStart")->isChecked());
}

// fault names the obstacle set up before the click, box the check box clicked, and notice the
// exact text the CbNotice must show.
void tst_SettingsDialog::saveFailureReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("notice");
    QTest::newRow("nothing in the way") << ""
                                        << "checkBox_AutoStart"
                                        << "Set config success";
    // A folder that cannot be made, in the system's words.
    const QString notADirectory =
        QStringLiteral("Set config failed: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    // A regular file replaces the folder meant to hold the auto-start entry, so making that folder
    // fails with ENOTDIR.
    QTest::newRow("the autostart entry cannot be written") << "autostart"
                                                           << "checkBox_AutoStart" << notADirectory;
    // Here the same happens to the folder of the user ini, so the settings themselves cannot be
    // written.
    QTest::newRow("the settings file cannot be made") << "settings folder"
                                                      << "checkBox_Close" << notADirectory;
    // Nothing blocks a path; the write fails for lack of room under NoFileGrowth, and the notice
    // gives its own wording.
    QTest::newRow("the settings file cannot be saved")
        << "no file growth"
        << "checkBox_Close"
        << "Set config failed: the file would be larger than the system allows.";
}

// What the user is told after a change, and the log line of a failure. The tests run as root,
// where permissions do not bind: a file that cannot be made has a regular file for its parent,
// and a save that must fail runs under NoFileGrowth.
void tst_SettingsDialog::saveFailureReported()
{
    // Builds the obstacle, clicks one box, and checks the notice plus the count of "Settings not
    // written" lines.
    QFETCH(QString, fault);
    QFETCH(QString, box);
    QFETCH(QString, notice);

    // A regular file where a folder should be, taken away at the end.
    QString blocked;
    // Set only when an existing folder had to be moved away; unblock uses it to put the folder
    // back.
    QString aside;
    // A QVERIFY inside the lambda returns from the lambda only, so the test checks
    // currentTestFailed after calling it.
    auto block = [&](const QString &folder) {
        blocked = folder;
        if (QFileInfo::exists(folder)) {
            aside = folder + QStringLiteral(".aside");
            QVERIFY(QDir().rename(folder, aside));
        }
        // The blocker's parent must exist before the blocking file can be created there.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    };
    // Runs on every exit, including early returns from failed checks. The blocking file goes
    // first, then the real folder is renamed back into place.
    auto unblock = qScopeGuard([&] {
        if (blocked.isEmpty())
            return;
        QFile::remove(blocked);
        if (!aside.isEmpty())
            QDir().rename(aside, blocked);
    });
    if (fault == QLatin1String("autostart"))
        block(QFileInfo(AutoStartEntry::entryPath(QCoreApplication::applicationName())).path());
    else if (fault == QLatin1String("settings folder"))
        block(QFileInfo(userIniPath()).path());
    // Stops here if block failed; the test would otherwise go on without its obstacle.
    if (QTest::currentTestFailed())
        return;

    DSettingsDia dialog;
    auto *shown = dialog.findChild<CbNotice *>();
    QVERIFY(shown);
    g_previous = qInstallMessageHandler(collect);
    {
        // Held only for the click: it is destroyed at the closing brace, before any comparison
        // reads files.
        std::unique_ptr<NoFileGrowth> noGrowth;
        if (fault == QLatin1String("no file growth"))
            noGrowth = std::make_unique<NoFileGrowth>();
        child<QCheckBox>(&dialog, qPrintable(box))->click();
    }
    qInstallMessageHandler(g_previous);
    QCOMPARE(shown->text(), notice);
    // A failure logs exactly one "Settings not written" line and a success logs none, told apart
    // by "failed" in the expected notice.
    QCOMPARE(g_lines.filter(QStringLiteral("Settings not written")).size(), notice.contains("failed") ? 1 : 0);
}

void tst_SettingsDialog::fullDiskChangeIsTakenBack_data()
{
    // Each row changes one control while the disk is full.
    QTest::addColumn<QString>("change");
    QTest::newRow("language") << "language";
    QTest::newRow("theme") << "theme";
    QTest::newRow("close to tray") << "close box";
}

// The settings folder on a small file system that is full: Qt cannot even write the lock file it
// takes beside the settings. Each change says it was not stored and why, and the dialog shows
// what the file holds.
void tst_SettingsDialog::fullDiskChangeIsTakenBack()
{
    // A 64 KiB tmpfs is mounted over the settings folder. mount needs root, and the test fails
    // rather than skips when that is not possible.
    QFETCH(QString, change);
    const QString folder = QFileInfo(userIniPath()).path();
    QVERIFY(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        QFAIL(qPrintable(QStringLiteral("a tmpfs could not be mounted at %1: %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(errno)))));
    // MNT_DETACH lets the unmount go ahead even while a file there is still open, and the folder's
    // earlier contents show again.
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    {
        // Written before the disk fills, so the file holds known values: language 3 (English),
        // theme 0, close-to-tray false.
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Language/selectLanguageIndex"), 3);
        settings.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    }
    {
        // Unbuffered 4096-byte writes go on until one comes up short, which leaves the small file
        // system with no free room.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    QFile ini(userIniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    ini.close();

    // The loader only records what it is asked. A failed save must never ask it, so it stays
    // empty.
    QList<int> asked;
    DSettingsDia::setLanguageLoader([&asked](int language) {
        asked << language;
        return true;
    });
    DSettingsDia dialog;
    QSignalSpy themeSpy(&dialog, &DSettingsDia::sigChangAppTheme);
    QComboBox *languages = child<QComboBox>(&dialog, "comboBox_Language");
    QComboBox *themes = child<QComboBox>(&dialog, "comboBox_Theme");
    QCheckBox *close = child<QCheckBox>(&dialog, "checkBox_Close");
    // "Deutsch" is a change away from the stored English, so the dialog must try to store it.
    if (change == QLatin1String("language"))
        languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    else if (change == QLatin1String("theme"))
        themes->setCurrentIndex(1);
    else
        close->click();

    // After the failed write every control goes back to the stored values. The language is not
    // loaded, no theme signal is sent, and the file keeps its bytes.
    QCOMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Set config failed: the disk is full."));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), before);
    QCOMPARE(asked, QList<int>());
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(themes->currentIndex(), 0);
    QCOMPARE(themeSpy.count(), 0);
    QVERIFY(!close->isChecked());
}

// The entry column tells which box, once its setting is stored, also writes the auto-start entry.
void tst_SettingsDialog::failedSaveTakesTheTickBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("entry");  // the box also writes the auto-start entry
    QTest::newRow("auto start") << "checkBox_AutoStart" << true;
    QTest::newRow("minimize to the tray") << "checkBox_Minimize" << false;
    QTest::newRow("close to the tray") << "checkBox_Close" << false;
}

// A click whose setting cannot be stored: the box shows what is stored again, and the auto-start
// entry, which follows a stored setting only, is not written. Once the setting can be stored, the
// same click ticks the box.
void tst_SettingsDialog::failedSaveTakesTheTickBack()
{
    // Clicks once while the setting cannot be stored, then once more after it can.
    QFETCH(QString, box);
    QFETCH(bool, entry);
    const QString name = QCoreApplication::applicationName();
    const QString path = userIniPath();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("AutoStart/isAutoStart"), false);
        settings.setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), false);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), false);
    }
    // Reads the ini's bytes, or an empty array when the file cannot be opened.
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray stored = bytes();
    // Confirms the setup reached the file before the dialog reads it.
    QVERIFY(stored.contains("isCloseToTray=false"));

    DSettingsDia dialog;
    auto *checkBox = child<QCheckBox>(&dialog, qPrintable(box));
    QVERIFY(!checkBox->isChecked());
    {
        // The settings folder is a plain file for the click: the setting cannot be stored.
        const QString folder = QFileInfo(path).path();
        // The real folder is moved aside, and a plain file takes its name for the first click.
        const QString aside = folder + QStringLiteral(".aside");
        QVERIFY(QDir().rename(folder, aside));
        // Leaving the block removes the plain file and renames the folder back, before the file is
        // compared.
        const auto back = qScopeGuard([&] {
            QFile::remove(folder);
            QDir().rename(aside, folder);
        });
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The save fails, so the tick is taken back. The auto-start entry follows only a stored
        // setting and is not written.
        checkBox->click();
        QVERIFY(!checkBox->isChecked());
        QVERIFY(!AutoStartEntry::isEnabled(name));
    }
    // The failed click left the file's bytes as they were.
    QCOMPARE(bytes(), stored);

    // The folder is back, so the same click now stores the setting and ticks the box.
    checkBox->click();
    QVERIFY(checkBox->isChecked());
    QVERIFY(bytes() != stored);
    QCOMPARE(AutoStartEntry::isEnabled(name), entry);
}

void tst_SettingsDialog::themeChoiceRestylesAndSignals()
{
    // Shown so that grab() paints the button with the dark theme's style.
    DSettingsDia dialog;
    dialog.show();
    QWidget *general = child<QWidget>(&dialog, "pushButton_General");
    const QImage dark = general->grab().toImage();

    QSignalSpy themeSpy(&dialog, &DSettingsDia::sigChangAppTheme);
    // Index 1 is Light. The change is stored, announced once with that index, and applied to the
    // dialog.
    child<QComboBox>(&dialog, "comboBox_Theme")->setCurrentIndex(1);
    QCOMPARE(themeSpy.count(), 1);
    QCOMPARE(themeSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
    // The checked page button takes the Light theme's colours.
    const ThemeColorConfig light = DDataManager::getInstance()->getThemeColor();
    QVERIFY(general->grab().toImage() != dark);
    // The dialog writes these colours into style sheets and rich text, so the colour values must
    // appear there.
    QVERIFY(child<QWidget>(&dialog, "frame_4")->styleSheet().contains(light.SettingsControlSelectedBgColor));
    QVERIFY(text(&dialog, "label_Link").contains(QStringLiteral("rgb(%1)").arg(light.TextCheckedColor)));
}

void tst_SettingsDialog::languageLoadRetranslates()
{
    {
        // Theme 1 is stored first, so the rebuilt theme box must select the stored entry and not
        // fall back to index 0.
        QSettings settings(userIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
    }
    QList<int> asked;
    // Records the value asked for and loads it for real, so the dialog's texts change language.
    DSettingsDia::setLanguageLoader([this, &asked](int language) {
        asked << language;
        return linguist->loadLanguage(QtLinguist::Language(language));
    });
    DSettingsDia dialog;
    QSignalSpy allUi(&dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy themeSpy(&dialog, &DSettingsDia::sigChangAppTheme);
    QComboBox *languages = child<QComboBox>(&dialog, "comboBox_Language");
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));

    // "Deutsch" maps to value 10, asked exactly once; the whole UI is told to update once.
    QCOMPARE(asked, QList<int>{10});
    QCOMPARE(allUi.count(), 1);
    QCOMPARE(text(&dialog, "label_Title"), QStringLiteral("Einstellungen"));
    // The theme box is rebuilt in German, on the stored theme, without a theme change.
    QComboBox *themes = child<QComboBox>(&dialog, "comboBox_Theme");
    QCOMPARE(themes->itemText(0), QStringLiteral("Dunkel"));
    QCOMPARE(themes->currentText(), QStringLiteral("Hell"));
    QCOMPARE(themeSpy.count(), 0);
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(),
        10);

    // The About page is filled from the configuration again when it is opened.
    child<QPushButton>(&dialog, "pushButton_About")->click();
    // After retranslation the About page still shows the name from the configuration file, and the
    // click switches to page 1.
    QCOMPARE(text(&dialog, "label_AppName"), QStringLiteral("ZELKA"));
    QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 1);
}

void tst_SettingsDialog::failedLanguageLoadChangesNothing()
{
    // A loader that always fails. The dialog must leave its texts in the current language.
    DSettingsDia::setLanguageLoader([](int) { return false; });
    DSettingsDia dialog;
    QSignalSpy allUi(&dialog, &DSettingsDia::sigUpdataAllUI);
    QComboBox *languages = child<QComboBox>(&dialog, "comboBox_Language");
    languages->setCurrentIndex(languages->findText(QStringLiteral("Polski")));
    QCOMPARE(allUi.count(), 0);
    QCOMPARE(text(&dialog, "label_Title"), QStringLiteral("Settings"));
    // The theme box was not rebuilt and still holds its four entries.
    QCOMPARE(child<QComboBox>(&dialog, "comboBox_Theme")->count(), 4);
    // Stored all the same, for the next start.
    QCOMPARE(
        QSettings(userIniPath(), QSettings::IniFormat).value(QStringLiteral("Language/selectLanguageIndex")).toInt(),
        12);
}

void tst_SettingsDialog::aboutPage_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<bool>("linkShown");

    QTest::newRow("shipped") << QString() << QStringLiteral("V_1.04.15") << QStringLiteral("ZELKA")
                             << QStringLiteral("Copyright (C) ZELKA")
                                    + QStringLiteral(". Free software under the GNU GPL, version 3 or later.")
                             << false;
    QTest::newRow("no keys") << QStringLiteral("[Other]\nkey=1\n") << QStringLiteral("V_1.00.00")
                             << QStringLiteral("CompanyName")
                             << QStringLiteral("Copyright")
                                    + QStringLiteral(". Free software under the GNU GPL, version 3 or later.")
                             << false;
    QTest::newRow("link shown, commas")
        << QStringLiteral("[AppVersion]\nVersion=V_9\n[CompanyName]\nComName=Acme\n[Copyright]\nCopyrightStr=a*b*c\n"
                          "[CompanyLinkFrame]\nshowStatus=true\n")
        << QStringLiteral("V_9") << QStringLiteral("Acme")
        << QStringLiteral("a,b,c") + QStringLiteral(". Free software under the GNU GPL, version 3 or later.") << true;
    QTest::newRow("missing file") << QStringLiteral("-") << QStringLiteral("V_1.00.00") << QStringLiteral("CompanyName")
                                  << QStringLiteral("Copyright")
                                         + QStringLiteral(". Free software under the GNU GPL, version 3 or later.")
                                  << false;
}

void tst_SettingsDialog::aboutPage()
{
    QFETCH(QString, config);
    QFETCH(QString, version);
    QFETCH(QString, company);
    QFETCH(QString, copyright);
    QFETCH(bool, linkShown);

    QTemporaryDir dir;
    // The resource path used when the row gives no config of its own.
    QString path = QStringLiteral(":/images/configDir/BrivexDefaultConfig.ini");
    if (config == QLatin1String("-")) {
        path = dir.filePath(QStringLiteral("absent.ini"));
    } else if (!config.isEmpty()) {
        path = dir.filePath(QStringLiteral("config.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.toUtf8());
    }
    // Built over the given configuration path instead of the default one.
    DSettingsDia dialog(path, nullptr);
    dialog.show();
    child<QPushButton>(&dialog, "pushButton_About")->click();
    QCOMPARE(text(&dialog, "label_AppVersion"), version);
    QCOMPARE(text(&dialog, "label_AppName"), company);
    QCOMPARE(text(&dialog, "label_Copyright"), copyright);
    QCOMPARE(child<QLabel>(&dialog, "label_Link")->isVisible(), linkShown);
    // The link's rich text names the company inside a span whether or not the link is shown.
    QVERIFY(text(&dialog, "label_Link").contains(QStringLiteral(">%1</span>").arg(company)));
}

void tst_SettingsDialog::languageTextRecognition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    const QStringList names = DSettingsDia::languageNames();
    // values[i] is the language value expected for the i-th name. E.g. name 1 gives 3 and name 2
    // gives 2, so the names do not follow the values' order. There is one value for each of the 14
    // names.
    const int values[] = {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14};
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(QString::number(i))) << names.at(i) << values[i];
    // Text that names no language gives 1, the value of the first name.
    QTest::newRow("unknown") << QStringLiteral("Klingon") << 1;
}

void tst_SettingsDialog::languageTextRecognition()
{
    QFETCH(QString, text);
    QFETCH(int, language);
    // The reverse of languageNames: a displayed name back to its language value.
    QCOMPARE(DSettingsDia::languageOfText(text), language);
}

void tst_SettingsDialog::firmwareInfoWindowGoesWhenItEnds()
{
    DSettingsDia dialog;
    // The double-click on the logo is heard once the dialog has settled: half a second after it
    // was built. A timer started after that one, with a longer interval, runs after it however
    // late the event loop gets to them.
    bool settled = false;
    // 600 ms is longer than the half second after which the double-click is handled. A timer
    // started later with a longer interval fires after that one, so settled means the logo now
    // answers.
    QTimer::singleShot(600, &dialog, [&settled] { settled = true; });
    // One firmware entry, so the info window must list exactly one row.
    dialog.setFirmwareInfoMap({{QStringLiteral("ZK87A"), QStringLiteral("1.02")}});
    dialog.show();
    QWidget *logo = child<QWidget>(&dialog, "frame_LogoSet");
    QTRY_VERIFY_WITH_TIMEOUT(settled, 20000);
    // Three rounds show that each window is removed before the next opens, rather than piling up.
    for (int round = 0; round < 3; ++round) {
        int shown = 0;
        // Queued before the double-click, this timer runs inside the info window's own modal loop.
        // It counts the rows and closes the window, so mouseDClick returns after it has closed.
        QTimer::singleShot(0, &dialog, [&] {
            if (auto *info = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget())) {
                shown = info->rows().size();
                info->reject();
            }
        });
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(shown, 1);
        // Runs pending deleteLater calls now; without this, a window that ended would still be a
        // child until control returned to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window that ended is gone: a settings dialog open all day does not gather them.
        QCOMPARE(dialog.findChildren<DFirwareInfoShow *>().size(), 0);
    }
}

QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
