/*
 * Carries out web requests in the background. Get and Post build a CurlRequest, whose constructor
 * sets up the handle and starts a thread; that thread drives the transfer, fills in the response
 * and sets `done` last. The response has no lock, so a caller reads Result only once KeepWaiting
 * is false. Destroying a request asks its thread to stop and waits for it.
 */
#include "desktop/device/curl_web.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include <curl/curl.h>

namespace Desktop {
namespace {

constexpr int kPollMilliseconds = 20;  ///< How soon a cancelled request notices.

// libcurl takes any count other than the one it passed as a failed write, so the full count goes
// back. The unnamed argument is the item size, which is always 1.
size_t Append(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), int(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

class CurlRequest final : public Platform::WebRequest {
 public:
  /// With `form` it is a post.
  CurlRequest(const std::string& url, const std::optional<std::string>& form, float limitSeconds) {
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
    // Makes a status of 400 or above an error, so that it reaches `response.error` like a failed
    // connection.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which doesn't go with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    // At least 1, because libcurl reads 0 as no limit: 0.0004 seconds would be cut to 0.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, long(limitSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    // libcurl copies the text, which it needs because `form` may be gone while the thread still
    // sends it.
    if (form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form->c_str());

    thread = std::jthread([this](const std::stop_token& stop) {
      const CURLcode code = Transfer(stop);
      curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
      if (code != CURLE_OK) response.error = curl_easy_strerror(code);
      // Must stay last: whoever sees it set may read the status and the error written above.
      done = true;
    });
  }

  bool KeepWaiting() const override { return !done; }
  const Response& Result() const override { return response; }

 private:
  CURLcode Transfer(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // A transfer that was stopped early leaves no message, so it is reported as aborted and gets
    // an error text too.
    const CURLcode code = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The handle has to leave `multi` before that is cleaned up on return.
    curl_multi_remove_handle(multi.get(), easy.get());
    return code;
  }

  std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
  Response response;
  std::atomic<bool> done = false;
  // Declared last so that it is destroyed first: its destructor joins the thread while the handle,
  // the response and `done` still exist.
  std::jthread thread;
};

}  // namespace

std::shared_ptr<Platform::WebRequest> CurlWeb::Get(const std::string& url, float limitSeconds) {
  return std::make_shared<CurlRequest>(url, std::nullopt, limitSeconds);
}

std::shared_ptr<Platform::WebRequest> CurlWeb::Post(const std::string& url, const Form& form,
                                                    float limitSeconds) {
  std::string body;
  // Names and values are escaped one by one, so the separators stay plain: a = "x y" and b = "1"
  // give "a=x%20y&b=1".
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return std::make_shared<CurlRequest>(url, body, limitSeconds);
}

}  // namespace Desktop
