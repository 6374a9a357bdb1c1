// SPDX-License-Identifier: GPL-3.0-or-later
// The device page's form, its state after construction, the profile label's and the explanation
// button's event handling, the pictures its sheets and buttons name, and the one road by which
// the page sends reports.

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "CustomButton.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageTables.h"
#include "DeviceRecord.h"
#include "Emulator.h"
#include "MainHidInterFace.h"
#include "ui_DDevicePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <cstring>

namespace {

// One object of the form: its class, the widget it sits in (for a stacked page: the stack, with
// its index; for a scroll area's content: the area, index -2).
struct FormObject {
    // Object name that formTree looks up with findChild below the page; it also names the data
    // row, so a failing row shows which widget broke.
    const char *name;
    // Compared with the exact metaObject class name, so a subclass or a promoted widget of another
    // class fails the row even when it derives from the listed class.
    const char *className;
    // Object name of the expected holder; "DDevicePage" is the form root itself, which setupUi
    // names, so the lookup goes through named() rather than a plain findChild.
    const char *parent;
    // Chooses which of formTree's three checks runs: index 0 or more checks the position inside a
    // QStackedWidget, -2 checks QScrollArea::widget(), and -1 checks parentWidget() directly.
    int index;  // page index in the stack; -1 not a page; -2 the scroll area's content
};

// One entry per widget in the form, listed parent before child; formTree_data turns each entry
// into a separate data row. The counts in formHostLayouts (38 CustomButton entries, 9
// QStackedWidget entries) must agree with this table.
const FormObject kFormTable[] = {
    {"frame_10", "QFrame", "DDevicePage", -1},
    {"frame_ConfigSelect", "QFrame", "frame_10", -1},
    {"label_currentProfileName", "QLabel", "frame_ConfigSelect", -1},
    {"pushButton_MoreOperate", "QPushButton", "frame_ConfigSelect", -1},
    {"frame_DeviceList", "QWidget", "frame_10", -1},
    {"scrollArea", "QScrollArea", "frame_DeviceList", -1},
    {"scrollAreaWidgetContents", "QWidget", "scrollArea", -2},
    {"pushButton_Test", "QPushButton", "frame_10", -1},
    {"frame_11", "QFrame", "DDevicePage", -1},
    {"frame", "QFrame", "frame_11", -1},
    {"pushButton_Custom", "QPushButton", "frame", -1},
    {"pushButton_Led", "QPushButton", "frame", -1},
    {"pushButton_PerformanceChang", "QPushButton", "frame", -1},
    {"frame_Custom", "QFrame", "frame_11", -1},
    {"stackedWidget_CustomAll", "QStackedWidget", "frame_Custom", -1},
    {"page_CustomKey", "QWidget", "stackedWidget_CustomAll", 0},
    {"frame_2", "QFrame", "page_CustomKey", -1},
    {"toolButton_Default", "CustomButton", "frame_2", -1},
    {"toolButton_Macro", "CustomButton", "frame_2", -1},
    {"toolButton_RemapKey", "CustomButton", "frame_2", -1},
    {"toolButton_Mouse", "CustomButton", "frame_2", -1},
    {"toolButton_Text", "CustomButton", "frame_2", -1},
    {"toolButton_Disable", "CustomButton", "frame_2", -1},
    {"toolButton_Multimedia", "CustomButton", "frame_2", -1},
    {"toolButton_CombinationKey", "CustomButton", "frame_2", -1},
    {"toolButton_Shortcuts", "CustomButton", "frame_2", -1},
    {"toolButton_SwitchProfile", "CustomButton", "frame_2", -1},
    {"toolButton_OpenApp", "CustomButton", "frame_2", -1},
    {"frame_3", "QFrame", "page_CustomKey", -1},
    {"frame_15", "QFrame", "frame_3", -1},
    {"pushButton_CloseKeyCustom", "QPushButton", "frame_15", -1},
    {"stackedWidget_Customize", "QStackedWidget", "frame_3", -1},
    {"page_Default", "QWidget", "stackedWidget_Customize", 0},
    {"page_Macro", "QWidget", "stackedWidget_Customize", 1},
    {"page_RemapKey", "QWidget", "stackedWidget_Customize", 2},
    {"page_Mouse", "QWidget", "stackedWidget_Customize", 3},
    {"page_Text", "QWidget", "stackedWidget_Customize", 4},
    {"page_Disable", "QWidget", "stackedWidget_Customize", 5},
    {"page_Multimedia", "QWidget", "stackedWidget_Customize", 6},
    {"page_CombinationKey", "QWidget", "stackedWidget_Customize", 7},
    {"page_Shortcuts", "QWidget", "stackedWidget_Customize", 8},
    {"page_SwitchProfile", "QWidget", "stackedWidget_Customize", 9},
    {"page_OpenApp", "QWidget", "stackedWidget_Customize", 10},
    {"page_CustomLed", "QWidget", "stackedWidget_CustomAll", 1},
    {"frame_14", "QFrame", "page_CustomLed", -1},
    {"frame_19", "QFrame", "frame_14", -1},
    {"pushButton_KeyboardLed", "QPushButton", "frame_19", -1},
    {"pushButton_SideLed", "QPushButton", "frame_19", -1},
    {"stackedWidget", "QStackedWidget", "frame_14", -1},
    {"page_KeyboardLed", "QWidget", "stackedWidget", 0},
    {"scrollArea_KeyboardLed", "QScrollArea", "page_KeyboardLed", -1},
    {"scrollAreaWidgetContents_KeyboardLed", "QWidget", "scrollArea_KeyboardLed", -2},
    {"frame_18", "QFrame", "scrollAreaWidgetContents_KeyboardLed", -1},
    {"toolButton_Static", "CustomButton", "frame_18", -1},
    {"toolButton_Neon", "CustomButton", "frame_18", -1},
    {"toolButton_Breath", "CustomButton", "frame_18", -1},
    {"toolButton_Wave", "CustomButton", "frame_18", -1},
    {"toolButton_Twinkle", "CustomButton", "frame_18", -1},
    {"toolButton_Snack", "CustomButton", "frame_18", -1},
    {"toolButton_Radar", "CustomButton", "frame_18", -1},
    {"toolButton_AutoRipple", "CustomButton", "frame_18", -1},
    {"toolButton_Striation", "CustomButton", "frame_18", -1},
    {"toolButton_Aurora", "CustomButton", "frame_18", -1},
    {"toolButton_Ripple", "CustomButton", "frame_18", -1},
    {"toolButton_Reactive", "CustomButton", "frame_18", -1},
    {"toolButton_Cross", "CustomButton", "frame_18", -1},
    {"toolButton_MouseDPI", "CustomButton", "frame_18", -1},
    {"toolButton_Fireworks", "CustomButton", "frame_18", -1},
    {"toolButton_SpeedRespond", "CustomButton", "frame_18", -1},
    {"toolButton_MusicalRhythm", "CustomButton", "frame_18", -1},
    {"toolButton_CustomLed", "CustomButton", "frame_18", -1},
    {"frame_CustomLight", "QFrame", "frame_18", -1},
    {"widget_4", "QWidget", "frame_CustomLight", -1},
    {"scrollArea_3", "QScrollArea", "widget_4", -1},
    {"scrollAreaWidgetContents_3", "QWidget", "scrollArea_3", -2},
    {"page_SideLed", "QWidget", "stackedWidget", 1},
    {"frame_20", "QFrame", "page_SideLed", -1},
    {"toolButton_SideStatic", "CustomButton", "frame_20", -1},
    {"toolButton_SideNeon", "CustomButton", "frame_20", -1},
    {"toolButton_SideBreath", "CustomButton", "frame_20", -1},
    {"toolButton_SideWave", "CustomButton", "frame_20", -1},
    {"toolButton_SideCollision", "CustomButton", "frame_20", -1},
    {"page_MouseScrollAndLogo", "QWidget", "stackedWidget", 2},
    {"frame_31", "QFrame", "page_MouseScrollAndLogo", -1},
    {"toolButton_MouseScrollAndLogoStatic", "CustomButton", "frame_31", -1},
    {"toolButton_MouseScrollAndLogoNeon", "CustomButton", "frame_31", -1},
    {"toolButton_MouseScrollAndLogoBreath", "CustomButton", "frame_31", -1},
    {"toolButton_MouseScrollAndLogoDPI", "CustomButton", "frame_31", -1},
    {"frame_16", "QFrame", "page_CustomLed", -1},
    {"frame_17", "QFrame", "frame_16", -1},
    {"pushButton_CloseLedCustom", "QPushButton", "frame_17", -1},
    {"frame_12", "QFrame", "frame_16", -1},
    {"stackedWidget_CustomizeLight", "QStackedWidget", "frame_12", -1},
    {"page", "QWidget", "stackedWidget_CustomizeLight", 0},
    {"page_2", "QWidget", "stackedWidget_CustomizeLight", 1},
    {"page_ProfileOperate", "QWidget", "stackedWidget_CustomAll", 2},
    {"frame_22", "QFrame", "page_ProfileOperate", -1},
    {"frame_27", "QFrame", "frame_22", -1},
    {"label_MacroGroup", "QLabel", "frame_27", -1},
    {"pushButton_Import", "QPushButton", "frame_27", -1},
    {"pushButton_Add", "QPushButton", "frame_27", -1},
    {"widget_profile", "QWidget", "frame_22", -1},
    {"scrollArea_2", "QScrollArea", "widget_profile", -1},
    {"scrollAreaWidgetContents_2", "QWidget", "scrollArea_2", -2},
    {"frame_13", "QFrame", "page_ProfileOperate", -1},
    {"frame_21", "QFrame", "frame_13", -1},
    {"pushButton_CloseProfile", "QPushButton", "frame_21", -1},
    {"stackedWidget_2", "QStackedWidget", "frame_13", -1},
    {"page_profileModify", "QWidget", "stackedWidget_2", 0},
    {"frame_23", "QFrame", "page_profileModify", -1},
    {"label", "QLabel", "frame_23", -1},
    {"textEdit_profileName", "QTextEdit", "frame_23", -1},
    {"frame_24", "QFrame", "page_profileModify", -1},
    {"label_3", "QLabel", "frame_24", -1},
    {"textEdit_profileLinkProgram", "QTextEdit", "frame_24", -1},
    {"frame_25", "QFrame", "frame_24", -1},
    {"pushButton_selectAppPath", "QPushButton", "frame_25", -1},
    {"frame_26", "QFrame", "page_profileModify", -1},
    {"pushButton_OK", "QPushButton", "frame_26", -1},
    {"pushButton_Cancel", "QPushButton", "frame_26", -1},
    {"page_5", "QWidget", "stackedWidget_2", 1},
    {"stackedWidget_KeyboardArea", "QStackedWidget", "frame_11", -1},
    {"page_KeyboardShow", "QWidget", "stackedWidget_KeyboardArea", 0},
    {"frame_4", "QFrame", "page_KeyboardShow", -1},
    {"frame_9", "QFrame", "frame_4", -1},
    {"label_ProductName", "QLabel", "frame_9", -1},
    {"label_DeviceName", "QLabel", "frame_9", -1},
    {"frame_5", "QFrame", "frame_4", -1},
    {"frame_HidDeviceTypeChang", "QFrame", "frame_5", -1},
    {"stackedWidget_Onboard", "QStackedWidget", "frame_HidDeviceTypeChang", -1},
    {"page_OnboardOperate", "QWidget", "stackedWidget_Onboard", 0},
    {"comboBox_OnboardProfile", "QComboBox", "page_OnboardOperate", -1},
    {"pushButton_OnboardMoreOperate", "QPushButton", "page_OnboardOperate", -1},
    {"page_OnboardModifyName", "QWidget", "stackedWidget_Onboard", 1},
    {"lineEdit_OnboardModifyProfileName", "QLineEdit", "page_OnboardModifyName", -1},
    {"pushButton_OnboardSave", "QPushButton", "page_OnboardModifyName", -1},
    {"pushButton_OnboardCancel", "QPushButton", "page_OnboardModifyName", -1},
    {"frame_ModeSelect", "QFrame", "frame_HidDeviceTypeChang", -1},
    {"pushButton_AppMode", "QPushButton", "frame_ModeSelect", -1},
    {"pushButton_OnboardMode", "QPushButton", "frame_ModeSelect", -1},
    {"toolButton_Explain", "QToolButton", "frame_ModeSelect", -1},
    {"frame_OnboardProfile", "QFrame", "frame_5", -1},
    {"frame_Onboard", "QFrame", "frame_OnboardProfile", -1},
    {"pushButton_Default", "QPushButton", "frame_Onboard", -1},
    {"pushButton_FN1", "QPushButton", "frame_Onboard", -1},
    {"pushButton_OnboardConfigMoreOperate", "QPushButton", "frame_Onboard", -1},
    {"pushButton_FN", "QPushButton", "frame_OnboardProfile", -1},
    {"pushButton_Fn1Key", "QPushButton", "frame_OnboardProfile", -1},
    {"lightOperateFrame", "QFrame", "frame_5", -1},
    {"checkBox_LightSynchronize", "QCheckBox", "lightOperateFrame", -1},
    {"stackedWidget_DeviceChang", "QStackedWidget", "frame_5", -1},
    {"page_deviceShow", "QWidget", "stackedWidget_DeviceChang", 0},
    {"frame_32", "QFrame", "page_deviceShow", -1},
    {"hidDeviceShowFrame", "QWidget", "frame_32", -1},
    {"page_MouseLight", "QWidget", "stackedWidget_DeviceChang", 1},
    {"mouseLightFrame", "QWidget", "page_MouseLight", -1},
    {"page_Onboard", "QWidget", "stackedWidget_DeviceChang", 2},
    {"onboardFrame", "QFrame", "page_Onboard", -1},
    {"frame_OnboardDownload", "QFrame", "frame_4", -1},
    {"label_LogMsg", "QLabel", "frame_OnboardDownload", -1},
    {"toolButton_RestoreFactorySettings", "QToolButton", "frame_OnboardDownload", -1},
    {"toolButton_OnboardDownload", "QToolButton", "frame_OnboardDownload", -1},
    {"frame_6", "QFrame", "frame_4", -1},
    {"frame_8", "QFrame", "frame_6", -1},
    {"stackedWidget_Tool", "QStackedWidget", "frame_8", -1},
    {"page_Performance", "QWidget", "stackedWidget_Tool", 0},
    {"page_CustomList", "QWidget", "stackedWidget_Tool", 1},
    {"page_SoftKeyboard", "QWidget", "stackedWidget_Tool", 2},
    {"page_LightOffOrOpen", "QWidget", "stackedWidget_Tool", 3},
    {"page_MousePerformance", "QWidget", "stackedWidget_Tool", 4},
    {"page_MouseDpiConfig", "QWidget", "stackedWidget_Tool", 5},
    {"frame_LedControl", "QFrame", "page_LightOffOrOpen", -1},
    {"label_2", "QLabel", "frame_LedControl", -1},
    {"pushButton_LightOnOff", "QPushButton", "frame_LedControl", -1},
    {"frame_7", "QFrame", "frame_6", -1},
    {"pushButton_Performance", "QPushButton", "frame_7", -1},
    {"pushButton_CustomList", "QPushButton", "frame_7", -1},
    {"pushButton_MousePerformance", "QPushButton", "frame_7", -1},
    {"pushButton_MouseDpiConfig", "QPushButton", "frame_7", -1},
    {"pushButton_SoftKeyboard", "QPushButton", "frame_7", -1},
    {"page_TipShow", "QWidget", "stackedWidget_KeyboardArea", 1},
    {"frame_28", "QFrame", "page_TipShow", -1},
    {"frame_29", "QFrame", "frame_28", -1},
    {"frame_30", "QFrame", "frame_29", -1},
    {"label_Tip", "QLabel", "frame_28", -1},
};

// Layouts the page fills, and the widget each is installed on.
const char *const kHostLayouts[][2] = {
    {"horizontalLayout_24", "scrollAreaWidgetContents"},
    {"verticalLayout_30", "scrollAreaWidgetContents_2"},
    {"verticalLayout_39", "scrollAreaWidgetContents_3"},
    {"verticalLayout_26", "page"},
    {"horizontalLayout_17", "hidDeviceShowFrame"},
    {"horizontalLayout_31", "mouseLightFrame"},
    {"horizontalLayout_40", "onboardFrame"},
    {"horizontalLayout_8", "page_Performance"},
    {"horizontalLayout_9", "page_CustomList"},
    {"horizontalLayout_14", "page_SoftKeyboard"},
    {"horizontalLayout_27", "page_MousePerformance"},
    {"horizontalLayout_28", "page_MouseDpiConfig"},
    {"horizontalLayout_32", "frame_HidDeviceTypeChang"},
    {"horizontalLayout_35", "frame_OnboardProfile"},
};

// Resolves a parent name from the tables, including the root, to a widget or nullptr.
QWidget *named(QWidget &root, const char *name)
{
    // findChild searches only descendants and never the object it is called on, so the root has to
    // be matched by hand; without this, every entry whose parent is "DDevicePage" would fail.
    if (root.objectName() == QLatin1String(name))
        return &root;
    // Recursive search, so the first descendant with that name is returned; the form's object
    // names are unique, so there is no ambiguity.
    return root.findChild<QWidget *>(QLatin1String(name));
}

// Counts ArrowWidget popups by scanning top-level widgets, whether shown or hidden, so a popup
// that is hidden but not yet destroyed still counts.
QList<ArrowWidget *> livePopups()
{
    QList<ArrowWidget *> popups;
    // The popup is only found here if it is a top-level window; a popup parented inside the page
    // would not be seen by this scan.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(widget))
            popups.append(popup);
    }
    return popups;
}

// Builds the fixed 64-byte report that the send tests push through the page. Its byte 1 holds
// 0x14, the same value that sendToOpenAndClosedDevice later looks for with emu::waitForCommand and
// emu::writtenCommand.
QByteArray resetReport()
{
    // Every byte starts at zero; only the four indices set below differ from zero.
    QByteArray report(64, '\0');
    report[0] = 1;
    report[1] = 0x14;
    report[5] = 1;
    report[6] = 1;
    return report;
}

}  // namespace

// Test slots run in declaration order. Each one builds its own form or DDevicePage, so no widget
// state carries over from one slot to the next.
class tst_DDevicePage : public QObject
{
    Q_OBJECT

private slots:
    // Resetting the emulator before and after every slot keeps devices plugged in by one test out
    // of the next test's open-handle counts and written-command logs.
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    // The first group checks only the uic-generated form, via setupUi on a bare QWidget, apart
    // from listRowsStayBeforeTheSpacer, which needs the real page for its clear calls.
    void formTree_data();
    void formTree();
    void formHostLayouts();
    void formFirstPagesAndChecks();
    void formKeepsAGivenObjectName();
    void listRowsStayBeforeTheSpacer_data();
    void listRowsStayBeforeTheSpacer();

    // These slots construct a full DDevicePage and check what its constructor and event handling
    // change on top of the raw form.
    void freshPageState();
    void noticePosition();
    void profileLabelEvents_data();
    void profileLabelEvents();
    void explainPopupOneAtATime();
    void picturesExist();

    // Sending tests: without any device, through a link that was never opened, and to an emulated
    // keyboard before and after its transport is closed.
    void sendWithoutDevice_data();
    void sendWithoutDevice();
    void linkWithoutTransportRefuses();
    void sendToOpenAndClosedDevice();
    void releasesDevicesAtEnd();
    void dpiCodeTable_data();
    void dpiCodeTable();
};

// Each row carries only its index into kFormTable, and the row is named after the widget.
void tst_DDevicePage::formTree_data()
{
    QTest::addColumn<int>("row");
    // The element count comes from sizeof, so adding or removing a table entry changes the number
    // of rows with no other edit.
    for (int i = 0; i < int(sizeof kFormTable / sizeof kFormTable[0]); ++i)
        QTest::newRow(kFormTable[i].name) << i;
}

// Builds a fresh form for every row so that one row's widget cannot influence another's.
void tst_DDevicePage::formTree()
{
    QFETCH(int, row);
    const FormObject &entry = kFormTable[row];
    // Stack-allocated root; setupUi parents every widget under it, so all of them are destroyed
    // when the slot returns.
    QWidget page;
    Ui::DDevicePage form;
    form.setupUi(&page);

    // Because this search is recursive, the check only confirms the widget exists somewhere; where
    // it sits is checked by the branch below.
    QWidget *widget = page.findChild<QWidget *>(QLatin1String(entry.name));
    QVERIFY2(widget, entry.name);
    // Compared as QByteArray so the class names are matched as strings and not as char pointers.
    QCOMPARE(QByteArray(widget->metaObject()->className()), QByteArray(entry.className));
    QWidget *parent = named(page, entry.parent);
    QVERIFY2(parent, entry.parent);
    // Stack pages are checked by their index, for example page_Macro must be at index 1 of
    // stackedWidget_Customize, so reordering the pages in the form fails these rows.
    if (entry.index >= 0) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        QVERIFY(stack);
        QCOMPARE(stack->indexOf(widget), entry.index);
    } else if (entry.index == -2) {
        // QScrollArea moves its content widget into its viewport, so parentWidget() would be the
        // viewport; QScrollArea::widget() is the reliable check.
        auto *area = qobject_cast<QScrollArea *>(parent);
        QVERIFY(area);
        QCOMPARE(area->widget(), widget);
    } else {
        // Plain children must sit directly under the named parent; an extra frame inserted between
        // them fails the row.
        QCOMPARE(widget->parentWidget(), parent);
    }
}

// Checks that every layout the page fills later exists and is installed on the widget kHostLayouts
// pairs it with.
void tst_DDevicePage::formHostLayouts()
{
    QWidget page;
    Ui::DDevicePage form;
    form.setupUi(&page);
    // Each host pair is {layout name, widget name}; the widget goes through named() so it can be
    // the root.
    for (const auto &host : kHostLayouts) {
        auto *layout = page.findChild<QLayout *>(QLatin1String(host[0]));
        QVERIFY2(layout, host[0]);
        // QLayout::parentWidget() is the widget the layout manages, or for a nested layout the
        // widget of its top layout, so a host layout moved into another widget's layout fails
        // here.
        QCOMPARE(layout->parentWidget(), named(page, host[1]));
    }
    // The three lists hold nothing but their trailing spacer.
    for (QLayout *list :
         {static_cast<QLayout *>(form.horizontalLayout_24), static_cast<QLayout *>(form.verticalLayout_30),
          static_cast<QLayout *>(form.verticalLayout_39)}) {
        // Only the trailing spacer is present, count 1. listRowsStayBeforeTheSpacer relies on this
        // when it inserts at count() - 1.
        QCOMPARE(list->count(), 1);
        QVERIFY(list->itemAt(0)->spacerItem());
    }
    // findChildren is recursive: 11 key buttons + 18 keyboard effects + 5 side effects + 4 scroll
    // and logo effects = 38, and 9 stacks, which matches kFormTable.
    QCOMPARE(page.findChildren<CustomButton *>().size(), 38);
    QCOMPARE(page.findChildren<QStackedWidget *>().size(), 9);
}

// State set by setupUi alone, before the DDevicePage constructor runs; freshPageState shows which
// of these values the constructor then changes.
void tst_DDevicePage::formFirstPagesAndChecks()
{
    QWidget page;
    Ui::DDevicePage form;
    form.setupUi(&page);
    // setupUi names the root because it had no name; formKeepsAGivenObjectName covers the case
    // where a name is already set.
    QCOMPARE(page.objectName(), QStringLiteral("DDevicePage"));
    // This is the form's designed size; noticePosition resizes the page to the same 1200 x 790 to
    // get its expected coordinates.
    QCOMPARE(page.size(), QSize(1200, 790));

    // Raw form starting pages. The constructor later switches stackedWidget_Customize to
    // page_Default, as freshPageState checks.
    QCOMPARE(form.stackedWidget_CustomAll->currentWidget(), form.page_CustomKey);
    // page_RemapKey is index 2 here, unlike the constructed page.
    QCOMPARE(form.stackedWidget_Customize->currentWidget(), form.page_RemapKey);
    QCOMPARE(form.stackedWidget->currentWidget(), form.page_KeyboardLed);
    QCOMPARE(form.stackedWidget_CustomizeLight->currentWidget(), form.page);
    QCOMPARE(form.stackedWidget_2->currentWidget(), form.page_profileModify);
    QCOMPARE(form.stackedWidget_KeyboardArea->currentWidget(), form.page_KeyboardShow);
    QCOMPARE(form.stackedWidget_Onboard->currentWidget(), form.page_OnboardOperate);
    QCOMPARE(form.stackedWidget_DeviceChang->currentWidget(), form.page_deviceShow);
    QCOMPARE(form.stackedWidget_Tool->currentWidget(), form.page_Performance);

    // These four buttons are checked in the form itself; each failure message names the button
    // through its objectName.
    for (QAbstractButton *checked : {static_cast<QAbstractButton *>(form.pushButton_KeyboardLed),
                                     static_cast<QAbstractButton *>(form.pushButton_AppMode),
                                     static_cast<QAbstractButton *>(form.pushButton_Default),
                                     static_cast<QAbstractButton *>(form.pushButton_Performance)})
        QVERIFY2(checked->isChecked(), qPrintable(checked->objectName()));
    // Both rail buttons start unchecked in the form; freshPageState expects pushButton_Custom to
    // be checked after construction.
    QVERIFY(!form.pushButton_Custom->isChecked());
    QVERIFY(!form.pushButton_Led->isChecked());
    // The colon in the literal is the full-width "：" character, so a placeholder using an ASCII
    // colon would not match.
    QVERIFY(form.textEdit_profileLinkProgram->placeholderText().startsWith(QStringLiteral("App path：/")));
}

// uic only sets the root's object name when it is empty, so a name chosen by the caller survives
// setupUi.
void tst_DDevicePage::formKeepsAGivenObjectName()
{
    QWidget page;
    page.setObjectName(QStringLiteral("ownName"));
    Ui::DDevicePage form;
    // Run after setObjectName, so that setupUi sees a name that is not empty.
    form.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("ownName"));
}

// One row per list layout that DDevicePage fills with rows in front of its trailing spacer.
void tst_DDevicePage::listRowsStayBeforeTheSpacer_data()
{
    QTest::addColumn<QString>("layoutName");
    QTest::newRow("device list") << QStringLiteral("horizontalLayout_24");
    QTest::newRow("profile list") << QStringLiteral("verticalLayout_30");
    QTest::newRow("custom light list") << QStringLiteral("verticalLayout_39");
}

// Uses a real DDevicePage because the clearDeviceList and clearProfileList calls below are members
// of the page.
void tst_DDevicePage::listRowsStayBeforeTheSpacer()
{
    QFETCH(QString, layoutName);
    // findChild with a QString searches all descendants, so the layout is found by object name
    // even though it belongs to a nested widget.
    DDevicePage page;
    auto *layout = page.findChild<QBoxLayout *>(layoutName);
    QVERIFY(layout);
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    // Inserting at count() - 1 keeps the spacer last. Starting with count 1, the first label goes
    // in at 0; with count 2, the second goes in at 1; the result is first, second, spacer.
    layout->insertWidget(layout->count() - 1, first);
    layout->insertWidget(layout->count() - 1, second);
    QCOMPARE(layout->count(), 3);
    // The order must be preserved: the insertion order is the display order.
    QCOMPARE(layout->itemAt(0)->widget(), first);
    QCOMPARE(layout->itemAt(1)->widget(), second);
    QVERIFY(layout->itemAt(2)->spacerItem());

    // Clearing the device and profile lists keeps the spacer and lets the rows go.
    if (layoutName == QLatin1String("horizontalLayout_24") || layoutName == QLatin1String("verticalLayout_30")) {
        // QPointer becomes null when the label is destroyed, so the test can detect a deletion
        // that happens after the clear call returns.
        QPointer<QLabel> guard(first);
        if (layoutName == QLatin1String("horizontalLayout_24"))
            page.clearDeviceList();
        else
            page.clearProfileList();
        // The layout is emptied down to the spacer at once, even if the row widgets are deleted
        // later.
        QCOMPARE(layout->count(), 1);
        QVERIFY(layout->itemAt(0)->spacerItem());
        // QTRY_VERIFY runs the event loop while it polls, so a deferred delete of the row also
        // passes; the custom light list row is not cleared and leaves with the page.
        QTRY_VERIFY(guard.isNull());
    }
}

// The page's state right after the constructor, before any device is known.
void tst_DDevicePage::freshPageState()
{
    // The page is never shown, so hidden state below is read with isHidden and not isVisible.
    DDevicePage page;
    auto *customize = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
    // The constructor moves away from the form's page_RemapKey to page_Default.
    QCOMPARE(customize->currentWidget()->objectName(), QStringLiteral("page_Default"));
    // pushButton_Custom is unchecked in the form and checked after construction.
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("pushButton_Custom"))->isChecked());
    QVERIFY(!page.findChild<QCheckBox *>(QStringLiteral("checkBox_LightSynchronize"))->isChecked());
    const char *hidden[] = {"stackedWidget_Onboard",
                            "frame_OnboardProfile",
                            "frame_OnboardDownload",
                            "frame_Custom",
                            "frame_24",
                            "pushButton_Test",
                            "pushButton_FN",
                            "pushButton_MoreOperate",
                            "pushButton_PerformanceChang"};
    // isHidden is true only for widgets hidden explicitly; isVisible would be false for everything
    // in a page that is not shown, so it could not tell them apart.
    for (const char *name : hidden)
        QVERIFY2(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
    // The light starts on, no device path is current, and the link map is empty, which is the
    // baseline that sendWithoutDevice relies on.
    QVERIFY(page.isLightOn());
    QVERIFY(page.currentHidPath().isEmpty());
    QVERIFY(page.getDeviceLinkMap().isEmpty());

    // The buttons carry their captions and pictures from the start, none selected.
    auto *macro = page.findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
    // The button must exist before grab() is called on it, or the slot would dereference null.
    QVERIFY(macro);
    // grab() renders even a widget that is not shown; a valid image format only shows the button
    // can paint, not what it paints.
    QVERIFY(macro->grab().toImage().format() != QImage::Format_Invalid);
}

// Expected notice point: x is half the page width plus half the rail width (1200 / 2 + 45 / 2 =
// 600 + 22, using integer division), and y stays 125.
void tst_DDevicePage::noticePosition()
{
    DDevicePage page;
    // The size must match the 600 in the expected value; another width changes x.
    page.resize(1200, 790);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *rail = page.findChild<QWidget *>(QStringLiteral("frame"));
    auto *custom = page.findChild<QWidget *>(QStringLiteral("frame_Custom"));
    // The rail width is pinned here because it feeds directly into the expected x.
    QCOMPARE(rail->width(), 45);
    // frame_Custom is hidden, so it adds nothing to x yet.
    QCOMPARE(page.getNoticePos(), QPoint(600 + 22, 125));

    // Once the settings column shows, half its width is added to x; QTRY_VERIFY waits for the
    // layout to give it a size.
    custom->show();
    QTRY_VERIFY(custom->width() > 0);
    // With frame_Custom at 300 px, for example, x becomes 600 + 22 + 150 = 772.
    QCOMPARE(page.getNoticePos(), QPoint(600 + 22 + custom->width() / 2, 125));
}

// Each row gives the event type, the button, whether eventFilter should report the event as
// consumed, and the notice text expected afterwards.
void tst_DDevicePage::profileLabelEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("notice");
    QTest::newRow("right press passed on")
        << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << false << QString();
    QTest::newRow("left release passed on")
        << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << false << QString();
    // Even the left press is not consumed. Without a device, the only effect is the notice text.
    QTest::newRow("left press without a device")
        << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << false << QStringLiteral("Please open hid first!");
}

// Calls eventFilter directly instead of sending the event, so its return value can be compared.
void tst_DDevicePage::profileLabelEvents()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(bool, consumed);
    QFETCH(QString, notice);
    DDevicePage page;
    auto *label = page.findChild<QLabel *>(QStringLiteral("label_currentProfileName"));
    auto *toast = page.findChild<CbNotice *>();
    QVERIFY(toast);
    // The button appears both as the trigger and in the buttons-held state, as for a real press.
    QMouseEvent event(QEvent::Type(type), QPointF(5, 5), Qt::MouseButton(button), Qt::MouseButton(button),
                      Qt::NoModifier);
    // false means the label goes on to process the event itself.
    QCOMPARE(page.eventFilter(label, &event), consumed);
    QCOMPARE(toast->text(), notice);
    // Nothing else moved: the settings column stays closed.
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("frame_Custom"))->isHidden());
}

// Two Enter events in a row must not stack two popups; Leave destroys the popup, and so does
// destroying the page.
void tst_DDevicePage::explainPopupOneAtATime()
{
    {
        // Inner scope so that the page's destructor runs before the last count.
        DDevicePage page;
        auto *explain = page.findChild<QToolButton *>(QStringLiteral("toolButton_Explain"));
        QEvent enter(QEvent::Enter);
        // Sent twice: the second Enter must reuse or replace the first popup, leaving exactly one
        // top-level ArrowWidget.
        QCoreApplication::sendEvent(explain, &enter);
        QCoreApplication::sendEvent(explain, &enter);
        // livePopups counts every top-level ArrowWidget in the application, so this also catches a
        // second popup that was left hidden.
        QCOMPARE(livePopups().size(), 1);
        QVERIFY(page.explainPopup());
        QVERIFY(page.explainPopup()->isVisible());

        QEvent leave(QEvent::Leave);
        // No event loop runs between here and the checks below, so a deferred delete would leave
        // the popup in the top-level list; the Leave handling has to destroy it at once.
        QCoreApplication::sendEvent(explain, &leave);
        QVERIFY(!page.explainPopup());  // deleted when the pointer leaves
        QCOMPARE(livePopups().size(), 0);
        // Creates a popup again so that the page's destructor at the closing brace has one to
        // remove.
        QCoreApplication::sendEvent(explain, &enter);
    }
    // The page takes its popup with it.
    QCOMPARE(livePopups().size(), 0);
}

// Collects every picture path the page uses and checks each one exists, so a renamed or missing
// resource fails here rather than at run time.
void tst_DDevicePage::picturesExist()
{
    DDevicePage page;
    QSet<QString> paths;
    // Captures the text between url( and the first ); trimmed() below removes surrounding spaces.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    for (QWidget *widget : page.findChildren<QWidget *>()) {
        // globalMatch finds every url() in a sheet, because one style sheet can name several
        // pictures.
        auto it = url.globalMatch(widget->styleSheet());
        while (it.hasNext())
            paths.insert(it.next().captured(1).trimmed());
    }
    // Each button table contributes its icon and the selected variant that
    // CustomButton::selectedIconPath derives from that icon.
    const auto addTable = [&paths](const auto &table) {
        for (const DevicePageTables::ButtonEntry &entry : table) {
            paths.insert(QLatin1String(entry.icon));
            paths.insert(CustomButton::selectedIconPath(QLatin1String(entry.icon)));
        }
    };
    // The four tables behind the page's CustomButtons are added here, since their icons do not
    // appear in any style sheet.
    addTable(DevicePageTables::keyOperationButtons);
    addTable(DevicePageTables::keyboardEffectButtons);
    addTable(DevicePageTables::sideEffectButtons);
    addTable(DevicePageTables::scrollLogoEffectButtons);
    // Pictures the page switches to at run time.
    for (const char *extra : {":/images/deviceLed/ledOff.png", ":/images/softKeyboardDef.png", ":/images/MouseDef.png",
                              ":/images/customMadeSel.png", ":/images/ledSel.png"})
        paths.insert(QLatin1String(extra));
    // A lower bound, so that a regex that stopped matching or empty tables cannot make the loop
    // below pass by checking nothing.
    QVERIFY(paths.size() > 40);
    // QFile::exists also resolves ":/" Qt resource paths, so pictures compiled into resources pass
    // without any file on disk.
    for (const QString &path : qAsConst(paths))
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

// The same refusal with and without user initiation; only the notice differs.
void tst_DDevicePage::sendWithoutDevice_data()
{
    QTest::addColumn<bool>("userStarted");
    QTest::newRow("started by the user") << true;
    QTest::newRow("started by the program") << false;
}

// With no device selected the send fails either way, but only a user-started send shows the
// notice.
void tst_DDevicePage::sendWithoutDevice()
{
    QFETCH(bool, userStarted);
    DDevicePage page;
    auto *toast = page.findChild<CbNotice *>();
    // false means the report was not sent.
    QVERIFY(!page.sendToCurrentDevice(resetReport(), userStarted));
    // A program-started send stays silent, so the notice text remains empty.
    QCOMPARE(toast->text(), userStarted ? QStringLiteral("Please open hid first!") : QString());
}

// Exercises a DDeviceKeyboardLink that never opened a device, without a page or the emulator.
void tst_DDevicePage::linkWithoutTransportRefuses()
{
    // A link that was never opened has no transport at all.
    DDeviceKeyboardLink link(1);
    const QByteArray report = resetReport();
    // The report buffer is viewed as unsigned bytes only for the call; -1 is the refusal.
    QCOMPARE(link.sendCommand(reinterpret_cast<const unsigned char *>(report.constData())), -1);
    // A null buffer gets the same -1 without being read.
    QCOMPARE(link.sendCommand(nullptr), -1);
    QVERIFY(!link.isDeviceOpen());
    // These setters carry no checks; the test only requires that they return on a link with no
    // transport.
    link.setShakeHandsMode(false);
    link.setLightDataMode(1);
    link.setLightDataEnabled(true);
    link.clearQueuedLightData();
}

// Plugs one emulated keyboard, sends while it is open and then after closeAllDevices, checking
// both the notice and what reached the device.
void tst_DDevicePage::sendToOpenAndClosedDevice()
{
    // Plugged before the page is constructed, so the record below refers to a device that already
    // exists.
    const emu::DeviceId id = emu::plug(emu::keyboardSpec());
    DDevicePage page;
    // The returned true confirms the record was accepted; the page opens the device the record
    // names.
    QVERIFY(page.setHidStructInfoList({deviceRecord(id, QStringLiteral("ZK87A"), 0)}));
    // The current path must be the emulator's configuration path for this device, which shows the
    // page chose that interface.
    QCOMPARE(page.currentHidPath(), emu::configurationPath(id));

    // A user-started send, so any failure would have put text in the notice.
    QVERIFY(page.sendToCurrentDevice(resetReport(), true));
    // Waits up to 5 s for the emulator to see command 0x14, allowing for a send that completes
    // asynchronously.
    QVERIFY(emu::waitForCommand(id, 0x14, std::chrono::milliseconds(5000)));
    auto *toast = page.findChild<CbNotice *>();
    QVERIFY(toast->text().isEmpty());

    // Its transport closed: refused, said once, and nothing more reaches the device.
    page.closeAllDevices();
    // Clears the earlier 0x14 write so the emptiness check below only covers writes made after the
    // close.
    emu::clearWritten(id);
    QVERIFY(!page.sendToCurrentDevice(resetReport(), true));
    QCOMPARE(toast->text(), QStringLiteral("Please open hid first!"));
    // Gives any late asynchronous write 50 ms to arrive before the log is checked.
    QTest::qWait(50);  // a span: a report, which must not come, has its chance
    QVERIFY(emu::writtenCommand(id, 0x14).isEmpty());
}

// Destroying the page must close every handle it opened on the emulated device.
void tst_DDevicePage::releasesDevicesAtEnd()
{
    // The device outlives the page, so its handle count can be read after the page is gone.
    const emu::DeviceId id = emu::plug(emu::keyboardSpec());
    {
        DDevicePage page;
        page.setHidStructInfoList({deviceRecord(id, QStringLiteral("ZK87A"), 0)});
        // At least one handle is open while the page exists; otherwise the count of zero below
        // would prove nothing.
        QVERIFY(emu::openHandleCount(id) > 0);
    }
    // Checked right after the destructor with no event loop, so the handles must be closed during
    // destruction.
    QCOMPARE(emu::openHandleCount(id), 0);
}

// Table lookups: exact keys give their code, and values outside the table or between its keys give
// the -1 default.
void tst_DDevicePage::dpiCodeTable_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("code");  // -1: no code
    // 200 is the lowest key and maps to 4.
    QTest::newRow("lowest") << 200 << 4;
    QTest::newRow("step of 3") << 500 << 11;
    QTest::newRow("2000 to 2400 run") << 2400 << 55;
    QTest::newRow("after the run") << 2500 << 57;
    QTest::newRow("highest") << 5000 << 115;
    // 100 and 5100 fall outside the 200 to 5000 keys, and 850 is not a key, so value() returns the
    // default -1.
    QTest::newRow("below the table") << 100 << -1;
    QTest::newRow("above the table") << 5100 << -1;
    QTest::newRow("not a multiple of 100") << 850 << -1;
}

void tst_DDevicePage::dpiCodeTable()
{
    QFETCH(int, dpi);
    QFETCH(int, code);
    // dpiCodeMap() returns a copy held as a const local, so the lookups cannot change the table
    // itself.
    const QMap<int, int> map = DevicePageTables::dpiCodeMap();
    // 49 is the count of multiples of 100 from 200 to 5000: (5000 - 200) / 100 + 1.
    QCOMPARE(map.size(), 49);
    // value() with -1 as the default is what makes the rows with no code comparable.
    QCOMPARE(map.value(dpi, -1), code);
    // The code never falls as the DPI rises.
    int previous = 0;
    // QMap iterates in ascending key order, so this walks the DPI values from the lowest upward.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The check is strict, starting from 0, so every code must be positive and two DPI values
        // may not share a code.
        QVERIFY(it.value() > previous);
        previous = it.value();
    }
}

// Creates the QApplication that widget tests need and runs every slot; the .moc include supplies
// the meta-object for the Q_OBJECT class defined in this file.
QTEST_MAIN(tst_DDevicePage)
#include "tst_DDevicePage.moc"
