#pragma once

#include "FrameOutput.h"

// A carrier catches its rider afresh in every step of a ride. Remembering
// whether the last step caught the player tells when a ride begins and ends.
inline void NoteCarrying(TFrameOutput& output, bool& carrying, bool caught, long double x, long double y)
{
    if (caught == carrying)
        return;
    carrying = caught;
    output.Emit(caught ? TGameEventKind::CarrierCaught : TGameEventKind::CarrierReleased, x, y);
}
