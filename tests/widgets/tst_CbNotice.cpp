// SPDX-License-Identifier: GPL-3.0-or-later
#include "CbNotice.h"
#include "Contrast.h"

#include <QAnimationDriver>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QMouseEvent>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

namespace {

// A page that counts the mouse presses reaching it.
class Page : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Qt's animations ask their driver for frames only while an animation that changes something
// runs; a pause alone is waited for with one timer. This driver gives frames as Qt's own does,
// every 16 ms, and counts them.
class FrameDriver : public QAnimationDriver
{
public:
    FrameDriver()
    {
        m_ticks.setInterval(16);
        QObject::connect(&m_ticks, &QTimer::timeout, this, [this] {
            ++frames;
            advance();
        });
        install();
    }
    ~FrameDriver() override { uninstall(); }
    int frames = 0;

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_ticks.start();
    }
    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }

private:
    QTimer m_ticks;
};

// What was just started has asked the animation timer for what it needs: Qt hands a start on
// over two rounds of posted events.
void settleAnimations()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

QSequentialAnimationGroup *animationOf(CbNotice &notice)
{
    return notice.findChild<QSequentialAnimationGroup *>();
}

qreal opacityOf(CbNotice &notice)
{
    return static_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect())->opacity();
}

// The lines the text takes in the notice's room, wrapped at word boundaries and, for a word longer
// than a line, anywhere; empty when they fit, else what does not.
QString linesThatDoNotFit(const CbNotice &notice)
{
    const QRect room = notice.textRect();
    QTextLayout layout(QString(notice.text()).replace(QLatin1Char('\n'), QChar::LineSeparator), notice.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    QString faults;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += line.height();
        if (line.naturalTextWidth() > room.width())
            faults += QStringLiteral("a line %1 px wide in %2; ").arg(line.naturalTextWidth()).arg(room.width());
    }
    layout.endLayout();
    if (height > room.height())
        faults += QStringLiteral("%1 px of lines in %2").arg(height).arg(room.height());
    return faults;
}

}  // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndPosition_data();
    void sizeAndPosition();
    void sizeFollowsTextFont();
    void holdThenFade();
    void newMessageRestartsTheCycle();
    void hidesByItself();
    void clickHidesAndPassesThrough_data();
    void clickHidesAndPassesThrough();
    void paintsAPill();
    void lastingWrapsWithinItsParent_data();
    void lastingWrapsWithinItsParent();
    void lastingNeverPassesItsParent();
    void lastingTextsCountWhatHasNoRoom_data();
    void lastingTextsCountWhatHasNoRoom();
    void lastingStaysAsLongAsItsTextTakesToRead();
    void lastingReadsOnItsBackground_data();
    void lastingReadsOnItsBackground();
    void onlyItsGoingAsksForFrames_data();
    void onlyItsGoingAsksForFrames();
};

void TestCbNotice::sizeAndPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expectedCentre");

    // The page is 400 x 300 at x 30: the stored centre is (30 + 200, 200).
    QTest::newRow("given point") << QStringLiteral("Saved") << QPoint(150, 90) << QPoint(150, 90);
    QTest::newRow("null point uses stored centre") << QStringLiteral("Saved") << QPoint(0, 0) << QPoint(230, 200);
    QTest::newRow("point outside the page") << QStringLiteral("Saved") << QPoint(-50, 900) << QPoint(-50, 900);
    QTest::newRow("empty text") << QString() << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("long text") << QStringLiteral("Please select one Key first!") << QPoint(200, 40) << QPoint(200, 40);
}

void TestCbNotice::sizeAndPosition()
{
    QFETCH(QString, text);
    QFETCH(QPoint, point);
    QFETCH(QPoint, expectedCentre);

    QWidget window;
    Page page;
    page.setParent(&window);
    page.setGeometry(30, 10, 400, 300);
    CbNotice notice(&page);
    notice.setTextPixelSize(14);
    QVERIFY(notice.isHidden());

    notice.showTextAt(text, point);
    const int width = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(width, 40));
    QCOMPARE(notice.pos(), expectedCentre - QPoint(width / 2, 40 / 2));
    QVERIFY(!notice.isHidden());
    if (text.isEmpty())
        QCOMPARE(notice.width(), 36);

    // Showing the text again lands on the stored centre, whatever the last point was.
    notice.showAgain();
    QCOMPARE(notice.pos(), QPoint(230, 200) - QPoint(width / 2, 20));
}

void TestCbNotice::sizeFollowsTextFont()
{
    QWidget page;
    page.resize(400, 300);
    CbNotice notice(&page);
    const QString text = QStringLiteral("Set config success");

    notice.showTextAt(text, QPoint(200, 150));
    const int before = notice.width();

    QFont big(QStringLiteral("Microsoft YaHei"));
    big.setPixelSize(40);
    notice.setTextFont(big);
    notice.showTextAt(text, QPoint(200, 150));
    QCOMPARE(notice.width(), QFontMetrics(big).horizontalAdvance(text) + 36);
    QVERIFY(notice.width() > before);
    QCOMPARE(notice.height(), 40);
}

void TestCbNotice::holdThenFade()
{
    QWidget page;
    page.resize(400, 300);
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showText(QStringLiteral("Saved"));

    QSequentialAnimationGroup *animation = animationOf(notice);
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 2300);
    animation->pause();

    // Fully visible for the first 1300 ms, then a linear fade over 1000 ms.
    const QList<QPair<int, qreal>> timeline = {{0, 1.0},    {650, 1.0},   {1300, 1.0},  {1550, 0.75},
                                               {1800, 0.5}, {2050, 0.25}, {2299, 0.001}};
    for (const auto &point : timeline) {
        animation->setCurrentTime(point.first);
        QVERIFY2(qAbs(opacityOf(notice) - point.second) < 0.002,
                 qPrintable(QStringLiteral("at %1 ms: %2").arg(point.first).arg(opacityOf(notice))));
        QVERIFY(!notice.isHidden());
    }
    QCOMPARE(finished.count(), 0);

    animation->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TestCbNotice::newMessageRestartsTheCycle()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    notice.showTextAt(QStringLiteral("First"), QPoint(100, 100));
    QSequentialAnimationGroup *animation = animationOf(notice);
    animation->pause();
    animation->setCurrentTime(1800);
    QVERIFY(opacityOf(notice) < 0.6);

    const QString second = QStringLiteral("A second, longer message");
    notice.showTextAt(second, QPoint(200, 120));
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QVERIFY(animation->currentTime() < 1000);
    QCOMPARE(notice.width(), QFontMetrics(notice.font()).horizontalAdvance(second) + 36);
    QCOMPARE(notice.pos(), QPoint(200 - notice.width() / 2, 100));
}

void TestCbNotice::hidesByItself()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showText(QStringLiteral("Saved"));

    // Not gone at once: its start has run and it stands, its clock running.
    settleAnimations();
    QVERIFY(notice.isVisible());
    QCOMPARE(animationOf(notice)->state(), QAbstractAnimation::Running);
    QTRY_VERIFY_WITH_TIMEOUT(notice.isHidden(), 10000);
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::clickHidesAndPassesThrough_data()
{
    QTest::addColumn<bool>("lasting");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pagePresses");

    QTest::newRow("far left stops at the notice") << false << 3 << 0;
    QTest::newRow("left edge x 5 stops") << false << 5 << 0;
    QTest::newRow("x 6 reaches the page") << false << 6 << 1;
    QTest::newRow("middle reaches the page") << false << 40 << 1;
    // A notice the user has to read whole still goes at a click, long before its reading time is over.
    QTest::newRow("lasting, far left stops at the notice") << true << 3 << 0;
    QTest::newRow("lasting, middle reaches the page") << true << 40 << 1;
}

void TestCbNotice::clickHidesAndPassesThrough()
{
    QFETCH(bool, lasting);
    QFETCH(int, x);
    QFETCH(int, pagePresses);

    Page page;
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    if (lasting) {
        notice.showLastingText(QStringLiteral("The file BrivexConfig.ini could not be read; it was left as it is."));
        QVERIFY(notice.isLasting());
    } else {
        notice.showTextAt(QStringLiteral("Saved"), QPoint(200, 150));
    }
    QVERIFY(notice.isVisible());

    QTest::mousePress(&notice, Qt::LeftButton, {}, QPoint(x, notice.height() / 2));
    QCOMPARE(page.presses, pagePresses);
    QVERIFY(notice.isHidden());
    if (lasting)
        return;

    // The fade runs on: its end still reports.
    QCOMPARE(animationOf(notice)->state(), QAbstractAnimation::Running);
    animationOf(notice)->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::paintsAPill()
{
    QWidget page;
    page.resize(400, 300);
    CbNotice notice(&page);
    notice.setBackgroundColor(QColor(10, 200, 30));
    notice.setTextColor(QColor(250, 250, 250));
    notice.showTextAt(QString(), QPoint(100, 100));

    QImage image(notice.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    notice.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    // Round ends of radius 22 (the height is 40): the corners stay clear, the middle is filled.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(notice.width() - 1, 39)), 0);
    QCOMPARE(QColor(image.pixel(notice.width() / 2, 20)), QColor(10, 200, 30));
    QCOMPARE(QColor(image.pixel(2, 20)), QColor(10, 200, 30));
}

void TestCbNotice::lastingWrapsWithinItsParent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("insetLeft");
    QTest::addColumn<int>("insetRight");
    const QString name = QStringLiteral("OnboardDefaultProFile.xml.unreadable-20261212-203103");
    QTest::newRow("sentence") << QStringLiteral("The file %1 was a link to another of the program's files; it was kept "
                                                "as %1 and a new one was made.")
                                     .arg(name)
                              << false << 0 << 0;
    QTest::newRow("a name with no room to break at") << name.repeated(4) << false << 0 << 0;
    QTest::newRow("right to left, beside a rail")
        << QStringLiteral("كان الملف %1 رابطًا إلى ملف آخر من ملفات البرنامج؛ تم الاحتفاظ به باسم %1 وإنشاء ملف جديد.")
               .arg(name)
        << true << 0 << 120;
    QTest::newRow("short") << QStringLiteral("Saved") << false << 100 << 0;
}

// A lasting notice lies within its parent less the inset, near its foot, its text wrapped to fit,
// and stays so when the parent is made smaller while it shows.
void TestCbNotice::lastingWrapsWithinItsParent()
{
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    QFETCH(int, insetLeft);
    QFETCH(int, insetRight);
    const QMargins inset(insetLeft, 0, insetRight, 0);
    Page page;
    page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    page.resize(500, 400);
    page.show();
    CbNotice notice(&page);
    notice.setTextPixelSize(16);
    notice.showLastingText(text, inset);
    QVERIFY(notice.isLasting());
    QCOMPARE(notice.text(), text);
    for (const int width : {500, 330}) {
        page.resize(width, 400);
        const QRect area = page.rect().marginsRemoved(inset);
        QVERIFY2(area.contains(notice.geometry()), qPrintable(QStringLiteral("%1 px: %2,%3 %4x%5")
                                                                  .arg(width)
                                                                  .arg(notice.x())
                                                                  .arg(notice.y())
                                                                  .arg(notice.width())
                                                                  .arg(notice.height())));
        QVERIFY(notice.geometry().bottom() > page.height() * 2 / 3);
        QVERIFY(notice.rect().contains(notice.textRect()));
        const QString faults = linesThatDoNotFit(notice);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
    // A short notice after it is a short notice again, with the short notice's size.
    notice.showTextAt(QStringLiteral("Saved"), QPoint(100, 100));
    QVERIFY(!notice.isLasting());
    QCOMPARE(notice.height(), 40);
    QCOMPARE(animationOf(notice)->duration(), 2300);
}

// A text taller than the parent (many notices at once, in a small window): the notice still lies
// within the parent, title bar and foot included, and leaves the lines past its foot out.
void TestCbNotice::lastingNeverPassesItsParent()
{
    Page page;
    page.resize(500, 200);
    page.show();
    CbNotice notice(&page);
    notice.setTextPixelSize(16);
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("The file %1.xml could not be read; it was left as it is.").arg(i);
    notice.showLastingText(lines.join(QLatin1Char('\n')));
    for (const int height : {200, 120}) {
        page.resize(500, height);
        QVERIFY2(page.rect().contains(notice.geometry()), qPrintable(QStringLiteral("%1 px: %2,%3 %4x%5")
                                                                         .arg(height)
                                                                         .arg(notice.x())
                                                                         .arg(notice.y())
                                                                         .arg(notice.width())
                                                                         .arg(notice.height())));
        QVERIFY(notice.rect().contains(notice.textRect()));
    }
}

void TestCbNotice::lastingTextsCountWhatHasNoRoom_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("titleBar");  // the inset at the parent's top
    QTest::addColumn<int>("height");    // the parent's, then 5/8 and 7/4 of it
    QTest::addColumn<bool>("allShown");
    const auto row = [](const char *name, int count, bool rightToLeft, int titleBar, int height, bool allShown) {
        QTest::newRow(name) << count << rightToLeft << titleBar << height << allShown;
    };
    row("three, room for all", 3, false, 60, 400, true);
    row("one", 1, false, 60, 400, true);
    row("thirty, below a title bar", 30, false, 60, 400, false);
    row("thirty, right to left, below a title bar", 30, true, 60, 400, false);
    row("thirty, no title bar", 30, false, 0, 400, false);
    // Room for all, but more than a notice stays to be read.
    row("thirty, room for all", 30, false, 60, 4000, false);
}

// Several notices at once: as many whole ones as the area below the inset holds, the first ones, and
// a last line that counts the others, which are left for the next showing; a parent made larger or
// smaller while they show shows more or fewer of them, never past its area.
void TestCbNotice::lastingTextsCountWhatHasNoRoom()
{
    QFETCH(int, count);
    QFETCH(bool, rightToLeft);
    QFETCH(int, titleBar);
    QFETCH(int, height);
    QFETCH(bool, allShown);
    QStringList texts;
    const QString sentence = rightToLeft ? QStringLiteral("لم يمكن قراءة الملف %1؛ تُرك كما هو.")
                                         : QStringLiteral("The file %1 could not be read; it was left as it is.");
    for (int i = 0; i < count; ++i)
        texts << sentence.arg(QStringLiteral("UserConfig/ZK87A_%1/brivexProFile.xml").arg(i, 3, 10, QLatin1Char('0')));
    Page page;
    page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    page.resize(600, height);
    page.show();
    CbNotice notice(&page);
    notice.setTextPixelSize(16);
    const QMargins inset(0, titleBar, 0, 0);
    notice.showLastingTexts(texts, inset);
    QVERIFY(notice.isLasting());
    QCOMPARE(notice.lastingTexts(), texts);
    // It stands for as long as what it shows takes to read, at 20 characters a second or slower.
    QCOMPARE(notice.holdTime(), CbNotice::readingTime(notice.text()));
    QVERIFY2(notice.holdTime() >= 50 * notice.text().size(),
             qPrintable(QStringLiteral("%1 ms for %2 characters").arg(notice.holdTime()).arg(notice.text().size())));
    int shownBefore = 0;
    for (const int parent : {height, height * 5 / 8, height * 7 / 4}) {
        page.resize(600, parent);
        const QString at = QStringLiteral("%1 px high: ").arg(parent);
        const QRect area = page.rect().marginsRemoved(inset);
        QVERIFY2(area.contains(notice.geometry()), qPrintable(at
                                                              + QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(notice.x())
                                                                    .arg(notice.y())
                                                                    .arg(notice.width())
                                                                    .arg(notice.height())));
        const QString faults = linesThatDoNotFit(notice);
        QVERIFY2(faults.isEmpty(), qPrintable(at + faults));
        const QStringList leftOut = notice.textsLeftOut();
        const int shown = count - leftOut.size();
        QVERIFY2(shown >= 1, qPrintable(at));
        QCOMPARE(leftOut, texts.mid(shown));
        QStringList lines = texts.mid(0, shown);
        if (!leftOut.isEmpty())
            lines << QStringLiteral("and %1 more").arg(leftOut.size());
        QCOMPARE(notice.text(), lines.join(QLatin1Char('\n')));
        if (!allShown)
            QVERIFY2(!leftOut.isEmpty(), qPrintable(at));
        else if (parent >= height)
            QVERIFY2(leftOut.isEmpty(), qPrintable(at));
        QVERIFY2(CbNotice::readingTime(notice.text()) >= 50 * notice.text().size(), qPrintable(at));
        // A taller parent holds more of them, a shorter fewer.
        if (parent < height)
            QVERIFY2(shown <= shownBefore, qPrintable(at));
        else if (parent > height)
            QVERIFY2(shown >= shownBefore, qPrintable(at));
        shownBefore = shown;
    }
    // A short notice after it has nothing left out.
    notice.showTextAt(QStringLiteral("Saved"), QPoint(100, 100));
    QVERIFY(notice.textsLeftOut().isEmpty());
    QVERIFY(notice.lastingTexts().isEmpty());
}

void TestCbNotice::lastingStaysAsLongAsItsTextTakesToRead()
{
    // Longer texts stay longer, within the least and the most; an East Asian character counts for more.
    QCOMPARE(CbNotice::readingTime(QString()), CbNotice::kLeastReadingTimeMs);
    QCOMPARE(CbNotice::readingTime(QString(100000, QLatin1Char('a'))), CbNotice::kMostReadingTimeMs);
    const int latin = CbNotice::readingTime(QString(150, QLatin1Char('a')));
    QVERIFY(latin > CbNotice::readingTime(QString(100, QLatin1Char('a'))));
    QVERIFY(latin >= 150 * 50);
    QVERIFY(CbNotice::readingTime(QString(150, QChar(0x6587))) > latin);

    QWidget page;
    page.resize(600, 400);
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    const QString text = QString(150, QLatin1Char('a'));
    notice.showLastingText(text);
    QCOMPARE(notice.holdTime(), latin);
    QSequentialAnimationGroup *animation = animationOf(notice);
    QCOMPARE(animation->duration(), latin + 1000);
    animation->pause();
    for (const int at : {0, 2300, latin - 1}) {
        animation->setCurrentTime(at);
        QVERIFY2(opacityOf(notice) > 0.999, qPrintable(QString::number(at)));
        QVERIFY(!notice.isHidden());
    }
    animation->setCurrentTime(latin + 500);
    QVERIFY(qAbs(opacityOf(notice) - 0.5) < 0.002);
    animation->setCurrentTime(latin + 1000);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TestCbNotice::lastingReadsOnItsBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("red on half-clear grey") << QColor(25, 25, 25, 200) << QColor(255, 49, 53);
    QTest::newRow("gold on light grey") << QColor(240, 240, 240, 200) << QColor(255, 209, 0);
    QTest::newRow("blue on cornflower") << QColor(100, 149, 237) << QColor(0, 128, 255);
    QTest::newRow("already readable") << QColor(50, 50, 50) << QColor(255, 209, 0);
}

// Whatever the page below and the colours given, a lasting notice paints an opaque background and a
// text colour at a contrast ratio of 4.5 or more on it; a readable text colour stays as given.
void TestCbNotice::lastingReadsOnItsBackground()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QWidget page;
    page.resize(500, 200);
    page.setStyleSheet(QStringLiteral("background: white;"));
    CbNotice notice(&page);
    notice.setBackgroundColor(background);
    notice.setTextColor(text);
    notice.showLastingText(QStringLiteral("The profile file could not be written."));
    QCOMPARE(notice.paintedBackgroundColor(), QColor(background.rgb()));
    const QColor painted = notice.paintedTextColor();
    QVERIFY2(contrastRatio(painted, notice.paintedBackgroundColor()) >= 4.5, qPrintable(painted.name()));
    if (contrastRatio(text, QColor(background.rgb())) >= 4.5)
        QCOMPARE(painted, text);

    QImage image(notice.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    notice.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(image.pixel(notice.width() / 2, 4)), QColor(background.rgb()));
}

void TestCbNotice::onlyItsGoingAsksForFrames_data()
{
    QTest::addColumn<bool>("lasting");
    QTest::newRow("short") << false;
    QTest::newRow("lasting") << true;
}

// A notice that stands still asks for no frames (the program stays idle while it is read, for up
// to a minute); its fade asks for them until it has gone, and then nothing does.
void TestCbNotice::onlyItsGoingAsksForFrames()
{
    QFETCH(bool, lasting);
    FrameDriver driver;
    QWidget page;
    page.resize(600, 300);
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    if (lasting)
        notice.showLastingText(QStringLiteral("The profile file could not be written."));
    else
        notice.showText(QStringLiteral("Saved"));
    settleAnimations();
    QSequentialAnimationGroup *animation = animationOf(notice);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QVERIFY(!driver.isRunning());
    QCOMPARE(driver.frames, 0);

    // A lasting notice's reading time is passed by hand; a short one's goes by.
    if (lasting) {
        animation->pause();
        animation->setCurrentTime(notice.holdTime());
        animation->resume();
    }
    QTRY_VERIFY_WITH_TIMEOUT(driver.isRunning(), 10000);
    QVERIFY(!notice.isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(notice.isHidden(), 10000);
    QCOMPARE(finished.count(), 1);
    QVERIFY(driver.frames > 0);
    settleAnimations();
    QVERIFY(!driver.isRunning());
}

QTEST_MAIN(TestCbNotice)
#include "tst_CbNotice.moc"
