#pragma once

#include <QString>

class QWidget;

// What the user chose when the progress could not be saved at close.
enum class TFailedSaveAnswer { TryAgain, Quit, Stay };

// "Forget all finished levels?" with No as the default; true for Yes.
bool AskResetQuestion(QWidget* parent);

// The save's error with Try Again (the default), Quit Without Saving and
// Cancel, which keeps the window open.
TFailedSaveAnswer AskAfterFailedProgressSave(QWidget* parent, const QString& error);
