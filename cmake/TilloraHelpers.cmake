# Shared build settings and the one way to add a test.

# Warnings for our own sources only: code that moc, qmlcachegen and the type registrar generate
# into the build tree is left alone. Call it after the target's sources are listed.
function(tillora_warnings target)
    set(flags -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
    if(TILLORA_WERROR)
        list(APPEND flags -Werror)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(src IN LISTS sources)
        if(src MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE abs)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${abs}" in_build)
        if(NOT in_build AND abs MATCHES "\\.(cpp|cc)$")
            set_property(SOURCE "${abs}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${flags})
        endif()
    endforeach()
endfunction()

# tillora_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [SUPPORT] [ENVIRONMENT <k=v...>]
#                  [LABELS <l...>])
# QtTest executables run under ctest with the offscreen platform and a scratch HOME, so nothing
# touches the developer's real settings or store. SUPPORT links the test support library of
# tests/common (session fixture, demo logins, page harness, route window).
function(tillora_add_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(T "GUI;SUPPORT" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
    qt_add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    if(T_SUPPORT)
        target_link_libraries(${name} PRIVATE tillora_testsupport)
    endif()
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

# tillora_add_qml_test(<name> QML_DIR <dir> PLUGINS <Uri_ModulePlugin...> LIBS <targets...>)
# Runs the tst_*.qml files of QML_DIR with Qt Quick Test. PLUGINS names the static QML plugins
# to import (the module URI with "." as "_" plus "Plugin"); LIBS links their *plugin targets.
function(tillora_add_qml_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(T "" "QML_DIR" "PLUGINS;LIBS;ENVIRONMENT" ${ARGN})
    set(imports "")
    foreach(p IN LISTS T_PLUGINS)
        string(APPEND imports "Q_IMPORT_QML_PLUGIN(${p})\n")
    endforeach()
    set(header "${CMAKE_CURRENT_BINARY_DIR}/${name}_plugins.h")
    file(GENERATE OUTPUT "${header}" CONTENT "#pragma once\n${imports}")
    qt_add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/common/quicktestmain.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    target_compile_definitions(${name} PRIVATE
        TILLORA_QML_PLUGIN_IMPORTS="${header}"
        TILLORA_QUICK_TEST_NAME="${name}"
        TILLORA_QUICK_TEST_DIR="${T_QML_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Quick Qt6::QuickControls2 qorv_assets ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "QT_QUICK_CONTROLS_STYLE=Material" "QT_LOGGING_RULES=qt.qpa.*=false")
    list(APPEND env ${T_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()

# tillora_moc_follows_sources(<target>)
# The moc step of a target reruns only when a header it has already seen changes: a Q_OBJECT header
# added to a folder's list would leave an existing build folder without its moc file (a link error
# until the folder is wiped). When the target's file list differs from the one of the last
# configure, the moc step's stamp goes, so the next build scans again.
function(tillora_moc_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n" listed)
    set(known ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(before "")
    if(EXISTS ${known})
        file(READ ${known} before)
    endif()
    if(NOT before STREQUAL listed)
        file(WRITE ${known} "${listed}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# tillora_feature_package(<target> URI <Qorv.Name> FEATURES <folders...> [SOURCES <files...>]
#                         [LIBS <targets...>])
# A feature package: a static library with its QML module. Each folder of FEATURES lists its own
# files, src/<folder>/sources.cmake and qml/<folder>/qmlfiles.cmake, where it has them.
function(tillora_feature_package target)
    cmake_parse_arguments(P "" "URI" "FEATURES;SOURCES;LIBS" ${ARGN})
    qt_add_library(${target} STATIC ${P_SOURCES})
    foreach(folder IN LISTS P_FEATURES)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/sources.cmake)
            include(${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/sources.cmake)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC src)
    string(REPLACE "." "/" uri_path "${P_URI}")
    qt_add_qml_module(${target}
        URI ${P_URI}
        VERSION 1.0
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
        IMPORTS Qorv.Core Qorv.Shared
    )
    foreach(folder IN LISTS P_FEATURES)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/qml/${folder}/qmlfiles.cmake)
            include(${CMAKE_CURRENT_SOURCE_DIR}/qml/${folder}/qmlfiles.cmake)
        endif()
    endforeach()
    target_link_libraries(${target} PUBLIC qorv_shared_dep ${P_LIBS})
    tillora_warnings(${target})
    tillora_moc_follows_sources(${target})
    if(BUILD_TESTING AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
        add_subdirectory(tests)
    endif()
endfunction()
