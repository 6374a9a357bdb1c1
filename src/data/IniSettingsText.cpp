// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniSettingsText.h"

#include "SettingsFileCheck.h"

#include <QDataStream>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariantList>

#include <cstring>

namespace {

// Upper-case digits indexed by a nibble value, so appendEscapedKey writes %XX and %UXXXX escapes
// in capitals.
const char kHexDigits[] = "0123456789ABCDEF";

// The blanks skipped before a logical line starts, line ends included, so empty lines and
// indentation never begin a line.
bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The bytes nextLine has to stop at; every other byte is passed over in its tight inner loop.
bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == '\\' || c == ';' || c == '=';
}

// The value of one hex digit in either case, or -1 for any other character; it decides whether a
// character would continue a \x escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// ---- Keys ----

// A key or group name as the file holds it: "\" stands for "/", %XX and %UXXXX for a character.
QString unescapedKey(const QByteArray &data, int from, int to)
{
    QString result;
    int i = from;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the last character has no digits after it and is kept as it is.
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        // "%U" takes four hex digits and a plain '%' two, so "%E9" and "%U00E9" both give é.
        if (data.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // When the digits would run past to, or toUShort refuses them (as in "%G1"), ok stays
        // false: only the '%' is kept and the characters after it are read on as plain text.
        const ushort code = first + digits > to ? 0 : data.mid(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

void appendEscapedKey(const QString &key, QByteArray &out)
{
    for (const QChar c : key) {
        const ushort ch = c.unicode();
        // A slash becomes a backslash, the form unescapedKey turns back into '/'.
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            out += kHexDigits[(ch >> 12) & 0xF];
            out += kHexDigits[(ch >> 8) & 0xF];
            out += kHexDigits[(ch >> 4) & 0xF];
            out += kHexDigits[ch & 0xF];
        }
    }
}

// ---- Values ----

// One text escaped, quoted when a ';', ',' or '=' is in it or a blank at either end.
void appendEscapedString(const QString &text, QByteArray &out)
{
    // start marks where this text begins in out, so the quotes wrap only this text and the blank
    // test looks only at its bytes.
    const int start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;  // a hex digit after "\x.." would be read as part of it
    for (const QChar c : text) {
        const ushort ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After "\0" or a \x escape, a hex digit is written as its own \x escape: "é1" gives
        // "\xe9\x31", because "\xe91" would read back as a single character. The flag is not reset
        // here, so "é12" gives "\xe9\x31\x32".
        if (escapeNextIfDigit && ch < 0x80 && hexValue(char(ch)) >= 0) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            // Other control characters and everything from 0x7F up are written as \x with
            // lower-case hex and no padding: U+0001 as "\x1", U+20AC as "\x20ac".
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    // Tested on the escaped bytes, so only a real space can be at either end (a tab is already
    // "\t"); without quotes valueTexts would chop a trailing space. For example, "a;b" is written
    // "\"a;b\"".
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString variantToString(const QVariant &value)
{
    switch (value.userType()) {
    // An invalid QVariant becomes the marker that stringToVariant maps back to QVariant().
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Each byte becomes one Latin-1 character, so every byte value survives;
        // appendEscapedString then escapes the control bytes and the high bytes.
        return QStringLiteral("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString text = value.toString();
        // A text that holds a NUL is wrapped in @String( ), which stringToVariant hands back
        // without decoding it further.
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // A leading '@' is doubled so the reader does not take the text for a typed form: "@x" is
        // written "@@x", and the reader drops one '@' again.
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    // Every other type, date-times included, goes through QDataStream, and its raw bytes are kept
    // as Latin-1 characters.
    default: {
        const bool dateTime = value.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            // The stream exists only inside this block, so it has finished with bytes before they
            // are used.
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // Date-times are streamed in the Qt 5.6 format and everything else in the Qt 4.0
            // format; stringToVariant reads them back with the same versions.
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes.constData(), bytes.size())
               + QLatin1Char(')');
    }
    }
}

// The numbers between "@Rect(" and the closing bracket, split at blanks.
QStringList bracketArguments(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('('));
    // The text runs from after the first '(' to just before the last character, so "@Size(3 4)"
    // gives ["3", "4"]. A double blank adds an empty item, and the count checks in stringToVariant
    // then refuse it.
    return text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
}

// The value a text stands for. A streamed value is walked before it is decoded; false when the
// walk refuses it.
bool stringToVariant(const QString &text, QVariant *value, QString *reason)
{
    // Only a text that starts with '@' and ends with ')' can be a typed form. Any other text, and
    // any form that matches none of those below, stays a string, with one '@' dropped from a
    // leading "@@".
    if (text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char(')'))) {
        // 11 is the length of "@ByteArray(", and 12 also removes the ')'; toLatin1 gives back the
        // bytes that variantToString stored.
        if (text.startsWith(QLatin1String("@ByteArray("))) {
            *value = text.mid(11, text.size() - 12).toLatin1();
            return true;
        }
        if (text.startsWith(QLatin1String("@String("))) {
            *value = text.mid(8, text.size() - 9);
            return true;
        }
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            // isSafeValue walks the streamed bytes before any QDataStream decodes them; when it
            // returns false, that false is returned as it is.
            if (!SettingsFileCheck::isSafeValue(text, reason))
                return false;
            // Skips "@DateTime(" (10 characters) or "@Variant(" (9); the closing ')' stays in
            // bytes, after the streamed value.
            const QByteArray bytes = text.mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(bytes);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant decoded;
            stream >> decoded;
            *value = decoded;
            return true;
        }
        // The arguments are split for every remaining '@...)' text, even when no form below
        // matches it.
        const QStringList args = bracketArguments(text);
        // toInt gives 0 for a number it cannot read, so "@Rect(a b c d)" becomes QRect(0, 0, 0,
        // 0).
        if (text.startsWith(QLatin1String("@Rect(")) && args.size() == 4) {
            *value = QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt());
            return true;
        }
        if (text.startsWith(QLatin1String("@Size(")) && args.size() == 2) {
            *value = QSize(args[0].toInt(), args[1].toInt());
            return true;
        }
        if (text.startsWith(QLatin1String("@Point(")) && args.size() == 2) {
            *value = QPoint(args[0].toInt(), args[1].toInt());
            return true;
        }
        if (text == QLatin1String("@Invalid()")) {
            *value = QVariant();
            return true;
        }
    }
    *value = text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
    return true;
}

// A list of texts: plain texts stay a string list; one typed element makes it a list of values.
bool listToVariant(const QStringList &texts, QVariant *value, QString *reason)
{
    // A copy, so "@@" can be unescaped in place while texts keeps the raw forms for the typed
    // case.
    QStringList strings = texts;
    for (QString &text : strings) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        // "@@" is an escaped '@', so the element is still plain text: it loses one '@' and the
        // scan goes on.
        if (text.startsWith(QLatin1String("@@"))) {
            text.remove(0, 1);
            continue;
        }
        // The first element with any other '@' form turns the whole list into values. Every raw
        // text, including those before it, goes through stringToVariant, so ["a", "@Size(1 2)"]
        // gives a QString and a QSize.
        QVariantList values;
        for (const QString &each : texts) {
            QVariant one;
            // A single refused element refuses the whole list.
            if (!stringToVariant(each, &one, reason))
                return false;
            values.append(one);
        }
        *value = values;
        return true;
    }
    *value = strings;
    return true;
}

}  // namespace

int IniSettingsText::groupNameEnd(const QByteArray &data, int lineStart, int lineLen)
{
    // Within the line only: a search on to the end of the text for every line would take time in
    // the square of the text's size.
    const char *line = data.constData() + lineStart;
    const auto *close = static_cast<const char *>(std::memchr(line, ']', size_t(lineLen)));
    // For a line "[ab]" at lineStart 10 with lineLen 4, the ']' is 3 bytes in, so the result is
    // 13.
    return close ? lineStart + int(close - line) : lineStart + lineLen;
}

bool IniSettingsText::nextLine(const QByteArray &data, int &pos, int &lineStart, int &lineLen, int &equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    // Reset on every call, so a line without an unquoted '=' reports -1.
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < dataLen && isLineSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        // Ordinary bytes are passed over here; reaching the end of data ends the line there.
        while (!isSpecial(ch)) {
            if (++i == dataLen)
                goto done;
            ch = data.at(i);
        }
        ++i;
        // Only the first '=' outside quotes splits key from value; later ones belong to the value.
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // A backslash takes the next byte with it, so an escaped quote, ';' or line end never
            // acts; a CR LF or LF CR pair after it is taken whole, which joins the next line.
            if (i < dataLen) {
                const char escaped = data.at(i++);
                if (i < dataLen) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            // Quotes only toggle the state here; they stay in the line for valueTexts to handle.
            inQuotes = !inQuotes;
        } else {  // ';'
            // A ';' as a line's first byte makes a comment: the rest of that line and the blanks
            // after it are skipped, and the scan goes on from the next line within the same call.
            // Elsewhere an unquoted ';' ends the line before it, so "a=1;b=2" yields "a=1", and
            // the next call reads ";b=2" as a comment.
            if (i == lineStart + 1) {
                while (i < dataLen && (ch = data.at(i)) != '\n' && ch != '\r')
                    ++i;
                while (i < dataLen && isLineSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    // lineLen is 0 only when nothing but blanks and comments remained, so false ends the caller's
    // loop.
    return lineLen > 0;
}

QStringList IniSettingsText::valueTexts(const QByteArray &data, int from, int to, bool utf8, bool *isList)
{
    // Single-letter escapes paired with the characters they stand for; '"', '?', '\'' and '\\'
    // stand for themselves.
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList texts;
    QString current;
    bool list = false;
    bool inQuotes = false;
    bool quoted = false;    // the current text had quotes: its trailing blanks are its own
    bool chopAtEnd = true;  // a value that ends inside an escape keeps its trailing blanks
    int chopLimit = 0;      // blanks before this point came from escapes or quotes and stay
    int i = from;
    // Skips spaces and tabs and raises chopLimit to the end of current, so blanks already in
    // current are never chopped.
    auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
        chopLimit = current.size();
    };
    // Drops trailing spaces and tabs, but never below chopLimit: a raw "a   " becomes "a", while
    // "a\t" keeps its tab because the escape raised chopLimit past it.
    auto chopTrailingSpaces = [&] {
        int n = current.size();
        while (n > chopLimit && (current.at(n - 1) == QLatin1Char(' ') || current.at(n - 1) == QLatin1Char('\t')))
            --n;
        current.truncate(n);
    };
    // Digits of a numeric escape from i on, in the given base; false when they run to the end.
    auto numericEscape = [&](uint value, int base) {
        while (i < to) {
            const char c = data.at(i);
            const int digit = base == 16 ? hexValue(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
            if (digit < 0) {
                // Only the low 16 bits are kept: "\x1F600" gives U+F600.
                current += QChar(ushort(value & 0xffff));
                // Protects the escaped character from chopping, so a "\x20" at the end stays a
                // space.
                chopLimit = current.size();
                return true;
            }
            value = value * uint(base) + uint(digit);
            ++i;
        }
        // The digits ran to the end: the character is still appended, and false tells the caller
        // to keep the trailing blanks.
        current += QChar(ushort(value & 0xffff));
        return false;
    };
    skipSpaces();
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            ++i;
            // A lone backslash at the end adds nothing and keeps the trailing blanks.
            if (i >= to) {
                chopAtEnd = false;
                break;
            }
            const char escaped = data.at(i++);
            bool known = false;
            for (const auto &pair : kEscapes) {
                if (escaped == pair[0]) {
                    current += QLatin1Char(pair[1]);
                    known = true;
                    break;
                }
            }
            // A "\x" with no hex digit after it adds nothing, and the byte after it is read as
            // ordinary text.
            if (!known && escaped == 'x') {
                if (i >= to) {
                    chopAtEnd = false;
                    break;
                }
                if (hexValue(data.at(i)) >= 0) {
                    if (!numericEscape(0, 16)) {
                        chopAtEnd = false;
                        break;
                    }
                    continue;
                }
            } else if (!known && escaped >= '0' && escaped <= '7') {
                // An octal escape takes every octal digit that follows the first one: "\101" gives
                // 'A'.
                if (!numericEscape(uint(escaped - '0'), 8)) {
                    chopAtEnd = false;
                    break;
                }
                continue;
            } else if (!known && (escaped == '\n' || escaped == '\r')) {
                if (i < to) {
                    const char next = data.at(i);
                    if ((next == '\n' || next == '\r') && next != escaped)
                        ++i;
                }
            }
            // Any other escaped character is dropped.
            chopLimit = current.size();
        } else if (ch == '"') {
            // The quote characters themselves are dropped; quoted stays true for the element until
            // the next comma.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // After a closing quote, the blanks up to the next part are skipped: "\"a\"  ,b" gives
            // "a" and "b".
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            // A quoted element keeps its trailing blanks; an unquoted one loses them.
            if (!quoted)
                chopTrailingSpaces();
            // One unquoted comma makes the value a list: "a, b" gives ["a", "b"], and "a," gives
            // ["a", ""].
            list = true;
            texts.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // A plain run reaches up to the next backslash, quote or comma; a comma inside quotes
            // comes back here and starts a run. Each run is decoded on its own.
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            current += utf8 ? QString::fromUtf8(data.constData() + i, j - i)
                            : QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    // Trailing blanks go unless the last element was quoted or the value ended inside an escape.
    if (chopAtEnd && !quoted)
        chopTrailingSpaces();
    // The last element is always appended, so an empty value gives [""] with isList false.
    texts.append(current);
    if (isList)
        *isList = list;
    return texts;
}

bool IniSettingsText::parse(const QByteArray &text, QSettings::SettingsMap *map, QString *reason)
{
    map->clear();
    // The whole text is checked before any of it is parsed, and map is already empty when the
    // check refuses it.
    if (!SettingsFileCheck::isSafe(text, reason))
        return false;
    // A text that starts with these three bytes has them skipped and its plain runs decoded as
    // UTF-8; any other text is decoded as Latin-1.
    const bool utf8 = text.startsWith("\xEF\xBB\xBF");
    int pos = utf8 ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    QString group;  // with its trailing slash; empty for the General group
    QSettings::SettingsMap values;
    while (nextLine(text, pos, lineStart, lineLen, equalsPos)) {
        if (text.at(lineStart) == '[') {
            const int end = groupNameEnd(text, lineStart, lineLen);
            // The name lies between the '[' and its ']', trimmed; "[ab" with no ']' takes the rest
            // of the line.
            const QByteArray name = text.mid(lineStart + 1, end - lineStart - 1).trimmed();
            // "general" in any case means the General group, which has no prefix. "%general" names
            // a group called by the text after the '%', the form render writes for such a group.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = QLatin1String(name.constData() + 1) + QLatin1Char('/');
            else
                group = unescapedKey(name, 0, name.size()) + QLatin1Char('/');
            continue;
        }
        if (equalsPos < 0)
            continue;  // a comment or a line without a value
        // The key ends at the '=', less the blanks before it; nextLine already skipped its leading
        // blanks.
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
            --keyEnd;
        const QString key = group + unescapedKey(text, lineStart, keyEnd);
        bool isList = false;
        const QStringList texts = valueTexts(text, equalsPos + 1, lineStart + lineLen, utf8, &isList);
        QVariant value;
        // A value with an unquoted comma is read as a list; otherwise its single text is read.
        const bool ok = isList ? listToVariant(texts, &value, reason) : stringToVariant(texts.first(), &value, reason);
        // The first refused value ends the parse: map stays empty, and the key, cut to 64
        // characters, is added to the reason.
        if (!ok) {
            *reason = QStringLiteral("%1 (key %2)").arg(*reason, key.left(64));
            return false;
        }
        // A key that appears again later overwrites the earlier value.
        values.insert(key, value);
    }
    *map = values;
    return true;
}

bool IniSettingsText::render(const QSettings::SettingsMap &map, QByteArray *text, QString *reason)
{
    // By group name, the General group first; the keys of a group in the map's order, which is theirs.
    QMap<QString, QList<QPair<QString, QVariant>>> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Only the part before the first '/' is the group: "a/b/c" goes to group "a" with the key
        // "b/c", which is written "b\c". A key with no slash takes slash -1, so mid(0) keeps it
        // whole in the General group.
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        groups[group].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        QByteArray header;
        appendEscapedKey(group.key(), header);
        // The General group is written "General", and a group whose escaped name reads "general"
        // in any case is written "%General".
        if (header.isEmpty())
            header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "%General";
        // A blank line goes between groups, and none before the first.
        if (!out.isEmpty())
            out += '\n';
        out += '[' + header + "]\n";
        for (const auto &entry : group.value()) {
            appendEscapedKey(entry.first, out);
            out += '=';
            const QVariant &value = entry.second;
            // A string list, or a value list with other than one element, is written as
            // comma-separated elements. A one-element value list would read back as a single
            // value, so it goes whole through variantToString and is streamed as @Variant.
            if (value.userType() == QMetaType::QStringList
                || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1)) {
                const QVariantList elements = value.toList();
                // An empty list is written "@Invalid()", which reads back as an invalid value.
                if (elements.isEmpty())
                    out += "@Invalid()";
                for (int k = 0; k < elements.size(); ++k) {
                    // The blank after each comma is skipped again by valueTexts.
                    if (k != 0)
                        out += ", ";
                    appendEscapedString(variantToString(elements.at(k)), out);
                }
            } else {
                appendEscapedString(variantToString(value), out);
            }
            out += '\n';
        }
    }
    if (out.size() > SettingsFileCheck::kMaxFileSize) {
        *reason = QStringLiteral("it would be larger than %1 bytes (%2)")
                      .arg(SettingsFileCheck::kMaxFileSize)
                      .arg(out.size());
        return false;
    }
    QString why;
    // isSafe is the same check parse runs first, so a text that would be refused on reading is
    // never handed out.
    if (!SettingsFileCheck::isSafe(out, &why)) {
        *reason = QStringLiteral("it would not be read back: %1").arg(why);
        return false;
    }
    *text = out;
    return true;
}
