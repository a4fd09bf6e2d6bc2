/*
 * Keeps one process-wide pointer to a painter it does not own: installing another deletes nothing,
 * and a lookup without one aborts.
 */
#include "graph2d/raster/TextPainter.h"

#include <cstdio>
#include <cstdlib>

namespace graph2d {
namespace {

TTextPainter* current = nullptr;

}  // namespace

void SetTextPainter(TTextPainter* painter) { current = painter; }

TTextPainter& CurrentTextPainter() {
    if (!current) {
        std::fputs("no text painter installed\n", stderr);
        std::abort();
    }
    return *current;
}

}  // namespace graph2d
