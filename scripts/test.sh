#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DZELKA_WERROR=ON
# Twice as many tests as cores: most of a test's time is spent waiting on timers, the emulated
# devices and the X server, so the cores would otherwise sit half idle.
ctest --test-dir build --output-on-failure -j "$(( 2 * $(nproc) ))"
