// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the user gives things (profiles, macros, on-board configurations) and the names taken
// from files made elsewhere, as they are stored and shown. What could make a name look like another
// one or break it over lines goes: control characters (C0, DEL and C1), line and paragraph separators,
// and the bidirectional embeddings, overrides and isolates ("Fire<U+202E>lmx.exe" shows as
// "Fireexe.xml"). The joiners stay (U+200C and U+200D: Persian, Indic scripts and emoji sequences
// need them), and so do the other invisible marks; a name made of nothing visible counts as empty.

#include <QString>

class NameText
{
public:
    static QString cleaned(const QString &name);
    // True when nothing of the text shows: empty, or only blanks and invisible characters.
    static bool isBlank(const QString &text);
    // The text without its bidirectional embeddings, overrides and isolates alone.
    static QString withoutDirectionControls(const QString &text);
    // A text a key types as stored: without control characters except tab and line feed.
    static QString typedText(const QString &text);
};
