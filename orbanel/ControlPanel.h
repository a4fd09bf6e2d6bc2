#pragma once
// orbanel: one polar curve r = f(t) drawn under plain, arc or area parametrization,
// optionally with the sector swept by every 50 steps filled.

#include "graph2d/Graph2d.h"
#include "orbanel/PlotForm.h"
#include "orbanel/PlotWindow.h"
#include "orbanel/PolarTrace.h"

#include <cstdint>
#include <string>

namespace orbanel {

class TControl_Panel;
extern TControl_Panel* Control_Panel;
extern TDraw2D* Draw2D;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel, TDraw2D> {
public:
    TControl_Panel();

    graph2d::TButton* Button1;  // "Kresli"
    graph2d::TButton* Button3;  // "Vymaž"
    graph2d::TButton* Button2;  // "Konec"
    graph2d::TLabel *StaticText3, *StaticText4;
    graph2d::TEdit* EditEq;
    graph2d::TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    graph2d::TCheckBox* CheckBox1;  // "zobraz osy"
    graph2d::TCheckBox* CheckBox2;  // "zobraz plochy"
    graph2d::TLabel *StaticText5, *StaticText2, *StaticText7, *StaticText1, *StaticText6;
    graph2d::TEdit *EditX1, *EditX2, *EditY1, *EditY2, *EditFi1, *EditFi2, *EditSeg;
    graph2d::TButton* Button4;  // "Barva"
    graph2d::TColorIndicator* ColorIndicator;

    void SetDraw2D();
    void Polar_Curve();
    void Clear();
    void ChangeColor();

private:
    void AddFields();
    bool ReadSettings();
    TParametrization Parametrization() const;

    std::string FormulaText;
    std::int32_t SegmentCount = 0;
    double T1 = 0, T2 = 0;
};

}  // namespace orbanel
