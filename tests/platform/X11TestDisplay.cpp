// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11TestDisplay.h"

#include <X11/Xlib.h>
// After Xlib, which they build on.
#include <X11/XKBlib.h>

#include <string>

// Opens the display that the DISPLAY environment variable names; a failed open leaves null, which
// isOpen reports.
X11TestDisplay::X11TestDisplay()
    : m_display(XOpenDisplay(nullptr))
{
}

X11TestDisplay::~X11TestDisplay()
{
    // Only a connection that opened is closed.
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11TestDisplay::capsLocked() const
{
    XkbStateRec state;
    // A failure to read the state reads as not locked.
    if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
        return false;
    return state.locked_mods & LockMask;
}

bool X11TestDisplay::setAutoRepeat(int delayMs, int intervalMs)
{
    // Core auto-repeat and the XKB repeat control are both turned on before the rate is set, so
    // that keys repeat at all.
    XAutoRepeatOn(m_display);
    XkbChangeEnabledControls(m_display, XkbUseCoreKbd, XkbRepeatKeysMask, XkbRepeatKeysMask);
    const bool ok = XkbSetAutoRepeatRate(m_display, XkbUseCoreKbd, unsigned(delayMs), unsigned(intervalMs));
    // Waits until the server has handled the requests before the result is returned.
    XSync(m_display, False);
    return ok;
}

bool X11TestDisplay::grabKeyboard()
{
    const int result =
        XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(m_display, False);
    return result == GrabSuccess;
}

void X11TestDisplay::ungrabKeyboard()
{
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);
}

bool X11TestDisplay::claimCompositingManager()
{
    // The selection's name carries the screen number, e.g. _NET_WM_CM_S0 for screen 0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(m_display));
    const Atom selection = XInternAtom(m_display, name.c_str(), False);
    // An unmapped 1x1 window that only serves as the owner and lasts as long as the connection.
    const Window owner = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_display, selection, owner, CurrentTime);
    XSync(m_display, False);
    // Reading the owner back tells whether the claim held.
    return XGetSelectionOwner(m_display, selection) == owner;
}
