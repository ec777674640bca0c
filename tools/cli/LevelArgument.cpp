#include "LevelArgument.h"

#include "BuiltInLevels.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The PNG library prints its own complaints about damaged files straight to
// the standard error stream; the command's contract is one error line of
// its own, so the stream is closed off while a picture is decoded.
class TSilencedStderr {
public:
    TSilencedStderr() : FSaved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~TSilencedStderr()
    {
        if (FSaved >= 0) {
            dup2(FSaved, STDERR_FILENO);
            close(FSaved);
        }
    }
    TSilencedStderr(const TSilencedStderr&) = delete;
    TSilencedStderr& operator=(const TSilencedStderr&) = delete;

private:
    int FSaved;
};

}  // namespace

TPictureResult LoadLevelArgument(const QString& argument)
{
    TSilencedStderr silenced;
    const QString prefix = QStringLiteral("builtin:");
    if (!argument.startsWith(prefix))
        return LoadLevelPicture(argument);
    // Digits only: "+1", " 1" or "01" are not how levels are named.
    static const QRegularExpression levelNumber(QStringLiteral("^[1-9][0-9]?$"));
    const QString digits = argument.mid(prefix.size());
    const int number = levelNumber.match(digits).hasMatch() ? digits.toInt() : 0;
    if (number < 1 || number > BuiltInLevelCount)
        return {{}, QStringLiteral("%1: built-in levels are numbered 1 to %2").arg(argument).arg(BuiltInLevelCount)};
    return LoadLevelPicture(BuiltInLevelResource(number));
}
