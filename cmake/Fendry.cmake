# fendry_add_tests(LABEL <folder> LIBS <libs...>)
# Builds one executable per tst_*.cpp file in the calling folder and registers
# it with CTest under the folder's label, headless.
function(fendry_add_tests)
    cmake_parse_arguments(T "" "LABEL" "LIBS;EXTRA_SOURCES" ${ARGN})
    file(GLOB test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_file ${test_files})
        get_filename_component(name ${test_file} NAME_WE)
        add_executable(${name} ${test_file} ${T_EXTRA_SOURCES})
        target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
        # Tests that write HEIC pictures of their own (tests/common/PictureFiles.h) link libheif; the
        # program itself loads it only through its plugin.
        file(READ ${test_file} test_source)
        if(test_source MATCHES "PictureFiles\\.h")
            target_link_libraries(${name} PRIVATE PkgConfig::LIBHEIF)
        endif()
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
        target_compile_definitions(${name} PRIVATE
            FENDRY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            FENDRY_BINARY_DIR="${PROJECT_BINARY_DIR}")
        foreach(pictures artwork sample-newsletter)
            if(TARGET ${pictures})
                add_dependencies(${name} ${pictures})
            endif()
        endforeach()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${FENDRY_TEST_LOCALE}")
    endforeach()
endfunction()

# fendry_library(<name> <sources...>): one folder's static library.
function(fendry_library name)
    add_library(${name} STATIC ${ARGN})
endfunction()

# fendry_install(<LAUNCH|WORKING|HELP> <install() arguments without DESTINATION>)
# Installs into the portable tree (install/bin, install/sources) and, for the Debian package only
# (component "system", left out of a plain cmake --install), into the system tree
# (/usr/bin, /usr/share/fendry-newsletter/sources, /usr/share/fendry-newsletter/help).
function(fendry_install place)
    install(${ARGN} DESTINATION ${FENDRY_${place}_DIR})
    install(${ARGN} DESTINATION ${FENDRY_SYSTEM_${place}_DIR} COMPONENT system EXCLUDE_FROM_ALL)
endfunction()

# fendry_install_system(<install() arguments>): installed only into the Debian package.
function(fendry_install_system)
    install(${ARGN} COMPONENT system EXCLUDE_FROM_ALL)
endfunction()
