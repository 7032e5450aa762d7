# Every target of the project compiles with warnings as errors and without Qt's keyword macros.
add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(QT_NO_KEYWORDS)
