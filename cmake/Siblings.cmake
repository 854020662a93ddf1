# The sibling programs as src/App/SiblingNumber.h lists them, for the parts of the build that
# name each one (the fuzz targets, the manual):
#   TALLYPORT_SIBLINGS            their names, in the list's order
#   TALLYPORT_SIBLINGS_WITH_FILE  those with a module folder under src/Siblings (the writer of
#                                 their project file), in the same order
#   TALLYPORT_SIBLINGS_WITHOUT_FILE  the others
#   TALLYPORT_SIBLING_NUMBERS_TEXT   the lowest and the highest number, as the command line's
#                                 help gives them: "1 Quayline ... 9 Gorsey"
set(sibling_list ${PROJECT_SOURCE_DIR}/src/App/SiblingNumber.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sibling_list})
file(READ ${sibling_list} sibling_text)
string(REGEX MATCHALL "X\\([A-Za-z]+, *[0-9]+\\)" sibling_lines "${sibling_text}")
set(TALLYPORT_SIBLINGS)
set(TALLYPORT_SIBLINGS_WITH_FILE)
set(TALLYPORT_SIBLINGS_WITHOUT_FILE)
set(lowest "")
set(highest "")
foreach(line IN LISTS sibling_lines)
    string(REGEX REPLACE "X\\(([A-Za-z]+), *([0-9]+)\\)" "\\1;\\2" entry "${line}")
    list(GET entry 0 name)
    list(GET entry 1 number)
    list(APPEND TALLYPORT_SIBLINGS ${name})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/Siblings/${name})
        list(APPEND TALLYPORT_SIBLINGS_WITH_FILE ${name})
    else()
        list(APPEND TALLYPORT_SIBLINGS_WITHOUT_FILE ${name})
    endif()
    if(lowest STREQUAL "" OR number LESS lowest_number)
        set(lowest "${number} ${name}")
        set(lowest_number ${number})
    endif()
    if(highest STREQUAL "" OR number GREATER highest_number)
        set(highest "${number} ${name}")
        set(highest_number ${number})
    endif()
endforeach()
set(TALLYPORT_SIBLING_NUMBERS_TEXT "${lowest} ... ${highest}")
