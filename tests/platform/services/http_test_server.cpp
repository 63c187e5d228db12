/*
 * Runs a small HTTP server on the loopback address for client tests. One thread accepts
 * connections and gives each its own thread, which reads the request head, looks up the path and
 * lets the route's handler write the raw response. The waiting loops poll briefly and then look at
 * a shared stop flag, which lets the destructor join the threads instead of cutting them off.
 */
#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace rd::test {
namespace {

// Waits up to 50 ms for `fd` to be readable; false when it is not.
bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // A hang-up also counts as readable, so the recv that follows returns 0 and the caller sees the
  // end of the connection.
  return ::poll(&p, 1, 50) > 0;
}

}  // namespace

HttpTestServer::HttpTestServer(std::map<std::string, Handler> routes) : routes_(std::move(routes)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so servers can run side by side; getsockname below
  // reads back which it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("test server cannot listen on 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  // Started last, when the socket is listening and the port is known.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
  stopping_ = true;
  // The acceptor goes first: once it has ended, connections_ can no longer grow, and the loop
  // below may walk it without the mutex.
  acceptor_.join();
  for (auto& t : connections_) t.join();
  ::close(listenFd_);
}

std::string HttpTestServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::acceptLoop() {
  while (!stopping_) {
    if (!readable(listenFd_)) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] { serve(fd); });
  }
}

void HttpTestServer::serve(int fd) {
  std::string request;
  char buf[4096];
  // Reads up to the blank line that ends the headers; a request body is not waited for.
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
    if (!readable(fd)) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  auto first = request.find(' ');
  // Without a first space, first + 1 wraps round to 0 and this search finds nothing either, so the
  // path ends up empty.
  auto second = request.find(' ', first + 1);
  std::string path = first == std::string::npos || second == std::string::npos
                         ? std::string()
                         : request.substr(first + 1, second - first - 1);
  auto route = routes_.find(path);
  if (route == routes_.end()) {
    reply("404 Not Found", "not found")(fd, stopping_);
  } else {
    route->second(fd, stopping_);
  }
  ::close(fd);
}

bool HttpTestServer::sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
    // into an error return, where SIGPIPE would end the test process.
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

HttpTestServer::Handler HttpTestServer::reply(std::string status, std::string body,
                                              std::string extraHeaders) {
  // Captures copies, as the handler runs on another thread long after this call has returned. Each
  // line in extraHeaders must bring its own CRLF, because the blank line follows directly.
  return [=](int fd, const std::atomic<bool>&) {
    sendAll(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
  };
}

HttpTestServer::Handler HttpTestServer::chunked(std::size_t totalBytes) {
  return [=](int fd, const std::atomic<bool>& stopping) {
    if (!sendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")) {
      return;
    }
    const std::string chunk(64 * 1024, 'x');
    char size[32];
    // The chunk size is sent in hexadecimal: 65536 bytes become "10000".
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    // Sends whole chunks only, so the body is rounded up: 100000 bytes asked for become two
    // chunks, 131072 bytes.
    for (std::size_t sent = 0; sent < totalBytes && !stopping; sent += chunk.size()) {
      // The client hangs up once it has refused the body; stop then.
      if (!sendAll(fd, size) || !sendAll(fd, chunk) || !sendAll(fd, "\r\n")) return;
    }
    sendAll(fd, "0\r\n\r\n");
  };
}

HttpTestServer::Handler HttpTestServer::silent() {
  return [](int fd, const std::atomic<bool>& stopping) {
    char buf[256];
    while (!stopping) {
      // Reads and discards what arrives without ever answering, so the client has to give up by
      // itself; the hang-up or the stop flag ends the wait.
      if (readable(fd) && ::recv(fd, buf, sizeof buf, 0) <= 0) return;  // the client gave up
    }
  };
}

}  // namespace rd::test
