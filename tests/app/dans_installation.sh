#!/usr/bin/env bash
# Runs a program as if it were installed beside the content of an installation,
# so that the windows find their content below the program's folder as in
# Kinovel: the installation is copied into a scratch folder (copied, not linked:
# the windows refuse a content file reached through a link that leads out of the
# installation, and what they write stays there), the program beside it.
#   dans_installation.sh <installation folder> <program> [arguments...]
set -u
INSTALLATION=$1
PROGRAMME=$2
shift 2
[ -f "$INSTALLATION/Etau.sch" ] || { echo "ECHEC: no installation in $INSTALLATION" >&2; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cp -r "$(cd "$INSTALLATION" && pwd)/." "$dossier/" || exit 1
cp "$PROGRAMME" "$dossier/" || exit 1
"$dossier/$(basename "$PROGRAMME")" "$@"
