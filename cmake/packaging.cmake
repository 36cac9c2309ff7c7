# The Debian package velmarconfig: what a distribution needs beyond the programs and
# their data (manual pages, AppStream metadata, copyright and changelog), and CPack's
# settings. `cpack -G DEB` in a build directory, or ./package.sh, makes the package.

set(VELMAR_HOMEPAGE "https://velmarconfig.example"
    CACHE STRING "Home page named by the package and its AppStream metadata")
set(VELMAR_PACKAGE_MAINTAINER "VelmarConfig developers <maintainers@velmarconfig.example>"
    CACHE STRING "Maintainer of the Debian package, Name <address>")
# Never changes once published: software centres know the program by it.
set(VELMAR_APPSTREAM_ID "example.velmarconfig.VelmarConfig")
set(VELMAR_PACKAGE_RELEASE 1)
set(VELMAR_PACKAGE_VERSION "${PROJECT_VERSION}-${VELMAR_PACKAGE_RELEASE}")

set(VELMAR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VELMAR_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(VELMAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velmarconfig)

configure_file(${PROJECT_SOURCE_DIR}/resources/velmarconfig.metainfo.xml.in
               ${VELMAR_PACKAGING_OUT}/${VELMAR_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${VELMAR_PACKAGING_DIR}/copyright.in ${VELMAR_PACKAGING_OUT}/copyright @ONLY)
configure_file(${VELMAR_PACKAGING_DIR}/changelog.in ${VELMAR_PACKAGING_OUT}/changelog.Debian @ONLY)
# The manual pages name the version of the build, as --version does.
foreach(page IN ITEMS velmarconfig.1 velmar-sim.1)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${VELMAR_PACKAGING_OUT}/${page} @ONLY)
endforeach()

# Debian wants manual pages and changelogs compressed, without a time stamp in the
# gzip header so that the package is the same from build to build.
set(VELMAR_COMPRESSED_FILES)
foreach(source IN ITEMS ${VELMAR_PACKAGING_OUT}/velmarconfig.1 ${VELMAR_PACKAGING_OUT}/velmar-sim.1
                        ${VELMAR_PACKAGING_OUT}/changelog.Debian)
    get_filename_component(name ${source} NAME)
    set(compressed ${VELMAR_PACKAGING_OUT}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${source} ${compressed}
                       DEPENDS ${source} VERBATIM)
    list(APPEND VELMAR_COMPRESSED_FILES ${compressed})
endforeach()
add_custom_target(velmar_package_files ALL DEPENDS ${VELMAR_COMPRESSED_FILES})

install(FILES ${VELMAR_PACKAGING_OUT}/velmarconfig.1.gz ${VELMAR_PACKAGING_OUT}/velmar-sim.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELMAR_PACKAGING_OUT}/${VELMAR_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# bash-completion loads a command's completion on first use from this folder, by the
# command's name; for the prefix /usr it is the folder bash-completion's pkg-config
# file names (completionsdir).
install(FILES ${VELMAR_PACKAGING_DIR}/velmarconfig.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME velmarconfig)
install(FILES ${PROJECT_SOURCE_DIR}/systems/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/velmarconfig/systems)
install(FILES ${VELMAR_PACKAGING_OUT}/copyright ${VELMAR_PACKAGING_OUT}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/docs/velmarconfig-watch.service
        DESTINATION ${VELMAR_DOC_DIR})

# cpack installs into its staging directory; building every test and benchmark first
# would only cost time, and ./package.sh builds what the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmarconfig)
set(CPACK_PACKAGE_VENDOR "VelmarConfig developers")
set(CPACK_PACKAGE_CONTACT "${VELMAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and diagnose a Velmar model-railway control system")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${VELMAR_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMAR_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMAR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as a plug-in, so dpkg-shlibdeps cannot see it: draws the window icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own texts (file dialogs, the buttons of message boxes) in the language chosen with
# --language; the tool's own translations are built into the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
