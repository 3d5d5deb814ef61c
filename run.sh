#!/usr/bin/env bash
# Installs what the program needs, builds it, stages the program folder at
# build/tarvisto and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
# The embedded browser cannot use its sandbox when run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cd build/tarvisto
exec ./tarvisto "$@"
