// SPDX-License-Identifier: GPL-3.0-or-later
#include "DCustomEventListItem.h"
#include "DCustomEventListPage.h"
#include "DCustomEventWidget.h"
#include "xmlInterface.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

namespace {

// Maps key codes to the names passed to every refresh and tile. Code 77 has no entry, and the
// unnamed remap row depends on that.
const QMap<int, QString> kNames = {{4, "A"}, {5, "B"}, {41, "Esc"}, {58, "F1"}};

// A profile file with the profiles "Game" (1), "Office" (2) and "Movies" (3).
struct Profile {
    // dir is declared first, so it exists before the constructor builds path from it. It is
    // removed along with the Profile, giving each test a fresh file.
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray path;
    Profile()
    {
        // encodeName gives the local 8-bit bytes that xmlInterface's const char* path arguments
        // take.
        path = QFile::encodeName(dir.filePath(QStringLiteral("brivexProFile.xml")));
        // A failing QVERIFY marks the test failed and returns from the constructor early, so the
        // profiles after it are not added.
        QVERIFY(xml.createXmlFile(path.constData()));
        QVERIFY(xml.addProfileConfig(path.constData(), "1", "Game", "", "", 0));
        QVERIFY(xml.addProfileConfig(path.constData(), "2", "Office", "", "", 0));
        QVERIFY(xml.addProfileConfig(path.constData(), "3", "Movies", "", "", 0));
    }
    // Deletes code's item in profile 1 before adding it again. A second assign of the same code
    // therefore replaces the old item and moves it to the end, which tilesFollowTheFile relies on.
    void assign(int code, const QByteArray &name, const char *operateType, const char *mode, const QByteArray &value)
    {
        const QByteArray key = QByteArray::number(code);
        QVERIFY(xml.deleteKeyMapItem(path.constData(), "1", key.constData()));
        QVERIFY(xml.addKeyMapItem(path.constData(), "1", key.constData(), name.constData(), operateType, "1", mode,
                                  value.constData()));
    }
};

// Returns no tiles, instead of dereferencing null, when the page has no event widget.
QList<DCustomEventListItem *> tiles(const DCustomEventListPage &page)
{
    return page.eventWidget() ? page.eventWidget()->items() : QList<DCustomEventListItem *>();
}

// keyChar and Value are copied with strncpy, limited to one less than their size, so longer names
// and values are cut. keyCode, operateType and mode take the short literals passed by these tests.
CustomKeyInfo record(const char *code, const QByteArray &name, const char *operateType, const QByteArray &value)
{
    CustomKeyInfo info;
    std::strcpy(info.keyCode, code);
    std::strncpy(info.keyChar, name.constData(), sizeof(info.keyChar) - 1);
    std::strcpy(info.operateType, operateType);
    std::strcpy(info.mode, "1");
    std::strncpy(info.Value, value.constData(), sizeof(info.Value) - 1);
    return info;
}

// Gives the text a label of width pixels must show: the text unchanged when it is narrower,
// otherwise elided on the right. A text exactly width pixels wide is also elided, because the
// comparison is >=.
QString shown(const QLabel *label, const QString &text, int width)
{
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(text) >= width ? metrics.elidedText(text, Qt::ElideRight, width) : text;
}

}  // namespace

class tst_CustomEventList : public QObject
{
    Q_OBJECT

private slots:
    void tilesFollowTheFile()
    {
        Profile profile;
        profile.assign(4, "A", "3", "0", "0");
        profile.assign(41, "Esc", "2", "0", "5,4");
        profile.assign(58, "F1", "1", "2", "0");
        // After four assigns only three items remain, because code 4 was replaced and now comes
        // after Esc and F1.
        profile.assign(4, "A", "5", "0", "0");  // changed last: comes last

        DCustomEventListPage page;
        page.updateCustomEventList(&profile.xml, profile.path.constData(), 1, kNames);
        // Page 0 holds the tiles and page 1 holds the empty-profile tip.
        QCOMPARE(page.currentPage(), 0);
        const QList<DCustomEventListItem *> list = tiles(page);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->getKeyDec(), 41);
        QCOMPARE(list.at(1)->getKeyDec(), 58);
        QCOMPARE(list.at(2)->getKeyDec(), 4);
        // Operate type 5 shows as Disable.
        QCOMPARE(list.at(2)->eventText(), QStringLiteral("Disable"));
        // Every tile has the fixed size 206 by 32.
        QCOMPARE(list.at(0)->size(), QSize(206, 32));

        // A refresh rebuilds the tiles.
        QVERIFY(profile.xml.deleteKeyMapItem(profile.path.constData(), "1", "58"));
        page.updateCustomEventList(&profile.xml, profile.path.constData(), 1, kNames);
        QCOMPARE(tiles(page).size(), 2);
        // Only one event widget exists after the refresh, so the old one does not stay next to the
        // new one.
        QCOMPARE(page.findChildren<DCustomEventWidget *>().size(), 1);
    }

    void emptyAndMissingProfiles()
    {
        Profile profile;
        DCustomEventListPage page;
        page.updateCustomEventList(&profile.xml, profile.path.constData(), 1, kNames);
        // A file whose profile has no items shows page 1 with the tip text.
        QCOMPARE(page.currentPage(), 1);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_Tip"))->text(),
                 QStringLiteral("No custom features added"));

        const QByteArray missing = QFile::encodeName(profile.dir.filePath(QStringLiteral("none.xml")));
        // A missing file is not treated like an empty profile: the page returns to page 0 with no
        // tiles.
        page.updateCustomEventList(&profile.xml, missing.constData(), 1, kNames);
        QCOMPARE(page.currentPage(), 0);
        QVERIFY(tiles(page).isEmpty());

        // No store or no path: nothing changes.
        page.onCustomEventListIsEmpty();
        page.updateCustomEventList(nullptr, profile.path.constData(), 1, kNames);
        page.updateCustomEventList(&profile.xml, "", 1, kNames);
        QCOMPARE(page.currentPage(), 1);
    }

    void switchTilesNameTheirOwnTarget()
    {
        Profile profile;
        profile.assign(4, "A", "7", "0", "2");
        profile.assign(5, "B", "7", "0", "3");
        // Type 7 values are profile numbers. Values 2 and 3 name Office and Movies from the file,
        // while 9 matches no profile and leaves only the prefix.
        profile.assign(41, "Esc", "7", "0", "9");
        DCustomEventListPage page;
        page.updateCustomEventList(&profile.xml, profile.path.constData(), 1, kNames);
        const QList<DCustomEventListItem *> list = tiles(page);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->eventText(), QStringLiteral("Profile:Office"));
        QCOMPARE(list.at(1)->eventText(), QStringLiteral("Profile:Movies"));
        QCOMPARE(list.at(2)->eventText(), QStringLiteral("Profile:"));
    }

    // Each row gives an operate type and stored value, together with the text the tile shows
    // before eliding, always for key 5 named B. The remap to 77 shows nothing because kNames has
    // no 77, and type 10 falls through to "Unknow".
    void tileTexts_data()
    {
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("remap") << QByteArray("0") << QByteArray("58") << "F1";
        QTest::newRow("remap, unnamed") << QByteArray("0") << QByteArray("77") << "";
        QTest::newRow("macro") << QByteArray("1") << QByteArray("0") << "Macro:Play once";
        QTest::newRow("combination") << QByteArray("2") << QByteArray("3,5") << "L_CTRL+L_SHIFT+B";
        QTest::newRow("multimedia") << QByteArray("3") << QByteArray("0") << "Volume Up";
        QTest::newRow("mouse") << QByteArray("4") << QByteArray("2") << "Mouse Right";
        QTest::newRow("text") << QByteArray("6") << QByteArray("<i>hi</i>") << "<i>hi</i>";
        QTest::newRow("program") << QByteArray("8") << QByteArray("/bin/b") << "/bin/b";
        QTest::newRow("shortcut") << QByteArray("9") << QByteArray("11") << "Save";
        QTest::newRow("other") << QByteArray("10") << QByteArray("0") << "Unknow";
    }

    void tileTexts()
    {
        QFETCH(QByteArray, operateType);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        DCustomEventListItem tile;
        tile.setEventInfo(record("5", "B", operateType.constData(), value), kNames);
        auto *event = tile.findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
        QCOMPARE(tile.eventText(), shown(event, text, 130));
        // Plain-text format makes a value such as <i>hi</i> show its tags instead of rendering
        // them.
        QCOMPARE(event->textFormat(), Qt::PlainText);
    }

    // The short row fits both labels, the long rows overflow the 54-pixel key label and the
    // 130-pixel event label, and the markup row also contains tags.
    void longTextsAreElidedWithTheWholeTextAsTooltip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "A"
                               << "Hello";
        QTest::newRow("long") << "Backspace Key" << QString(40, QLatin1Char('W'));
        QTest::newRow("markup") << "<b>Enter</b>"
                                << "<b>" + QString(40, QLatin1Char('M')) + "</b>";
    }

    void longTextsAreElidedWithTheWholeTextAsTooltip()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        DCustomEventListItem tile;
        tile.setEventInfo(record("4", name.toUtf8(), "6", text.toUtf8()), kNames);
        auto *key = tile.findChild<QLabel *>(QStringLiteral("label_Key"));
        auto *event = tile.findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
        QCOMPARE(tile.keyText(), shown(key, name, 54));
        QCOMPARE(tile.eventText(), shown(event, text, 130));
        // A tooltip appears only when its label was elided, and then it carries the whole text
        // through plainToolTip.
        QCOMPARE(tile.keyToolTip(), tile.keyText() == name ? QString() : DCustomEventListItem::plainToolTip(name));
        QCOMPARE(tile.eventToolTip(), tile.eventText() == text ? QString() : DCustomEventListItem::plainToolTip(text));
        // The test takes more than 30 characters to always be too wide for 130 pixels, so the text
        // must end in U+2026 and have a tooltip.
        if (text.size() > 30) {
            QVERIFY(tile.eventText().endsWith(QChar(0x2026)));
            QVERIFY(!tile.eventToolTip().isEmpty());
        }
    }

    void markupInTooltipsShowsAsTyped()
    {
        QTextDocument document;
        // plainToolTip escapes markup, so a rich-text tooltip shows the tags and the ampersand as
        // typed. Text without markup comes back unchanged.
        document.setHtml(DCustomEventListItem::plainToolTip(QStringLiteral("<b>x</b> & y")));
        QCOMPARE(document.toPlainText(), QStringLiteral("<b>x</b> & y"));
        QCOMPARE(DCustomEventListItem::plainToolTip(QStringLiteral("plain")), QStringLiteral("plain"));
    }

    void pressReportsTheKey()
    {
        Profile profile;
        profile.assign(41, "Esc", "3", "0", "1");
        DCustomEventListPage page;
        QSignalSpy clicked(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked);
        page.updateCustomEventList(&profile.xml, profile.path.constData(), 1, kNames);
        QCOMPARE(tiles(page).size(), 1);
        // A right click on the single tile emits its key code and name, here 41 and Esc.
        QTest::mouseClick(tiles(page).first(), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 41);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Esc"));
    }
};

QTEST_MAIN(tst_CustomEventList)
#include "tst_CustomEventList.moc"
