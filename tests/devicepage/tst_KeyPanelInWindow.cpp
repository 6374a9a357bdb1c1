// SPDX-License-Identifier: GPL-3.0-or-later
// The key panel in the main window over an emulated keyboard and mouse: a change of device, tab,
// profile or mode leaves it as a fresh open would, and a key page saves only the key shown.

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "CommandQueueDrain.h"
#include "CustomButton.h"
#include "DChangeKeyPage.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "DMousePage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "Emulator.h"
#include "FileWatch.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "NoFileGrowth.h"
#include "profileListItem.h"
#include "QtLinguist.h"
#include "RecordText.h"
#include "SaveFailureText.h"
#include "SmallestMainWindow.h"
#include "SoftKeyboardButCustom.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int kTimeoutMs = 30000;
const char *const kKinds[] = {"toolButton_Default",    "toolButton_Macro",          "toolButton_RemapKey",
                              "toolButton_Mouse",      "toolButton_Text",           "toolButton_Disable",
                              "toolButton_Multimedia", "toolButton_CombinationKey", "toolButton_OpenApp",
                              "toolButton_Shortcuts",  "toolButton_SwitchProfile"};

struct Window {
    emu::DeviceId keyboard = -1;
    emu::DeviceId mouse = -1;
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;

    QString open()
    {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = QByteArray(32, 'k');
        keyboard = emu::plug(spec);
        mouse = emu::plug(emu::mouseSpec());
        if (const QString failed = showSmallestMainWindow(window, kTimeoutMs); !failed.isEmpty())
            return failed;
        page = window->findChild<DDevicePage *>();
        if (!page || !QTest::qWaitFor([this] { return page->linkedHidPaths().size() == 2; }, kTimeoutMs))
            return QStringLiteral("the devices were not linked");
        emit window->findChild<DHomePage *>()->sigHomePage(emu::configurationPath(mouse));
        if (!shown(mouse))
            return QStringLiteral("the mouse's page was not loaded");
        profiles[mouse] = page->profileXmlPath();
        if (!QTest::qWaitFor([this] { return page->findChild<DMousePage *>()->isLoaded(); }, kTimeoutMs))
            return QStringLiteral("the mouse's view was not loaded");
        return {};
    }
    bool shown(emu::DeviceId id)
    {
        const QString path = emu::configurationPath(id);
        return QTest::qWaitFor([&] { return page->currentHidPath() == path && !page->profileXmlPath().isEmpty(); },
                               kTimeoutMs);
    }
    // A click on the device's tab in the device list.
    bool showTab(emu::DeviceId id)
    {
        const QString path = emu::configurationPath(id);
        for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>()) {
            if (row->getHidPath() == path)
                QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
        }
        if (!shown(id))
            return false;
        profiles[id] = page->profileXmlPath();
        return true;
    }
    // Forward_L chosen on the mouse, its Multimedia page open.
    void openForwardLMultimedia()
    {
        page->findChild<DMousePage *>()->button(2)->click();
        click("toolButton_Multimedia");
    }
    DMultimediaPage *multimedia() const { return page->findChild<DMultimediaPage *>(); }
    void saveMute()
    {
        multimedia()->findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
        multimedia()->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    QString shownPage() const
    {
        return child<QStackedWidget>("stackedWidget_Customize")->currentWidget()->objectName();
    }
    // The key operations drawn selected.
    QStringList selectedKinds() const
    {
        QStringList kinds;
        for (const char *name : kKinds) {
            if (child<CustomButton>(name)->isSelected())
                kinds << QLatin1String(name);
        }
        return kinds;
    }
    void click(const char *name) { child<QAbstractButton>(name)->click(); }
    QMap<emu::DeviceId, QByteArray> profiles;
    bool hasRecord(const QByteArray &path, const char *profile, int code)
    {
        return xml.hasKeyMapItem(path.constData(), profile, QByteArray::number(code).constData());
    }
    xmlInterface xml;
    // The panel as a fresh open shows it: the Default page with no key, only Default marked.
    void verifyFresh(const QString &defaultName = QString())
    {
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));
        QCOMPARE(selectedKinds(), QStringList{"toolButton_Default"});
        QCOMPARE(defaultCaption(), defaultName);
    }
    QString notice() const { return page->findChild<CbNotice *>()->text(); }
    QString defaultCaption() const
    {
        return page->findChild<DResetDefaultPage *>()->findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text();
    }
};

}  // namespace

class tst_KeyPanelInWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR)); }
    void init() { emu::reset(); }
    void cleanup()
    {
        linguist->loadLanguage(QtLinguist::English);
        emu::reset();
    }
    void deviceTabLeavesAFreshPanel_data();
    void deviceTabLeavesAFreshPanel();
    void profileSwitchLeavesAFreshPanel();
    void modeSwitchLeavesAFreshPanel();
    void onlyTheKeyShownIsReportedSaved();
    void saveThatDoesNotReachTheDisk_saysWhy_data();
    void saveThatDoesNotReachTheDisk_saysWhy();
    void onboardRemapFollowsALayoutTemplate();
    void hoverCardGoesWhenThePanelMovesTheView();

private:
    std::unique_ptr<QtLinguist> linguist;
};

void tst_KeyPanelInWindow::deviceTabLeavesAFreshPanel_data()
{
    QTest::addColumn<int>("language");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << languages.value(i);
}

// The mouse's panel open for Forward_L, then the keyboard's tab and the key icon: the keyboard's
// panel holds nothing of the mouse, and every kind answers.
void tst_KeyPanelInWindow::deviceTabLeavesAFreshPanel()
{
    QFETCH(int, language);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    w.window->omUpdataAllUI();
    w.openForwardLMultimedia();
    QCOMPARE(w.shownPage(), QStringLiteral("page_Multimedia"));
    w.click("toolButton_Default");
    QCOMPARE(w.defaultCaption(), DDevicePage::tr("Forward_L"));
    w.click("toolButton_Mouse");

    QVERIFY(w.showTab(w.keyboard));
    w.click("pushButton_Custom");
    QVERIFY(w.child("frame_Custom")->isVisible());
    w.verifyFresh();
    if (QTest::currentTestFailed())
        return;
    // A kind clicked with no key says why nothing opens, and marks nothing else.
    const QString noKey = DDevicePage::tr("Please select one Key first!");
    w.click("toolButton_Multimedia");
    QCOMPARE(w.notice(), noKey);
    // A language change marks what the page shows, not the last kind clicked.
    w.window->omUpdataAllUI();
    w.verifyFresh();
    if (QTest::currentTestFailed())
        return;
    // OK with no key says so and writes nothing.
    FileWatch keyboardFile(w.profiles[w.keyboard]);
    FileWatch mouseFile(w.profiles[w.mouse]);
    QVERIFY(keyboardFile.isValid() && mouseFile.isValid());
    w.page->findChild<CbNotice *>()->showText(QString());
    w.page->findChild<DResetDefaultPage *>()->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    QCOMPARE(w.notice(), noKey);
    QVERIFY(!keyboardFile.rewritten() && !mouseFile.rewritten());

    // A key chosen: Multimedia opens and saves into the keyboard's file only.
    w.page->findChild<keyboardPage *>()->getKeyButtonMap().value(16)->click();
    w.click("toolButton_Multimedia");
    QCOMPARE(w.shownPage(), QStringLiteral("page_Multimedia"));
    QCOMPARE(w.selectedKinds(), QStringList{"toolButton_Multimedia"});
    w.saveMute();
    QCOMPARE(w.notice(), DDevicePage::tr("Operate successful"));
    QVERIFY(w.hasRecord(w.profiles[w.keyboard], "1", 16));
    QVERIFY(!w.hasRecord(w.profiles[w.mouse], "1", 16));
}

// Another profile of the mouse: the panel starts over, and the page left open saves nothing.
void tst_KeyPanelInWindow::profileSwitchLeavesAFreshPanel()
{
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QByteArray file = w.profiles[w.mouse];
    QVERIFY(w.xml.addProfileConfig(file.constData(), "2", "Second", "", "", 1));
    w.page->refreshProfileList(0);
    w.openForwardLMultimedia();
    QCOMPARE(w.shownPage(), QStringLiteral("page_Multimedia"));

    profileListItem *second = nullptr;
    for (profileListItem *row : w.page->findChildren<profileListItem *>()) {
        if (row->profileIndex() == QLatin1String("2"))
            second = row;
    }
    QVERIFY(second);
    emit second->sigProfileItemMouseClicked(QStringLiteral("2"), QStringLiteral("Second"));
    QTRY_COMPARE_WITH_TIMEOUT(w.xml.getProfileIndex(file.constData()), 2, kTimeoutMs);
    w.verifyFresh();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.multimedia()->currentKeyCode(), -1);
    w.page->findChild<CbNotice *>()->showText(QString());
    w.saveMute();
    QCOMPARE(w.notice(), DDevicePage::tr("Please select one Key first!"));
    QVERIFY(!w.hasRecord(file, "1", 16));
    QVERIFY(!w.hasRecord(file, "2", 16));
}

// From the on-board editor back to PC mode: no page keeps the on-board key or its layer file.
void tst_KeyPanelInWindow::modeSwitchLeavesAFreshPanel()
{
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(w.showTab(w.keyboard));
    w.click("pushButton_OnboardMode");
    auto *onboard = w.page->findChild<DOnboardPage *>();
    QVERIFY(onboard);
    QTest::mouseClick(onboard->getKeyButtonMap().value(4), Qt::LeftButton);
    w.click("toolButton_Multimedia");
    QCOMPARE(w.shownPage(), QStringLiteral("page_Multimedia"));
    const QByteArray layer = w.multimedia()->profileFile();
    QVERIFY(!layer.isEmpty() && layer != w.profiles[w.keyboard]);

    w.click("pushButton_AppMode");
    w.verifyFresh(DDevicePage::tr("Empty"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.multimedia()->currentKeyCode(), -1);
    FileWatch layerFile(layer);
    FileWatch pcFile(w.profiles[w.keyboard]);
    QVERIFY(layerFile.isValid() && pcFile.isValid());
    w.saveMute();
    QCOMPARE(w.notice(), DDevicePage::tr("Please select one Key first!"));
    QVERIFY(!layerFile.rewritten() && !pcFile.rewritten());
}

// A page that saved a key other than the one shown is no success: no toast says so and the mouse
// is sent nothing for the button shown.
void tst_KeyPanelInWindow::onlyTheKeyShownIsReportedSaved()
{
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QByteArray file = w.profiles[w.mouse];
    // The profile an earlier test left current is the one the page reads.
    const QByteArray profile = QByteArray::number(w.xml.getProfileIndex(file.constData()));
    QVERIFY(w.xml.replaceKeyMapItem(file.constData(), profile.constData(), "2", "k", "6", "1", "1", "hello"));
    w.openForwardLMultimedia();
    // Right Click, which types a text, is shown; the Multimedia page still holds Forward_L.
    w.page->findChild<DMousePage *>()->button(4)->click();
    QCOMPARE(w.shownPage(), QStringLiteral("page_Text"));
    QCOMPARE(w.multimedia()->currentKeyCode(), 16);
    // What the clicks queued is written before the count starts.
    QVERIFY(drain::commandsWritten(w.page->deviceLink(emu::configurationPath(w.mouse)), w.mouse));
    emu::clearWritten(w.mouse);
    w.saveMute();
    QCOMPARE(w.notice(), DDevicePage::tr("Operate failed"));
    QTest::qWait(300);  // a span: a report, which must not come, has its chance
    QCOMPARE(emu::writtenCommand(w.mouse, 0x47).size(), 0);
}

void tst_KeyPanelInWindow::saveThatDoesNotReachTheDisk_saysWhy_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// A key's assignment that the profile file cannot take (past the file size limit, as on a full
// disk) says it failed and why, whole within the window.
void tst_KeyPanelInWindow::saveThatDoesNotReachTheDisk_saysWhy()
{
    QFETCH(int, language);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    w.window->omUpdataAllUI();
    // Forward_L holds no assignment yet (an earlier test may have left one): the save changes the file.
    const QByteArray file = w.profiles[w.mouse];
    const QByteArray profile = QByteArray::number(w.xml.getProfileIndex(file.constData()));
    if (w.hasRecord(file, profile.constData(), 16))
        QVERIFY(w.xml.deleteKeyMapItem(file.constData(), profile.constData(), "16"));
    w.openForwardLMultimedia();
    FileWatch mouseFile(file);
    QVERIFY(mouseFile.isValid());
    {
        NoFileGrowth full;
        QVERIFY(full.isActive());
        w.saveMute();
    }
    QVERIFY(!mouseFile.rewritten());
    const QString why = SaveFailureText::reason(SaveFailure::Reason::FileTooLarge);
    QVERIFY(!why.isEmpty());
    QCOMPARE(w.notice(),
             SaveFailureText::withReason(DDevicePage::tr("Operate failed"), SaveFailure::Reason::FileTooLarge));
    QVERIFY(w.notice().startsWith(DDevicePage::tr("Operate failed")) && w.notice().contains(why));
    const auto *toast = w.page->findChild<CbNotice *>();
    QVERIFY2(w.window->rect().contains(QRect(toast->mapTo(w.window.get(), QPoint(0, 0)), toast->size())),
             qPrintable(w.notice()));
}

// Q remapped to W in the on-board editor, then the QWERTY template puts Q back: the remap page
// shown for Q says so.
void tst_KeyPanelInWindow::onboardRemapFollowsALayoutTemplate()
{
    constexpr int kQ = 20;
    constexpr int kW = 26;
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(w.showTab(w.keyboard));
    w.click("pushButton_OnboardMode");
    auto *onboard = w.page->findChild<DOnboardPage *>();
    QVERIFY(onboard);
    QTest::mouseClick(onboard->getKeyButtonMap().value(kQ), Qt::LeftButton);
    w.click("toolButton_RemapKey");
    QCOMPARE(w.shownPage(), QStringLiteral("page_RemapKey"));
    auto *remap = w.page->findChild<DChangeKeyPage *>();
    auto *target = remap->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    remap->inputKeyDec(kW);
    QCOMPARE(target->text(), QStringLiteral("W"));

    w.page->applyOnboardLayoutTemplate(1);
    QCOMPARE(remap->currentKeyCode(), kQ);
    QCOMPARE(target->text(), QStringLiteral("Q"));
}

// The pointer rests on a key whose card shows; a click opens the key panel, which moves the
// keyboard view: no card stays where the key was.
void tst_KeyPanelInWindow::hoverCardGoesWhenThePanelMovesTheView()
{
    Window w;
    const QString failed = w.open();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(w.showTab(w.keyboard));
    QVERIFY(w.child("frame_Custom")->isHidden());
    auto *view = w.page->findChild<keyboardPage *>();
    keyboardButCustom *key = view->getKeyButtonMap().value(20);
    QVERIFY(key);
    QTRY_VERIFY_WITH_TIMEOUT(key->isVisible(), kTimeoutMs);
    const QPoint before = key->mapToGlobal(QPoint());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(key, &enter);
    QVERIFY(view->keyTipPopup());

    key->click();
    QTRY_VERIFY_WITH_TIMEOUT(w.child("frame_Custom")->isVisible(), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(key->mapToGlobal(QPoint()) != before, kTimeoutMs);
    ArrowWidget *card = view->keyTipPopup();
    QVERIFY2(!card || !card->isVisible(), "the card stays where the key was");
}

QTEST_MAIN(tst_KeyPanelInWindow)
#include "tst_KeyPanelInWindow.moc"
