#!/usr/bin/env bash
# End-to-end runs of the real Kinovel under a private X server.
#   e2e_kinovel.sh <Kinovel> <fenetres_x> <output folder> instance|profondeur
# instance:   a second start ends at once while the first runs; the splash gives
#             way to the main window after about five seconds; a guard left by a
#             killed process does not block the next start; closing the main
#             window ends the program.
# profondeur: on a 16-bit screen the depth message is shown after the splash, the
#             main window never, and the program ends once the message is answered.
# Every wait has its timeout; every process started here is ended here. The timeouts
# are generous and no check measures a start-up from outside: on a loaded machine
# (the whole suite in parallel on two cores) a start can take many seconds.
# Only the splash's own length is bounded, from when it is first seen.
set -u

KINOVEL=$1
FENETRES=$2
SORTIE=$3
SCENARIO=$4

# shellcheck source=../support/e2e_commun.sh
. "$(dirname "$0")/../support/e2e_commun.sh"
ecran="1280x1024x24"
[ "$SCENARIO" = profondeur ] && ecran="800x600x16"
e2e_sous_xvfb "$ecran" "$@"
e2e_preparer

SPLASH="ouverture"
PRINCIPALE="Du plan technique au sch"

case "$SCENARIO" in
instance)
  debut=$(ms)
  "$KINOVEL" & premier=$!; PIDS+=("$premier")
  "$FENETRES" attendre "$SPLASH" 60 || echec "no splash window"
  vu=$(ms)
  import -window root "$SORTIE/e2e_splash.png" || echec "no screenshot of the splash"

  # A second start while the first runs ends at once, without any window.
  avant=$(ms)
  "$KINOVEL" & second=$!; PIDS+=("$second")
  attendre_fin "$second" 60 || echec "the second Kinovel is still running"
  [ "$STATUT" -eq 0 ] || echec "the second Kinovel ended with status $STATUT"
  echo "second start ended after $(( $(ms) - avant )) ms"
  kill -0 "$premier" 2>/dev/null || echec "the first Kinovel did not survive the second start"
  # On a slow machine the first splash may already have closed by now: what must
  # not be seen is a second one.
  [ "$("$FENETRES" liste | grep -c "$SPLASH")" -le 1 ] || echec "more than one splash window"

  # The splash closes after about five seconds and the main window is up.
  "$FENETRES" attendre "$PRINCIPALE" 60 || echec "no main window"
  "$FENETRES" absente "$SPLASH" 10 || echec "the splash is still shown beside the main window"
  ecoule=$(( $(ms) - debut )); apres_splash=$(( $(ms) - vu ))
  echo "main window after $ecoule ms, $apres_splash ms after the splash was seen"
  # Five one-second ticks from the splash's creation, which comes before it is seen
  # (a timer may tick up to 5 % early); far fewer than fifty.
  [ "$ecoule" -ge 4500 ] || echec "the splash lasted only $ecoule ms"
  [ "$apres_splash" -lt 50000 ] || echec "the splash lasted $apres_splash ms"
  import -window root "$SORTIE/e2e_demarrage.png" || echec "no screenshot"

  # A guard left by a killed process does not keep the next start out.
  kill -9 "$premier"; wait "$premier" 2>/dev/null
  "$FENETRES" absente "$PRINCIPALE" 30 || echec "the killed Kinovel's window stays"
  "$KINOVEL" & troisieme=$!; PIDS+=("$troisieme")
  "$FENETRES" attendre "$SPLASH" 60 || echec "no splash after a killed run"
  "$FENETRES" attendre "$PRINCIPALE" 60 || echec "no main window after a killed run"

  # Closing the main window ends the program.
  "$FENETRES" fermer "$PRINCIPALE" 30 || echec "could not ask the main window to close"
  attendre_fin "$troisieme" 30 || echec "Kinovel still runs after its main window closed"
  [ "$STATUT" -eq 0 ] || echec "Kinovel ended with status $STATUT"
  ;;
profondeur)
  "$KINOVEL" & kinovel=$!; PIDS+=("$kinovel")
  "$FENETRES" attendre "$SPLASH" 60 || echec "no splash window before the depth message"
  # After the splash: the message box, titled with the program's name.
  "$FENETRES" attendre "Kinovel" 60 || echec "no message box"
  "$FENETRES" liste | grep -q "$PRINCIPALE" && echec "the main window is shown with the message"
  import -window root "$SORTIE/e2e_profondeur.png" || echec "no screenshot"
  "$FENETRES" fermer "Kinovel" 30 || echec "could not answer the message box"
  # The program ends without showing its main window.
  limite=$(( $(date +%s) + 30 ))
  while kill -0 "$kinovel" 2>/dev/null; do
    "$FENETRES" liste | grep -q "$PRINCIPALE" && echec "the main window was shown after the message"
    [ "$(date +%s)" -gt "$limite" ] && echec "Kinovel still runs after the depth message"
    sleep 0.1
  done
  wait "$kinovel"; STATUT=$?
  [ "$STATUT" -eq 0 ] || echec "Kinovel ended with status $STATUT"
  ;;
*)
  echo "unknown scenario $SCENARIO" >&2
  exit 2
  ;;
esac
echo "OK $SCENARIO"
