#!/usr/bin/env bash
# Runs a program under a private X server with a window manager (openbox), the
# way a pupil's desktop frames, maximises and restores its windows.
#   sous_openbox.sh <fenetres_x> <screen> <program> [arguments...]
# Its status is the program's. The program finds the screenshot folder, the
# window lister and the scratch home in its environment (KINOVEL_FENETRES_X).
set -u

FENETRES=$1
ECRAN=$2

# shellcheck source=e2e_commun.sh
. "$(dirname "$0")/e2e_commun.sh"
e2e_sous_xvfb "$ECRAN" "$@"
e2e_preparer
shift 2

command -v openbox >/dev/null || echec "openbox is not installed"
openbox --sm-disable >"$TEMP/openbox.log" 2>&1 &
OPENBOX=$!
e2e_finir_aussi() {
  kill "$OPENBOX" 2>/dev/null
  wait "$OPENBOX" 2>/dev/null
}
"$FENETRES" gestionnaire 60 || { cat "$TEMP/openbox.log" >&2; echec "the window manager did not start"; }

export KINOVEL_FENETRES_X="$FENETRES"
"$@"
statut=$?
exit "$statut"
