# Lists the files of a staged installation for the setup, so that the uninstaller removes
# exactly what the setup put in place and leaves the user's settings and projects alone.
#   cmake -DSTAGE=FOLDER -DOUTPUT=FILE.nsh -P SetupFiles.cmake

cmake_minimum_required(VERSION 3.22)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)

set(install "!macro TALLYPORT_INSTALL_FILES\n")
set(uninstall "!macro TALLYPORT_UNINSTALL_FILES\n")
set(folders)
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file ${file})
    if(NOT folder STREQUAL current_folder)
        set(current_folder ${folder})
        if(NOT folder STREQUAL "")
            string(REPLACE "/" "\\" windows_folder ${folder})
            string(APPEND install "    SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        else()
            string(APPEND install "    SetOutPath \"$INSTDIR\"\n")
        endif()
        # Each folder and its parents, to be removed when the uninstaller has emptied them.
        while(NOT folder STREQUAL "" AND NOT folder IN_LIST folders)
            list(APPEND folders ${folder})
            get_filename_component(folder ${folder} DIRECTORY)
        endwhile()
    endif()
    string(APPEND install "    File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "    Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Deepest folders first.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder ${folder})
    string(APPEND uninstall "    RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
string(APPEND install "    SetOutPath \"$INSTDIR\"\n!macroend\n")
string(APPEND uninstall "!macroend\n")
file(WRITE ${OUTPUT} "${install}${uninstall}")
