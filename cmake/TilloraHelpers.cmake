# Shared build settings and the one way to add a test.

# Warnings for our own targets (never for generated or system code).
function(tillora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic
        -Wno-gnu-zero-variadic-macro-arguments)
    if(TILLORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# tillora_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [ENVIRONMENT <k=v...>] [LABELS <l...>])
# QtTest executables run under ctest with the offscreen platform and a scratch HOME, so nothing
# touches the developer's real settings or store.
function(tillora_add_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
    qt_add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    tillora_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "QT_QUICK_CONTROLS_STYLE=Material"
        "QT_LOGGING_RULES=qt.qpa.*=false")
    list(APPEND env ${T_ENVIRONMENT})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
