#include "zitbel/Motion.h"

#include <cmath>

namespace zitbel {

std::uint32_t RandomSeed = 0;

double Random() {
    RandomSeed = RandomSeed * 134775813u + 1u;  // unsigned: wraps modulo 2^32
    return RandomSeed / 4294967296.0;
}

// Exact in a double (the product needs 38 bits), so a half is a true half and goes
// to the even neighbour under the default rounding mode.
std::int32_t RandomJump() { return static_cast<std::int32_t>(std::nearbyint(40 * Random() - 20)); }

std::int32_t Jump(std::int32_t position, std::int32_t d) {
    const std::int32_t to = position + d;
    return to < 0 || to > PlotSize - 1 ? position - d : to;
}

bool Hits(graph2d::TPixelPoint particle, graph2d::TPixelPoint ball) {
    const std::int64_t dx = std::int64_t{particle.x} - ball.x, dy = std::int64_t{particle.y} - ball.y;
    return dx * dx + dy * dy <= BallRadius * BallRadius;
}

void JumpParticle(graph2d::TPixelPoint& particle, std::int32_t dx, std::int32_t dy, graph2d::TPixelPoint ball,
                  TSums& sums) {
    if (Hits(particle, ball)) {
        sums.SX += dx;
        sums.SY += dy;
    }
    particle = {Jump(particle.x, dx), Jump(particle.y, dy)};
}

void MoveBall(graph2d::TPixelPoint& ball, TSums sums) {
    ball.x += sums.SX / 10;  // C++ division truncates toward zero
    ball.y += sums.SY / 10;
}

}  // namespace zitbel
