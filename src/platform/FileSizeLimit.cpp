// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"

#include <csignal>

namespace {

void onFileSizeSignal(int) {}

}  // namespace

bool FileSizeLimit::failWritesPastIt()
{
    struct sigaction action {
    };
    action.sa_handler = onFileSizeSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets other calls that the signal interrupts go on; the write past the limit still
    // fails with EFBIG.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}
