#pragma once
// The user's answers to one kind of dialog, given by a test before the program asks:
// each dialog shown takes the next one, and a dialog with none left is an error of the
// test, never a wait for a person.

#include <deque>
#include <stdexcept>
#include <utility>

namespace testing_support {

template <class TAnswer>
class TDialogAnswers {
public:
    explicit TDialogAnswers(const char* missing) : missing_(missing) {}
    void Push(TAnswer answer) { answers_.push_back(std::move(answer)); }
    TAnswer Take() {
        if (answers_.empty()) throw std::runtime_error(missing_);
        TAnswer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    void Clear() { answers_.clear(); }

private:
    const char* missing_;
    std::deque<TAnswer> answers_;
};

}  // namespace testing_support
