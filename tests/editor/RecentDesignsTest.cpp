// "Open Level" offers the recent designs as thumbnails.
#include "EditorTest.h"

#include "LinkLabel.h"
#include "PictureCodec.h"
#include "RecentDesigns.h"
#include "RecentDesignsDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class RecentDesigns : public TEditorTest {
protected:
    QStringList Recent() const { return TRecentDesigns(Folder.filePath(QStringLiteral("recent.txt"))).Paths(); }
};

// What is saved or opened becomes the first of the recent designs.
TEST_F(RecentDesigns, AreWhatWasSavedAndOpened)
{
    SaveAnswer = Folder.filePath(QStringLiteral("first.png"));
    Click(Link("SaveLink"));
    OpenPicture(FilledPicture(0xFF112233));
    EXPECT_EQ(Recent(), (QStringList{Folder.filePath(QStringLiteral("opened.png")), SaveAnswer}));
}

// Each design shows its picture small, its title or else its file name, and
// its path when the pointer rests on it; choosing one opens it.
TEST_F(RecentDesigns, ShowThumbnailsTitlesAndPaths)
{
    const QString titled = Folder.filePath(QStringLiteral("titled.png"));
    ASSERT_EQ(SaveLevelPicture(FilledPicture(0xFF3399FF), titled, QStringLiteral("Blue Sky")), QString());
    const QString plain = SavePicture(FilledPicture(0xFFFF33CC), QStringLiteral("plain.png"));

    TRecentDesignsDialog dialog({titled, plain}, Form.get());
    dialog.show();
    QListWidget* list = dialog.Designs();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Blue Sky"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("plain.png"));
    EXPECT_EQ(list->item(1)->toolTip(), plain);
    const QImage thumbnail = list->item(0)->icon().pixmap(dialog.ThumbnailWidth, dialog.ThumbnailHeight).toImage();
    EXPECT_EQ(QColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2)), QColor(0x33, 0x99, 0xFF));
    EXPECT_FALSE(dialog.OpenButton()->isEnabled()) << "nothing chosen yet";

    list->setCurrentRow(1);
    QTest::mouseClick(dialog.OpenButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPath(), plain);
    EXPECT_FALSE(dialog.OtherFileWanted());
}

// "Open" shows the recent designs, newest first, and opens the one chosen.
TEST_F(RecentDesigns, AreOfferedByOpen)
{
    const QImage first = FilledPicture(0xFF3399FF);
    const QString firstPath = SavePicture(first, QStringLiteral("first.png"));
    OpenAnswer = firstPath;
    Click(Link("OpenLink"));
    OpenPicture(FilledPicture(0xFFFF33CC));
    Editor->OpenDialog = [this](const QString& lastChosen) { return Editor->ChooseFileToOpen(lastChosen); };

    QStringList offered;
    QTimer::singleShot(0, Form.get(), [&offered] {
        auto* dialog = qobject_cast<TRecentDesignsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (int row = 0; row < dialog->Designs()->count(); ++row)
            offered << dialog->Designs()->item(row)->text();
        dialog->Designs()->setCurrentRow(1);
        QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
    });
    Click(Link("OpenLink"));
    EXPECT_EQ(offered, (QStringList{"opened.png", "first.png"}));
    EXPECT_EQ(Design(), first);
    EXPECT_EQ(Recent().first(), firstPath);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(RecentDesigns, OtherFileLeadsToTheFileDialog)
{
    TRecentDesignsDialog dialog({SavePicture(FilledPicture(Transparent), QStringLiteral("a.png"))}, Form.get());
    dialog.show();
    QTest::mouseClick(dialog.OtherFileButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.OtherFileWanted());
    EXPECT_TRUE(dialog.ChosenPath().isEmpty());
}

}  // namespace
