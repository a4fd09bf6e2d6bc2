#pragma once
// lumora: graphs of functions, parametric, polar and implicit curves, each also as a
// family over k, accumulated or in motion, on three styles of axes. The control window
// holds the fields and the drawing run that every kind of curve shares.

#include "graph2d/Graph2d.h"
#include "lumora/CurveKind.h"

namespace lumora {

class TControl_Panel;
extern TControl_Panel* Control_Panel;
extern graph2d::TDraw2D* Draw2D;

class TControl_Panel : public graph2d::TControlWindow<TControl_Panel> {
public:
    TControl_Panel();

    graph2d::TButton *Button4, *Button3, *Button5, *Button1, *Button2;  // barva, vymaž, stop, ulož, konec
    graph2d::TColorIndicator* ColorIndicator;
    graph2d::TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;

    graph2d::TPanel* Panel1;  // function graph
    graph2d::TButton* ButtonF;
    graph2d::TEdit *EditFce, *EditDefX1, *EditDefX2;

    graph2d::TPanel* Panel2;  // parametric curve
    graph2d::TButton *ButtonX, *ButtonY;
    graph2d::TEdit *EditX, *EditY, *Editt1, *Editt2;

    graph2d::TPanel* Panel3;  // polar curve
    graph2d::TButton* ButtonR;
    graph2d::TEdit *Edit_Polar, *Editt1_Pol, *Editt2_pol;

    graph2d::TPanel* Panel4;  // implicit curve
    graph2d::TButton* Button0;
    graph2d::TEdit *EditImpl, *EditIx1, *EditIx2, *EditIy1, *EditIy2;

    graph2d::TPanel* Panel6;  // the family over k
    graph2d::TEdit *Editk1, *EditK2, *Edithk;
    graph2d::TCheckBox* CheckBox1;  // "pohyb": the family in motion

    graph2d::TPanel* Panel5;  // the view and the axes
    graph2d::TEdit *EditX1, *EditX2, *EditY1, *EditY2;
    graph2d::TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;

    // The colour dialog opens on the colour last chosen in it, not on the drawing colour.
    graph2d::TColorDialog ColorDialog1;

    // The family of the run going on: a run started inside a paused one shares them,
    // with the view and k (VarK) of the plot window.
    double K1 = 0, K2 = 0, Hk = 0;

    void Setting();
    void ColorChange();
    void Clear();
    void Save();
    void Button5Click();
    void Funkce();
    void Param();
    void Polar();
    void Implicit();

    // The run every drawing button starts: view, the curve's interval, the family,
    // axes, the curve's preparation, then one curve per k with a pause after each.
    void DrawingRun(TCurveKind& curve);
    // The axes in the style of the radio button checked now.
    void DrawAxes();
    bool Motion() const { return CheckBox1->Checked(); }

private:
    void CreateTopRow();
    void CreateFunctionPanel();
    void CreateParametricPanel();
    void CreatePolarPanel();
    void CreateImplicitPanel();
    void CreateFamilyPanel();
    void CreateViewPanel();
    bool ReadView();
    bool ReadFamily();
};

}  // namespace lumora
