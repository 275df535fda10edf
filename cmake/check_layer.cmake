# Fails if a file under FOLDER includes from a layer that the pattern VISIBLE does not name.
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^#include \"")
  list(FILTER includes EXCLUDE REGEX "^#include \"(${VISIBLE})/[a-z0-9_/]+\\.h\"")
  foreach(line ${includes})
    message(SEND_ERROR "${file}: ${line}\nThis layer may include only from: ${VISIBLE}")
  endforeach()
endforeach()
