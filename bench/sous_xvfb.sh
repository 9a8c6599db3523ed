#!/usr/bin/env bash
# Runs a benchmark under a private X server (24 bits, 1280 × 1024, no window
# manager) with home folders of its own, so that it sees neither the user's
# display nor their settings, within a time limit. The command finds
# DANS_XVFB set.
#   sous_xvfb.sh <seconds> <command> [arguments]
set -u
limite=$1
shift
serveur=$(mktemp -d)
mkfifo "$serveur/numero"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$serveur/numero" 2>/dev/null &
xvfb=$!
numero=""
read -r -t 60 numero <"$serveur/numero"
if [ -z "$numero" ]; then
  echo "$(basename "$1"): the X server did not start" >&2
  kill "$xvfb" 2>/dev/null
  rm -rf "$serveur"
  exit 1
fi
maison="$serveur/maison"
mkdir "$maison"
mkdir -m 700 "$maison/run"
DISPLAY=":$numero" XAUTHORITY=/dev/null QT_QPA_PLATFORM=xcb DANS_XVFB=1 HOME="$maison" XDG_RUNTIME_DIR="$maison/run" \
  XDG_DATA_HOME="$maison/data" XDG_CONFIG_HOME="$maison/config" XDG_CACHE_HOME="$maison/cache" timeout "$limite" "$@"
statut=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$serveur"
exit "$statut"
