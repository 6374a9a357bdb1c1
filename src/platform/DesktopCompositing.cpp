// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopCompositing.h"

#include "LogCategories.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

#include <mutex>

namespace {

std::optional<bool> g_override;

// One connection of our own for the question and the manager's selection, both made at the
// first question and kept: a compositing manager can start or stop at any time, so the
// selection's owner is asked each time (one round trip).
struct Question {
    Display *display = nullptr;
    Atom selection = None;
};

const Question &question()
{
    static Question asked;
    static std::once_flag opened;
    std::call_once(opened, [] {
        asked.display = XOpenDisplay(nullptr);
        if (!asked.display) {
            qCWarning(lcPlatform) << "the X display cannot be opened to ask for a compositing manager";
            return;
        }
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(asked.display));
        asked.selection = XInternAtom(asked.display, name.constData(), False);
    });
    return asked;
}

}  // namespace

namespace desktopcompositing {

bool isRunning()
{
    if (g_override)
        return *g_override;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const Question &asked = question();
    if (!asked.display)
        return true;  // nothing known: draw as before
    return XGetSelectionOwner(asked.display, asked.selection) != None;
}

void setOverride(std::optional<bool> running)
{
    g_override = running;
}

}  // namespace desktopcompositing
