// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One table of names for every road a name takes into a file (a rename, an import, an export's
// file name): what the user typed or the file held, and what is stored. An empty `stored` means the
// name is refused as empty. The names hold no '.', '/' or outer blanks, so a file name can carry them.

#include <QString>
#include <QtTest>

namespace namecases {

inline void addColumns()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
}

inline void addRows()
{
    const QString persian = QString::fromUtf8("\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85");
    const QString family =
        QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    QTest::newRow("zero width non-joiner kept") << persian << persian;
    QTest::newRow("zero width joiner kept") << family << family;
    QTest::newRow("right-to-left override") << QStringLiteral("Fire\u202Elmx") << QStringLiteral("Firelmx");
    QTest::newRow("embeddings and isolates")
        << QStringLiteral("\u2067A\u2069\u202AB\u202C\u202BC\u202D\u2066\u2068") << QStringLiteral("ABC");
    QTest::newRow("escape, delete and C1") << QStringLiteral("A\x1B[2JB\x7F\u0085C\u009B") << QStringLiteral("A[2JBC");
    QTest::newRow("line breaks") << QStringLiteral("A\nB\rC\u2028D\u2029") << QStringLiteral("ABCD");
    QTest::newRow("zero width space between letters kept") << QStringLiteral("A\u200BB") << QStringLiteral("A\u200BB");
    QTest::newRow("only zero width space and mark") << QStringLiteral("\u200B\u200E") << QString();
    QTest::newRow("only direction controls") << QStringLiteral("\u202E\u2066") << QString();
    QTest::newRow("only controls") << QStringLiteral("\x1B\t\x01") << QString();
    QTest::newRow("only blanks and invisible marks") << QStringLiteral("\u00A0\u200B\uFEFF\uFE0F") << QString();
}

}  // namespace namecases
