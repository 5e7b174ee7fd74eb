# Narrow literals of the module and its tests are GBK at run time, as on the original platform.
set(QV_GBK_FLAGS -fexec-charset=GBK)

# qv_sources(VAR dir...): every .cpp below the given folders (new files need no CMake edit).
function(qv_sources var)
    set(globs)
    foreach(dir IN LISTS ARGN)
        list(APPEND globs "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# qv_test(NAME dir LIBS libs... [GBK]): one GoogleTest program for the .cpp files below tests/dir.
function(qv_test name dir)
    cmake_parse_arguments(T "GBK" "" "LIBS" ${ARGN})
    qv_sources(srcs tests/${dir})
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${T_LIBS} qv_test_support GTest::gmock GTest::gtest_main)
    if(T_GBK)
        target_compile_options(${name} PRIVATE ${QV_GBK_FLAGS})
    endif()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
