/*
 * Keeps the variable's prior value, if it was set, applies the new value or removal, and restores
 * that prior state on destruction.
 */
#include "ScopedEnv.h"

#include <QtGlobal>

TScopedEnv::TScopedEnv(const char* name, const std::optional<QByteArray>& value) : FName(name)
{
    if (qEnvironmentVariableIsSet(name))
        FOld = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

TScopedEnv::~TScopedEnv()
{
    if (FOld)
        qputenv(FName, *FOld);
    else
        qunsetenv(FName);
}
