// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop blends a window's transparent pixels with what lies below it. On an X
// server that holds only while a compositing manager runs (it owns the _NET_WM_CM_S<screen>
// selection); without one a translucent window's clear pixels show black. Other platforms
// (Wayland, offscreen) always blend.

#include <optional>

namespace desktopcompositing {

bool isRunning();

// Tests stand a fixed answer in for the desktop's; std::nullopt asks the desktop again.
void setOverride(std::optional<bool> running);

}  // namespace desktopcompositing
