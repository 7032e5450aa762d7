include(GNUInstallDirs)

# exam_add_program_files(TARGET <Name>)
# What a deliverable's program file carries and installs with. The program icon that its content
# names is written at build time (tools/programicon) from its embedded assets: on Windows the .ico
# becomes the program file's icon resource beside its version block; elsewhere the PNG images of
# that icon go into the hicolor icon theme with a desktop entry, and the program into bin.
function(exam_add_program_files)
    cmake_parse_arguments(ARG "" "TARGET" "" ${ARGN})
    if(NOT ARG_TARGET)
        message(FATAL_ERROR "exam_add_program_files: TARGET is missing")
    endif()
    set(name ${ARG_TARGET})
    set(outdir ${CMAKE_CURRENT_BINARY_DIR}/programicon/${name})
    set(ico ${outdir}/${name}.ico)

    add_custom_command(OUTPUT ${ico}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${outdir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:programicon> ${name} ${outdir}
        DEPENDS programicon
        COMMENT "Writing the program icon of ${name}"
        VERBATIM)
    add_custom_target(${name}_programicon ALL DEPENDS ${ico})
    add_dependencies(${name} ${name}_programicon)

    if(WIN32)
        # File and product version 1.00, the deliverable's name as product and internal name, and
        # the program icon as the file's first icon resource.
        set(EXAM_PROGRAM_NAME ${name})
        set(EXAM_PROGRAM_ICON ${ico})
        set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}-version.rc)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
        set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
        target_sources(${name} PRIVATE ${rc})
    endif()

    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
        set(EXAM_PROGRAM_NAME ${name})
        set(desktop ${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop)
        configure_file(${PROJECT_SOURCE_DIR}/packaging/program.desktop.in ${desktop} @ONLY)
        install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(DIRECTORY ${outdir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    endif()
endfunction()

# exam_package(): one package of the four programs, as a tarball and a Debian package, made by
# cpack from the install rules above. Called once from the top directory.
macro(exam_package)
    set(CPACK_PACKAGE_NAME exam-programs)
    set(CPACK_PACKAGE_VERSION 1.00)
    string(JOIN ", " programs ${EXAM_DELIVERABLES})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic exam programs: ${programs}")
    set(CPACK_PACKAGE_VENDOR "Exam programs")
    set(CPACK_GENERATOR TGZ DEB)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Exam programs")
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    # The libraries the programs link, as dpkg-shlibdeps finds them, and the fonts that the
    # screens' faces map to (platform/fonts.cpp), which no library names.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-hosny-amiri, fonts-liberation2, fonts-urw-base35")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    include(CPack)
endmacro()
