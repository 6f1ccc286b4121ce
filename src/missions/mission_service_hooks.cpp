#include "missions/mission_service.h"

namespace velto {

MissionServiceHooks MissionServiceHooks::forTransport(DeviceTransport &transport)
{
    Q_UNUSED(transport);
    MissionServiceHooks hooks;
    return hooks;
}

} // namespace velto
