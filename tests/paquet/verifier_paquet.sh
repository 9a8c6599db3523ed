#!/usr/bin/env bash
# Makes the Debian package of this build in a folder of its own and checks what it
# holds and what it declares.
#   verifier_paquet.sh <build folder> <install prefix> <work folder>
set -euo pipefail
build=$1
prefixe=${2#/}
travail=$3
rm -rf "$travail"
mkdir -p "$travail"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$travail" >"$travail/cpack.log" 2>&1 || {
  cat "$travail/cpack.log"
  exit 1
}
deb=$(ls "$travail"/*.deb)
contenu=$(dpkg-deb -c "$deb" | awk '{print $6}')
infos=$(dpkg-deb -I "$deb")
faute=0
attendu() {
  if ! grep -qx -- "$1" <<<"$contenu"; then
    echo "missing from the package: $1"
    faute=1
  fi
}
racine="./$prefixe/lib/kinovel"
for f in Kinovel Jointara/Jointara Jointara/ressource/liaisons.ini Etau.sch SerreJoint.sch PompePiston.sch \
         breath.swf site/index.html ressource/liaison/liaison.inf Etau/graphe_des_liaisons/condition.inf; do
  attendu "$racine/$f"
done
for f in share/applications/kinovel.desktop share/applications/jointara.desktop \
         share/icons/hicolor/48x48/apps/kinovel.png share/icons/hicolor/256x256/apps/kinovel.png \
         share/icons/hicolor/48x48/apps/jointara.png share/icons/hicolor/256x256/apps/jointara.png; do
  attendu "./$prefixe/$f"
done
# Nothing of the build's own leftovers (a hand-over file written by a run).
if grep -q 'sauvegarde automatique' <<<"$contenu"; then
  echo "a hand-over file is in the package"
  faute=1
fi
depends=$(sed -n 's/^ Depends: //p' <<<"$infos")
for d in libqt6widgets6 libqt6multimedia6 libqt6webenginewidgets6 gstreamer1.0-plugins-good gstreamer1.0-libav \
         fonts-dejavu-core qt6-translations-l10n xdg-utils; do
  if ! grep -q -- "$d" <<<"$depends"; then
    echo "not declared: $d (Depends: $depends)"
    faute=1
  fi
done
# What opens the documents and the web site, recommended: a graphical browser
# first, so that apt does not settle for any provider of www-browser.
recommends=$(sed -n 's/^ Recommends: //p' <<<"$infos")
for d in pdf-viewer 'firefox-esr | chromium | x-www-browser'; do
  if ! grep -qF -- "$d" <<<"$recommends"; then
    echo "not recommended: $d (Recommends: $recommends)"
    faute=1
  fi
done
# Every line of the description after the summary is a paragraph's line (one
# leading blank), none a verbatim one (two).
if sed -n '/^ Description:/,/^ [A-Z][A-Za-z-]*:/p' <<<"$infos" | sed '1d' | grep -q '^   '; then
  echo "the description has verbatim lines:"
  sed -n '/^ Description:/,$p' <<<"$infos"
  faute=1
fi
grep -q '^ Section: education' <<<"$infos" || { echo "section is not education"; faute=1; }
[ "$faute" -eq 0 ] && echo "package $(basename "$deb") holds the installation and declares its dependencies"
exit "$faute"
