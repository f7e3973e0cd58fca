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

# velloria_add_area(<target> <folder below src> [EXCLUDE <files below src>...] [LINKS <libs>...])
function(velloria_add_area target folder)
    cmake_parse_arguments(AREA "" "" "EXCLUDE;LINKS;EXTRA" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.cpp"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.h"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.ui"
        "${VELLORIA_SOURCE_ROOT}/${folder}/*.qrc")
    foreach(excluded IN LISTS AREA_EXCLUDE)
        list(REMOVE_ITEM sources "${VELLORIA_SOURCE_ROOT}/${excluded}")
    endforeach()
    foreach(extra IN LISTS AREA_EXTRA)
        list(APPEND sources "${VELLORIA_SOURCE_ROOT}/${extra}")
    endforeach()
    add_library(${target} STATIC ${sources})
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
