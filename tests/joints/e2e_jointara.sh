#!/usr/bin/env bash
# End-to-end runs of the real Jointara under a private X server.
#   e2e_jointara.sh <Jointara> <fenetres_x> <demarrer_aide> <output folder> instance|splash|aide|clip [<photographs>]
# instance: without an animation beside it, the window appears with no splash; a
#           second start ends at once, with no window of its own, the first staying;
#           closing the window ends the program.
# splash:   with "breath.swf" beside a copy of the program, the splash comes first.
# aide:     the graph editor's "Aide" button starts the installed Jointara.
# clip:     the photographs of the window taken on this X display, a clip playing
#           and looping among them (the test program given last).
set -u
JOINTARA=$1
FENETRES=$2
AIDE=$3
SORTIE=$4
SCENARIO=$5

# shellcheck source=../support/e2e_commun.sh
. "$(dirname "$0")/../support/e2e_commun.sh"
e2e_sous_xvfb 1280x1024x24 "$@"
e2e_preparer
# Jointara started by the graph editor is detached: found by its guard's holder.
e2e_finir_aussi() {
  local verrou="$XDG_RUNTIME_DIR/Jointara.lock" pid
  [ -f "$verrou" ] || return 0
  pid=$(head -n 1 "$verrou" 2>/dev/null)
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  return 0
}

FENETRE="Jointara : C'est quelle liaison ?"
SPLASH="ouverture"

case "$SCENARIO" in
instance)
  "$JOINTARA" & premier=$!; PIDS+=("$premier")
  "$FENETRES" attendre "$FENETRE" 60 || echec "no Jointara window"
  "$FENETRES" liste | grep -q "$SPLASH" && echec "a splash without an animation beside Jointara"
  import -window root "$SORTIE/e2e_jointara.png" || echec "no screenshot"
  avant=$(ms)
  "$JOINTARA" & second=$!; PIDS+=("$second")
  attendre_fin "$second" 60 || echec "the second Jointara is still running"
  [ "$STATUT" -eq 0 ] || echec "the second Jointara ended with status $STATUT"
  echo "second start ended after $(( $(ms) - avant )) ms"
  kill -0 "$premier" 2>/dev/null || echec "the first Jointara did not survive the second start"
  [ "$("$FENETRES" liste | grep -c "$FENETRE")" -eq 1 ] || echec "not exactly one Jointara window"
  "$FENETRES" fermer "$FENETRE" 30 || echec "could not ask the window to close"
  attendre_fin "$premier" 30 || echec "Jointara still runs after its window closed"
  [ "$STATUT" -eq 0 ] || echec "Jointara ended with status $STATUT"
  ;;
splash)
  copie="$TEMP/Jointara"
  mkdir -p "$copie"
  cp "$JOINTARA" "$copie/Jointara"
  # A copy, not a link: content reached through a link leading out of the
  # program's folder counts as missing.
  cp -R "$(dirname "$JOINTARA")/ressource" "$copie/ressource"
  cp "$(dirname "$(dirname "$JOINTARA")")/breath.swf" "$copie/breath.swf" || echec "no animation to copy"
  "$copie/Jointara" & premier=$!; PIDS+=("$premier")
  "$FENETRES" attendre "$SPLASH" 60 || echec "no splash beside the animation"
  "$FENETRES" attendre "$FENETRE" 60 || echec "no Jointara window after the splash"
  "$FENETRES" absente "$SPLASH" 10 || echec "the splash stays beside the window"
  "$FENETRES" fermer "$FENETRE" 30 || echec "could not ask the window to close"
  attendre_fin "$premier" 30 || echec "Jointara still runs after its window closed"
  ;;
aide)
  "$AIDE" "$(dirname "$(dirname "$JOINTARA")")/" || echec "the graph editor could not press Aide"
  "$FENETRES" attendre "$FENETRE" 60 || echec "Aide did not start Jointara"
  import -window root "$SORTIE/e2e_jointara_aide.png" || echec "no screenshot"
  "$FENETRES" fermer "$FENETRE" 30 || echec "could not ask the window to close"
  ;;
clip)
  "${6:?the photographs program}" || echec "the photographs under X failed"
  ;;
*)
  echo "unknown scenario $SCENARIO" >&2
  exit 2
  ;;
esac
echo "OK $SCENARIO"
