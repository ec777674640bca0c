#pragma once

#include <QByteArray>

#include <optional>

// Sets an environment variable (or removes it, given nullopt) for the
// lifetime of the scope, then restores it.
class TScopedEnv {
public:
    TScopedEnv(const char* name, const std::optional<QByteArray>& value);
    ~TScopedEnv();
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FOld;
};
