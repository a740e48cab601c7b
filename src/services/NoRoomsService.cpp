#include "services/NoRoomsService.h"

namespace korvel {

void NoRoomsService::Poll()
{
    // Reported from Poll like any other outcome, never from inside Connect.
    for (; _refusals > 0; --_refusals)
        Disconnected.Fire(REASON);
}

}
