// SPDX-License-Identifier: GPL-3.0-or-later
#include "MacroImportFile.h"

#include "LogCategories.h"
#include "NameText.h"
#include "RecordText.h"
#include "xmlInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

// Delays are clamped to this range in cleaned: a delay of 70000 becomes 65535, and -3 becomes 0.
constexpr int kMaxDelay = 65535;
// macroName passes the name through a field one char larger than this, so that there is room for
// the terminator.
constexpr int kNameBytes = 63;

bool isMark(const QByteArray &mark)
{
    // The pattern needs exactly sixteen characters from 0-9 and a-f. An uppercase mark, or one of
    // seventeen characters, fails the match, so cleaned gives that event a fresh mark.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{16}$"));
    return pattern.match(QString::fromLatin1(mark)).hasMatch();
}

// The button or key a step belongs to: a mouse release counts as its button's press.
QByteArray pairKey(const MacroEventInfo &step)
{
    const QByteArray type = recordText(step.type);
    QByteArray code = recordText(step.keyCode);
    // Each listed release code is its press plus one, so subtracting one gives it the press's key:
    // mouse/517 becomes mouse/516, which matches the down it closes.
    if (type == "mouse" && (code == "514" || code == "517" || code == "520"))
        code = QByteArray::number(code.toInt() - 1);
    return type + '/' + code;
}

}  // namespace

bool MacroImportFile::read(xmlInterface &store, const QString &path, int maxEvents, qint64 maxBytes)
{
    // Cleared first, so after any refusal events() is empty and holds no steps from an earlier
    // file.
    m_events.clear();
    const QFileInfo info(path);
    // The size is checked before anything is parsed, so an oversized file never reaches the store.
    if (!info.isFile() || info.size() > maxBytes) {
        qCWarning(lcMacro) << "Import refused: not a regular file of at most" << maxBytes << "bytes:" << path;
        return false;
    }
    const QByteArray encoded = QFile::encodeName(path);
    if (store.rootElementName(encoded.constData()) != QLatin1String("Parameters")) {
        qCWarning(lcMacro) << "Import refused: no macro file (unreadable, or its root is not Parameters):" << path;
        return false;
    }
    QList<IndexNameInfo> macros;
    store.getMacroList(encoded.constData(), &macros);
    if (macros.isEmpty()) {
        qCWarning(lcMacro) << "Import refused: the file holds no macro:" << path;
        return false;
    }
    QList<MacroEventInfo> events;
    // Only the list's last entry is read; any other macro in the file is ignored.
    store.getMacroItems(encoded.constData(), macros.last().index, &events);
    // The count is checked only after every item has been read. With maxEvents + 1 events the
    // result is false and m_events stays empty.
    if (events.size() > maxEvents) {
        qCWarning(lcMacro) << "Import refused:" << events.size() << "events, more than" << maxEvents << ":" << path;
        return false;
    }
    m_events = events;
    return true;
}

bool MacroImportFile::isKnownEvent(const MacroEventInfo &event)
{
    const QByteArray type = recordText(event.type);
    const QByteArray code = recordText(event.keyCode);
    const QByteArray direction = recordText(event.operateExplain);
    if (direction != "down" && direction != "up")
        return false;
    // At most five digits keeps toInt well within int, with 99999 as the largest. Text such as
    // "+1" or " 1" is stopped by the digit loop below.
    if (code.isEmpty() || code.size() > 5)
        return false;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return false;
    }
    const int number = code.toInt();
    if (type == "key") {
        if (number < 1 || number > 255)
            return false;
    } else if (type == "mouse") {
        const bool down = number == 513 || number == 516 || number == 519;
        const bool up = number == 514 || number == 517 || number == 520;
        // A mouse code must agree with its direction: 513 with "up" is refused, and so is 515 with
        // either direction.
        if (!(down && direction == "down") && !(up && direction == "up"))
            return false;
    } else {
        return false;
    }
    const QString name = QString::fromUtf8(recordText(event.codeName));
    // The name passes only when cleaning removes nothing. A name that holds U+202E is refused, not
    // repaired.
    return NameText::cleaned(name) == name;
}

QList<MacroEventInfo> MacroImportFile::cleaned(QList<MacroEventInfo> events, const std::function<QString()> &newMark)
{
    const int before = events.size();
    events.erase(
        std::remove_if(events.begin(), events.end(), [](const MacroEventInfo &event) { return !isKnownEvent(event); }),
        events.end());
    if (events.size() != before)
        qCWarning(lcMacro) << "Import: dropped" << before - events.size()
                           << "events of unknown type, code or direction";

    // Marks are counted after the drop, so an event that was dropped no longer counts toward a
    // mark's bearers.
    QHash<QByteArray, int> bearers;
    for (const MacroEventInfo &step : events)
        ++bearers[recordText(step.mark)];

    QVector<bool> fresh(events.size());
    for (int i = 0; i < events.size(); ++i) {
        MacroEventInfo &step = events[i];
        bool ok = false;
        const qlonglong delay = recordText(step.delay).trimmed().toLongLong(&ok);
        // Text that is not a whole number, or that overflows 64 bits, becomes 0. Because of the
        // trim, " 250 " is read as 250.
        setRecordText(step.delay, QByteArray::number(ok ? qBound<qlonglong>(0, delay, kMaxDelay) : 0));
        const QByteArray mark = recordText(step.mark);
        // A mark borne by three or more events cannot be a single down/up pair, so each of its
        // bearers is renewed. A valid mark borne once or twice is kept.
        fresh[i] = !isMark(mark) || bearers.value(mark) > 2;
    }
    for (int i = 0; i < events.size(); ++i) {
        if (!fresh[i])
            continue;
        fresh[i] = false;
        const QByteArray mark = newMark().toLatin1();
        setRecordText(events[i].mark, mark);
        if (recordText(events[i].operateExplain) != "down")
            continue;
        const QByteArray key = pairKey(events[i]);
        // Only a later event that is still fresh can be paired. Example: a fresh key/65 down at
        // position 0 and a fresh key/65 up at position 3 share the mark drawn at 0, and position 3
        // draws no mark of its own.
        for (int j = i + 1; j < events.size(); ++j) {
            if (fresh[j] && recordText(events[j].operateExplain) == "up" && pairKey(events[j]) == key) {
                fresh[j] = false;
                setRecordText(events[j].mark, mark);
                break;
            }
        }
    }
    return events;
}

QString MacroImportFile::macroName(const QString &fileName)
{
    // Only the text before the first dot is kept: "fire.v2.xml" gives "fire".
    const QString name = NameText::cleaned(fileName.section(QLatin1Char('.'), 0, 0));
    char field[kNameBytes + 1];
    // The name is written into a kNameBytes + 1 field and read back, so it keeps only what a
    // stored name field would keep.
    setRecordText(field, name.toUtf8());
    const QString fitted = QString::fromUtf8(recordText(field));
    if (NameText::isBlank(fitted))
        return QString();
    return fitted;
}

bool MacroImportFile::nextIndex(const QList<IndexNameInfo> &macros, int *index)
{
    // Starting at 0 means an empty list, or one with only negative or non-numeric indexes, yields
    // index 1.
    qlonglong highest = 0;
    for (const IndexNameInfo &macro : macros) {
        const QByteArray text = recordText(macro.index).trimmed();
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        if (ok) {
            highest = qMax(highest, value);
        } else if (!text.isEmpty()
                   && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // Digits beyond 64 bits are still a number beyond every index.
            highest = LLONG_MAX;
        }
    }
    // highest + 1 must still fit in int: 2147483646 gives 2147483647, while 2147483647 itself is
    // refused.
    if (highest >= INT_MAX) {
        qCWarning(lcMacro) << "Import refused: the library's highest macro index" << highest << "cannot grow";
        return false;
    }
    *index = int(highest + 1);
    return true;
}
