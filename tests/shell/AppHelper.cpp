// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry road with a plain window in place of the main window, for tests that
// start it as separate processes. It reports on its standard output, one line each:
//   "text <Login in the loaded language>"   once, when the window is created
//   "font <family shown>|<stand-in's family>" once, the window's font and the one the program's
//                                           family stands for on Linux
//   "window visible=<0|1> minimized=<0|1>"  whenever the window's state changes
//   "box <title>|<text>"                    for a message box, which it then closes (also one
//                                           shown before any window, or by a copy that has none)
//   "buttons <text>|<text>..."              right after it, the texts of the box's buttons
// Environment: HELPER_QUIT_MS ends the event loop after that many milliseconds;
// HELPER_CRASH=segv crashes once the window exists; HELPER_TRAY=0 plays a desktop without a tray host.

#include "DAppllication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QWidget *createWindow()
{
    auto *window = new QWidget;
    window->resize(320, 200);
    window->setProperty("trayAvailable", qgetenv("HELPER_TRAY") != "0");
    report(QStringLiteral("text ") + QCoreApplication::translate("DLoginWidget", "Login"));
    report(
        QStringLiteral("font %1|%2")
            .arg(QFontInfo(window->font()).family(), QFontInfo(QFont(QStringLiteral("WenQuanYi Micro Hei"))).family()));

    auto *probe = new QTimer(window);
    auto lastState = std::make_shared<QString>();
    QObject::connect(probe, &QTimer::timeout, window, [window, lastState] {
        const QString state = QStringLiteral("window visible=%1 minimized=%2")
                                  .arg(int(window->isVisible()))
                                  .arg(int(window->isMinimized()));
        if (state != *lastState) {
            *lastState = state;
            report(state);
        }
    });
    probe->start(20);

    const int quitMs = qEnvironmentVariableIntValue("HELPER_QUIT_MS");
    if (quitMs > 0) {
        // Not while a message box runs a loop of its own (the crash notice, before the program's
        // loop has begun): the quit would end that loop only, and the program's would then run on
        // for good. Looked at again until the box has been answered.
        auto *quit = new QTimer(window);
        QObject::connect(quit, &QTimer::timeout, qApp, [quit] {
            if (QApplication::activeModalWidget()) {
                quit->setInterval(20);
                return;
            }
            QCoreApplication::quit();
        });
        quit->start(quitMs);
    }
    if (qgetenv("HELPER_CRASH") == "segv") {
        QTimer::singleShot(50, [] {
            auto *nowhere = reinterpret_cast<volatile int *>(uintptr_t(std::strtoul("8", nullptr, 10)));
            *nowhere = 1;
        });
    }
    return window;
}

// From the application object's start: a message box may come before the window, or without one.
void watchMessageBoxes()
{
    auto *probe = new QTimer(qApp);
    QObject::connect(probe, &QTimer::timeout, qApp, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            report(QStringLiteral("box %1|%2").arg(box->windowTitle(), box->text()));
            QStringList buttons;
            for (const QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            report(QStringLiteral("buttons ") + buttons.join(QLatin1Char('|')));
            box->done(0);
        }
    });
    probe->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchMessageBoxes)

int main(int argc, char *argv[])
{
    return DAppllication::runProgram(argc, argv, createWindow);
}
