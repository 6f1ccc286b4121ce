/*
 * Checks the current machine's device readiness and returns the findings as text lines.
 */
#include "app/devices/machine_readiness.h"

#include "transports/device_readiness.h"

namespace velto::app {

QStringList machineReadinessLines()
{
    return describeDeviceReadiness(checkDeviceReadiness(DeviceReadinessPlaces::current()));
}

} // namespace velto::app
