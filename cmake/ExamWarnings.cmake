# Every target of the project compiles with the compiler's warnings on and without Qt's keyword
# macros. The project's presets and CI turn warnings into errors (CMAKE_COMPILE_WARNING_AS_ERROR);
# a packager's or user's own build does not fail on a new compiler's warning.
add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_KEYWORDS)
