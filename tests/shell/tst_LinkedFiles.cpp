// SPDX-License-Identifier: GPL-3.0-or-later
// A user who keeps a file of the program's in a dotfiles or synced folder and links it back: the
// first save puts a file of its own at the name (no save follows a link), the file the link led to
// stays byte for byte as it was, wherever it is (a folder the program may not write in too), and the
// window says so once, naming the file and where the link led. Where the link led is the user's
// text inside the program's sentence: a name that holds a right-to-left override reads as it is
// written and leaves the sentence's own words as they are, a name of 3,900 bytes is cut so that the
// notice stays whole inside the window, and in Arabic the path reads whole from left to right. Many
// links replaced in one run are named below the title bar, as many as there is room for, with the
// count of the others, which follow.

#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "FileBytes.h"
#include "ImmutableFolder.h"
#include "IsolatedName.h"
#include "NoticeFileName.h"
#include "QtLinguist.h"
#include "UserSettings.h"
#include "WriteFailureRoads.h"
#include "WriteFailureWindow.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSequentialAnimationGroup>
#include <QTextLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<writeroads::FoldersOnTmpfs> g_folders;

// A save of the file, as the program makes it, and whether the file then holds its change.
struct Save {
    QString name;
    std::function<bool()> run;
    std::function<bool()> holdsTheChange;
};

const QString kIsolate(QChar(0x2066));
const QString kPop(QChar(0x2069));

// Where a link led as the notice names it: whole, or with the middle of a path longer than the notice
// shows left out (the paths here are ASCII: a character is one QChar).
QString shownTarget(const QString &target)
{
    const int most = NoticeFileName::kMostCharacters;
    if (target.size() <= most)
        return isolated(target);
    const int head = (most - 1) / 2;
    return isolated(target.left(head) + QChar(0x2026) + target.right(most - 1 - head));
}

// Where the notice draws each character of its text: the middle of the character and its line,
// laid out as the notice lays it out.
struct DrawnText {
    QVector<qreal> x;
    QVector<int> line;
    qreal height = 0;
};

DrawnText drawn(const CbNotice *notice)
{
    QString text = notice->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, notice->font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(notice->layoutDirection());
    layout.setTextOption(option);
    DrawnText result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(notice->textRect().width());
        line.setPosition(QPointF(0, result.height));
        result.height += line.height();
    }
    layout.endLayout();
    for (int i = 0; i < text.size(); ++i) {
        const QTextLine line = layout.lineForTextPosition(i);
        int at = i;
        const qreal leading = line.cursorToX(&at, QTextLine::Leading);
        at = i;
        result.x.append((leading + line.cursorToX(&at, QTextLine::Trailing)) / 2);
        result.line.append(line.lineNumber());
    }
    return result;
}

// Empty when the characters of the notice's text from `from` on, `count` of them, read from left to
// right; otherwise the first two that do not.
QString readsLeftToRight(const CbNotice *notice, int from, int count)
{
    const DrawnText text = drawn(notice);
    for (int i = from + 1; i < from + count; ++i) {
        if (text.line.at(i) == text.line.at(i - 1) && text.x.at(i) <= text.x.at(i - 1))
            return QStringLiteral("\"%1\" stands left of \"%2\"").arg(notice->text().at(i), notice->text().at(i - 1));
    }
    return {};
}

// Empty when the notice stands below the window's title bar, whole inside the window, off the title
// bar's buttons, and lays its whole text out inside itself, in an area that would keep it so however
// tall it grew; otherwise what is wrong.
QString belowTheTitleBar(const CbNotice *notice, DMainWidget *window)
{
    const QWidget *titleBar = window->findChild<QWidget *>(QStringLiteral("frame_Title"));
    if (!titleBar)
        return QStringLiteral("the window has no title bar");
    const QRect title(titleBar->mapTo(window, QPoint()), titleBar->size());
    const QRect area = notice->lastingArea();
    if (area.intersects(title) || !window->rect().contains(area))
        return QStringLiteral("the notice's area %1,%2 %3x%4 is not below the title bar (%5 px high)")
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height())
            .arg(title.bottom() + 1);
    const QRect inWindow(notice->mapTo(window, QPoint()), notice->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("the notice %1 x %2 at %3,%4 passes the window's edges")
            .arg(inWindow.width())
            .arg(inWindow.height())
            .arg(inWindow.x())
            .arg(inWindow.y());
    for (const char *name :
         {"frame_Title", "pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"}) {
        const QWidget *control = window->findChild<QWidget *>(QLatin1String(name));
        if (!control)
            return QStringLiteral("the window has no %1").arg(QLatin1String(name));
        if (inWindow.intersects(QRect(control->mapTo(window, QPoint()), control->size())))
            return QStringLiteral("the notice %1 x %2 at %3,%4 lies over %5")
                .arg(inWindow.width())
                .arg(inWindow.height())
                .arg(inWindow.x())
                .arg(inWindow.y())
                .arg(QLatin1String(name));
    }
    if (!notice->rect().contains(notice->textRect()))
        return QStringLiteral("the text's room passes the notice's edges");
    const qreal height = drawn(notice).height;
    if (height > notice->textRect().height())
        return QStringLiteral("the notice leaves lines of its text out: %1 px of lines in %2")
            .arg(height)
            .arg(notice->textRect().height());
    return {};
}

// The save of one of the program's files ("settings", "profile", "macro library" or "auto-start
// entry") in the window; no run when it could not be prepared.
Save saveOf(const QString &file, WriteFailureWindow &w, xmlInterface &xml)
{
    Save save;
    if (file == QLatin1String("settings")) {
        save.name = UserSettings::filePath();
        const bool minimize = !UserSettings().minimizeToTray();
        save.run = [minimize] {
            UserSettings settings;
            settings.setValue(UserSettingsKey::MinimizeToTray, minimize);
            return settings.sync();
        };
        save.holdsTheChange = [minimize] {
            return readAll(UserSettings::filePath())
                .contains(QByteArray("[MinimizeToTray]\nisMinimizeToTray=") + (minimize ? "true" : "false"));
        };
    } else if (file == QLatin1String("profile")) {
        save.name = QFile::decodeName(w.page->profileXmlPath());
        const QByteArray path = w.page->profileXmlPath();
        const auto profiles = [&xml, path] {
            QList<IndexNameInfo> list;
            xml.getProfileList(path.constData(), &list);
            return list.size();
        };
        const int before = profiles();
        save.run = [&w] {
            w.clearNotice();
            return w.click("pushButton_Add")
                   && QTest::qWaitFor([&w] { return w.notice() == QLatin1String("Add profile successful"); },
                                      w.kTimeoutMs);
        };
        save.holdsTheChange = [profiles, before] { return profiles() == before + 1; };
    } else if (file == QLatin1String("macro library")) {
        save.name = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/brivexMacro.xml");
        const QByteArray path = QFile::encodeName(save.name);
        static int macros = 0;
        const QByteArray index = QByteArray::number(100 + macros++);
        save.run = [&xml, path, index] { return xml.addMacroNode(path.constData(), index.constData(), "Linked"); };
        save.holdsTheChange = [&xml, path, index] {
            NodeIndexName found{};
            xml.getNodeIndexName(path.constData(), index.constData(), &found);
            return QByteArray(found.name) == "Linked";
        };
    } else {
        const QString program = QStringLiteral("zelka-linked");
        save.name = AutoStartEntry::entryPath(program);
        if (!AutoStartEntry::enable(program, QStringLiteral("/usr/bin/zelka")))
            return {};
        save.run = [program] { return AutoStartEntry::enable(program, QStringLiteral("/opt/zelka/bin/zelka")); };
        save.holdsTheChange = [name = save.name] { return readAll(name).contains("/opt/zelka/bin/zelka"); };
    }
    return save;
}

// The file at the name moved to the target, as it was, and a link to it made at the name.
bool movedAndLinkedBack(const QString &name, const QString &target)
{
    return QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::rename(name, target) && QFile::link(target, name);
}

// The notice's time, passed by hand to its end: it goes, and what it had no room for follows.
void runOut(CbNotice *notice)
{
    auto *animation = notice->findChild<QSequentialAnimationGroup *>();
    animation->pause();
    animation->setCurrentTime(animation->duration());
}

// The notice's clock stopped where it is, so that it stands while the row looks at it.
void holdStill(CbNotice *notice)
{
    notice->findChild<QSequentialAnimationGroup *>()->pause();
}

// The window's notice of files, with nothing on it yet. A window names, once it is up, every link
// replaced so far in the process (one process is one run of the program), so in a test it names the
// links of the rows before: those run their course here, so that what the row reads is of its own
// links alone, however many came before it.
CbNotice *noticeOfItsOwn(DMainWidget *window)
{
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    if (!notice)
        return nullptr;
    for (int shown = 0; !notice->isHidden() && shown < 1000; ++shown)
        runOut(notice);
    return notice->isHidden() ? notice : nullptr;
}

// What the window's lasting notice says of a link replaced at a file named `kept`.
QString linkNamed(const QString &kept, const QString &target)
{
    return QStringLiteral(
               "%1%2 was a link to %3; the program saved it as a file of its own in the link's place and left "
               "%3 as it was.")
        .arg(kept, kPop, shownTarget(target));
}

}  // namespace

class tst_LinkedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { g_folders.reset(); }
    void init() { emu::reset(); }
    void cleanup() { emu::reset(); }

    void linkAtSavedName_data();
    void linkAtSavedName();
    void twoLinksReplacedInOneRun();
    void whereALinkLedReadsAsWritten_data();
    void whereALinkLedReadsAsWritten();
    void manyLinksNamedBelowTheTitleBar_data();
    void manyLinksNamedBelowTheTitleBar();
};

void tst_LinkedFiles::initTestCase()
{
    // Before the program's first look at its folders; a tmpfs, where a folder can be made immutable.
    g_folders = std::make_unique<writeroads::FoldersOnTmpfs>(QDir::tempPath() + QStringLiteral("/linked-files"));
}

void tst_LinkedFiles::linkAtSavedName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("leadsTo");
    for (const char *file : {"settings", "profile"}) {
        for (const char *leadsTo : {"another folder", "the same folder", "a read-only folder"})
            QTest::addRow("%s, to %s", file, leadsTo) << QString::fromLatin1(file) << QString::fromLatin1(leadsTo);
    }
    QTest::newRow("macro library, to another folder") << "macro library"
                                                      << "another folder";
    QTest::newRow("auto-start entry, to a read-only folder") << "auto-start entry"
                                                             << "a read-only folder";
}

void tst_LinkedFiles::linkAtSavedName()
{
    QFETCH(QString, file);
    QFETCH(QString, leadsTo);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));

    xmlInterface xml;
    const Save save = saveOf(file, w, xml);
    QVERIFY(save.run);
    QVERIFY(QFileInfo(save.name).isFile() && !QFileInfo(save.name).isSymLink());
    CbNotice *notice = noticeOfItsOwn(w.window.get());
    QVERIFY2(notice, "the notices of the rows before did not go");

    // The file moved to where the user keeps it, as it was, and linked back; a folder of its own
    // for each row, so that each link is one the user makes anew.
    static int rows = 0;
    const QString rowMark = QString::number(rows++);
    const QString kept = QFileInfo(save.name).fileName();
    QString target;
    if (leadsTo == QLatin1String("the same folder"))
        target = QFileInfo(save.name).dir().filePath(QStringLiteral("synced-%1-%2").arg(rowMark, kept));
    else
        target = g_folders->folder(QStringLiteral("home/dotfiles-") + rowMark) + QLatin1Char('/') + kept;
    QVERIFY(movedAndLinkedBack(save.name, target));
    const QByteArray targetBefore = readAll(target);
    QVERIFY(!targetBefore.isEmpty());
    std::unique_ptr<ImmutableFolder> readOnly;
    if (leadsTo == QLatin1String("a read-only folder")) {
        readOnly = std::make_unique<ImmutableFolder>(QFileInfo(target).absolutePath());
        QVERIFY2(readOnly->ok(), "the folder could not be made immutable");
    }

    QVERIFY(save.run());
    const QFileInfo atTheName(save.name);
    QVERIFY(atTheName.isFile() && !atTheName.isSymLink());
    QVERIFY(save.holdsTheChange());
    QVERIFY(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink());
    QCOMPARE(readAll(target), targetBefore);

    // Named on the window's lasting notice, once, however often the file is saved again.
    const QString said = linkNamed(kept, target);
    const auto timesSaid = [notice, &said] { return notice->isVisible() ? notice->text().count(said) : 0; };
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(), 1, w.kTimeoutMs);
    QCOMPARE(notice->lastingTexts().size(), 1);
    QVERIFY(save.run());
    QCoreApplication::processEvents();
    QCOMPARE(timesSaid(), 1);
    QCOMPARE(readAll(target), targetBefore);
}

// Two links replaced one after the other in one run: each is named once; the second's notice does
// not name the first again.
void tst_LinkedFiles::twoLinksReplacedInOneRun()
{
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));
    xmlInterface xml;
    const Save first = saveOf(QStringLiteral("settings"), w, xml);
    const Save second = saveOf(QStringLiteral("profile"), w, xml);
    QVERIFY(first.run && second.run);
    const QString folder = g_folders->folder(QStringLiteral("home/dotfiles-two"));
    const QString firstTarget = folder + QLatin1Char('/') + QFileInfo(first.name).fileName();
    const QString secondTarget = folder + QLatin1Char('/') + QFileInfo(second.name).fileName();
    QVERIFY(movedAndLinkedBack(first.name, firstTarget));
    QVERIFY(movedAndLinkedBack(second.name, secondTarget));
    const QString firstSaid = linkNamed(QFileInfo(first.name).fileName(), firstTarget);
    const QString secondSaid = linkNamed(QFileInfo(second.name).fileName(), secondTarget);

    CbNotice *notice = noticeOfItsOwn(w.window.get());
    QVERIFY2(notice, "the notices of the rows before did not go");
    const auto timesSaid = [notice](const QString &said) {
        return notice->isVisible() ? notice->text().count(said) : 0;
    };
    QVERIFY(first.run());
    QVERIFY(first.holdsTheChange());
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(firstSaid), 1, w.kTimeoutMs);
    // The notice stays for as long as it takes to read; should it run out before the second link
    // is named, the first is no longer on it.
    QSignalSpy ranOut(notice, &CbNotice::sigFinished);
    QVERIFY(second.run());
    QVERIFY(second.holdsTheChange());
    QTRY_COMPARE_WITH_TIMEOUT(timesSaid(secondSaid), 1, w.kTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(timesSaid(secondSaid), 1);
    QCOMPARE(timesSaid(firstSaid), ranOut.isEmpty() ? 1 : 0);
    QCOMPARE(notice->lastingTexts().size(), ranOut.isEmpty() ? 2 : 1);
}

void tst_LinkedFiles::whereALinkLedReadsAsWritten_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");  // where the link leads, below the home folder
    QTest::newRow("a right-to-left override, English")
        << int(QtLinguist::English) << QString::fromUtf8("dotfiles-\u202Eini.lmx");
    QTest::newRow("3,900 bytes, English") << int(QtLinguist::English) << QString();
    QTest::newRow("a plain path, Arabic") << int(QtLinguist::Arabic) << QStringLiteral("dotfiles-ar");
    QTest::newRow("3,900 bytes, Arabic") << int(QtLinguist::Arabic) << QString();
}

void tst_LinkedFiles::whereALinkLedReadsAsWritten()
{
    QFETCH(int, language);
    QFETCH(QString, folder);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    QtLinguist linguist(QStringLiteral(ZELKA_TRANSLATION_DIR));
    QVERIFY(linguist.loadLanguage(QtLinguist::Language(language)));
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(w.show(w.keyboard));

    // Where the link leads ends in a mark of the row's own, a place no link led to before.
    static int rows = 0;
    const QString rowEnd = QStringLiteral("-row%1/BrivexConfig.ini").arg(rows++);
    QString where = g_folders->folder(QStringLiteral("home/named"));
    if (folder.isEmpty()) {
        // Folders of 200 bytes, and the last one of what is left (some 10 to 210 bytes).
        while (where.toUtf8().size() + 201 < 3900 - rowEnd.size() - 10)
            where += QLatin1Char('/') + QString(200, QLatin1Char('d'));
        where += QLatin1Char('/') + QString(3900 - rowEnd.size() - 1 - where.toUtf8().size(), QLatin1Char('e'));
    } else {
        where += QLatin1Char('/') + folder;
    }
    const QString name = UserSettings::filePath();
    const QString target = where + rowEnd;
    where = QFileInfo(target).absolutePath();
    if (folder.isEmpty())
        QCOMPARE(target.toUtf8().size(), 3900);
    QVERIFY(QDir().mkpath(where));
    CbNotice *notice = noticeOfItsOwn(w.window.get());
    QVERIFY2(notice, "the notices of the rows before did not go");
    QVERIFY(QFile::rename(name, target));
    QVERIFY(QFile::link(target, name));
    {
        UserSettings settings;
        settings.setValue(UserSettingsKey::MinimizeToTray, !settings.minimizeToTray());
        QVERIFY(settings.sync());
    }

    // The notice of this link alone.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && notice->text().contains(rowEnd + kPop), w.kTimeoutMs);
    holdStill(notice);
    QCOMPARE(notice->lastingTexts().size(), 1);
    const QString text = notice->text();
    const int to = text.indexOf(rowEnd + kPop) + rowEnd.size();
    const int from = text.lastIndexOf(kIsolate, to) + 1;
    QVERIFY(from > 0);
    const QString shown = text.mid(from, to - from);
    // The start of where the link led is always shown.
    QVERIFY2(shown.startsWith(target.left(20)), qPrintable(shown));

    // Whole inside the window, below the title bar and off its buttons, its text whole inside it.
    const QString placed = belowTheTitleBar(notice, w.window.get());
    QVERIFY2(placed.isEmpty(), qPrintable(placed));

    // Where the link led reads as written, from left to right: before and after a control it holds.
    const QString read = readsLeftToRight(notice, from, shown.size());
    QVERIFY2(read.isEmpty(), qPrintable(read + QStringLiteral(" in ") + shown));
    if (language == QtLinguist::English) {
        // And the program's own words after it, in their order.
        const QString words =
            QStringLiteral("; the program saved it as a file of its own in the link's place and left ");
        QCOMPARE(text.mid(to + 1, words.size()), words);
        const QString wordsRead = readsLeftToRight(notice, to + 1, words.size());
        QVERIFY2(wordsRead.isEmpty(), qPrintable(wordsRead));
    }
}

void tst_LinkedFiles::manyLinksNamedBelowTheTitleBar_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// A user with many linked dotfiles, each leading somewhere longer than a notice names whole: every link
// replaced is named on a notice that stays below the title bar and off its buttons, however many and
// long the names, in the window at its smallest. It shows whole the first ones it has room for, and
// time to read, says how many more there are, and once it has gone shows those, until each link was
// named once.
void tst_LinkedFiles::manyLinksNamedBelowTheTitleBar()
{
    QFETCH(int, language);
    QVERIFY2(g_folders->failure().isEmpty(), qPrintable(g_folders->failure()));
    QtLinguist linguist(QStringLiteral(ZELKA_TRANSLATION_DIR));
    QVERIFY(linguist.loadLanguage(QtLinguist::Language(language)));
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    WriteFailureWindow w;
    const QString opened = w.open();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    CbNotice *notice = noticeOfItsOwn(w.window.get());
    QVERIFY2(notice, "the notices of the rows before did not go");

    // Far more than the window has room for, in any font: each notice takes three lines or more.
    constexpr int kLinks = 40;
    static int rows = 0;
    const QString rowFolder = g_folders->folder(QStringLiteral("home/many-%1/").arg(rows++))
                              + QString(NoticeFileName::kMostCharacters, QLatin1Char('d'));
    const QString name = UserSettings::filePath();
    QStringList targets;
    for (int i = 0; i < kLinks; ++i) {
        // Each leads to a place of its own, told apart by the end of its path, which the notice shows.
        const QString target = rowFolder + QStringLiteral("/link-%1/BrivexConfig.ini").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(movedAndLinkedBack(name, target));
        {
            UserSettings settings;
            settings.setValue(UserSettingsKey::MinimizeToTray, !settings.minimizeToTray());
            QVERIFY(settings.sync());
        }
        targets << target;
        // Named as it comes, the notice's clock stopped meanwhile so that it stands for them all.
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible()
                                     && notice->lastingTexts().join(QLatin1Char('\n')).contains(shownTarget(target)),
                                 w.kTimeoutMs);
        holdStill(notice);
    }

    // Each showing: below the title bar, whole; the first of those not yet named, as many as it has room
    // for, then a line that counts the others.
    QStringList named;
    for (int shown = 0; shown < kLinks && !notice->isHidden(); ++shown) {
        holdStill(notice);
        const QString at = QStringLiteral("after %1 named: ").arg(named.size());
        const QString placed = belowTheTitleBar(notice, w.window.get());
        QVERIFY2(placed.isEmpty(), qPrintable(at + placed));
        const QStringList texts = notice->lastingTexts();
        const QStringList leftOut = notice->textsLeftOut();
        QVERIFY2(texts.size() == kLinks - named.size(), qPrintable(at + QString::number(texts.size())));
        const QStringList onIt = texts.mid(0, texts.size() - leftOut.size());
        QVERIFY2(!onIt.isEmpty(), qPrintable(at));
        QStringList lines = onIt;
        if (!leftOut.isEmpty())
            lines << QCoreApplication::translate("CbNotice", "and %n more", nullptr, leftOut.size());
        QCOMPARE(notice->text(), lines.join(QLatin1Char('\n')));
        // Read at 20 characters a second or slower.
        QVERIFY2(
            notice->holdTime() >= 50 * notice->text().size(),
            qPrintable(at
                       + QStringLiteral("%1 ms for %2 characters").arg(notice->holdTime()).arg(notice->text().size())));
        if (shown == 0) {
            QVERIFY2(!leftOut.isEmpty(), "the window had room for every notice: nothing is counted");
            if (language == QtLinguist::Arabic)
                QVERIFY2(!lines.last().contains(QLatin1String("more")), qPrintable(lines.last()));
        }
        named += onIt;
        runOut(notice);
    }
    QVERIFY(notice->isHidden());
    QCOMPARE(named.size(), kLinks);
    for (const QString &target : qAsConst(targets))
        QVERIFY2(named.filter(shownTarget(target)).size() == 1, qPrintable(target.right(40)));
}

QTEST_MAIN(tst_LinkedFiles)
#include "tst_LinkedFiles.moc"
