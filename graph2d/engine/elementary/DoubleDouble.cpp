#include "graph2d/engine/elementary/DoubleDouble.h"

namespace graph2d::elementary {

#if PLANE_FUSED_PAIRS
bool ProcessorFuses() {
    __builtin_cpu_init();  // may run before the constructors that would set it up
    return __builtin_cpu_supports("fma");
}

bool UseFusedPairs = ProcessorFuses();
#endif

}  // namespace graph2d::elementary
