#include "LevelArgument.h"

#include "BuiltInLevels.h"

TPictureResult LoadLevelArgument(const QString& argument)
{
    const QString prefix = QStringLiteral("builtin:");
    if (!argument.startsWith(prefix))
        return LoadLevelPicture(argument);
    bool ok = false;
    const int number = argument.mid(prefix.size()).toInt(&ok);
    if (!ok || number < 1 || number > BuiltInLevelCount)
        return {{}, QStringLiteral("%1: built-in levels are numbered 1 to %2").arg(argument).arg(BuiltInLevelCount)};
    return LoadLevelPicture(BuiltInLevelResource(number));
}
