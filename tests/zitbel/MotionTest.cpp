// The pure parts of a frame: the generator to the bit, the jumps and their reversal,
// the hit test at the disc's rim and the ball's truncated tenth.
#include "zitbel/Motion.h"

#include <gtest/gtest.h>

namespace zitbel {
namespace {

using graph2d::TPixelPoint;

// The seed whose successor is next: the generator run backwards.
constexpr std::uint32_t InverseMultiplier = 3645876429u;
static_assert(134775813u * InverseMultiplier == 1u);
std::uint32_t SeedBefore(std::uint32_t next) { return (next - 1u) * InverseMultiplier; }

TEST(RandomTest, FirstNumbersFromSeedZero) {
    RandomSeed = 0;
    // Above 2^31 the seed is still read as unsigned.
    for (std::uint32_t seed : {1u, 134775814u, 3698175007u, 870078620u}) {
        EXPECT_EQ(Random(), seed / 4294967296.0);
        EXPECT_EQ(RandomSeed, seed);
    }
    RandomSeed = 0xFFFFFFFFu;
    EXPECT_EQ(Random(), (0xFFFFFFFFu * 134775813u + 1u) / 4294967296.0);  // wraps modulo 2^32
}

TEST(RandomTest, JumpsRoundHalvesToEven) {
    struct Case {
        std::uint32_t next;
        std::int32_t jump;
    };
    const Case cases[] = {
        {0, -20},       {0xFFFFFFFFu, 20},            // 19.99999...
        {9u << 28, 2},                                // 2.5
        {7u << 28, -2},                               // -2.5
        {11u << 28, 8},                               // 7.5
        {5u << 28, -8},                               // -7.5
        {1u << 31, 0},  {(1u << 31) + 53687092u, 1},  // just past 0.5
    };
    for (const Case& c : cases) {
        RandomSeed = SeedBefore(c.next);
        EXPECT_EQ(RandomJump(), c.jump) << c.next;
        EXPECT_EQ(RandomSeed, c.next);
    }
}

TEST(JumpTest, AJumpThatWouldLeaveThePlotIsReversed) {
    struct Case {
        std::int32_t from, d, to;
    };
    const Case cases[] = {
        {5, -8, 13},    {5, 8, 13},     {19, -19, 0},   {19, -20, 39}, {0, -20, 20},    {0, 0, 0},
        {480, 19, 499}, {481, 19, 462}, {499, 20, 479}, {499, 0, 499}, {250, -20, 230},
    };
    for (const Case& c : cases) EXPECT_EQ(Jump(c.from, c.d), c.to) << c.from << " by " << c.d;
}

TEST(BallTest, MovesByATenthTruncatedTowardZero) {
    struct Case {
        std::int32_t sum, step;
    };
    const Case cases[] = {{19, 1}, {-19, -1}, {9, 0}, {-9, 0}, {0, 0}, {20, 2}, {-100, -10}};
    for (const Case& c : cases) {
        TPixelPoint ball{250, 250};
        MoveBall(ball, {c.sum, 0});
        EXPECT_EQ(ball, (TPixelPoint{250 + c.step, 250})) << "SX " << c.sum;
        ball = {250, 250};
        MoveBall(ball, {0, c.sum});
        EXPECT_EQ(ball, (TPixelPoint{250, 250 + c.step})) << "SY " << c.sum;
    }
}

// The particles inside the ball's disc all jump right; those outside, also the one that
// jumps into the disc, move nothing. The rim at distance 12 is inside.
TEST(HitTest, TheBallMovesByATenthOfTheJumpsOfTheParticlesInItsDisc) {
    struct Particle {
        TPixelPoint at;
        std::int32_t dx, dy;
        TPixelPoint after;
    };
    const Particle particles[] = {
        {{250, 250}, 20, 0, {270, 250}},    {{262, 250}, 19, 0, {281, 250}},  // on the rim
        {{241, 257}, 15, 0, {256, 257}},                                      // 81 + 49 = 130
        {{250, 238}, 6, 0, {256, 238}},                                       // on the rim, above
        {{262, 251}, -20, 5, {242, 256}},                                     // 145: just outside
        {{230, 250}, 20, 0, {250, 250}},                                      // jumps into the disc: counts for nothing
        {{259, 258}, -20, -20, {239, 238}},
    };
    const TPixelPoint ball{250, 250};
    TSums sums;
    for (const Particle& p : particles) {
        TPixelPoint at = p.at;
        JumpParticle(at, p.dx, p.dy, ball, sums);
        EXPECT_EQ(at, p.after) << p.at.x << "," << p.at.y;
    }
    EXPECT_EQ(sums.SX, 60);
    EXPECT_EQ(sums.SY, 0);
    TPixelPoint moved = ball;
    MoveBall(moved, sums);
    EXPECT_EQ(moved, (TPixelPoint{256, 250}));
}

// At the border the particle's move is reversed, but the ball is kicked by the jump drawn.
TEST(HitTest, AReversedJumpKicksTheBallWithTheJumpDrawn) {
    TPixelPoint particle{3, 250};
    TSums sums;
    JumpParticle(particle, -8, 0, {5, 250}, sums);
    EXPECT_EQ(particle, (TPixelPoint{11, 250}));
    EXPECT_EQ(sums.SX, -8);
}

}  // namespace
}  // namespace zitbel
