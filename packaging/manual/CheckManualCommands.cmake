# cmake -DCLI=tallyport-cli -DMANUAL=Tallyport_Manual.ms.in -P CheckManualCommands.cmake
# The manual describes every command the command line offers.
execute_process(COMMAND ${CLI} --list-commands OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} --list-commands failed")
endif()
file(READ ${MANUAL} manual)
string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[a-z-]+" command "${line}")
    if(command AND NOT manual MATCHES "\\\\fB${command}\\\\fP")
        message(FATAL_ERROR "The manual does not describe the command ${command}")
    endif()
endforeach()
