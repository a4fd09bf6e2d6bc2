#pragma once
// orbanel: one polar curve r = f(t) drawn under plain, arc or area parametrization,
// optionally with the sector swept by every 50 steps filled.

#include "graph2d/Graph2d.h"
#include "orbanel/PolarTrace.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

namespace orbanel {

class TControl_Panel;
extern TControl_Panel* Control_Panel;
extern graph2d::TDraw2D* Draw2D;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel> {
public:
    TControl_Panel();

    QPushButton* Button1;  // "Kresli"
    QPushButton* Button3;  // "Vymaž"
    QPushButton* Button2;  // "Konec"
    QLabel *StaticText3, *StaticText4;
    graph2d::TEdit* EditEq;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QCheckBox* CheckBox1;  // "zobraz osy"
    QCheckBox* CheckBox2;  // "zobraz plochy"
    QLabel *StaticText5, *StaticText2, *StaticText7, *StaticText1, *StaticText6;
    graph2d::TEdit *EditX1, *EditX2, *EditY1, *EditY2, *EditFi1, *EditFi2, *EditSeg;
    QPushButton* Button4;  // "Barva"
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
