# cmake -DBUILD=DIR -DPREFIX=DIR -DFOLDER=RELATIVE -P CheckInstalledDocuments.cmake
# Installs the build into a scratch prefix and checks that the manual and the release notes
# are there, where the window looks for them, and are PDF documents.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(document Manual/Tallyport_Manual.pdf Tallyport_Release.pdf)
    set(path ${PREFIX}/${FOLDER}/${document})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
    file(READ ${path} head LIMIT 5 HEX)
    if(NOT head STREQUAL "255044462d") # %PDF-
        message(FATAL_ERROR "not a PDF document: ${path}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
