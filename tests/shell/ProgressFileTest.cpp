/*
 * Tests the progress file and its helpers. TProgressFile finds its default path from XDG_DATA_HOME
 * or HOME, creates a fresh line of sixty '0's and a CRLF on first load, reads only the first line
 * and rewrites the file as that line. The ProgressText functions read and mark single levels in a
 * line, and TProgress keeps two windows on one file from undoing each other's wins. TFileSizeLimit
 * makes writes fail part-way so the failure paths can be checked, and TScopedEnv sets or unsets an
 * environment variable for its scope.
 */
#include "FileSizeLimit.h"
#include "Progress.h"
#include "ProgressFile.h"
#include "ProgressText.h"
#include "ScopedEnv.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QByteArray CrLf = QByteArrayLiteral("\r\n");
// Seventy characters, longer than the sixty levels, show that a line is neither cut nor padded.
const QByteArray SeventyChars = QByteArrayLiteral("0101010101").repeated(7);

class ProgressFile : public ::testing::Test {
protected:
    QString FilePath() const { return Home.filePath(QStringLiteral("Zumbrel/Data.txt")); }

    // A progress file holding these bytes, loaded as at start.
    TProgressFile::TLoadResult LoadFrom(const QByteArray& content)
    {
        // The folder is made first, so Load finds the written file rather than creating a fresh
        // one.
        QDir(Home.path()).mkpath(QStringLiteral("Zumbrel"));
        WriteBytes(FilePath(), content);
        return TProgressFile(FilePath()).Load();
    }

    QTemporaryDir Home;
};

}  // namespace

TEST(ProgressFilePath, FollowsTheXdgDataHomeElseTheHomeFolder)
{
    struct TCase {
        std::optional<QByteArray> XdgDataHome;
        std::optional<QByteArray> Home;
        QString Expected;
    };
    // XDG_DATA_HOME is used only when set, non-empty and absolute; otherwise the path is
    // .local/share under HOME, and with neither set it is empty.
    const TCase cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/Zumbrel/Data.txt"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/Zumbrel/Data.txt"},
        {"", "/home/ann", "/home/ann/.local/share/Zumbrel/Data.txt"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/Zumbrel/Data.txt"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const TCase& c : cases) {
        const TScopedEnv xdg("XDG_DATA_HOME", c.XdgDataHome);
        const TScopedEnv home("HOME", c.Home);
        EXPECT_EQ(TProgressFile::DefaultPath(), c.Expected) << c.XdgDataHome.value_or("(unset)").toStdString();
    }
    const TScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    const TScopedEnv home("HOME", std::nullopt);
    // With both variables unset, loading from the empty default path must fail.
    EXPECT_FALSE(TProgressFile(TProgressFile::DefaultPath()).Load().Ok());
}

TEST_F(ProgressFile, FirstRunCreatesTheFoldersAndA62ByteFreshFile)
{
    const QString path = Home.filePath(QStringLiteral("never/made/Zumbrel/Data.txt"));
    // Load creates every missing folder and writes 62 bytes: sixty zeros and a CRLF.
    const TProgressFile::TLoadResult loaded = TProgressFile(path).Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
    EXPECT_EQ(loaded.ProgressText, QString(60, u'0'));
    EXPECT_EQ(ReadBytes(path), QByteArray(60, '0') + CrLf);
}

TEST_F(ProgressFile, ReadsTheFirstLineWithoutItsLineBreaks)
{
    struct TCase {
        QByteArray Content;
        QString Expected;
    };
    const TCase cases[] = {
        {"0110\r\n", "0110"},
        {"0110\n", "0110"},                // line feed only
        {"0110", "0110"},                  // the end of the file ends the line
        {"01\r10\r\n", "0110"},            // a lone carriage return is dropped
        {"0110\r\n1111\r\n", "0110"},      // only the first line counts
        {"", ""},                          // an empty file gives an empty line
        {SeventyChars + CrLf, SeventyChars},  // a long line stays whole
    };
    for (const TCase& c : cases) {
        const TProgressFile::TLoadResult loaded = LoadFrom(c.Content);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
        EXPECT_EQ(loaded.ProgressText, c.Expected) << c.Content.toStdString();
    }
}

TEST_F(ProgressFile, SaveRewritesTheFileAsTheOneLineAndACrLf)
{
    struct TCase {
        QByteArray Content;
        QByteArray Saved;
    };
    const TCase cases[] = {
        {"0110\r\nsecond line\r\n", "0110\r\n"},
        {"0110\n", "0110\r\n"},
        {SeventyChars + "\n", SeventyChars + CrLf},
    };
    for (const TCase& c : cases) {
        const TProgressFile::TLoadResult loaded = LoadFrom(c.Content);
        // Saving what was loaded drops every later line and ends the one line with a CRLF,
        // whatever break it had.
        EXPECT_EQ(TProgressFile(FilePath()).Save(loaded.ProgressText), QString());
        EXPECT_EQ(ReadBytes(FilePath()), c.Saved) << c.Content.toStdString();
    }
}

TEST_F(ProgressFile, FileDeletedWhileRunningIsNotWrittenAgain)
{
    // If the file is removed after loading, Save reports no error and does not make the file
    // again.
    const TProgressFile file(FilePath());
    ASSERT_TRUE(file.Load().Ok());
    ASSERT_TRUE(QFile::remove(FilePath()));
    EXPECT_EQ(file.Save(QString(60, u'1')), QString());
    EXPECT_FALSE(QFile::exists(FilePath()));
}

TEST_F(ProgressFile, SaveThatFailsMidwayLeavesTheOldFileIntact)
{
    const QByteArray old = QByteArray(60, '1') + CrLf;
    LoadFrom(old);
    QString error;
    {
        // With writes capped at 10 bytes the Save fails: the error names the path, the old bytes
        // stay, and only Data.txt is left in the folder.
        const TFileSizeLimit diskAlmostFull(10);
        error = TProgressFile(FilePath()).Save(QString(60, u'0'));
    }
    EXPECT_TRUE(error.contains(FilePath())) << error.toStdString();
    EXPECT_EQ(ReadBytes(FilePath()), old);
    EXPECT_EQ(QDir(Home.filePath(QStringLiteral("Zumbrel"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Data.txt")})
        << "no temporary file is left behind";
}

TEST_F(ProgressFile, LoadErrorsNameTheFileAndTheReason)
{
    // A folder where the file should be, and a file where the folder should be.
    QDir(Home.path()).mkpath(QStringLiteral("a/Zumbrel/Data.txt"));
    QDir(Home.path()).mkpath(QStringLiteral("b"));
    WriteBytes(Home.filePath(QStringLiteral("b/Zumbrel")), "");
    const QString folderAsFile = Home.filePath(QStringLiteral("a/Zumbrel/Data.txt"));
    const QString fileAsFolder = Home.filePath(QStringLiteral("b/Zumbrel/Data.txt"));

    const QString first = TProgressFile(folderAsFile).Load().Error;
    // The error must hold the path and the word "directory"; where a file blocks the folder, it
    // must hold the blocking path and "not a folder".
    EXPECT_TRUE(first.contains(folderAsFile) && first.contains(QStringLiteral("directory"))) << first.toStdString();
    const QString second = TProgressFile(fileAsFolder).Load().Error;
    EXPECT_TRUE(second.contains(Home.filePath(QStringLiteral("b/Zumbrel"))) && second.contains(QStringLiteral("not a folder")))
        << second.toStdString();
}

TEST(ProgressText, ShortLinesCountMissingLevelsAsUnfinishedAndGrowOnAWin)
{
    EXPECT_EQ(FreshProgressText(), QString(60, u'0'));
    const QString line = QStringLiteral("0x1");
    EXPECT_FALSE(IsLevelFinished(line, 1));
    // Level n is character n - 1, and levels past the end of the line are unfinished.
    EXPECT_TRUE(IsLevelFinished(line, 2)) << "any mark but '0' is finished";
    EXPECT_TRUE(IsLevelFinished(line, 3));
    EXPECT_FALSE(IsLevelFinished(line, 4));
    EXPECT_FALSE(IsLevelFinished(QString(), 60));

    QString progress = line;
    // Marking writes '1' over any mark, so 'x' becomes '1', and pads with '0's to reach a level
    // past the end: marking 7 in "011" gives "0110001".
    MarkLevelFinishedIn(progress, 2);
    EXPECT_EQ(progress, QStringLiteral("011"));
    MarkLevelFinishedIn(progress, 7);
    EXPECT_EQ(progress, QStringLiteral("0110001"));
}

namespace {

// Two windows on one progress file, as when the game is started twice.
class SharedProgress : public ProgressFile {
protected:
    TProgress Open()
    {
        // Each call loads the file and builds a TProgress from it, as a window does when it
        // starts.
        const TProgressFile file(FilePath());
        const TProgressFile::TLoadResult loaded = file.Load();
        EXPECT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
        return TProgress(file, loaded.ProgressText);
    }

    QByteArray Line(std::initializer_list<int> finished) const
    {
        // Expected file bytes: sixty zeros with '1' at index level - 1, followed by a CRLF.
        QByteArray line(60, '0');
        for (const int level : finished)
            line[level - 1] = '1';
        return line + CrLf;
    }
};

}  // namespace

TEST_F(SharedProgress, EachWindowsWinsAreKeptWhateverTheOrderOfSaves)
{
    LoadFrom(Line({1}));
    TProgress first = Open();
    TProgress second = Open();
    // Each mark writes at once and merges with the file: after second marks 12 the file holds 1, 7
    // and 12, and second's text shows first's win too.
    EXPECT_EQ(first.MarkLevelFinished(7), QString());
    EXPECT_EQ(second.MarkLevelFinished(12), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({1, 7, 12}));
    EXPECT_EQ(second.ProgressText(), QString::fromLatin1(Line({1, 7, 12}).chopped(2))) << "the file's wins are shown too";

    // Each closes, the first last: nothing is taken back.
    EXPECT_EQ(second.Save(), QString());
    // first saves last and still takes nothing back.
    EXPECT_EQ(first.Save(), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({1, 7, 12}));
}

TEST_F(SharedProgress, AResetClearsTheWinsOfThatMomentOnly)
{
    LoadFrom(Line({1, 2}));
    TProgress first = Open();
    TProgress second = Open();
    EXPECT_EQ(second.MarkLevelFinished(3), QString());
    // The reset writes all zeros, wiping second's level 3 too; later marks merge only the wins
    // made since, so the file ends with levels 4 and 5.
    EXPECT_EQ(first.Reset(), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({}));
    EXPECT_EQ(second.MarkLevelFinished(4), QString());
    EXPECT_EQ(first.MarkLevelFinished(5), QString());
    EXPECT_EQ(second.Save(), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({4, 5})) << "the win saved before the Reset is not brought back";
}

TEST_F(SharedProgress, AChangeWhoseSaveFailedIsSavedByTheNextSave)
{
    LoadFrom(Line({}));
    TProgress progress = Open();
    QString error;
    {
        // A zero-byte cap makes the mark's write fail: the error names the path and the file is
        // unchanged, while the text keeps the win for the next Save to write.
        const TFileSizeLimit diskFull(0);
        error = progress.MarkLevelFinished(9);
    }
    EXPECT_TRUE(error.contains(FilePath())) << error.toStdString();
    EXPECT_TRUE(IsLevelFinished(progress.ProgressText(), 9)) << "the grid still shows the win";
    EXPECT_EQ(ReadBytes(FilePath()), Line({}));
    EXPECT_EQ(progress.Save(), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({9}));

    {
        // A Reset that fails to write still clears the text, and the next Save writes the zeros.
        const TFileSizeLimit diskFull(0);
        EXPECT_FALSE(progress.Reset().isEmpty());
    }
    EXPECT_EQ(ReadBytes(FilePath()), Line({9}));
    EXPECT_EQ(progress.Save(), QString());
    EXPECT_EQ(ReadBytes(FilePath()), Line({})) << "a failed Reset is still a Reset";
}
