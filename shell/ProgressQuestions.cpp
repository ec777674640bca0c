/*
 * Asks the two questions about progress in modal message boxes that carry the program's caption.
 * The failed-save box returns Try Again only for its Try Again button and Quit only for its quit
 * button. Cancel, or closing the box any other way, gives Stay.
 */
#include "ProgressQuestions.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("Zumbrel");

}  // namespace

bool AskResetQuestion(QWidget* parent)
{
    // No is the default button, so confirming without a deliberate choice keeps the finished
    // levels.
    return QMessageBox::question(parent, Caption, QStringLiteral("Forget all finished levels?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

TFailedSaveAnswer AskAfterFailedProgressSave(QWidget* parent, const QString& error)
{
    QMessageBox box(QMessageBox::Critical, Caption, error, QMessageBox::NoButton, parent);
    box.setInformativeText(QStringLiteral("The levels finished in this session are not saved yet."));
    QPushButton* tryAgain = box.addButton(QStringLiteral("Try Again"), QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QStringLiteral("Quit Without Saving"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(tryAgain);
    box.exec();
    if (box.clickedButton() == tryAgain)
        return TFailedSaveAnswer::TryAgain;
    if (box.clickedButton() == quit)
        return TFailedSaveAnswer::Quit;
    return TFailedSaveAnswer::Stay;
}
