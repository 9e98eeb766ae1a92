// The active player's record and the player files "profil1.dat" .. "profil10.dat".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// The career's stages, in the order a season's level runs them. The career saves the stage it
// has just run into karieraOstatniPodetap, and Continue runs that stage again, then the rest;
// a new career runs every stage from kStageAll.
inline constexpr int kStageOpeningLevel = -1;  // levels 0 and 1, before the first map
inline constexpr int kStageAll = 0;            // a new career (never saved)
inline constexpr int kStageMap = 1;
inline constexpr int kStageLevel = 2;
inline constexpr int kStageMiniGame = 3;
inline constexpr int kStageShop = 4;

// Places on the shop's shelf (career/shop.h); a profile keeps as many coop entries at most.
inline constexpr int kShopShelfPlaces = 8;

// The players' files a profile's folder holds at most.
inline constexpr int kMaxPlayerFiles = 10;
// The name of the nth player's file: "profil" + n + ".dat".
std::string PlayerFileName(int n);

class TProfile {
 public:
  virtual ~TProfile() = default;

  // A profile whose folder is HomeDir() + "/orvanti/quillomar/" + subFolder + "/" (the folder
  // is "" without a home folder: then no player can be found, created on disk or saved).
  static std::shared_ptr<TProfile> Konstruktor(const std::string& subFolder);

  // A new player in memory (nothing written): 1, or 0 when the name is not a valid player
  // name, all ten file names are taken or a file already holds the name.
  virtual int StworzNowyProfil(const std::string& name);
  // Reads the player's file into this object: 1, or 0 (nothing changed) when no file holds
  // the name. Every field the file lacks gets its default, as do the game-wide standings
  // when there are any (without them the standings lines are skipped); then the standings'
  // playerIndex finds the player's own entry. The first name line names the player; scores,
  // cash, level points, chick flags and standings points are held to their ranges
  // (common/save_ranges.h), and no more coop entries are kept than the shop has places.
  virtual int WczytajProfil(const std::string& name);
  // Rewrites the active player's file (atomically): 1 written, 0 nothing loaded or failed
  // (said on standard error). Without game-wide standings no standings lines are written.
  virtual int ZapiszProfil();
  // The file name holding the player, or "".
  virtual std::string ZnajdzProfil(const std::string& name);
  // The first of "profil1.dat" .. "profil10.dat" that nothing in the folder is called (a link
  // that leads nowhere holds its name), or "".
  virtual std::string NastepnaDostepnaNazwaPliku();
  // Fills playerNames from the folder, in natural file-name order. Always 0.
  virtual int PobierzListeGraczy();
  // Deletes the player's file when there is one. Always 0.
  virtual int UsunProfil(const std::string& name);
  // Rewrites the player's file with its first name line and his own standings line holding the
  // new name, every other line kept byte for byte (as many lines as a player's file has at
  // most): 1 done, 0 not (also for a new name that is not a valid player name).
  virtual int ZmienNazwe(const std::string& oldName, const std::string& newName);
  // Sends the classic (tryb 1) or career (tryb 2) result to a score service. Always 0.
  virtual int WyslijDaneNaSerwer(const std::string& host, int tryb);

  // The players' files in the folder ("profil1.dat" .. "profil" + maxFiles + ".dat"), in
  // natural order of their names; no other entry is ever opened as a player's file.
  std::vector<std::string> ListFolder() const;

  int loaded = 0;
  std::string folder;
  int maxFiles = 0;
  std::string nazwaGracza;
  std::string fileName;
  int klasycznyPoziom = 0;
  int klasycznyIloscPunktow = 0;
  int klasycznyIloscPunktowMax = 0;
  int klasycznyEtap = 0;
  int klasycznyCzas = 0;
  int klasycznyIloscZyc = 0;
  int karieraPoziom = 0;
  int karieraIloscPunktow = 0;
  int karieraIloscPunktowMax = 0;
  int karieraEtap = 0;
  int karieraCzas = 0;
  int karieraIloscZyc = 0;
  // The career stage to resume at, kStageOpeningLevel .. kStageShop.
  int karieraOstatniPodetap = 0;
  int karieraIloscZycNaStarcie = 0;
  std::array<int, 4> kury{};
  std::array<int, 4> kuryP{};
  int extraTime = 0;
  float wspomaganie = 0.0f;
  int szczescie = 0;
  float sila = 0.0f;
  int pasza = 0;
  std::vector<std::string> zawartoscKurnika;
  int iloscOdznak = 0;
  int kurnikLocalPoints = 0;
  int kasa = 0;
  std::string wersjaGry;
  std::string dataZapisu;
  std::vector<std::string> playerNames;
  int mgPunktowMax = 0;
  int instrukcja = 0;
};

// The plain (unscrambled) lines of the active player's file, in the order they are written.
std::vector<std::string> ProfileFileLines(const TProfile& p, const std::string& date);

// The longest name the name box takes.
constexpr size_t kMaxPlayerNameLength = 10;
// What the name box takes: 1 to kMaxPlayerNameLength letters A-Z and a-z. Only such names are
// created or given on renaming, so that every player file can be found again by its name.
bool IsValidPlayerName(const std::string& name);

// Natural order of file names: digit runs compare by value ("profil2" before "profil10").
bool NaturalLess(const std::string& a, const std::string& b);

// The active player's profile (gracz: player); its name is the last player remembered.
extern std::shared_ptr<TProfile> profile;
