/*
 * Keeps the undo list as a run of pixel changes. Record cuts off the redo tail, appends a step
 * with a fresh state number and trims the oldest steps. Undo and Redo move FApplied across the
 * list, applying each step's change to the caller's picture.
 */
#include "DesignHistory.h"

bool TDesignHistory::Record(const QImage& before, const QImage& after, const QStringList& notes, bool startsOver)
{
    std::optional<TDesignChange> change = TDesignChange::Between(before, after);
    if (!change)
        return false;
    // Anything undone can no longer be redone once a new step is taken, and its bytes leave the
    // total.
    while (CanRedo()) {
        FBytes -= FSteps.back().Change.Bytes();
        FSteps.pop_back();
    }
    FBytes += change->Bytes();
    FSteps.push_back({std::move(*change), ++FLastState, notes, startsOver});
    FApplied = FSteps.size();
    Forget();
    return true;
}

// The oldest steps go first; the state they led to becomes the base.
void TDesignHistory::Forget()
{
    while (FSteps.size() > MaxSteps || (FBytes > MemoryBudget && FSteps.size() > KeptSteps)) {
        FBaseState = FSteps.front().State;
        FBytes -= FSteps.front().Change.Bytes();
        FSteps.pop_front();
        --FApplied;
    }
}

void TDesignHistory::Undo(QImage& picture)
{
    if (!CanUndo())
        return;
    --FApplied;
    FSteps[FApplied].Change.Undo(picture);
}

void TDesignHistory::Redo(QImage& picture)
{
    if (!CanRedo())
        return;
    FSteps[FApplied].Change.Redo(picture);
    ++FApplied;
}

QStringList TDesignHistory::Notes() const
{
    QStringList notes;
    // Walks back from the newest applied step, prepending so the notes stay oldest first, and
    // stops after the step that started over.
    for (std::size_t i = FApplied; i > 0; --i) {
        const TStep& step = FSteps[i - 1];
        notes = step.Notes + notes;
        if (step.StartsOver)
            break;
    }
    return notes;
}
