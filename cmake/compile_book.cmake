# Compiles the shipped text book into the binary book "schach.bin" with the
# program's own "makebook", in the directory the program is started from.
# Arguments: MORVIK (the program), BOOK_SOURCE (the text book), BOOK_DIR.
configure_file(${BOOK_SOURCE} ${BOOK_DIR}/schach.boo COPYONLY)
file(WRITE ${BOOK_DIR}/makebook.in "makebook\nquit\n")
execute_process(
  COMMAND ${MORVIK}
  WORKING_DIRECTORY ${BOOK_DIR}
  INPUT_FILE ${BOOK_DIR}/makebook.in
  OUTPUT_FILE ${BOOK_DIR}/makebook.out
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
file(REMOVE ${BOOK_DIR}/makebook.in)
file(READ ${BOOK_DIR}/makebook.out output)
string(REGEX MATCH "Positions: +([0-9]+)\nCollisions: +([0-9]+)" counts "${output}")
# The shipped book must compile cleanly: every token a legal move, every
# position in the table.
if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT counts OR NOT CMAKE_MATCH_2 EQUAL 0)
  file(REMOVE ${BOOK_DIR}/schach.bin)
  message(FATAL_ERROR "The opening book ${BOOK_SOURCE} did not compile cleanly (exit code ${result}):\n${errors}${counts}")
endif()
math(EXPR positions "${CMAKE_MATCH_1}")
message(STATUS "Opening book: ${positions} positions in ${BOOK_DIR}/schach.bin")
