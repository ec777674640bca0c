#pragma once

#include "DesignChange.h"

#include <QImage>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <deque>

// The editor's undo and redo: the design's changes, oldest first, and how
// many of them are applied. Each recorded step gets a new state number, so
// "is the design as it was saved" is one comparison, and undoing back to the
// saved state makes it clean again.
//
// A step may carry notes about itself (a stamp whose marker was lost); the
// notes of the applied steps since the design last started over (Clear, Open)
// are what still holds for the design.
class TDesignHistory {
public:
    // Old steps are forgotten beyond MaxSteps, or beyond MemoryBudget bytes
    // of kept pixels, but the newest KeptSteps always stay undoable.
    static constexpr std::size_t MaxSteps = 200;
    static constexpr std::size_t KeptSteps = 100;
    static constexpr std::size_t MemoryBudget = std::size_t(64) << 20;

    // Records the step from one picture to the other and drops whatever was
    // undone before it. False, and nothing recorded, when they are equal.
    bool Record(const QImage& before, const QImage& after, const QStringList& notes = {}, bool startsOver = false);

    bool CanUndo() const { return FApplied > 0; }
    bool CanRedo() const { return FApplied < FSteps.size(); }
    // Change a picture in the current state to the state one step back or
    // forward.
    void Undo(QImage& picture);
    void Redo(QImage& picture);

    std::uint64_t State() const { return FApplied == 0 ? FBaseState : FSteps[FApplied - 1].State; }
    QStringList Notes() const;

    std::size_t Steps() const { return FSteps.size(); }
    std::size_t Bytes() const { return FBytes; }

private:
    struct TStep {
        TDesignChange Change;
        std::uint64_t State;
        QStringList Notes;
        bool StartsOver;
    };

    void Forget();

    std::deque<TStep> FSteps;
    std::size_t FApplied = 0;
    std::size_t FBytes = 0;
    std::uint64_t FBaseState = 0;
    std::uint64_t FLastState = 0;
};
