#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The keys held in one frame of a scripted game.
struct TFrameKeys {
    bool Right = false;
    bool Left = false;
    bool Jump = false;
    bool Escape = false;
    bool operator==(const TFrameKeys&) const = default;
};

// A key script: which keys are held in each frame, frame 1 first. In text,
// each non-empty line not starting with '#' is `KEYS [COUNT]`, KEYS being '-'
// (no key) or letters of R (Right), L (Left), J (Space, jump), E (Escape), and
// COUNT (default 1) the number of consecutive frames that hold them.
struct TKeyScriptResult;

class TKeyScript {
public:
    struct TRun {
        TFrameKeys Keys;
        std::int32_t Count = 1;
    };

    static TKeyScriptResult Parse(const QString& text);
    QString ToText() const;

    void Append(const TFrameKeys& keys, std::int32_t count = 1);
    // The keys of frame k (1-based); after the script ends no key is held.
    TFrameKeys KeysOfFrame(std::int64_t frame) const;
    std::int64_t FrameCount() const { return FFrames; }
    const std::vector<TRun>& Runs() const { return FRuns; }

private:
    std::vector<TRun> FRuns;
    std::vector<std::int64_t> FRunEnds;  // frame number of each run's last frame
    std::int64_t FFrames = 0;
};

// A parsed script, or why the text is not one (the line and what it held).
struct TKeyScriptResult {
    TKeyScript Script;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};
