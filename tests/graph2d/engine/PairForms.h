#pragma once
// The pairs' two forms, plain and fused (DoubleDouble.h), for the tests that hold each of
// them to the same results: a fixture that sets the form for its test and skips the fused
// one where the processor has no FMA (and in the browser's build, which has none).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "graph2d/engine/elementary/DoubleDouble.h"

namespace graph2d::testing {

enum class TPairForm { Plain, Fused };

// The form's name, in failure messages and in the tests' names.
inline const char* NameOf(TPairForm form) { return form == TPairForm::Plain ? "Plain" : "Fused"; }

inline void PrintTo(TPairForm form, std::ostream* os) { *os << NameOf(form); }

inline bool FormAvailable(TPairForm form) {
#if PLANE_FUSED_PAIRS
    return form == TPairForm::Plain || elementary::ProcessorFuses();
#else
    return form == TPairForm::Plain;
#endif
}

class TPairForms : public ::testing::TestWithParam<TPairForm> {
protected:
    void SetUp() override {
        if (!FormAvailable(GetParam())) GTEST_SKIP() << "no fused multiply-add here";
#if PLANE_FUSED_PAIRS
        elementary::UseFusedPairs = GetParam() == TPairForm::Fused;
#endif
    }
#if PLANE_FUSED_PAIRS
    // The form in force when the fixture was made, back after the test, a skipped one too.
    void TearDown() override { elementary::UseFusedPairs = saved_; }

private:
    bool saved_ = elementary::UseFusedPairs;
#endif
};

inline std::string PairFormName(const ::testing::TestParamInfo<TPairForm>& info) { return NameOf(info.param); }

}  // namespace graph2d::testing

// Runs the suite's TEST_P cases in both forms.
#define PLANE_PAIR_FORMS(Suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(                                                                                        \
        Forms, Suite, ::testing::Values(::graph2d::testing::TPairForm::Plain, ::graph2d::testing::TPairForm::Fused), \
        ::graph2d::testing::PairFormName)
