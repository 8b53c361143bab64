#pragma once
// httplib's server with each connection answered through a DeadlineStream: the same keep-alive
// loop as the library's, with deadlines for whole requests.
#include <httplib.h>

#include "server/httpd/deadline_stream.h"

namespace httpd {

class BoundedServer : public httplib::Server {
 public:
  explicit BoundedServer(const StreamLimits& limits) : limits_(limits) {}

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Waits up to the keep-alive timeout for the next request; false when none comes or the
  // server stops.
  bool nextRequestComes(const DeadlineStream& stream) const;

  StreamLimits limits_;
};

}  // namespace httpd
