// SPDX-License-Identifier: GPL-3.0-or-later
#include "OperationMenuStyle.h"

#include "ThemeStyleSheets.h"

// Builds a QLabel style sheet for a menu entry: bold 12pt text in the given family, with separate
// backgrounds for normal, hover and pressed states.
QString operationMenuStyleSheet(const QString &text, const QString &background, const QString &hover,
                                const QString &pressed, const QString &fontFamily)
{
    // The four colours go through stylesheets::colour before substitution; the family, %5, goes in
    // as given.
    return QStringLiteral("QLabel{\n\tcolor: %1;\n\tfont: bold 12pt \"%5\";\n"
                          "\tbackground-color: %2;\n}\n"
                          "QLabel:hover{\n\tbackground-color: %3;\n}\n"
                          "QLabel:pressed{\n\tbackground-color: %4;\n}")
        .arg(stylesheets::colour(text), stylesheets::colour(background), stylesheets::colour(hover),
             stylesheets::colour(pressed), fontFamily);
}
