// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListRowLook.h"

#include "ThemeStyleSheets.h"

// Builds the plain row's sheet: every side's border is dropped except a 1px bottom line, and
// hovering fills the row. For frameName "row1", both %1 become "QFrame#row1". Both colours pass
// through stylesheets::colour.
QString ListRowLook::normalFrame(const QString &frameName, const QString &border, const QString &hover)
{
    const QString selector = QStringLiteral("QFrame#") + frameName;
    return QStringLiteral("%1{ border: none; border-bottom: 1px solid %2;} %1:hover{\tbackground-color: %3; }")
        .arg(selector, stylesheets::colour(border), stylesheets::colour(hover));
}

// Same border as normalFrame, but the fill colour is always set and there is no hover rule, so the
// selected row does not change under the pointer.
QString ListRowLook::selectedFrame(const QString &frameName, const QString &border, const QString &selected)
{
    const QString selector = QStringLiteral("QFrame#") + frameName;
    return QStringLiteral("%1{ border: none; border-bottom: 1px solid %2;} %1{background-color: %3; }")
        .arg(selector, stylesheets::colour(border), stylesheets::colour(selected));
}

// The family is set inside double quotes, so names with spaces stay one font name.
QString ListRowLook::nameLabel(const QString &labelName, const QString &colour, const QString &family)
{
    return QStringLiteral("QLabel#%1{ color: %2; font: bold 10pt \"%3\"; }")
        .arg(labelName, stylesheets::colour(colour), family);
}
