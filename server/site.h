#pragma once
// The site: every page, API route, feed and file of the server, answered from the port store.
#include <functional>

#include "server/handler.h"
#include "server/port_store.h"

namespace server {

class Site : public Handler {
 public:
  // `clock` gives the present (the calendar's window, the plot's now-line, the default day).
  Site(const PortStore& store, std::function<forecast::UtcSeconds()> clock);

  HttpResponse handle(const HttpRequest& request) const override;
  Fields commonHeaders() const override;
  HttpResponse transportError(int status) const override;

 private:
  HttpResponse route(const HttpRequest& request) const;

  const PortStore& store_;
  std::function<forecast::UtcSeconds()> clock_;
};

}  // namespace server
