// SPDX-License-Identifier: GPL-3.0-or-later
#include "DAppllication.h"
#include "DMainWidget.h"
#include "FileSizeLimit.h"
#include "InputHookFactory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A file size limit makes a save fail as a full disk does, instead of ending the program.
    FileSizeLimit::failWritesPastIt();
    InputHookFactory::preferX11Platform(argc, argv);
    return DAppllication::runProgram(argc, argv, [] {
        // Frames draw no outline of the platform style unless their own style sheet gives one.
        qApp->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
        return new DMainWidget();
    });
}
