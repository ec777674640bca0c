/*
 * Formats the trace text of a played frame: one line of the player's state and switch flags, one
 * per actor, and one per event. Each line goes through AppendLine, which formats into a 512-byte
 * buffer and appends a newline. Long doubles are printed with %.21Lg.
 */
#include "TraceText.h"

#include "ColourCodes.h"
#include "Game.h"

#include <cstdarg>
#include <cstdio>

namespace {

// One printf-formatted line appended to the text.
[[gnu::format(printf, 2, 3)]] void AppendLine(std::string& text, const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // vsnprintf reports the untruncated length, so a longer line is cut to 511 characters; a
    // failed format with a negative length still adds the newline.
    if (length > 0)
        text.append(line, std::size_t(length) < sizeof line ? std::size_t(length) : sizeof line - 1);
    text.push_back('\n');
}

// Switch events name their stage colour.
std::string_view ColourName(TColour colour)
{
    for (const TStageColour& stage : StageColours)
        if (stage.Value == colour)
            return stage.Swatch;
    // A colour with no StageColours entry gives an empty name, and the event line then leaves out
    // the colour field.
    return {};
}

}  // namespace

const char* FrameStateName(TFrameState state)
{
    // Running breaks out of the switch, so only the three ending states get their own names;
    // Running and any other value read as running.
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
    // The five switch flags print as adjacent digits from green to blue, so with green and pink on
    // the field reads on=10010.
    AppendLine(text,
               "frame=%lld x=%.21Lg y=%.21Lg xs=%.21Lg ys=%.21Lg wp=%.21Lg mwp=%.21Lg jump=%d hit=%d dir=%d "
               "on=%d%d%d%d%d state=%s",
               static_cast<long long>(frame), p.X, p.Y, p.XSpeed, p.YSpeed, p.WalkPower, p.MaxWalkPower,
               p.CanJump ? 1 : 0, p.Hit ? 1 : 0, p.Direction, game.GreenOn, game.YellowOn, game.GrayOn, game.PinkOn,
               game.BlueOn, FrameStateName(state));
    return text;
}

// In the order of the actor table, each class's actors in array order.
std::string ActorLines(const TGame& game, std::int64_t frame)
{
    std::string text;
    for (const TActorKind& kind : ActorKinds)
        for (std::size_t i = 0; i < kind.Count(game); ++i) {
            const TActorPlace place = kind.Place(game, i);
            AppendLine(text, "actor frame=%lld class=%.*s i=%zu x=%.21Lg y=%.21Lg", static_cast<long long>(frame),
                       int(kind.ClassName.size()), kind.ClassName.data(), i, place.X, place.Y);
        }
    return text;
}

std::string EventLines(const TGame& game, std::int64_t frame)
{
    std::string text;
    for (const TGameEvent& event : game.Output.Events()) {
        const std::string_view name = EventName(event.Kind);
        const std::string_view colour = ColourName(event.Colour);
        AppendLine(text, "event frame=%lld name=%.*s x=%.21Lg y=%.21Lg%s%.*s", static_cast<long long>(frame),
                   int(name.size()), name.data(), event.X, event.Y, colour.empty() ? "" : " colour=",
                   int(colour.size()), colour.data());
    }
    return text;
}
