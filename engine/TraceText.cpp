#include "TraceText.h"

#include "Game.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// One printf-formatted line appended to the text.
[[gnu::format(printf, 2, 3)]] void AppendLine(std::string& text, const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length > 0)
        text.append(line, std::size_t(length) < sizeof line ? std::size_t(length) : sizeof line - 1);
    text.push_back('\n');
}

template <typename TActor>
void AppendActors(std::string& text, const std::vector<TActor>& actors, const char* className, std::int64_t frame)
{
    for (std::size_t i = 0; i < actors.size(); ++i)
        AppendLine(text, "actor frame=%lld class=%s i=%zu x=%.21Lg y=%.21Lg", static_cast<long long>(frame),
                   className, i, actors[i].X, actors[i].Y);
}

}  // namespace

const char* FrameStateName(TFrameState state)
{
    switch (state) {
    case TFrameState::Hit: return "hit";
    case TFrameState::Won: return "won";
    case TFrameState::Left: return "left";
    case TFrameState::Running: break;
    }
    return "running";
}

std::string TraceLine(const TGame& game, std::int64_t frame, TFrameState state)
{
    const TZumbrel& p = game.Player;
    std::string text;
    AppendLine(text,
               "frame=%lld x=%.21Lg y=%.21Lg xs=%.21Lg ys=%.21Lg wp=%.21Lg mwp=%.21Lg jump=%d hit=%d dir=%d "
               "on=%d%d%d%d%d state=%s",
               static_cast<long long>(frame), p.X, p.Y, p.XSpeed, p.YSpeed, p.WalkPower, p.MaxWalkPower,
               p.CanJump ? 1 : 0, p.Hit ? 1 : 0, p.Direction, game.GreenOn, game.YellowOn, game.GrayOn, game.PinkOn,
               game.BlueOn, FrameStateName(state));
    return text;
}

// Scan order: the arrays in the order the level format lists their markers.
std::string ActorLines(const TGame& game, std::int64_t frame)
{
    std::string text;
    AppendActors(text, game.BulletArray, "TBullet", frame);
    AppendActors(text, game.SneakerArray, "TSneaker", frame);
    AppendActors(text, game.BubbleArray, "TBubble", frame);
    AppendActors(text, game.CupArray, "TCup", frame);
    AppendActors(text, game.LightningArray, "TLightning", frame);
    AppendActors(text, game.NinjaArray, "TNinja", frame);
    AppendActors(text, game.CDArray, "TCD", frame);
    AppendActors(text, game.LetterArray, "TLetter", frame);
    AppendActors(text, game.LightArray, "TLight", frame);
    AppendActors(text, game.ScissorsArray, "TScissors", frame);
    return text;
}
