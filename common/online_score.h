// The online score request: the active player's result as one HTTP GET to a score service.
#pragma once

#include <cstdint>
#include <string>

class TProfile;

// The check constant the receiving service must share. A setting, not part of the request
// format: change it here or at run time before sending.
extern int32_t scoreCheckConstant;
constexpr int32_t kDefaultScoreCheckConstant = 271828;
// How long a request may take at most, connection included, in milliseconds.
extern long scoreRequestTimeoutMs;
constexpr long kDefaultScoreRequestTimeoutMs = 3000;

// The plain query for tryb 1 (classic) or 2 (career); "" for any other tryb.
std::string ScoreQuery(const TProfile& p, int tryb);
// The check value: with L the query's length, P the points and M the best score of the tryb,
// L + P + M + C when P or M is 0, else L * P * M + C, wrapping in 32 bits; 0 for other trybs.
int32_t ScoreCheckValue(const TProfile& p, int tryb);
// "/hiscores.php?dane=" + the Base64 of the scrambled query with "+", "/" and "=" escaped,
// + "&sum=" + the check value.
std::string ScoreRequestPath(const TProfile& p, int tryb);
// A host of letters, digits, "." and "-", optionally followed by ":" and a port number.
bool IsValidScoreHost(const std::string& host);
// Sends "GET path HTTP/1.0" with a Host header to host (port 80 unless given) and waits at
// most scoreRequestTimeoutMs. True when a response came back; the response is not looked at.
bool SendScoreRequest(const std::string& host, const std::string& path);
