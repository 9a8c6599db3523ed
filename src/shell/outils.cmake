# The helpers the exercise windows share: folder scanner, picture and file helpers.
add_library(kinovel_outils STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Scrute.h ${CMAKE_CURRENT_LIST_DIR}/Scrute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPti.h ${CMAKE_CURRENT_LIST_DIR}/FPti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPfichier.h ${CMAKE_CURRENT_LIST_DIR}/FPfichier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessagesOuverture.h ${CMAKE_CURRENT_LIST_DIR}/MessagesOuverture.cpp)
target_include_directories(kinovel_outils PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kinovel_outils PUBLIC kinovel_platform)
# The pixel loops of the picture helpers are written for the compiler's vectoriser,
# which only runs on them at its highest level of optimisation.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/FPti.cpp PROPERTIES COMPILE_OPTIONS "-O3")
endif()
