// Saves two progress lines in turn into the file named on the command line,
// for ever, until it is killed. The kill test uses it to interrupt saves at
// arbitrary moments.
#include "ProgressFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const TProgressFile file(app.arguments().value(1));
    const QString lines[2] = {QString(60, QLatin1Char('0')), QString(60, QLatin1Char('1'))};
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i) {
        if (!file.Save(lines[i % 2]).isEmpty())
            return 1;
    }
}
