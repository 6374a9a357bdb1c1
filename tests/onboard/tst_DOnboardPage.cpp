// SPDX-License-Identifier: GPL-3.0-or-later
// The on-board keyboard view (page size, keys and fillers, clicks, right clicks, the hover card),
// the on-board profile menu and the explanation panel.

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DOnboardPage.h"
#include "onboardExplainDia.h"
#include "onboardKeyboardKeyTool.h"
#include "onboardProfileMenuToolWidget.h"
#include "SoftKeyboardButCustom.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

class tst_DOnboardPage : public QObject
{
    Q_OBJECT

private slots:
    void pageSize_data();
    void pageSize();
    void keysAndFillers();
    void clicks_data();
    void clicks();
    void rightClicks();
    void hoverCard_data();
    void hoverCard();
    void oneHoverCardAtATime();
    void functionTypeName_data();
    void functionTypeName();
    void missingLayout();
    void menuVariants_data();
    void menuVariants();
    void menuRelease();
    void explainPanel();

private:
    // Looks up the button for a key code in the page's map. A code the model lacks yields a null
    // pointer, so callers that dereference the result rely on the model having that key.
    static SoftKeyboardButCustom *key(const DOnboardPage &page, int code) { return page.getKeyButtonMap().value(code); }
    // Emits the button's mouse-enter signal directly, so the hover card can be raised without
    // moving a real cursor or showing a window.
    static void enter(SoftKeyboardButCustom *button) { emit button->sigCustomButMouseEnter(); }
};

void tst_DOnboardPage::pageSize_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSize>("size");
    // The ZK87 models fix the page at 587 by 210. ZK104S and an unrecognised model string both end
    // at 700 by 210.
    QTest::newRow("ZK87A") << QStringLiteral("ZK87A") << QSize(587, 210);
    QTest::newRow("ZK87R") << QStringLiteral("ZK87R") << QSize(587, 210);
    QTest::newRow("ZK104S") << QStringLiteral("ZK104S") << QSize(700, 210);
    QTest::newRow("unknown") << QStringLiteral("XYZ") << QSize(700, 210);
}

void tst_DOnboardPage::pageSize()
{
    QFETCH(QString, model);
    QFETCH(QSize, size);
    DOnboardPage page;
    // Before any model is set, the page already measures 700 by 210.
    QCOMPARE(page.size(), QSize(700, 210));
    page.setKeyboardModel(model);
    // Equal minimum and maximum sizes mean the model pins the page to a fixed size.
    QCOMPARE(page.minimumSize(), size);
    QCOMPARE(page.maximumSize(), size);
}

void tst_DOnboardPage::keysAndFillers()
{
    DOnboardPage page;
    // The spy is attached before the model is set, so the single load signal is counted.
    QSignalSpy loaded(&page, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
    page.setKeyboardModel(QStringLiteral("ZK87A"));
    QCOMPARE(loaded.count(), 1);
    const QList<SoftKeyboardButCustom *> list = page.getKeyButtonList();
    // ZK87A yields 132 buttons, of which 87 are real keys. The remaining 132 - 87 = 45 are fillers
    // with key code 0, and each filler is sized 0 by 0.
    QCOMPARE(list.size(), 132);
    int fillers = 0;
    for (SoftKeyboardButCustom *button : list) {
        if (button->getKeyDec() != 0)
            continue;
        ++fillers;
        QCOMPARE(button->size(), QSize(0, 0));
    }
    QCOMPARE(fillers, 132 - 87);
    // The map is keyed by code, so all 45 fillers collapse into a single entry under 0. That gives
    // 87 + 1 = 88 entries.
    QCOMPARE(page.getKeyButtonMap().keys().count(0), 1);
    QCOMPARE(page.getKeyButtonMap().size(), 87 + 1);  // every key and one filler entry
    // Punctuation captions keep both symbols of the key: code 52 shows an apostrophe and a double
    // quote, and code 49 shows a backslash and a bar.
    QCOMPARE(key(page, 52)->getCaption(), QStringLiteral("' \""));
    QCOMPARE(key(page, 49)->getCaption(), QStringLiteral("\\|"));
}

void tst_DOnboardPage::clicks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("selects");
    // On ZK87A a letter and Esc take the selection but Fn (code -10) does not. On ZK87R Esc does
    // not take it, while code 251 does.
    QTest::newRow("A") << QStringLiteral("ZK87A") << 4 << true;
    QTest::newRow("Fn") << QStringLiteral("ZK87A") << -10 << false;
    QTest::newRow("Esc") << QStringLiteral("ZK87A") << 41 << true;
    QTest::newRow("Esc of ZK87R") << QStringLiteral("ZK87R") << 41 << false;
    QTest::newRow("FN1 key of ZK87R") << QStringLiteral("ZK87R") << 251 << true;
}

void tst_DOnboardPage::clicks()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(bool, selects);
    DOnboardPage page;
    page.setKeyboardModel(model);
    QSignalSpy clicked(&page, &DOnboardPage::sigKeyboardClicked);
    // Key 5 is selected first, giving a prior selection to compare against when the target does
    // not take it.
    SoftKeyboardButCustom *b = key(page, 5);
    b->click();
    QCOMPARE(page.selectedButton(), b);
    SoftKeyboardButCustom *target = key(page, code);
    QVERIFY(target);
    target->click();
    // The first click already emitted once. A selecting target adds a second emission and a
    // non-selecting one adds none, so the count is 2 or 1.
    QCOMPARE(clicked.count(), selects ? 2 : 1);
    QCOMPARE(page.selectedButton(), selects ? target : b);
    // Selection is exclusive: when the target takes it, key 5 is no longer marked selected.
    QCOMPARE(b->isSelected(), !selects);
    if (selects)
        QCOMPARE(clicked.last().at(0).toInt(), code);
    page.clearKeySelection();
    QVERIFY(!page.selectedButton());
}

void tst_DOnboardPage::rightClicks()
{
    // Every key but Fn reports a right click, Esc of ZK87R included; the selection stays.
    const struct {
        const char *model;
        QList<int> codes;
        QList<int> reported;
    } cases[] = {{"ZK87A", {4, -10, 41}, {4, 41}}, {"ZK87R", {41, 251}, {41, 251}}};
    for (const auto &c : cases) {
        DOnboardPage page;
        page.setKeyboardModel(QString::fromLatin1(c.model));
        QSignalSpy right(&page, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        // Key 6 is selected first so the test can show that right presses leave the selection
        // where it is.
        key(page, 6)->click();
        for (int code : c.codes)
            QTest::mousePress(key(page, code), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        QList<int> reported;
        // The first argument of each emission is collected in order. Fn's -10 is expected to be
        // absent from the ZK87A list.
        for (const QList<QVariant> &args : qAsConst(right))
            reported.append(args.at(0).toInt());
        QCOMPARE(reported, c.reported);
        QCOMPARE(page.selectedButton(), key(page, 6));
    }
}

void tst_DOnboardPage::hoverCard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accent");
    // Each row is a model, a key, a function kind, a function text, the value the card shows, and
    // whether that value is drawn in the accent colour. In this row the quoted "B" shows as B
    // without quotes, and not in the accent colour.
    QTest::newRow("remapped") << QStringLiteral("ZK87A") << 4 << 0 << QStringLiteral("\"B\"") << QStringLiteral("B")
                              << false;
    // Kind -1 with no text shows "Empty" in the accent colour. Fn and Esc of ZK87R instead show
    // "Cannot be remapped", also in the accent colour.
    QTest::newRow("empty") << QStringLiteral("ZK87A") << 4 << -1 << QString() << QStringLiteral("Empty") << true;
    QTest::newRow("Fn") << QStringLiteral("ZK87A") << -10 << 0 << QString() << QStringLiteral("Cannot be remapped")
                        << true;
    QTest::newRow("Esc of ZK87R") << QStringLiteral("ZK87R") << 41 << 0 << QStringLiteral("Esc")
                                  << QStringLiteral("Cannot be remapped") << true;
    QTest::newRow("long play mode") << QStringLiteral("ZK87A") << 4 << 1
                                    << QStringLiteral("Play while assigned key is pressed")
                                    << QStringLiteral("Play while assigned key is pressed") << false;
    QTest::newRow("long combination") << QStringLiteral("ZK87A") << 4 << 2
                                      << QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+A")
                                      << QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+A") << false;
}

void tst_DOnboardPage::hoverCard()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QString, function);
    QFETCH(QString, value);
    QFETCH(bool, accent);
    DOnboardPage page;
    page.setKeyboardModel(model);
    SoftKeyboardButCustom *b = key(page, code);
    // The pair is the function kind and its text; the hover card reads both from the button.
    b->setFunctionText(qMakePair(kind, function));
    enter(b);
    QVERIFY(page.hoverPopup());
    auto *card = page.hoverPopup()->findChild<onboardKeyboardKeyTool *>();
    QVERIFY(card);
    QCOMPARE(card->captionText(), b->getCaption());
    // The card's kind line is the same name that functionTypeName returns, which is checked row by
    // row below.
    QCOMPARE(card->kindText(), DOnboardPage::functionTypeName(kind));
    // The value whole, on one line or two (broken at a blank, or after a '+').
    const QString shown = card->valueText();
    // The first comparison accepts a break that replaced a blank. The second accepts a break
    // inserted after a '+' with nothing removed, which covers the combination row.
    QVERIFY2(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) == value
                 || QString(shown).remove(QLatin1Char('\n')) == value,
             qPrintable(shown));
    // The accent is the theme's TextCheckedColor, written into the value's style sheet as
    // rgb(...).
    const QString accentColour = DDataManager::getInstance()->getThemeColor().TextCheckedColor;
    QCOMPARE(card->valueStyle().contains(QStringLiteral("rgb(%1)").arg(accentColour)), accent);
    // Leaving the key removes the card, so the page no longer reports a popup.
    emit b->sigCustomButMouseLeave();
    QVERIFY(!page.hoverPopup());
}

void tst_DOnboardPage::oneHoverCardAtATime()
{
    // A QPointer goes null when its widget is deleted, which lets the test observe the popup's
    // lifetime from outside.
    QPointer<ArrowWidget> first;
    {
        DOnboardPage page;
        page.setKeyboardModel(QStringLiteral("ZK104A"));
        // A value too long to be shown whole even on two lines in a small font is cut at 140 pixels.
        key(page, 4)->setFunctionText(qMakePair(6, QString(60, QLatin1Char('W'))));
        enter(key(page, 4));
        first = page.hoverPopup();
        auto *card = first->findChild<onboardKeyboardKeyTool *>();
        QVERIFY(card->valueText().endsWith(QChar(0x2026)));
        // The last QLabel child is taken as the value label. The cut text, ellipsis included, must
        // measure no wider than kValueWidth in that label's font.
        QVERIFY(QFontMetrics(card->findChildren<QLabel *>().last()->font()).horizontalAdvance(card->valueText())
                <= onboardKeyboardKeyTool::kValueWidth);
        // Entering another key while a card is shown deletes the first card, so only one exists at
        // a time.
        enter(key(page, 5));  // no leave in between
        QVERIFY(!first);
        first = page.hoverPopup();
        QVERIFY(first);
    }
    // Destroying the page also destroys the card still open on it.
    QVERIFY(!first);  // gone with the page
}

void tst_DOnboardPage::functionTypeName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Kinds 0 to 10 map to these exact strings, including their spelling and casing.
    const char *names[] = {"Remap key", "Macro",          "key combination",    "Multimedia", "Mouse", "Disable",
                           "Text",      "Switch profile", "Launch application", "Shortcuts",  "Unknow"};
    for (int kind = 0; kind <= 10; ++kind)
        QTest::newRow(names[kind]) << kind << QString::fromLatin1(names[kind]);
    // Kinds just past either end of the range, 11 and -1, both fall back to "Default".
    QTest::newRow("11") << 11 << QStringLiteral("Default");
    QTest::newRow("-1") << -1 << QStringLiteral("Default");
}

void tst_DOnboardPage::functionTypeName()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(DOnboardPage::functionTypeName(kind), name);
}

void tst_DOnboardPage::missingLayout()
{
    DOnboardPage page;
    QSignalSpy loaded(&page, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
    // A model with no layout emits no load signal and creates no buttons.
    page.setKeyboardModel(QStringLiteral("ZK999"));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyButtonList().isEmpty());
    // Malformed JSON handed to the parser likewise emits nothing and adds no buttons. The page
    // keeps its 700 by 210 default.
    page.parseKeyboardInfo("{ not json");
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyButtonList().isEmpty());
    QCOMPARE(page.minimumSize(), QSize(700, 210));
}

void tst_DOnboardPage::menuVariants_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("visible");
    // These are the widgets' object names exactly as spelled, "label_ModifyNanme" included.
    const QStringList normal{"label_CreateNew", "label_Export",  "label_Import",
                             "label_Delete",    "label_Restore", "label_ModifyNanme"};
    const QStringList fast{"label_QWERTY", "label_Mac", "label_Dvorak", "label_CleanLayer"};
    // Kind 1 with type 1 shows the normal set minus Restore. Kind 2 with type 0 shows the four
    // layout entries, and type 2 reduces them to QWERTY and CleanLayer. Kind 1 with type 7 shows
    // all six normal entries, and kind 0 with type 7 shows four.
    QTest::newRow("configuration menu") << 1 << 1
                                        << QStringList{"label_CreateNew", "label_Export", "label_Import",
                                                       "label_Delete", "label_ModifyNanme"};
    QTest::newRow("layout menu") << 2 << 0 << fast;
    QTest::newRow("reduced layout menu") << 2 << 2 << QStringList{"label_QWERTY", "label_CleanLayer"};
    QTest::newRow("other type") << 1 << 7 << normal;
    QTest::newRow("kind 0") << 0 << 7
                            << QStringList{"label_CreateNew", "label_Export", "label_Import", "label_Restore"};
}

void tst_DOnboardPage::menuVariants()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QStringList, visible);
    onboardProfileMenuToolWidget menu(kind);
    menu.setMenuType(type);
    // isVisible reports false until the window is shown, so the menu is shown before labels are
    // checked.
    menu.show();
    QStringList shown;
    for (QLabel *label : menu.findChildren<QLabel *>()) {
        if (label->isVisible())
            shown.append(label->objectName());
    }
    // Both lists are sorted so that child order does not affect the comparison.
    shown.sort();
    visible.sort();
    QCOMPARE(shown, visible);
}

void tst_DOnboardPage::menuRelease()
{
    onboardProfileMenuToolWidget menu(1);
    QStringList order;
    // Each slot appends a tag to the list, recording the order in which the signals fire.
    connect(&menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, [&] { order << "close"; });
    connect(&menu, &onboardProfileMenuToolWidget::sigProfileDelete, [&] { order << "delete"; });
    connect(&menu, &onboardProfileMenuToolWidget::sigConfigDvorak, [&] { order << "dvorak"; });
    auto *remove = menu.findChild<QLabel *>(QStringLiteral("label_Delete"));
    QTest::mousePress(remove, Qt::LeftButton);
    // A press alone emits nothing; the menu acts on release.
    QVERIFY(order.isEmpty());
    QTest::mouseRelease(remove, Qt::LeftButton);
    // The close signal fires before the entry's own action.
    QCOMPARE(order, (QStringList{"close", "delete"}));
    // A right-button release also triggers an entry, again emitting close first.
    QTest::mouseRelease(menu.findChild<QLabel *>(QStringLiteral("label_Dvorak")), Qt::RightButton);
    QCOMPARE(order, (QStringList{"close", "delete", "close", "dvorak"}));
}

void tst_DOnboardPage::explainPanel()
{
    onboardExplainDia panel;
    // The explanation panel is 430 by 470.
    QCOMPARE(panel.size(), QSize(430, 470));
    auto *stack = panel.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    // The panel opens on the stacked page named page_2.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_2"));
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    const QString accent = QStringLiteral("rgb(%1)").arg(theme.TextCheckedColor);
    const QString border = QStringLiteral("rgb(%1)").arg(theme.DeviceBorderColor);
    const struct {
        const char *name;
        QString colour;
    } sheets[] = {{"frame_Bg", accent}, {"label_Title02", accent}, {"frame", border}, {"frame_13", border}};
    for (const auto &sheet : sheets) {
        auto *w = panel.findChild<QWidget *>(QString::fromLatin1(sheet.name));
        QVERIFY(w);
        QVERIFY2(w->styleSheet().contains(sheet.colour), sheet.name);
        // Only the accent-coloured widgets must also name the theme font; the border-coloured
        // frames are exempt.
        QVERIFY2(w->styleSheet().contains(theme.TextFont) || sheet.colour == border, sheet.name);
    }
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("label_Title03"))->styleSheet().contains(QStringLiteral("13pt")));
}

// The moc include is required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_DOnboardPage)
#include "tst_DOnboardPage.moc"
