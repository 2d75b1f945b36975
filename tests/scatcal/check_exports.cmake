# Fails unless the library's defined dynamic symbols are exactly MIEGXF and WEP.
execute_process(COMMAND nm -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${listing}")
list(TRANSFORM names STRIP)
list(SORT names)
if(NOT names STREQUAL "MIEGXF;WEP")
  message(FATAL_ERROR "libscatcal.so exports [${names}], expected exactly MIEGXF and WEP")
endif()
message(STATUS "exports: ${names}")
