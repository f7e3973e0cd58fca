# One library per area of src/. Sources are collected from the area's folder so that adding a
# class is adding its files.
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

if(VELLORIA_SHARED)
    set(VELLORIA_LIBRARY_TYPE SHARED)
else()
    set(VELLORIA_LIBRARY_TYPE STATIC)
endif()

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

# velloria_add_area(<target> <folder below src> [EXCLUDE <sub-folders>...] [LINKS <libs>...])
# Builds the area's library when its folder holds sources; sub-folders named by EXCLUDE are
# areas of their own. A velloria_ library of LINKS that does not exist (its area has no code
# yet) is left out.
function(velloria_add_area target folder)
    cmake_parse_arguments(AREA "" "" "LINKS;EXCLUDE" ${ARGN})
    set(area_root "${VELLORIA_SOURCE_ROOT}/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${area_root}/*.cpp" "${area_root}/*.h" "${area_root}/*.ui" "${area_root}/*.qrc")
    foreach(excluded IN LISTS AREA_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${area_root}/${excluded}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    set(links)
    foreach(link IN LISTS AREA_LINKS)
        if(TARGET ${link} OR NOT link MATCHES "^velloria_")
            list(APPEND links ${link})
        endif()
    endforeach()
    add_library(${target} ${VELLORIA_LIBRARY_TYPE} ${sources})
    velloria_autogen_follows_sources(${target} "${sources}")
    target_include_directories(${target} PUBLIC "${VELLORIA_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${links})
    if(NOT VELLORIA_SHARED)
        # Each function and datum in a section of its own, and the programs linking the library
        # keep only the sections they reach: the site generator, which registers only what a
        # site needs, then carries none of the window's code, and (--as-needed) loads none of
        # the shared libraries that only that code uses.
        target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
        target_link_options(${target} INTERFACE "LINKER:--gc-sections")
    endif()
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${area_root}")
    if(VELLORIA_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${VELLORIA_UNITY_BATCH_SIZE})
    endif()
    if(VELLORIA_PCH)
        # Every library is built with the same flags and Qt modules' definitions that the
        # precompiled headers do not read: one precompiled header, the lowest area's, serves all.
        # A precompiled header is refused where a macro it was made with is missing, so the
        # libraries share one symbol in place of CMake's <target>_EXPORTS.
        set_target_properties(${target} PROPERTIES DEFINE_SYMBOL VELLORIA_LIBRARY)
        if(target STREQUAL "velloria_core")
            target_precompile_headers(${target} PRIVATE ${VELLORIA_PCH_HEADERS})
        else()
            target_precompile_headers(${target} REUSE_FROM velloria_core)
        endif()
    endif()
    target_link_libraries(velloria_all INTERFACE ${target})
endfunction()

# Each folder src/components/<kind> is a component family in two libraries: velloria_<kind>
# (data classes and the HTML/PHP/JSON writers, without the editor or WebEngine) and, from its
# sub-folder editor/, velloria_<kind>_editor (modules, inspector sheets and dialogs).
function(velloria_add_components)
    file(GLOB kinds LIST_DIRECTORIES true RELATIVE "${VELLORIA_SOURCE_ROOT}/components"
         "${VELLORIA_SOURCE_ROOT}/components/*")
    # components/shared holds the records that several families keep: it comes first, and every
    # family links it. components/legacy, which converts into several families, is added after them.
    list(REMOVE_ITEM kinds shared legacy)
    velloria_add_area(velloria_shared components/shared LINKS velloria_generation velloria_project)
    foreach(kind IN LISTS kinds)
        if(IS_DIRECTORY "${VELLORIA_SOURCE_ROOT}/components/${kind}")
            velloria_add_area(velloria_${kind} components/${kind} EXCLUDE editor
                LINKS velloria_shared velloria_generation velloria_project)
            velloria_add_area(velloria_${kind}_editor components/${kind}/editor
                LINKS velloria_${kind} velloria_editor)
        endif()
    endforeach()
endfunction()
