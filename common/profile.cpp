#include "common/profile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/standings.h"
#include "common/homedir.h"
#include "common/save_lines.h"
#include "common/save_ranges.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

const char* const kNameKey = "nazwaGracza";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A float as the file writes it; not-a-number and infinity read back as nothing useful, so 0.
std::string FiniteText(float value) { return FloatToText(std::isfinite(value) ? value : 0.0f); }

// A standings line "klasyfikacja=" + name + "=" + extra + "=" + points. The numbers are the
// last two items, so an "=" in the name cannot move them; a short line fills what it has.
void ReadStandingsLine(const std::string& line, TZawodnik& z) {
  std::vector<std::string> items = Explode(line);
  if (items.size() < 4) items.resize(4);
  const size_t n = items.size();
  z.name = items[1];
  for (size_t i = 2; i + 2 < n; ++i) z.name += "=" + items[i];
  z.extra = TextToInt(items[n - 2]);
  z.points = SavedStandingsPoints(TextToInt(items[n - 1]));
}

// The player's own line among the file's standings lines (the first kSlots of them, as the
// load reads them) takes his new name and the mark; the others stay as they are.
void RenameStandingsEntry(std::vector<std::string>& lines, const std::string& oldName,
                          const std::string& newName) {
  std::array<TZawodnik, TKlasyfikacja::kSlots> entries;
  std::array<std::string*, TKlasyfikacja::kSlots> entryLines{};
  size_t read = 0;
  for (std::string& line : lines) {
    if (read == entries.size()) break;
    if (FirstString(line, "=") != "klasyfikacja") continue;
    ReadStandingsLine(line, entries[read]);
    entryLines[read++] = &line;
  }
  const int i = PlayerEntry(entries, oldName);
  if (i == 0 || entryLines[static_cast<size_t>(i)] == nullptr) return;
  const TZawodnik& z = entries[static_cast<size_t>(i)];
  *entryLines[static_cast<size_t>(i)] = "klasyfikacja=" + newName + "=" +
                                        IntToText(TKlasyfikacja::kPlayerMark) + "=" +
                                        IntToText(z.points);
}

// The value of the file's first name line; false when there is none or the file cannot be
// opened. Reading stops at that line, which leads every file the game writes.
bool ReadNameLine(const std::string& path, std::string& name) {
  bool found = false;
  ForEachScrambledLine(path, [&](const std::string& line) {
    found = FirstString(line, "=") == kNameKey;
    if (found) name = SecondString(line, "=");
    return !found;
  });
  return found;
}

// Int fields by file key, in the order of the file, each with what a read value becomes
// (none: the value as read, held where the saved game is continued).
struct IntField {
  const char* key;
  int TProfile::*field;
  int (*held)(int) = nullptr;
};

const IntField kIntFieldsHead[] = {
    {"klasycznyIloscPunktow", &TProfile::klasycznyIloscPunktow, SavedPoints},
    {"klasycznyIloscPunktowMax", &TProfile::klasycznyIloscPunktowMax, SavedPoints},
    {"klasycznyEtap", &TProfile::klasycznyEtap},
    {"klasycznyCzas", &TProfile::klasycznyCzas},
    {"klasycznyIloscZyc", &TProfile::klasycznyIloscZyc},
    {"klasycznyPoziom", &TProfile::klasycznyPoziom},
    {"karieraIloscZyc", &TProfile::karieraIloscZyc},
    {"karieraIloscPunktow", &TProfile::karieraIloscPunktow, SavedPoints},
    {"karieraIloscPunktowMax", &TProfile::karieraIloscPunktowMax, SavedPoints},
    {"karieraEtap", &TProfile::karieraEtap},
    {"karieraCzas", &TProfile::karieraCzas},
    {"karieraPoziom", &TProfile::karieraPoziom},
    {"karieraOstatniPodetap", &TProfile::karieraOstatniPodetap},
    {"karieraIloscZycNaStarcie", &TProfile::karieraIloscZycNaStarcie},
};

const IntField kIntFieldsTail[] = {
    {"kasa", &TProfile::kasa, SavedPoints},
    {"instrukcja", &TProfile::instrukcja},
    {"iloscOdznak", &TProfile::iloscOdznak},
    {"kurnikLocalPoints", &TProfile::kurnikLocalPoints, SavedPoints},
    {"mgPunktowMax", &TProfile::mgPunktowMax, SavedPoints},
};

const IntField kIntFieldsUpgrades[] = {
    {"szczescie", &TProfile::szczescie},
    {"pasza", &TProfile::pasza},
    {"extraTime", &TProfile::extraTime},
};

// The Int field of a key takes the value read, held to its range; false for another key.
bool ReadIntField(TProfile& p, const std::string& key, int value) {
  for (std::span<const IntField> fields :
       {std::span<const IntField>(kIntFieldsHead), std::span<const IntField>(kIntFieldsUpgrades),
        std::span<const IntField>(kIntFieldsTail)})
    for (const IntField& f : fields)
      if (key == f.key) {
        p.*f.field = f.held ? f.held(value) : value;
        return true;
      }
  return false;
}

// "kury0".."kury3" (hen ids, held when the career is continued) and "kuryP0".."kuryP3" (chick
// flags, 0 or 1) take the value read; false for another key.
bool ReadPerchField(TProfile& p, const std::string& key, int value) {
  auto match = [&](const std::string& prefix, std::array<int, 4>& arr) -> int* {
    if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0)
      return nullptr;
    char d = key.back();
    return d >= '0' && d <= '3' ? &arr[static_cast<size_t>(d - '0')] : nullptr;
  };
  if (int* flag = match("kuryP", p.kuryP)) {
    *flag = SavedFlag(value);
  } else if (int* hen = match("kury", p.kury)) {
    *hen = value;
  } else {
    return false;
  }
  return true;
}

// The names the game gives the players' files: "profil" + 1..maxFiles + ".dat".
bool IsPlayerFileName(const std::string& name, int maxFiles) {
  for (int n = 1; n <= maxFiles; ++n)
    if (name == PlayerFileName(n)) return true;
  return false;
}

// The most lines a player's file has: the fixed lines, one for each shelf place of the coop
// offer and the standings.
constexpr size_t kMaxProfileLines = 35 + kShopShelfPlaces + TKlasyfikacja::kSlots;

}  // namespace

std::string PlayerFileName(int n) { return "profil" + IntToText(n) + ".dat"; }

bool IsValidPlayerName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxPlayerNameLength &&
         std::all_of(name.begin(), name.end(), IsLetter);
}

bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      size_t ie = i, je = j;
      while (ie < a.size() && IsDigit(a[ie])) ++ie;
      while (je < b.size() && IsDigit(b[je])) ++je;
      // Compare by value: skip leading zeros, then longer is larger, then digit by digit.
      size_t iz = i, jz = j;
      while (iz + 1 < ie && a[iz] == '0') ++iz;
      while (jz + 1 < je && b[jz] == '0') ++jz;
      if (ie - iz != je - jz) return ie - iz < je - jz;
      int cmp = a.compare(iz, ie - iz, b, jz, je - jz);
      if (cmp != 0) return cmp < 0;
      if (ie - i != je - j) return ie - i < je - j;  // fewer leading zeros first
      i = ie;
      j = je;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

std::shared_ptr<TProfile> TProfile::Konstruktor(const std::string& subFolder) {
  auto p = std::make_shared<TProfile>();
  p->folder = PerUserPath(subFolder + "/");
  p->zawartoscKurnika.clear();
  p->loaded = 0;
  p->maxFiles = kMaxPlayerFiles;
  return p;
}

std::vector<std::string> TProfile::ListFolder() const {
  std::vector<std::string> names;
  DirPtr dir = ReadDir(folder);
  if (!dir) return names;
  for (std::string name = NextFile(dir); !name.empty(); name = NextFile(dir))
    if (IsPlayerFileName(name, maxFiles)) names.push_back(name);
  CloseDir(dir);
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

std::string TProfile::ZnajdzProfil(const std::string& name) {
  for (const std::string& entry : ListFolder()) {
    std::string stored;
    if (ReadNameLine(folder + entry, stored) && stored == name) return entry;
  }
  return std::string();
}

std::string TProfile::NastepnaDostepnaNazwaPliku() {
  if (folder.empty()) return std::string();
  for (int n = 1; n <= maxFiles; ++n) {
    std::string candidate = PlayerFileName(n);
    if (!NameTaken(folder + candidate)) return candidate;
  }
  return std::string();
}

int TProfile::PobierzListeGraczy() {
  playerNames.clear();
  for (const std::string& entry : ListFolder()) {
    std::string stored;
    if (ReadNameLine(folder + entry, stored)) playerNames.push_back(stored);
  }
  return 0;
}

int TProfile::StworzNowyProfil(const std::string& name) {
  if (!IsValidPlayerName(name)) return 0;
  std::string free = NastepnaDostepnaNazwaPliku();
  if (free.empty()) return 0;
  if (!ZnajdzProfil(name).empty()) return 0;
  fileName = free;
  nazwaGracza = name;
  loaded = 1;
  klasycznyPoziom = 1;
  klasycznyIloscPunktow = 0;
  klasycznyIloscPunktowMax = 0;
  klasycznyEtap = 0;
  klasycznyCzas = 0;
  klasycznyIloscZyc = -1;
  karieraPoziom = 1;
  karieraIloscPunktow = 0;
  karieraIloscPunktowMax = 0;
  karieraEtap = 0;
  karieraCzas = 0;
  karieraIloscZyc = -1;
  karieraOstatniPodetap = kStageMap;
  karieraIloscZycNaStarcie = -1;
  kury = {3, 6, 12, 9};
  kuryP = {1, 1, 1, 1};
  extraTime = 0;
  wspomaganie = 0.0f;
  szczescie = 0;
  sila = 0.0f;
  pasza = 0;
  iloscOdznak = 0;
  kurnikLocalPoints = 0;
  kasa = 0;
  mgPunktowMax = 0;
  instrukcja = 1;
  return 1;
}

int TProfile::WczytajProfil(const std::string& name) {
  std::string found = ZnajdzProfil(name);
  if (found.empty()) return 0;

  // Every field starts from its default, so that nothing of the previous player is kept
  // where this file lacks a line.
  TProfile read;
  read.folder = folder;
  read.maxFiles = maxFiles;
  read.fileName = found;
  std::vector<std::string> standingsLines;
  bool named = false;
  const bool opened = ForEachScrambledLine(folder + found, [&](const std::string& line) {
    const std::string key = FirstString(line, "=");
    const std::string value = SecondString(line, "=");
    if (key == kNameKey) {
      // The first name line is the one the player was found by.
      if (!named) read.nazwaGracza = value;
      named = true;
    } else if (key == "wersjaGry") {
      read.wersjaGry = value;
    } else if (key == "dataZapisu") {
      read.dataZapisu = value;
    } else if (key == "wspomaganie") {
      read.wspomaganie = TextToFloat(value);
    } else if (key == "sila") {
      read.sila = TextToFloat(value);
    } else if (ReadPerchField(read, key, TextToInt(value)) ||
               ReadIntField(read, key, TextToInt(value))) {
      // a number field took its value
    } else if (key == "zawartoscKurnika") {
      if (read.zawartoscKurnika.size() < static_cast<size_t>(kShopShelfPlaces))
        read.zawartoscKurnika.push_back(value);
    } else if (key == "klasyfikacja") {
      if (standingsLines.size() < static_cast<size_t>(TKlasyfikacja::kSlots))
        standingsLines.push_back(line);
    }
    return true;
  });
  if (!opened) return 0;
  read.playerNames.swap(playerNames);
  *this = std::move(read);
  if (klasyfikacja) {
    klasyfikacja->wyzeruj();
    for (size_t i = 0; i < standingsLines.size(); ++i)
      ReadStandingsLine(standingsLines[i], klasyfikacja->standings[i]);
  }
  // The lines hold no position: the player's own entry is found by its mark or his name.
  if (klasyfikacja) klasyfikacja->FindPlayer(nazwaGracza);
  loaded = 1;
  return 1;
}

std::vector<std::string> ProfileFileLines(const TProfile& p, const std::string& date) {
  std::vector<std::string> lines;
  lines.push_back(std::string(kNameKey) + "=" + p.nazwaGracza);
  lines.push_back("wersjaGry=1");
  lines.push_back("dataZapisu=" + date);
  for (const auto& f : kIntFieldsHead)
    lines.push_back(std::string(f.key) + "=" + IntToText(p.*f.field));
  for (int i = 0; i < 4; ++i)
    lines.push_back("kuryP" + IntToText(i) + "=" + IntToText(p.kuryP[static_cast<size_t>(i)]));
  for (int i = 0; i < 4; ++i)
    lines.push_back("kury" + IntToText(i) + "=" + IntToText(p.kury[static_cast<size_t>(i)]));
  lines.push_back("szczescie=" + IntToText(p.szczescie));
  lines.push_back("wspomaganie=" + FiniteText(p.wspomaganie));
  lines.push_back("pasza=" + IntToText(p.pasza));
  lines.push_back("extraTime=" + IntToText(p.extraTime));
  lines.push_back("sila=" + FiniteText(p.sila));
  for (const auto& f : kIntFieldsTail)
    lines.push_back(std::string(f.key) + "=" + IntToText(p.*f.field));
  for (const std::string& entry : p.zawartoscKurnika) lines.push_back("zawartoscKurnika=" + entry);
  if (klasyfikacja)
    for (const TZawodnik& z : klasyfikacja->standings)
      lines.push_back("klasyfikacja=" + z.name + "=" + IntToText(z.extra) + "=" +
                      IntToText(z.points));
  return lines;
}

int TProfile::ZapiszProfil() {
  if (loaded == 0) return 0;
  if (folder.empty() || fileName.empty()) return 0;
  return WriteScrambledLines(folder + fileName, ProfileFileLines(*this, CurrentDate())) ? 1 : 0;
}

int TProfile::UsunProfil(const std::string& name) {
  std::string found = ZnajdzProfil(name);
  if (!found.empty()) DeleteFile(folder + found);
  return 0;
}

int TProfile::ZmienNazwe(const std::string& oldName, const std::string& newName) {
  if (!IsValidPlayerName(newName)) return 0;
  std::string found = ZnajdzProfil(oldName);
  if (found.empty()) return 0;
  const std::string path = folder + found;
  std::vector<std::string> lines;
  if (!ReadScrambledLines(path, lines, kMaxProfileLines)) return 0;
  // The first name line is the one the search went by; every other line stays as it is.
  auto name = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return FirstString(line, "=") == kNameKey;
  });
  if (name == lines.end()) return 0;
  *name = std::string(kNameKey) + "=" + newName;
  RenameStandingsEntry(lines, oldName, newName);
  return WriteScrambledLines(path, lines) ? 1 : 0;
}
