#include "SolutionVariants.h"

namespace {

using TRuns = std::vector<TKeyScript::TRun>;

TKeyScript ScriptOf(const TRuns& runs)
{
    TKeyScript script;
    for (const TKeyScript::TRun& run : runs)
        if (run.Count > 0)
            script.Append(run.Keys, run.Count);
    return script;
}

// Moves run i by delta frames (later when positive): the frames come from,
// or go to, the runs on either side. The first frames of a script with no
// run before them are frames of no key.
TKeyScript Shifted(TRuns runs, std::size_t i, int delta)
{
    if (i == 0) {
        runs.insert(runs.begin(), {TFrameKeys{}, 0});
        ++i;
    }
    runs[i - 1].Count += delta;
    if (i + 1 < runs.size())
        runs[i + 1].Count -= delta;
    return ScriptOf(runs);
}

}  // namespace

std::vector<TKeyScript> ShiftedVariants(const TKeyScript& solution, int frames)
{
    const TRuns& runs = solution.Runs();
    std::vector<TKeyScript> variants;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].Keys == TFrameKeys{})
            continue;
        variants.push_back(Shifted(runs, i, frames));
        if (i > 0)
            variants.push_back(Shifted(runs, i, -frames));
    }
    return variants;
}
