#pragma once

#include <QString>

// The sixty built-in levels are resources named LEVEL1 .. LEVEL60.
constexpr int BuiltInLevelCount = 60;

inline QString BuiltInLevelResource(int number)
{
    return QStringLiteral(":/levels/LEVEL%1").arg(number);
}
