# Checks the include rules of the layer table over a source tree; fails listing every include that breaks one.
# Usage: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake. The build runs it before the program's folders compile,
# and the tests run it (tests/layering).
#
# Includes run down only: startup -> the windows -> app -> service -> platform. A window folder includes another
# only to open that window (login -> mainwindow, account; mainwindow -> ordering, report); nothing includes startup
# but the tests and the benchmarks. Qt, curl and OpenSSL headers stand only in platform/, the tests, the tools and
# the benchmarks.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(program_folders startup login mainwindow ordering account report app service platform)
set(may_include_platform platform)
set(may_include_service service platform)
set(may_include_app app service platform)
set(may_include_ordering ordering app service platform)
set(may_include_account account app service platform)
set(may_include_report report app service platform)
set(may_include_mainwindow mainwindow ordering report app service platform)
set(may_include_login login mainwindow account app service platform)
set(may_include_startup startup login mainwindow ordering account report app service platform)
set(may_include_tools tools login mainwindow ordering account report app service platform)
set(may_include_bench bench tools startup login mainwindow ordering account report app service platform)
set(project_folders ${program_folders} tests tools bench)

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(outside_library_pattern "^(Q[A-Za-z0-9_]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\\.h|curl/.*|openssl/.*)$")

set(violations "")
foreach(folder ${program_folders} tools bench)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "${include_pattern}")
        foreach(line ${includes})
            string(REGEX MATCH "${include_pattern}" ignored "${line}")
            set(header "${CMAKE_MATCH_1}")
            string(REGEX MATCH "^[^/]+" top "${header}")
            if(top IN_LIST project_folders AND header MATCHES "/")
                if(NOT top IN_LIST may_include_${folder})
                    string(APPEND violations "  ${source}: ${header} (${folder}/ may not include ${top}/)\n")
                endif()
            elseif(header MATCHES "${outside_library_pattern}" AND folder IN_LIST program_folders
                   AND NOT folder STREQUAL "platform")
                string(APPEND violations "  ${source}: <${header}> (Qt, curl and OpenSSL only in platform/)\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that break the layering:\n${violations}")
endif()
message(STATUS "Layering: every include runs down a layer")
