#pragma once
// A tiny HTTP server on 127.0.0.1 for the web tests: one thread accepting, one per connection.
// Each route writes its raw response to the socket.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rd::test {

class HttpTestServer {
public:
  using Handler = std::function<void(int fd, const std::atomic<bool>& stopping)>;

  // Routes are fixed before the server starts; an unknown path gets a 404.
  explicit HttpTestServer(std::map<std::string, Handler> routes);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string url(std::string_view path) const;

  // Handlers built from plain pieces.
  static Handler reply(std::string status, std::string body, std::string extraHeaders = {});
  static Handler chunked(std::size_t totalBytes);
  static Handler silent();  // reads the request and never answers
  static bool sendAll(int fd, std::string_view bytes);

private:
  void acceptLoop();
  void serve(int fd);

  std::map<std::string, Handler> routes_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

}  // namespace rd::test
