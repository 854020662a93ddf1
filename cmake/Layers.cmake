# The layers of the source tree, lowest first. Each folder under src/ may include only its own
# headers and those of the folders its entry names; cmake/CheckLayers.cmake stops the build at
# an include against them.
set(TALLYPORT_CORE_LAYERS Utils Ini App Update Siblings Archive Controllers)
set(TALLYPORT_LAYER_Utils)
set(TALLYPORT_LAYER_Ini Utils)
set(TALLYPORT_LAYER_App Ini Utils)
set(TALLYPORT_LAYER_Update App Ini Utils)
set(TALLYPORT_LAYER_Siblings App Ini Utils)
set(TALLYPORT_LAYER_Archive Update App Ini Utils)
set(TALLYPORT_LAYER_Controllers Archive Siblings Update App Ini Utils)
# Above the core: the window's toolkit-free rules (src/Gui itself), the update server's HTTP
# client, the window and the command line.
set(TALLYPORT_LAYER_Gui App Ini Utils)
set(TALLYPORT_LAYER_Net Update App Ini Utils)
set(TALLYPORT_LAYER_Gui_Qt Gui Controllers Net Archive Siblings Update App Ini Utils)
set(TALLYPORT_LAYER_Cli Controllers Archive Siblings Update App Ini Utils)
set(TALLYPORT_CHECKED_FOLDERS ${TALLYPORT_CORE_LAYERS} Gui Net Gui/Qt Cli)

# A static library per core layer (tallyport_utils ... tallyport_controllers) linking the layers
# it uses, and tallyport_gui_rules for src/Gui's own files. The project archive (src/Archive)
# reads and writes zip through libzip, which the Windows build links statically over zlib.
function(tallyport_add_layers)
    set(src ${PROJECT_SOURCE_DIR}/src)
    file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS ${src}/*.h ${src}/*.cpp)
    set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${src} -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${checked_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
        COMMENT "Checking the includes against the layers" VERBATIM)
    add_custom_target(tallyport_layers DEPENDS ${stamp})

    file(GLOB gui_rules CONFIGURE_DEPENDS ${src}/Gui/*.cpp)
    foreach(layer IN LISTS TALLYPORT_CORE_LAYERS ITEMS Gui)
        if(layer STREQUAL "Gui")
            set(target tallyport_gui_rules)
            set(sources ${gui_rules})
        else()
            string(TOLOWER tallyport_${layer} target)
            file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src}/${layer}/*.cpp)
        endif()
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${src})
        foreach(used IN LISTS TALLYPORT_LAYER_${layer})
            string(TOLOWER tallyport_${used} used_target)
            target_link_libraries(${target} PUBLIC ${used_target})
        endforeach()
        add_dependencies(${target} tallyport_layers)
    endforeach()
    if(WIN32)
        # The static libzip of scripts/build-libzip-windows.sh, whose CMake package names zlib.
        find_package(ZLIB REQUIRED)
        find_package(libzip CONFIG REQUIRED)
        target_link_libraries(tallyport_archive PRIVATE libzip::zip)
        target_compile_definitions(tallyport_archive PRIVATE ZIP_STATIC)
    else()
        # Debian's CMake package of libzip names its tools, which libzip-dev does not install.
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
        target_link_libraries(tallyport_archive PRIVATE PkgConfig::LIBZIP)
    endif()
    target_compile_definitions(tallyport_utils PUBLIC TALLYPORT_VERSION_TEXT="${PROJECT_VERSION}")
    if(WIN32)
        target_compile_definitions(tallyport_utils
            PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
        target_link_libraries(tallyport_utils PUBLIC shell32 ole32 advapi32 version)
    endif()
endfunction()
