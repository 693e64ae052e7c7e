# Fails unless lrelease compiles every TS_FILES entry with all its texts
# finished: "Generated N translation(s) (N finished and 0 unfinished)" and
# no text left untranslated or ignored.
file(MAKE_DIRECTORY ${OUT})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  execute_process(COMMAND ${LRELEASE} ${ts} -qm ${OUT}/${name}.qm
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(report "${out}${err}")
  message("${name}: ${report}")
  if(NOT rc EQUAL 0)
    string(APPEND failed "${name}: lrelease failed\n")
  elseif(NOT report MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    string(APPEND failed "${name}: no summary from lrelease\n")
  elseif(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR NOT CMAKE_MATCH_3 EQUAL 0 OR CMAKE_MATCH_1 EQUAL 0)
    string(APPEND failed "${name}: ${CMAKE_MATCH_3} unfinished of ${CMAKE_MATCH_1}\n")
  elseif(report MATCHES "untranslated|[Ii]gnored")
    string(APPEND failed "${name}: texts untranslated or ignored\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Incomplete translations:\n${failed}")
endif()
