# cmake -DBUILD=<build folder> -P install_test.cmake: installs the build into a scratch prefix, then
# runs the installed game headless from a folder that has no assets, so it must find its own.
set(prefix "${BUILD}/install-test")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" RESULT_VARIABLE code OUTPUT_QUIET)
if(code)
  message(FATAL_ERROR "cmake --install failed (${code})")
endif()
foreach(f bin/ragdoll share/ragdoll/assets/build.json share/ragdoll/assets/fonts/DejaVuSans.ttf
        share/applications/ragdoll.desktop share/metainfo/ragdoll.metainfo.xml
        share/icons/hicolor/scalable/apps/ragdoll.svg share/icons/hicolor/256x256/apps/ragdoll.png
        share/icons/hicolor/48x48/apps/ragdoll.png)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${prefix}/elsewhere")
execute_process(COMMAND "${prefix}/bin/ragdoll" --check-data WORKING_DIRECTORY "${prefix}/elsewhere"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code OR NOT out MATCHES "Scene data OK")
  message(FATAL_ERROR "installed game cannot check its data: ${out}")
endif()
execute_process(COMMAND "${prefix}/bin/ragdoll" --headless --seconds 2 --userdir "${prefix}/elsewhere/p.json"
  --screenshot "1.5:${prefix}/elsewhere/shot.png" WORKING_DIRECTORY "${prefix}/elsewhere"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code OR NOT EXISTS "${prefix}/elsewhere/shot.png")
  message(FATAL_ERROR "installed game did not run headless (${code}): ${out}")
endif()
message(STATUS "installed game runs from ${prefix}")
