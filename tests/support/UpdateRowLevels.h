// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each caption of an update window's row against its value: the rows where their middles are more
// than a pixel apart, as "caption (text) N px above or below its value". Empty when all are level.

#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QStringList captionsOffLevel(const QWidget *row)
{
    // caption, value
    const char *const pairs[][2] = {{"label", "label_HidLikeName"},
                                    {"label_2", "label_OldVer"},
                                    {"label_3", "label_ProgressNum"},
                                    {"label_3", "progressBar"},
                                    {"label_5", "label_NewVer"}};
    QStringList apart;
    for (const auto &pair : pairs) {
        const QLabel *caption = row->findChild<QLabel *>(QLatin1String(pair[0]));
        const QWidget *value = row->findChild<QWidget *>(QLatin1String(pair[1]));
        if (!caption || !value) {
            apart << QStringLiteral("%1 or %2 is missing").arg(QLatin1String(pair[0]), QLatin1String(pair[1]));
            continue;
        }
        const int off =
            caption->mapTo(row, caption->rect().center()).y() - value->mapTo(row, value->rect().center()).y();
        if (qAbs(off) > 1)
            apart << QStringLiteral("%1 (%2) %3 px above or below its value %4")
                         .arg(QLatin1String(pair[0]), caption->text())
                         .arg(off)
                         .arg(QLatin1String(pair[1]));
    }
    return apart;
}
