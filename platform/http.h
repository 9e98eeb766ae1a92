// One plain HTTP request, for the online score service.
#pragma once

#include <string>

// Sends "GET path HTTP/1.0" to http://host + path, straight to the host (no proxy from the
// environment, no redirects), and waits at most timeoutMs, connection included. True when a
// response came back; the response is not looked at.
bool HttpGet(const std::string& host, const std::string& path, long timeoutMs);
