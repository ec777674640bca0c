/*
 * Keeps per-level records of attempts, deaths, wins, best frames and the best run's key script, as
 * text with one line per level that has a non-empty record. The run's lines are joined by ';' so
 * that a record stays on one line. FromText drops any line that does not parse, Load treats an
 * unopenable file as empty stats, and Save writes atomically. TimeText turns frames into seconds.
 */
#include "PlayStats.h"

#include "AtomicFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString StatsFileName = QStringLiteral("Stats.txt");
const QString RunLineSeparator = QStringLiteral(";");
constexpr int HundredthsPerSecond = 100;

QString RecordLine(int number, const TLevelRecord& record)
{
    // For example, "level 3 attempts 5 deaths 4 wins 1 best 812", then " run " and the script when
    // there is a best.
    QString line = QStringLiteral("level %1 attempts %2 deaths %3 wins %4 best %5")
                       .arg(number)
                       .arg(record.Attempts)
                       .arg(record.Deaths)
                       .arg(record.Wins)
                       .arg(record.BestFrames);
    if (record.HasBest())
        line += QStringLiteral(" run ") + record.BestRun.ToText().trimmed().split(u'\n').join(RunLineSeparator);
    return line;
}

bool IsEmpty(const TLevelRecord& record)
{
    // A record with only default values is left out of the text.
    return record == TLevelRecord{};
}

// The words before " run " are name-value pairs; returns the level's
// number, or 0 when the line is no record.
int ReadRecordLine(const QString& line, TLevelRecord& record)
{
    // With no " run ", indexOf gives -1 and left(-1) keeps the whole line.
    const qsizetype runAt = line.indexOf(QStringLiteral(" run "));
    const QStringList words = line.left(runAt).split(u' ', Qt::SkipEmptyParts);
    // "level" and its number, then four name-value pairs: 10 words.
    if (words.size() != 10 || words[0] != QStringLiteral("level"))
        return 0;
    bool ok = true;
    // An unreadable or negative value clears ok, but reading goes on; ok is checked once at the
    // end.
    auto number = [&](int index) {
        bool read = false;
        const qlonglong value = words[index].toLongLong(&read);
        ok = ok && read && value >= 0;
        return value;
    };
    const int level = int(number(1));
    // Names sit at even indexes from 2 to 8, and their values follow each one.
    const std::pair<const char*, int> names[] = {{"attempts", 2}, {"deaths", 4}, {"wins", 6}, {"best", 8}};
    for (const auto& [name, index] : names)
        ok = ok && words[index] == QLatin1String(name);
    record.Attempts = std::int32_t(number(3));
    record.Deaths = std::int32_t(number(5));
    record.Wins = std::int32_t(number(7));
    record.BestFrames = number(9);
    if (!ok || level < 1 || level > BuiltInLevelCount)
        return 0;
    // A best time needs its run: a run that is missing or fails to parse drops the whole line.
    if (record.HasBest()) {
        if (runAt < 0)
            return 0;
        // + 5 skips " run ".
        const TKeyScriptResult run = TKeyScript::Parse(line.mid(runAt + 5).split(RunLineSeparator).join(u'\n'));
        if (!run.Ok())
            return 0;
        record.BestRun = run.Script;
    }
    return level;
}

}  // namespace

void TPlayStats::RecordWin(int number, std::int64_t frames, const TKeyScript& keys)
{
    TLevelRecord& record = Level(number);
    ++record.Wins;
    // The win counts in any case; an equal or slower time keeps the earlier best and its run.
    if (record.HasBest() && record.BestFrames <= frames)
        return;
    record.BestFrames = frames;
    record.BestRun = keys;
}

QString TPlayStats::ToText() const
{
    QString text;
    for (int number = 1; number <= BuiltInLevelCount; ++number)
        if (!IsEmpty(Level(number)))
            text += RecordLine(number, Level(number)) + u'\n';
    return text;
}

TPlayStats TPlayStats::FromText(const QString& text)
{
    TPlayStats stats;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        TLevelRecord record;
        // 0 means no record; a later line for the same level replaces an earlier one.
        if (const int number = ReadRecordLine(line.trimmed(), record))
            stats.Level(number) = record;
    }
    return stats;
}

TPlayStats TPlayStats::Load(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty stats, with no error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FromText(QString::fromUtf8(file.readAll()));
}

QString TPlayStats::Save(const QString& path) const
{
    return WriteFileAtomically(path, ToText().toUtf8());
}

QString TPlayStats::PathBeside(const QString& progressPath)
{
    // Stats.txt goes in the progress file's directory.
    return QFileInfo(progressPath).dir().filePath(StatsFileName);
}

QString TPlayStats::TimeText(std::int64_t frames)
{
    // Truncated: at 60 frames a second, 125 frames give 208 hundredths, shown as "2.08 s".
    const std::int64_t hundredths = frames * HundredthsPerSecond / FramesPerSecond;
    return QStringLiteral("%1.%2 s")
        .arg(hundredths / HundredthsPerSecond)
        .arg(hundredths % HundredthsPerSecond, 2, 10, QLatin1Char('0'));
}
