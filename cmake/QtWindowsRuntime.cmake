# What a Windows program linked to Qt's DLLs loads at run time, in the layout windeployqt makes:
# the Qt DLLs it links and, with MinGW, the compiler's runtime DLLs beside the executable, and
# the plugins (platform, style, SVG icons and images, TLS, printing) in their type's folder.
#
# tallyport_add_qt_runtime(TARGET) copies them beside TARGET after each build, so the program
# starts from the build tree, and installs them with it, so a setup takes them from there.

function(tallyport_add_qt_runtime target)
    set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
                Qt6::QSvgIconPlugin Qt6::QSvgPlugin Qt6::QICOPlugin
                Qt6::QSchannelBackendPlugin Qt6::QWindowsPrinterSupportPlugin)
    set(folder $<TARGET_FILE_DIR:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${target}> ${folder}
        COMMAND_EXPAND_LISTS VERBATIM)
    install(FILES $<TARGET_RUNTIME_DLLS:${target}> DESTINATION .)

    if(MINGW)
        foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(IS_ABSOLUTE "${path}")
                add_custom_command(TARGET ${target} POST_BUILD
                    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${path} ${folder} VERBATIM)
                install(FILES ${path} DESTINATION .)
            endif()
        endforeach()
    endif()

    foreach(plugin IN LISTS plugins)
        if(NOT TARGET ${plugin})
            continue()
        endif()
        get_target_property(type ${plugin} QT_PLUGIN_TYPE)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${type}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${folder}/${type}
            VERBATIM)
        install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${type})
    endforeach()
endfunction()
