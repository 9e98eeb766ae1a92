/*
 * Sends one HTTP/1.0 GET through libcurl's easy interface and reports only whether the transfer
 * completed; any body is thrown away. libcurl's global setup runs once per process under
 * call_once, and each call makes and frees its own handle.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <mutex>

namespace {

// Accepts every byte so that libcurl does not abort the transfer, and keeps none of them.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

bool HttpGet(const std::string& host, const std::string& path, long timeoutMs) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  const std::string url = "http://" + host + path;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Only plain http is allowed, so whatever is in host cannot switch the scheme.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Straight to the named host: a proxy from the environment would change the request line.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // libcurl does not use signals for its timeouts.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
  CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return rc == CURLE_OK;
}
