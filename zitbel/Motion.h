#pragma once
// The pure parts of a Brownian frame: the random generator, a particle's jump with
// its reversal at the border, the hit test and the ball's step. Pixel coordinates only.

#include "graph2d/plot/Draw2D.h"
#include "graph2d/raster/Color.h"

#include <cstdint>

namespace zitbel {

inline constexpr int ParticleCount = 5000;
inline constexpr int PlotSize = 500;  // the plot is PlotSize x PlotSize pixels
inline constexpr int BallRadius = 12;
inline constexpr graph2d::TColor ParticleColor{0, 0, 200};
inline constexpr graph2d::TColor Yellow{255, 255, 0};
inline constexpr graph2d::TColor Background{200, 255, 255};

// The generator's state, program-wide: 0 at program start and never taken from the
// clock, so every start shows the same animation and a second run continues it.
extern std::uint32_t RandomSeed;

// The next number in [0, 1): seed := seed * 134775813 + 1 mod 2^32, read as seed / 2^32.
double Random();

// A jump of -20 ... 20 pixels: 40 * Random() - 20 rounded to the nearest, halves to even.
std::int32_t RandomJump();

// The coordinate after a jump of d from position; a jump that would leave the plot is
// reversed, which always lands inside again.
std::int32_t Jump(std::int32_t position, std::int32_t d);

// True when the particle stands inside the ball's disc.
bool Hits(graph2d::TPixelPoint particle, graph2d::TPixelPoint ball);

// The jumps of the particles that hit the ball in one frame.
struct TSums {
    std::int32_t SX = 0, SY = 0;
};

// Moves a particle by (dx, dy); counts the jump when the particle stood in the ball
// before it jumped.
void JumpParticle(graph2d::TPixelPoint& particle, std::int32_t dx, std::int32_t dy, graph2d::TPixelPoint ball,
                  TSums& sums);

// The ball moves by a tenth of the sums, each truncated toward zero.
void MoveBall(graph2d::TPixelPoint& ball, TSums sums);

}  // namespace zitbel
