# Turns an HTML source into a Word 97 document with LibreOffice, in a work
# folder of its own (private profile, so that a running office does not
# interfere), and gives it its shipped name.
#   cmake -DSOFFICE=<soffice> -DSOURCE=<a.html> -DTARGET=<b.doc> -DWORK=<dir> -P ToWord.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/out")
execute_process(
  COMMAND "${SOFFICE}" --headless --norestore --nologo --nolockcheck
          "-env:UserInstallation=file://${WORK}/profile"
          "--infilter=HTML (StarWriter)" --convert-to "doc:MS Word 97"
          --outdir "${WORK}/out" "${SOURCE}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out
  TIMEOUT 300)
get_filename_component(name "${SOURCE}" NAME_WE)
set(produced "${WORK}/out/${name}.doc")
if(NOT rc EQUAL 0 OR NOT EXISTS "${produced}")
  message(FATAL_ERROR "LibreOffice did not convert ${SOURCE} (${rc}): ${out}")
endif()
get_filename_component(dir "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(RENAME "${produced}" "${TARGET}")
file(REMOVE_RECURSE "${WORK}")
