# Installation (Linux desktop layout) and the Debian package:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
include(GNUInstallDirs)

set(VELTO_APP_ID "app.veltolink.VeltoLink")
set(VELTO_MAKER_URL "https://veltolink.app")

install(TARGETS veltolink veltolink-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool mtp_courier pty_shuttle afc_courier)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The packaged assets; assetFolder() finds them at <prefix>/share/veltolink/asset.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/asset/" DESTINATION ${CMAKE_INSTALL_DATADIR}/veltolink/asset)

if(WIN32)
  # Qt's libraries, plugins and translations beside the two Qt programs, so the installed
  # folder runs on a machine without Qt.
  find_program(VELTO_WINDEPLOYQT windeployqt windeployqt6
               HINTS "${Qt6_DIR}/../../../bin" "${Qt6_DIR}/../../../tools/Qt6/bin")
  if(VELTO_WINDEPLOYQT)
    install(CODE "
      foreach(program veltolink.exe veltolink-cli.exe)
        execute_process(
          COMMAND \"${VELTO_WINDEPLOYQT}\" --no-compiler-runtime --no-system-d3d-compiler
                  \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endforeach()")
  else()
    message(WARNING "windeployqt not found: the installed folder will need Qt on PATH")
  endif()
endif()

if(UNIX AND NOT APPLE)
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/linux/${VELTO_APP_ID}.desktop"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 24 32 48 64 128 256 512)
    install(FILES "${PROJECT_SOURCE_DIR}/asset/branding/veltolink_${size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELTO_APP_ID}.png)
  endforeach()
  install(FILES "${PROJECT_SOURCE_DIR}/asset/branding/veltolink.svg"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VELTO_APP_ID}.svg)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/linux/${VELTO_APP_ID}.metainfo.xml.in"
                 "${PROJECT_BINARY_DIR}/packaging/${VELTO_APP_ID}.metainfo.xml" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/packaging/${VELTO_APP_ID}.metainfo.xml"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # USB access to DJI devices for the desktop user (adb, MTP). Below the prefix, so the
  # package puts it in /usr/lib/udev/rules.d (/lib/udev/rules.d on merged-/usr Debian) and a
  # /usr/local installation in /usr/local/lib/udev/rules.d, both read by udev.
  set(VELTO_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING
      "Where the udev rule is installed (relative: below the prefix)")
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/linux/60-veltolink.rules"
          DESTINATION ${VELTO_UDEV_RULES_DIR})
endif()

set(CPACK_PACKAGE_NAME "veltolink")
set(CPACK_PACKAGE_VENDOR "VeltoLink contributors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Move DJI waypoint missions between a computer and DJI Fly")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELTO_MAKER_URL}")
set(CPACK_PACKAGE_CONTACT "VeltoLink contributors <hello@veltolink.app>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${VELTO_BUILD_NUMBER}")
# Library dependencies are read from the binaries; the tools the app drives are suggested.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs are built with debug information (RelWithDebInfo); the package ships them
# without it.
set(CPACK_STRIP_FILES ON)
# The window needs a Qt platform plugin, which no library links against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# What each device channel needs at run time beyond the linked libraries (libmtp and
# libimobiledevice come in through the tools' shared-library dependencies):
#   ADB:    adb, and the udev rules of other makers' phones
#   iPhone: usbmuxd (the USB multiplexer daemon) and idevice_id/idevicename; the file
#           transfers run through our own afc_courier
#   MTP:    nothing more (mtp_courier talks libmtp); GNOME's MTP mounts are used when there
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "adb, android-sdk-platform-tools-common, usbmuxd, libimobiledevice-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gvfs-backends, gvfs-fuse, qt6-translations-l10n")
# Windows installer (cpack -G NSIS): a Start-menu entry for the window; the console tools sit
# beside it, where the application looks for mtp_courier.exe.
set(CPACK_NSIS_DISPLAY_NAME "VeltoLink")
set(CPACK_NSIS_PACKAGE_NAME "VeltoLink")
set(CPACK_NSIS_URL_INFO_ABOUT "${VELTO_MAKER_URL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/asset/branding/veltolink.ico")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "VeltoLink")
set(CPACK_PACKAGE_EXECUTABLES "veltolink" "VeltoLink")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(WIN32)
  set(CPACK_PACKAGE_FILE_NAME "VeltoLink-${PROJECT_VERSION}+${VELTO_BUILD_NUMBER}-win64")
endif()
include(CPack)
