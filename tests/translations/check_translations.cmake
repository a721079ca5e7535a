# Checks translations/orbivex2_<code>.ts for each language: lupdate, run on the sources as the
# update_translations target runs it, must leave a copy of the file unchanged (no text of the
# code missing from it, none in it that left the code), and no text may be unfinished.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DLANGUAGES=en;ru -DSOURCES=... -P
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(code ${LANGUAGES})
  set(ts ${SOURCE_DIR}/translations/orbivex2_${code}.ts)
  if(NOT EXISTS ${ts})
    string(APPEND failures "translations/orbivex2_${code}.ts is missing\n")
    continue()
  endif()
  set(copy ${WORK_DIR}/orbivex2_${code}.ts)
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} -locations none -no-obsolete -silent ${SOURCES} -ts ${copy}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    string(APPEND failures "lupdate failed on orbivex2_${code}.ts: ${output}\n")
    continue()
  endif()
  file(READ ${ts} before)
  file(READ ${copy} after)
  if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u ${ts} ${copy} OUTPUT_VARIABLE difference)
    string(APPEND failures "translations/orbivex2_${code}.ts is not up to date with the "
                           "sources (run the update_translations target):\n${difference}\n")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\""
         open "${after}")
  foreach(entry ${open})
    string(APPEND failures "orbivex2_${code}.ts: not translated: ${entry}\n")
  endforeach()
  string(REGEX MATCHALL "<translation></translation>" empty "${after}")
  if(empty)
    string(APPEND failures "orbivex2_${code}.ts holds empty translations\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "translations complete: ${LANGUAGES}")
