#pragma once
// The curves drawn as chains of straight segments between samples taken at equal steps
// of one variable: the graph of y = f(x), the parametric curve x(t), y(t) and the polar
// curve r(t). Consecutive samples are always joined, across poles and jumps too.

#include "graph2d/kit/Controls.h"
#include "graph2d/plot/Draw2D.h"
#include "graph2d/plot/Points.h"
#include "lumora/CurveFormula.h"
#include "lumora/CurveKind.h"

namespace lumora {

// More samples than this in one curve are refused: the curve is traced without a pause.
inline constexpr double MaxSamples = 10'000'000;

// Whether the samples s1, s1 + ds, ... pass s2 within MaxSamples steps, each step
// moving the sum. An s1 beyond s2 always passes, after one segment.
bool SamplingEnds(double s1, double s2, double ds);

class TSegmentCurve : public TCurveKind {
public:
    // From s1 in steps of ds until the sum passes s2; each point computed once.
    bool Trace() final;

protected:
    explicit TSegmentCurve(graph2d::TDraw2D& draw2D) : TCurveKind(draw2D) {}
    // The interval and its step; refuses them, with the error box, when they would not end.
    bool SetSampling(double s1, double s2, double ds);
    // Where the running value lives: the formula variable itself (VarX or VarT).
    virtual double& Variable() = 0;
    // The formula fields, read again for every curve.
    virtual void ReadFormulas() = 0;
    // The sample at the variable's value; false when an evaluation failed (box shown).
    virtual bool Sample(graph2d::TWorldPoint& p) = 0;
    // An evaluation followed by the error test.
    bool Value(const TCurveFormula& formula, double& value);

private:
    double s1_ = 0, s2_ = 0, ds_ = 0;
};

// y = f(x) over x1 ... x2, in steps of 1/500 of the view's width.
class TFunctionCurve : public TSegmentCurve {
public:
    struct TFields {
        const graph2d::TEdit &F, &X1, &X2;
    };
    TFunctionCurve(graph2d::TDraw2D& draw2D, const TFields& fields);
    bool Prepare() override;

private:
    double& Variable() override;
    void ReadFormulas() override;
    bool Sample(graph2d::TWorldPoint& p) override;
    TFields fields_;
    TCurveFormula f_;
};

// The curves in t with their interval t1 ... t2 in steps of 1/500 of it.
class TParameterCurve : public TSegmentCurve {
public:
    // The fields of the interval's ends.
    struct TInterval {
        const graph2d::TEdit &T1, &T2;
    };
    bool ReadInterval() override;

protected:
    TParameterCurve(graph2d::TDraw2D& draw2D, const TInterval& interval) : TSegmentCurve(draw2D), interval_(interval) {}
    double& Variable() override;

private:
    TInterval interval_;
};

// x = X(t), y = Y(t).
class TParametricCurve : public TParameterCurve {
public:
    struct TFields {
        const graph2d::TEdit &X, &Y;
    };
    TParametricCurve(graph2d::TDraw2D& draw2D, const TFields& fields, const TInterval& interval);

private:
    void ReadFormulas() override;
    bool Sample(graph2d::TWorldPoint& p) override;
    TFields fields_;
    TCurveFormula x_, y_;
};

// r = r(t), drawn at (r cos t, r sin t); r is evaluated once for each coordinate.
class TPolarCurve : public TParameterCurve {
public:
    struct TFields {
        const graph2d::TEdit& R;
    };
    TPolarCurve(graph2d::TDraw2D& draw2D, const TFields& fields, const TInterval& interval);

private:
    void ReadFormulas() override;
    bool Sample(graph2d::TWorldPoint& p) override;
    TFields fields_;
    TCurveFormula r_;
};

}  // namespace lumora
