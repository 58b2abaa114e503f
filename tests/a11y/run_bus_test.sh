#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bus_test.py with the system's python3, where Debian installs python3-pyatspi (a python3 earlier on
# PATH, such as a pyenv one, has no pyatspi). Status 77 (skipped) where there is no system python3.
#   run_bus_test.sh --program <built game> [--strict] [--dump]
if [ ! -x /usr/bin/python3 ]; then
  echo "SKIPPED: the accessibility bus cannot start here: missing /usr/bin/python3"
  exit 77
fi
exec /usr/bin/python3 "$(dirname "$0")/bus_test.py" "$@"
