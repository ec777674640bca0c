#pragma once

#include "ScriptedPlay.h"

#include <cstdint>
#include <string>

class TGame;

// The text of a played frame, as zumbrel-cli prints it and the golden traces
// hash it: the player's state, the switches and the frame's outcome in one
// line, one line per actor and one per event. Reals are printed with all their digits, so
// two games print the same text only when they agree to the last bit.
std::string TraceLine(const TGame& game, std::int64_t frame, TFrameState state);
std::string ActorLines(const TGame& game, std::int64_t frame);
// The events of the game's last operation, one line each.
std::string EventLines(const TGame& game, std::int64_t frame);
const char* FrameStateName(TFrameState state);
