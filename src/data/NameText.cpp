// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameText.h"

#include <QVector>

namespace {

// U+202A..U+202E (embeddings, pop, overrides) and U+2066..U+2069 (isolates and their pop).
bool isDirectionControl(uint point)
{
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

bool isControl(uint point)
{
    return QChar::category(point) == QChar::Other_Control;
}

bool isLineBreak(uint point)
{
    const QChar::Category category = QChar::category(point);
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Characters that draw nothing although they are no format character: variation selectors, the
// combining grapheme joiner, the Mongolian free variation selectors and the Hangul fillers.
bool isIgnorable(uint point)
{
    return point == 0x034F || point == 0x115F || point == 0x1160 || point == 0x17B4 || point == 0x17B5
           || (point >= 0x180B && point <= 0x180F) || point == 0x3164 || (point >= 0xFE00 && point <= 0xFE0F)
           || point == 0xFFA0 || (point >= 0xE0100 && point <= 0xE01EF);
}

// The text without the code points `dropped` picks; whole code points are looked at, so a character
// outside the basic plane (an emoji) never loses half of its surrogate pair.
template <typename Dropped>
QString without(const QString &text, Dropped dropped)
{
    const QVector<uint> points = text.toUcs4();
    QVector<uint> kept;
    kept.reserve(points.size());
    for (const uint point : points) {
        if (!dropped(point))
            kept.append(point);
    }
    if (kept.size() == points.size())
        return text;
    return QString::fromUcs4(kept.constData(), kept.size());
}

}  // namespace

QString NameText::cleaned(const QString &name)
{
    return without(name,
                   [](uint point) { return isControl(point) || isLineBreak(point) || isDirectionControl(point); });
}

bool NameText::isBlank(const QString &text)
{
    const QVector<uint> points = text.toUcs4();
    for (const uint point : points) {
        const QChar::Category category = QChar::category(point);
        const bool invisible = category == QChar::Other_Format || category == QChar::Other_Control
                               || category == QChar::Separator_Space || isLineBreak(point) || isIgnorable(point);
        if (!invisible)
            return false;
    }
    return true;
}

QString NameText::withoutDirectionControls(const QString &text)
{
    return without(text, isDirectionControl);
}

QString NameText::typedText(const QString &text)
{
    return without(text, [](uint point) { return isControl(point) && point != '\t' && point != '\n'; });
}
