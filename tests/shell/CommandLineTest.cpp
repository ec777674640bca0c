/*
 * Checks how an argument list becomes one action, a level path and the text to print. Parse cases
 * pair arguments with the expected action and path, while the help and version texts and the
 * wording of refusals are checked in tests of their own.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using TAction = TCommandLine::TAction;

struct TParseCase {
    QStringList Arguments;
    TAction Action;
    QString LevelPath;
};

// gtest names each case by its arguments.
std::string CaseName(const ::testing::TestParamInfo<TParseCase>& info)
{
    // gtest names take only letters, digits and underscores, so any other character becomes _; the
    // index is added because {} and {""} would both give plain Args, and a.png, --edit becomes
    // Argsa_png__edit_4.
    std::string name = "Args";
    for (const QString& argument : info.param.Arguments)
        for (const QChar c : argument)
            name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
    return name + "_" + std::to_string(info.index);
}

class CommandLineParse : public ::testing::TestWithParam<TParseCase> {};

TEST_P(CommandLineParse, GivesTheActionAndTheLevel)
{
    const TParseCase& c = GetParam();
    const TCommandLine command = TCommandLine::Parse(c.Arguments);
    EXPECT_EQ(command.Action, c.Action) << command.Output.toStdString();
    EXPECT_EQ(command.LevelPath, c.LevelPath);
}

// The first decided answer stands: a.png then --help prints, but --bogus before --help refuses;
// two levels, a lone -, an empty name and an option joined to its value by = are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineParse,
    ::testing::Values(TParseCase{{}, TAction::ShowGrid, {}},
                      TParseCase{{"my level.png"}, TAction::PlayLevel, "my level.png"},
                      TParseCase{{"--edit"}, TAction::EditLevel, {}},
                      TParseCase{{"-e", "a.png"}, TAction::EditLevel, "a.png"},
                      TParseCase{{"a.png", "--edit"}, TAction::EditLevel, "a.png"},
                      // After "--" a name that looks like an option is a level.
                      TParseCase{{"--", "--edit"}, TAction::PlayLevel, "--edit"},
                      TParseCase{{"--edit", "--", "-x.png"}, TAction::EditLevel, "-x.png"},
                      TParseCase{{"--help"}, TAction::Print, {}},
                      TParseCase{{"-v"}, TAction::Print, {}},
                      // The first answer wins over a mistake after it.
                      TParseCase{{"a.png", "--help", "--bogus"}, TAction::Print, {}},
                      TParseCase{{"--bogus", "--help"}, TAction::Refuse, {}},
                      TParseCase{{"a.png", "b.png"}, TAction::Refuse, {}},
                      TParseCase{{"--edit", "a.png", "b.png"}, TAction::Refuse, {}},
                      TParseCase{{"-"}, TAction::Refuse, {}},
                      TParseCase{{""}, TAction::Refuse, {}},
                      TParseCase{{"--edit=a.png"}, TAction::Refuse, {}}),
    CaseName);

TEST(CommandLine, HelpAndVersionAreWhatIsPrinted)
{
    // -h is a short spelling of --help and gives the same text.
    EXPECT_EQ(TCommandLine::Parse({"--help"}).Output, TCommandLine::HelpText());
    EXPECT_EQ(TCommandLine::Parse({"-h"}).Output, TCommandLine::HelpText());
    EXPECT_EQ(TCommandLine::Parse({"--version"}).Output, TCommandLine::VersionText());
    EXPECT_TRUE(TCommandLine::HelpText().startsWith(QLatin1String("Usage: zumbrel [LEVEL.png]\n")));
    EXPECT_TRUE(TCommandLine::HelpText().contains(QLatin1String("--edit")));
    EXPECT_TRUE(TCommandLine::VersionText().startsWith(QLatin1String("zumbrel ")));
    EXPECT_TRUE(TCommandLine::VersionText().endsWith(u'\n'));
}

// A refusal names what was wrong and where help is, on lines of their own.
TEST(CommandLine, RefusalSaysWhatWasWrong)
{
    const struct {
        QStringList Arguments;
        const char* Reason;
    } cases[] = {
        {{"--bogus"}, "zumbrel: unknown option '--bogus'\n"},
        {{"a.png", "b.png", "c.png"}, "zumbrel: one level at a time, not 3\n"},
        {{""}, "zumbrel: an empty level name\n"},
    };
    // The count in the second reason is the number of levels given, 3 here.
    for (const auto& c : cases) {
        const QString output = TCommandLine::Parse(c.Arguments).Output;
        EXPECT_TRUE(output.startsWith(QLatin1String(c.Reason))) << output.toStdString();
        EXPECT_TRUE(output.endsWith(QLatin1String("Try 'zumbrel --help' for more information.\n")));
    }
}

}  // namespace
