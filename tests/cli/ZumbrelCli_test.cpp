/*
 * Runs zumbrel-cli as a child process through its scan, run, verify and solve commands against one
 * small level, and checks its exit code, standard output lines and standard error text. The
 * fixture constructor draws the level and saves it into a temporary folder. Keys writes numbered
 * key scripts beside it, Damaged writes a cut-short copy, and Cli starts the program, waits for it
 * and gathers its output into a TResult. The tests expect exit 0 for a won or verified run, 1 for
 * a run or solve that ends without winning, and 2 for refused input, which gives one error line
 * and no output.
 */
#include "ColourCodes.h"
#include "PictureCodec.h"
#include "PlayArea.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// zumbrel-cli run as a separate program, as scripts use it.
class ZumbrelCli : public ::testing::Test {
protected:
    struct TResult {
        int Exit = -1;
        // Standard output is split at newlines with empty pieces dropped, so a trailing newline
        // adds no empty last entry.
        QStringList Lines;
        QString Error;
    };

    // A level: floor at picture row 400, the start above it on the left, a
    // pink block and a crown far to the right, a CD out of reach.
    ZumbrelCli()
    {
        QImage picture(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied);
        // Every pixel starts as zero, so the only coded pixels are the ones the Fill rectangles
        // write.
        picture.fill(0);
        // Fill's bounds are inclusive, so this floor covers columns 0 to 649 and rows 400 to 449,
        // a strip 650 by 50 pixels.
        Fill(picture, 0, 400, 649, 449, 0xFF202020);
        Fill(picture, 50, 300, 61, 301, StartCode);
        // Columns 300 to 310 and rows 390 to 399 are 11 by 10, so 110 pixels, which scan reports
        // as pink=110.
        Fill(picture, 300, 390, 310, 399, PinkStage);
        Fill(picture, 600, 340, 620, 399, CrownCode);
        // The CD marker is 2 by 2 pixels and is the only actor scan lists.
        Fill(picture, 400, 10, 401, 11, Image4Code);
        LevelPath = Dir.filePath("level.png");
        EXPECT_EQ(SaveLevelPicture(picture, LevelPath), QString());
    }

    // Writes the colour word straight into the scan line rather than through setPixel, so the
    // stored value is exactly the code with no format conversion. Both corners are inclusive and
    // are not clipped, so callers must stay inside the image.
    static void Fill(QImage& image, int x0, int y0, int x1, int y1, TColour colour)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                reinterpret_cast<TColour*>(image.scanLine(y))[x] = colour;
    }

    QString Keys(const char* text)
    {
        // The counter gives each call its own file, keys1.txt, keys2.txt and so on, so a test that
        // writes two scripts does not overwrite the first.
        const QString path = Dir.filePath(QStringLiteral("keys%1.txt").arg(++KeyFiles));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // The QFile is closed and flushed by its destructor as this returns, before the child
        // process can read the path.
        return path;
    }

    TResult Cli(const QStringList& arguments)
    {
        QProcess process;
        // The program path comes from the ZUMBREL_CLI macro; the arguments are passed to it as
        // separate items, with no shell in between.
        process.start(ZUMBREL_CLI, arguments);
        // Waits at most 60 000 ms, which also bounds the solve runs.
        process.waitForFinished(60000);
        TResult result;
        result.Exit = process.exitCode();
        result.Lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        result.Error = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The level file cut short in the middle of its pixel data.
    QString Damaged()
    {
        QFile level(LevelPath);
        level.open(QIODevice::ReadOnly);
        const QString path = Dir.filePath("damaged.png");
        QFile damaged(path);
        damaged.open(QIODevice::WriteOnly);
        // Keeps only the first 120 bytes of the saved level, so its data ends partway through and
        // scan must refuse it.
        damaged.write(level.readAll().left(120));
        return path;
    }

    // Removed with everything in it when the fixture is destroyed, so no test sees another test's
    // files.
    QTemporaryDir Dir;
    QString LevelPath;
    int KeyFiles = 0;
};

TEST_F(ZumbrelCli, ScanListsStartPointsAndActors)
{
    // Scan lists the start point, the count of each stage colour, and each actor with its class
    // and position.
    const TResult r = Cli({"scan", LevelPath});
    EXPECT_EQ(r.Exit, 0);
    EXPECT_EQ(r.Lines, (QStringList{"start 82 298", "points green=0 yellow=0 gray=0 pink=110 blue=0",
                                    "actor TCD 422 52"}));
}

TEST_F(ZumbrelCli, TraceShowsEveryFrameInTheContractFormat)
{
    // A line "- N" spans N frames. Here the script covers 2 frames and --frames caps the run at 3,
    // so the run continues past the script's end and stops with a timeout, which exits 1. The
    // output is three frame lines plus the result line.
    const TResult r = Cli({"run", LevelPath, "--keys", Keys("- 2\n"), "--frames", "3", "--trace"});
    EXPECT_EQ(r.Exit, 1);
    ASSERT_EQ(r.Lines.size(), 4);
    // The whole line is compared, every digit included, so any change to the number formatting or
    // to the order of the physics steps shows up here.
    EXPECT_EQ(r.Lines[0].toStdString(), "frame=1 x=82 y=298.899999999999999994 xs=0 ys=0.899999999999999999978 wp=3 mwp=4 "
                          "jump=0 hit=0 dir=0 on=11111 state=running");
    EXPECT_TRUE(r.Lines[2].startsWith("frame=3 x=82 y=303.399999999999999994 xs=0 ys=2.69999999999999999983 wp=1 ")) << r.Lines[2].toStdString();
    EXPECT_EQ(r.Lines[3], "result timeout frame=3");
}

TEST_F(ZumbrelCli, WalkingRightReachesTheCrown)
{
    // The "#" line is a comment. Without a --frames cap the run ends when the Zumbrel touches the
    // crown, and exit 0 means won.
    const TResult r = Cli({"run", LevelPath, "--keys", Keys("# walk\nR 400\n"), "--trace"});
    EXPECT_EQ(r.Exit, 0);
    ASSERT_GE(r.Lines.size(), 2);
    EXPECT_TRUE(r.Lines.last().startsWith("result won frame="));
    EXPECT_TRUE(r.Lines[r.Lines.size() - 2].endsWith("state=won"));
    // Verify prints only the result line. Its script has the same keys without the comment line
    // and gives the same result.
    const TResult verify = Cli({"verify", LevelPath, "--keys", Keys("R 400\n")});
    EXPECT_EQ(verify.Exit, 0);
    EXPECT_EQ(verify.Lines, QStringList{r.Lines.last()});
}

TEST_F(ZumbrelCli, EscapeLeavesAndLeavingWinsOverWinning)
{
    // Five idle frames, then E on frame 6. The result line names frame 6, and Lines[5] is the
    // trace of frame 6 because index 0 is frame 1.
    TResult r = Cli({"run", LevelPath, "--keys", Keys("- 5\nE\n"), "--trace"});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Lines.last(), "result left frame=6");
    EXPECT_TRUE(r.Lines[5].endsWith("state=left"));
}

TEST_F(ZumbrelCli, ActorsAreTracedAfterEachFrame)
{
    // --actors prints one line per actor after each frame. With one actor and two frames that is
    // two lines plus the result.
    const TResult r = Cli({"run", LevelPath, "--keys", Keys("-\n"), "--frames", "2", "--actors"});
    ASSERT_EQ(r.Lines.size(), 3);
    EXPECT_TRUE(r.Lines[0].startsWith("actor frame=1 class=TCD i=0 x=422.314"));
    EXPECT_TRUE(r.Lines[1].startsWith("actor frame=2 class=TCD i=0 x="));
}

TEST_F(ZumbrelCli, SolveWritesAWinningScriptAndReportsItsWork)
{
    const QString out = Dir.filePath("won.keys");
    const TResult r = Cli({"solve", LevelPath, "--shortest", "--threads", "2", "--stats", "--out", out});
    EXPECT_EQ(r.Exit, 0) << r.Error.toStdString();
    // MultilineOption lets ^ and $ match at each line of stderr. [1-9][0-9]* requires a count
    // above zero.
    EXPECT_TRUE(r.Error.contains(QRegularExpression("^frames simulated [1-9][0-9]*$", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(r.Error.contains(QRegularExpression("^states kept [1-9][0-9]*$", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(r.Error.contains(QRegularExpression("^solved frames=[0-9]+$", QRegularExpression::MultilineOption)));
    const TResult verify = Cli({"verify", LevelPath, "--keys", out});
    EXPECT_EQ(verify.Exit, 0);
}

TEST_F(ZumbrelCli, SolveStopsAtTheFrameBudgetHoweverLongTheRuns)
{
    // --min-hold is given the largest 32-bit int, so only the 1000-frame budget can end the
    // search. The stats must show exactly 1000 frames and end with "unsolved", with nothing on
    // standard output.
    const TResult r = Cli({"solve", LevelPath, "--max-frames", "1000", "--min-hold", "2147483647", "--stats"});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Error.contains("frames simulated 1000\n")) << r.Error.toStdString();
    EXPECT_TRUE(r.Error.endsWith("unsolved\n"));
    EXPECT_TRUE(r.Lines.isEmpty());
}

TEST_F(ZumbrelCli, EventsAreListedInTheFrameTheyHappen)
{
    const TResult r = Cli({"run", LevelPath, "--keys", Keys("- 20\nJ\n- 40\nE\n"), "--events"});
    EXPECT_EQ(r.Exit, 1);
    QStringList names;
    for (const QString& line : r.Lines)
        if (line.startsWith("event "))
            names << line.section(u' ', 2, 2);
    EXPECT_EQ(names, (QStringList{"name=land", "name=jump", "name=land", "name=left"}));
    // The spaces on both sides make the filter match the whole name field only.
    const QStringList jumps = r.Lines.filter(" name=jump ");
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_TRUE(jumps[0].startsWith("event frame=21 name=jump x=82 y=")) << jumps[0].toStdString();
}

TEST_F(ZumbrelCli, BadInputExitsWithOneLineError)
{
    // "R\n" is a valid script, so in the cases that use it the refusal comes from the other
    // arguments. These include verify given --trace or --events, and a built-in level number past
    // 60.
    const QString keys = Keys("R\n");
    for (const QStringList& arguments :
         {QStringList{"scan", Dir.filePath("missing.png")}, QStringList{"scan", Damaged()}, QStringList{"run", LevelPath, "--keys", Keys("R Q\n")},
          QStringList{"run", "builtin:61", "--keys", keys}, QStringList{"run", LevelPath},
          QStringList{"verify", LevelPath, "--keys", keys, "--trace"},
          QStringList{"verify", LevelPath, "--keys", keys, "--events"}, QStringList{"frobnicate"},
          QStringList{"solve", LevelPath, "--threads", "0"}, QStringList{"solve", LevelPath, "--min-hold", "x"},
          QStringList{"solve", LevelPath, "--max-frames"}}) {
        const TResult r = Cli(arguments);
        EXPECT_EQ(r.Exit, 2) << arguments.join(' ').toStdString();
        // Exactly one newline means a single error line.
        EXPECT_EQ(r.Error.count('\n'), 1) << r.Error.toStdString();
        EXPECT_TRUE(r.Lines.isEmpty());
    }
}

// Inputs that are not level or key files, or not of a sane size, are refused
// at once instead of hanging or filling memory.
TEST_F(ZumbrelCli, InputsThatAreNoFilesOrTooLargeAreRefusedAtOnce)
{
    const QString pipe = Dir.filePath("pipe");
    // A FIFO with no writer would block any reader, so the program must refuse it by its file type
    // before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = Dir.filePath("huge.keys");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 17 × 1024 × 1024 bytes is one megabyte over the 16 MB limit the expected message names.
        ASSERT_TRUE(file.resize(17 * 1024 * 1024));  // sparse: no real disk use
    }
    struct TCase {
        QStringList Arguments;
        const char* Reason;
    };
    // /dev/zero and /dev/urandom never reach an end. A builtin: name is refused unless it is a
    // plain decimal 1 to 60, so a sign, a space, a leading zero or no digits all fail.
    const TCase cases[] = {
        {{"run", "builtin:1", "--keys", "/dev/zero"}, "not a regular file"},
        {{"run", "builtin:1", "--keys", pipe}, "not a regular file"},
        {{"run", "builtin:1", "--keys", huge}, "larger than 16 MB"},
        {{"scan", pipe}, "not a regular file"},
        {{"scan", Dir.path()}, "a folder, not a file"},
        {{"scan", "/dev/urandom"}, "not a regular file"},
        {{"scan", "builtin:+1"}, "numbered 1 to 60"},
        {{"scan", "builtin: 1"}, "numbered 1 to 60"},
        {{"scan", "builtin:01"}, "numbered 1 to 60"},
        {{"scan", "builtin:"}, "numbered 1 to 60"},
    };
    for (const TCase& c : cases) {
        const TResult r = Cli(c.Arguments);
        EXPECT_EQ(r.Exit, 2) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(r.Error.count('\n'), 1) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.Reason))) << r.Error.toStdString();
    }
}

// The script is written through a temporary file: a full disk is reported
// and leaves the old script as it was.
TEST_F(ZumbrelCli, SolveOutToAFullDiskFailsAndKeepsTheOldFile)
{
    const QString out = Dir.filePath("solution.keys");
    {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# an older solution\nR 400\n");
    }
    QProcess process;
    // Runs in the child after fork and before exec, so only zumbrel-cli gets the limit.
    process.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        // A soft limit of 0 makes any write that grows a file fail. The hard limit stays
        // unlimited.
        const rlimit noRoom{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &noRoom);
    });
    process.start(ZUMBREL_CLI, {"solve", LevelPath, "--out", out});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << error.toStdString();
    EXPECT_TRUE(error.contains(out) && error.contains("too large")) << error.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old script is unchanged byte for byte.
    EXPECT_EQ(file.readAll(), "# an older solution\nR 400\n");
}

}  // namespace
