# cmake -DGROFF=... -DSOURCE=FILE.ms -DOUTPUT=FILE.pdf -P RenderPdf.cmake
# groff writes the PDF on its standard output; a failure leaves no half-written document.
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${GROFF} -k -ms -Tpdf -dpaper=a4 -P-pa4 ${SOURCE}
                OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR errors)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "groff could not render ${SOURCE}:\n${errors}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
