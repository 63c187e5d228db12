/*
 * Runs Web against a local HTTP server whose routes answer, redirect, send too much or stay
 * silent. Requests start with get() or getPicture() and proceed on a worker; nothing is delivered
 * until pump() is called, which waitFor() does in a loop. The tests therefore read results after
 * waitFor() returns. A failed request is still delivered, with an error text and, for pictures,
 * the placeholder.
 */
#include "platform/services/web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "http_test_server.h"
#include "picture_fixtures.h"

namespace rd {
namespace {

using test::HttpTestServer;

// Pumps like the frame loop until the request is delivered (the limit only guards a hung test).
const WebResult& waitFor(Web& web, const WebHandle& request) {
  // The steady clock keeps the limit right if the system time is changed.
  auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!request->done() && std::chrono::steady_clock::now() < limit) {
    web.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // An EXPECT, because an ASSERT cannot be used in a function that returns a value. The reference
  // comes from the request, so keep the handle while reading it.
  EXPECT_TRUE(request->done()) << request->url();
  return request->result();
}

HttpTestServer makeServer() {
  const std::string smallPng = encodePng(test::gradientPicture(3, 2));
  // The server can be neither copied nor moved, so this return builds it directly in the caller's
  // variable. A chunked body announces no total, so the 2 MiB of /big-chunked must be stopped
  // while arriving.
  return HttpTestServer({
      // Another address of this machine than the one asked for: a feed must not reach it.
      {"/to-local", HttpTestServer::reply("302 Found", "", "Location: http://127.0.0.2:9/secret\r\n")},
      {"/to-private", HttpTestServer::reply("302 Found", "", "Location: http://10.11.12.13/secret\r\n")},
      {"/hello", HttpTestServer::reply("200 OK", "hello")},
      {"/moved", HttpTestServer::reply("302 Found", "", "Location: /hello\r\n")},
      {"/loop", HttpTestServer::reply("302 Found", "", "Location: /loop\r\n")},
      {"/to-file", HttpTestServer::reply("302 Found", "", "Location: file:///etc/hostname\r\n")},
      {"/big-chunked", HttpTestServer::chunked(2u << 20)},
      {"/big-declared", HttpTestServer::reply("200 OK", std::string(kFeedMaxBytes + 1, 'x'))},
      {"/silent", HttpTestServer::silent()},
      {"/small.png", HttpTestServer::reply("200 OK", smallPng)},
      {"/huge.png", HttpTestServer::reply("200 OK", test::pngHeaderClaiming(5000, 5000))},
  });
}

TEST(Web, ResponsesAndRefusals) {
  struct Case {
    const char* path;
    bool received;
    long status;
    const char* body;   // when received
    const char* error;  // a piece of the error text when not
  };
  // A 404 counts as received, body included. Failures report status 0, even /loop, which did get
  // 302 answers.
  const Case cases[] = {
      {"/hello", true, 200, "hello", ""},
      {"/moved", true, 200, "hello", ""},
      {"/nothing-here", true, 404, "not found", ""},
      {"/loop", false, 0, "", "redirect"},
      {"/to-file", false, 0, "", "file"},
      {"/to-local", false, 0, "", "refused to connect to a local or private address"},
      {"/to-private", false, 0, "", "refused to connect to a local or private address"},
      {"/big-chunked", false, 0, "", "larger than 1048576 bytes"},
      {"/big-declared", false, 0, "", "larger than 1048576 bytes"},
      {"/silent", false, 0, "", "timed out"},
  };
  HttpTestServer server = makeServer();
  Web web;
  web.setTimeouts(2000, 500);
  // All at once: the silent server must not hold up the others.
  std::vector<WebHandle> requests;
  for (const auto& c : cases) requests.push_back(web.get(server.url(c.path)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.path);
    // Each wait pumps for the other requests too, so later rows may find theirs already done.
    const WebResult& r = waitFor(web, requests[i]);
    EXPECT_EQ(r.received, c.received) << r.error;
    EXPECT_EQ(r.status, c.status);
    if (c.received) {
      EXPECT_EQ(r.body, c.body);
      EXPECT_EQ(r.error, "");
    } else {
      EXPECT_EQ(r.body.size(), 0u);
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
  }
  EXPECT_EQ(web.pending(), 0u);
}

TEST(Web, CallbacksRunInsidePumpOnTheCallingThread) {
  HttpTestServer server = makeServer();
  Web web;
  // A default id stands for no thread, so the last check cannot pass unless the callback ran.
  std::thread::id calledOn;
  int calls = 0;
  auto request = web.get(server.url("/hello"), [&](const WebResult& r) {
    ++calls;
    calledOn = std::this_thread::get_id();
    EXPECT_EQ(r.body, "hello");
  });
  // Gives the worker time to finish, so that a delivery made without pump() would show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(request->done());  // finished on the worker, but not delivered before pump()
  EXPECT_EQ(calls, 0);
  waitFor(web, request);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST(Web, CancelledRequestNeverCallsBack) {
  HttpTestServer server = makeServer();
  Web web;
  bool called = false;
  // The route never answers, so no response can arrive before the cancel.
  auto request = web.get(server.url("/silent"), [&](const WebResult&) { called = true; });
  request->cancel();
  // Cancelling still ends in a delivered result, just without the callback.
  waitFor(web, request);
  EXPECT_FALSE(called);
  EXPECT_EQ(request->result().error, "cancelled");
}

TEST(Web, PicturesAreDecodedOrReplacedByThePlaceholder) {
  struct Case {
    const char* path;
    bool placeholder;
    const char* error;
  };
  // A 404 that get() treats as received is an error for a picture. /huge.png is refused for the
  // size its header claims; no pixel data follows.
  const Case cases[] = {
      {"/small.png", false, ""},
      {"/huge.png", true, "5000x5000, larger than 4096x4096"},
      {"/hello", true, "not a PNG or JPEG"},
      {"/nothing-here", true, "HTTP status 404"},
      {"/to-file", true, "file"},
  };
  HttpTestServer server = makeServer();
  Web web;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    WebHandle request = web.getPicture(server.url(c.path));
    const WebResult& r = waitFor(web, request);
    EXPECT_EQ(r.picture.placeholder, c.placeholder);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_GT(r.picture.width, 0);
    // Holds for the placeholder as well, so a caller can draw the picture without checking for
    // failure.
    EXPECT_EQ(r.picture.rgba.size(), static_cast<std::size_t>(r.picture.width * r.picture.height * 4));
    if (!c.placeholder) {
      EXPECT_EQ(r.picture.rgba, test::gradientPicture(3, 2).rgba);
    }
  }
}

}  // namespace
}  // namespace rd
