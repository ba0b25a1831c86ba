# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# How each kind of test is registered, in one place. Included before any
# folder adds its tests, so every kind sees the same settings.
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(rapidcheck REQUIRED)

# Splits ROW of a case table, "a|b|c", into the variables named after it, in
# the caller's scope: ondaval_case("${case}" name locale message). A field may
# be empty ("c|C||es"); a row with more or fewer fields is a mistake.
function(ondaval_case row)
    string(REPLACE "|" ";" fields "${row}")
    list(LENGTH fields count)
    list(LENGTH ARGN names)
    if(NOT count EQUAL names)
        message(FATAL_ERROR "the case \"${row}\" has ${count} fields for the ${names} names ${ARGN}")
    endif()
    set(index 0)
    foreach(name IN LISTS ARGN)
        list(GET fields ${index} value)
        set(${name} "${value}" PARENT_SCOPE)
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()

# The locales that the tests switch to: each language's classroom locale, and
# those of the tests of the numbers' forms (decimal point and comma). Built
# once into the build tree by the fixture test below; tests that use them
# require it.
set(ONDAVAL_TEST_LOCALES ${CMAKE_BINARY_DIR}/locales)
list(TRANSFORM ONDAVAL_LANGUAGE_LOCALES REPLACE "^[^|]*[|]" "" OUTPUT_VARIABLE locales)
list(APPEND locales en_US.UTF-8 es_ES.UTF-8 de_DE.UTF-8)
list(REMOVE_DUPLICATES locales)
add_test(NAME make_test_locales
    COMMAND ${PROJECT_SOURCE_DIR}/tests/make-locales.sh ${ONDAVAL_TEST_LOCALES} ${locales})
set_tests_properties(make_test_locales PROPERTIES FIXTURES_SETUP test_locales)

# Every test that starts Qt runs with a short runtime folder of its own,
# removed at its end (own-runtime.sh says why and how).
set(ONDAVAL_OWN_RUNTIME ${PROJECT_SOURCE_DIR}/tests/support/own-runtime.sh)

# Where the tests' own Qt plugins are built (a desktop style of the tests'),
# for QT_PLUGIN_PATH.
set(ONDAVAL_TEST_PLUGINS ${CMAKE_BINARY_DIR}/test-plugins)

# What keeps a Qt program to itself: no window system, no session bus.
set(ONDAVAL_HEADLESS "QT_QPA_PLATFORM=offscreen;DBUS_SESSION_BUS_ADDRESS=disabled:")
# The language comes from the test's locale alone, not from the LANGUAGE of
# the desktop that runs the tests; a test that wants one sets it after this.
set(ONDAVAL_LANGUAGE_FROM_LOCALE "LANGUAGE=")

# The sanitizer build's reading of leaks in a test that starts the program
# (its SANITIZER_ENVIRONMENT): what Qt itself leaks left out (the file says
# what and why), and the same read with the slow unwinder, which sees through
# Qt's frames.
set(ONDAVAL_QT_LEAKS
    "LSAN_OPTIONS=suppressions=\"${PROJECT_SOURCE_DIR}/tests/support/lsan-qt.supp\":print_suppressions=0")
set(ONDAVAL_QT_LEAKS_SLOW_UNWIND "ASAN_OPTIONS=fast_unwind_on_malloc=0" ${ONDAVAL_QT_LEAKS})

# Adds to the test NAME's environment, in the sanitizer build only, what the
# sanitizers are told for it.
function(ondaval_sanitizer_environment name)
    if(ONDAVAL_SANITIZE AND ARGN)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARGN})
    endif()
endfunction()

# A GoogleTest program of the computation core; each of its cases is a test.
function(ondaval_core_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE calc GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30
        PROPERTIES FIXTURES_REQUIRED test_locales ENVIRONMENT "LOCPATH=${ONDAVAL_TEST_LOCALES}")
endfunction()

# A Qt Test program that drives the real screens headless.
function(ondaval_gui_test_program name)
    add_executable(${name} ${name}.cpp programfixture.h)
    target_link_libraries(${name} PRIVATE program Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()

# A run of such a program (built with ondaval_gui_test_program): NAME, the
# PROGRAM, its ARGS (test functions), and ENVIRONMENT beyond the headless
# UTF-8 C locale, with SANITIZER_ENVIRONMENT added in the sanitizer build;
# FIXTURES that it needs; the command it runs IN (a script of
# tests/support that runs the program on a desktop of its own, where
# offscreen will not do). With SKIPS, a run whose program skips (Qt Test's
# "SKIP   :" line, for what this release cannot install) is reported as
# skipped, not as passed.
function(ondaval_gui_test)
    cmake_parse_arguments(PARSE_ARGV 0 test "SKIPS" "NAME;PROGRAM;TIMEOUT;IN"
                          "ARGS;ENVIRONMENT;SANITIZER_ENVIRONMENT;FIXTURES")
    if(NOT test_PROGRAM)
        set(test_PROGRAM ${test_NAME})
        ondaval_gui_test_program(${test_NAME})
    endif()
    if(NOT test_TIMEOUT)
        set(test_TIMEOUT 300)
    endif()
    add_test(NAME ${test_NAME}
        COMMAND ${ONDAVAL_OWN_RUNTIME} ${test_IN} $<TARGET_FILE:${test_PROGRAM}> ${test_ARGS})
    set_tests_properties(${test_NAME} PROPERTIES
        ENVIRONMENT "${ONDAVAL_HEADLESS};${ONDAVAL_LANGUAGE_FROM_LOCALE};LC_ALL=C.UTF-8;${test_ENVIRONMENT}"
        TIMEOUT ${test_TIMEOUT})
    if(test_FIXTURES)
        set_tests_properties(${test_NAME} PROPERTIES FIXTURES_REQUIRED "${test_FIXTURES}")
    endif()
    if(test_SKIPS)
        set_tests_properties(${test_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP   : ")
    endif()
    # A run on a display of its own needs a display server, as the
    # end-to-end tests do, which a package's build does not have.
    if(test_IN)
        set_tests_properties(${test_NAME} PROPERTIES LABELS e2e)
    endif()
    ondaval_sanitizer_environment(${test_NAME} ${test_SANITIZER_ENVIRONMENT})
endfunction()

# A whole program run as a user runs it: NAME, the COMMAND line (a script of
# tests/ and what it drives), ENVIRONMENT beyond the UTF-8 C locale (and
# SANITIZER_ENVIRONMENT, in the sanitizer build), a TIMEOUT other than two
# minutes, and, for a program whose printed lines are the result, the
# PASS_REGULAR_EXPRESSION that its output and its exit status ("status=N" on a
# last line of its own) must match.
function(ondaval_e2e_test)
    cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;TIMEOUT;PASS_REGULAR_EXPRESSION"
                          "COMMAND;ENVIRONMENT;SANITIZER_ENVIRONMENT")
    if(test_PASS_REGULAR_EXPRESSION)
        list(POP_FRONT test_COMMAND program)
        add_test(NAME ${test_NAME}
            COMMAND ${ONDAVAL_OWN_RUNTIME}
                    sh -c "\"$0\" \"$@\" 2>&1; echo \"status=$?\"" ${program} ${test_COMMAND})
        set_tests_properties(${test_NAME} PROPERTIES
            PASS_REGULAR_EXPRESSION "${test_PASS_REGULAR_EXPRESSION}")
    else()
        add_test(NAME ${test_NAME} COMMAND ${ONDAVAL_OWN_RUNTIME} ${test_COMMAND})
    endif()
    if(NOT test_TIMEOUT)
        set(test_TIMEOUT 120)
    endif()
    set_tests_properties(${test_NAME} PROPERTIES
        TIMEOUT ${test_TIMEOUT} LABELS e2e
        ENVIRONMENT "${ONDAVAL_LANGUAGE_FROM_LOCALE};LC_ALL=C.UTF-8;${test_ENVIRONMENT}")
    ondaval_sanitizer_environment(${test_NAME} ${test_SANITIZER_ENVIRONMENT})
endfunction()

# A check of the tests' own harness (a script of tests/support/ run on its
# own, starting no program): NAME, the COMMAND line and the TIMEOUT if not
# two minutes.
function(ondaval_harness_test)
    cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;TIMEOUT" "COMMAND")
    if(NOT test_TIMEOUT)
        set(test_TIMEOUT 120)
    endif()
    add_test(NAME ${test_NAME} COMMAND ${test_COMMAND})
    set_tests_properties(${test_NAME} PROPERTIES TIMEOUT ${test_TIMEOUT} ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()

# A check of the project's sources themselves (their layout, the scripts,
# clang-tidy's findings, the licence lines, the translations), all in
# tests/sources/: NAME, the COMMAND line, the TIMEOUT if not two minutes, and
# the PROCESSORS it keeps busy, which ctest counts against its parallel level.
function(ondaval_source_check)
    cmake_parse_arguments(PARSE_ARGV 0 check "" "NAME;TIMEOUT;PROCESSORS" "COMMAND")
    if(NOT check_TIMEOUT)
        set(check_TIMEOUT 120)
    endif()
    if(NOT check_PROCESSORS)
        set(check_PROCESSORS 1)
    endif()
    add_test(NAME ${check_NAME} COMMAND ${check_COMMAND})
    set_tests_properties(${check_NAME} PROPERTIES
        LABELS source TIMEOUT ${check_TIMEOUT} PROCESSORS ${check_PROCESSORS}
        ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()
