/*
 * Runs HTTP transfers on one worker thread and delivers their results on the thread that calls
 * pump(). start() wraps a request in a Job and queues it in incoming_; run() takes it, sets up its
 * curl handle, drives it through the shared multi handle and puts the completed Job in finished_,
 * where pump() picks it up and runs the callback. A Job has one owner at a time, and mutex_ guards
 * both queues and stopping_ at each hand-over. The address functions at the top serve
 * Job::openSocket, which decides for each connection whether a local address may be reached.
 */
#include "platform/services/web.h"

#include <curl/curl.h>
#include <SDL_image.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace rd {
namespace {

constexpr long kMaxRedirects = 5;

void initLibrariesOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The worker decodes pictures; initialise the decoders here, on the main thread, so that
    // the worker never races the renderer in SDL_image's lazy initialisation.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  });
}

// Loopback, link-local, private and unspecified addresses: the machine itself and its network.
bool isLocalV4(std::uint32_t a) {  // host byte order
  const auto in = [a](std::uint32_t net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
  return in(0x7F000000, 8) || in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) ||
         in(0xA9FE0000, 16) || in(0x00000000, 8) || in(0x64400000, 10);
}

bool isLocalAddress(const sockaddr* sa) {
  if (sa->sa_family == AF_INET) return isLocalV4(ntohl(reinterpret_cast<const sockaddr_in*>(sa)->sin_addr.s_addr));
  if (sa->sa_family != AF_INET6) return false;
  const unsigned char* b = reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr.s6_addr;
  static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  if (std::memcmp(b, kMapped, 12) == 0)
    return isLocalV4((std::uint32_t(b[12]) << 24) | (b[13] << 16) | (b[14] << 8) | b[15]);
  static constexpr unsigned char kZero[15] = {};
  const bool loopbackOrUnspecified = std::memcmp(b, kZero, 15) == 0 && b[15] <= 1;
  // The masks test fc00::/7 (unique local) and fe80::/10 (link-local).
  return loopbackOrUnspecified || (b[0] & 0xFE) == 0xFC || (b[0] == 0xFE && (b[1] & 0xC0) == 0x80);
}

// The address of a socket address as text ("127.0.0.1", "::1").
std::string addressText(const sockaddr* sa) {
  char text[INET6_ADDRSTRLEN] = {};
  // Any family but AF_INET is read as IPv6, so callers pass only these two; openSocket gets here
  // only after isLocalAddress has accepted the family.
  const void* raw = sa->sa_family == AF_INET ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(sa)->sin_addr)
                                             : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr);
  return inet_ntop(sa->sa_family, raw, text, sizeof text) ? text : "";
}

// The local addresses a request may connect to: the one its URL itself names (a local test server,
// a demo feed), and nothing else; redirects to any other local or private address are refused.
std::vector<std::string> localAddressesNamedBy(const std::string& url) {
  CURLU* u = curl_url();
  char* host = nullptr;
  std::vector<std::string> allowed;
  if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    std::string h = host;
    // curl returns an IPv6 host in its brackets, which inet_pton does not accept.
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    if (h == "localhost") {
      // The name may resolve to either loopback address, so both are listed. Any other host name
      // leaves the list empty, and if it resolves to a private address openSocket refuses it.
      allowed = {"127.0.0.1", "::1"};
    } else if (inet_pton(AF_INET, h.c_str(), &v4.sin_addr) == 1) {
      v4.sin_family = AF_INET;
      allowed = {addressText(reinterpret_cast<sockaddr*>(&v4))};
    } else if (inet_pton(AF_INET6, h.c_str(), &v6.sin6_addr) == 1) {
      v6.sin6_family = AF_INET6;
      // Going through binary and back gives one spelling, so a URL with [0:0:0:0:0:0:0:1] yields
      // "::1" and matches the text openSocket compares.
      allowed = {addressText(reinterpret_cast<sockaddr*>(&v6))};
    }
  }
  curl_free(host);
  curl_url_cleanup(u);
  return allowed;
}

}  // namespace

// One transfer with its curl handle, buffers and result. curl keeps pointers to the Job and to
// curlError, so it must stay at one address; it is passed around by unique_ptr for that reason.
struct Web::Job {
  WebHandle request;  // the worker reads only request->cancelled_
  std::string url;
  std::size_t maxBytes = 0;
  bool picture = false;
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;

  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  std::vector<std::string> localAllowed;  // the local address the URL itself names, if any
  bool refusedLocal = false;
  char curlError[CURL_ERROR_SIZE] = {};
  WebResult result;

  static size_t write(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // Checked on every piece, so a chunked body with no length given is cut off all the same.
    if (job->body.size() + n > job->maxBytes) {
      job->tooLarge = true;
      return 0;  // makes curl fail the transfer
    }
    job->body.append(data, n);
    return n;
  }

  // Every connection, the first and each one a redirect opens, goes through here.
  static curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* job = static_cast<Job*>(user);
    const sockaddr* to = &address->addr;
    // This sees the address after name lookup, so a public-looking name that resolves to a private
    // address is caught as well.
    if (isLocalAddress(to) &&
        std::find(job->localAllowed.begin(), job->localAllowed.end(), addressText(to)) == job->localAllowed.end()) {
      job->refusedLocal = true;
      return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
  }

  bool setUp() {
    easy = curl_easy_init();
    if (!easy) return false;
    localAllowed = localAddressesNamedBy(url);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Job::openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
    // Transfers run on the worker thread, where curl's signal-based timeouts must not be used.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list, so a server cannot send the request on to another scheme such
    // as file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A declared length over the cap is refused before the body comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ragdoll/" RAGDOLL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    return true;
  }

  void finish(CURLcode code) {
    if (code == CURLE_OK) {
      // An HTTP error such as 404 also arrives here, since curl counts it as a completed transfer;
      // callers of get() have to look at the status.
      result.received = true;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    } else if (refusedLocal) {
      // Tested before curl's own text, which would only report a failed connection.
      result.error = "refused to connect to a local or private address";
    } else if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "response larger than " + std::to_string(maxBytes) + " bytes";
    } else {
      result.error = curlError[0] ? curlError : curl_easy_strerror(code);
    }
    if (picture) {
      // finish() runs on the worker, so decoding does not hold up the thread that calls pump().
      decode();
    } else if (result.received) {
      result.body = std::move(body);
    }
  }

  // Ends a job that has no curl result, either because it could not start or because it was
  // cancelled. A picture request still gets a picture to draw.
  void fail(std::string error) {
    result.error = std::move(error);
    if (picture) result.picture = placeholderPicture();
  }

  void decode() {
    if (!result.received) {
      result.picture = placeholderPicture();
    } else if (result.status < 200 || result.status > 299) {
      result.error = "HTTP status " + std::to_string(result.status);
      result.picture = placeholderPicture();
    } else {
      result.picture = decodePicture(body, result.error);
    }
    body.clear();
  }

  ~Job() {
    if (easy) curl_easy_cleanup(easy);
  }
};

Web::Web() {
  initLibrariesOnce();
  multi_ = curl_multi_init();
  // Started last, because run() uses multi_ from its first round.
  worker_ = std::thread([this] { run(); });
}

Web::~Web() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Cuts the worker's poll short so it sees stopping_ at once. The multi handle may be freed only
  // after the join; callbacks not yet delivered by pump() are not run.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Affects later requests only: start() copies both values into each Job.
void Web::setTimeouts(long connectMs, long totalMs) {
  connectTimeoutMs_ = connectMs;
  totalTimeoutMs_ = totalMs;
}

WebHandle Web::get(std::string url, Callback onDone) {
  return start(std::move(url), std::move(onDone), kFeedMaxBytes, false);
}

WebHandle Web::getPicture(std::string url, Callback onDone) {
  return start(std::move(url), std::move(onDone), kPictureMaxBytes, true);
}

WebHandle Web::start(std::string url, Callback onDone, std::size_t maxBytes, bool picture) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  request->onDone_ = std::move(onDone);
  auto job = std::make_unique<Job>();
  job->request = request;
  job->url = std::move(url);
  job->maxBytes = maxBytes;
  job->picture = picture;
  job->connectTimeoutMs = connectTimeoutMs_;
  job->totalTimeoutMs = totalTimeoutMs_;
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(job));
  }
  ++pending_;
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return request;
}

void Web::pump() {
  std::deque<std::unique_ptr<Job>> done;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue under the lock lets callbacks run without it, so a callback can start
    // another request without deadlock.
    done.swap(finished_);
  }
  for (auto& job : done) {
    --pending_;
    WebRequest& request = *job->request;
    request.result_ = std::move(job->result);
    request.done_ = true;
    // A request cancelled after its transfer ended but before this point is still marked done,
    // without its callback being run.
    if (!request.cancelled() && request.onDone_) request.onDone_(request.result_);
    // Drop the callback now: it may hold on to things that should not outlive the request.
    request.onDone_ = nullptr;
  }
}

void Web::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Job>> active;
  auto hand = [&](std::unique_ptr<Job> job) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
  };
  auto retire = [&](CURL* easy) {
    // Takes the job out of `active` and its handle out of the multi handle together, as curl
    // requires before the easy handle is cleaned up.
    auto node = active.extract(easy);
    curl_multi_remove_handle(multi, easy);
    return std::move(node.mapped());
  };

  for (;;) {
    std::deque<std::unique_ptr<Job>> fresh;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      fresh.swap(incoming_);
    }
    for (auto& job : fresh) {
      if (!job->setUp() || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
        job->fail("cannot start the request");
        hand(std::move(job));
        continue;
      }
      CURL* easy = job->easy;
      active.emplace(easy, std::move(job));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Copied before retire(), because removing the handle invalidates `msg`.
      CURLcode code = msg->data.result;
      auto job = retire(msg->easy_handle);
      job->finish(code);
      hand(std::move(job));
    }
    // Collected first, since retire() erases from `active` and would break the loop over it.
    std::vector<CURL*> cancelled;
    for (auto& [easy, job] : active) {
      if (job->request->cancelled()) cancelled.push_back(easy);
    }
    for (CURL* easy : cancelled) {
      auto job = retire(easy);
      job->fail("cancelled");
      hand(std::move(job));
    }
    // Waits for network activity or a wakeup, at most 100 ms, so a cancelled request is noticed
    // even when its connection is silent.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  // Detaches what is still running before `active` is destroyed and each ~Job cleans up its
  // handle.
  for (auto& [easy, job] : active) curl_multi_remove_handle(multi, easy);
}

Web& web() {
  // The first call builds the client and initialises curl and SDL_image, so it belongs on the main
  // thread.
  static Web client;
  return client;
}

}  // namespace rd
