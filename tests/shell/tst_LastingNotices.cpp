// SPDX-License-Identifier: GPL-3.0-or-later
// The notices that name a file set aside or say that something is not saved, as the user meets them
// in the main window over an emulated keyboard at its smallest size: the on-board entry's notice of
// a file that was a link to another of the program's files, and the start's notices of a home that
// cannot be used and of a settings file set aside. In English, German and Arabic each is wrapped
// within the window (a long file name too) and off the controls named, reads at a contrast ratio
// of 4.5 or more in every theme, with and without the background picture, and stays fully visible
// past the short notices' time, for as long as its length asks.

#include "CbNotice.h"
#include "Contrast.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DHomeDeviceListItem.h"
#include "DMainWidget.h"
#include "Emulator.h"
#include "FileNoticeShowing.h"
#include "HomeFolders.h"
#include "IsolatedName.h"
#include "KeyboardInMainWindow.h"
#include "QtLinguist.h"
#include "SettingsFileCheck.h"
#include "SmallestMainWindow.h"
#include "StartFolderRestored.h"
#include "UserSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QScopeGuard>
#include <QSequentialAnimationGroup>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 30000;
// A short notice is gone 2300 ms after it shows (1300 ms fully visible, then a 1000 ms fade).
constexpr int kShortNoticeMs = 2300;
// The least time a notice that must be read stays fully visible for each character of its text:
// 20 characters a second, an ordinary reader's pace (some 200 words a minute).
constexpr int kLeastMsPerCharacter = 50;
constexpr double kReadable = 4.5;

QString themeName(int theme)
{
    return QStringList{"Dark", "Light", "Blue", "Pink", "Other"}.value(theme);
}

// Stops the notice's clock at its start, so the checks that follow see it as it first shows
// however long they take; a notice shown again meanwhile restarts the clock, so the checks stop it
// again each time.
void holdStill(CbNotice *notice)
{
    auto *animation = notice->findChild<QSequentialAnimationGroup *>();
    if (!animation)
        QFAIL("the notice has no fade");
    animation->pause();
    animation->setCurrentTime(0);
}

qreal opacityOf(CbNotice *notice)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// The text fits where the notice lays it out, wrapped as the notice wraps it (at word boundaries,
// a word longer than a line anywhere), and that room lies inside the notice and the notice inside
// the window. Empty when it does; otherwise what is cut.
QString cutText(CbNotice *notice, QWidget *window)
{
    const QRect room = notice->textRect();
    if (!notice->rect().contains(room))
        return QStringLiteral("the text's room %1,%2 %3x%4 passes the notice's edges")
            .arg(room.x())
            .arg(room.y())
            .arg(room.width())
            .arg(room.height());
    const QRect inWindow(notice->mapTo(window, QPoint()), notice->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("the notice at %1,%2 %3x%4 passes the window's edges (%5x%6)")
            .arg(inWindow.x())
            .arg(inWindow.y())
            .arg(inWindow.width())
            .arg(inWindow.height())
            .arg(window->width())
            .arg(window->height());
    QTextLayout layout(QString(notice->text()).replace(QLatin1Char('\n'), QChar::LineSeparator), notice->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += line.height();
        if (line.naturalTextWidth() > room.width())
            return QStringLiteral("a line is %1 px wide, room for %2").arg(line.naturalTextWidth()).arg(room.width());
    }
    layout.endLayout();
    if (height > room.height())
        return QStringLiteral("%1 lines are %2 px high, room for %3")
            .arg(layout.lineCount())
            .arg(height)
            .arg(room.height());
    return {};
}

// The notice as the window shows it: the colour of its background near its top edge, and of the
// pixel inside it that stands out most from that (the core of a letter). Below 4.5 the text does
// not read. Only the part between its round ends is looked at, where nothing of the page shows.
constexpr int kRoundEnd = 22;

double shownContrast(CbNotice *notice, QWidget *window, QColor *background, QColor *text)
{
    const QRect inWindow(notice->mapTo(window, QPoint()), notice->size());
    const QImage shot = window->grab(inWindow).toImage();
    const int scale = qRound(shot.width() / qreal(inWindow.width()));
    *background = QColor(shot.pixel(kRoundEnd * scale, 4 * scale));
    double most = 1;
    for (int y = 2 * scale; y < shot.height() - 2 * scale; ++y) {
        for (int x = kRoundEnd * scale; x < shot.width() - kRoundEnd * scale; ++x) {
            const QColor pixel(shot.pixel(x, y));
            const double ratio = contrastRatio(pixel, *background);
            if (ratio > most) {
                most = ratio;
                *text = pixel;
            }
        }
    }
    return most;
}

}  // namespace

class tst_LastingNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void onboardLinkNotice_data();
    void onboardLinkNotice();
    void aShortNoticeLetsTheFileNoticeBack();
    void startNotices_data();
    void startNotices();
    void startNoticesTogether();
    void tooLargeSettingsFileNamed();

private:
    // The keyboard's page in the window, its on-board Default layer made a link to its list and
    // on-board mode entered: the entry sets the link aside and names it in the page's notice.
    void enterOnboardWithALink(KeyboardInMainWindow *k, char serial, CbNotice **notice);
    // Every check of the notice shown, with the controls it must leave clear. Ends with the
    // notice's fade run to its end, and the notices it had left out shown.
    void checkReadable(DMainWidget *window, CbNotice *notice, const QList<QWidget *> &keepClear);

    std::unique_ptr<QtLinguist> linguist;
};

void tst_LastingNotices::initTestCase()
{
    DDataManager::getInstance();
    linguist = std::make_unique<QtLinguist>(QStringLiteral(ZELKA_TRANSLATION_DIR));
}

void tst_LastingNotices::cleanup()
{
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(false);
    data->loadThemeConfig(0);
    linguist->loadLanguage(QtLinguist::English);
    emu::reset();
}

void tst_LastingNotices::checkReadable(DMainWidget *window, CbNotice *notice, const QList<QWidget *> &keepClear)
{
    holdStill(notice);
    QVERIFY(notice->isVisible());
    const QString cut = cutText(notice, window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    const QRect inWindow(notice->mapTo(window, QPoint()), notice->size());
    for (QWidget *control : keepClear) {
        QVERIFY(control);
        if (!control->isVisible())
            continue;
        const QRect box(control->mapTo(window, QPoint()), control->size());
        QVERIFY2(!inWindow.intersects(box),
                 qPrintable(QStringLiteral("the notice lies over %1").arg(control->objectName())));
    }

    // Every theme, with and without the background picture: the window restyles the notice shown.
    DDataManager *data = DDataManager::getInstance();
    for (int theme = 0; theme < 5; ++theme) {
        for (const bool picture : {false, true}) {
            data->setBgImageIsUsing(picture);
            data->loadThemeConfig(theme);
            window->onChangAppTheme(theme);
            holdStill(notice);
            QColor background, text;
            const double ratio = shownContrast(notice, window, &background, &text);
            QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("%1%2: %3 on %4, %5:1")
                                                        .arg(themeName(theme), picture ? " with the picture" : "",
                                                             text.name(), background.name())
                                                        .arg(ratio, 0, 'f', 2)));
        }
    }

    // The notice's own clock, moved by hand: fully visible past the short notices' time and for as
    // long as its length asks, then gone at the end of its fade.
    auto *animation = notice->findChild<QSequentialAnimationGroup *>();
    QVERIFY(animation);
    animation->pause();
    const int readUntil = qMax(kShortNoticeMs + 100, kLeastMsPerCharacter * int(notice->text().size()));
    for (const int at : {kShortNoticeMs - 1, kShortNoticeMs + 100, readUntil}) {
        animation->setCurrentTime(at);
        QVERIFY2(notice->isVisible() && opacityOf(notice) > 0.999,
                 qPrintable(QStringLiteral("at %1 ms of %2 characters: opacity %3")
                                .arg(at)
                                .arg(notice->text().size())
                                .arg(opacityOf(notice))));
    }
    // Then gone, or showing in its place the notices it had no room or time for.
    const QStringList leftOut = notice->textsLeftOut();
    animation->setCurrentTime(animation->duration());
    if (leftOut.isEmpty())
        QVERIFY(notice->isHidden());
    else
        QCOMPARE(notice->lastingTexts(), leftOut);
}

void tst_LastingNotices::onboardLinkNotice_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

void tst_LastingNotices::onboardLinkNotice()
{
    QFETCH(int, language);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    KeyboardInMainWindow k;
    CbNotice *notice = nullptr;
    enterOnboardWithALink(&k, char('a' + language), &notice);
    if (QTest::currentTestFailed())
        return;
    DDevicePage *page = k.page;
    const auto button = [page](const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); };
    checkReadable(k.window.get(), notice,
                  {button("pushButton_AppMode"), button("pushButton_OnboardMode"),
                   page->findChild<QWidget *>(QStringLiteral("comboBox_OnboardProfile")),
                   page->findChild<QWidget *>(QStringLiteral("frame"))});
}

// A short notice of what the user did next takes the notice's place at once; the notice of the file
// comes back, whole, when the short one has gone.
void tst_LastingNotices::aShortNoticeLetsTheFileNoticeBack()
{
    KeyboardInMainWindow k;
    CbNotice *notice = nullptr;
    enterOnboardWithALink(&k, 'z', &notice);
    if (QTest::currentTestFailed())
        return;
    const QString named = notice->text();
    QVERIFY(QMetaObject::invokeMethod(k.page, "onConfigMac"));
    QCOMPARE(notice->text(), QStringLiteral("Fast config successful"));
    auto *animation = notice->findChild<QSequentialAnimationGroup *>();
    animation->pause();
    animation->setCurrentTime(animation->duration());
    QCOMPARE(notice->text(), named);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->isLasting());
    // Once it has gone by itself, it stays gone.
    animation->pause();
    animation->setCurrentTime(animation->duration());
    QVERIFY(notice->isHidden());
}

void tst_LastingNotices::enterOnboardWithALink(KeyboardInMainWindow *k, char serial, CbNotice **notice)
{
    const QString failed = k->open(serial, kLoadTimeoutMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    DDevicePage *page = k->page;
    const auto button = [page](const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); };
    button("pushButton_OnboardMode")->click();
    button("pushButton_AppMode")->click();
    const QDir folder = QFileInfo(QFile::decodeName(page->profileXmlPath())).dir();
    const QString layer = QStringLiteral("OnboardDefaultProFile.xml");
    QVERIFY(QFile::remove(folder.filePath(layer)));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("brivexOnboardProFile.xml")), folder.filePath(layer)));

    button("pushButton_OnboardMode")->click();
    const QStringList aside = folder.entryList({layer + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files);
    QCOMPARE(aside.size(), 1);
    *notice = page->findChild<CbNotice *>();
    QVERIFY(*notice);
    QTRY_VERIFY_WITH_TIMEOUT((*notice)->isVisible() && (*notice)->text().contains(aside.first()), kLoadTimeoutMs);
    holdStill(*notice);
}

void tst_LastingNotices::startNotices_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("noHome");  // else a settings file set aside
    const QList<QPair<const char *, QtLinguist::Language>> languages = {
        {"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Arabic", QtLinguist::Arabic}};
    for (const bool noHome : {true, false}) {
        for (const auto &language : languages)
            QTest::addRow("%s, %s", noHome ? "no home" : "settings file set aside", language.first)
                << int(language.second) << noHome;
    }
}

void tst_LastingNotices::startNotices()
{
    QFETCH(int, language);
    QFETCH(bool, noHome);
    QVERIFY(linguist->loadLanguage(QtLinguist::Language(language)));
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.serial = QByteArray(32, char('m' + language));
    emu::plug(spec);

    // Without a home and without a data folder, started in a folder of its own as the program's
    // start reads the environment; or with a settings file of a list that claims 0x7fffffff
    // elements, in a group the program never reads.
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const StartFolderRestored restore;
    if (noHome) {
        QDir::setCurrent(working.path());
        qputenv("HOME", QByteArray());
        qunsetenv("XDG_DATA_HOME");
        HomeFolders::ignoreRelativeFolders();
    } else {
        QFile file(UserSettings::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Old]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
    }

    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window, kLoadTimeoutMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChildren<DHomeDeviceListItem *>().isEmpty(), kLoadTimeoutMs);
    // This row's own notice: that nothing is saved, or this run's file, after those the earlier
    // windows of the test process set aside.
    QString own =
        QCoreApplication::translate("DMainWidget", "No home folder was found: settings and profiles are not saved.");
    if (!noHome) {
        QVERIFY(!UserSettings::setAsideFiles().isEmpty());
        own = QFileInfo(UserSettings::setAsideFiles().last().asidePath).fileName();
    }
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && !notice->lastingTexts().filter(own).isEmpty(), kLoadTimeoutMs);
    QVERIFY2(fileNoticeShows(notice, {own}), qPrintable(notice->text()));
    holdStill(notice);
    // Off the device cards, the page buttons and the title bar's buttons.
    QList<QWidget *> keepClear;
    for (DHomeDeviceListItem *card : window->findChildren<DHomeDeviceListItem *>())
        keepClear << card;
    for (const char *name :
         {"pushButton_Home", "pushButton_Device", "pushButton_Macro", "pushButton_Setting", "pushButton_Close"})
        keepClear << window->findChild<QWidget *>(QLatin1String(name));
    checkReadable(window.get(), notice, keepClear);
}

// Without a home and with a settings file set aside, the two notices show together, each on lines
// of its own, read whole for as long as both take.
void tst_LastingNotices::startNoticesTogether()
{
    {
        QFile file(UserSettings::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Old]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
    }
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const StartFolderRestored restore;
    QDir::setCurrent(working.path());
    qputenv("HOME", QByteArray());
    qunsetenv("XDG_DATA_HOME");
    HomeFolders::ignoreRelativeFolders();
    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window, kLoadTimeoutMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    // This run's file, after those the earlier windows of the test process set aside, given to the
    // notice with the home's, each a notice of its own.
    QVERIFY(!UserSettings::setAsideFiles().isEmpty());
    const QString kept = QFileInfo(UserSettings::setAsideFiles().last().asidePath).fileName();
    const QString home =
        QCoreApplication::translate("DMainWidget", "No home folder was found: settings and profiles are not saved.");
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && !notice->lastingTexts().filter(kept).isEmpty(), kLoadTimeoutMs);
    holdStill(notice);
    const QStringList texts = notice->lastingTexts();
    QCOMPARE(texts.filter(kept).size(), 1);
    QCOMPARE(texts.filter(home).size(), 1);
    QVERIFY(texts.filter(kept).first() != texts.filter(home).first());
    // The home's first: it shows, with as many of the files after it as the notice has room for.
    QVERIFY2(notice->text().startsWith(home), qPrintable(notice->text()));
    checkReadable(window.get(), notice, {});
}

// A settings file just under its bound that the start's values push past it: kept aside, a new one
// made, and the notice says it in these words.
void tst_LastingNotices::tooLargeSettingsFileNamed()
{
    const QString path = UserSettings::filePath();
    const QByteArray tail = "\n\n[Theme]\nselectThemeIndex=0\n";
    QByteArray content = "[AnotherTool]\npad=";
    content += QByteArray(SettingsFileCheck::kMaxFileSize - 16 - content.size() - tail.size(), 'a') + tail;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    const int before = UserSettings::setAsideFiles().size();
    std::unique_ptr<DMainWidget> window;
    const QString failed = showSmallestMainWindow(window, kLoadTimeoutMs);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    QTRY_VERIFY_WITH_TIMEOUT(UserSettings::setAsideFiles().size() > before, kLoadTimeoutMs);
    const UserSettings::SetAsideFile file = UserSettings::setAsideFiles().last();
    QVERIFY(file.unwritable);
    const QString kept = QFileInfo(file.asidePath).fileName();
    QVERIFY2(kept.startsWith(QStringLiteral("BrivexConfig.ini.too-large-")), qPrintable(kept));
    const QString name = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).relativeFilePath(path);
    const QString expected =
        QStringLiteral("The file %1 is too large for the new settings; it was kept as %2 and a new one was made.")
            .arg(isolated(QDir::toNativeSeparators(name)), isolated(kept));
    QTRY_VERIFY2_WITH_TIMEOUT(notice->isVisible() && notice->lastingTexts().contains(expected),
                              qPrintable(notice->lastingTexts().join(QLatin1Char('\n'))), kLoadTimeoutMs);
}

QTEST_MAIN(tst_LastingNotices)
#include "tst_LastingNotices.moc"
