/*
 * Places a control window from its form, prepares a plot window from its row, and ends the
 * program. The frame owns the plot window once it is handed over, which lets an immediate end hide
 * it first.
 */
#include "graph2d/kit/ProgramFrame.h"

#include "graph2d/platform/Platform.h"

namespace graph2d {

TProgramFrame::TProgramFrame(const TControlForm& form, const char* name)
    : TWindow(name), exit_(form.Exit), language_(form.Language) {
    SetCaption(form.Caption);
    SetBackground(form.Background);
    SetFont(form.Font);
    PlaceOuter(form.Left, form.Top, form.Width, form.Height);
}

void TProgramFrame::SetUpPlotWindow(TDraw2D& draw2D, const TPlotWindowRow& row) {
    if (row.Frameless) {
        draw2D.SetStyle(TStyle::Frameless);
        draw2D.SetGeometry({row.Form.Left, row.Form.Top, row.Width, row.Height});
    }
    // Comes after the frameless geometry, so MoveTo overrides the form's position.
    if (row.MoveTo) draw2D.Move(row.MoveTo->X, row.MoveTo->Y);
    // Both measures must be positive: a row of 400 by 0 takes Image1's width and height.
    if (row.Width > 0 && row.Height > 0)
        draw2D.SetPlotSize(row.Width, row.Height);
    else
        draw2D.SetPlotSize(draw2D.Image1->Width(), draw2D.Image1->Height());
    if (row.BackgroundKind == TPlotWindowRow::FillPlot)
        draw2D.FillPlot(row.Background);
    else
        draw2D.ClearPlot(row.Background);
    if (row.Caption) draw2D.SetCaption(row.Caption);
    draw2D.Show();
}

void TProgramFrame::OwnPlotWindow(std::unique_ptr<TWindow> plotWindow) { plotWindow_ = std::move(plotWindow); }

void TProgramFrame::Finish() {
    if (exit_ == TExitKind::QuitsWhenIdle)
        QuitWhenIdle();
    else
        EndAtOnce();
}

void TProgramFrame::EndAtOnce() {
    // The pointer is null when no plot window was handed over.
    if (plotWindow_) plotWindow_->Hide();
    App().Finish();
}

void TProgramFrame::QuitWhenIdle() { App().Quit(); }

}  // namespace graph2d
