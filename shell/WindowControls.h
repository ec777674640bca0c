#pragma once

#include "InputMap.h"

#include <QObject>

#include <functional>

class QSettings;
class TLinkLabel;
class TZumbrelForm;

// The window's key map, read from the settings at start, and a "Controls"
// link on the level grid that changes it; every change is saved at once.
class TWindowControls : public QObject {
    Q_OBJECT

public:
    TWindowControls(TZumbrelForm& form, QSettings& settings);

    TLinkLabel* ControlsLink;
    void ControlsLinkClick();

    // Asks for a new map; replaceable so that tests need no one to answer.
    // Returns false when the player cancels.
    std::function<bool(TInputMap&)> AskForMap;

private:
    TZumbrelForm& FForm;
    QSettings& FSettings;
};
