#pragma once

#include "KeyScript.h"

#include <QImage>

#include <cstdint>
#include <functional>

class TGame;
class TKeyboard;

// What a frame did to the game. When several apply, leaving wins over
// winning, and winning over a hit.
enum class TFrameState { Running, Hit, Won, Left };

TFrameState FrameStateOf(const TGame& game);
void ApplyKeys(TKeyboard& keyboard, const TFrameKeys& keys);

enum class TPlayResult { Won, Left, Timeout };

struct TPlayOutcome {
    TPlayResult Result = TPlayResult::Timeout;
    std::int64_t Frame = 0;  // the frame that won or left, or the last one
};

// Plays a picture headless with the keys of a script, one frame per step, the
// first frame being the one StartGame draws itself. A hit pauses no time: the
// restart runs right after the frame that shows the splash (after onFrame has
// seen it; onRestart sees the restart, with the number of that frame). Ends
// at a win, at leaving, or after maxFrames frames.
using TFrameObserver = std::function<void(std::int64_t frame, TFrameState state)>;
using TRestartObserver = std::function<void(std::int64_t frame)>;
TPlayOutcome PlayScript(TGame& game, const QImage& picture, const TKeyScript& script, std::int64_t maxFrames,
                        const TFrameObserver& onFrame = {}, const TRestartObserver& onRestart = {});
