# ./dev.sh package: a Debian package of the installation (cpack -G DEB), laid out
# below the install prefix as `cmake --install` lays it out: the programs and
# their content in lib/kinovel (the tree the build makes in build/kinovel), the
# menu entries and icons in share/, Debian's copyright and changelog in
# share/doc/kinovel. dev.sh configures its trees with the prefix /usr.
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
# Debian's revision of the package: the same programs packaged again (another
# dependency, a fixed entry) take the next one, with its entry in the changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The programs go to every machine without their debug data, a twentieth of
# their size: cpack strips its own copy, the build's binaries keep it for
# debugging.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link are found by dpkg-shlibdeps; the
# plugins they load at run time (GStreamer for the clips, the fonts) are named,
# and xdg-utils, through which the desktop opens the documents and the web site.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n, xdg-utils")
# What opens them: a PDF viewer that shows the pupil a way to print ("pdf-viewer"
# alone lets apt take one with neither menu nor toolbar, where only an unannounced
# Ctrl+P prints), any other after them; a graphical browser that registers itself
# for web pages, through which the desktop opens the site ("www-browser" alone
# lets apt take a text-mode browser or an editor that opens nothing), and its
# French language pack.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "evince | atril | okular | pdf-viewer, firefox-esr | chromium | x-www-browser, firefox-esr-l10n-fr | chromium-l10n")

# Debian's own files of a package, in its documentation folder: the copyright in
# Debian's machine-readable form and the changelog, compressed as Debian wants it
# (gzip -9n: no name or date inside, the same changelog gives the same bytes).
set(_paquet_doc ${CMAKE_BINARY_DIR}/paquet)
file(MAKE_DIRECTORY ${_paquet_doc})
add_custom_command(
  OUTPUT ${_paquet_doc}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/paquet/changelog ${_paquet_doc}/changelog.Debian
  COMMAND gzip -9nf ${_paquet_doc}/changelog.Debian
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/paquet/changelog
  VERBATIM)
add_custom_target(kinovel_changelog ALL DEPENDS ${_paquet_doc}/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/paquet/copyright ${_paquet_doc}/changelog.Debian.gz
        DESTINATION share/doc/kinovel)
include(CPack)
