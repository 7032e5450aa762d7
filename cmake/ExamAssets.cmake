# exam_add_assets(TARGET <Deliverable>_content DELIVERABLE <Name> RECIPES <pictures.cpp>...
#                 [UNCOMPRESSED <asset>...])
# Builds assetgen_<Name> from the generator and the deliverable's recipes, runs it at build time
# into the build tree and embeds every asset it writes into TARGET under ":/<Name>/". The
# generator checks each file it writes; a failing or wrong asset fails the build.
# Assets are embedded compressed, but for the UNCOMPRESSED ones: those the program reads as it
# starts, straight from its own image, where inflating them would delay the first screen.
function(exam_add_assets)
    cmake_parse_arguments(ARG "" "TARGET;DELIVERABLE" "RECIPES;UNCOMPRESSED" ${ARGN})
    foreach(required TARGET DELIVERABLE RECIPES)
        if(NOT ARG_${required})
            message(FATAL_ERROR "exam_add_assets: ${required} is missing")
        endif()
    endforeach()
    if(NOT TARGET ${ARG_TARGET})
        message(FATAL_ERROR "exam_add_assets: ${ARG_TARGET} is not a target")
    endif()

    set(name ${ARG_DELIVERABLE})
    set(generator assetgen_${name})
    add_executable(${generator} ${PROJECT_SOURCE_DIR}/tools/assetgen/assetgen_main.cpp ${ARG_RECIPES})
    target_link_libraries(${generator} PRIVATE assetgen)

    set(outdir ${CMAKE_CURRENT_BINARY_DIR}/assets)
    set(qrc ${outdir}/${name}.qrc)
    set(rccout ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}_assets.cpp)

    # The generator writes every asset and the qrc that lists them in one step, into a folder
    # emptied first so that it holds no asset a recipe no longer writes; rcc follows the qrc,
    # which is rewritten whenever the generator runs.
    add_custom_command(OUTPUT ${qrc}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${outdir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:${generator}> --out ${outdir} --qrc ${qrc} --prefix /${name}
                --uncompressed "${ARG_UNCOMPRESSED}"
        DEPENDS ${generator}
        COMMENT "Generating the picture assets of ${name}"
        VERBATIM)
    # Compressed with zstd wherever that saves a third or more: the program's resident pages
    # then hold a bitmap once, as decoded, instead of twice.
    add_custom_command(OUTPUT ${rccout}
        COMMAND Qt6::rcc --compress-algo zstd --threshold 33 --name ${name}_assets --output ${rccout} ${qrc}
        DEPENDS ${qrc} Qt6::rcc
        COMMENT "Embedding the picture assets of ${name}"
        VERBATIM)
    set_source_files_properties(${rccout} PROPERTIES SKIP_AUTOGEN ON)

    # The embedded resources register themselves from a static initialiser, which a static
    # library would drop; their object file is linked straight into everything that links TARGET.
    set(objects ${name}_assets)
    add_library(${objects} OBJECT ${rccout})
    target_link_libraries(${objects} PRIVATE Qt6::Core)
    target_link_libraries(${ARG_TARGET} INTERFACE "$<TARGET_OBJECTS:${objects}>")
    add_dependencies(${ARG_TARGET} ${objects})
    set_property(TARGET ${ARG_TARGET} PROPERTY EXAM_ASSET_DIR ${outdir})
endfunction()
