#!/bin/bash
# Runs one Windows program under Wine in a prefix of its own, with the
# program's arguments, and answers its exit status:
#   run_in_wine.sh PROGRAM.exe [ARGUMENT...]
# Standard input is not passed on (the programs run here read none).
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh"
program=$1
shift
status=0
"$KOVIRA_WINE" "$program" "$@" </dev/null || status=$?
exit "$status"
