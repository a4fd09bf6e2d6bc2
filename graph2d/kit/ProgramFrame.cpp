/*
 * Sets up a control window from its form, builds plot windows from a row of settings, and ends the
 * program. The constructor stores the form's exit kind, which Finish later reads to choose between
 * the two endings. MakePlotWindow only creates and shows a window; the frame can hide it at exit
 * only after OwnPlotWindow has taken it over.
 */
#include "graph2d/kit/ProgramFrame.h"

#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"

#include <QPalette>

namespace graph2d {

TProgramFrame::TProgramFrame(const TControlForm& form) : exit_(form.Exit), language_(form.Language) {
    setWindowTitle(form.Caption);
    if (form.Background) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(form.Background->R, form.Background->G, form.Background->B));
        setPalette(pal);
    }
    SetFormFont(*this, form.Font.Face, form.Font.PixelHeight);
    if (form.Font.Italic || form.Font.Bold) SetControlFont(*this, form.Font);
    PlaceForm(*this, form.Left, form.Top, form.Width, form.Height);
}

std::unique_ptr<TDraw2D> TProgramFrame::MakePlotWindow(const TPlotWindowRow& row) {
    auto plotWindow = std::make_unique<TDraw2D>(row.Form, row.Settings);
    TDraw2D& draw2D = *plotWindow;
    if (row.Frameless) {
        // Changing the flags hides a Qt widget, so this must come before show().
        draw2D.setWindowFlags(draw2D.windowFlags() | Qt::FramelessWindowHint);
        draw2D.move(row.Form.Left, row.Form.Top);
        draw2D.resize(row.Width, row.Height);
    }
    if (row.MoveTo) draw2D.move(*row.MoveTo);
    // Both sizes must be positive to count; otherwise the plot takes the size Image1 has at this
    // point.
    if (row.Width > 0 && row.Height > 0)
        draw2D.SetPlotSize(row.Width, row.Height);
    else
        draw2D.SetPlotSize(draw2D.Image1->width(), draw2D.Image1->height());
    if (row.BackgroundKind == TPlotWindowRow::FillPlot)
        draw2D.FillPlot(row.Background);
    else
        draw2D.ClearPlot(row.Background);
    if (row.Caption) draw2D.setWindowTitle(row.Caption);
    draw2D.show();
    return plotWindow;
}

void TProgramFrame::OwnPlotWindow(std::unique_ptr<QWidget> plotWindow) { plotWindow_ = std::move(plotWindow); }

void TProgramFrame::Finish() {
    if (exit_ == TExitKind::QuitsWhenIdle)
        QuitWhenIdle();
    else
        EndAtOnce();
}

void TProgramFrame::EndAtOnce() {
    // The pointer is null until a plot window has been handed over.
    if (plotWindow_) plotWindow_->hide();
    App().Finish();
}

void TProgramFrame::QuitWhenIdle() { App().Quit(); }

}  // namespace graph2d
