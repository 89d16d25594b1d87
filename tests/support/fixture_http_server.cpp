#include "tests/support/fixture_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr int kPollMs = 50;

const char* reasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Sends all of text unless the peer has gone; false then.
bool sendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += std::size_t(n);
  }
  return true;
}

std::string header(int status, const FixtureReply& reply) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) +
                     "\r\nContent-Type: " + reply.contentType + "\r\n";
  if (reply.kind != FixtureReply::Kind::unsized)
    text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  return text + "Connection: close\r\n\r\n";
}

}  // namespace

FixtureHttpServer::FixtureHttpServer() {
  ::setenv("no_proxy", "127.0.0.1", 1);
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

FixtureHttpServer::~FixtureHttpServer() { stop(); }

std::string FixtureHttpServer::base(const std::string& prefix) const {
  return "http://127.0.0.1:" + std::to_string(port_) + prefix;
}

void FixtureHttpServer::reply(const std::string& target, FixtureReply reply) {
  const std::lock_guard lock(mutex_);
  replies_[target] = std::move(reply);
}

std::vector<std::string> FixtureHttpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void FixtureHttpServer::stop() {
  if (stopping_.exchange(true)) return;
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  if (listener_ >= 0) ::close(listener_);
}

void FixtureHttpServer::acceptLoop() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMs) <= 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    workers_.emplace_back([this, connection] { serve(connection); });
  }
}

void FixtureHttpServer::serve(int connection) {
  // The request line and headers, up to the blank line.
  std::string request;
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMs) <= 0) continue;
    char bytes[4096];
    const ssize_t n = ::recv(connection, bytes, sizeof bytes, 0);
    if (n <= 0) break;
    request.append(bytes, std::size_t(n));
  }
  const std::size_t start = request.find(' ');
  const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  const std::string target =
      end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
  FixtureReply reply{404, "Not Found\n"};
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    if (const auto found = replies_.find(target); found != replies_.end()) reply = found->second;
  }
  switch (reply.kind) {
    case FixtureReply::Kind::whole:
    case FixtureReply::Kind::unsized:
      if (sendAll(connection, header(reply.status, reply))) sendAll(connection, reply.body);
      break;
    case FixtureReply::Kind::halfWay:
      if (sendAll(connection, header(reply.status, reply)))
        sendAll(connection, reply.body.substr(0, reply.body.size() / 2));
      break;
    case FixtureReply::Kind::silent:
      while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
      break;
  }
  ::shutdown(connection, SHUT_RDWR);
  ::close(connection);
}
