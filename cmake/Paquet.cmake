# ./dev.sh package: a Debian package of the installation (cpack -G DEB), laid out
# below the install prefix as `cmake --install` lays it out: the programs and
# their content in lib/kinovel (the tree the build makes in build/kinovel), the
# menu entries and icons in share/. dev.sh builds it with the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinovel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kinovel")
set(CPACK_PACKAGE_CONTACT "Kinovel <kinovel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Exercices de mécanique : du dessin technique au schéma cinématique")
# CPack puts the one blank before each line of the description that the control
# file asks for; a line written here with a blank of its own would show as
# verbatim text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kinovel emmène l'élève du dessin technique d'un mécanisme à son schéma
cinématique en cinq exercices (présentation, décodage de plan, classes
d'équivalence, graphe des liaisons avec son degré d'hyperstatisme, schéma
cinématique). Jointara nomme la liaison normalisée dont l'élève coche les
mouvements possibles et en montre les vues et les animations.")
# The menu entries name the programs by their installed path: the package keeps
# the prefix they were configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link are found by dpkg-shlibdeps; the
# plugins they load at run time (GStreamer for the clips, the fonts) are named,
# and xdg-utils, through which the desktop opens the documents and the web site.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n, xdg-utils")
# What opens them: any PDF viewer, and a graphical browser that registers itself
# for web pages, through which the desktop opens the site ("www-browser" alone
# lets apt take a text-mode browser or an editor that opens nothing).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pdf-viewer, firefox-esr | chromium | x-www-browser")
include(CPack)
