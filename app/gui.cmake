# The desktop program pr-k7t: application, main frame, status bar and the Qt user
# interface services from app/, the lists and tree from views/, the settings sheet from
# settings/, all in the static library k7tgui.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg SerialPort Multimedia PrintSupport)
include(GNUInstallDirs)
find_package(X11 REQUIRED)
find_package(Fontconfig REQUIRED)

add_library(k7tgui STATIC)
set_target_properties(k7tgui PROPERTIES AUTOMOC ON AUTORCC ON)
# Qt Serial Port and Qt Print Support are not linked: the port list and the print dialogs
# come from modules (below, and the command-line tool's ports module).
target_link_libraries(k7tgui PUBLIC k7tcore k7tqtprofile k7tplanpdf Qt6::Widgets Qt6::Svg X11::X11
  Fontconfig::Fontconfig)
# The Qt headers most widgets include, compiled once: they are most of each file's
# compile time.
target_precompile_headers(k7tgui PRIVATE
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QDir> <QFileInfo>
  <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter>
  <QPointer> <QPushButton> <QString> <QStyle> <QTimer> <QVBoxLayout> <QWidget>
  <memory> <string> <vector>)
# Every source of app/ but the program's entry point.
file(GLOB k7t_gui_app_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(REMOVE_ITEM k7t_gui_app_sources ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_sources(k7tgui PRIVATE ${k7t_gui_app_sources})
set_target_properties(k7tgui PROPERTIES LINKER_LANGUAGE CXX)

# The signal tones' sound output (Qt Multimedia) and the print dialogs (Qt Print Support)
# are modules (k7t_module) that the program loads when the first tone sounds or the user
# first prints; it lists ports with the command-line tool's ports module.
k7t_module(pr-k7t-sound OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app ${CMAKE_CURRENT_LIST_DIR}/sound/ToneOutputModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToneOutput.h)
target_link_libraries(pr-k7t-sound PRIVATE Qt6::Multimedia)
k7t_module(pr-k7t-print-dialogs OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app
  ${CMAKE_CURRENT_LIST_DIR}/print/PrintDialogsModule.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintDialogs.h)
target_link_libraries(pr-k7t-print-dialogs PRIVATE k7tplanpdf Qt6::PrintSupport)
target_compile_definitions(k7tgui PRIVATE K7T_MODULE_DIR="${k7t_module_dir}"
  K7T_SOUND_MODULE="$<TARGET_FILE_NAME:pr-k7t-sound>" K7T_PRINTING_MODULE="$<TARGET_FILE_NAME:pr-k7t-print-dialogs>"
  K7T_PORTS_MODULE="$<TARGET_FILE_NAME:pr-k7t-ports>")
# The program's own icons and help page, compiled in. The target form links the
# resources into every executable that links the static library.
file(GLOB k7t_icon_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/icons/*.svg)
qt_add_resources(k7tgui k7t_resources PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/res
  FILES ${k7t_icon_files} ${CMAKE_SOURCE_DIR}/res/help/index.html
  ${CMAKE_SOURCE_DIR}/res/help/index.fr.html ${CMAKE_SOURCE_DIR}/res/help/index.nl.html
  ${CMAKE_SOURCE_DIR}/res/help/index.de.html ${CMAKE_SOURCE_DIR}/res/help/index.ja.html)
# The desktop's catalogues, compiled and linked in under :/i18n. lupdate reads the Qt code
# and the core's tables, whose texts are marked with K7T_TR_NOOP; the command-line tool
# stays English. No line numbers in the catalogues: they would change with every edit.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(k7t_languages fr nl de ja)
set(k7t_ts_files)
foreach(language ${k7t_languages})
  list(APPEND k7t_ts_files ${CMAKE_SOURCE_DIR}/res/translations/pr-k7t_${language}.ts)
endforeach()
set(k7t_tr_sources)
foreach(dir app views settings document res model clone platform)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND k7t_tr_sources ${dir_sources})
endforeach()
qt_add_translations(k7tgui TS_FILES ${k7t_ts_files} RESOURCE_PREFIX /i18n SOURCES ${k7t_tr_sources}
  LUPDATE_OPTIONS -I ${CMAKE_SOURCE_DIR} -tr-function-alias QT_TRANSLATE_NOOP+=K7T_TR_NOOP -locations none)
if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  return()
endif()

add_executable(pr-k7t ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(pr-k7t PRIVATE k7tgui)
add_dependencies(pr-k7t pr-k7t-sound pr-k7t-print-dialogs)
target_compile_definitions(pr-k7t PRIVATE K7T_VERSION="${PROJECT_VERSION}")
set_target_properties(pr-k7t PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)

install(TARGETS pr-k7t RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(k7t_desktop ${CMAKE_SOURCE_DIR}/res/desktop)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${k7t_desktop}/org.ozra.PRK7T.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME org.ozra.PRK7T.xml)
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/pr-k7t.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.ozra.PRK7T.svg)
set(k7t_icon_sizes 16 24 32 48 64 128 256)
set(k7t_png_dir ${CMAKE_BINARY_DIR}/res/png)
add_executable(k7t_render_icon ${CMAKE_SOURCE_DIR}/tools/RenderIcon.cpp)
target_link_libraries(k7t_render_icon PRIVATE Qt6::Gui Qt6::Svg)
target_include_directories(k7t_render_icon PRIVATE ${CMAKE_SOURCE_DIR})

# Our own icons drawn at build time at the pixel sizes a start asks for (the toolbar,
# the tree and the menus at scale 1 and 2, the window's icon), as raw premultiplied RGBA
# kept uncompressed: drawing them from SVG was a tenth of a start; copying them is
# nothing. Other sizes are drawn from the SVG when asked for.
set(k7t_raster_dir ${CMAKE_BINARY_DIR}/res/raster)
set(k7t_raster_files)
foreach(svg ${k7t_icon_files})
  get_filename_component(name ${svg} NAME_WE)
  set(sizes 16 24 32 48)
  if(name STREQUAL "pr-k7t")
    list(APPEND sizes 64 128)
  endif()
  set(outputs)
  foreach(size ${sizes})
    list(APPEND outputs ${k7t_raster_dir}/${name}-${size}.rgba)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${k7t_raster_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:k7t_render_icon> --raw ${svg}
            ${k7t_raster_dir}/${name} ${sizes}
    DEPENDS k7t_render_icon ${svg}
    COMMENT "Drawing ${name}.svg at ${sizes} pixels")
  list(APPEND k7t_raster_files ${outputs})
endforeach()
qt_add_resources(k7tgui k7t_raster_icons PREFIX "/icons/raster" BASE ${k7t_raster_dir} OPTIONS --no-compress
  FILES ${k7t_raster_files})
set(k7t_pngs)
foreach(size ${k7t_icon_sizes})
  list(APPEND k7t_pngs ${k7t_png_dir}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${k7t_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${k7t_png_dir}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:k7t_render_icon>
          ${CMAKE_SOURCE_DIR}/res/icons/pr-k7t.svg ${k7t_png_dir} ${k7t_icon_sizes}
  DEPENDS k7t_render_icon ${CMAKE_SOURCE_DIR}/res/icons/pr-k7t.svg
  COMMENT "Rendering the program icon")
add_custom_target(k7t_icons ALL DEPENDS ${k7t_pngs})
foreach(size ${k7t_icon_sizes})
  install(FILES ${k7t_png_dir}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME org.ozra.PRK7T.png)
endforeach()

# The start-up benchmark's yardstick (bench/gui_start.sh).
if(K7T_BUILD_BENCH)
  add_executable(k7t_gui_baseline ${CMAKE_SOURCE_DIR}/bench/baseline/GuiBaseline.cpp)
  target_link_libraries(k7t_gui_baseline PRIVATE Qt6::Widgets)
  set_target_properties(k7t_gui_baseline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
