# The pictures built into the programs (banner, logo) are made by the content
# generator into this folder, under its target kinovel_images_programme.
set(KINOVEL_IMAGES_PROGRAMME "${CMAKE_BINARY_DIR}/programme")

# kinovel_images_integrees(<target> <resource name> <picture>...)
# Builds the pictures into <target> as resources ":/images/<picture>", rebuilt when
# the generator remakes them. Where the generator is not part of the build, the
# resource is empty and the windows show their plain colour.
function(kinovel_images_integrees cible nom)
  set(qrc_images "${CMAKE_CURRENT_BINARY_DIR}/${nom}.qrc")
  set(qrc_vide "${CMAKE_CURRENT_BINARY_DIR}/${nom}_vide.qrc")
  set(sortie "${CMAKE_CURRENT_BINARY_DIR}/qrc_${nom}.cpp")
  set(entrees "")
  set(dependances "")
  set(present "$<TARGET_EXISTS:kinovel_images_programme>")
  foreach(image ${ARGN})
    string(APPEND entrees "    <file alias=\"images/${image}\">${KINOVEL_IMAGES_PROGRAMME}/${image}</file>\n")
    list(APPEND dependances "$<${present}:${KINOVEL_IMAGES_PROGRAMME}/${image}>")
  endforeach()
  # Written only when their text changes: a new configuration of the same tree
  # must not make every program that holds pictures link again.
  file(CONFIGURE OUTPUT "${qrc_images}" CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entrees}  </qresource>\n</RCC>\n" @ONLY)
  file(CONFIGURE OUTPUT "${qrc_vide}" CONTENT "<RCC>\n  <qresource prefix=\"/\">\n  </qresource>\n</RCC>\n" @ONLY)
  add_custom_command(
    OUTPUT "${sortie}"
    COMMAND Qt6::rcc --name ${nom} --output "${sortie}" "$<IF:${present},${qrc_images},${qrc_vide}>"
    DEPENDS "${qrc_images}" "${qrc_vide}" ${dependances}
    COMMENT "Building the pictures of ${nom} into the program"
    VERBATIM)
  set_source_files_properties("${sortie}" PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
  target_sources(${cible} PRIVATE "${sortie}")
  set_property(GLOBAL APPEND PROPERTY KINOVEL_CIBLES_IMAGES ${cible})
endfunction()

# Once every folder is read: the targets holding pictures wait for the generator.
function(kinovel_attendre_images_programme)
  if(TARGET kinovel_images_programme)
    get_property(cibles GLOBAL PROPERTY KINOVEL_CIBLES_IMAGES)
    foreach(cible ${cibles})
      add_dependencies(${cible} kinovel_images_programme)
    endforeach()
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kinovel_attendre_images_programme)

