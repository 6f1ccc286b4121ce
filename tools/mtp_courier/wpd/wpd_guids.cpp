// The one place where the Windows Portable Devices GUIDs and property keys that MinGW's
// libraries lack are defined (with the Windows SDK they come from PortableDeviceGUIDs.lib
// and this file defines nothing).
#define VELTO_WPD_DEFINE_GUIDS
#include "wpd/wpd_compat.h"
