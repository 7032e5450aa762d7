# exam_add_program(NAME <Name> CONTENT <Name>_content)
# The program of one deliverable: apps/main.cpp, naming exams::<name>() of
# exams/<Name>/content.h, linked with that deliverable's content library (which carries its
# picture assets), written to bin/<Name>, with its version block, program icon and install
# rules (cmake/ExamInstall.cmake).
function(exam_add_program)
    cmake_parse_arguments(ARG "" "NAME;CONTENT" "" ${ARGN})
    if(NOT ARG_NAME)
        message(FATAL_ERROR "exam_add_program: NAME is missing")
    endif()
    if(NOT ARG_CONTENT)
        message(FATAL_ERROR "exam_add_program(${ARG_NAME}): CONTENT is missing")
    endif()
    if(NOT TARGET ${ARG_CONTENT})
        message(FATAL_ERROR "exam_add_program(${ARG_NAME}): no content library ${ARG_CONTENT}")
    endif()

    string(TOLOWER ${ARG_NAME} function)
    qt_add_executable(${ARG_NAME} ${PROJECT_SOURCE_DIR}/apps/main.cpp)
    target_compile_definitions(${ARG_NAME} PRIVATE
        EXAM_CONTENT_HEADER="exams/${ARG_NAME}/content.h" EXAM_CONTENT=exams::${function})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_CONTENT})
    set_target_properties(${ARG_NAME} PROPERTIES
        WIN32_EXECUTABLE TRUE
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    exam_add_program_files(TARGET ${ARG_NAME})
endfunction()
