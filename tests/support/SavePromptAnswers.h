// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the device page's "save the current lighting?" question each time it shows in a window,
// with the button named, and counts the showings.

#include "DTipInfoDia.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

class SavePromptAnswers : public QObject
{
public:
    explicit SavePromptAnswers(QWidget *window, const QString &answer = QStringLiteral("pushButton_Close"))
        : button(answer)
        , m_window(window)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &SavePromptAnswers::answer);
        m_timer.start();
    }
    // pushButton_Close, pushButton_SaveChanged or pushButton_Discard.
    QString button;
    int shown = 0;

private:
    void answer()
    {
        if (!m_window)
            return;
        for (DTipInfoDia *dialog : m_window->findChildren<DTipInfoDia *>()) {
            if (!dialog->isVisible())
                continue;
            ++shown;
            if (auto *target = dialog->findChild<QPushButton *>(button))
                target->click();
            return;
        }
    }

    QPointer<QWidget> m_window;
    QTimer m_timer;
};
