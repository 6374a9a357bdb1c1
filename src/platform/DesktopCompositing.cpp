// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopCompositing.h"

#include "LogCategories.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

#include <mutex>

namespace {

std::optional<bool> g_override;

// One connection of our own for the question, opened at the first one and kept: a compositing
// manager can start or stop at any time, so the selection's owner is asked each time.
Display *ownDisplay()
{
    static Display *display = nullptr;
    static std::once_flag opened;
    std::call_once(opened, [] {
        display = XOpenDisplay(nullptr);
        if (!display)
            qCWarning(lcPlatform) << "the X display cannot be opened to ask for a compositing manager";
    });
    return display;
}

}  // namespace

namespace desktopcompositing {

bool isRunning()
{
    if (g_override)
        return *g_override;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    Display *display = ownDisplay();
    if (!display)
        return true;  // nothing known: draw as before
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

void setOverride(std::optional<bool> running)
{
    g_override = running;
}

}  // namespace desktopcompositing
