// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowWidget.h"
#include "Contrast.h"
#include "DDataManager.h"
#include "keyboardButCustom.h"
#include "keyboardKeyTool.h"
#include "keyboardPage.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QMap<int, QString> kNames = {{4, "A"}, {5, "B"}, {41, "Esc"}, {-10, "Fn"}};

// A profile file with two profiles, "Game" (1) and "Office" (2).
struct Profile {
    // The directory, and the file in it, is deleted with the struct, so each test gets a fresh
    // file and `path` is valid only while its Profile lives.
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray path;
    // A failing QVERIFY here returns only from the constructor. QtTest still records the failure,
    // but the test goes on with a partial file.
    Profile()
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("brivexProFile.xml")));
        QVERIFY(xml.createXmlFile(path.constData()));
        QVERIFY(xml.addProfileConfig(path.constData(), "1", "Game", "", "", 0));
        QVERIFY(xml.addProfileConfig(path.constData(), "2", "Office", "", "", 0));
    }
    // Writes one mapping into profile "1", the index every card in these tests is given.
    // `operateType` picks the kind of assignment and `value` holds its payload; for example,
    // `assign(4, "7", "0", "2")` maps key 4 to switching to profile 2, "Office".
    void assign(int code, const char *operateType, const char *mode, const QByteArray &value)
    {
        // The key code is stored as decimal text, so -10 becomes "-10".
        const QByteArray key = QByteArray::number(code);
        QVERIFY(
            xml.addKeyMapItem(path.constData(), "1", key.constData(), "X", operateType, "1", mode, value.constData()));
    }
};

// Searches the whole subtree below the card by object name and yields null if no child has that
// name.
QLabel *label(const keyboardKeyTool &card, const char *name)
{
    return card.findChild<QLabel *>(QLatin1String(name));
}

// Whether a line of the card shows the text whole, on one line or two (broken at a blank, or
// after a '+' or a '/').
bool readsAs(const QString &shown, const QString &text)
{
    // Three forms are accepted: identical text; each newline read as a blank, for a break at a
    // blank; or newlines dropped, for a break after '+' or '/'. For example, "L_CTRL+\nL_ALT+A"
    // matches "L_CTRL+L_ALT+A" by the third form.
    return shown == text || QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) == text
           || QString(shown).remove(QLatin1Char('\n')) == text;
}

// Counts every live card and popup in the application, hidden or not, so a widget that was hidden
// but never deleted still raises the count.
int aliveCards()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += (qobject_cast<keyboardKeyTool *>(widget) || qobject_cast<ArrowWidget *>(widget)) ? 1 : 0;
    return count;
}

// Delivers the event synchronously without moving the mouse, so any popup the widget opens exists
// by the time this returns.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class tst_KeyHoverCard : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the mapping to store for key 62 and the kind and detail the card must show.
    // An empty operateType stores nothing, and the detail then falls back to the caption "F5".
    void describesTheAssignment_data()
    {
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("detail");
        QTest::newRow("no item") << QByteArray() << QByteArray() << QByteArray() << "Default"
                                 << "F5";
        QTest::newRow("remap") << QByteArray("0") << QByteArray("0") << QByteArray("41") << "Remap key"
                               << "Esc";
        // Code 77 is not in kNames, so a remap to it keeps the kind but shows an empty detail.
        QTest::newRow("remap, unnamed") << QByteArray("0") << QByteArray("0") << QByteArray("77") << "Remap key"
                                        << "";
        QTest::newRow("macro") << QByteArray("1") << QByteArray("3") << QByteArray("0") << "Macro"
                               << "Continous playback on/off";
        // Mode 3 has a name; mode 9 has none and leaves the detail empty, while the kind is still
        // Macro.
        QTest::newRow("macro, bad mode") << QByteArray("1") << QByteArray("9") << QByteArray("0") << "Macro"
                                         << "";
        // The value is "modifier,key". By these rows, modifier 5 reads as L_CTRL+L_ALT and 160 as
        // R_SHIFT+R_WIN, and modifier 0 adds nothing. A key missing from kNames, such as 200,
        // drops out and leaves only the modifiers.
        QTest::newRow("combination") << QByteArray("2") << QByteArray("0") << QByteArray("5,4") << "key combination"
                                     << "L_CTRL+L_ALT+A";
        QTest::newRow("combination, no modifier")
            << QByteArray("2") << QByteArray("0") << QByteArray("0,4") << "key combination"
            << "A";
        QTest::newRow("combination, unnamed")
            << QByteArray("2") << QByteArray("0") << QByteArray("5,200") << "key combination"
            << "L_CTRL+L_ALT";
        QTest::newRow("combination, right")
            << QByteArray("2") << QByteArray("0") << QByteArray("160,5") << "key combination"
            << "R_SHIFT+R_WIN+B";
        QTest::newRow("multimedia") << QByteArray("3") << QByteArray("0") << QByteArray("12") << "Multimedia"
                                    << "Email";
        QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray("0") << QByteArray("7") << "Multimedia"
                                      << "";
        QTest::newRow("mouse") << QByteArray("4") << QByteArray("0") << QByteArray("0") << "Mouse"
                               << "Mouse Left";
        QTest::newRow("mouse 7") << QByteArray("4") << QByteArray("0") << QByteArray("7") << "Mouse"
                                 << "";
        QTest::newRow("disable") << QByteArray("5") << QByteArray("0") << QByteArray("0") << "Disable"
                                 << "Disable";
        // Text is shown as typed, so the markup must come through as characters; the PlainText
        // checks in the test hold this.
        QTest::newRow("text as typed") << QByteArray("6") << QByteArray("0") << QByteArray("<b>x</b>") << "Text"
                                       << "<b>x</b>";
        // The target index is looked up in the same profile file: "2" finds Office, while "9"
        // finds nothing and leaves "Profile:" with no name.
        QTest::newRow("switch profile") << QByteArray("7") << QByteArray("0") << QByteArray("2") << "Switch profile"
                                        << "Profile:Office";
        QTest::newRow("switch, missing profile")
            << QByteArray("7") << QByteArray("0") << QByteArray("9") << "Switch profile"
            << "Profile:";
        QTest::newRow("program") << QByteArray("8") << QByteArray("0") << QByteArray("/bin/a") << "Launch application"
                                 << "/bin/a";
        QTest::newRow("shortcut") << QByteArray("9") << QByteArray("0") << QByteArray("5") << "Shortcuts"
                                  << "Copy";
        QTest::newRow("shortcut 1") << QByteArray("9") << QByteArray("0") << QByteArray("1") << "Shortcuts"
                                    << "";
        // Type 10 gets a kind of its own but keeps the caption as its detail, whereas an unlisted
        // type such as 42 reads as Default.
        QTest::newRow("unknown 10") << QByteArray("10") << QByteArray("0") << QByteArray("0") << "Unknow"
                                    << "F5";
        QTest::newRow("other") << QByteArray("42") << QByteArray("0") << QByteArray("0") << "Default"
                               << "F5";
    }

    void describesTheAssignment()
    {
        QFETCH(QByteArray, operateType);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, value);
        QFETCH(QString, kind);
        QFETCH(QString, detail);
        // A new profile per row means the file holds at most that row's one mapping.
        Profile profile;
        if (!operateType.isEmpty())
            profile.assign(62, operateType.constData(), mode.constData(), value);

        keyboardKeyTool card;
        // Profile index 1 is the profile that `assign` writes into.
        card.setData(profile.path.constData(), "", &profile.xml, 1, kNames);
        card.setKeyInfo(QStringLiteral("ZK104A"), 62, QStringLiteral("F5"));
        QCOMPARE(card.captionText(), QStringLiteral("F5"));
        QCOMPARE(card.kindText(), kind);
        QVERIFY2(readsAs(card.detailText(), detail), qPrintable(card.detailText()));
        // No detail in these rows is wide enough to be cut, so none may be elided.
        QVERIFY(!card.isElided());
        // Plain text format keeps a stored value such as "<b>x</b>" from being rendered as rich
        // text.
        QCOMPARE(label(card, "label_Detail")->textFormat(), Qt::PlainText);
        QCOMPARE(label(card, "label_Caption")->textFormat(), Qt::PlainText);
    }

    // A profile path that cannot be read must give the same result as a key with no mapping: kind
    // Default, with the caption as the detail.
    void unreadableProfileShowsTheDefault()
    {
        keyboardKeyTool card;
        xmlInterface xml;
        card.setData("/nonexistent/brivexProFile.xml", "", &xml, 1, kNames);
        card.setKeyInfo(QStringLiteral("ZK104A"), 4, QStringLiteral("A"));
        QCOMPARE(card.kindText(), QStringLiteral("Default"));
        QCOMPARE(card.detailText(), QStringLiteral("A"));
    }

    void unassignableKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        // Fn (-10) cannot be assigned on ZK104A; Esc (41) is locked on ZK87R, and the last check
        // of the test shows it stays free on ZK104A.
        QTest::newRow("Fn") << "ZK104A" << -10;
        QTest::newRow("Esc on ZK87R") << "ZK87R" << 41;
    }

    void unassignableKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        Profile profile;
        // A multimedia mapping is stored anyway, so the lock has to win over a stored assignment.
        profile.assign(code, "3", "0", "0");
        keyboardKeyTool card;
        card.setData(profile.path.constData(), "", &profile.xml, 1, kNames);
        // The style is set before the key, and the "Cannot be remapped" text must still carry its
        // colour, checked below in the label's style sheet.
        card.setTextStyle(QStringLiteral("color: rgb(1,2,3); font: 75 12pt \"Sans\";"));
        card.setKeyInfo(model, code, QStringLiteral("K"));
        QLabel *detail = label(card, "label_Detail");
        QVERIFY2(readsAs(card.detailText(), QStringLiteral("Cannot be remapped")), qPrintable(card.detailText()));
        QVERIFY(!card.isElided());
        QVERIFY(detail->styleSheet().contains(QStringLiteral("rgb(1,2,3)")));

        QVERIFY(!keyboardKeyTool::isUnassignable(QStringLiteral("ZK104A"), 41));
    }

    void longDetailEndsInAnEllipsis()
    {
        Profile profile;
        // Sixty wide 'W' characters stored as a Text assignment cannot fit the detail line, so the
        // card must cut them.
        const QString text = QString(60, QLatin1Char('W'));
        profile.assign(4, "6", "0", text.toUtf8());
        keyboardKeyTool card;
        card.setData(profile.path.constData(), "", &profile.xml, 1, kNames);
        card.setKeyInfo(QStringLiteral("ZK104A"), 4, QStringLiteral("A"));
        QVERIFY(card.isElided());
        QVERIFY(card.detailText().endsWith(QChar(0x2026)));
        // The cut text, ellipsis included, must fit in 140 pixels measured in the label's own
        // font.
        QVERIFY(QFontMetrics(label(card, "label_Detail")->font()).horizontalAdvance(card.detailText()) <= 140);
    }

    void textReadsInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("picture");
        // Five themes, each with and without the background picture, give ten rows.
        for (int theme = 0; theme < 5; ++theme) {
            for (bool picture : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("theme %1 picture %2").arg(theme).arg(picture)))
                    << theme << picture;
        }
    }

    // Every text of the card, the plain and the highlighted (a key that cannot be assigned), has a
    // contrast ratio of at least 4.5 on the popup's background.
    void textReadsInEveryTheme()
    {
        QFETCH(int, theme);
        QFETCH(bool, picture);
        // The manager is one instance shared by the whole process, so the theme set here would
        // carry into later tests unless it is reset at the end.
        DDataManager *data = DDataManager::getInstance();
        data->setBgImageIsUsing(picture);
        data->loadThemeConfig(theme);
        // AllBgColor is "r,g,b" text, and `value()` turns any missing part into 0.
        const QStringList bg = data->getThemeColor().AllBgColor.split(QLatin1Char(','));
        const QColor background(bg.value(0).toInt(), bg.value(1).toInt(), bg.value(2).toInt());
        keyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("ZK87R"));
        page.applyTheme();
        page.show();
        // Key 4 gives a plain card. Key 38 is locked on ZK87R (see lockedKeysOfAModel in
        // tst_KeyboardPage), so its card shows the highlighted text.
        for (int code : {4, 38}) {
            keyboardButCustom *key = page.getKeyButtonMap().value(code);
            QVERIFY(key);
            enter(key);
            QVERIFY(page.keyTipPopup());
            for (QLabel *text : page.keyTipPopup()->findChildren<QLabel *>()) {
                // Polishing applies the style sheets, so the palette read next holds the themed
                // colour rather than the default.
                text->ensurePolished();
                const QColor colour = text->palette().color(QPalette::WindowText);
                QVERIFY2(contrastRatio(colour, background) >= 4.5,
                         qPrintable(QStringLiteral("key %1 %2: %3 on %4")
                                        .arg(code)
                                        .arg(text->objectName(), colour.name(), background.name())));
            }
            // Leaving closes the card, so keyTipPopup() on the next key returns that key's own
            // card.
            leave(key);
        }
        // Restores the shared manager's defaults for the tests that run after this one.
        data->setBgImageIsUsing(false);
        data->loadThemeConfig(0);
    }

    void viewOpensTheCardOverTheKey()
    {
        Profile profile;
        profile.assign(4, "7", "0", "2");
        keyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("ZK104A"));
        // Turns the encoded path back into a string for the page.
        page.setProfileXml(QString::fromLocal8Bit(profile.path), QString(), &profile.xml);
        page.setKeyNameMap(kNames);
        page.resize(800, 400);
        page.show();
        keyboardButCustom *key = page.getKeyButtonMap().value(4);
        QVERIFY(key);

        enter(key);
        ArrowWidget *popup = page.keyTipPopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), QSize(230, 120));
        const QPoint anchor = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
        // The popup is centred on the key: 115 is half of its 230-pixel width, and its bottom edge
        // sits on the key's top. For example, a 40x30 key at global (100, 200) gives an anchor of
        // (120, 230) and a popup at (5, 80), whose bottom is at y 200.
        QCOMPARE(popup->pos(), anchor - QPoint(115, key->height() + 120));
        auto *card = popup->findChild<keyboardKeyTool *>();
        QVERIFY(card);
        QCOMPARE(card->kindText(), QStringLiteral("Switch profile"));
        QCOMPARE(card->detailText(), QStringLiteral("Profile:Office"));
        leave(key);
        // Leaving deletes the popup rather than hiding it, so the page's pointer is null
        // afterwards.
        QVERIFY(!page.keyTipPopup());
    }

    void cardsNeverOutliveTheirUse()
    {
        keyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("ZK104A"));
        page.show();
        keyboardButCustom *a = page.getKeyButtonMap().value(4);
        keyboardButCustom *b = page.getKeyButtonMap().value(5);
        // The baseline is measured rather than assumed zero, so widgets left over from earlier
        // tests do not skew the counts.
        const int before = aliveCards();

        // Each enter on b must drop a's card. If it did not, the five rounds would leave up to ten
        // extra widgets.
        for (int i = 0; i < 5; ++i) {
            enter(a);
            enter(b);  // a leave that never came
            leave(b);
        }
        QCOMPARE(aliveCards(), before);

        enter(a);
        QCOMPARE(aliveCards(), before + 2);  // one popup and its card
        // Both widgets are deleted at once, not only hidden.
        page.hideKeyToolTips();
        QCOMPARE(aliveCards(), before);
        QVERIFY(!page.keyTipPopup());

        // A card hidden on deactivation goes at the next leave.
        enter(a);
        // A hide from outside must not stop the next leave from deleting the popup and its card.
        page.keyTipPopup()->hide();
        leave(a);
        QCOMPARE(aliveCards(), before);

        enter(a);
        // Turning light mode on removes the open card.
        page.setLightMode(true);
        QCOMPARE(aliveCards(), before);
        enter(a);
        QCOMPARE(aliveCards(), before);  // no cards in light mode
        page.setLightMode(false);
        enter(a);
        QCOMPARE(aliveCards(), before + 2);
    }
};

QTEST_MAIN(tst_KeyHoverCard)
#include "tst_KeyHoverCard.moc"
