# The helpers the exercise windows share: folder scanner, picture and file helpers.
# (Placeholder until they have sources.)
add_library(kinovel_outils INTERFACE)
