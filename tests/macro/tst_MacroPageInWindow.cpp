// SPDX-License-Identifier: GPL-3.0-or-later
// The main window ends a running recording, and saves it, before it switches pages, closes,
// minimises or opens its settings; the macro page is current only while it is shown. Hooked keys
// reach the device page's key fields whichever of the two pages was built first.

#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DKeyCombinationPage.h"
#include "DMacroPage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FakeInputHook.h"
#include "FirstEnumeration.h"
#include "InputHookFactory.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kKeyA = 4;        // HID usage of A: the key chosen on the keyboard
constexpr int kLinuxKeyB = 48;  // the desktop's codes of B and the left Shift, as the hook reports them
constexpr int kLinuxLeftShift = 42;

}  // namespace

class tst_MacroPageInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordingEndsAndIsSaved_data();
    void recordingEndsAndIsSaved();
    void hookedKeysReachTheKeyFields_data();
    void hookedKeysReachTheKeyFields();

private:
    FakeInputHook *m_hook = nullptr;
};

void tst_MacroPageInWindow::initTestCase()
{
    InputHookFactory::setMaker([this] { return m_hook = new FakeInputHook; });
    DDataManager::getInstance();
}

void tst_MacroPageInWindow::cleanupTestCase()
{
    InputHookFactory::setMaker({});
}

void tst_MacroPageInWindow::recordingEndsAndIsSaved_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("page switch") << "pushButton_Home";
    QTest::newRow("minimise") << "pushButton_Min";
    QTest::newRow("settings") << "pushButton_Setting";
    QTest::newRow("close") << "pushButton_Close";
}

void tst_MacroPageInWindow::recordingEndsAndIsSaved()
{
    QFETCH(QString, how);
    emu::reset();
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    {
        QSettings settings(dir + QStringLiteral("/BrivexConfig.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    }
    const QByteArray library = QFile::encodeName(dir + QStringLiteral("/brivexMacro.xml"));
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(library.constData()));
    QVERIFY(xml.addMacroNode(library.constData(), "1", "Jump"));

    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [] { return true; };
    DMainWidget window(options);
    QVERIFY(firstEnumeration::applied(window));
    window.show();
    auto *page = window.macroPage();
    QVERIFY(page);
    QVERIFY(!page->isPageCurrent());
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Macro"))->click();
    QVERIFY(page->isPageCurrent());

    page->toggleRecording();
    QVERIFY(page->isRecording());
    QVERIFY(m_hook && m_hook->running);
    m_hook->press(30, 100);
    m_hook->release(30, 180);

    if (how == QLatin1String("pushButton_Setting")) {
        QTimer::singleShot(0, &window, [&] {
            if (window.settingsDialog())
                window.settingsDialog()->reject();
        });
        QMetaObject::invokeMethod(&window, "on_pushButton_Setting_clicked");
    } else {
        window.findChild<QPushButton *>(how)->click();
    }
    QVERIFY(!page->isRecording());
    QVERIFY(!m_hook->running);
    if (how == QLatin1String("pushButton_Home"))
        QVERIFY(!page->isPageCurrent());
    QList<MacroEventInfo> steps;
    xmlInterface reader;
    reader.getMacroItems(library.constData(), "1", &steps);
    QCOMPARE(steps.size(), 2);
    QCOMPARE(QByteArray(steps.at(1).delay), QByteArray("80"));
    emu::reset();
}

void tst_MacroPageInWindow::hookedKeysReachTheKeyFields_data()
{
    QTest::addColumn<QString>("firstPage");
    // The pages are built after the window's first paint, or at once when their button is
    // pressed before it: either of the two can be the first.
    QTest::newRow("device page first") << "pushButton_Device";
    QTest::newRow("macro page first") << "pushButton_Macro";
}

void tst_MacroPageInWindow::hookedKeysReachTheKeyFields()
{
    QFETCH(QString, firstPage);
    emu::reset();
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.serial = QByteArray(32, 'h');
    const QString path = emu::configurationPath(emu::plug(spec));

    // As the program starts: the window shows before its first enumeration.
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [] { return false; };
    DMainWidget window(options);
    window.resize(1280, 715);
    window.show();
    QVERIFY(!window.findChild<DDevicePage *>() && !window.findChild<DMacroPage *>());
    window.findChild<QPushButton *>(firstPage)->click();
    QVERIFY(firstEnumeration::applied(window));
    QTRY_VERIFY(window.findChild<DDevicePage *>() && window.findChild<DMacroPage *>());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The keyboard's page from its card on the home page, a key, then each of the two key entry pages.
    DDevicePage *page = window.devicePage();
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Home"))->click();
    emit window.findChild<DHomePage *>()->sigHomePage(path);
    QTRY_VERIFY(page->currentHidPath() == path && !page->profileXmlPath().isEmpty());
    auto *keys = page->findChild<keyboardPage *>();
    QVERIFY(keys);
    QTRY_VERIFY(keys->getKeyButtonMap().contains(kKeyA));
    keys->getKeyButtonMap().value(kKeyA)->click();

    struct Entry {
        int operation;
        QWidget *page;
        const char *field;
        QList<int> keys;
        QString text;
    };
    const QList<Entry> entries{
        {2, page->findChild<DChangeKeyPage *>(), "lineEdit_changForKey", {kLinuxKeyB}, QStringLiteral("B")},
        {7,
         page->findChild<DKeyCombinationPage *>(),
         "lineEdit_keyCombination",
         {kLinuxLeftShift, kLinuxKeyB},
         QStringLiteral("L_SHIFT+B")}};
    for (const Entry &entry : entries) {
        QVERIFY(entry.page);
        QVERIFY(QMetaObject::invokeMethod(page, "onCurIndexChanged_Key", Q_ARG(int, entry.operation)));
        auto *field = entry.page->findChild<QLineEdit *>(QLatin1String(entry.field));
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible() && field->hasFocus());
        QTRY_VERIFY(m_hook && m_hook->running);
        for (const int key : entry.keys) {
            m_hook->press(key);
            m_hook->release(key);
        }
        QTRY_COMPARE(field->text(), entry.text);
    }
    emu::reset();
}

QTEST_MAIN(tst_MacroPageInWindow)
#include "tst_MacroPageInWindow.moc"
