// SPDX-License-Identifier: GPL-3.0-or-later
// zelka-demo: the program with simulated devices in place of real ones, so that it can be seen
// and tried without a keyboard or mouse of the family. One keyboard and the mouse are plugged in
// before the program starts. Its own executable name keeps its application-data folder, its
// single-instance lock and its local socket apart from the real program's, and it never
// registers auto start. It offers synthetic firmware images of its own bytes (never real
// firmware) one version above its devices.
//
// With ZELKA_DEMO_QUIT_WHEN_SHOWN set in the environment it prints "shown" once the main window
// is first shown and quits: the start-up benchmark times that. With ZELKA_DEMO_NO_UPDATE set it
// offers no firmware images: its devices are then up to date, as a user's usually are, and no
// update window opens on a first start (the idle benchmark measures such a start). With
// ZELKA_DEMO_OPEN_KEYBOARD set it opens the keyboard's device page from its card on the home page
// once the keyboard is linked, as a click there does, and prints "keyboard page" when the page
// shows it (the idle benchmark measures the page in its key-assignment look).
//
// Keys typed in the program's windows are pressed on the simulated keyboard (DemoWindow).

#include "DAppllication.h"
#include "DDevicePage.h"
#include "DemoWindow.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "Emulator.h"
#include "FileSizeLimit.h"
#include "FirstShowAction.h"
#include "InputHookFactory.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

#include <memory>

namespace {

// Opens the keyboard's device page as a click on its home-page card does, once the page has
// linked it, and prints "keyboard page" when the page shows it. Looks every 50 ms until then,
// for at most 30 s; nothing of it runs afterwards.
void openKeyboardPage(QWidget *window, const QString &keyboardPath)
{
    auto *timer = new QTimer(window);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, keyboardPath, tries = 0]() mutable {
        if (++tries > 600) {
            std::fputs("zelka-demo: the keyboard's page did not open\n", stderr);
            timer->deleteLater();
            return;
        }
        auto *page = window->findChild<DDevicePage *>();
        auto *home = window->findChild<DHomePage *>();
        if (!page || !home || !page->linkedHidPaths().contains(keyboardPath))
            return;
        if (page->currentHidPath() != keyboardPath) {
            emit home->sigHomePage(keyboardPath);
            return;
        }
        if (page->profileXmlPath().isEmpty())
            return;
        std::puts("keyboard page");
        std::fflush(stdout);
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace

int main(int argc, char *argv[])
{
    // A file size limit makes a save fail as a full disk does, instead of ending the program.
    FileSizeLimit::failWritesPastIt();
    InputHookFactory::preferX11Platform(argc, argv);
    const emu::DeviceId keyboard = emu::plug(emu::keyboardSpec(QStringLiteral("ZK87A")));
    emu::plug(emu::mouseSpec(QStringLiteral("ZM1")));

    return DAppllication::runProgram(argc, argv, [keyboard] {
        qApp->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
        DMainWidget::StartOptions options = demo::startOptions();
        // Synthetic images one version above the demo's devices, so the update can be tried.
        if (!qEnvironmentVariableIsSet("ZELKA_DEMO_NO_UPDATE"))
            options.firmwareImageFolder = QStringLiteral(":/demo/UpdateHex/");
        DMainWidget *window = demo::makeWindow(options);
        if (qEnvironmentVariableIsSet("ZELKA_DEMO_QUIT_WHEN_SHOWN"))
            new FirstShowAction(window, [] {
                std::puts("shown");
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            });
        if (qEnvironmentVariableIsSet("ZELKA_DEMO_OPEN_KEYBOARD"))
            openKeyboardPage(window, emu::configurationPath(keyboard));
        return window;
    });
}
