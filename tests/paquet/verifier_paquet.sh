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
         share/icons/hicolor/48x48/apps/jointara.png share/icons/hicolor/256x256/apps/jointara.png \
         share/doc/kinovel/copyright share/doc/kinovel/changelog.Debian.gz; do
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
# What opens the documents and the web site, recommended: viewers that show a way
# to print and a graphical browser first, so that apt does not settle for any
# provider of pdf-viewer or www-browser; the browser in French.
recommends=$(sed -n 's/^ Recommends: //p' <<<"$infos")
for d in 'evince | atril | okular | pdf-viewer' 'firefox-esr | chromium | x-www-browser' \
         'firefox-esr-l10n-fr | chromium-l10n'; do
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

mega() { awk -v octets="$(stat -c %s "$1")" 'BEGIN { printf "%.1f MB", octets / 1e6 }'; }
dpkg-deb -x "$deb" "$travail/arbre"
# The changelog's latest entry is this package's version.
version=$(dpkg-deb -f "$deb" Version)
entree=$(gzip -dc "$travail/arbre/$prefixe/share/doc/kinovel/changelog.Debian.gz" 2>/dev/null | sed -n '1s/^kinovel (\([^)]*\)).*/\1/p')
if [ "$entree" != "$version" ]; then
  echo "the changelog's latest entry is '$entree', the package is $version"
  faute=1
fi

# The programs go to every machine without their debug data; their sizes in the
# build, which keeps it for debugging, and in the package.
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  relatif=${f#"$travail/arbre/$prefixe/lib/kinovel/"}
  if [ -f "$build/kinovel/$relatif" ]; then
    echo "$relatif: $(mega "$build/kinovel/$relatif") in the build, $(mega "$f") in the package"
  fi
  sections=$(LC_ALL=C readelf -S -W "$f" | { grep -o '\.debug_[a-z_]*' || true; } | sort -u | tr '\n' ' ')
  if [ -n "$sections" ]; then
    echo "$relatif still carries debug sections: $sections"
    faute=1
  fi
done < <(find "$travail/arbre" -type f -print0)
echo "$(basename "$deb"): $(mega "$deb")"

# lintian, where it is installed, on a package laid out as Debian's are (below
# /usr): any error fails, but the maintainer's address on localhost, which waits
# for the project's real one.
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: not run"
elif [ "$prefixe" != usr ]; then
  echo "lintian not run: this build installs below /$prefixe, not /usr as a Debian package does"
else
  if ! rapport=$(lintian --fail-on none --tag-display-limit 0 "$deb" 2>&1); then
    echo "lintian could not check the package:"
    echo "$rapport"
    faute=1
  else
    echo "lintian:"
    echo "$rapport"
    erreurs=$(grep '^E: ' <<<"$rapport" | grep -Ev '^E: kinovel: bogus-mail-host(-in-debian-changelog)? (Maintainer )?kinovel@localhost( |$)' || true)
    if [ -n "$erreurs" ]; then
      echo "lintian's errors:"
      echo "$erreurs"
      faute=1
    fi
  fi
fi
[ "$faute" -eq 0 ] && echo "package $(basename "$deb") holds the installation and declares its dependencies"
exit "$faute"
