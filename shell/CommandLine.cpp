/*
 * Turns the argument list into one TCommandLine: an action, a level path and any text to print.
 * Parse reads the arguments once, gathering level names and the edit flag; help and version return
 * their text as soon as they are met, and every error goes through Refusal, which adds the program
 * name and a pointer to --help. The action and level are chosen only once the whole list has been
 * read.
 */
#include "CommandLine.h"

namespace {

const QString ProgramName = QStringLiteral("zumbrel");

// The braces fill action, path and output in TCommandLine's member order. The parameters put
// output before the path, so Print and Refuse answers can leave the path out.
TCommandLine Answer(TCommandLine::TAction action, const QString& output = {}, const QString& levelPath = {})
{
    return {action, levelPath, output};
}

TCommandLine Refusal(const QString& reason)
{
    // Both %1 take the program name. For example, a reason of "unknown option '-x'" gives
    // "zumbrel: unknown option '-x'" followed by the --help line.
    return Answer(TCommandLine::TAction::Refuse,
                  QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(ProgramName, reason));
}

}  // namespace

QString TCommandLine::HelpText()
{
    return QStringLiteral(
        "Usage: zumbrel [LEVEL.png]\n"
        "       zumbrel --edit [LEVEL.png]\n"
        "A platform game with a built-in level editor.\n"
        "\n"
        "With no LEVEL the level grid is shown. A LEVEL picture is played at once;\n"
        "Escape, or winning it, goes back to the level grid.\n"
        "\n"
        "  -e, --edit     open the level editor, with LEVEL in it if given\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "In a game: the arrow keys walk, Space jumps, Escape leaves.\n");
}

QString TCommandLine::VersionText()
{
    return QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(ZUMBREL_VERSION));
}

// The first --help or --version answers at once, whatever follows it; any
// other mistake refuses the whole line.
TCommandLine TCommandLine::Parse(const QStringList& arguments)
{
    bool edit = false;
    bool optionsEnded = false;
    QStringList levels;
    for (const QString& argument : arguments) {
        // The empty argument is checked before the dash test, so it is refused even after "--".
        if (argument.isEmpty())
            return Refusal(QStringLiteral("an empty level name"));
        // After "--" any argument is a level name, even "-h". Before it, a lone "-" is refused as
        // an unknown option.
        if (optionsEnded || !argument.startsWith(u'-'))
            levels << argument;
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return Answer(TAction::Print, HelpText());
        else if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return Answer(TAction::Print, VersionText());
        else if (argument == QLatin1String("-e") || argument == QLatin1String("--edit"))
            edit = true;
        else
            return Refusal(QStringLiteral("unknown option '%1'").arg(argument));
    }
    // For example, "a.png b.png" is refused as "one level at a time, not 2".
    if (levels.size() > 1)
        return Refusal(QStringLiteral("one level at a time, not %1").arg(levels.size()));
    // value(0) gives an empty string when no level was named. Then --edit opens the editor without
    // a level, and with no arguments the grid is shown.
    const QString level = levels.value(0);
    if (edit)
        return Answer(TAction::EditLevel, {}, level);
    return level.isEmpty() ? Answer(TAction::ShowGrid) : Answer(TAction::PlayLevel, {}, level);
}
