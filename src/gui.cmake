# The window: Qt Widgets over the rules core.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg Charts)

# The game's links open the documentation installed beside the program, else the source tree's
# (run from a build tree, which names its source folder in a note at its top), else the home
# page: decided when followed (shell/documentation.h), so no build holds a folder of its own.
set(ZEMBARON_HOME_PAGE "https://zembaron.org/" CACHE STRING
  "The home page, opened where no documentation lies beside the program or in its source tree")
set(home_page "${ZEMBARON_HOME_PAGE}")
if(home_page STREQUAL "")
  set(home_page "https://zembaron.org/")
endif()
file(RELATIVE_PATH doc_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zembaron-source-folder CONTENT "${PROJECT_SOURCE_DIR}\n")

# Where the installed game finds its sound module, from the folder of the program: so the game
# can be installed under any prefix, and a test program never picks up an installed module.
file(RELATIVE_PATH sound_module_dir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zembaron)
set_source_files_properties(shell/sound_player.cpp PROPERTIES
  COMPILE_DEFINITIONS ZEMBARON_SOUND_MODULE_DIR="${sound_module_dir}")

add_library(zembaron_gui STATIC
  view/pictures.cpp
  view/fonts.cpp
  view/player_panel.cpp
  view/board_surface.cpp
  view/board_layout.cpp
  view/board_pictures.cpp
  view/flags.cpp
  view/palette.cpp
  view/ring_text.cpp
  view/info_panels.cpp
  view/capital_history.cpp
  view/capital_chart.cpp
  view/standings_card.cpp
  view/story_log.cpp
  view/leaded_label.cpp
  view/screen_reader_text.cpp
  view/first_frame.cpp
  shell/skin_button.cpp
  shell/title_bar.cpp
  shell/qt_ports.cpp
  shell/window_size.cpp
  shell/main_window.cpp
  shell/part_widgets.cpp
  shell/game_controls.cpp
  shell/setup_panel.cpp
  shell/help_panel.cpp
  shell/player_menu.cpp
  shell/board_pieces.cpp
  shell/walk_pacer.cpp
  shell/kept_game.cpp
  shell/size_choice.cpp
  shell/game_menu.cpp
  shell/key_menu.cpp
  shell/panel_marks.cpp
  shell/log_panel.cpp
  shell/story_views.cpp
  shell/journal_file.cpp
  shell/sound_cues.cpp
  shell/sound_player.cpp
  shell/documentation.cpp
  # The platform's interface, named so that Qt's meta-object code is made from the headers:
  # no source file of the same name stands beside them. The precise Qt timer's wait is pure Qt,
  # so every build has it and its tests run in every build.
  platform/walk_clock.h
  platform/quit_on_signal.h
  platform/portable/precise_timer_wait.cpp
)
set_target_properties(zembaron_gui PROPERTIES AUTOMOC ON)
target_include_directories(zembaron_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(zembaron_gui PRIVATE ZEMBARON_HOME_PAGE="${home_page}"
  ZEMBARON_DOC_FROM_PROGRAM="${doc_from_program}" ZEMBARON_VERSION="${PROJECT_VERSION}")
find_package(Threads REQUIRED)
# The capital chart is drawn by Qt's chart module (GPL-3.0, as the game is). A new size changes
# Qt's scale while the game runs, which only Qt's own private interface offers (shell/window_size).
target_link_libraries(zembaron_gui PUBLIC zembaron_core Qt6::Widgets Qt6::Svg Threads::Threads
  PRIVATE Qt6::Charts Qt6::GuiPrivate zembaron_warnings)

# What only the platform offers, behind platform/*.h: ZEMBARON_PLATFORM (see the top
# CMakeLists.txt) picks the folder of its implementation.
if(ZEMBARON_PLATFORM STREQUAL "linux")
  target_sources(zembaron_gui PRIVATE
    platform/linux/precise_wait.cpp
    platform/linux/walk_clock.cpp
    platform/linux/process_start.cpp
    platform/linux/quit_on_signal.cpp
    platform/linux/destroyed_window_watch.cpp
    platform/linux/end_now.cpp
    platform/linux/files.cpp
    platform/linux/memory.cpp)
  # Qt reads the fonts through fontconfig; the game starts its reading early, and connects to
  # the session's message bus beside the main thread (platform/linux/process_start).
  find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
  find_package(Fontconfig REQUIRED)
  target_link_libraries(zembaron_gui PRIVATE Qt6::DBus Fontconfig::Fontconfig)
else()
  target_sources(zembaron_gui PRIVATE
    platform/portable/walk_clock.cpp
    platform/portable/process_start.cpp
    platform/portable/quit_on_signal.cpp
    platform/portable/destroyed_window_watch.cpp
    platform/portable/end_now.cpp
    platform/portable/files.cpp
    platform/portable/memory.cpp)
endif()

# Every picture source, under ":/assets/…" as it lies in the source tree.
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.svg)
foreach(file IN LISTS picture_sources)
  file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_resources(zembaron_gui pictures PREFIX "/" FILES ${picture_sources})

# The countries' flags come from Debian's public-domain flag set when the game is built.
set(ZEMBARON_FLAGS_DIR /usr/share/iso-flags-svg/country-4x3 CACHE PATH "Folder of the countries' flags (SVG)")
# Which flags: the countries' rows of the one square table, so no second list can drift.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/model/square_table.cpp country_rows ENCODING UTF-8 REGEX "K::Country,")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/model/square_table.cpp)
set(flag_codes)
foreach(row IN LISTS country_rows)
  if(NOT row MATCHES "\"([a-z][a-z])\", {}, {")
    message(FATAL_ERROR "no flag code in the square table's row: ${row}")
  endif()
  list(APPEND flag_codes ${CMAKE_MATCH_1})
endforeach()
list(LENGTH flag_codes flag_count)
if(NOT flag_count EQUAL 22)
  message(FATAL_ERROR "the square table names ${flag_count} flags, not the 22 countries'")
endif()
set(flag_files)
foreach(code IN LISTS flag_codes)
  if(NOT EXISTS ${ZEMBARON_FLAGS_DIR}/${code}.svg)
    message(FATAL_ERROR "flag ${code}.svg not found in ${ZEMBARON_FLAGS_DIR}: install iso-flags-svg")
  endif()
  configure_file(${ZEMBARON_FLAGS_DIR}/${code}.svg ${CMAKE_CURRENT_BINARY_DIR}/flags/${code}.svg COPYONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/flags/${code}.svg PROPERTIES QT_RESOURCE_ALIAS ${code}.svg)
  list(APPEND flag_files ${CMAKE_CURRENT_BINARY_DIR}/flags/${code}.svg)
endforeach()
qt_add_resources(zembaron_gui flags PREFIX "/flags" FILES ${flag_files})
# The game's sounds, made by tools/make_sounds.py, under ":/assets/sounds/…".
file(GLOB sound_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav)
foreach(file IN LISTS sound_files)
  file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_resources(zembaron_gui sounds PREFIX "/" FILES ${sound_files})
# The sounds are played by Qt Multimedia from a module of the game's own beside the program,
# loaded at the first sound, so that the window starts without the audio libraries.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia)
add_library(zembaron_sound MODULE shell/sound_effects.cpp)
set_target_properties(zembaron_sound PROPERTIES PREFIX "" OUTPUT_NAME zembaron-sound
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_include_directories(zembaron_sound PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zembaron_sound PRIVATE Qt6::Multimedia zembaron_warnings)

# The rules of play, in the game menu, one page a language.
qt_add_resources(zembaron_gui rules PREFIX "/rules" BASE "${PROJECT_SOURCE_DIR}/assets/rules"
  FILES "${PROJECT_SOURCE_DIR}/assets/rules/rules-en.html" "${PROJECT_SOURCE_DIR}/assets/rules/rules-hr.html")

add_executable(zembaron shell/main.cpp)
target_link_libraries(zembaron PRIVATE zembaron_gui zembaron_warnings)
add_dependencies(zembaron zembaron_sound)
target_compile_definitions(zembaron PRIVATE ZEMBARON_VERSION="${PROJECT_VERSION}")

# The board's pictures for pixel ratios 1 and 2, drawn at build time so the window starts
# quickly; at other ratios the window draws them itself.
add_executable(render_svg ${PROJECT_SOURCE_DIR}/tools/render_svg.cpp)
target_link_libraries(render_svg PRIVATE Qt6::Gui Qt6::Svg zembaron_warnings)

add_executable(render_board ${PROJECT_SOURCE_DIR}/tools/render_board.cpp)
target_link_libraries(render_board PRIVATE zembaron_gui zembaron_warnings)
set(prebuilt_dir ${CMAKE_CURRENT_BINARY_DIR}/board)
set(prebuilt_files)
foreach(ratio 1 2)
  foreach(name dio0 dio1 dio2 dio3 dio4 dio5 dio6 objekti-h objekti-v owner0 owner1 owner2 owner3 owner4 mortgage0 mortgage1)
    list(APPEND prebuilt_files ${prebuilt_dir}/${ratio}x/${name}.argb)
    set_source_files_properties(${prebuilt_dir}/${ratio}x/${name}.argb PROPERTIES QT_RESOURCE_ALIAS ${ratio}x/${name}.argb)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${prebuilt_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:render_board> ${prebuilt_dir}
  DEPENDS render_board
  COMMENT "Drawing the board's pictures")
# In a library of their own, so that the tests load the very pictures the game starts with.
add_library(zembaron_board_pictures OBJECT)
# Uncompressed, so that the window reads them where the program lies instead of unpacking a copy.
qt_add_resources(zembaron_board_pictures board_pictures PREFIX "/board" OPTIONS --no-compress FILES ${prebuilt_files})
target_link_libraries(zembaron PRIVATE zembaron_board_pictures)

# Pictures of the window in the states the documentation shows, from scripted games:
#   screenshots [--scale S] [--language en|hr] OUT_DIR
add_executable(screenshots ${PROJECT_SOURCE_DIR}/tools/screenshots.cpp)
target_link_libraries(screenshots PRIVATE zembaron_gui zembaron_driver zembaron_warnings)
target_compile_definitions(screenshots PRIVATE ZEMBARON_SCREENSHOT_SCRIPTS="${PROJECT_SOURCE_DIR}/tools/screenshots")
