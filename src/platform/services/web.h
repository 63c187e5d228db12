#pragma once
// HTTP and HTTPS GET requests. Transfers run on one worker thread (libcurl); finished requests are
// handed back on the main thread by pump(), which the frame loop calls once per frame.
// Only http and https are fetched, also after redirects (at most 5); TLS is verified; bodies larger
// than the request's cap are cut off and refused.
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/picture.h"

namespace rd {

inline constexpr std::size_t kFeedMaxBytes = 1u << 20;     // text requests
inline constexpr std::size_t kPictureMaxBytes = 8u << 20;  // picture requests

struct WebResult {
  bool received = false;  // a response arrived, whatever its HTTP status
  long status = 0;        // HTTP status of the response (after redirects); 0 when none
  std::string error;      // why nothing was received; for pictures also why the picture failed
  std::string body;       // text requests: the response body
  Picture picture;        // picture requests: the decoded picture, or the placeholder
};

// A request in flight. done() and result() change only in Web::pump(), on the main thread.
class WebRequest {
public:
  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  const WebResult& result() const { return result_; }
  // Stops the transfer; the request's callback will not run.
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

private:
  friend class Web;
  std::string url_;
  std::function<void(const WebResult&)> onDone_;
  std::atomic<bool> cancelled_{false};
  bool done_ = false;
  WebResult result_;
};

using WebHandle = std::shared_ptr<WebRequest>;

class Web {
public:
  using Callback = std::function<void(const WebResult&)>;

  Web();
  ~Web();
  Web(const Web&) = delete;
  Web& operator=(const Web&) = delete;

  // A text GET capped at kFeedMaxBytes. `onDone` (optional) runs from pump().
  WebHandle get(std::string url, Callback onDone = {});
  // A picture GET capped at kPictureMaxBytes; decoded on the worker. Anything but a 2xx response
  // with a PNG or JPEG of at most 4096 x 4096 gives the placeholder with the reason in `error`.
  WebHandle getPicture(std::string url, Callback onDone = {});

  // Defaults 10 s to connect and 30 s in all; applies to requests made afterwards.
  void setTimeouts(long connectMs, long totalMs);

  // Delivers every finished request: marks it done, then runs its callback.
  void pump();
  // Requests started and not yet delivered by pump().
  std::size_t pending() const { return pending_; }

private:
  struct Job;
  WebHandle start(std::string url, Callback onDone, std::size_t maxBytes, bool picture);
  void run();

  long connectTimeoutMs_ = 10000;
  long totalTimeoutMs_ = 30000;
  std::size_t pending_ = 0;

  std::mutex mutex_;
  std::deque<std::unique_ptr<Job>> incoming_;
  std::deque<std::unique_ptr<Job>> finished_;
  bool stopping_ = false;
  void* multi_ = nullptr;  // CURLM*, used by the worker; curl_multi_wakeup is safe from any thread
  std::thread worker_;
};

// The process's web client; the frame loop pumps it.
Web& web();

}  // namespace rd
