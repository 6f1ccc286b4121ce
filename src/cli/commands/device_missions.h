#pragma once

// What the mission commands (missions, pull, send) share: finding the device a user named
// and the mission on it.

#include "cli/cli_command.h"
#include "missions/mission_service.h"

#include <memory>

namespace velto::cli {

// The device whose id is `id`, as "veltolink-cli devices" prints it. Raises a StateError
// naming the id (and any connection kind that could not be asked) when there is none.
QCoro::Task<Device> findDeviceById(CliContext &context, QString id);

// A mission service over the device's transport, logging into the diagnostics log.
std::unique_ptr<MissionService> missionServiceFor(CliContext &context, const Device &device);

// The listed mission with this UUID (letters of either case); raises when there is none.
QCoro::Task<Mission> findDeviceMission(MissionService &service, Device device, QString uuid);

} // namespace velto::cli
