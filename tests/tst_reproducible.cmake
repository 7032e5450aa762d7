# Runs each generator of the build once more and compares what it writes, byte for byte, with
# what the build wrote: the same inputs always give the same assets and layouts.
# cmake -DOUT=<tmp> -DGENERATORS=<generator>|<kind>|<output>,... -P tst_reproducible.cmake
# kind is "assets" (output: the folder of assets) or "layouts" (output: the C++ file).
cmake_minimum_required(VERSION 3.25)

foreach(required OUT GENERATORS)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "tst_reproducible: ${required} is not given")
    endif()
endforeach()
string(REPLACE "," ";" generators "${GENERATORS}")

set(failures "")
set(compared 0)
file(REMOVE_RECURSE ${OUT})
foreach(entry IN LISTS generators)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 generator)
    list(GET parts 1 kind)
    list(GET parts 2 built)
    get_filename_component(name ${generator} NAME)
    set(again ${OUT}/${name})
    file(MAKE_DIRECTORY ${again})
    if(kind STREQUAL "assets")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                                ${generator} --out ${again} --qrc ${again}/again.qrc --prefix /again
                        RESULT_VARIABLE status OUTPUT_QUIET)
        file(GLOB files RELATIVE ${built} ${built}/*)
        list(FILTER files EXCLUDE REGEX "\\.qrc$")
    else()
        get_filename_component(file ${built} NAME)
        get_filename_component(built ${built} DIRECTORY)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                                ${generator} --out ${again}/${file}
                        RESULT_VARIABLE status OUTPUT_QUIET)
        set(files ${file})
    endif()
    if(NOT status EQUAL 0)
        list(APPEND failures "${name} failed: ${status}")
        continue()
    endif()
    if(NOT files)
        list(APPEND failures "${name}: the build wrote nothing to ${built}")
    endif()
    foreach(file IN LISTS files)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${built}/${file} ${again}/${file}
                        RESULT_VARIABLE differs)
        if(NOT differs EQUAL 0)
            list(APPEND failures "${name}: ${file} differs from the build's")
        endif()
        math(EXPR compared "${compared} + 1")
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "generators are not reproducible:\n  ${text}")
endif()
message(STATUS "${compared} generated files written alike twice")
