// zumbrel-soundgen synthesises every sound of the game and writes it into the
// repository given as its only argument:
//
//     build/tools/soundgen/zumbrel-soundgen /path/to/repository
//
// It writes assets/sounds/<name>.wav for every row of the sound table. The
// files are committed; the normal build never runs this tool. The recipes and
// note lists use no clock and no outside randomness, so running it again
// gives byte-identical files.
#include "AtomicFile.h"
#include "SoundGenerator.h"

#include <QDir>

#include <cstdio>
#include <exception>

namespace {

// Returns the first failure, or an empty string.
QString WriteAll(const QDir& repository)
{
    for (const TSoundRow& row : SoundTable) {
        const QString path = repository.filePath(QStringLiteral("assets/sounds/") + SoundFileName(row.Sound));
        const QString error = WriteFileAtomically(path, EncodeWave(GenerateSound(row.Sound)));
        if (!error.isEmpty())
            return error;
    }
    std::printf("wrote %zu sounds into assets/sounds\n", SoundTable.size());
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s REPOSITORY\n", argv[0]);
        return 2;
    }
    try {
        const QString error = WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "zumbrel-soundgen: %s\n", qPrintable(error));
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumbrel-soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
