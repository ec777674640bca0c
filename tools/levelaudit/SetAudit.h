#pragma once

#include "LevelAudit.h"

#include <QStringList>

#include <functional>
#include <vector>

struct TSetAuditResult {
    std::vector<TLevelAuditResult> Levels;
    QStringList Problems;  // rules of the set as a whole that are broken
    bool ContentTableChecked = false;
    QStringList ContentBreaches;

    bool Passed() const;
};

// Audits each level and reports it when done. For a whole set it then
// checks the rules of the set: no more than a third of the levels start in
// the bottom-left quarter, and, when the set is the sixty built-in levels,
// the content table holds.
// The rule on where a set's levels start: one sentence when more than a
// third of them start in the bottom-left quarter.
QStringList StartQuarterBreaches(const std::vector<TLevelAuditResult>& levels);

TSetAuditResult AuditSet(const std::vector<TAuditSubject>& subjects, const TAuditOptions& options, bool wholeSet,
                         const std::function<void(const TLevelAuditResult&)>& levelDone = {});
