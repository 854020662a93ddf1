# Writes the day of this build into a header, in days since 30 December 1899 (SOURCE_DATE_EPOCH
# when set, for a reproducible build). The file is rewritten only when the day changes, so that
# only the one source that shows it is compiled again, once a day.
#   cmake -DOUTPUT=FILE -P BuildDay.cmake
cmake_minimum_required(VERSION 3.22)
string(TIMESTAMP seconds "%s" UTC)
math(EXPR day "${seconds} / 86400 + 25569")
set(text "// Written by the build (cmake/BuildDay.cmake): the day it ran.\n#define TALLYPORT_BUILD_DAY ${day}\n")
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
