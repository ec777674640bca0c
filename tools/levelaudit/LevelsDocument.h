#pragma once

#include "SetAudit.h"

#include <QString>

// docs/levels.md: the audit of the set as a table, the curve chart and the
// contact sheet (both pictures beside it in docs/), and every problem found.
QString LevelsDocument(const TSetAuditResult& set, const TAuditOptions& options);
