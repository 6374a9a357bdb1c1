// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "sideLightButtonCustom.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds one key's JSON object, always 20x20 with qtDec 0. For example, `key(30, 0, 58, "F1")`
// puts F1 at (30, 0) with code 58.
QByteArray key(int x, int y, int dec, const QByteArray &caption)
{
    return "{\"PosX\": " + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y)
           + ", \"Width\": 20, \"Height\": 20, \"Dec\": " + QByteArray::number(dec)
           + ", \"qtDec\": 0, \"Character\": \"" + caption + "\"}";
}

// A zero-sized placeholder that still takes a column. buildsTheMatrixAndMaps checks that it gets a
// button with code 0 and size 0x0 at (0, 1).
const QByteArray kDummy =
    "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}";

// Esc, a dummy and F1 in row 1; A in row 2; Fn by caption and a key of code -10 in row 6; two
// side LEDs, the second a place holder.
const QByteArray kLayout = "{\"Keyboard\": {\"sideLightHave\": 1, \"supportOnboard\": 1},\r\n"
                           "\"EveryKeyInfo_Row00\": [{\"PosX\": 0, \"PosY\": 100, \"Width\": 10, \"Height\": 4, "
                           "\"Index\": 0, \"validStatus\": 1}, {\"PosX\": 20, \"PosY\": 100, \"Width\": 10, "
                           "\"Height\": 4, \"Index\": 1, \"validStatus\": 0}],\r\n"
                           "\"EveryKeyInfo_Row01\": ["
                           + key(0, 0, 41, "Esc") + "," + kDummy + "," + key(30, 0, 58, "F1")
                           + "],\r\n"
                             "\"EveryKeyInfo_Row02\": ["
                           + key(0, 30, 4, "A")
                           + "],\r\n"
                             "\"EveryKeyInfo_Row06\": ["
                           + key(0, 60, 5, "Fn") + "," + key(30, 60, -10, "Func") + "]}";

// Parses the layout on construction, so `at()` is usable at once. Row indices start at 0 one row
// below the file's suffix: Row01 is row 0 and Row06 is row 5.
struct Fixture {
    keyboardPage page;
    Fixture(const QByteArray &text = kLayout) { page.parseKeyboardInfo(text); }
    keyboardButCustom *at(int row, int column) const { return page.getKeyButton(row, column); }
};

// Counts the paints of the widget it watches.
struct PaintCount : QObject {
    int paints = 0;
    explicit PaintCount(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter returns false, so every paint still reaches the watched widget after being
        // counted.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void verifyFullMatrix(const keyboardPage &page)
{
    // Six rows of 22 columns give 132 cells in row order, so index i sits at row i / 22 and column
    // i % 22; for example, index 45 is row 2, column 1.
    const QList<keyboardButCustom *> cells = page.getKeyButtons();
    QCOMPARE(cells.size(), 132);
    for (int i = 0; i < cells.size(); ++i) {
        QVERIFY(cells.at(i));
        QCOMPARE(cells.at(i)->getRow(), i / 22);
        QCOMPARE(cells.at(i)->getColumn(), i % 22);
    }
}

}  // namespace

class tst_KeyboardPage : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheMatrixAndMaps()
    {
        keyboardPage page;
        // The spy is attached before parsing so that it catches the single load signal.
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        page.parseKeyboardInfo(kLayout);
        QCOMPARE(loaded.count(), 1);
        verifyFullMatrix(page);

        QCOMPARE(page.getKeyButton(0, 2)->getKeyDec(), 58);
        // F1, stored at (30, 0), lands at (40, 10), so key positions come out shifted by 10 on
        // each axis.
        QCOMPARE(page.getKeyButton(0, 2)->getPosX(), 40);
        QCOMPARE(page.getKeyButton(0, 2)->getPosY(), 10);
        QCOMPARE(page.getKeyButton(0, 1)->getKeyDec(), 0);
        QCOMPARE(page.getKeyButton(0, 1)->size(), QSize(0, 0));
        QCOMPARE(page.getKeyButton(5, 0)->getKeyCharacter(), QStringLiteral("Fn"));
        // The map is keyed and sorted by code; the dummy adds code 0, and cells holding no key
        // from the file are absent. The code list instead keeps the file's order, dummy included.
        QCOMPARE(page.getKeyButtonMap().keys(), (QList<int>{-10, 0, 4, 5, 41, 58}));
        QCOMPARE(page.getKeyCodeList(), (QList<int>{41, 0, 58, 4, 5, -10}));
        QCOMPARE(page.getLayoutKeyNameMap().value(58), QStringLiteral("F1"));
        QVERIFY(page.isSideLightHave());
        QVERIFY(page.isSupportOnboard());
        QCOMPARE(page.getSideLightButtons().size(), 2);
        // Row 6 and column 22 are outside the 6x22 matrix and give null.
        QVERIFY(!page.getKeyButton(6, 0));
        QVERIFY(!page.getKeyButton(0, 22));
    }

    // Whatever the file, every cell holds a button: the lighting reads all 132.
    void everyCellHoldsAButton_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("loadedSignals");
        // Broken JSON sends no load signal, yet every cell still holds a button. A 30-key row
        // still yields exactly 132 cells.
        QTest::newRow("broken JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << 0;
        QTest::newRow("no rows") << QByteArray("{}") << 1;
        QByteArray longRow = "{\"EveryKeyInfo_Row03\": [";
        for (int i = 0; i < 30; ++i)
            longRow += (i ? "," : "") + key(i * 25, 0, 4 + i, "K");
        QTest::newRow("a row longer than 22") << longRow + "]}" << 1;
    }

    void everyCellHoldsAButton()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, loadedSignals);
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        page.parseKeyboardInfo(text);
        QCOMPARE(loaded.count(), loadedSignals);
        verifyFullMatrix(page);
    }

    void missingFile()
    {
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        // A model with no layout file sends no signal, leaves every cell with a button, and leaves
        // the code map empty.
        page.setKeyboardModel("ZX999");
        QCOMPARE(loaded.count(), 0);
        verifyFullMatrix(page);
        QVERIFY(page.getKeyButtonMap().isEmpty());
    }

    void reloadReplacesTheKeys()
    {
        Fixture f;
        // A guarded pointer shows that reparsing deletes the old buttons, and the child counts
        // show nothing from the first parse is left.
        QPointer<keyboardButCustom> old = f.at(0, 0);
        f.page.parseKeyboardInfo(kLayout);
        QVERIFY(old.isNull());
        QCOMPARE(f.page.findChildren<keyboardButCustom *>().size(), 132);
        QCOMPARE(f.page.findChildren<sideLightButtonCustom *>().size(), 2);
    }

    void selectingAKey()
    {
        Fixture f;
        QSignalSpy clicked(&f.page, &keyboardPage::sigKeyboardClicked);
        f.at(0, 0)->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 41);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Esc"));
        QVERIFY(f.at(0, 0)->isSelected());

        // Clicking the key that is already selected emits nothing more.
        f.at(0, 0)->click();  // the selected key again
        QCOMPARE(clicked.count(), 1);

        f.at(0, 2)->click();
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!f.at(0, 0)->isSelected());
        QVERIFY(f.at(0, 2)->isSelected());
        QCOMPARE(f.page.selectedKeyButton(), f.at(0, 2));

        f.page.clearKeySelection();
        QVERIFY(!f.at(0, 2)->isSelected());
        QVERIFY(!f.page.selectedKeyButton());
    }

    void fnCannotBeSelected_data()
    {
        QTest::addColumn<int>("column");
        // Fn is recognised both by its caption "Fn" (code 5, column 0) and by code -10 (caption
        // "Func", column 1).
        QTest::newRow("by caption") << 0;
        QTest::newRow("by code") << 1;
    }

    void fnCannotBeSelected()
    {
        QFETCH(int, column);
        Fixture f;
        QSignalSpy clicked(&f.page, &keyboardPage::sigKeyboardClicked);
        f.at(5, column)->click();
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!f.at(5, column)->isSelected());
    }

    void lockedKeysOfAModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("selectable");
        // These rows load each model's real layout file: codes 38, 39 and 41 are locked on ZK87R
        // but free on ZK87A, and 40 is free on ZK87R.
        for (int code : {38, 39, 41}) {
            QTest::newRow(qPrintable(QString("ZK87R %1").arg(code))) << "ZK87R" << code << false;
            QTest::newRow(qPrintable(QString("ZK87A %1").arg(code))) << "ZK87A" << code << true;
        }
        QTest::newRow("ZK87R 40") << "ZK87R" << 40 << true;
    }

    void lockedKeysOfAModel()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        QFETCH(bool, selectable);
        keyboardPage page;
        page.setKeyboardModel(model);
        QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
        keyboardButCustom *button = page.getKeyButtonMap().value(code);
        QVERIFY(button);
        button->click();
        QCOMPARE(clicked.count(), selectable ? 1 : 0);
    }

    void markingKeysForLighting()
    {
        Fixture f;
        QSignalSpy clicked(&f.page, &keyboardPage::sigKeyboardClicked);
        // In light mode a click never emits sigKeyboardClicked; keys are marked only once custom
        // lighting is on, and each click toggles a key's mark.
        f.page.setLightMode(true);
        f.at(0, 0)->click();  // light mode without custom lighting: nothing
        QVERIFY(!f.at(0, 0)->isSelected());

        f.page.setCustomLightMode(true);
        f.at(0, 0)->click();
        f.at(1, 0)->click();
        // Marked keys are listed in click order.
        QCOMPARE(f.page.getLightKeySelected(), (QList<keyboardButCustom *>{f.at(0, 0), f.at(1, 0)}));
        f.at(0, 0)->click();  // a marked key again: unmarked
        QCOMPARE(f.page.getLightKeySelected(), (QList<keyboardButCustom *>{f.at(1, 0)}));
        QVERIFY(!f.at(0, 0)->isSelected());
        QCOMPARE(clicked.count(), 0);

        // Leaving custom lighting clears every mark.
        f.page.setCustomLightMode(false);
        QVERIFY(f.page.getLightKeySelected().isEmpty());
        QVERIFY(!f.at(1, 0)->isSelected());
    }

    void setSelectedKeysColor()
    {
        Fixture f;
        QSignalSpy updated(&f.page, &keyboardPage::sigUpdateCustomLight);
        f.page.setSelectedKeysColor(1, 2, 3);  // nothing marked
        QCOMPARE(updated.count(), 0);

        f.page.setLightMode(true);
        f.page.setCustomLightMode(true);
        f.at(0, 2)->click();
        f.page.setSelectedKeysColor(10, 20, 30);
        QCOMPARE(updated.count(), 1);
        // The alpha is fixed at 180 whatever colour is given, and unmarked keys stay transparent
        // black.
        QCOMPARE(f.at(0, 2)->getKeyColor(), QColor(10, 20, 30, 180));
        QCOMPARE(f.at(0, 0)->getKeyColor(), QColor(0, 0, 0, 0));
    }

    // The rubber band marks keys by a point 20 pixels inside their top-left corner, as the drag
    // area sees it: Esc at (20, 20), F1 at (50, 20), A at (20, 50).
    void rubberBand_data()
    {
        QTest::addColumn<QRect>("band");  // start and end as the two corners
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("zero size on a point") << QRect(QPoint(20, 20), QPoint(20, 20)) << QList<int>{41};
        // The band's edges count as inside: a band from (20, 20) to (50, 20) takes Esc and F1
        // exactly on its bounds.
        QTest::newRow("bounds included") << QRect(QPoint(20, 20), QPoint(50, 20)) << QList<int>{41, 58};
        QTest::newRow("bottom-right to top-left") << QRect(QPoint(50, 50), QPoint(20, 20)) << QList<int>{4, 41, 58};
        // Moving one pixel in from each point leaves all three keys outside the band.
        QTest::newRow("one pixel short") << QRect(QPoint(21, 21), QPoint(49, 49)) << QList<int>{};
    }

    void rubberBand()
    {
        QFETCH(QRect, band);
        QFETCH(QList<int>, codes);
        Fixture f;
        f.page.setLightMode(true);
        f.page.setCustomLightMode(true);
        f.at(5, 0)->click();  // marked by click before the band
        // QRect keeps the corners as given, so for the reversed row left() is 50 and right() is
        // 20, and the page itself must order them.
        f.page.onDragArea(band.left(), band.top(), band.right(), band.bottom());

        QList<int> marked;
        for (keyboardButCustom *key : f.page.getLightKeySelected()) {
            marked.append(key->getKeyDec());
            QVERIFY(key->isSelected());
            QVERIFY(key->hasDragMark());
        }
        // Afterwards the list holds only the keys under the band; Fn, clicked before, ends up
        // unselected.
        QCOMPARE(marked, codes);
        QVERIFY(!f.at(5, 0)->isSelected());

        // Clearing removes both the selection and the drag mark from every key.
        f.page.clearLightSelection();
        QVERIFY(f.page.getLightKeySelected().isEmpty());
        for (keyboardButCustom *key : f.page.getKeyButtons()) {
            QVERIFY(!key->isSelected());
            QVERIFY(!key->hasDragMark());
        }
    }

    void onlyTheDragAreaPaintsOverTheKeys()
    {
        // The frame over the keys draws nothing of its own: a light frame paints the view alone
        // (the frame was painted again with every frame), and the frame takes part in paints
        // while it shows the drag area of the custom lighting.
        Fixture f;
        f.page.resize(680, 260);
        f.page.setLightMode(true);
        for (keyboardButCustom *key : f.page.getKeyButtons())
            key->setStateValue(1);  // keys show their light, as the device page sets them
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        auto *frame = f.page.findChild<QFrame *>(QStringLiteral("frame"));
        QVERIFY(frame);
        PaintCount framePaints(frame);
        PaintCount viewPaints(&f.page);
        for (int step = 1; step <= 3; ++step) {
            // Each new light frame must bring exactly one repaint of the page. QTRY_COMPARE keeps
            // processing events until it does or times out.
            f.page.setKeyLightFrame(QVector<QColor>(132, QColor(10 * step, 200, 30, 180)));
            QTRY_COMPARE(viewPaints.paints, step);
        }
        QCOMPARE(framePaints.paints, 0);

        f.page.setCustomLightMode(true);
        // With custom lighting on, the frame shows the drag area and so takes part in paints.
        QTRY_VERIFY(framePaints.paints > 0);
        f.page.setCustomLightMode(false);
        // The counter is reset after custom lighting goes off, so any later frame paint would come
        // from the update below.
        framePaints.paints = 0;
        f.page.update();
        QTRY_VERIFY(viewPaints.paints > 3);
        QCOMPARE(framePaints.paints, 0);
    }

    void sideLights()
    {
        Fixture f;
        const QList<sideLightButtonCustom *> leds = f.page.getSideLightButtons();
        // Side LEDs start hidden and appear only through showSideLights.
        QVERIFY(leds.at(0)->isHidden());
        f.page.showSideLights(true);
        QVERIFY(!leds.at(0)->isHidden());
        QVERIFY(leds.at(1)->isHidden());  // validStatus 0
        f.page.showSideLights(false);
        QVERIFY(leds.at(0)->isHidden());
        // The stored (0, 100) comes out as (10, 110), the same 10-pixel shift as the keys.
        QCOMPARE(leds.at(0)->pos(), QPoint(10, 110));

        // A layout without the "Keyboard" sideLightHave flag gives no side-light buttons, even for
        // a valid Row00 entry.
        Fixture plain(QByteArray("{\"EveryKeyInfo_Row00\": [{\"Width\": 10, \"Height\": 4, \"validStatus\": 1}]}"));
        QVERIFY(plain.page.getSideLightButtons().isEmpty());
        plain.page.showSideLights(true);  // no side lights: nothing happens
    }

    void roundedSideLedsByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("leds");
        QTest::addColumn<bool>("rounded");
        // Real layout files: ZK87S and ZK104S have 41 and 49 rounded LEDs, and ZK104A has none.
        QTest::newRow("ZK87S") << "ZK87S" << 41 << true;
        QTest::newRow("ZK104S") << "ZK104S" << 49 << true;
        QTest::newRow("ZK104A") << "ZK104A" << 0 << false;
    }

    void roundedSideLedsByModel()
    {
        QFETCH(QString, model);
        QFETCH(int, leds);
        QFETCH(bool, rounded);
        keyboardPage page;
        page.setKeyboardModel(model);
        QCOMPARE(page.getSideLightButtons().size(), leds);
        for (sideLightButtonCustom *led : page.getSideLightButtons())
            QCOMPARE(led->isDrawRounded(), rounded);
    }

    void specialEnterKey()
    {
        // With specialEnterKey set, the Enter key (Row04, so row 3) gets a non-empty mask that
        // leaves out the point (2, 50) near its lower-left corner.
        const QByteArray text = "{\"Keyboard\": {\"specialEnterKey\": 1}, \"EveryKeyInfo_Row04\": [{\"PosX\": 0, "
                                "\"PosY\": 0, \"Width\": 40, \"Height\": 56, \"Dec\": 40, \"Character\": \"Enter\"}]}";
        Fixture f(text);
        QVERIFY(f.page.isSpecialEnterKey());
        keyboardButCustom *enter = f.at(3, 0);
        QVERIFY(!enter->mask().isEmpty());
        QVERIFY(!enter->mask().contains(QPoint(2, 50)));
    }

    // The picture's path is quoted in the style sheet: a program folder may hold blanks or brackets.
    void pictureStyleSheet()
    {
        keyboardImagePage picture;
        picture.setKeyboardModel("ZK104A");
        auto *frame = picture.findChild<QFrame *>("frame");
        QVERIFY(frame);
        // The path is the application folder joined with images/hidImages/Keyboard_<model>.png,
        // and it is wrapped in double quotes in the url.
        const QString path = keyboardImagePage::picturePath(QCoreApplication::applicationDirPath(), "ZK104A");
        QCOMPARE(frame->styleSheet(), QString("QFrame#frame{border-image: url(\"%1\");}").arg(path));
        QCOMPARE(keyboardImagePage::picturePath("/opt/my (x86) dir", "ZK87S"),
                 QStringLiteral("/opt/my (x86) dir/images/hidImages/Keyboard_ZK87S.png"));
    }

    void keyCustomView()
    {
        Fixture f;
        f.at(0, 0)->click();
        // Turning the custom view off drops the shown selection, and turning it back on brings it
        // back without a new click.
        f.page.setKeyCustomView(false, true);
        QVERIFY(!f.at(0, 0)->isSelected());
        f.page.setKeyCustomView(true, true);
        QVERIFY(f.at(0, 0)->isSelected());
    }
};

QTEST_MAIN(tst_KeyboardPage)
#include "tst_KeyboardPage.moc"
