// zumbrel-cli: the game without a window, for scripts, tests and the solver.
//
//   zumbrel-cli scan LEVEL
//   zumbrel-cli run LEVEL --keys FILE [--frames N] [--trace] [--actors] [--events]
//   zumbrel-cli verify LEVEL --keys FILE [--frames N]
//   zumbrel-cli solve LEVEL [--max-frames N] [--min-hold H] [--out FILE]
//
// LEVEL is a PNG path or builtin:N. See README.md for the output contract.
#include "CliCommands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Headless: the game runs without drawing, so no window system is needed.
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    try {
        if (command == QLatin1String("scan"))
            return ScanCommand(arguments);
        if (command == QLatin1String("run"))
            return RunCommand(arguments, false);
        if (command == QLatin1String("verify"))
            return RunCommand(arguments, true);
        if (command == QLatin1String("solve"))
            return SolveCommand(arguments);
    } catch (const TBadInput& error) {
        std::fprintf(stderr, "zumbrel-cli: %s\n", error.what());
        return BadInputExit;
    }
    std::fprintf(stderr, "usage: zumbrel-cli scan|run|verify|solve LEVEL ...\n");
    return BadInputExit;
}
