#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QProgressBar;
class TLinkLabel;

// The small panel over the design canvas that shows a level check: what
// the scan found, then how the search for a way to the crown goes and ends.
// In the window's style: white, a thin outline, text links. It only shows;
// the level check decides what, and where it lies.
class TLevelCheckPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int Width = 250;
    static constexpr int Margin = 8;

    explicit TLevelCheckPanel(QWidget* area);

    void ShowFindings(const QStringList& findings);
    void ShowSearching(int percent);
    // The search's end; Watch is offered only with a solution.
    void ShowOutcome(const QString& outcome, bool canWatch);

    QLabel* Findings;
    QLabel* Status;
    QProgressBar* Progress;
    TLinkLabel* WatchLink;
    TLinkLabel* CancelLink;
    TLinkLabel* CloseLink;

private:
    void FitHeight();
};
