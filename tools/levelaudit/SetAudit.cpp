/*
 * AuditSet audits the subjects in order and calls levelDone after each level. For a whole set, it
 * then applies the set-wide rules. The start-quarter rule always applies. The content table is
 * checked only when the levels are exactly the built-in ones, numbered 1 upward in order, each
 * with Content.
 */
#include "SetAudit.h"

#include "BuiltInLevels.h"
#include "ContentTable.h"

#include <algorithm>

namespace {

// At most this share of the levels may start in the bottom-left quarter.
constexpr int BottomLeftShareDivisor = 3;

// A level whose source did not build has no Content, so one such level skips the content table.
bool AllBuiltInLevels(const std::vector<TLevelAuditResult>& levels)
{
    if (levels.size() != std::size_t(BuiltInLevelCount))
        return false;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Number != int(i) + 1 || !levels[i].Content)
            return false;
    return true;
}

}  // namespace

QStringList StartQuarterBreaches(const std::vector<TLevelAuditResult>& levels)
{
    const auto bottomLeft =
        std::count_if(levels.begin(), levels.end(), [](const TLevelAuditResult& l) { return l.StartsBottomLeft; });
    // An integer test instead of a fraction: of 60 levels, 20 pass (60 <= 60) and 21 fail (63 >
    // 60).
    if (bottomLeft * BottomLeftShareDivisor <= qsizetype(levels.size()))
        return {};
    return {QStringLiteral("%1 of %2 levels start in the bottom-left quarter; at most a third may")
                .arg(bottomLeft)
                .arg(levels.size())};
}

bool TSetAuditResult::Passed() const
{
    // Passes only when there are no set problems, no content breaches, and every level passes.
    return Problems.isEmpty() && ContentBreaches.isEmpty() &&
           std::all_of(Levels.begin(), Levels.end(), [](const TLevelAuditResult& l) { return l.Passed(); });
}

TSetAuditResult AuditSet(const std::vector<TAuditSubject>& subjects, const TAuditOptions& options, bool wholeSet,
                         const std::function<void(const TLevelAuditResult&)>& levelDone)
{
    TSetAuditResult set;
    for (const TAuditSubject& subject : subjects) {
        set.Levels.push_back(AuditLevel(subject, options));
        if (levelDone)
            levelDone(set.Levels.back());
    }
    // A partial set keeps only per-level results: Problems stays empty and ContentTableChecked
    // stays false.
    if (!wholeSet)
        return set;
    set.Problems = StartQuarterBreaches(set.Levels);
    if (AllBuiltInLevels(set.Levels)) {
        std::vector<TLevelContent> contents;
        for (const TLevelAuditResult& level : set.Levels)
            contents.push_back(*level.Content);
        set.ContentBreaches = ContentTableBreaches(contents);
        set.ContentTableChecked = true;
    }
    return set;
}
