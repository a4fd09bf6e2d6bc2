#pragma once
// The seam between the drawing run and the kinds of curve it draws. The run reads the
// view and the family, draws the axes and repeats the curve for each k; a kind reads
// what is its own at the run's places and traces one curve. A kind is given the plot
// window it draws into and the fields it reads; it knows no control window.

#include "graph2d/platform/Platform.h"
#include "graph2d/plot/Draw2D.h"

namespace lumora {

class TCurveKind {
public:
    virtual ~TCurveKind() = default;
    // The curve's own interval, read after the view and before the family.
    // False ends the run (the error box has been shown).
    virtual bool ReadInterval() { return true; }
    // Drawn once at the start of the run, before the axes of the chosen style; motion
    // tells whether the run shows its family in motion.
    virtual void BeforeAxes([[maybe_unused]] bool motion) {}
    // After the axes: the steps, anything read or compiled once per run. False ends the run.
    virtual bool Prepare() { return true; }
    // One curve for the current k (the plot window's VarK), into the bitmap; the run
    // repaints. False when an error ended it, and with it the run.
    virtual bool Trace() = 0;

protected:
    explicit TCurveKind(graph2d::TDraw2D& draw2D) : draw2D_(draw2D) {}
    graph2d::TDraw2D& draw2D_;
};

// Refuses the run's input with a message of ours in the error box over the plot window.
inline void Refuse(graph2d::TDraw2D& draw2D, const char* message) { graph2d::App().ShowErrorBox(&draw2D, message); }

}  // namespace lumora
