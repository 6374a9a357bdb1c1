// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFileCheck.h"

#include "IniSettingsText.h"

#include <QList>

namespace {

// ---- A streamed value, walked without being built ----

// Type ids as Qt 5 numbers them.
enum TypeId : quint32 {
    Invalid = 0,
    Bool = 1,
    Int = 2,
    UInt = 3,
    LongLong = 4,
    ULongLong = 5,
    Double = 6,
    Char16 = 7,  // QChar
    VariantMap = 8,
    VariantList = 9,
    String = 10,
    StringList = 11,
    ByteArray = 12,
    BitArray = 13,
    Date = 14,
    Time = 15,
    DateTime = 16,
    Url = 17,
    Locale = 18,
    Rect = 19,
    RectF = 20,
    Size = 21,
    SizeF = 22,
    Line = 23,
    LineF = 24,
    Point = 25,
    PointF = 26,
    VariantHash = 28,
    Uuid = 30,
    Long = 32,
    Short = 33,
    Char = 34,
    ULong = 35,
    UShort = 36,
    UChar = 37,
    Float = 38,
    SChar = 40,
    ByteArrayList = 49,
    Nullptr = 51,
    Color = 67,
    Polygon = 71,
    User = 1024
};

// Each VariantList, VariantMap or VariantHash passes depth + 1 to its elements and variant()
// refuses a depth over this, so the walk recurses at most 33 levels deep, however the bytes nest.
constexpr int kMaxNesting = 32;

// Walks one streamed value by moving m_pos forward through m_bytes and reading each number
// big-endian; it builds no value and allocates nothing for a claimed element count, and the first
// failure's reason is the one kept.
class StreamWalk
{
public:
    // oldFormat: the stream of "@Variant(", Qt 4.0's; otherwise that of "@DateTime(", Qt 5.6's.
    StreamWalk(const QByteArray &bytes, bool oldFormat)
        : m_bytes(bytes)
        , m_oldFormat(oldFormat)
    {
    }

    // m_reason must be set before any fail() call, so this is the only entry point; bytes left
    // over after the one top-level value are not looked at.
    bool walkValue(QString *reason)
    {
        m_reason = reason;
        return variant(0);
    }

private:
    int left() const { return m_bytes.size() - m_pos; }

    // Keeps the first reason only: every caller up the recursion returns this false, and a later
    // fail() leaves the innermost cause in place.
    bool fail(const QString &why)
    {
        if (m_reason->isEmpty())
            *m_reason = why;
        return false;
    }

    // The count is a qint64 so that a 32-bit length such as 0xfffffffe is compared with the bytes
    // left before any cast to int, never after it has wrapped to a negative number.
    bool skip(qint64 count)
    {
        if (count < 0 || count > left())
            return fail(QStringLiteral("a stored value is cut short"));
        m_pos += int(count);
        return true;
    }

    // Reads big-endian: the bytes 00 00 00 0a give 10, the type id of String.
    bool number(quint32 *value)
    {
        if (left() < 4)
            return fail(QStringLiteral("a stored value is cut short"));
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData()) + m_pos;
        *value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        m_pos += 4;
        return true;
    }

    // A count of elements, each at least minSize bytes: the bytes left must hold them all.
    bool count(quint32 *n, int minSize)
    {
        if (!number(n))
            return false;
        // Integer division keeps this free of overflow. For example, 0x7fffffff claimed elements
        // with 100 bytes left and minSize 4 is refused, because at most 25 elements fit.
        if (*n > quint32(left() / minSize))
            return fail(QStringLiteral("a stored list claims %1 elements in %2 bytes").arg(*n).arg(left()));
        return true;
    }

    bool bytes()  // QString and QByteArray alike: a length in bytes, or all ones for a null one
    {
        quint32 length = 0;
        if (!number(&length))
            return false;
        // A length of all ones marks a null string or array with no bytes after it; any other
        // length must fit in what is left.
        return length == 0xffffffffu || skip(length);
    }

    bool list(int depth, int minSize, bool (StreamWalk::*element)(int))
    {
        quint32 n = 0;
        if (!count(&n, minSize))
            return false;
        for (quint32 k = 0; k < n; ++k) {
            if (!(this->*element)(depth))
                return false;
        }
        return true;
    }

    bool text(int) { return bytes(); }
    // A map entry is a key string followed by a variant, at the depth the map passed in.
    bool keyAndValue(int depth) { return bytes() && variant(depth); }

    bool timeZone()
    {
        const int start = m_pos;
        if (!bytes())
            return false;
        QByteArray offsetId;  // "OffsetFromUtc" as the stream holds it, UTF-16 big-endian
        for (const char c : QByteArrayLiteral("OffsetFromUtc"))
            offsetId.append('\0').append(c);
        // Compares the id's own bytes, without its 4-byte length. Any other zone id ends the value
        // there; only an offset zone carries the five fields read below.
        if (m_bytes.mid(start + 4, m_pos - start - 4) != offsetId)
            return true;
        // id, offset, name, abbreviation, country, comment
        return bytes() && skip(4) && bytes() && bytes() && skip(4) && bytes();
    }

    bool dateTime()
    {
        // In the old format this is a date, a time and a spec byte (4 + 4 + 1). In the new format
        // it is an 8-byte date, a 4-byte time and then the spec, where spec 2 adds a 4-byte offset
        // and spec 3 a time zone.
        if (m_oldFormat)
            return skip(4 + 4 + 1);
        if (!skip(8 + 4) || left() < 1)
            return fail(QStringLiteral("a stored value is cut short"));
        const char spec = m_bytes.at(m_pos++);
        if (spec == 2)
            return skip(4);
        if (spec == 3)
            return timeZone();
        return true;
    }

    bool variant(int depth)
    {
        if (depth > kMaxNesting)
            return fail(QStringLiteral("a stored value nests deeper than %1 levels").arg(kMaxNesting));
        quint32 type = 0;
        if (!number(&type))
            return false;
        // Maps old-format numbers onto the ones above. For example, 130 becomes 130 - 97 = 33
        // (Short), and 75 becomes 121, which the default branch refuses.
        if (m_oldFormat) {
            // Qt 4 numbered some types otherwise.
            if (type == 127)
                type = User;
            else if (type >= 128 && type != User)
                type -= 97;
            else if (type == 75)
                type = 121;  // QSizePolicy
            else if (type > 75 && type <= 86)
                type -= 1;
        } else if (!skip(1)) {  // the null flag
            return false;
        }
        switch (type) {
        case Invalid:
            return m_oldFormat ? bytes() : true;
        case Nullptr:
            return true;
        case Bool:
        case Char:
        case UChar:
        case SChar:
            return skip(1);
        case Char16:
        case Short:
        case UShort:
            return skip(2);
        case Int:
        case UInt:
        case Time:
            return skip(4);
        case LongLong:
        case ULongLong:
        case Double:
        case Long:
        case ULong:
            return skip(8);
        case Float:
            return skip(m_oldFormat ? 4 : 8);
        case Date:
            return skip(m_oldFormat ? 4 : 8);
        case DateTime:
            return dateTime();
        case Size:
        case Point:
            return skip(8);
        case Rect:
        case Line:
        case SizeF:
        case PointF:
        case Uuid:
            return skip(16);
        case RectF:
        case LineF:
            return skip(32);
        case Color:
            return skip(11);
        case String:
        case ByteArray:
        case Url:
        case Locale:
            return bytes();
        case BitArray: {
            quint32 bits = 0;
            // Bits are rounded up to whole bytes, so 9 bits skip 2 bytes; qint64 keeps 0xffffffff
            // + 7 from wrapping.
            return number(&bits) && skip((qint64(bits) + 7) / 8);
        }
        case StringList:
        case ByteArrayList:
            // Each string or array element holds at least its 4-byte length.
            return list(depth, 4, &StreamWalk::text);
        case VariantList:
            return list(depth + 1, 4, &StreamWalk::variant);
        case VariantMap:
        case VariantHash:
            // Each entry holds at least a 4-byte key length and a 4-byte type.
            return list(depth + 1, 8, &StreamWalk::keyAndValue);
        case Polygon: {
            quint32 n = 0;
            // The count is checked against 8 bytes per point before n * 8 is skipped, and it is
            // multiplied in qint64.
            return count(&n, 8) && skip(qint64(n) * 8);
        }
        case User:
            return fail(QStringLiteral("a stored value is of a type the program does not know"));
        // Any id this switch does not name is refused with its number, including ids the enum
        // leaves out.
        default:
            return fail(QStringLiteral("a stored value is of a type the program does not read (%1)").arg(type));
        }
    }

    const QByteArray &m_bytes;
    const bool m_oldFormat;
    int m_pos = 0;
    QString *m_reason = nullptr;
};

}  // namespace

bool SettingsFileCheck::isSafeValue(const QString &value, QString *reason)
{
    int offset = 0;
    if (value.startsWith(QLatin1String("@Variant(")))
        offset = 9;
    else if (value.startsWith(QLatin1String("@DateTime(")))
        offset = 10;
    else
        return true;
    // The walked bytes run to the end of the value, closing bracket included, and the walk ignores
    // whatever follows the value. Offset 9 selects the old stream.
    const QByteArray streamed = value.mid(offset).toLatin1();
    QString why;
    if (StreamWalk(streamed, offset == 9).walkValue(&why))
        return true;
    *reason = why;
    return false;
}

// The text is refused on its size before it is scanned line by line. After that, each line costs
// one pass.
bool SettingsFileCheck::isSafe(const QByteArray &text, QString *reason)
{
    reason->clear();
    if (text.size() > kMaxFileSize) {
        *reason = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize);
        return false;
    }
    // A UTF-8 byte-order mark is skipped and tells valueTexts how to decode the values.
    const bool utf8 = text.startsWith("\xEF\xBB\xBF");
    int pos = utf8 ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    qint64 groupLength = 0;
    qint64 keysLength = 0;
    while (IniSettingsText::nextLine(text, pos, lineStart, lineLen, equalsPos)) {
        if (text.at(lineStart) == '[') {
            // Every key line after this header counts the header's length again, from its '[' up
            // to groupNameEnd.
            groupLength = IniSettingsText::groupNameEnd(text, lineStart, lineLen) - lineStart;
            continue;
        }
        if (equalsPos < 0)
            continue;  // a comment or a line without a value
        // For example, a group length of 10 and a key of 5 characters before '=' add 15. Counting
        // the group once per key bounds the total the reader builds.
        keysLength += groupLength + equalsPos - lineStart;
        if (keysLength > kMaxKeysLength) {
            *reason =
                QStringLiteral("its keys with their groups' names are longer than %1 characters").arg(kMaxKeysLength);
            return false;
        }
        const QStringList texts = IniSettingsText::valueTexts(text, equalsPos + 1, lineStart + lineLen, utf8);
        for (const QString &value : texts) {
            QString why;
            if (!isSafeValue(value, &why)) {
                // The key is named trimmed and cut to 64 bytes, so a long key cannot make the
                // reason long.
                const QByteArray key = text.mid(lineStart, equalsPos - lineStart).trimmed().left(64);
                *reason = QStringLiteral("%1 (key %2)").arg(why, QString::fromLatin1(key));
                return false;
            }
        }
    }
    return true;
}
