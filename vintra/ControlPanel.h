#pragma once
// vintra: one parametric curve x = f(t), y = g(t) drawn point by point as an
// animation, plain or dashed, with four prepared curves to start from.

#include "graph2d/Graph2d.h"
#include "vintra/ParameterRun.h"
#include "vintra/PlotForm.h"

#include <cstdint>
#include <string>

namespace vintra {

class TControl_Panel;
extern TControl_Panel* Control_Panel;
extern graph2d::TDraw2D* Draw2D;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel> {
public:
    TControl_Panel();

    graph2d::TButton *Button1, *Button3, *Button2;  // Kresli, Vymaž, konec
    graph2d::TLabel *StaticText3, *StaticText4, *StaticText6;
    graph2d::TEdit *EditEq1, *EditEq2;
    graph2d::TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    graph2d::TLabel *StaticText5, *StaticText2, *StaticText7, *StaticText11, *StaticText1, *StaticText8;
    graph2d::TEdit *EditX1, *EditX2, *EditY1, *EditY2, *EditT1, *EditT2, *EditSeg;
    graph2d::TButton* Button4;  // Barva křivky
    graph2d::TColorIndicator* ColorIndicator;
    graph2d::TCheckBox *CheckBox1, *CheckBox2;  // ukaž osy, přerušovat

    // The colour dialog opens on the colour last chosen in it, black at first.
    graph2d::TColorDialog ColorDialog1;

    // What the last drawing read from the fields.
    std::string FormulaX, FormulaY;
    std::int32_t SegmentCount = 0;

    void SetDraw2D();
    void Param_Curve();
    void Zadani();
    void Clear();
    void ColorChange();

private:
    void CreateControls();
    void CreateRanges();
    // False when a bound did not evaluate; its message has been shown.
    bool ReadSettings(TParameterRange& range);
    void DrawAxes();
    bool Compile(const std::string& formula, graph2d::TCompiledProgram& program);
    bool TracePoints(const TParameterRange& range, const graph2d::TCompiledProgram& x,
                     const graph2d::TCompiledProgram& y);
};

}  // namespace vintra
