# ovr_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR,
# so that adding a file needs no edit of the build.
function(ovr_library name dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
        # A folder with headers only so far.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# ovr_test(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp in DIR.
function(ovr_test name dir)
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        OVRETTES_TEST_FONTS="${OVRETTES_TEST_FONTS}"
        OVRETTES_RESOURCES="${OVRETTES_RESOURCES}"
        OVRETTES_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        OVRETTES_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
