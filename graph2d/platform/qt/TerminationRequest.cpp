/*
 * Turns SIGTERM and SIGINT into a call of MainWindowClosed from Qt's event loop: the signal
 * handler writes to a pipe, whose read end a socket notifier watches.
 */
#include "graph2d/platform/qt/TerminationRequest.h"

#include "graph2d/platform/Handlers.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace graph2d {
namespace {
volatile std::sig_atomic_t writeEnd = -1;

// Only what is safe in a signal handler: one byte into the pipe.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}
}  // namespace

TTerminationRequests::TTerminationRequests() {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char byte = 0;
        // Empties the pipe, so three signals pending together lead to one call; as the pipe is
        // non-blocking, the last read fails instead of waiting.
        while (::read(pipe_[0], &byte, 1) > 0) {
        }
        MainWindowClosed();
    });
    Handle(SIGTERM, OnSignal);
    Handle(SIGINT, OnSignal);
}

TTerminationRequests::~TTerminationRequests() {
    // The default actions come back before the pipe closes, so a later signal does not write to a
    // closed descriptor.
    Handle(SIGTERM, SIG_DFL);
    Handle(SIGINT, SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    for (const int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

}  // namespace graph2d
