// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of an INI settings file as Qt's own INI format writes and reads it: groups in
// brackets, escaped keys ("/" inside a group's key as "\", other characters as %XX or %UXXXX),
// values escaped and quoted, comma-separated lists, and the "@"-forms of typed values
// (@ByteArray, @String, @Variant, @DateTime, @Rect, @Size, @Point, @Invalid). Files Qt wrote read
// the same here, and what is written here reads the same in Qt.
//
// Parsing checks before it builds: a file that fails SettingsFileCheck yields nothing, and no
// streamed value is decoded that has not been walked first.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

class IniSettingsText
{
public:
    // The keys ("group/key"; a key of the General group alone) and values of the text. False, with
    // an empty map and the reason in a few words, when the text fails the check.
    static bool parse(const QByteArray &text, QSettings::SettingsMap *map, QString *reason);

    // The text for the keys and values, groups in the order of their names. False, with the
    // reason in a few words, when the text would not pass the check the next reading makes (too
    // large, or a value whose stream the check refuses): nothing is to be written then.
    static bool render(const QSettings::SettingsMap &map, QByteArray *text, QString *reason);

    // ---- The pieces the check shares ----

    // One logical line from pos on, as Qt's reader splits the text: a line goes on inside quotes and
    // after a backslash; a ';' at the start of a line makes it a comment. False at the end.
    static bool nextLine(const QByteArray &data, int &pos, int &lineStart, int &lineLen, int &equalsPos);

    // Where the name of the group on a line that starts with '[' ends: at its ']', or at the end
    // of the line when it has none.
    static int groupNameEnd(const QByteArray &data, int lineStart, int lineLen);

    // The value between from and to, unescaped: one text, or the elements of a list when an
    // unquoted comma splits it (isList). Plain runs are Latin-1, or UTF-8 when utf8 is set.
    static QStringList valueTexts(const QByteArray &data, int from, int to, bool utf8, bool *isList = nullptr);
};
