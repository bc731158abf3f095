cmake_policy(SET CMP0057 NEW)
# The rules core may include its own headers and the C++ standard library, nothing else.
set(standard algorithm array cctype charconv chrono cmath cstddef cstdint deque functional
    cstdlib initializer_list iosfwd limits map memory optional set span string string_view utility variant
    vector)
file(GLOB_RECURSE sources ${SRC}/model/* ${SRC}/engine/* ${SRC}/business/* ${SRC}/session/* ${SRC}/texts/*)
foreach(file IN LISTS sources)
  file(STRINGS ${file} includes REGEX "^#include <")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" header "${line}")
    if(NOT header IN_LIST standard)
      message(SEND_ERROR "${file} includes <${header}>, which is not on the core's list")
    endif()
  endforeach()
endforeach()
