#pragma once

#include "InputMap.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;

// The Controls dialog: two key buttons for each action. A click on one waits
// for the next key, which takes the slot unless another action holds it;
// Backspace empties the slot. Nothing changes until OK.
class TControlsDialog : public QDialog {
    Q_OBJECT

public:
    TControlsDialog(const TInputMap& map, QWidget* parent);

    const TInputMap& Map() const { return FMap; }
    QPushButton* KeyButton(TAction action, int slot) const { return FButtons[std::size_t(action)][slot]; }

    QLabel* Message;  // why the last key was refused, or what to do
    QPushButton* Defaults;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartCapture(TAction action, int slot);
    void TakeKey(int key);
    void ShowKeys();

    TInputMap FMap;
    std::array<std::array<QPushButton*, TInputMap::KeysPerAction>, ActionCount> FButtons{};
    std::optional<std::pair<TAction, int>> FCapture;
};
