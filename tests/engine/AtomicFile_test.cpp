/*
 * Exercises WriteFileAtomically and SaveLevelPicture inside a fresh temporary folder per test. The
 * tests check that the whole file is replaced, that writes cut short by a TFileSizeLimit leave the
 * old bytes and no stray entries, and that error texts name both the path and the system's reason.
 * They also check that permissions, symbolic links and named pipes survive a write. Read and Write
 * are bare helpers that ignore open failures, so a bad path shows up only as unexpected contents.
 */
#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

class AtomicFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // Hidden and System are included so a leftover temporary file shows up here whatever its name
    // looks like.
    QStringList Entries() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir Dir;
};

}  // namespace

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse)
{
    const QString path = Path("level.keys");
    Write(path, QByteArray(10'000, 'x'));
    // The new content is 4 bytes against the old 10,000, so any leftover tail of the old file
    // would fail the next check.
    EXPECT_EQ(WriteFileAtomically(path, "R 4\n"), QString());
    EXPECT_EQ(Read(path), "R 4\n");
    EXPECT_EQ(WriteFileAtomically(Path("new.keys"), QByteArray()), QString()) << "an empty file is a file too";
    EXPECT_TRUE(QFile::exists(Path("new.keys")));
    EXPECT_EQ(Entries(), (QStringList{"level.keys", "new.keys"}));
}

// Writes that fail part of the way, as on a disk that fills up: a limit below
// the content's size, at zero, and just one byte short.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileByteForByte)
{
    const QByteArray old(10'000, 'o');
    const QByteArray fresh(20'000, 'n');
    // Each limit is below the 20,000 fresh bytes, so the write fails at its first byte, partway
    // through, or one byte from the end.
    for (const rlim_t limit : {rlim_t(0), rlim_t(4096), rlim_t(fresh.size() - 1)}) {
        const QString path = Path("level.png");
        Write(path, old);
        QString error;
        {
            // Scoped to the block, so the object lives only across the write and not across the
            // checks or the next round's Write.
            const TFileSizeLimit diskFull(limit);
            error = WriteFileAtomically(path, fresh);
        }
        EXPECT_TRUE(error.contains(path) && error.contains(QStringLiteral("too large"))) << error.toStdString();
        EXPECT_EQ(Read(path), old) << "limit " << limit;
        EXPECT_EQ(Entries(), QStringList{"level.png"}) << "no half-written file is left behind";
    }
}

TEST_F(AtomicFile, FailuresNameTheFileAndTheReason)
{
    struct TCase {
        QString Path;
        const char* Reason;
    };
    QDir(Dir.path()).mkdir(QStringLiteral("folder"));
    const TCase cases[] = {
        {Path("missing/level.png"), "No such file or directory"},
        {Path("folder"), "Is a directory"},
    };
    for (const TCase& c : cases) {
        const QString error = WriteFileAtomically(c.Path, "bytes");
        EXPECT_TRUE(error.contains(c.Path) && error.contains(QString::fromLatin1(c.Reason))) << error.toStdString();
    }
    // Only files are listed, so the "folder" directory made above does not count against the empty
    // list.
    EXPECT_EQ(Entries(), QStringList()) << "the refused rename left no temporary file";
}

TEST_F(AtomicFile, KeepsPermissionsAndWritesThroughALink)
{
    const QString target = Path("real.png");
    Write(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, Path("link.png")));

    EXPECT_EQ(WriteFileAtomically(Path("link.png"), "new"), QString());
    EXPECT_TRUE(QFileInfo(Path("link.png")).isSymLink()) << "the link stays a link";
    EXPECT_EQ(Read(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // Masking with 07777 drops the file-type bits from st_mode and leaves the permission and
    // special bits, which should still be the 0640 set above.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Replacing a named pipe or a device such as /dev/null by a plain file would
// break every later user of it.
TEST_F(AtomicFile, ANamedPipeIsWrittenToAndStaysAPipe)
{
    const QString pipe = Path("pipe");
    const QByteArray pipeName = QFile::encodeName(pipe);
    ASSERT_EQ(::mkfifo(pipeName.constData(), 0600), 0);
    // With no process reading, the expected text is the system's message for ENXIO, which a
    // nonblocking open for writing of a FIFO gets at once.
    EXPECT_TRUE(WriteFileAtomically(pipe, "R 4\n").contains(QStringLiteral("No such device")))
        << "no reader: refused at once instead of waiting";

    // O_NONBLOCK lets this open return at once rather than wait for a writer.
    const int reader = ::open(pipeName.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileAtomically(pipe, "R 4\n"), QString());
    // Eight zeroed bytes hold the 4 received ones and keep the buffer terminated for EXPECT_STREQ.
    char received[8] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 4);
    EXPECT_STREQ(received, "R 4\n");
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::stat(pipeName.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(AtomicFile, APictureSavedToAFullDiskKeepsTheOldPicture)
{
    const QString path = Path("level.png");
    QImage old(650, 450, QImage::Format_ARGB32_Premultiplied);
    old.fill(0xFF336699);
    ASSERT_EQ(SaveLevelPicture(old, path), QString());
    const QByteArray before = Read(path);

    QImage noisy(650, 450, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, 0xFF000000u | unsigned(x * 7919 + y * 104729));
    QString error;
    {
        const TFileSizeLimit diskFull(4096);
        error = SaveLevelPicture(noisy, path);
    }
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(Read(path), before);
    // The kept file must still decode as a picture, not merely match byte for byte.
    EXPECT_TRUE(LoadLevelPicture(path).Ok());
}
