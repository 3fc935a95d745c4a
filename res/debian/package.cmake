# What goes with the two programs in an installation: the manual pages (compressed, as
# Debian keeps them), the tool's bash completion and the package's documents; and the
# Debian package made of it all by CPack (scripts/package.sh).
include(GNUInstallDirs)
find_program(K7T_GZIP gzip REQUIRED)

# gzip -n: no name or time stamp inside, so the same page compresses to the same bytes.
set(k7t_doc_out ${CMAKE_BINARY_DIR}/res/doc)
set(k7t_man_pages ${CMAKE_SOURCE_DIR}/app/pr-k7t.1 ${CMAKE_SOURCE_DIR}/cli/pr-k7t-cli.1)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${k7t_doc_out}/changelog @ONLY)
set(k7t_gzipped)
foreach(source ${k7t_man_pages} ${k7t_doc_out}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${k7t_doc_out}/${name}.gz
    COMMAND ${K7T_GZIP} -9nc ${source} > ${k7t_doc_out}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND k7t_gzipped ${k7t_doc_out}/${name}.gz)
endforeach()
add_custom_target(k7t_docs ALL DEPENDS ${k7t_gzipped})

install(FILES ${k7t_doc_out}/pr-k7t.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${k7t_doc_out}/pr-k7t-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
# Named after the command, so that bash-completion loads it on the first Tab.
install(FILES ${CMAKE_SOURCE_DIR}/res/completion/pr-k7t-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT cli)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${k7t_doc_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pr-k7t)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pr-k7t)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ozra)
set(CPACK_PACKAGE_CONTACT "Ozra <pr-k7t@ozra.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for the OZ-K7T marine VHF transceiver")
# CPack puts the summary first and indents these lines, an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Reads the memory of an OZ-K7T handheld marine VHF transceiver over a cloning
cable, edits its channels, names, weather channels and settings, keeps the
data as clone data files (.zcf) and writes it back to the radio.

The package holds the desktop program pr-k7t and the command-line tool
pr-k7t-cli, which does the same from a terminal and in scripts.")
# Radio programming software is looked for beside the other transceiver tools.
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library dependencies as dpkg-shlibdeps finds them in the programs and modules.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs in the user's language, and the Japanese glyphs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
