/*
 * Finds a level's title on the first line of its resource source that starts with "name ", and
 * joins number and title for display.
 */
#include "LevelTitles.h"

#include <QFile>

namespace {

const QString NameWord = QStringLiteral("name ");

}  // namespace

QString BuiltInLevelTitle(int number)
{
    QFile source(QStringLiteral(":/levels/src/LEVEL%1.txt").arg(number));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    while (!source.atEnd()) {
        const QString line = QString::fromUtf8(source.readLine()).trimmed();
        if (line.startsWith(NameWord))
            return line.mid(NameWord.size()).trimmed();
    }
    return {};
}

QString GameTitle(int levelNumber, const QString& title)
{
    // A number of 0 or less marks a game that is not built in.
    if (levelNumber <= 0)
        return title;
    if (title.isEmpty())
        return QString::number(levelNumber);
    return QStringLiteral("%1 · %2").arg(levelNumber).arg(title);
}
