# Pictures of the logo made from its SVG at build time, for the places that cannot draw SVG:
# the desktop's fixed-size icons, a window built without Qt Svg, and the Windows icon.

set(TALLYPORT_LOGO ${PROJECT_SOURCE_DIR}/src/Gui/Qt/logo.svg)
find_program(TALLYPORT_RSVG_CONVERT rsvg-convert)
find_program(TALLYPORT_ICOTOOL icotool)

# Sets `result` to PNG pictures of the logo, `folder`/logo-SIZE.png for each size, made by the
# build; empty without rsvg-convert.
function(tallyport_logo_pictures result folder)
    set(pictures)
    if(TALLYPORT_RSVG_CONVERT)
        foreach(size ${ARGN})
            set(picture ${folder}/logo-${size}.png)
            add_custom_command(OUTPUT ${picture}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND ${TALLYPORT_RSVG_CONVERT} -w ${size} -h ${size} -o ${picture}
                        ${TALLYPORT_LOGO}
                DEPENDS ${TALLYPORT_LOGO} VERBATIM)
            list(APPEND pictures ${picture})
        endforeach()
    endif()
    set(${result} ${pictures} PARENT_SCOPE)
endfunction()

# Sets `result` to `icon`, a Windows icon file made by the build of the pictures that follow;
# empty without pictures or icotool.
function(tallyport_logo_icon result icon)
    set(${result} "" PARENT_SCOPE)
    if(NOT ARGN OR NOT TALLYPORT_ICOTOOL)
        return()
    endif()
    add_custom_command(OUTPUT ${icon} COMMAND ${TALLYPORT_ICOTOOL} --create -o ${icon} ${ARGN}
                       DEPENDS ${ARGN} VERBATIM)
    set(${result} ${icon} PARENT_SCOPE)
endfunction()
