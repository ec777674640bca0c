#include "FormTest.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QFile>

namespace {

class FormClose : public TFormTest {};

}  // namespace

TEST_F(FormClose, FileDeletedWhileRunningIsNotWrittenAtClose)
{
    TZumbrelForm& form = OpenForm();
    form.MarkLevelFinished(QStringLiteral("Level3"), 3);
    ASSERT_TRUE(QFile::remove(ProgressPath()));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFile::exists(ProgressPath()));
}

TEST_F(FormClose, FailedSaveKeepsTheWindowOpenAndClosingAgainRetries)
{
    TZumbrelForm& form = OpenForm();
    form.MarkLevelFinished(QStringLiteral("Level3"), 3);
    {
        const TFileSizeLimit diskFull(0);
        form.close();
    }
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(ProgressPath())) << Errors[0].toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ReadBytes(ProgressPath()), QByteArray(60, '0') + "\r\n");

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ReadBytes(ProgressPath()), "001" + QByteArray(57, '0') + "\r\n");
}
