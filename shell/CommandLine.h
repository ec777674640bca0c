#pragma once

#include <QString>
#include <QStringList>

// What the game was asked to do on its command line. It is worked out before
// the application object exists, so that --help and --version answer even
// where no display can be opened.
//
//     zumbrel [LEVEL.png]          the level grid, or that level played at once
//     zumbrel --edit [LEVEL.png]   the editor, with that level in it
//     zumbrel --help | --version
struct TCommandLine {
    enum class TAction {
        ShowGrid,
        PlayLevel,  // LevelPath played at once; leaving it goes to the grid
        EditLevel,  // the editor, with LevelPath in it unless that is empty
        Print,      // Output printed, and the program ends at once
        Refuse,     // Output printed as an error, and the program ends
    };

    TAction Action = TAction::ShowGrid;
    QString LevelPath;
    QString Output;

    // The arguments after the program's name.
    static TCommandLine Parse(const QStringList& arguments);

    static QString HelpText();
    static QString VersionText();
};
