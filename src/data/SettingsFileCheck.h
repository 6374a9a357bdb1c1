// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looks at the text of an INI settings file, split as the settings reader (IniSettingsText) and
// Qt's own INI reader split it, before anything is built from it.
//
// A value written as "@Variant(...)" or "@DateTime(...)" is turned into a QVariant by streaming
// the bytes between the brackets. A container there reserves room for the number of elements the
// bytes claim, so a list that claims 0x7fffffff elements throws std::bad_alloc out of the reader
// and ends the program. Each such value is walked here without allocating: a count must be backed
// by the bytes that follow it, and only the value types the walk knows are let through (the
// program itself writes plain text, numbers and booleans, never a streamed value).
//
// Every pass over the text is linear in its size.

#include <QByteArray>
#include <QString>

class SettingsFileCheck
{
public:
    // The most a settings file may hold; the program's own is a few hundred bytes.
    static constexpr int kMaxFileSize = 1024 * 1024;
    // The most the keys may add up to, each with the name of its group: the reader builds every key
    // whole, so one long group name over many keys would take time and memory in the square of the
    // text's size.
    static constexpr qint64 kMaxKeysLength = 4 * qint64(kMaxFileSize);

    // True when Qt's reader can take the text safely; otherwise false and reason says why in a few words.
    static bool isSafe(const QByteArray &text, QString *reason);

    // The same for one value as the file's reader unescapes it: true unless it is a streamed value
    // ("@Variant(...)", "@DateTime(...)") the walk refuses.
    static bool isSafeValue(const QString &value, QString *reason);
};
