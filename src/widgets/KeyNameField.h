// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit that shows a key's name or a key combination the user entered by pressing or
// clicking keys, never by typing: its longest text is the one it shows, so no typed character can
// join it, and whatever it shows, it shows whole (a limit left from a shorter name would cut the
// next: "Tab" as "T").

#include <QString>

class QLineEdit;

class KeyNameField
{
public:
    static void show(QLineEdit *field, const QString &text);
};
