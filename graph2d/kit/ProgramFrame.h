#pragma once
// The frame every control window stands on: it places the window as its form is
// designed, publishes the program-wide references to itself and to the plot window
// (and clears them when it goes), creates the plot window from one row of settings,
// runs the creation handler behind the handler boundary, and offers the two endings
// and the exit button's handler, which takes the one its form names.

#include "graph2d/kit/Controls.h"
#include "graph2d/platform/Language.h"
#include "graph2d/plot/Draw2D.h"
#include "graph2d/plot/PlotForms.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace graph2d {

// What a program's exit button does.
enum class TExitKind {
    EndsAtOnce,     // hides the plot window and ends the process, in a drawing too
    QuitsWhenIdle,  // ends once no handler runs: a running drawing must end first
};

// The control window's form: caption, outer position and size, font, colour, exit, and
// the language its plot window speaks.
struct TControlForm {
    const char* Caption;
    int Left, Top, Width, Height;
    TFontFace Font;
    std::optional<TColor> Background;  // none: the platform's window colour
    TExitKind Exit = TExitKind::EndsAtOnce;
    TLanguage Language = TLanguage::English;  // the plot window's messages
};

// How a program creates its plot window.
struct TPlotWindowRow {
    explicit TPlotWindowRow(const TPlotForm& form) : Form(form) {}
    const TPlotForm& Form;
    TPlotSettings Settings;
    int Width = 0, Height = 0;  // the plot; 0 × 0: the size Image1 has after the form's layout
    enum TBackgroundKind { FillPlot, ClearPlot } BackgroundKind = FillPlot;
    TColor Background = White;
    const char* Caption = nullptr;  // none: the form's caption stays
    std::optional<TPoint> MoveTo;   // moved there before SetPlotSize
    bool Frameless = false;         // no border and no title bar; client area = the plot
};

class TProgramFrame : public TWindow {
public:
    // The exit button's handler: ends the program as the form's exit kind says.
    void Finish();

protected:
    // name: the form's name, the window's as its program publishes it.
    TProgramFrame(const TControlForm& form, const char* name);

    // The creation steps common to every program that draws on the library's plot
    // window or on a class built on it with the same constructor.
    template <class TPlot>
    static std::unique_ptr<TPlot> MakePlotWindow(const TPlotWindowRow& row) {
        auto plotWindow = std::make_unique<TPlot>(row.Form, row.Settings);
        SetUpPlotWindow(*plotWindow, row);
        return plotWindow;
    }
    static void SetUpPlotWindow(TDraw2D& draw2D, const TPlotWindowRow& row);
    // The frame keeps the plot window: EndAtOnce hides it, and it goes with the frame.
    void OwnPlotWindow(std::unique_ptr<TWindow> plotWindow);
    // The language the form gives the plot window.
    TLanguage PlotLanguage() const { return language_; }

private:
    // Hides the plot window and ends the program at once, in a drawing too.
    void EndAtOnce();
    // Ends the program as soon as no handler runs any more.
    void QuitWhenIdle();

    std::unique_ptr<TWindow> plotWindow_;
    TExitKind exit_;
    TLanguage language_;
};

// A control window of class TSelf with a plot window of class TPlot (the library's, or
// a program's own variant), both published in the program-wide references while they live.
// The window is published when its constructor runs the creation handler, its last
// step: only then is the object a whole TSelf.
template <class TSelf, class TPlot = TDraw2D>
class TControlWindow : public TProgramFrame {
protected:
    TControlWindow(TSelf*& selfReference, TPlot*& plotReference, const TControlForm& form,
                   const char* name = "Control_Panel")
        : TProgramFrame(form, name), selfReference_(selfReference), plotReference_(plotReference) {}
    ~TControlWindow() override {
        if (self_ && selfReference_ == self_) selfReference_ = nullptr;
        if (plot_ && plotReference_ == plot_) plotReference_ = nullptr;
    }

    // Publishes the window, then runs the program's creation handler behind the
    // handler boundary; called at the end of TSelf's constructor.
    void RunCreation(const std::function<void()>& creation) {
        self_ = static_cast<TSelf*>(this);
        selfReference_ = self_;
        RunHandler(creation);
    }

    // Creates the library's plot window (or a program's class built on TDraw2D) from
    // its row and publishes it.
    TPlot& CreatePlotWindow(const TPlotWindowRow& row) requires std::is_base_of_v<TDraw2D, TPlot> {
        return AdoptPlotWindow(MakePlotWindow<TPlot>(row));
    }
    // Publishes a plot window the program made itself, in the form's language.
    TPlot& AdoptPlotWindow(std::unique_ptr<TPlot> plotWindow) {
        plotWindow->Language = PlotLanguage();
        plot_ = plotWindow.get();
        plotReference_ = plot_;
        OwnPlotWindow(std::move(plotWindow));
        return *plot_;
    }

private:
    TSelf*& selfReference_;
    TPlot*& plotReference_;
    TSelf* self_ = nullptr;
    TPlot* plot_ = nullptr;
};

}  // namespace graph2d
