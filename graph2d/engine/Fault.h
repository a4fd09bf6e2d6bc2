#pragma once
// Faults: the platform-like run-time errors that end the running handler and are
// reported in the general error box. Plain C++: the engine throws them, the window
// layers throw and catch them.
// Errors of input are never faults; they travel as texts (ErrorText).

#include <stdexcept>
#include <string>

#include "graph2d/engine/elementary/Extended.h"

namespace graph2d {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZeroDivideFault : public Fault {
public:
    ZeroDivideFault() : Fault("Floating point division by zero") {}
};

class InvalidOperationFault : public Fault {
public:
    InvalidOperationFault() : Fault("Invalid floating point operation") {}
};

class OverflowFault : public Fault {
public:
    OverflowFault() : Fault("Floating point overflow") {}
};

class IntegerOverflowFault : public Fault {
public:
    IntegerOverflowFault() : Fault("Integer overflow") {}
};

// n / d as the floating-point unit divides: 0 / 0 is the invalid operation, any other
// division by 0 the zero divide.
inline Extended DivideOrFault(Extended n, Extended d) {
    if (d == 0) {
        if (n == 0) throw InvalidOperationFault();
        throw ZeroDivideFault();
    }
    return n / d;
}

// A fixed table of the engine is full; the message names which one.
class CapacityFault : public Fault {
public:
    using Fault::Fault;
};

}  // namespace graph2d
