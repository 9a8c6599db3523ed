# Tests of the graph-file format and its limits.
kinovel_add_test(NAME graph_test_graphe_fichier
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_graphe_fichier.cpp
  LIBS kinovel_graphe_fichier)
