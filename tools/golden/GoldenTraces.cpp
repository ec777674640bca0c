#include "GoldenTraces.h"

#include "BuiltInLevels.h"
#include "FramePainter.h"
#include "Game.h"
#include "PictureCodec.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"
#include "TraceText.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace {

constexpr int RandomScripts = 3;
constexpr std::int64_t RandomScriptFrames = 600;
constexpr std::int32_t ShortestRun = 4;
constexpr std::int32_t LongestRun = 40;
// The solution may need a few frames after its last key to reach the crown.
constexpr std::int64_t SolutionSlack = 100;
// The last random script ends by pressing Escape, so leaving is pinned too.
constexpr std::int32_t EscapeRun = 4;
// Frames whose picture is hashed, besides the first hit and the last frame.
constexpr std::array<std::int64_t, 3> RenderedFrames{1, 50, 200};
// Far more celebration steps than the game takes: a game that never ends its
// celebration fails instead of hanging.
constexpr int CelebrationStepLimit = 1000;

const std::array<TFrameKeys, 6> RandomMoves{{
    {},
    {.Right = true},
    {.Left = true},
    {.Jump = true},
    {.Right = true, .Jump = true},
    {.Left = true, .Jump = true},
}};

// SplitMix64: a small generator whose sequence is fixed by its definition,
// unlike the standard library's distributions.
class TSplitMix {
public:
    explicit TSplitMix(std::uint64_t seed) : FState(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::int32_t Between(std::int32_t low, std::int32_t high) { return low + std::int32_t(Next() % (high - low + 1)); }

private:
    std::uint64_t FState;
};

// The name zumbrel-cli gives the end of a play.
const char* ResultName(TFrameState state)
{
    switch (state) {
    case TFrameState::Won: return "won";
    case TFrameState::Left: return "left";
    case TFrameState::Hit:
    case TFrameState::Running: break;
    }
    return "timeout";
}

QString HashOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QString PictureHash(const QImage& picture)
{
    return HashOf(QByteArray::fromRawData(reinterpret_cast<const char*>(picture.constBits()),
                                          qsizetype(picture.sizeInBytes())));
}

// A play of one script, mirroring PlayScript frame for frame, that also
// paints the output of the chosen frames as the window would.
class TGoldenPlay {
public:
    TGoldenPlay(int level, const QImage& picture, const TKeyScript& keys)
        : FLevel(level), FPicture(picture), FKeys(keys)
    {
    }

    QString Run(std::int64_t maxFrames)
    {
        std::int64_t frame = 1;
        ApplyKeys(FGame.Keyboard, FKeys.KeysOfFrame(frame));
        FGame.StartGame(FPicture);
        for (;;) {
            const TFrameState state = FrameStateOf(FGame);
            FTrace += TraceLine(FGame, frame, state);
            FTrace += ActorLines(FGame, frame);
            if (IsRenderedFrame(frame))
                FPictures[frame] = PictureHash(Painted(FGame.Output));
            if (state == TFrameState::Hit && FFirstHit == 0) {
                FFirstHit = frame;
                FFirstHitPicture = PictureHash(Painted(FGame.Output));
            }
            if (state == TFrameState::Left || state == TFrameState::Won || frame >= maxFrames)
                return Line(state, frame);
            if (state == TFrameState::Hit)
                FGame.RestartLevelTimer();
            ++frame;
            ApplyKeys(FGame.Keyboard, FKeys.KeysOfFrame(frame));
            FGame.LoopTimer();
        }
    }

private:
    static bool IsRenderedFrame(std::int64_t frame)
    {
        return std::find(RenderedFrames.begin(), RenderedFrames.end(), frame) != RenderedFrames.end();
    }

    // A frame's picture, painted on a new Animation picture.
    static QImage Painted(const TFrameOutput& output)
    {
        QImage picture(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Transparent);
        PaintFrame(output, picture);
        return picture;
    }

    // The winner's celebration, painted to its end over the winning frame.
    // As a built-in level the game keeps the last picture when it ends.
    QString CelebrationHash(QImage picture) const
    {
        TGame game = FGame;
        game.CurrentLevelName = QStringLiteral("Level%1").arg(FLevel);
        for (int step = 0; game.WinEnabled; ++step) {
            if (step == CelebrationStepLimit)
                throw std::runtime_error("the celebration never ends");
            game.WinTimer();
            PaintFrame(game.Output, picture);
        }
        return PictureHash(picture);
    }

    // The trace ends as zumbrel-cli's output does, with the play's result.
    QString Line(TFrameState state, std::int64_t frame)
    {
        FTrace += "result " + std::string(ResultName(state)) + " frame=" + std::to_string(frame) + "\n";
        QString line = QStringLiteral("result=%1 frame=%2 trace=%3")
                           .arg(QLatin1String(FrameStateName(state)))
                           .arg(frame)
                           .arg(HashOf(QByteArray::fromStdString(FTrace)));
        for (const auto& [rendered, hash] : FPictures)
            line += QStringLiteral(" frame%1=%2").arg(rendered).arg(hash);
        if (FFirstHit != 0)
            line += QStringLiteral(" hit%1=%2").arg(FFirstHit).arg(FFirstHitPicture);
        if (frame == 1)
            return line;
        const QImage last = Painted(FGame.Output);
        line += QStringLiteral(" last=%1").arg(PictureHash(last));
        if (state == TFrameState::Won)
            line += QStringLiteral(" celebration=%1").arg(CelebrationHash(last));
        return line;
    }

    const int FLevel;
    const QImage& FPicture;
    const TKeyScript& FKeys;
    TGame FGame;
    std::string FTrace;
    std::map<std::int64_t, QString> FPictures;
    std::int64_t FFirstHit = 0;
    QString FFirstHitPicture;
};

}  // namespace

TKeyScript ReadSolution(int level, const QString& solutionsFolder)
{
    QFile file(QStringLiteral("%1/LEVEL%2.keys").arg(solutionsFolder).arg(level));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(qPrintable(file.fileName() + QStringLiteral(": ") + file.errorString()));
    const TKeyScriptResult parsed = TKeyScript::Parse(QString::fromUtf8(file.readAll()));
    if (!parsed.Ok())
        throw std::runtime_error(qPrintable(file.fileName() + QStringLiteral(": ") + parsed.Error));
    return parsed.Script;
}

TKeyScript RandomKeyScript(std::uint64_t seed, std::int64_t frames)
{
    TSplitMix random(seed);
    TKeyScript script;
    while (script.FrameCount() < frames) {
        const TFrameKeys& keys = RandomMoves[random.Next() % RandomMoves.size()];
        script.Append(keys, random.Between(ShortestRun, LongestRun));
    }
    return script;
}

std::vector<TGoldenScript> GoldenScripts(int level, const QString& solutionsFolder)
{
    std::vector<TGoldenScript> scripts;
    const TKeyScript solution = ReadSolution(level, solutionsFolder);
    scripts.push_back({QStringLiteral("solution"), solution, solution.FrameCount() + SolutionSlack});
    for (int k = 1; k <= RandomScripts; ++k) {
        TKeyScript keys = RandomKeyScript(std::uint64_t(level) * 100 + std::uint64_t(k), RandomScriptFrames);
        if (k == RandomScripts)
            keys.Append({.Escape = true}, EscapeRun);
        const std::int64_t frames = keys.FrameCount();
        scripts.push_back({QStringLiteral("random%1").arg(k), std::move(keys), frames});
    }
    return scripts;
}

QStringList GoldenLines(int level, const QString& solutionsFolder)
{
    const TPictureResult picture = LoadLevelPicture(BuiltInLevelResource(level));
    if (!picture.Ok())
        throw std::runtime_error(qPrintable(picture.Error));
    QStringList lines;
    for (const TGoldenScript& script : GoldenScripts(level, solutionsFolder)) {
        TGoldenPlay play(level, picture.Picture, script.Keys);
        lines << QStringLiteral("level=%1 script=%2 %3").arg(level).arg(script.Name, play.Run(script.MaxFrames));
    }
    return lines;
}
