/*
 * Reads and writes key scripts, text whose lines are "KEYS [COUNT]": KEYS is letters R, L, J and E
 * or "-" for no keys, held for COUNT frames (one if left out). Parse hands each line to Append,
 * which merges a run into an equal run just before it and keeps each run's last frame in FRunEnds.
 * KeysOfFrame searches those ends to find a frame's keys, and ToText writes the runs back.
 */
#include "KeyScript.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Any other character, lower case included, rejects the whole word; a repeated letter just sets
// its key again, so "RR" reads as "R".
std::optional<TFrameKeys> ParseKeys(const QString& word)
{
    TFrameKeys keys;
    if (word == QLatin1String("-"))
        return keys;
    for (QChar c : word) {
        switch (c.unicode()) {
        case 'R': keys.Right = true; break;
        case 'L': keys.Left = true; break;
        case 'J': keys.Jump = true; break;
        case 'E': keys.Escape = true; break;
        default: return std::nullopt;
        }
    }
    return keys;
}

QString KeysText(const TFrameKeys& keys)
{
    QString text;
    if (keys.Right)
        text += QLatin1Char('R');
    if (keys.Left)
        text += QLatin1Char('L');
    if (keys.Jump)
        text += QLatin1Char('J');
    if (keys.Escape)
        text += QLatin1Char('E');
    // No keys are written as "-", which ParseKeys reads back as empty keys.
    return text.isEmpty() ? QStringLiteral("-") : text;
}

constexpr std::int32_t MaxRunCount = std::numeric_limits<std::int32_t>::max();

// How much of a bad line an error message shows.
constexpr int QuotedLength = 40;

// A line from outside, made safe and short for a one-line message: control
// characters (escape sequences, NUL) are shown as codes, and a long line is
// cut.
QString QuotedForMessage(const QString& line)
{
    QString shown;
    for (const QChar c : line.left(QuotedLength)) {
        if (c.isPrint())
            shown += c;
        else
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    if (line.size() > QuotedLength)
        shown += QStringLiteral("...");
    return u'"' + shown + u'"';
}

}  // namespace

// The first bad line ends parsing with an empty script and a message. Its line number is 1-based
// and counts blank and "#" lines too.
TKeyScriptResult TKeyScript::Parse(const QString& text)
{
    TKeyScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::optional<TFrameKeys> keys = ParseKeys(words[0]);
        bool countOk = true;
        // toInt fails on anything but a whole number, and the check below also rejects zero,
        // negatives and a third word.
        const int count = words.size() > 1 ? words[1].toInt(&countOk) : 1;
        if (!keys || !countOk || count < 1 || words.size() > 2)
            return {{}, QStringLiteral("line %1: expected KEYS [COUNT], got %2").arg(i + 1).arg(QuotedForMessage(line))};
        script.Append(*keys, count);
    }
    return {script, {}};
}

QString TKeyScript::ToText() const
{
    QString text;
    for (const TRun& run : FRuns)
        text += run.Count == 1 ? KeysText(run.Keys) + QLatin1Char('\n')
                               : QStringLiteral("%1 %2\n").arg(KeysText(run.Keys)).arg(run.Count);
    return text;
}

void TKeyScript::Append(const TFrameKeys& keys, std::int32_t count)
{
    if (count < 1)
        return;
    // A run that would grow past its counter's range starts a new one.
    if (!FRuns.empty() && FRuns.back().Keys == keys && FRuns.back().Count <= MaxRunCount - count) {
        FRuns.back().Count += count;
        FRunEnds.back() += count;
    } else {
        FRuns.push_back({keys, count});
        // The ends are cumulative: runs of 3 and 2 frames give ends 3 and 5.
        FRunEnds.push_back(FFrames + count);
    }
    FFrames += count;
}

// Frames count from 1. With ends 3 and 5, frame 4 finds end 5, the first end not below 4, and so
// the second run. Frames outside 1..5 get no keys.
TFrameKeys TKeyScript::KeysOfFrame(std::int64_t frame) const
{
    if (frame < 1 || frame > FFrames)
        return {};
    const auto run = std::lower_bound(FRunEnds.begin(), FRunEnds.end(), frame);
    return FRuns[std::size_t(run - FRunEnds.begin())].Keys;
}
