# cmake -DSOURCES=<src folder> -P VerifierCouches.cmake
# Fails when a folder of src/ includes a folder above it: the layers run one way,
# platform at the bottom, then commun, then the exercise windows (the graph editor
# may include the diagram editor, for the hand-over only), then the two programs'
# tops, Kinovel's (app) and Jointara (joints). Neither top includes the other, and
# Jointara stands on commun and platform alone: it is installed and run on its
# own, and no Kinovel window comes with it. An include must also name its folder.

cmake_minimum_required(VERSION 3.25)

set(rang_platform 0)
set(rang_commun 1)
set(rang_diagram 2)
set(rang_colouring 2)
set(rang_presentation 2)
set(rang_graph 3)
set(rang_joints 4)
set(rang_app 5)
# The tops: no other folder includes them.
set(sommets app joints)
# A folder that stands only on the folders named here (and on itself).
set(dessous_joints platform commun)

file(GLOB_RECURSE fichiers RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
set(fautes "")
foreach(fichier ${fichiers})
  string(REGEX MATCH "^[^/]+" dossier "${fichier}")
  if(NOT DEFINED rang_${dossier})
    string(APPEND fautes "\n  ${fichier}: folder ${dossier} is not a known layer")
    continue()
  endif()
  file(STRINGS "${SOURCES}/${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(ligne ${lignes})
    # An include between angle brackets is a system or Qt header, unless it names
    # one of our folders: then it is judged like one between quotes.
    if(ligne MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
      set(cible "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]+" haut "${cible}")
      if(NOT cible MATCHES "/" OR NOT DEFINED rang_${haut})
        continue()
      endif()
    else()
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" cible "${ligne}")
    endif()
    if(cible MATCHES "\\.moc$" OR cible MATCHES "^ui_")
      continue()
    endif()
    if(NOT cible MATCHES "/")
      string(APPEND fautes "\n  ${fichier}: #include \"${cible}\" does not name its folder")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" haut "${cible}")
    if(NOT DEFINED rang_${haut})
      string(APPEND fautes "\n  ${fichier}: #include \"${cible}\" names no layer")
    elseif(haut STREQUAL dossier)
      continue()
    elseif(haut IN_LIST sommets)
      string(APPEND fautes "\n  ${fichier}: #include \"${cible}\" reaches the top ${haut} from ${dossier}")
    elseif(DEFINED dessous_${dossier} AND NOT haut IN_LIST dessous_${dossier})
      string(APPEND fautes "\n  ${fichier}: #include \"${cible}\": ${dossier} stands on ${dessous_${dossier}} only")
    elseif(rang_${haut} GREATER_EQUAL rang_${dossier} AND NOT (dossier STREQUAL "graph" AND haut STREQUAL "diagram"))
      string(APPEND fautes "\n  ${fichier}: #include \"${cible}\" reaches up from ${dossier} to ${haut}")
    endif()
  endforeach()
endforeach()
if(fautes)
  message(FATAL_ERROR "Includes against the layers:${fautes}")
endif()
list(LENGTH fichiers n)
message(STATUS "${n} files, every include down the layers")
