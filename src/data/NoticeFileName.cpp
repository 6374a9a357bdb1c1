// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoticeFileName.h"

#include <QTextBoundaryFinder>
#include <QVector>

namespace {

const QChar kLeftToRightIsolate(0x2066);
const QChar kPopDirectionalIsolate(0x2069);
const QChar kEllipsis(0x2026);
const uint kReplacement = 0xFFFD;

// The marks and controls that set the direction of the text around them: U+061C, U+200E, U+200F,
// U+202A..U+202E and U+2066..U+2069.
bool isDirectionControl(uint point)
{
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E)
           || (point >= 0x2066 && point <= 0x2069);
}

bool isShownAsReplacement(uint point)
{
    const QChar::Category category = QChar::category(point);
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph || isDirectionControl(point);
}

QString withReplacements(const QString &text)
{
    QVector<uint> points = text.toUcs4();
    bool changed = false;
    for (uint &point : points) {
        if (isShownAsReplacement(point)) {
            point = kReplacement;
            changed = true;
        }
    }
    return changed ? QString::fromUcs4(points.constData(), points.size()) : text;
}

// The text cut in its middle to at most `most` characters as the user sees them (a letter with its
// accents, an emoji sequence), the ellipsis counted.
QString cutInTheMiddle(const QString &text, int most)
{
    QVector<int> ends;  // where each character ends
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.append(at);
    if (ends.size() <= most)
        return text;
    const int head = (most - 1) / 2;
    const int tail = most - 1 - head;
    const int headEnd = head > 0 ? ends.at(head - 1) : 0;
    const int tailStart = ends.at(ends.size() - tail - 1);
    return text.left(headEnd) + kEllipsis + text.mid(tailStart);
}

}  // namespace

QString NoticeFileName::of(const QString &nameOrPath)
{
    return kLeftToRightIsolate + cutInTheMiddle(withReplacements(nameOrPath), kMostCharacters) + kPopDirectionalIsolate;
}
