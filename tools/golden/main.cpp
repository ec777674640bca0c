// zumbrel-golden: prints the golden trace hashes of the built-in levels, the
// expectations of the golden test. After a change that is meant to change
// the game's behaviour, and only then, regenerate them:
//
//   build/zumbrel-golden > tests/golden/LevelHashes.txt
//
// `build/zumbrel-golden N` prints the lines of level N alone.
#include "BuiltInLevels.h"
#include "GoldenTraces.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

void PrintLevel(int level)
{
    for (const QString& line : GoldenLines(level, QStringLiteral(ZUMBREL_SOLUTIONS_DIR)))
        std::printf("%s\n", qPrintable(line));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    try {
        if (!arguments.isEmpty()) {
            bool ok = false;
            const int level = arguments[0].toInt(&ok);
            if (!ok || level < 1 || level > BuiltInLevelCount)
                throw std::runtime_error("usage: zumbrel-golden [LEVEL]");
            PrintLevel(level);
            return 0;
        }
        std::printf("# Golden traces of the built-in levels; regenerate with\n"
                    "#   build/zumbrel-golden > tests/golden/LevelHashes.txt\n");
        for (int level = 1; level <= BuiltInLevelCount; ++level)
            PrintLevel(level);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumbrel-golden: %s\n", error.what());
        return 1;
    }
    return 0;
}
