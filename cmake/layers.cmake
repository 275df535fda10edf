# brokkel_layer(<folder> [STANDS_ON <folder>...] [USES <library>...])
#
# Makes the library brokkel_<folder> from src/<folder>/. The build fails if one of its files includes from a
# folder that it does not stand on, directly or through another.
function(brokkel_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "STANDS_ON;USES")
  set(target brokkel_${name})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

  add_library(${target} STATIC ${files})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC PkgConfig::fmt Threads::Threads PRIVATE ${layer_USES})
  target_precompile_headers(${target} PRIVATE ${BROKKEL_COMMON_HEADERS})

  set(visible ${name})
  foreach(lower ${layer_STANDS_ON})
    target_link_libraries(${target} PUBLIC brokkel_${lower})
    get_target_property(visible_below brokkel_${lower} VISIBLE_LAYERS)
    list(APPEND visible ${visible_below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${target} PROPERTIES VISIBLE_LAYERS "${visible}")

  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake)
  list(JOIN visible "|" pattern)
  add_custom_command(
    OUTPUT ${name}.checked
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DVISIBLE=${pattern} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
    DEPENDS ${files} ${script}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${name}.checked)
endfunction()
