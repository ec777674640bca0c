// Fuzz target: any bytes as a level file. If they decode, the picture is
// composed, scanned and played for 200 frames with keys taken from the
// input, exactly as a level opened in the game would be.
#include "Game.h"
#include "PictureCodec.h"
#include "ScriptedPlay.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
constexpr int FramesPerInput = 200;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TPictureResult picture = DecodeLevelPicture(bytes);
    if (!picture.Ok())
        return 0;
    TGame game;
    game.DrawingEnabled = false;
    game.StartGame(picture.Picture);
    for (int frame = 0; frame < FramesPerInput && game.Running(); ++frame) {
        const std::uint8_t k = size ? data[std::size_t(frame) % size] : 0;
        ApplyKeys(game.Keyboard, {.Right = (k & 1) != 0, .Left = (k & 2) != 0, .Jump = (k & 4) != 0});
        if (game.RestartLevelEnabled)
            game.RestartLevelTimer();
        else if (game.WinEnabled)
            game.WinTimer();
        else
            game.LoopTimer();
    }
    return 0;
}
