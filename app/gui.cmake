# The desktop program pr-k7t: application, main frame, status bar and the Qt user
# interface services from app/, the lists and tree from views/, the settings sheet from
# settings/, all in the static library k7tgui.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg SerialPort Multimedia)

add_library(k7tgui STATIC)
set_target_properties(k7tgui PROPERTIES AUTOMOC ON AUTORCC ON)
target_link_libraries(k7tgui PUBLIC k7tcore k7tqtprofile Qt6::Widgets Qt6::Svg Qt6::SerialPort
  Qt6::Multimedia)
set(k7t_gui_app_sources
  CK7TApp CMainFrame CColorStatusBar CSplashDialog CAboutDialog CCloneProgressDialog
  CInformationDialog QtUiServices HelpWindow AppIcons SignalTones X11Indicators)
foreach(name ${k7t_gui_app_sources})
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_sources(k7tgui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/${name}.h)
  endif()
endforeach()
target_sources(k7tgui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ViewHost.h)
set_target_properties(k7tgui PROPERTIES LINKER_LANGUAGE CXX)
if(EXISTS ${CMAKE_SOURCE_DIR}/res/pr-k7t.qrc)
  target_sources(k7tgui PRIVATE ${CMAKE_SOURCE_DIR}/res/pr-k7t.qrc)
endif()
if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  return()
endif()

add_executable(pr-k7t ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(pr-k7t PRIVATE k7tgui)
set_target_properties(pr-k7t PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

include(GNUInstallDirs)
install(TARGETS pr-k7t RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(k7t_desktop ${CMAKE_SOURCE_DIR}/res/desktop)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME org.ozra.PRK7T.xml)
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/pr-k7t.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.ozra.PRK7T.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${k7t_desktop}/png/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME org.ozra.PRK7T.png)
endforeach()
