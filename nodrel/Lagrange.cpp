/*
 * Evaluates the polynomial directly from its nodes at each sample, without precomputed
 * coefficients, so one value costs work in the square of the node count. TakeNodes supplies the
 * rounded nodes that SamplePolynomial hands to LagrangeValue.
 */
#include "nodrel/Lagrange.h"

#include "graph2d/engine/Fault.h"

namespace nodrel {

using graph2d::Extended;

TNodes TakeNodes(const graph2d::TPointList& points, int n) {
    TNodes nodes;
    nodes.N = n;
    for (int i = 0; i < n; ++i) {
        nodes.X[i] = Real6(points[i].x);
        nodes.Y[i] = Real6(points[i].y);
    }
    return nodes;
}

Real6 LagrangeValue(const TNodes& nodes, Real6 x) {
    const Extended at = x;
    Real6 sum;
    for (int i = 0; i < nodes.N; ++i) {
        Real6 w(Extended(1));
        for (int j = 0; j < nodes.N; ++j) {
            if (j == i) continue;
            // For nodes (0, 1) and (2, 5) at x = 1 both weights become 0.5, and the sum is 0.5 +
            // 2.5 = 3.
            w = Real6(graph2d::DivideOrFault(Extended(w) * (at - nodes.X[j]), Extended(nodes.X[i]) - nodes.X[j]));
        }
        sum = Real6(Extended(sum) + Extended(w) * nodes.Y[i]);
    }
    return sum;
}

void SamplePolynomial(const TNodes& nodes, Real6 x1, Real6 x2, graph2d::TPointList& samples) {
    const Real6 h((Extended(x2) - x1) / SampleCount);
    samples[0].x = x1.Double();
    for (int k = 1; k < SampleCount; ++k) samples[k].x = samples[k - 1].x + h.Double();
    for (int k = 0; k < SampleCount; ++k) samples[k].y = LagrangeValue(nodes, Real6(samples[k].x)).Double();
}

}  // namespace nodrel
