// SPDX-License-Identifier: GPL-3.0-or-later
// A file's name as a notice names it: what could turn or hide the program's words shows as U+FFFD,
// a name too long is cut in its middle between whole characters, and the whole reads left to right
// as text of its own, also inside a right-to-left sentence.

#include "NoticeFileName.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString kIsolate(QChar(0x2066));
const QString kPop(QChar(0x2069));
const QString kReplacement(QChar(0xFFFD));

QString isolated(const QString &text)
{
    return kIsolate + text + kPop;
}

int characters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The middle of each character of the text as drawn on one line in a paragraph of that direction.
QVector<qreal> middles(const QString &text, Qt::LayoutDirection direction)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QVector<qreal> xs;
    for (int i = 0; i < text.size(); ++i) {
        int at = i;
        const qreal leading = line.cursorToX(&at, QTextLine::Leading);
        at = i;
        xs.append((leading + line.cursorToX(&at, QTextLine::Trailing)) / 2);
    }
    return xs;
}

}  // namespace

class tst_NoticeFileName : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void longNamesCutInTheirMiddle_data();
    void longNamesCutInTheirMiddle();
    void aPathReadsLeftToRightInARightToLeftSentence();
};

void tst_NoticeFileName::shown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // between the isolate and its pop
    QTest::newRow("plain path") << "/home/u/.local/share/zelka/UserConfig/BrivexConfig.ini"
                                << "/home/u/.local/share/zelka/UserConfig/BrivexConfig.ini";
    QTest::newRow("Arabic and Chinese") << QString::fromUtf8("/home/u/ملف/配置.xml")
                                        << QString::fromUtf8("/home/u/ملف/配置.xml");
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("/tmp/a\u202Elmx.exe") << QString::fromUtf8("/tmp/a\uFFFDlmx.exe");
    QTest::newRow("every direction control")
        << QString::fromUtf8("a\u061Cb\u200Ec\u200Fd\u202Ae\u202Bf\u202Cg\u202Dh\u2066i\u2067j\u2068k\u2069l")
        << QStringLiteral("a%1b%1c%1d%1e%1f%1g%1h%1i%1j%1k%1l").arg(kReplacement);
    QTest::newRow("line breaks and controls") << QString::fromUtf8("a\nb\rc\td\x1b"
                                                                   "e\u0085f\u2028g\u2029h\x7f")
                                              << QStringLiteral("a%1b%1c%1d%1e%1f%1g%1h%1").arg(kReplacement);
    QTest::newRow("joiners stay") << QString::fromUtf8("\U0001F469\u200D\U0001F4BB \u0645\u200C\u06CC.xml")
                                  << QString::fromUtf8("\U0001F469\u200D\U0001F4BB \u0645\u200C\u06CC.xml");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_NoticeFileName::shown()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(NoticeFileName::of(name), isolated(expected));
}

void tst_NoticeFileName::longNamesCutInTheirMiddle_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("middle");  // repeated until the name is 3,900 bytes or more
    QTest::addColumn<QString>("tail");
    QTest::newRow("3,900-byte path") << "/home/u/" << QString(250, QLatin1Char('d')) + QLatin1Char('/')
                                     << "BrivexConfig.ini";
    QTest::newRow("emoji") << "/home/u/" << QString::fromUtf8("\U0001F600\U0001F469\u200D\U0001F4BB") << "kb.xml";
    QTest::newRow("accents") << "/home/u/" << QString::fromUtf8("e\u0301\u0323") << "kb.xml";
    QTest::newRow("Arabic") << "/home/u/" << QString::fromUtf8("\u0645\u0644\u0641/") << "kb.xml";
}

void tst_NoticeFileName::longNamesCutInTheirMiddle()
{
    QFETCH(QString, head);
    QFETCH(QString, middle);
    QFETCH(QString, tail);
    QString name = head;
    while ((name + tail).toUtf8().size() < 3900)
        name += middle;
    name += tail;

    const QString shown = NoticeFileName::of(name);
    QVERIFY(shown.startsWith(kIsolate + head));
    QVERIFY(shown.endsWith(tail + kPop));
    QCOMPARE(shown.count(QChar(0x2026)), 1);
    QCOMPARE(characters(shown.mid(1, shown.size() - 2)), NoticeFileName::kMostCharacters);
    // Whole characters on both sides of the cut: both parts are the name's own start and end.
    const QString inside = shown.mid(1, shown.size() - 2);
    const int cut = inside.indexOf(QChar(0x2026));
    QVERIFY(name.startsWith(inside.left(cut)));
    QVERIFY(name.endsWith(inside.mid(cut + 1)));
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
    boundaries.setPosition(cut);
    QVERIFY(boundaries.isAtBoundary());
    boundaries.setPosition(name.size() - (inside.size() - cut - 1));
    QVERIFY(boundaries.isAtBoundary());
    // Short names stay whole.
    QCOMPARE(NoticeFileName::of(head + tail), isolated(head + tail));
}

// An Arabic sentence that names a path and ends after it: the path reads whole from left to right,
// no character of the sentence comes between its characters, and the sentence's full stop stays out
// of it.
void tst_NoticeFileName::aPathReadsLeftToRightInARightToLeftSentence()
{
    const QString path = QStringLiteral("/home/u/.local/share/zelka/UserConfig/kb-profile.xml");
    const QString before = QString::fromUtf8("\u0627\u0644\u0645\u0644\u0641 ");
    const QString text = before + NoticeFileName::of(path) + QLatin1Char('.');
    const QVector<qreal> xs = middles(text, Qt::RightToLeft);
    const int first = before.size() + 1;
    qreal left = xs.at(first);
    qreal right = xs.at(first);
    for (int i = first + 1; i < first + path.size(); ++i) {
        QVERIFY2(
            xs.at(i) > xs.at(i - 1),
            qPrintable(
                QStringLiteral("\"%1\" stands left of \"%2\"").arg(path.at(i - first)).arg(path.at(i - first - 1))));
        left = qMin(left, xs.at(i));
        right = qMax(right, xs.at(i));
    }
    for (int i = 0; i < text.size(); ++i) {
        if (i >= first - 1 && i <= first + path.size())
            continue;
        QVERIFY2(xs.at(i) < left || xs.at(i) > right,
                 qPrintable(QStringLiteral("\"%1\" stands inside the path").arg(text.at(i))));
    }
}

QTEST_MAIN(tst_NoticeFileName)
#include "tst_NoticeFileName.moc"
