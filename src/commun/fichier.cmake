# The graph-file format shared by both editors: names, limits, writer, checks.
add_library(kinovel_graphe_fichier STATIC
  ${CMAKE_CURRENT_LIST_DIR}/GrapheFichier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrapheFichier.h)
target_include_directories(kinovel_graphe_fichier PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kinovel_graphe_fichier PUBLIC kinovel_platform)
