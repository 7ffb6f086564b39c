# Runs fill_factory_costs on a copy of the shipped cost files and fails when
# the tool would change them: the files and the tool's table must agree, so a
# value edited in one place only is caught (also a catalogue designation of
# data/HanData that the price file does not yet name its standard by).
#
# cmake -DTOOL=<fill_factory_costs> -DSRC=<data/DirOrov> -DHAN=<data/HanData> -DWORK=<scratch folder>
#       -P check_factory_costs.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SRC}/Bugakari.b140" "${SRC}/Tanka.t140" DESTINATION "${WORK}")
execute_process(COMMAND "${TOOL}" "${WORK}" "${HAN}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fill_factory_costs failed on the shipped files (${rc})")
endif()
foreach(name Bugakari.b140 Tanka.t140)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SRC}/${name}" "${WORK}/${name}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "data/DirOrov/${name} is not what fill_factory_costs writes: run the tool and commit its output")
  endif()
endforeach()
