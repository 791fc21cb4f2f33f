# fendry_add_tests(LABEL <folder> LIBS <libs...>)
# Builds one executable per tst_*.cpp file in the calling folder and registers
# it with CTest under the folder's label, headless.
function(fendry_add_tests)
    cmake_parse_arguments(T "" "LABEL" "LIBS;EXTRA_SOURCES" ${ARGN})
    file(GLOB test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    # The folder's tests share one precompiled header, made with its first test: one test per file would
    # otherwise pay for it every time.
    set(pch_host "")
    foreach(test_file ${test_files})
        get_filename_component(name ${test_file} NAME_WE)
        add_executable(${name} ${test_file} ${T_EXTRA_SOURCES})
        if(pch_host)
            target_precompile_headers(${name} REUSE_FROM ${pch_host})
        else()
            fendry_precompile(${name} CORE)
            set(pch_host ${name})
        endif()
        # Tests write HEIC pictures of their own with libheif (tests/common/PictureFiles.h).
        target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test PkgConfig::LIBHEIF)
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

# Precompiled headers: the Qt and standard headers nearly every file of a library includes, compiled once
# per library instead of once per file. Most of the build's time went into parsing them again and again.
set(FENDRY_PCH_CORE <QObject> <QString> <QStringList> <QList> <QHash> <QVariant> <QDir> <QFile>
    <QFileInfo> <QDateTime> <QByteArray> <memory> <vector> <functional> <algorithm>)
set(FENDRY_PCH_GUI ${FENDRY_PCH_CORE} <QImage> <QPainter> <QFont> <QColor>)
set(FENDRY_PCH_WIDGETS ${FENDRY_PCH_GUI} <QWidget> <QLabel> <QPushButton> <QBoxLayout> <QLineEdit>
    <QCheckBox> <QComboBox>)

# fendry_precompile(<target> <CORE|GUI|WIDGETS>): gives a target the precompiled headers of its layer.
function(fendry_precompile target layer)
    target_precompile_headers(${target} PRIVATE ${FENDRY_PCH_${layer}})
endfunction()

# fendry_precompile_by_links(<target>): the precompiled headers of the layer the target links directly
# (Widgets, Gui, or Core only), decided once the folder's CMakeLists.txt has named every link.
function(fendry_precompile_by_links target)
    get_target_property(links ${target} LINK_LIBRARIES)
    if("Qt6::Widgets" IN_LIST links)
        fendry_precompile(${target} WIDGETS)
    elseif("Qt6::Gui" IN_LIST links)
        fendry_precompile(${target} GUI)
    else()
        fendry_precompile(${target} CORE)
    endif()
endfunction()

# fendry_library(<name> <sources...>): one folder's static library, with the precompiled headers of its
# layer.
function(fendry_library name)
    add_library(${name} STATIC ${ARGN})
    # A deferred call reads its arguments when it runs: the name is put into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL fendry_precompile_by_links [[${name}]])")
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
