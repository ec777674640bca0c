#pragma once

#include <QStringList>

#include <stdexcept>

// The commands of zumbrel-cli; each returns the process exit code, or
// throws TBadInput, which main reports in one line.
int ScanCommand(const QStringList& arguments);
int RunCommand(const QStringList& arguments, bool verifyOnly);
int SolveCommand(const QStringList& arguments);

// Exit code for bad input (unreadable level, script or arguments).
constexpr int BadInputExit = 2;

// Unreadable level, script or arguments.
class TBadInput : public std::runtime_error {
public:
    explicit TBadInput(const QString& message) : std::runtime_error(message.toStdString()) {}
};
