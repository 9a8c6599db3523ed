# What keeps the builds short, the CI's two trees above all, without changing
# what any program or test does.
#
# Qt's headers, Qt Test's above all, are two thirds of the compile time of a test
# program's file: the test programs of a folder parse them once, in a
# precompiled header that the first test of a folder and of a set of linked
# libraries owns and the others of that set reuse.
# One per folder, since Qt Test gives every target the folder it is in as a
# definition (QT_TESTCASE_BUILDDIR), which a precompiled header has to share. A
# test with compile options of its own (another optimisation or sanitizer) and a
# file with its own options keep their plain compilation, as neither compiler
# reuses a header built under other options. The libraries have none: GCC's
# header, with full debug information, is a quarter of a gigabyte to load for
# files that use a few Qt classes each, and every library would wait for it.
#
# The test programs carry line tables only (GCC's -g1, what the sanitized tree
# has for everything): their full debug information was a third of their
# compile time and most of their link. The libraries and the programs keep
# RelWithDebInfo's full -g for ./dev.sh run and for debugging (the package
# strips its own copy).
#
# And the linker is lld where it is installed (gold otherwise): the build links
# some eighty test programs against Qt.

# The Qt headers the tests include most.
set(KINOVEL_PCH_QT_TEST
  <QString> <QList> <QFile> <QDir> <QFileInfo> <QTimer> <QObject> <QPointer>
  <QImage> <QPainter> <QScreen> <QMouseEvent> <QColor> <QFont>
  <QApplication> <QWidget> <QLabel> <QPushButton> <QMenu> <QMenuBar> <QAction> <QFrame> <QDialog>
  <QTest> <QSignalSpy> <QTemporaryDir>)

option(KINOVEL_PCH "Precompiled Qt headers for the test programs" ON)

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KINOVEL_LIEUR_LLD)
if(KINOVEL_LIEUR_LLD)
  add_link_options(-fuse-ld=lld)
else()
  check_linker_flag(CXX -fuse-ld=gold KINOVEL_LIEUR_GOLD)
  if(KINOVEL_LIEUR_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

function(_kinovel_cibles_sous dossier sortie)
  get_property(cibles DIRECTORY "${dossier}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sous DIRECTORY "${dossier}" PROPERTY SUBDIRECTORIES)
  foreach(s ${sous})
    _kinovel_cibles_sous("${s}" c)
    list(APPEND cibles ${c})
  endforeach()
  set(${sortie} ${cibles} PARENT_SCOPE)
endfunction()

# Once every folder is read: each test program of ours gets its options and header.
function(kinovel_compilation_rapide)
  _kinovel_cibles_sous("${CMAKE_SOURCE_DIR}" cibles)

  foreach(cible ${cibles})
    get_target_property(type ${cible} TYPE)
    if(NOT type STREQUAL "EXECUTABLE" AND NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(liens ${cible} LINK_LIBRARIES)
    if(NOT liens)
      continue()
    endif()
    if(NOT "${liens}" MATCHES "Qt6::|kinovel_")
      continue()
    endif()
    # Its own options, beyond those of its folder.
    get_target_property(dossier ${cible} SOURCE_DIR)
    get_target_property(options_propres ${cible} COMPILE_OPTIONS)
    get_property(options_dossier DIRECTORY "${dossier}" PROPERTY COMPILE_OPTIONS)
    if(options_propres)
      list(REMOVE_ITEM options_propres ${options_dossier})
    endif()
    set(test OFF)
    if(type STREQUAL "EXECUTABLE" AND "Qt6::Test" IN_LIST liens)
      set(test ON)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT options_propres)
        target_compile_options(${cible} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
      endif()
    endif()
    if(NOT KINOVEL_PCH OR NOT test)
      continue()
    endif()
    if(options_propres)
      continue()
    endif()
    get_target_property(sources ${cible} SOURCES)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${dossier}/${source}")
      endif()
      get_source_file_property(o "${source}" DIRECTORY "${dossier}" COMPILE_OPTIONS)
      if(o)
        set_source_files_properties("${source}" DIRECTORY "${dossier}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    if(test)
      # A header is reused only by tests compiled with the same definitions:
      # those of the libraries they link (Qt's QT_*_LIB among them) and their own.
      # GCC refuses a header made under other definitions.
      get_target_property(definitions ${cible} COMPILE_DEFINITIONS)
      string(MD5 cle "${liens}|${definitions}")
      get_property(proprietaire DIRECTORY "${dossier}" PROPERTY KINOVEL_PCH_TESTS_${cle})
      if(proprietaire)
        target_precompile_headers(${cible} REUSE_FROM ${proprietaire})
      else()
        target_precompile_headers(${cible} PRIVATE ${KINOVEL_PCH_QT_TEST})
        set_property(DIRECTORY "${dossier}" PROPERTY KINOVEL_PCH_TESTS_${cle} ${cible})
      endif()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kinovel_compilation_rapide)
