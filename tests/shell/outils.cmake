# Tests of the folder scanner, picture and file helpers.
foreach(name scrute fpti fpfichier)
  kinovel_add_test(NAME shell_test_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_${name}.cpp LIBS kinovel_outils)
endforeach()
