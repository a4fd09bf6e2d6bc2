// Lays a program out for the fast evaluator: a walk over the slots that tracks where
// each stack entry will be when an operation needs it, so that every operation gets
// fixed operands and the stack disappears. On the way it folds operations on constants,
// turns whole constant exponents into repeated multiplication and constant divisors into
// quotients without the divisor test, leaves the squares and cubes of variables to be
// computed by the operation that uses them, and adds a product or a quotient to the
// value before it in one step. None of it changes a value, a message or a fault.

#include <cmath>
#include <cstring>

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Operations.h"
#include "graph2d/engine/fast/FastHandlers.h"

namespace graph2d {

namespace {

using enum TOperand;

constexpr std::uint16_t ScratchCell = FastCells - 1;

// A stack entry of the walk: where its value will be. The stack of them is not
// initialised (that would cost a compilation more than the rest of the layout), so
// entries are always written whole, by these functions.
struct TEntry {
    TOperand Place;
    double Constant;                    // of a Constant
    double TFormulaContext::*Variable;  // of a Variable, Squared or Cubed
    std::uint16_t Cell;                 // of a Saved value
};

constexpr TEntry Entry(TOperand place) { return {place, 0, nullptr, 0}; }
constexpr TEntry ConstantEntry(double value) { return {Constant, value, nullptr, 0}; }
constexpr TEntry VariableEntry(TOperand place, double TFormulaContext::*variable) { return {place, 0, variable, 0}; }
constexpr TEntry SavedEntry(std::uint16_t cell) { return {Saved, 0, nullptr, cell}; }

bool IsPower(TOperand k) { return k == Squared || k == Cubed; }

// Dividing by a power of two and multiplying by its reciprocal are both exact in long
// double, so they round to the same double; the multiplication is the quicker one.
bool ExactReciprocal(double b, double& reciprocal) {
    int exponent;
    if (std::fabs(std::frexp(b, &exponent)) != 0.5 || !std::isnormal(1 / b)) return false;
    reciprocal = 1 / b;
    return true;
}

// The value of an operation on constants, if it has one and it is the same in both
// dialects; a message or a fault is left for the checked interpreter to report in turn.
bool Fold(TFastOp op, std::int32_t n, double a, double b, double& out) {
    try {
        double other;
        return !Apply(op, n, a, b, false, out) && !Apply(op, n, a, b, true, other) &&
               std::memcmp(&out, &other, sizeof out) == 0;
    } catch (const Fault&) {
        return false;
    }
}

class TLayout {
public:
    explicit TLayout(TFastProgram& fast) : fast_(fast) { fast_.OpCount = 0; }

    bool Add(const TInstruction& slot) {
        TFastOp op{};
        int operands = 0;
        if (!DecodeInstruction(slot.Code, op, operands) || depth_ < operands) return false;
        if (slot.Code == code::Push)
            stack_[depth_++] = ConstantEntry(slot.Value);
        else if (operands == 0)
            stack_[depth_++] = VariableEntry(Variable, FindVariable(slot.Code)->Field);
        else
            return operands == 1 ? Unary(op, 0) : Binary(op);
        return true;
    }

    // The operation that made the value answers it (PrepareProgram gives it its last form);
    // a value that no operation made needs a Stop.
    bool Finish() {
        if (depth_ != 1) return false;
        return stack_[0].Place == Accumulator || Put(TFastOp::Stop, stack_[0], Entry(None), 0, 0);
    }

private:
    bool Unary(TFastOp op, std::int32_t n) {
        TEntry& top = stack_[depth_ - 1];
        if (top.Place == Constant) return Fold(op, n, top.Constant, 0, top.Constant);
        if (top.Place == Variable && (op == TFastOp::Square || op == TFastOp::Sqr || op == TFastOp::Cube)) {
            top.Place = op == TFastOp::Cube ? Cubed : Squared;
            return true;
        }
        return Emit(op, 1, n);
    }

    bool Binary(TFastOp op) {
        const TEntry& a = stack_[depth_ - 2];
        TEntry& b = stack_[depth_ - 1];
        if (a.Place == Constant && b.Place == Constant) {
            double value;
            if (!Fold(op, 0, a.Constant, b.Constant, value)) return false;
            stack_[--depth_ - 1] = ConstantEntry(value);
            return true;
        }
        if (b.Place == Constant && op == TFastOp::Power) {
            // A whole exponent needs neither the whole-number test nor the rules for
            // fractional ones; 2 and 3 are common enough to get their own operations.
            if (std::int32_t n; WholeNumber(b.Constant, n)) {
                --depth_;
                return Unary(n == 2 ? TFastOp::Square : n == 3 ? TFastOp::Cube : TFastOp::PowerInt, n);
            }
        }
        if (b.Place == Constant && op == TFastOp::Divide) {
            if (BelowEps(b.Constant))
                return false;  // always "division by zero", which the checked interpreter reports in turn
            op = ExactReciprocal(b.Constant, b.Constant) ? TFastOp::Multiply : TFastOp::Quotient;
        }
        return Emit(op, 2, 0);
    }

    // An operation on the top entries. Powers waiting below them are computed first, in
    // their turn; powers among the operands too if the operation takes no power.
    bool Emit(TFastOp op, int operands, std::int32_t n) {
        const int first = depth_ - operands;
        for (int i = 0; i < first; ++i)
            if (IsPower(stack_[i].Place) && !Materialize(i)) return false;
        const TOperand b = operands == 2 ? stack_[first + 1].Place : None;
        if (!FastHandler(op, stack_[first].Place, b))
            for (int i = first; i < depth_; ++i)
                if (IsPower(stack_[i].Place) && !Materialize(i)) return false;
        const bool ok = (operands == 2 && JoinTerm(op, stack_[first], stack_[first + 1])) ||
                        Put(op, stack_[first], operands == 2 ? stack_[first + 1] : Entry(None), n, first);
        depth_ = first + 1;
        stack_[first] = Entry(Accumulator);
        return ok;
    }

    // "older + a * b", the product being the last instruction: it becomes a term added
    // to the older value. Made of two leaves, the product saved the older value to make
    // room, and now leaves it in the accumulator; made from the accumulator, it reads
    // the older value from its cell.
    bool JoinTerm(TFastOp op, const TEntry& older, const TEntry& product) {
        if (older.Place != Saved || product.Place != Accumulator || (op != TFastOp::Add && op != TFastOp::Subtract))
            return false;
        TFastInstruction& last = fast_.Ops[fast_.OpCount - 1];
        const bool add = op == TFastOp::Add;
        TFastOp term;
        if (last.Op == TFastOp::Multiply)
            term = add ? TFastOp::AddProduct : TFastOp::SubtractProduct;
        else if (last.Op == TFastOp::Quotient)
            term = add ? TFastOp::AddQuotient : TFastOp::SubtractQuotient;
        else
            return false;
        const bool fromAccumulator = last.A == Accumulator || last.B == Accumulator;
        const TFastHandler handler = FastHandler(term, last.A, last.B);
        if (!handler || (!fromAccumulator && last.Save != older.Cell)) return false;
        last.Op = term, last.Handler = handler;
        if (fromAccumulator)
            last.Cell = older.Cell;
        else
            last.Save = ScratchCell;
        return true;
    }

    bool Materialize(int i) {
        const TFastOp op = stack_[i].Place == Squared ? TFastOp::Square : TFastOp::Cube;
        return Put(op, VariableEntry(Variable, stack_[i].Variable), Entry(None), 0, i);
    }

    // Writes one instruction; its value is in the accumulator afterwards and entry `to`
    // says so. An accumulator that neither operand reads moves to its own cell first.
    bool Put(TFastOp op, const TEntry& a, const TEntry& b, std::int32_t n, int to) {
        const TFastHandler handler = FastHandler(op, a.Place, b.Place);
        if (!handler || fast_.OpCount == ProgramSlots) return false;
        TFastInstruction& ins = fast_.Ops[fast_.OpCount++];
        ins = {.Handler = handler,
               .Constant = a.Place == Constant ? a.Constant : b.Constant,
               .Variables = {a.Variable, b.Variable},
               .Exponent = n,
               .Cell = a.Cell,
               .Save = ScratchCell,
               .Op = op,
               .A = a.Place,
               .B = b.Place};
        if (a.Place != Accumulator && b.Place != Accumulator) ins.Save = FreeAccumulator();
        stack_[to] = Entry(Accumulator);
        return true;
    }

    std::uint16_t FreeAccumulator() {
        for (int i = 0; i < depth_; ++i)
            if (stack_[i].Place == Accumulator) {
                stack_[i] = SavedEntry(static_cast<std::uint16_t>(i));
                return stack_[i].Cell;
            }
        return ScratchCell;
    }

    TFastProgram& fast_;
    TEntry stack_[ProgramSlots];  // up to depth_
    int depth_ = 0;
};

}  // namespace

void PrepareProgram(TCompiledProgram& program) {
    TFastProgram& fast = program.fast_;
    fast.Ready = false;
    TLayout layout(fast);
    for (int i = 0; i < ProgramSlots && program[i].Code != code::End; ++i)
        if (i == MaxInstructions || !layout.Add(program[i]))
            return;  // the checked evaluator reports it when it gets there
    fast.Ready = layout.Finish();
    fast.TestsAtEnd = fast.Ready;
    for (int i = 0; i < fast.OpCount; ++i) {
        const TFastInstruction& ins = fast.Ops[i];
        fast.TestsAtEnd = fast.TestsAtEnd && TestsOnlyAtEnd(ins.Op, ins.A, ins.B);
    }
    // A program that tests only at its end takes the untested forms. Where the processor has
    // FMA, programs take the fused ones (FastHandler): with a function or a quotient, there
    // a value waits on each operation, and fused pairs give it sooner than the x87's way
    // through memory; of sums and products, only the powers of two variables are fused,
    // the x87's fewer instructions doing the rest faster.
    bool fused = false;
#if PLANE_FUSED_PAIRS
    fused = fast.Ready && elementary::UseFusedPairs;
#endif
    for (int i = 0; i < fast.OpCount; ++i) {
        TFastInstruction& ins = fast.Ops[i];
        const bool stop = ins.Op == TFastOp::Stop;
        ins.Handler =
            FastHandler(ins.Op, ins.A, ins.B, !stop && i == fast.OpCount - 1, !stop && fast.TestsAtEnd, fused);
    }
}

}  // namespace graph2d
