#pragma once
// A request from outside to end the program (SIGTERM, as the end of a session sends,
// or SIGINT from a terminal) is taken as the closing of the main window: the program
// ends once idle, through its own message loop, so it frees what it owns; and at once
// when a drawing runs.

#include <memory>

class QSocketNotifier;

namespace graph2d {

// Listens while it lives; needs the application object.
class TTerminationRequests {
public:
    TTerminationRequests();
    ~TTerminationRequests();
    TTerminationRequests(const TTerminationRequests&) = delete;
    TTerminationRequests& operator=(const TTerminationRequests&) = delete;

private:
    int pipe_[2] = {-1, -1};  // the signal handler writes, the message loop reads
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace graph2d
