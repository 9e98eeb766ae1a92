/*
 * Reports a profile's classic or career result to a score server. ScoreQuery builds the plain
 * query, and ScoreRequestPath encodes it, turns it into escaped Base64 and appends the check value
 * from ScoreCheckValue. SendScoreRequest sends it as an HTTP GET with scoreRequestTimeoutMs once
 * the host passes IsValidScoreHost.
 */
#include "common/online_score.h"

#include "common/profile.h"
#include "common/save_lines.h"
#include "platform/http.h"
#include "platform/text.h"

int32_t scoreCheckConstant = kDefaultScoreCheckConstant;
long scoreRequestTimeoutMs = kDefaultScoreRequestTimeoutMs;

namespace {

// ASCII letters and digits only, whatever the locale.
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Standard query decoders turn "+" into a blank; escaping keeps the Base64 exact.
std::string EscapeBase64(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '+')
      out += "%2B";
    else if (c == '/')
      out += "%2F";
    else if (c == '=')
      out += "%3D";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string ScoreQuery(const TProfile& p, int tryb) {
  if (tryb == 1)
    return "gracz=" + p.nazwaGracza + "&punkty=" + IntToText(p.klasycznyIloscPunktow) +
           "&maxpunktow=" + IntToText(p.klasycznyIloscPunktowMax) +
           "&poziom=" + IntToText(p.klasycznyPoziom) +
           "&tryb=1&level=" + IntToText(p.klasycznyEtap) + "&czasgry=" + IntToText(p.klasycznyCzas);
  if (tryb == 2)
    return "gracz=" + p.nazwaGracza + "&punkty=" + IntToText(p.karieraIloscPunktow) +
           "&maxpunktow=" + IntToText(p.karieraIloscPunktowMax) +
           "&poziom=" + IntToText(p.karieraPoziom) + "&tryb=2&level=" + IntToText(p.karieraEtap) +
           "&czasgry=" + IntToText(p.karieraCzas);
  // Any other mode gives an empty query and a check value of 0.
  return std::string();
}

int32_t ScoreCheckValue(const TProfile& p, int tryb) {
  if (tryb != 1 && tryb != 2) return 0;
  // Unsigned arithmetic wraps like the 32-bit signed arithmetic it stands for.
  const uint32_t length = static_cast<uint32_t>(ScoreQuery(p, tryb).size());
  const uint32_t points =
      static_cast<uint32_t>(tryb == 1 ? p.klasycznyIloscPunktow : p.karieraIloscPunktow);
  const uint32_t best =
      static_cast<uint32_t>(tryb == 1 ? p.klasycznyIloscPunktowMax : p.karieraIloscPunktowMax);
  const uint32_t constant = static_cast<uint32_t>(scoreCheckConstant);
  // The length is that of the plain query. With length 60, 100 points and best 200, the value is
  // 60 * 100 * 200 = 1200000 plus the constant. When either score is 0, the terms are added
  // instead: 60 + 0 + 200 plus the constant.
  uint32_t sum = (points == 0 || best == 0) ? length + points + best + constant
                                            : length * points * best + constant;
  return static_cast<int32_t>(sum);
}

std::string ScoreRequestPath(const TProfile& p, int tryb) {
  return "/hiscores.php?dane=" + EscapeBase64(b64enc(Encode(ScoreQuery(p, tryb)))) +
         "&sum=" + IntToText(ScoreCheckValue(p, tryb));
}

bool IsValidScoreHost(const std::string& host) {
  size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty()) return false;
  for (char c : name)
    if (!IsAlnum(c) && c != '.' && c != '-') return false;
  // Only the first colon splits: "a.b:8080" passes, while ":80", "a.b:", "a.b:0", "a:99999" and
  // "a:1:2" fail. Allowing at most five digits keeps TextToInt within range.
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  int value = TextToInt(port);
  return value >= 1 && value <= 65535;
}

bool SendScoreRequest(const std::string& host, const std::string& path) {
  if (!IsValidScoreHost(host)) return false;
  return HttpGet(host, path, scoreRequestTimeoutMs);
}

int TProfile::WyslijDaneNaSerwer(const std::string& host, int tryb) {
  // The send's outcome is dropped; the answer is always 0.
  SendScoreRequest(host, ScoreRequestPath(*this, tryb));
  return 0;
}
