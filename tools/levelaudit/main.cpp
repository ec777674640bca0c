// zumbrel-levelaudit: judges levels by the rules every built-in level keeps.
//
//   zumbrel-levelaudit REPO [--levels A-B] [--budget N] [--jobs N] [--docs]
//   zumbrel-levelaudit --source FILE [--keys FILE] [--budget N] [--jobs N]
//
// The first form audits the built-in levels (all sixty unless --levels picks
// some) from assets/levels/src and assets/solutions, and with --docs writes
// docs/levels.md and docs/levels-curve.png. The second audits one level in
// the making. Prints each level's findings; exits 0 when every rule holds,
// 1 when one is broken, 2 on bad input.
#include "AtomicFile.h"
#include "BuiltInLevels.h"
#include "CurveChart.h"
#include "LevelsDocument.h"
#include "PictureCodec.h"
#include "SetAudit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace {

// Kept apart from the 0 and 1 that main returns after an audit, so a caller can tell a run that
// never audited from a level that broke a rule.
constexpr int BadInputExit = 2;

// Once Parse returns it, exactly one of Repo and Source is non-empty. First and Last start as the
// whole built-in range, so leaving out --levels audits every built-in level.
struct TArguments {
    QString Repo;
    QString Source;
    QString Keys;
    int First = 1;
    int Last = BuiltInLevelCount;
    bool Docs = false;
    TAuditOptions Options;
};

// Prints to stderr and returns BadInputExit, so a caller can write return Fail(...). WriteDocs
// uses it too, which makes a failed document write exit with 2 as well.
int Fail(const QString& message)
{
    std::fprintf(stderr, "zumbrel-levelaudit: %s\n", qPrintable(message));
    return BadInputExit;
}

// Walks the words once. An option that takes a value claims the next word through ++i, and only
// when one is left. An option with nothing after it, an unknown option or a second bare word falls
// to the last branch and is rejected, with the offending word named in *error.
std::optional<TArguments> Parse(const QStringList& words, QString* error)
{
    TArguments arguments;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const bool hasValue = i + 1 < words.size();
        bool ok = true;
        if (word == QLatin1String("--levels") && hasValue) {
            // "3-7" splits into First 3 and Last 7, and a lone "5" gives First = Last = 5. "0-3",
            // "7-3", "3-" (the empty second part fails toInt) and any Last above BuiltInLevelCount
            // all end with ok false.
            const QStringList range = words[++i].split(QLatin1Char('-'));
            arguments.First = range.value(0).toInt(&ok);
            arguments.Last = range.size() > 1 && ok ? range[1].toInt(&ok) : arguments.First;
            ok = ok && arguments.First >= 1 && arguments.First <= arguments.Last && arguments.Last <= BuiltInLevelCount;
        } else if (word == QLatin1String("--budget") && hasValue) {
            // A budget that is zero, negative or not a number is rejected, and so is a thread
            // count below one.
            arguments.Options.SolverBudget = words[++i].toLongLong(&ok);
            ok = ok && arguments.Options.SolverBudget > 0;
        } else if (word == QLatin1String("--jobs") && hasValue) {
            arguments.Options.Threads = words[++i].toInt(&ok);
            ok = ok && arguments.Options.Threads > 0;
        } else if (word == QLatin1String("--source") && hasValue) {
            arguments.Source = words[++i];
        } else if (word == QLatin1String("--keys") && hasValue) {
            arguments.Keys = words[++i];
        } else if (word == QLatin1String("--docs")) {
            arguments.Docs = true;
        } else if (!word.startsWith(QLatin1String("--")) && arguments.Repo.isEmpty()) {
            arguments.Repo = word;
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("bad argument \"%1\"").arg(word);
            return std::nullopt;
        }
    }
    // Giving both REPO and --source, or neither, is a usage error. With --source alone, Parse
    // still accepts --levels and --docs, but main only acts on them when there is a repo.
    if (arguments.Repo.isEmpty() == arguments.Source.isEmpty()) {
        *error = QStringLiteral("usage: zumbrel-levelaudit REPO [--levels A-B] [--budget N] [--jobs N] [--docs]\n"
                                "       zumbrel-levelaudit --source FILE [--keys FILE] [--budget N] [--jobs N]");
        return std::nullopt;
    }
    return arguments;
}

std::optional<QString> ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// A level's source and, when there is one, its solution.
std::optional<TAuditSubject> Subject(int number, const QString& source, const QString& keys, QString* error)
{
    const std::optional<QString> text = ReadText(source);
    if (!text) {
        *error = QStringLiteral("%1 cannot be read").arg(source);
        return std::nullopt;
    }
    TAuditSubject subject{number, *text, std::nullopt};
    // An empty keys path skips reading, so the subject keeps no solution.
    if (const std::optional<QString> script = keys.isEmpty() ? std::nullopt : ReadText(keys)) {
        TKeyScriptResult parsed = TKeyScript::Parse(*script);
        // A parse error is reported with the keys file's path in front, and the whole subject is
        // dropped rather than audited without its solution.
        if (!parsed.Ok()) {
            *error = QStringLiteral("%1: %2").arg(keys, parsed.Error);
            return std::nullopt;
        }
        subject.Solution = std::move(parsed.Script);
    }
    return subject;
}

// Handed to AuditSet as its per-level callback. Precision is printed as a rounded percentage
// (0.874 prints "87%"), or "-" when the level has none. The needed count is the elements minus the
// unneeded ones, so 12 elements with 3 unneeded print "9 of 12".
void PrintLevel(const TLevelAuditResult& level)
{
    const std::optional<double> precision = level.Precision();
    std::printf("level %d \"%s\" world %d: %s  route %lld frames, precision %s, %d of %zu elements needed\n",
                level.Number, qPrintable(level.Title), level.World, level.Passed() ? "pass" : "FAIL",
                static_cast<long long>(level.RouteFrames),
                precision ? qPrintable(QStringLiteral("%1%").arg(qRound(*precision * 100))) : "-",
                int(level.Elements.size()) - level.UnneededElements(), level.Elements.size());
    for (const QString& problem : level.Problems())
        std::printf("  - %s\n", qPrintable(problem));
    // Flushed per level so that each level's lines reach a pipe or file without waiting for the
    // buffer to fill.
    std::fflush(stdout);
}

// Writes the markdown atomically first and the chart second. If the chart fails, the markdown is
// already on disk. Returns 0 on success, which main reads as "carry on".
int WriteDocs(const QDir& repo, const TSetAuditResult& set, const TAuditOptions& options)
{
    const QString document = repo.filePath(QStringLiteral("docs/levels.md"));
    if (const QString error = WriteFileAtomically(document, LevelsDocument(set, options).toUtf8()); !error.isEmpty())
        return Fail(error);
    const QString chart = repo.filePath(QStringLiteral("docs/levels-curve.png"));
    if (const QString error = SaveLevelPicture(CurveChart(set.Levels), chart); !error.isEmpty())
        return Fail(error);
    std::printf("wrote %s and %s\n", qPrintable(document), qPrintable(chart));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, so the tool paints and runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    // mid(1) drops the program's own name.
    const std::optional<TArguments> arguments = Parse(app.arguments().mid(1), &error);
    if (!arguments)
        return Fail(error);

    std::vector<TAuditSubject> subjects;
    const QDir repo(arguments->Repo);
    if (!arguments->Source.isEmpty()) {
        // The level in the making gets number 0, outside the 1 to BuiltInLevelCount numbers of the
        // built-in levels.
        const auto subject = Subject(0, arguments->Source, arguments->Keys, &error);
        if (!subject)
            return Fail(error);
        subjects.push_back(*subject);
    }
    // Runs only with a repo. A missing LEVELn.keys passes an empty keys path, so that level is
    // audited without a solution. Any unreadable source stops the whole run with exit 2 before
    // anything is audited.
    for (int n = arguments->First; !arguments->Repo.isEmpty() && n <= arguments->Last; ++n) {
        const QString keys = repo.filePath(QStringLiteral("assets/solutions/LEVEL%1.keys").arg(n));
        const auto subject = Subject(n, repo.filePath(QStringLiteral("assets/levels/src/LEVEL%1.txt").arg(n)),
                                     QFile::exists(keys) ? keys : QString(), &error);
        if (!subject)
            return Fail(error);
        subjects.push_back(*subject);
    }

    // True only for a repo audit of the full range, so --levels 1-N with N equal to
    // BuiltInLevelCount also counts as the whole set.
    const bool wholeSet = !arguments->Repo.isEmpty() && arguments->First == 1 && arguments->Last == BuiltInLevelCount;
    const TSetAuditResult set = AuditSet(subjects, arguments->Options, wholeSet, PrintLevel);
    for (const QString& problem : set.Problems)
        std::printf("set: %s\n", qPrintable(problem));
    for (const QString& breach : set.ContentBreaches)
        std::printf("content table: %s\n", qPrintable(breach));
    // The documents are written even when the audit failed. A failed write returns 2 in place of
    // the audit's result.
    if (arguments->Docs && !arguments->Repo.isEmpty())
        if (const int failed = WriteDocs(repo, set, arguments->Options))
            return failed;
    std::printf("%s\n", set.Passed() ? "audit passed" : "audit failed");
    return set.Passed() ? 0 : 1;
}
