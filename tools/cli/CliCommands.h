#pragma once

#include <QStringList>

// The commands of zumbrel-cli; each returns the process exit code.
int ScanCommand(const QStringList& arguments);
int RunCommand(const QStringList& arguments, bool verifyOnly);
int SolveCommand(const QStringList& arguments);

// Exit code for bad input (unreadable level, script or arguments).
constexpr int BadInputExit = 2;
