#pragma once

namespace velto::app {

// What the toolbar's DJI Fly indicator shows: nothing, "DJI Fly is open on the device",
// or "its state cannot be verified".
enum class DjiFlyCheckState { hidden, open, unknown };

} // namespace velto::app
