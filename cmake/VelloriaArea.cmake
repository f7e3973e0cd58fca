# One static library per area of src/. Sources are collected from the area's folder so that
# adding a class is adding its files.
set(VELLORIA_SOURCE_ROOT "${CMAKE_SOURCE_DIR}/src")
set(VELLORIA_PCH_HEADERS
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QList>
    <QtCore/QMap>
    <QtCore/QHash>
    <QtCore/QVariant>
    <QtCore/QObject>
    <QtCore/QFile>
    <QtCore/QDir>
    <QtCore/QFileInfo>
    <QtCore/QDebug>
    <QtGui/QColor>
    <QtGui/QImage>
    <QtXml/QDomDocument>)

# Automatic moc does not notice on its own that a header joined a target after the first build:
# when the globbed list of the target's sources changes, its stamp is dropped so that it runs again.
function(velloria_autogen_follows_sources target sources)
    list(SORT sources)
    set(source_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    set(previous_sources "")
    if(EXISTS "${source_list}")
        file(READ "${source_list}" previous_sources)
    endif()
    if(NOT previous_sources STREQUAL "${sources}")
        file(WRITE "${source_list}" "${sources}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# velloria_add_area(<target> <folder below src> [EXTRA <files below src>...] [LINKS <libs>...])
function(velloria_add_area target folder)
    cmake_parse_arguments(AREA "" "" "LINKS;EXTRA" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.cpp"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.h"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.ui"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.qrc")
    foreach(extra IN LISTS AREA_EXTRA)
        list(APPEND sources "${VELLORIA_SOURCE_ROOT}/${extra}")
    endforeach()
    add_library(${target} STATIC ${sources})
    velloria_autogen_follows_sources(${target} "${sources}")
    target_include_directories(${target} PUBLIC "${VELLORIA_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${AREA_LINKS})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${VELLORIA_SOURCE_ROOT}/${folder}")
    if(VELLORIA_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    if(VELLORIA_PCH)
        target_precompile_headers(${target} PRIVATE ${VELLORIA_PCH_HEADERS})
    endif()
endfunction()
