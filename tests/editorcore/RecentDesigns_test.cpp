#include "RecentDesigns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecentDesigns : public ::testing::Test {
protected:
    QString Design(int n)
    {
        const QString path = Folder.filePath(QStringLiteral("design%1.png").arg(n));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QString ListPath() const { return Folder.filePath(QStringLiteral("recent.txt")); }

    QTemporaryDir Folder;
};

// Newest first, each once, at most a dozen, and still there at the next
// start; files that went away are not offered.
TEST_F(RecentDesigns, AreKeptNewestFirstEachOnce)
{
    QStringList designs;
    for (int n = 0; n < TRecentDesigns::MaxDesigns + 3; ++n)
        designs << Design(n);
    TRecentDesigns recent(ListPath());
    EXPECT_TRUE(recent.Paths().isEmpty());
    for (const QString& design : designs)
        ASSERT_EQ(recent.Note(design), QString());
    ASSERT_EQ(recent.Note(designs[5]), QString());
    QFile::remove(designs[9]);

    // Design 5 again, then the rest of the newest twelve, less the one gone.
    QStringList expected{designs[5]};
    for (int n = TRecentDesigns::MaxDesigns + 2; n > 2; --n)
        if (n != 5 && n != 9)
            expected << designs[n];
    EXPECT_EQ(recent.Paths().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(TRecentDesigns(ListPath()).Paths().join(u'\n').toStdString(), expected.join(u'\n').toStdString())
        << "read back from the file";
}

// On a first start the data folder is not there yet: the list makes it.
TEST_F(RecentDesigns, AreKeptInAFolderNotYetMade)
{
    const QString listPath = Folder.filePath(QStringLiteral("Zumbrel/recent.txt"));
    const QString design = Design(1);
    EXPECT_EQ(TRecentDesigns(listPath).Note(design), QString());
    EXPECT_EQ(TRecentDesigns(listPath).Paths(), QStringList{design});
}

TEST_F(RecentDesigns, AListThatCannotBeWrittenIsTold)
{
    ASSERT_TRUE(QDir().mkpath(ListPath()));
    TRecentDesigns recent(ListPath());
    const QString error = recent.Note(Design(1));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot keep the list of recent designs"))) << error.toStdString();
}

}  // namespace
