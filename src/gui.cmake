# The window: Qt Widgets over the rules core.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg)

set(ZEMBARON_HOME_PAGE "" CACHE STRING "Address the home-page link opens (empty: the installed documentation)")
if(ZEMBARON_HOME_PAGE STREQUAL "")
  include(GNUInstallDirs)
  set(home_page "file://${CMAKE_INSTALL_FULL_DOCDIR}/index.html")
else()
  set(home_page "${ZEMBARON_HOME_PAGE}")
endif()

add_library(zembaron_gui STATIC
  view/pictures.cpp
  view/fonts.cpp
  view/player_panel.cpp
  view/board_surface.cpp
  view/info_panels.cpp
  shell/skin_button.cpp
  shell/title_bar.cpp
  shell/qt_ports.cpp
  shell/main_window.cpp
  shell/main_window_events.cpp
)
set_target_properties(zembaron_gui PROPERTIES AUTOMOC ON)
target_include_directories(zembaron_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(zembaron_gui PRIVATE ZEMBARON_HOME_PAGE="${home_page}")
target_link_libraries(zembaron_gui PUBLIC zembaron_core Qt6::Widgets Qt6::Svg PRIVATE zembaron_warnings)

# Every picture source, under ":/assets/…" as it lies in the source tree.
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.svg)
foreach(file IN LISTS picture_sources)
  file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
qt_add_resources(zembaron_gui pictures PREFIX "/" FILES ${picture_sources})

add_executable(zembaron shell/main.cpp)
target_link_libraries(zembaron PRIVATE zembaron_gui zembaron_warnings)
