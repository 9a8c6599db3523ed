# The graph-file format shared by both editors. (Placeholder until it has sources.)
add_library(kinovel_graphe_fichier INTERFACE)
