/*
 * Drives a game headless from a key script. Each frame's keys are set on the keyboard before the
 * game steps, and the frame's flags are then read into one state. The loop ends on a win, on
 * leaving, or after maxFrames frames.
 */
#include "ScriptedPlay.h"

#include "Game.h"

TFrameState FrameStateOf(const TGame& game)
{
    if (game.FrameLeft)
        return TFrameState::Left;
    if (game.FrameWon)
        return TFrameState::Won;
    if (game.FrameHit)
        return TFrameState::Hit;
    return TFrameState::Running;
}

void ApplyKeys(TKeyboard& keyboard, const TFrameKeys& keys)
{
    keyboard.Set(VkRight, keys.Right);
    keyboard.Set(VkLeft, keys.Left);
    keyboard.Set(VkSpace, keys.Jump);
    keyboard.Set(VkEscape, keys.Escape);
}

TPlayOutcome PlayScript(TGame& game, const QImage& picture, const TKeyScript& script, std::int64_t maxFrames,
                        const TFrameObserver& onFrame, const TRestartObserver& onRestart)
{
    std::int64_t frame = 1;
    // Frame 1's keys are set before StartGame, since StartGame draws that frame itself.
    ApplyKeys(game.Keyboard, script.KeysOfFrame(frame));
    game.StartGame(picture);
    for (;;) {
        const TFrameState state = FrameStateOf(game);
        if (onFrame)
            onFrame(frame, state);
        if (state == TFrameState::Left)
            return {TPlayResult::Left, frame};
        if (state == TFrameState::Won)
            return {TPlayResult::Won, frame};
        if (state == TFrameState::Hit) {
            game.RestartLevelTimer();
            if (onRestart)
                onRestart(frame);
        }
        // The limit is checked after a restart, so a hit on the last frame still restarts. With
        // maxFrames of 1 or less, only frame 1 is played.
        if (frame >= maxFrames)
            return {TPlayResult::Timeout, frame};
        ++frame;
        ApplyKeys(game.Keyboard, script.KeysOfFrame(frame));
        game.LoopTimer();
    }
}
