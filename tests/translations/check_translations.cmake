# Fails when a text that passes tr() in the sources is missing from a .ts file of the
# tree, when a .ts file holds a text the sources no longer have, when a translation is
# unfinished, and when lupdate cannot tell a text's context (a translation it would never
# find at run time). lupdate reads the sources into a copy of each .ts file, which must
# come out as it went in.
#
# cmake -DLUPDATE=... -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch> -DOPTIONS=<lupdate options> -P check_translations.cmake
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no .ts files in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} kept)
    foreach(mark IN ITEMS "type=\"unfinished\"" "type=\"vanished\"" "type=\"obsolete\"" "<translation></translation>"
                          "<translation/>")
        string(FIND "${kept}" "${mark}" at)
        if(NOT at EQUAL -1)
            string(APPEND faults "${name}: a translation is not done (${mark})\n")
        endif()
    endforeach()

    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCE_DIR}/src -ts ${copy}
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        string(APPEND faults "${name}: lupdate failed (${status}):\n${said}\n")
    endif()
    string(REGEX REPLACE "(Scanning directory|Updating|    Found|    Removed)[^\n]*\n" "" warnings "${said}")
    if(NOT warnings STREQUAL "")
        string(APPEND faults "${name}: lupdate warns:\n${warnings}\n")
    endif()
    file(READ ${copy} fresh)
    if(NOT fresh STREQUAL kept)
        execute_process(COMMAND diff -u ${ts} ${copy} OUTPUT_VARIABLE difference)
        string(APPEND faults "${name} differs from the sources' texts "
                             "(cmake --build <build> --target update_translations, then translate):\n${difference}\n")
    endif()
endforeach()
if(NOT faults STREQUAL "")
    message(FATAL_ERROR "${faults}")
endif()
list(LENGTH ts_files count)
message(STATUS "${count} translation files hold every text of the sources, each one translated")
