// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting preview on the keyboard view: a frame is one paint of the view over the keys
// whose colour changed, and the keys do not paint themselves; in the other looks (assignment,
// light editing) the keys paint themselves as before. While it paints the lights the view is
// opaque and draws what lies below it from a picture: the screen must still show the page and the
// keyboard's picture between the keys, also after either of them changed. Over the keyboard's
// picture, every key's legend reads against its key in every theme and every look of the key.
#include "Contrast.h"
#include "DDataManager.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "sideLightButtonCustom.h"

#include <QFrame>
#include <QHash>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QStackedLayout>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray key(int x, int y, const QByteArray &dec)
{
    return "{\"PosX\": " + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y)
           + ", \"Width\": 30, \"Height\": 30, \"Dec\": " + dec + ", \"qtDec\": 0, \"Character\": \"K\"}";
}

// Five keys in row 1 and three in row 2.
const QByteArray kLayout = "{\"Keyboard\": {},\r\n\"EveryKeyInfo_Row01\": [" + key(0, 0, "41") + "," + key(40, 0, "58")
                           + "," + key(80, 0, "59") + "," + key(120, 0, "60") + "," + key(160, 0, "61")
                           + "],\r\n\"EveryKeyInfo_Row02\": [" + key(0, 40, "4") + "," + key(40, 40, "5") + ","
                           + key(80, 40, "6") + "]}";

// Delivers the events asked for so far and those their handling asks for in turn: a frame's queued
// update of the view, the update request that posts, and the paint it gives, each a round of the
// event loop after the one before. When it returns, every paint that follows from what the test did
// has come; one that has not will not. It waits for no span of time: a loaded machine makes it slower,
// never shorter.
void deliverPostedEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

// What the window's backing store holds, as it goes to the screen.
QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Counts the paint events of the view and of its keys, and the view's painted region.
class PaintCounter : public QObject
{
public:
    int viewPaints = 0;
    int keyPaints = 0;
    QRegion viewRegion;
    QObject *view = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == view) {
                ++viewPaints;
                viewRegion += static_cast<QPaintEvent *>(event)->region();
            } else {
                ++keyPaints;
            }
        }
        return false;
    }
    void reset()
    {
        viewPaints = keyPaints = 0;
        viewRegion = QRegion();
    }
};

struct Fixture {
    keyboardPage page;
    PaintCounter counter;
    QList<keyboardButCustom *> keys;

    Fixture()
    {
        page.parseKeyboardInfo(kLayout);
        page.resize(260, 120);
        page.setLightMode(true);
        page.setKeyCustomView(false, false);
        page.setKeyColorRepaint(true);
        for (keyboardButCustom *button : page.getKeyButtons()) {
            if (!button->isHidden()) {
                keys.append(button);
                button->installEventFilter(&counter);
            }
        }
        counter.view = &page;
        page.installEventFilter(&counter);
    }
    // Shown, every key in the colour of its own: the count starts once the screen shows each key in
    // it (the show's paint of the whole view is not the keys' own, which may come after it) and
    // nothing of the show is left to paint.
    void showAndSettle()
    {
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (keyboardButCustom *button : keys)
            button->setKeyColor(kSettled);
        QTRY_VERIFY2(keysShown({}, QColor()).isEmpty(), qPrintable(keysShown({}, QColor())));
        deliverPostedEvents();
        counter.reset();
    }
    // Empty when the screen shows the keys of `changed` in `colour` and the others in kSettled; else
    // the first key that it does not.
    QString keysShown(const QList<int> &changed, const QColor &colour)
    {
        const QImage screen = onScreen(&page);
        for (int i = 0; i < keys.size(); ++i) {
            const QColor expected = changed.contains(i) ? colour : kSettled;
            const QColor shown(screen.pixel(keys.at(i)->geometry().center()));
            if (shown != expected)
                return QStringLiteral("key %1 shows %2, not %3").arg(i).arg(shown.name(), expected.name());
        }
        return {};
    }
    static inline const QColor kSettled{10, 20, 30};
};

// The view as the device page holds it: over a page with a background of its own and the
// keyboard's picture, which here covers the left half.
struct StackedView {
    QWidget window;
    QFrame *picture = new QFrame(&window);
    keyboardPage *page = new keyboardPage(0, &window);
    QList<keyboardButCustom *> keys;
    PaintCounter belowPaints;

    StackedView()
    {
        window.setObjectName(QStringLiteral("window"));
        picture->setObjectName(QStringLiteral("picture"));
        setColours(QColor(0, 0, 200), QColor(0, 200, 0));
        window.resize(260, 120);
        picture->setGeometry(0, 0, 130, 120);
        page->setGeometry(0, 0, 260, 120);
        page->parseKeyboardInfo(kLayout);
        page->setLightMode(true);
        page->setKeyCustomView(false, false);
        page->setKeyColorRepaint(true);
        for (keyboardButCustom *button : page->getKeyButtons()) {
            if (!button->isHidden())
                keys.append(button);
        }
        belowPaints.view = picture;
        picture->installEventFilter(&belowPaints);
    }
    void setColours(const QColor &window_, const QColor &picture_)
    {
        window.setStyleSheet(QStringLiteral("QWidget#window{background: %1;}").arg(window_.name()));
        picture->setStyleSheet(QStringLiteral("QFrame#picture{background: %1;}").arg(picture_.name()));
    }
    // One light frame: every key a new colour; returns when the view has painted it, and all that
    // was still to be painted before it.
    void frame(const QColor &colour)
    {
        PaintCounter viewPaints;
        page->installEventFilter(&viewPaints);
        viewPaints.view = page;
        for (keyboardButCustom *button : keys)
            button->setKeyColor(colour);
        QTRY_VERIFY(viewPaints.viewPaints > 0);
        deliverPostedEvents();
        page->removeEventFilter(&viewPaints);
    }
    QImage screen() { return onScreen(&window); }
    // Between the first two keys (over the picture) and between the last two of the first row
    // (over the page).
    QPoint gapOverPicture() const { return {keys.at(0)->geometry().right() + 5, keys.at(0)->geometry().center().y()}; }
    QPoint gapOverPage() const { return {keys.at(3)->geometry().right() + 5, keys.at(3)->geometry().center().y()}; }
};

// The keyboard's picture under its key view, as the device page shows them: the picture drawn
// beside the program for the model, in an area of the keyboards' size in the device list (660 x
// 240) and its margin.
struct PictureAndView {
    QWidget area;
    keyboardImagePage *picture = new keyboardImagePage(&area);
    keyboardPage *view = new keyboardPage(104, &area);

    explicit PictureAndView(const QString &model)
    {
        area.setFixedSize(660 + 20, 240 + 20);
        auto *stack = new QStackedLayout(&area);
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->addWidget(picture);
        stack->addWidget(view);
        view->raise();
        picture->lower();
        picture->findChild<QFrame *>(QStringLiteral("frame"))
            ->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}")
                                .arg(keyboardImagePage::picturePath(QStringLiteral(ZELKA_BIN_DIR), model)));
        view->setKeyboardModel(model);
        view->setKeyCustomView(false, true);
    }
};

// How a legend reads on its key in the picture as shown: the key's face is the colour most of the
// key's inside has, and the legend's strokes are the pixels that stand out from it; the ratio is
// the contrast that a tenth of those pixels reach or pass (the strokes' core), so that a legend
// is judged neither by a single dark pixel nor by its soft edges.
double legendContrast(const QImage &shot, const QRect &key)
{
    const QRect inside = key.adjusted(4, 4, -4, -4) & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb face = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    }
    QVector<double> strokes;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double ratio = contrastRatio(QColor(shot.pixel(x, y)), QColor(face));
            if (ratio > 1.5)
                strokes.append(ratio);
        }
    }
    if (strokes.isEmpty())
        return 1;
    std::sort(strokes.begin(), strokes.end(), std::greater<double>());
    return strokes.at(qMin(strokes.size() - 1, strokes.size() / 10));
}

}  // namespace

class tst_KeyboardViewPaint : public QObject
{
    Q_OBJECT

private slots:
    void aFrameRepaintsOnlyTheChangedKeys()
    {
        Fixture f;
        QCOMPARE(f.keys.size(), 8);
        f.showAndSettle();

        // One frame: every key gets a colour, three of them a new one.
        const QList<int> changed{1, 3, 6};
        for (int i = 0; i < f.keys.size(); ++i)
            f.keys.at(i)->setKeyColor(changed.contains(i) ? QColor(200, 0, 0) : Fixture::kSettled);
        QTRY_VERIFY2(f.keysShown(changed, QColor(200, 0, 0)).isEmpty(),
                     qPrintable(f.keysShown(changed, QColor(200, 0, 0))));
        deliverPostedEvents();  // a second paint, which must not come, would have come
        QCOMPARE(f.counter.viewPaints, 1);
        QCOMPARE(f.counter.keyPaints, 0);
        QRegion expected;
        for (int i : changed)
            expected += f.keys.at(i)->geometry();
        QCOMPARE(f.counter.viewRegion, expected);

        // The view shows the new colour at a changed key and the old one at the others.
        const QImage shot = f.page.grab().toImage();
        QCOMPARE(QColor(shot.pixel(f.keys.at(1)->geometry().center())), QColor(200, 0, 0));
        QCOMPARE(QColor(shot.pixel(f.keys.at(2)->geometry().center())), Fixture::kSettled);

        // A frame that changes nothing paints nothing.
        f.counter.reset();
        for (keyboardButCustom *button : f.keys)
            button->setKeyColor(button->getKeyColor());
        deliverPostedEvents();  // a paint, which must not come, would have come
        QCOMPARE(f.counter.viewPaints, 0);
        QCOMPARE(f.counter.keyPaints, 0);
    }

    // The side LEDs are painted by the view with the keys: a new colour is one paint of the view
    // over that LED, and the LED does not paint itself.
    void sideLedsArePaintedByTheView()
    {
        const QByteArray layout = "{\"Keyboard\": {\"sideLightHave\": 1},\r\n\"EveryKeyInfo_Row00\": [{\"PosX\": 0, "
                                  "\"PosY\": 80, \"Width\": 40, \"Height\": 6, \"Index\": 0, \"validStatus\": 1}, "
                                  "{\"PosX\": 60, \"PosY\": 80, \"Width\": 40, \"Height\": 6, \"Index\": 1, "
                                  "\"validStatus\": 1}],\r\n\"EveryKeyInfo_Row01\": ["
                                  + key(0, 0, "41") + "]}";
        keyboardPage page;
        page.parseKeyboardInfo(layout);
        page.resize(260, 120);
        page.setLightMode(true);
        page.setKeyCustomView(false, false);
        page.setKeyColorRepaint(true);
        page.showSideLights(true);
        const QList<sideLightButtonCustom *> leds = page.getSideLightButtons();
        QCOMPARE(leds.size(), 2);
        PaintCounter counter;
        counter.view = &page;
        page.installEventFilter(&counter);
        for (sideLightButtonCustom *led : leds)
            led->installEventFilter(&counter);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(counter.viewPaints > 0);
        deliverPostedEvents();  // what the show has still to paint
        counter.reset();

        leds.at(1)->setColor(QColor(0, 0, 255));
        QTRY_VERIFY(counter.viewPaints > 0);
        deliverPostedEvents();  // a second paint, which must not come, would have come
        QCOMPARE(counter.viewPaints, 1);
        QCOMPARE(counter.keyPaints, 0);  // the LEDs' own paints
        QCOMPARE(counter.viewRegion, QRegion(leds.at(1)->geometry()));
        // The middle of the LED's gradient is its colour; its ends fade out.
        const QImage shot = page.grab().toImage();
        const QRect area = leds.at(1)->geometry();
        QCOMPARE(QColor(shot.pixel(area.center().x() + 1, area.center().y())).blue(), 255);
        QCOMPARE(QColor(shot.pixel(leds.at(0)->geometry().center())).blue() == 255, false);

        // Hiding and showing the strip repaints the view where the LEDs are.
        for (bool on : {false, true}) {
            deliverPostedEvents();  // what is still to be painted before the count
            counter.reset();
            page.showSideLights(on);
            QTRY_VERIFY(counter.viewRegion.contains(area));
            QCOMPARE(counter.keyPaints, 0);
        }
    }

    void otherLooksPaintTheirKeys()
    {
        Fixture f;
        f.showAndSettle();
        // Light editing: a selected key paints its outline itself.
        f.page.setCustomLightMode(true);
        QVERIFY(!f.keys.at(2)->isLightPaintedByView());
        deliverPostedEvents();  // what the change of look has still to paint, before the count
        f.counter.reset();
        f.keys.at(2)->setSelected(true, true);
        QTRY_VERIFY(f.counter.keyPaints > 0);
        f.page.setCustomLightMode(false);
        QVERIFY(f.keys.at(2)->isLightPaintedByView());
        // The assignment look: hover and selection are the key's own again.
        f.page.setKeyCustomView(false, true);
        QVERIFY(!f.keys.at(2)->isLightPaintedByView());
        deliverPostedEvents();  // what the change of look has still to paint, before the count
        f.counter.reset();
        f.keys.at(4)->setSelected(true, true);
        QTRY_VERIFY(f.counter.keyPaints > 0);
    }

    // Light frames paint the keys over what lies below, and that is not painted again for them.
    void framesShowWhatLiesBelow()
    {
        StackedView v;
        QCOMPARE(v.keys.size(), 8);
        v.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.window));
        v.frame(QColor(200, 0, 0));
        v.belowPaints.reset();
        // Translucent lights, as the effects give them: each frame's light lies over what is
        // below the key, not over the frame before.
        for (int step = 1; step <= 5; ++step)
            v.frame(QColor(200, step * 40, 0, 128));
        deliverPostedEvents();  // a paint below, which must not come, would have come
        QCOMPARE(v.belowPaints.viewPaints, 0);

        const auto over = [](const QColor &below, const QColor &light) {
            QImage pixel(1, 1, QImage::Format_RGB32);
            pixel.fill(below);
            QPainter painter(&pixel);
            painter.fillRect(pixel.rect(), light);
            painter.end();
            return QColor(pixel.pixel(0, 0));
        };
        const QColor light(200, 200, 0, 128);
        const QImage screen = v.screen();
        QCOMPARE(QColor(screen.pixel(v.keys.at(0)->geometry().center())), over(QColor(0, 200, 0), light));
        QCOMPARE(QColor(screen.pixel(v.keys.at(4)->geometry().center())), over(QColor(0, 0, 200), light));
        QCOMPARE(QColor(screen.pixel(v.gapOverPicture())), QColor(0, 200, 0));
        QCOMPARE(QColor(screen.pixel(v.gapOverPage())), QColor(0, 0, 200));
    }

    // A change below the view (the page's theme, another keyboard picture) shows between the keys
    // in the frames after it.
    void framesAfterAChangeBelowShowIt_data()
    {
        QTest::addColumn<QColor>("page");
        QTest::addColumn<QColor>("picture");
        QTest::newRow("page restyled") << QColor(200, 200, 0) << QColor(0, 200, 0);
        QTest::newRow("picture restyled") << QColor(0, 0, 200) << QColor(200, 0, 200);
    }
    void framesAfterAChangeBelowShowIt()
    {
        QFETCH(QColor, page);
        QFETCH(QColor, picture);
        StackedView v;
        v.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.window));
        v.frame(QColor(200, 0, 0));

        v.setColours(page, picture);
        for (int step = 1; step <= 3; ++step)
            v.frame(QColor(200, step * 40, 0));
        QTRY_COMPARE(QColor(v.screen().pixel(v.gapOverPicture())), picture);
        QTRY_COMPARE(QColor(v.screen().pixel(v.gapOverPage())), page);
        QTRY_COMPARE(QColor(v.screen().pixel(v.keys.at(1)->geometry().center())), QColor(200, 120, 0));
    }

    // Out of the light look the keys paint themselves, translucent over what lies below: the
    // view is transparent again and the page and picture show through as they change.
    void otherLooksShowWhatLiesBelow()
    {
        StackedView v;
        v.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.window));
        v.frame(QColor(200, 0, 0));
        v.page->setKeyCustomView(false, true);
        deliverPostedEvents();  // what the change of look has still to paint, before the change below
        v.setColours(QColor(200, 200, 0), QColor(200, 0, 200));
        QTRY_COMPARE(QColor(v.screen().pixel(v.gapOverPicture())), QColor(200, 0, 200));
        QCOMPARE(QColor(v.screen().pixel(v.gapOverPage())), QColor(200, 200, 0));
    }

    // Every legend of the keyboard's picture reads at 4.5:1 or more against its key, as the screen
    // shows it under the key view: in every theme, for every layout, on a key as it is, assigned,
    // selected, and both.
    void legendsReadOnTheirKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("theme");
        for (const char *model : {"ZK87A", "ZK87S", "ZK104A", "ZK104S"}) {
            for (int theme = 0; theme < 5; ++theme)
                QTest::addRow("%s, theme %d", model, theme) << QString::fromLatin1(model) << theme;
        }
    }
    void legendsReadOnTheirKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        PictureAndView shown(model);
        shown.view->applyTheme();
        shown.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.area));
        QList<keyboardButCustom *> keys;
        for (keyboardButCustom *key : shown.view->getKeyButtons()) {
            if (!key->isHidden() && key->width() > 0 && !key->getKeyCharacter().trimmed().isEmpty())
                keys.append(key);
        }
        QVERIFY(keys.size() > 60);
        QStringList faults;
        double weakest = 21;
        for (const char *look : {"as it is", "assigned", "selected", "assigned and selected"}) {
            const bool assigned = QByteArray(look).startsWith("assigned");
            const bool selected = QByteArray(look).endsWith("selected");
            for (keyboardButCustom *key : qAsConst(keys)) {
                key->setCustomFlag(assigned);
                key->setSelected(selected, true);
            }
            const QImage shot = shown.area.grab().toImage();
            for (keyboardButCustom *key : qAsConst(keys)) {
                const QRect where(key->mapTo(&shown.area, QPoint(0, 0)), key->size());
                const double ratio = legendContrast(shot, where);
                weakest = qMin(weakest, ratio);
                if (ratio < 4.5)
                    faults << QStringLiteral("%1 (%2): %3")
                                  .arg(key->getKeyCharacter(), QLatin1String(look))
                                  .arg(ratio, 0, 'f', 2);
            }
        }
        qInfo("weakest legend %.2f:1", weakest);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QStringLiteral("; "))));
        DDataManager::getInstance()->loadThemeConfig(0);
    }
};

QTEST_MAIN(tst_KeyboardViewPaint)
#include "tst_KeyboardViewPaint.moc"
