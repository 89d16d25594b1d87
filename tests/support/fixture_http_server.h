#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests: it answers each request target
// ("/windtemp?region=all&level=low&fcst=06") with the reply set for it, 404 for any other,
// in a thread of its own, one connection at a time each in a thread, until it is stopped.
// Replies may also misbehave as a real service can: never answer, or stop half-way.
// Starting one sets no_proxy to 127.0.0.1 for the test and the programs it starts, so that
// a proxy the machine's environment names does not stand between them and the server.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct FixtureReply {
  enum class Kind {
    whole,    // the status, the headers and the body
    silent,   // reads the request and never answers
    halfWay,  // promises the body's length, sends half of it and closes
    unsized,  // no length: the body runs until the connection closes
  };
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  Kind kind = Kind::whole;
};

class FixtureHttpServer {
 public:
  FixtureHttpServer();
  ~FixtureHttpServer();
  FixtureHttpServer(const FixtureHttpServer&) = delete;
  FixtureHttpServer& operator=(const FixtureHttpServer&) = delete;

  // Started with every reply yet to set; false when no port could be had.
  bool started() const { return listener_ >= 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:PORT" and a path prefix: what a setting names.
  std::string base(const std::string& prefix = "") const;

  void reply(const std::string& target, FixtureReply reply);
  // The request targets received, in order.
  std::vector<std::string> requests() const;

  // Closes the listening socket and ends every connection; the port then refuses.
  void stop();

 private:
  void acceptLoop();
  void serve(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, FixtureReply> replies_;
  std::vector<std::string> requests_;
  std::thread acceptor_;
  std::vector<std::thread> workers_;
};
