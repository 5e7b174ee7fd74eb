# Narrow literals of the module and its tests are GBK at run time, as on the original platform.
set(QV_GBK_FLAGS -fexec-charset=GBK)

# qv_fuzz_instrument(TARGET...): in the fuzz build, the targets' basic blocks feed libFuzzer's
# coverage (tests/fuzz/coverage_counters.cpp) and their comparisons its dictionary.
function(qv_fuzz_instrument)
    if(QV_FUZZ)
        foreach(target IN LISTS ARGN)
            target_compile_options(${target} PRIVATE -fsanitize-coverage=trace-pc,trace-cmp)
            target_link_libraries(${target} PUBLIC qv_fuzz_coverage)
        endforeach()
    endif()
endfunction()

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
# A folder without them is an error: its tests would vanish from the run unnoticed.
function(qv_test name dir)
    cmake_parse_arguments(T "GBK" "" "LIBS" ${ARGN})
    qv_sources(srcs tests/${dir})
    if(NOT srcs)
        message(FATAL_ERROR "qv_test(${name}): no test sources below tests/${dir}")
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${T_LIBS} qv_test_support GTest::gmock GTest::gtest_main)
    if(T_GBK)
        target_compile_options(${name} PRIVATE ${QV_GBK_FLAGS})
    endif()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# qv_include_root(TARGET dir): TARGET's users may include "dir/..." and no other folder of the
# tree: the include root holds nothing but a link to the folder.
function(qv_include_root target dir)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# qv_layer(NAME USES libs... [SOURCES extra...] [DIR folder]): every .cpp below the folder (the
# calling one by default) as the static library NAME of one layer of the module. It sees its
# own folder and what it USES, so an include or a call of a layer above it fails to build. The
# loadable module links every layer made so (the global property QV_LAYERS).
function(qv_layer name)
    cmake_parse_arguments(L "" "DIR" "USES;SOURCES" ${ARGN})
    if(NOT L_DIR)
        set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${L_DIR})
    qv_sources(srcs ${dir})
    add_library(${name} STATIC ${srcs} ${L_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    qv_include_root(${name} ${dir})
    target_compile_options(${name} PRIVATE ${QV_GBK_FLAGS} -fvisibility=hidden)
    target_link_libraries(${name} PUBLIC ${L_USES})
    qv_fuzz_instrument(${name})
    set_property(GLOBAL APPEND PROPERTY QV_LAYERS ${name})
endfunction()

# qv_link_whole(TARGET layers...): links the layers (each with every layer it uses) whole into
# TARGET, as into the loadable module. Nothing names a feature class's record or the
# application object, so a plain link would leave them out. They are linked users first, so
# that no archive comes twice.
function(qv_link_whole target)
    set(pending ${ARGN})
    set(ordered)
    while(pending)
        set(next)
        foreach(layer IN LISTS pending)
            set(used FALSE)
            foreach(user IN LISTS pending)
                get_target_property(uses ${user} LINK_LIBRARIES)
                if(layer IN_LIST uses)
                    set(used TRUE)
                endif()
            endforeach()
            if(NOT used)
                set(next ${layer})
                break()
            endif()
        endforeach()
        if(NOT next)
            message(FATAL_ERROR "The layers ${pending} use each other")
        endif()
        list(APPEND ordered ${next})
        list(REMOVE_ITEM pending ${next})
    endwhile()
    list(JOIN ordered "," layers)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layers}>")
    # The layers reach each other plainly too; one link of each, whole.
    foreach(layer IN LISTS ordered)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()
