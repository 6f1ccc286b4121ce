#pragma once

// Which device is selected after a refresh, and what the selector shows. Pure functions:
// the controller hands in its lists, verdicts and mode.

#include "app/devices/device_matching.h"
#include "core/device.h"

#include <QList>

#include <optional>

namespace velto::app {

struct SelectionInput {
    // The refresh's new list and verdicts.
    QList<Device> devices;
    MtpReadabilityMap verdicts;
    // The selection before the refresh, and whether it was an MTP device that could not be
    // read (judged by the verdicts of that time).
    std::optional<Device> previous;
    bool previousWasUnreadableMtp = false;
    bool smartMode = true;
};

// Keeps the previous selection by its stable identity, else picks the preferred device;
// smart mode then moves to the best connection of the same phone, and a selection that
// was unreadable moves to a readable connection when there is one.
std::optional<Device> chooseSelection(const SelectionInput &input);

// True when both exist and share their stable identity: the missions need no reload.
bool isSelectionUnchanged(const std::optional<Device> &previous,
                          const std::optional<Device> &chosen);

// The selector's list. Manual mode: every connection. Smart mode leaves out an ADB
// connection whose readable MTP twin is listed, and an unreadable MTP connection whose
// ADB twin is listed (a lone ADB entry and a lone unreadable MTP entry count as twins).
QList<Device> devicesForCurrentMode(const QList<Device> &devices, const MtpReadabilityMap &verdicts,
                                    bool smartMode);

// The entry of the selector's list that stands for the selection: the selection itself,
// or in smart mode its listed twin; nothing lets the selector show its hint.
std::optional<Device> dropdownSelectedDevice(const QList<Device> &modeDevices,
                                             const std::optional<Device> &selected,
                                             const MtpReadabilityMap &verdicts, bool smartMode);

} // namespace velto::app
