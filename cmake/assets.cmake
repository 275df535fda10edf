# Lays out the hand-written assets and the fonts beside the programs, as part of the target `assets`.
# Each file has its own rule, so only what changed is copied or drawn again.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(BODY_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(TITLE_FONT CherryBomb-Regular.otf PATHS /usr/share/fonts/opentype/cherrybomb REQUIRED)

# Adds the rule that makes assets/<name> from `source`, and appends its output to `staged`.
# A drawing becomes a PNG of its own size; anything else is copied.
function(stage_asset source name)
  set(output "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets/${name}")
  cmake_path(GET output PARENT_PATH folder)
  if(name MATCHES "\\.svg$")
    cmake_path(REPLACE_EXTENSION output LAST_ONLY png)
    set(make ${RSVG_CONVERT} "${source}" --output "${output}")
  else()
    set(make ${CMAKE_COMMAND} -E copy "${source}" "${output}")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND ${make}
    DEPENDS "${source}"
    COMMENT "Staging ${name}"
    VERBATIM)
  set(staged ${staged} "${output}" PARENT_SCOPE)
endfunction()

block()
  set(staged "")
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
  foreach(name IN LISTS names)
    stage_asset("${PROJECT_SOURCE_DIR}/assets/${name}" "${name}")
  endforeach()
  stage_asset(${BODY_FONT} fonts/body.otf)
  stage_asset(${TITLE_FONT} fonts/title.otf)

  # The screens fetch their pictures when they first need them. With this list the game can check them all at
  # its start.
  list(FILTER names INCLUDE REGEX "\\.svg$")
  list(TRANSFORM names REPLACE "^(.*)\\.svg$" "  \"\\1.png\"")
  list(JOIN names ",\n" pictures)
  file(CONFIGURE OUTPUT pictures.json CONTENT "[\n${pictures}\n]\n")
  stage_asset(${CMAKE_CURRENT_BINARY_DIR}/pictures.json pictures.json)

  add_custom_target(staged_assets DEPENDS ${staged})
  add_dependencies(assets staged_assets)
endblock()
