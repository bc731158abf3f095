# Runs the game with no reachable display: it must exit with status 1 and say why.
set(env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=DISPLAY)
if(NOT DISPLAY_VALUE STREQUAL "")
  list(APPEND env DISPLAY=${DISPLAY_VALUE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${GAME}
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 20)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status '${status}', expected 1; stderr: ${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "stderr does not say '${EXPECT}': ${err}")
endif()
