/*
 * Tests the web client against a small server on the same machine. A request starts at once and
 * runs in the background, the test's own thread plays the server through Answer, and Finish then
 * waits for the response of status, body and error.
 */
#include <thread>

#include <gmock/gmock.h>

#include "desktop/device/curl_web.h"
#include "tests/support/loopback_server.h"

namespace Testing {
namespace {

using namespace testing;

// Long enough that a slow machine doesn't hit the limit in tests about something else.
constexpr float kAmpleSeconds = 20;

class WebThread : public Test {
 protected:
  // Polls with short sleeps and has no limit of its own, so it relies on the request to end by its
  // time limit.
  static Platform::WebRequest::Response Finish(const std::shared_ptr<Platform::WebRequest>& request) {
    while (request->KeepWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request->Result();
  }

  LoopbackServer server;
  Desktop::CurlWeb web;
};

TEST_F(WebThread, AGetWaitsInTheBackgroundForItsAnswer) {
  const auto request = web.Get(server.Url("/sheet?gid=1"), kAmpleSeconds);
  EXPECT_TRUE(request->KeepWaiting());
  EXPECT_THAT(server.Answer(200, "a,b"), StartsWith("GET /sheet?gid=1 "));
  EXPECT_THAT(Finish(request), FieldsAre(200, "a,b", ""));
}

TEST_F(WebThread, APostEscapesItsFormAndReportsARefusal) {
  const auto request = web.Post(server.Url("/form"), {{"text", "a&b=c d"}, {"stars", "2"}}, kAmpleSeconds);
  // The ampersand, equals sign and space inside a value are escaped, so they can't be taken for
  // the form's own separators.
  EXPECT_THAT(server.Answer(500, ""),
              AllOf(StartsWith("POST /form "), EndsWith("\r\ntext=a%26b%3Dc%20d&stars=2")));
  EXPECT_THAT(Finish(request), FieldsAre(500, "", Not(IsEmpty())));
}

TEST_F(WebThread, SilenceRunsIntoTheTimeLimit) {
  // No answer came, so the status stays 0 and only the error text tells why.
  EXPECT_THAT(Finish(web.Get(server.Url("/"), 0.05f)), FieldsAre(0, "", HasSubstr("Timeout")));
}

TEST_F(WebThread, LocalFilesAreOutOfReach) {
  EXPECT_FALSE(Finish(web.Get("file:///dev/null", kAmpleSeconds)).Succeeded());
}

}  // namespace
}  // namespace Testing
