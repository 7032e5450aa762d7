# exam_add_layouts(DELIVERABLE <Name> DESIGN <Name>_design TARGET <Name>_content)
# Builds layoutgen_<Name> from the deliverable's design (whose content.h declares
# exams::<name>Design()), runs it at build time to lay out the question screens with the
# checked fonts, and makes TARGET: the design with those layouts, exams::<name>(). A caption
# that its fonts do not draw whole fails the build.
function(exam_add_layouts)
    cmake_parse_arguments(ARG "" "DELIVERABLE;DESIGN;TARGET" "" ${ARGN})
    foreach(required DELIVERABLE DESIGN TARGET)
        if(NOT ARG_${required})
            message(FATAL_ERROR "exam_add_layouts: ${required} is missing")
        endif()
    endforeach()
    if(NOT TARGET ${ARG_DESIGN})
        message(FATAL_ERROR "exam_add_layouts: ${ARG_DESIGN} is not a target")
    endif()

    set(EXAM_LAYOUT_NAME ${ARG_DELIVERABLE})
    string(TOLOWER ${ARG_DELIVERABLE} EXAM_LAYOUT_FUNCTION)
    set(outdir ${CMAKE_CURRENT_BINARY_DIR}/layouts)
    set(main ${outdir}/layoutgen_${ARG_DELIVERABLE}.cpp)
    set(source ${outdir}/${ARG_DELIVERABLE}_layouts.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/tools/layoutgen/layoutgen_main.cpp.in ${main} @ONLY)

    set(generator layoutgen_${ARG_DELIVERABLE})
    add_executable(${generator} ${main})
    target_link_libraries(${generator} PRIVATE layoutgen ${ARG_DESIGN})
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:${generator}> --out ${source}
        DEPENDS ${generator}
        COMMENT "Laying out the question screens of ${ARG_DELIVERABLE}"
        VERBATIM)

    add_library(${ARG_TARGET} STATIC ${source})
    target_link_libraries(${ARG_TARGET} PUBLIC ${ARG_DESIGN})
    set_property(TARGET ${ARG_TARGET} PROPERTY EXAM_LAYOUT_SOURCE ${source})
endfunction()
