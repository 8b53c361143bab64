#include "server/httpd/stop_signals.h"

#include <cstring>
#include <ctime>

namespace httpd {

namespace {

// How often the watcher looks whether the server ended by itself.
constexpr long WatchNanoseconds = 200'000'000;
constexpr auto StartPoll = std::chrono::milliseconds(10);

}  // namespace

StopSignals::StopSignals(httplib::Server& server, std::ostream& log) : server_(server), log_(log) {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
  watcher_ = std::thread([this] { watch(); });
}

StopSignals::~StopSignals() {
  done_ = true;
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void StopSignals::watch() {
  const timespec wait{0, WatchNanoseconds};
  while (!done_) {
    const int signal = sigtimedwait(&signals_, nullptr, &wait);
    if (signal < 0) continue;  // the timeout (or an interruption): look again
    log_ << "Stopping (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "): finishing the requests in flight\n"
         << std::flush;
    // A signal that comes between binding and listening waits until the server runs.
    while (!done_ && !server_.is_running()) std::this_thread::sleep_for(StartPoll);
    server_.stop();
    return;
  }
}

}  // namespace httpd
