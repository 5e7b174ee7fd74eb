# The module on 32-bit Windows (scripts/build-windows.sh): every layer, AddinQVRZKL.dll and the
# libraries' tests, against the compiler's own Windows headers, the system's C runtime and
# libraries. platform/windows is the seam for the little that only the stand-in has; the tests
# run under Wine (scripts/test-windows.sh).
# time_t of 64 bits as on the stand-in, with the runtime's own range (up to the year 3000).
enable_language(RC)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX __MINGW_USE_VC2005_COMPAT)
# One file per test program, so that Wine needs none of the compiler's DLLs.
add_link_options(-static)

# zlib linked in, so that the module is one file beside the system's DLLs.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

# GoogleTest from Debian's sources, built for the target.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${QV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The code page generator runs on the build machine; the script builds it first.
add_executable(cp936gen IMPORTED)
set_target_properties(cp936gen PROPERTIES IMPORTED_LOCATION ${QV_HOST_CP936GEN})

add_subdirectory(platform/windows)
# The module's layers bottom up, as on the stand-in.
add_subdirectory(res)
add_subdirectory(base)
add_subdirectory(xml)
add_subdirectory(core)
add_subdirectory(ui)
add_subdirectory(security)
add_subdirectory(features)
add_subdirectory(module)

# A test program from the tests of some folders that run on Windows: those that steer or read
# the stand-in (win32sim, its resource tables, the simulated host, a mounted drive), and those
# checked against a library of the build machine (ICU, OpenSSL, POSIX calls), stay on the
# stand-in.
set(QV_STAND_IN_ONLY
    "win32sim/|win32res::|hostsim/|support/(temp_drive|fuzz_corpus|scoped_resources|feature/)|icu_reference\\.h|unicode/|openssl/|<(unistd|pthread|fcntl|strings)\\.h>")
# qv_windows_test(NAME DIRS dir... LIBS libs... [WINE_LACKS tests...])
function(qv_windows_test name)
    cmake_parse_arguments(T "" "" "DIRS;LIBS;WINE_LACKS" ${ARGN})
    list(TRANSFORM T_DIRS PREPEND tests/)
    qv_sources(candidates ${T_DIRS})
    set(srcs)
    foreach(src IN LISTS candidates)
        # The file and the test helpers it includes, followed through their own includes.
        set(read ${src})
        set(pending ${src})
        while(pending)
            list(POP_FRONT pending file)
            get_filename_component(folder ${file} DIRECTORY)
            file(STRINGS ${file} local_includes REGEX "^#include \"[a-z_/]+\\.h\"")
            foreach(line IN LISTS local_includes)
                string(REGEX REPLACE "^#include \"([a-z_/]+\\.h)\".*" "\\1" header "${line}")
                foreach(root IN ITEMS ${folder} ${PROJECT_SOURCE_DIR}/tests)
                    set(helper ${root}/${header})
                    if(EXISTS ${helper} AND NOT helper IN_LIST read)
                        list(APPEND read ${helper})
                        list(APPEND pending ${helper})
                    endif()
                endforeach()
            endforeach()
        endwhile()
        set(stand_in_only FALSE)
        foreach(file IN LISTS read)
            file(STRINGS ${file} found REGEX "${QV_STAND_IN_ONLY}")
            if(found)
                set(stand_in_only TRUE)
            endif()
        endforeach()
        if(NOT stand_in_only)
            list(APPEND srcs ${src})
        endif()
    endforeach()
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE ${QV_GBK_FLAGS})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    list(JOIN T_WINE_LACKS ":" lacking)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${lacking}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

enable_testing()
qv_windows_test(base_tests DIRS base LIBS qv_base)
# Wine's LCMapStringA leaves simplified and traditional Chinese as they are (Windows maps them):
# the tests that need the mapping run on the stand-in only.
qv_windows_test(xml_tests DIRS xml LIBS qv_xml WINE_LACKS
                ConvertTextTest.ConvertsAlongTheChainsOfScriptsAndCodePages
                XmlLoad.BringsABig5TextIntoTheDocumentsGbk
                XmlSave.WritesABig5FileFromAGbkDocument)
# The module's layers above them: only their tests that neither drive windows of the stand-in nor
# answer as the simulated host. The program takes every layer whole, as the module does: its
# resources, and its application, which the framework starts in the program as the DLL's entry
# would.
qv_windows_test(layer_tests DIRS core ui security features)
get_property(QV_LAYERS GLOBAL PROPERTY QV_LAYERS)
qv_link_whole(layer_tests ${QV_LAYERS})
target_sources(layer_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/windows_layers/application_start.cpp)

# The module's own Windows tests: its export table and its resources against rcgen's listing of
# the same script (made by the build machine's rcgen).
add_executable(rcgen IMPORTED)
set_target_properties(rcgen PROPERTIES IMPORTED_LOCATION ${QV_HOST_RCGEN})
set(QV_RC_LISTING ${CMAKE_BINARY_DIR}/res/AddinQVRZKL.listing)
add_custom_command(
    OUTPUT ${QV_RC_LISTING}
    COMMAND rcgen ${PROJECT_SOURCE_DIR}/res/AddinQVRZKL.rc -o ${QV_RC_LISTING} --listing
            -I ${PROJECT_SOURCE_DIR}/platform/win32/include --depfile ${QV_RC_LISTING}.d
    DEPENDS ${QV_HOST_RCGEN} ${PROJECT_SOURCE_DIR}/res/AddinQVRZKL.rc
    DEPFILE ${QV_RC_LISTING}.d
    VERBATIM)
add_custom_target(rc_listing DEPENDS ${QV_RC_LISTING})
qv_sources(MODULE_TEST_SOURCES tests/windows)
add_executable(module_tests ${MODULE_TEST_SOURCES} ${PROJECT_SOURCE_DIR}/tests/windows/client_calls.c)
target_compile_options(module_tests PRIVATE ${QV_GBK_FLAGS})
target_include_directories(module_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(module_tests PRIVATE QV_MODULE_PATH="$<TARGET_FILE:AddinQVRZKL>"
                                                QV_RESOURCE_LISTING="${QV_RC_LISTING}")
target_link_libraries(module_tests PRIVATE host_interfaces GTest::gtest_main)
add_dependencies(module_tests AddinQVRZKL rc_listing)
add_test(NAME module_tests COMMAND module_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The Windows host: the module's main road as the trading client walks it, on a virtual display.
qv_sources(WINDOWS_HOST_SOURCES hostsim/windows)
add_executable(qvhost ${WINDOWS_HOST_SOURCES} ${PROJECT_SOURCE_DIR}/tests/windows/client_calls.c)
target_include_directories(qvhost PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(qvhost PRIVATE host_interfaces user32 gdi32 ole32)
add_dependencies(qvhost AddinQVRZKL)
add_test(NAME windows_host COMMAND qvhost $<TARGET_FILE:AddinQVRZKL>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
