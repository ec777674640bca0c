#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Open Level" and "Open": the recent designs as thumbnails with their
// titles (or file names), to open with a double click or Open, and a way to
// any other file.
class TRecentDesignsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 90;

    TRecentDesignsDialog(const QStringList& paths, QWidget* parent);

    // After the dialog is accepted: the design chosen, or none when another
    // file is to be looked for.
    QString ChosenPath() const { return FChosen; }
    bool OtherFileWanted() const { return FOtherFile; }

    QListWidget* Designs() const { return FDesigns; }
    QPushButton* OpenButton() const { return FOpen; }
    QPushButton* OtherFileButton() const { return FOtherFileButton; }

private:
    void AddDesign(const QString& path);
    void OpenChosen();

    QListWidget* FDesigns;
    QPushButton* FOpen;
    QPushButton* FOtherFileButton;
    QString FChosen;
    bool FOtherFile = false;
};
