# The shop installer files compiled into the library as the resource folder
# ":/prestashop/installer": the server scripts and data lists of src/shop/prestashop/installer/
# as they are, and the archives the build packs from src/shop/prestashop/archives/ (the test
# archive and the shop interface with its update package, both from one vq/ tree). The archives
# are packed with a fixed date, mode and order, so that two builds give the same bytes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(velloria_pack_zip output folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
    list(SORT files)
    list(TRANSFORM files PREPEND "${folder}/" OUTPUT_VARIABLE dependencies)
    add_custom_command(OUTPUT "${output}"
        COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/pack_zip.py" "${output}"
                "${folder}" ${files}
        DEPENDS "${CMAKE_SOURCE_DIR}/tools/pack_zip.py" ${dependencies} VERBATIM)
endfunction()

function(velloria_add_shop_installer target)
    set(area "${VELLORIA_SOURCE_ROOT}/shop/prestashop")
    set(installer "${area}/installer")
    set(packed "${CMAKE_CURRENT_BINARY_DIR}/prestashop_installer")
    set(version 1.5.2.0)

    velloria_pack_zip("${packed}/zip-test.zip" "${area}/archives/zip-test")
    velloria_pack_zip("${packed}/vq-api-${version}.zip" "${area}/archives/api")
    velloria_pack_zip("${packed}/vq-apiUpdate-${version}.zip" "${area}/archives/api")

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${installer}" "${installer}/*")
    list(SORT files)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "        <file alias=\"${file}\">${installer}/${file}</file>\n")
    endforeach()
    foreach(file zip-test.zip vq-api-${version}.zip vq-apiUpdate-${version}.zip)
        string(APPEND entries "        <file alias=\"${file}\">${packed}/${file}</file>\n")
    endforeach()
    set(qrc "${packed}/prestashop_installer.qrc")
    set(content "<RCC>\n    <qresource prefix=\"/prestashop/installer\">\n${entries}    </qresource>\n</RCC>\n")
    if(EXISTS "${qrc}")
        file(READ "${qrc}" previous)
    endif()
    if(NOT "${previous}" STREQUAL "${content}")
        file(WRITE "${qrc}" "${content}")
    endif()
    qt6_add_resources(compiled "${qrc}")
    set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${compiled})
endfunction()
