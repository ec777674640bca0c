// Fuzz target: any bytes as a level file. If they decode, the picture is
// composed, scanned and played for 200 frames with keys taken from the
// input, exactly as a level opened in the game would be. Bytes that do not
// decode are read as a list of coloured rectangles instead, so the scanner,
// the pixel world, the player and the actors meet every marker in every
// arrangement, not only what survives the decoder.
#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"
#include "PictureCodec.h"
#include "ScriptedPlay.h"

#include <QByteArray>

#include <cstddef>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int FramesPerInput = 200;
constexpr std::size_t RecordSize = 7;  // x, y (two bytes each), w, h, colour

TColour RecordColour(std::uint8_t index)
{
    constexpr std::size_t codes = CodeTable.size(), stages = StageColours.size();
    if (index < codes)
        return CodeTable[index].GameValue;
    if (index < codes + stages)
        return StageColours[index - codes].Value;
    return index % 2 ? 0xFF202020 : MakeColour(index, index / 2, 0, index / 3);
}

QImage PictureFromRecords(const std::uint8_t* data, std::size_t size)
{
    QImage picture(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    for (std::size_t at = 0; at + RecordSize <= size; at += RecordSize) {
        const int x = (data[at] | data[at + 1] << 8) % LevelWidth;
        const int y = (data[at + 2] | data[at + 3] << 8) % LevelHeight;
        const TColour colour = RecordColour(data[at + 6]);
        for (int row = y; row < std::min(y + data[at + 5] % 64 + 1, LevelHeight); ++row)
            for (int column = x; column < std::min(x + data[at + 4] % 128 + 1, LevelWidth); ++column)
                reinterpret_cast<TColour*>(picture.scanLine(row))[column] = colour;
    }
    return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TPictureResult decoded = DecodeLevelPicture(bytes);
    const QImage picture = decoded.Ok() ? decoded.Picture : PictureFromRecords(data, size);
    TGame game;
    game.StartGame(picture);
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
