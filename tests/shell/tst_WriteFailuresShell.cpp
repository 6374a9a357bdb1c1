// SPDX-License-Identifier: GPL-3.0-or-later
// Every action of the settings dialog and of the profile panel that writes a file, and a new
// device's first profile, driven through the main window with its write failing three ways (a
// file size limit, a full disk, the files made unwritable), and the profile panel's add and rename
// with the disk reporting an I/O error or the file in use by the system: each leaves the files as
// they were, says it failed and why (the profile panel in a notice that stands until it is read),
// and the window shows what the files hold.

#include "DevicePageRows.h"
#include "DSettingsDia.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "profileListItem.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using writeroads::Road;

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;

// The profile panel's rows, in index order, with the current profile's name above them.
QString profilesShown(const WriteFailureWindow &w)
{
    QStringList shown{w.child<QLabel>("label_currentProfileName")->text()};
    for (profileListItem *row : profileRows(w.page))
        shown << row->profileIndex() + QLatin1Char(':') + row->profileName();
    return shown.join(QLatin1Char(' '));
}

profileListItem *profileRow(const WriteFailureWindow &w, const QString &index)
{
    for (profileListItem *row : w.page->findChildren<profileListItem *>()) {
        if (!row->isHidden() && row->profileIndex() == index)
            return row;
    }
    return nullptr;
}

}  // namespace

class tst_WriteFailuresShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup()
    {
        DSettingsDia::setLanguageLoader({});
        emu::reset();
    }

    void settingsDialog_data();
    void settingsDialog();
    void profilePanel_data();
    void profilePanel();
    void newDevicesFirstProfile_data();
    void newDevicesFirstProfile();
};

void tst_WriteFailuresShell::initTestCase()
{
    // Before the program's first look at its folders.
    g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/write-failures"));
}

void tst_WriteFailuresShell::settingsDialog_data()
{
    writeroads::addRoadRows({"language", "theme", "auto start", "close to the tray"});
}

void tst_WriteFailuresShell::settingsDialog()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    // The language files are not what this test is about: a change of language always loads.
    DSettingsDia::setLanguageLoader([](int) { return true; });

    bool ran = false;
    QTimer::singleShot(0, w.window.get(), [&] {
        // However the row ends, the dialog ends with it, so that the test goes on.
        const auto end = qScopeGuard([&w] {
            if (DSettingsDia *open = w.window->settingsDialog())
                open->reject();
        });
        DSettingsDia *dialog = w.window->settingsDialog();
        QVERIFY(dialog && dialog->isVisible());
        ran = true;
        dialog->setAutoStartAllowed(true);
        auto *language = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        auto *theme = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Theme"));
        auto *autoStart = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_AutoStart"));
        auto *closeBox = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"));
        writeroads::Action a;
        a.failed = QStringLiteral("Set config failed");
        a.notice = [dialog] { return dialog->findChild<CbNotice *>()->text(); };
        if (action == QLatin1String("language")) {
            a.act = [language] { language->setCurrentIndex((language->currentIndex() + 1) % language->count()); };
            a.shown = [language] { return language->currentText(); };
        } else if (action == QLatin1String("theme")) {
            a.act = [theme] { theme->setCurrentIndex((theme->currentIndex() + 1) % theme->count()); };
            a.shown = [theme] { return theme->currentText(); };
        } else {
            QCheckBox *box = action == QLatin1String("auto start") ? autoStart : closeBox;
            a.act = [box] { box->click(); };
            a.shown = [box] { return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"); };
        }
        WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    });
    QVERIFY(QMetaObject::invokeMethod(w.window.get(), "on_pushButton_Setting_clicked"));
    QVERIFY(ran);
}

void tst_WriteFailuresShell::profilePanel_data()
{
    writeroads::addRoadRows({"add", "rename", "delete", "reset", "import", "export"});
    // Faults with words of their own, which the disk gives and the three roads do not.
    for (const char *action : {"add", "rename"}) {
        for (Road road : {Road::IoErrorAtSync, Road::IoErrorAtRename, Road::InUse})
            QTest::addRow("%s, %s", action, writeroads::roadName(road)) << QString::fromLatin1(action) << int(road);
    }
}

void tst_WriteFailuresShell::profilePanel()
{
    QFETCH(QString, action);
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    const QByteArray file = w.page->profileXmlPath();
    xmlInterface xml;
    // Two profiles, the first current, key A of it disabled: what each action can change.
    QList<IndexNameInfo> profiles;
    xml.getProfileList(file.constData(), &profiles);
    if (profiles.size() < 2)
        QVERIFY(xml.addProfileConfig(file.constData(), "2", "Second", "", "", 0));
    if (!xml.hasKeyMapItem(file.constData(), "1", "4"))
        QVERIFY(xml.addKeyMapItem(file.constData(), "1", "4", "A", "5", "1", "1", "0"));
    w.page->refreshProfileList(0);
    QTest::mouseClick(w.child<QLabel>("label_currentProfileName"), Qt::LeftButton);
    // A row made while the list shows is shown at the event loop's next turn.
    QTRY_VERIFY_WITH_TIMEOUT(profileRow(w, "1") && profileRow(w, "2"), w.kTimeoutMs);
    emit profileRow(w, "1")->sigProfileItemMouseClicked(QStringLiteral("1"), profileRow(w, "1")->profileName());
    keyboardButCustom *keyA = w.page->findChild<keyboardPage *>()->getKeyButtonMap().value(4);
    QVERIFY(keyA && keyA->isAssigned());

    const QString home = g_folders->folder(QStringLiteral("home"));
    const QString source = home + QStringLiteral("/import.xml");
    if (!QFileInfo::exists(source)) {
        QVERIFY(xml.createXmlFile(QFile::encodeName(source).constData()));
        QVERIFY(xml.addProfileConfig(QFile::encodeName(source).constData(), "1", "Imported", "", "", 0));
    }
    QVERIFY(QDir().mkpath(home + QStringLiteral("/export")));
    w.fileAnswer = source;
    w.folderAnswer = home + QStringLiteral("/export");

    writeroads::Action a;
    a.notice = [&w] { return w.notice(); };
    // The rows, key A, and the name and program fields of the current profile.
    a.shown = [&w, keyA] {
        return profilesShown(w) + (keyA->isAssigned() ? QStringLiteral(" A assigned") : QStringLiteral(" A free"))
               + QStringLiteral(" name ") + w.child<QTextEdit>("textEdit_profileName")->toPlainText()
               + QStringLiteral(" program ") + w.child<QTextEdit>("textEdit_profileLinkProgram")->toPlainText();
    };
    if (action == QLatin1String("add")) {
        a.failed = QStringLiteral("Add profile failed");
        a.act = [&w] { w.click("pushButton_Add"); };
    } else if (action == QLatin1String("rename")) {
        a.failed = QStringLiteral("Operate failed");
        a.act = [&w] {
            w.child<QTextEdit>("textEdit_profileName")->setPlainText(QStringLiteral("Renamed"));
            w.child<QTextEdit>("textEdit_profileLinkProgram")->setPlainText(QStringLiteral("/usr/bin/renamed"));
            // The panel's own OK (the key and lighting pages have buttons of that name too).
            QVERIFY(QMetaObject::invokeMethod(w.page, "on_pushButton_OK_clicked"));
        };
    } else if (action == QLatin1String("delete")) {
        a.failed = QStringLiteral("Operate failed");
        a.act = [&w] {
            emit profileRow(w, "2")->sigDeleteProfile(QStringLiteral("2"), profileRow(w, "2")->profileName());
        };
    } else if (action == QLatin1String("reset")) {
        a.failed = QStringLiteral("Operate failed");
        a.act = [&w] { QVERIFY(QMetaObject::invokeMethod(w.page, "onResetoreCurrentProfile")); };
    } else if (action == QLatin1String("import")) {
        a.failed = QStringLiteral("Import profile failed");
        a.act = [&w] { w.click("pushButton_Import"); };
    } else if (action == QLatin1String("export")) {
        a.failed = QStringLiteral("Export profile failed");
        a.act = [&w] {
            emit profileRow(w, "1")->sigExportProfileChildList(QStringLiteral("1"), profileRow(w, "1")->profileName());
        };
    }
    w.clearNotice();
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
    const QString stands = w.failureStands();
    QVERIFY2(stands.isEmpty(), qPrintable(stands));
}

void tst_WriteFailuresShell::newDevicesFirstProfile_data()
{
    writeroads::addRoadRows({"first profile"});
}

// A keyboard never seen before arrives while its profile file cannot be written: no file is kept
// half made, and its page says so.
void tst_WriteFailuresShell::newDevicesFirstProfile()
{
    QFETCH(int, road);
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    static int arrivals = 0;
    emu::DeviceId newcomer = -1;
    writeroads::Action a;
    a.failed = QStringLiteral("The profile file could not be written");
    a.newFoldersAllowed = true;
    a.notice = [&w] { return w.notice(); };
    a.shown = [] { return QString(); };
    a.act = [&] {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = QByteArray("newcomer") + QByteArray::number(arrivals++).rightJustified(24, '0');
        newcomer = emu::plug(spec);
        QVERIFY(QTest::qWaitFor([&] { return w.page->linkedHidPaths().size() == 3; }, w.kTimeoutMs));
        emit w.window->findChild<DHomePage *>()->sigHomePage(emu::configurationPath(newcomer));
        QVERIFY(QTest::qWaitFor([&] { return w.page->currentHidPath() == emu::configurationPath(newcomer); },
                                w.kTimeoutMs));
    };
    WRITE_FAILS_WHOLE(*g_folders, Road(road), a);
}

QTEST_MAIN(tst_WriteFailuresShell)
#include "tst_WriteFailuresShell.moc"
