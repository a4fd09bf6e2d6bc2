#pragma once
// What an evaluation ends in: a value, a message or a fault. The engine tests and the
// fuzzer use it to hold every way to a value, the fast and the checked evaluator among
// them, to the same outcome.

#include <cmath>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <string>
#include <typeinfo>

#include "graph2d/engine/Fault.h"

namespace graph2d {

struct TOutcome {
    double Value = 0;
    std::string Message;
    const std::type_info* FaultType = nullptr;  // the exact type of the fault thrown, if any

    template <class F>
    bool IsFault() const {
        return FaultType && *FaultType == typeid(F);
    }

    // The value counts only where there is neither a message nor a fault; NaNs agree.
    bool operator==(const TOutcome& o) const {
        const bool sameFault = FaultType && o.FaultType ? *FaultType == *o.FaultType : FaultType == o.FaultType;
        const bool sameValue =
            std::memcmp(&Value, &o.Value, sizeof Value) == 0 || (std::isnan(Value) && std::isnan(o.Value));
        return sameFault && Message == o.Message && (sameValue || !Message.empty() || FaultType);
    }
};

// The outcome that is a value, with neither a message nor a fault.
inline TOutcome Value(double v) {
    TOutcome o;
    o.Value = v;
    return o;
}

// How an outcome reads in a failure message.
inline std::ostream& operator<<(std::ostream& os, const TOutcome& o) {
    return os << std::setprecision(17) << o.Value << " '" << o.Message << "' "
              << (o.FaultType ? o.FaultType->name() : "");
}

// Runs evaluate(errorText) and keeps what it ended in.
template <class Evaluate>
TOutcome Outcome(Evaluate evaluate) {
    TOutcome out;
    try {
        out.Value = evaluate(out.Message);
    } catch (const Fault& fault) {
        out.FaultType = &typeid(fault);
    }
    return out;
}

}  // namespace graph2d
