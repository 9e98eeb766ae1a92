/*
 * Tests reporting a score to the online service. ScoreQuery turns a TProfile's classic fields
 * (mode 1) or career fields (mode 2) into a form query, ScoreCheckValue derives a 32-bit number
 * from the query length, points, best points and scoreCheckConstant, and ScoreRequestPath packs
 * the scrambled, base64-encoded, percent-escaped query and that number into a hiscores.php path.
 * WyslijDaneNaSerwer and SendScoreRequest send the path as an HTTP/1.0 GET, and LoopbackServer
 * records the one request it gets. Tests that change a global setting put it back with
 * RemakeGameObject.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "app/game_objects.h"
#include "common/online_score.h"
#include "common/profile.h"
#include "common/save_lines.h"

namespace {

// Classic values come from the arguments while career values are fixed, so a query shows which set
// the mode picked: mode 1 sends punkty from points, mode 2 sends 70.
TProfile ClassicPlayer(int points, int best) {
  TProfile p;
  p.nazwaGracza = "Ola";
  p.klasycznyIloscPunktow = points;
  p.klasycznyIloscPunktowMax = best;
  p.klasycznyPoziom = 2;
  p.klasycznyEtap = 5;
  p.klasycznyCzas = 0;
  p.karieraIloscPunktow = 70;
  p.karieraIloscPunktowMax = 80;
  p.karieraPoziom = 1;
  p.karieraEtap = 12;
  p.karieraCzas = 33;
  return p;
}

// Turns each %XX into the byte with that hex value, so "a%2Fb" gives "a/b"; a '%' among the last
// two characters is copied unchanged.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Each character adds six bits to buffer, and a byte is emitted once eight are pending; decoding
// stops at the first '='. For "TWE=", T and W give 1238 in 12 bits, which emits 1238>>4 = 77
// ('M'), and E leaves 10 bits, which emit 97 ('a').
std::string Base64Decode(const std::string& in) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  int buffer = 0, bits = 0;
  for (char c : in) {
    if (c == '=') break;
    buffer = (buffer << 6) | static_cast<int>(alphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return out;
}

// A one-shot HTTP server on the loopback address: records the request, answers or stays mute.
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free loopback port, which getsockname reads back for Host(). The
  // thread serves one connection: it reads until the blank line that ends the headers, then sends
  // a fixed 200 reply or holds the connection until stop_ is set.
  explicit LoopbackServer(bool answer) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(fd_, 1);
    thread_ = std::thread([this, answer] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      while (request_.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request_.append(buf, static_cast<size_t>(n));
      }
      if (answer) {
        const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
        send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
      } else {
        while (!stop_) usleep(10000);
      }
      close(c);
    });
  }
  // Setting stop_ ends a silent thread's wait, and shutting the listening socket makes an accept
  // with no client return, so join does not hang.
  ~LoopbackServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::string& Request() const { return request_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
  std::atomic<bool> stop_{false};
};

}  // namespace

// In mode 1 the value is length times points times best plus the constant. With points 0 it is
// instead the sum of length, best and constant: with the constant set to 5, the 68-character query
// below gives 68 + 5000 + 5 = 5073. Modes other than 1 and 2 give an empty query, 0, and a path
// with empty data.
TEST(OnlineScore, QueryAndCheckValue) {
  const int32_t c = scoreCheckConstant;
  EXPECT_EQ(c, kDefaultScoreCheckConstant);
  TProfile zero = ClassicPlayer(0, 5000);
  const std::string q = ScoreQuery(zero, 1);
  EXPECT_EQ(q, "gracz=Ola&punkty=0&maxpunktow=5000&poziom=2&tryb=1&level=5&czasgry=0");
  EXPECT_EQ(ScoreCheckValue(zero, 1), static_cast<int32_t>(q.size()) + 0 + 5000 + c);

  TProfile big = ClassicPlayer(1200, 5000);
  const int64_t len = static_cast<int64_t>(ScoreQuery(big, 1).size());
  EXPECT_EQ(ScoreCheckValue(big, 1), static_cast<int32_t>(len * 1200 * 5000 + c));
  // A product too large for 32 bits wraps.
  TProfile huge = ClassicPlayer(120000, 50000);
  const int64_t hugeLen = static_cast<int64_t>(ScoreQuery(huge, 1).size());
  // The 74-character query times 120000 times 50000 is about 4.4e11, so the expected value keeps
  // only its low 32 bits, read as signed.
  const int64_t exact = hugeLen * 120000 * 50000 + c;
  EXPECT_GT(exact, INT32_MAX);
  EXPECT_EQ(ScoreCheckValue(huge, 1), static_cast<int32_t>(static_cast<uint32_t>(exact)));

  EXPECT_EQ(ScoreQuery(big, 2),
            "gracz=Ola&punkty=70&maxpunktow=80&poziom=1&tryb=2&level=12&czasgry=33");
  EXPECT_EQ(ScoreCheckValue(big, 2), static_cast<int32_t>(ScoreQuery(big, 2).size()) * 70 * 80 + c);
  for (int tryb : {0, 3, -1}) {
    EXPECT_EQ(ScoreQuery(big, tryb), "");
    EXPECT_EQ(ScoreCheckValue(big, tryb), 0);
    EXPECT_EQ(ScoreRequestPath(big, tryb), "/hiscores.php?dane=&sum=0");
  }
  scoreCheckConstant = 5;  // a setting: the service may agree on another value
  EXPECT_EQ(ScoreCheckValue(zero, 1), static_cast<int32_t>(q.size()) + 5000 + 5);
  RemakeGameObject(scoreCheckConstant);  // back to the default
}

// Names of 3, 10, 2 and 5 letters vary the query length and so the base64 padding. The data part
// may hold no raw '+', '/' or '='; once unescaped it must equal b64enc(Encode(query)), and Decode
// must undo Encode.
TEST(OnlineScore, PathCarriesTheEscapedBase64OfTheScrambledQuery) {
  for (const char* name : {"Ola", "Zbigniewek", "Ab", "Qqqqq"}) {
    TProfile p = ClassicPlayer(1234, 99999);
    p.nazwaGracza = name;
    const std::string path = ScoreRequestPath(p, 1);
    const std::string prefix = "/hiscores.php?dane=";
    ASSERT_EQ(path.compare(0, prefix.size(), prefix), 0);
    const size_t sum = path.find("&sum=");
    ASSERT_NE(sum, std::string::npos);
    const std::string data = path.substr(prefix.size(), sum - prefix.size());
    EXPECT_EQ(data.find_first_of("+/="), std::string::npos) << data;
    EXPECT_EQ(Unescape(data), b64enc(Encode(ScoreQuery(p, 1))));
    EXPECT_EQ(Decode(Base64Decode(Unescape(data))), ScoreQuery(p, 1));
    EXPECT_EQ(path.substr(sum + 5), std::to_string(ScoreCheckValue(p, 1)));
  }
}

// Accepted: a host name or dotted address, optionally with a port from 1 to 65535. Refused: a
// path, space, user part, scheme, query, an empty, zero, too-large or second port, or a port with
// no host.
TEST(OnlineScore, OnlyPlainHostNamesAreAccepted) {
  struct Case {
    const char* host;
    bool ok;
  };
  const Case cases[] = {
      {"scores.example.org", true},
      {"localhost", true},
      {"127.0.0.1:8080", true},
      {"my-host", true},
      {"", false},
      {"evil.org/x", false},
      {"a b", false},
      {"user@host", false},
      {"host:", false},
      {"host:99999", false},
      {"host:0", false},
      {"host:80:81", false},
      {"http://host", false},
      {"host?x=1", false},
      {":80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidScoreHost(c.host), c.ok) << c.host;
}

TEST(OnlineScore, SendsOneHttp10GetToTheNamedHost) {
  LoopbackServer server(true);
  TProfile p = ClassicPlayer(300, 900);
  // A proxy set in the environment must not take the request elsewhere.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  EXPECT_EQ(p.WyslijDaneNaSerwer(server.Host(), 1), 0);
  unsetenv("http_proxy");
  const std::string& req = server.Request();
  const std::string line = "GET " + ScoreRequestPath(p, 1) + " HTTP/1.0\r\n";
  EXPECT_EQ(req.compare(0, line.size(), line), 0) << req;
  EXPECT_NE(req.find("\r\nHost: " + server.Host() + "\r\n"), std::string::npos) << req;
}

// With the timeout at 300 ms, the silent server makes SendScoreRequest give up quickly.
// WyslijDaneNaSerwer returns 0 for a refused host just as it does on success, so only
// SendScoreRequest's false shows the refusal.
TEST(OnlineScore, GivesUpOnASilentServerAndRefusesBadHosts) {
  LoopbackServer server(false);
  scoreRequestTimeoutMs = 300;
  TProfile p = ClassicPlayer(1, 2);
  EXPECT_FALSE(SendScoreRequest(server.Host(), ScoreRequestPath(p, 2)));
  EXPECT_EQ(p.WyslijDaneNaSerwer("bad host/x", 1), 0);
  EXPECT_FALSE(SendScoreRequest("bad host/x", "/"));
  RemakeGameObject(scoreRequestTimeoutMs);  // back to the default
}
