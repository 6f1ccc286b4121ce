# cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
string(REPLACE "," ";" extra_expected "${EXTRA_EXPECTED}")
set(expected
  bin/veltolink bin/veltolink-cli
  share/applications/app.veltolink.VeltoLink.desktop
  share/metainfo/app.veltolink.VeltoLink.metainfo.xml
  share/icons/hicolor/48x48/apps/app.veltolink.VeltoLink.png
  share/icons/hicolor/512x512/apps/app.veltolink.VeltoLink.png
  share/icons/hicolor/scalable/apps/app.veltolink.VeltoLink.svg
  share/veltolink/asset/changelog.txt
  share/veltolink/asset/branding/veltoLinkSfondoPreview.jpg
  lib/udev/rules.d/60-veltolink.rules
  ${extra_expected})
foreach(path ${expected})
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()
execute_process(COMMAND "${PREFIX}/bin/veltolink" --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^VeltoLink [0-9]+\\.[0-9]+\\.[0-9]+\\+[0-9]+")
  message(FATAL_ERROR "installed veltolink --version gave '${version}' (${rc})")
endif()
file(REMOVE_RECURSE "${PREFIX}")
