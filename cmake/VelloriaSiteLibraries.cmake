# The third-party web libraries that generated sites load, copied into the application data's
# site resources from the packages that tools/setup.sh installs (README lists their licences).
# A missing file of a Debian package stops the configuration, naming the package that brings it;
# the video player from npm is optional.

set(VELLORIA_VIDEOJS_VERSION "8.24.1")
set(VELLORIA_VIDEOJS_DIR "$ENV{HOME}/.cache/velloria/videojs/package" CACHE PATH
    "Unpacked npm package video.js ${VELLORIA_VIDEOJS_VERSION} (tools/setup.sh puts it there)")

function(velloria_copy_site_library package source destination)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} is missing: install ${package} (tools/setup.sh does)")
    endif()
    configure_file("${source}" "${destination}" COPYONLY)
endfunction()

function(velloria_add_site_libraries resources)
    set(js /usr/share/javascript)
    # Unminified where the minified copy drops the licence notice.
    velloria_copy_site_library(libjs-jquery "${js}/jquery/jquery.js" "${resources}/jquery.js")
    velloria_copy_site_library(libjs-jquery-mousewheel "${js}/jquery-mousewheel/jquery.mousewheel.js"
                               "${resources}/jquery.mousewheel.js")
    velloria_copy_site_library(libjs-excanvas "${js}/excanvas/excanvas.js" "${resources}/excanvas.js")
    velloria_copy_site_library(libjs-jquery-easing "${js}/jquery-easing/jquery.easing.js"
                               "${resources}/vq_fancybox/jquery.easing-1.3.pack.js")
    velloria_copy_site_library(libjs-jquery-fancybox "${js}/jquery-fancybox/jquery.fancybox.js"
                               "${resources}/vq_fancybox/jquery.fancybox-1.3.4.js")
    velloria_copy_site_library(libjs-jquery-fancybox "${js}/jquery-fancybox/jquery.fancybox.css"
                               "${resources}/vq_fancybox/jquery.fancybox-1.3.4.css")
    # The style sheet's pictures, beside it.
    file(GLOB pictures "${js}/jquery-fancybox/*.png" "${js}/jquery-fancybox/*.gif")
    if(NOT pictures)
        message(FATAL_ERROR "${js}/jquery-fancybox has no pictures: install libjs-jquery-fancybox")
    endif()
    foreach(picture IN LISTS pictures)
        get_filename_component(name "${picture}" NAME)
        configure_file("${picture}" "${resources}/vq_fancybox/${name}" COPYONLY)
    endforeach()

    # The video player comes from npm, which a machine may not reach: without it the program is
    # built all the same, and generated sites lack the player.
    set(videojs "npm package video.js ${VELLORIA_VIDEOJS_VERSION}")
    set(css "${VELLORIA_VIDEOJS_DIR}/dist/video-js.min.css")
    if(NOT EXISTS "${VELLORIA_VIDEOJS_DIR}/dist/video.min.js" OR NOT EXISTS "${css}")
        message(WARNING "${VELLORIA_VIDEOJS_DIR} lacks ${videojs} (tools/setup.sh installs it): "
                        "generated sites will have no video player")
        return()
    endif()
    velloria_copy_site_library("${videojs}" "${VELLORIA_VIDEOJS_DIR}/dist/video.min.js"
                               "${resources}/video.js")
    # The style sheet comes without a notice of its own: it gets the library's.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${css}")
    file(READ "${css}" content)
    set(staged "${CMAKE_CURRENT_BINARY_DIR}/video-js.css")
    file(WRITE "${staged}" "/*! Video.js ${VELLORIA_VIDEOJS_VERSION} <http://videojs.com/>, Copyright "
         "2010-present Video.js contributors, Apache License Version 2.0 */\n")
    file(APPEND "${staged}" "${content}")
    configure_file("${staged}" "${resources}/video-js.css" COPYONLY)
endfunction()
