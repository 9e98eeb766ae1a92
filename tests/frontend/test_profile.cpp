/*
 * Tests player profiles in a temporary data folder. StworzNowyProfil takes the lowest free name
 * profil1.dat..profil10.dat, and ZapiszProfil writes a scrambled file: 35 fixed key=value lines,
 * the coop list, then one line per standings slot from the global klasyfikacja. WczytajProfil
 * finds a file by its first name line, resets the player and the standings, and applies each
 * recognised key, holding numbers to their ranges. ZmienNazwe rewrites only the name line and the
 * player's own standings line. Saves go through an atomic write that keeps the old file and no
 * temporary file on failure, and they write through symlinks.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "career/shop.h"
#include "common/standings.h"
#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/profile.h"
#include "common/save_lines.h"
#include "common/save_ranges.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/testing.h"
#include "temp_home.h"

namespace {

class ProfileFiles : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // Every profile file these tests create or read must go into the temporary data folder, which
    // this assertion confirms before the test runs.
    ASSERT_EQ(profile->folder, data);
  }
  // Creates and saves a player with a fresh profile object, as the panel does.
  void MakePlayer(const std::string& name) {
    // A separate object does the creating and saving, so the file is written without going through
    // the shared profile's own create and save.
    auto p = TProfile::Konstruktor("data");
    ASSERT_EQ(p->StworzNowyProfil(name), 1) << name;
    ASSERT_EQ(p->ZapiszProfil(), 1);
  }
  // Sets every saved field to a value unlike its default.
  static void FillEveryField(TProfile& p) {
    p.klasycznyPoziom = 2;
    p.klasycznyIloscPunktow = 1234;
    p.klasycznyIloscPunktowMax = 5678;
    p.klasycznyEtap = 7;
    p.klasycznyCzas = 99;
    p.klasycznyIloscZyc = 2;
    p.karieraPoziom = 0;
    p.karieraIloscPunktow = 43210;
    p.karieraIloscPunktowMax = 50000;
    p.karieraEtap = 41;
    p.karieraCzas = 37;
    p.karieraIloscZyc = 3;
    // kStageShop, the largest point values and negative points make each saved field differ from
    // what loading would produce by default, so a missing line would show as a mismatch.
    p.karieraOstatniPodetap = kStageShop;
    p.karieraIloscZycNaStarcie = 5;
    p.kury = {1, 2, 14, 20};
    p.kuryP = {0, 1, 0, 1};
    p.extraTime = 45;
    p.wspomaganie = 0.2f;
    p.szczescie = 3;
    p.sila = 1.25f;
    p.pasza = 2;
    p.zawartoscKurnika = {"3", "17", "8"};
    p.iloscOdznak = 6;
    // Both ends of the points range are used, so the round trip also shows that the limits
    // themselves survive the clamp applied on loading.
    p.kurnikLocalPoints = -kMaxPoints;
    p.kasa = kMaxPoints;
    p.mgPunktowMax = 880;
    p.instrukcja = 0;
  }
};

// Compares every field the file carries except wersjaGry and dataZapisu, which the save sets by
// itself and which the tests check against fixed values.
void ExpectSameSavedFields(const TProfile& a, const TProfile& b) {
  EXPECT_EQ(a.nazwaGracza, b.nazwaGracza);
  EXPECT_EQ(a.klasycznyPoziom, b.klasycznyPoziom);
  EXPECT_EQ(a.klasycznyIloscPunktow, b.klasycznyIloscPunktow);
  EXPECT_EQ(a.klasycznyIloscPunktowMax, b.klasycznyIloscPunktowMax);
  EXPECT_EQ(a.klasycznyEtap, b.klasycznyEtap);
  EXPECT_EQ(a.klasycznyCzas, b.klasycznyCzas);
  EXPECT_EQ(a.klasycznyIloscZyc, b.klasycznyIloscZyc);
  EXPECT_EQ(a.karieraPoziom, b.karieraPoziom);
  EXPECT_EQ(a.karieraIloscPunktow, b.karieraIloscPunktow);
  EXPECT_EQ(a.karieraIloscPunktowMax, b.karieraIloscPunktowMax);
  EXPECT_EQ(a.karieraEtap, b.karieraEtap);
  EXPECT_EQ(a.karieraCzas, b.karieraCzas);
  EXPECT_EQ(a.karieraIloscZyc, b.karieraIloscZyc);
  EXPECT_EQ(a.karieraOstatniPodetap, b.karieraOstatniPodetap);
  EXPECT_EQ(a.karieraIloscZycNaStarcie, b.karieraIloscZycNaStarcie);
  EXPECT_EQ(a.kury, b.kury);
  EXPECT_EQ(a.kuryP, b.kuryP);
  EXPECT_EQ(a.extraTime, b.extraTime);
  EXPECT_EQ(a.wspomaganie, b.wspomaganie);  // the same single-precision value
  EXPECT_EQ(a.szczescie, b.szczescie);
  EXPECT_EQ(a.sila, b.sila);
  EXPECT_EQ(a.pasza, b.pasza);
  EXPECT_EQ(a.zawartoscKurnika, b.zawartoscKurnika);
  EXPECT_EQ(a.iloscOdznak, b.iloscOdznak);
  EXPECT_EQ(a.kurnikLocalPoints, b.kurnikLocalPoints);
  EXPECT_EQ(a.kasa, b.kasa);
  EXPECT_EQ(a.mgPunktowMax, b.mgPunktowMax);
  EXPECT_EQ(a.instrukcja, b.instrukcja);
}

}  // namespace

// These are the starting values of a new profile; changing them changes every new player's first
// save. In an empty folder the lowest free name, profil1.dat, is taken.
TEST_F(ProfileFiles, NewPlayerTakesTheNewProfileValues) {
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  EXPECT_EQ(profile->loaded, 1);
  EXPECT_EQ(profile->fileName, "profil1.dat");
  EXPECT_EQ(profile->klasycznyPoziom, 1);
  EXPECT_EQ(profile->klasycznyIloscZyc, -1);
  EXPECT_EQ(profile->karieraIloscZyc, -1);
  EXPECT_EQ(profile->karieraOstatniPodetap, 1);
  EXPECT_EQ(profile->karieraIloscZycNaStarcie, -1);
  EXPECT_EQ(profile->kury, (std::array<int, 4>{3, 6, 12, 9}));
  EXPECT_EQ(profile->kuryP, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(profile->instrukcja, 1);
  EXPECT_FALSE(Exists("profil1.dat"));  // nothing written until saved
}

TEST_F(ProfileFiles, EveryFieldSavedAndReadBackEqual) {
  ASSERT_EQ(profile->StworzNowyProfil("Bartosz"), 1);
  FillEveryField(*profile);
  // Standings are saved in the player's file, so changes in three slots must come back after
  // wyzeruj clears them and the file is loaded again.
  klasyfikacja->standings[0].extra = 9;
  klasyfikacja->standings[5].points = 120;
  klasyfikacja->standings[20].name = "Bartosz";
  ASSERT_EQ(profile->ZapiszProfil(), 1);

  const TKlasyfikacja saved = *klasyfikacja;
  klasyfikacja->wyzeruj();
  auto back = TProfile::Konstruktor("data");
  ASSERT_EQ(back->WczytajProfil("Bartosz"), 1);
  EXPECT_EQ(back->loaded, 1);
  EXPECT_EQ(back->fileName, "profil1.dat");
  EXPECT_EQ(back->wersjaGry, "1");
  EXPECT_EQ(back->dataZapisu, CurrentDate());
  ExpectSameSavedFields(*profile, *back);
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(klasyfikacja->standings[i].name, saved.standings[i].name);
    EXPECT_EQ(klasyfikacja->standings[i].extra, saved.standings[i].extra);
    EXPECT_EQ(klasyfikacja->standings[i].points, saved.standings[i].points);
  }
}

TEST_F(ProfileFiles, FileDecodesToExactlyTheDocumentedLines) {
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  profile->wspomaganie = 0.2f;
  profile->sila = 1.25f;
  profile->kasa = 250;
  profile->zawartoscKurnika = {"4", "11"};
  klasyfikacja->standings[3].points = 40;
  ASSERT_EQ(profile->ZapiszProfil(), 1);

  // Floats are printed with nine significant digits and trailing zeros kept: 0.2f gives
  // 0.200000003 and 1.25f gives 1.25000000. Each standings line reads name=extra=points.
  std::vector<std::string> want = {"nazwaGracza=Ola",
                                   "wersjaGry=1",
                                   "dataZapisu=" + CurrentDate(),
                                   "klasycznyIloscPunktow=0",
                                   "klasycznyIloscPunktowMax=0",
                                   "klasycznyEtap=0",
                                   "klasycznyCzas=0",
                                   "klasycznyIloscZyc=-1",
                                   "klasycznyPoziom=1",
                                   "karieraIloscZyc=-1",
                                   "karieraIloscPunktow=0",
                                   "karieraIloscPunktowMax=0",
                                   "karieraEtap=0",
                                   "karieraCzas=0",
                                   "karieraPoziom=1",
                                   "karieraOstatniPodetap=1",
                                   "karieraIloscZycNaStarcie=-1",
                                   "kuryP0=1",
                                   "kuryP1=1",
                                   "kuryP2=1",
                                   "kuryP3=1",
                                   "kury0=3",
                                   "kury1=6",
                                   "kury2=12",
                                   "kury3=9",
                                   "szczescie=0",
                                   "wspomaganie=0.200000003",
                                   "pasza=0",
                                   "extraTime=0",
                                   "sila=1.25000000",
                                   "kasa=250",
                                   "instrukcja=1",
                                   "iloscOdznak=0",
                                   "kurnikLocalPoints=0",
                                   "mgPunktowMax=0",
                                   "zawartoscKurnika=4",
                                   "zawartoscKurnika=11"};
  for (int i = 0; i < 22; ++i)
    want.push_back("klasyfikacja=" + RivalName(i) + "=0=" + (i == 3 ? "40" : "0"));
  EXPECT_EQ(DecodeScrambledFile(Get("profil1.dat")), want);

  // No coop list: no coop line; zero floats as printed with all digits.
  profile->zawartoscKurnika.clear();
  profile->sila = 0.0f;
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  auto lines = DecodeScrambledFile(Get("profil1.dat"));
  // With no coop lines and standings present, the file has 35 fixed lines plus 22 standings lines,
  // and sila is the 30th line, index 29.
  EXPECT_EQ(lines.size(), 35u + 22u);
  EXPECT_EQ(lines[29], "sila=0.00000000");
}

TEST_F(ProfileFiles, EleventhPlayerCannotBeCreated) {
  // Names are built from letters, Pb to Pk, because names with digits are refused. Ten saved
  // players fill every file name.
  for (int i = 1; i <= 10; ++i) MakePlayer("P" + std::string(1, static_cast<char>('a' + i)));
  EXPECT_TRUE(Exists("profil10.dat"));
  EXPECT_EQ(profile->NastepnaDostepnaNazwaPliku(), "");
  profile->nazwaGracza = "Before";
  // With no free file name, creation fails and leaves the name as it was and loaded at 0.
  EXPECT_EQ(profile->StworzNowyProfil("Eleven"), 0);
  EXPECT_EQ(profile->nazwaGracza, "Before");
  EXPECT_EQ(profile->loaded, 0);
}

TEST_F(ProfileFiles, LowestFreeFileNameIsReused) {
  for (const char* n : {"Ala", "Ela", "Ola", "Ula", "Iza"}) MakePlayer(n);
  EXPECT_EQ(profile->ZnajdzProfil("Ola"), "profil3.dat");
  // Deleting frees profil3.dat, which is then taken again as the lowest free name. Jola is never
  // saved, so a folder can take that name next: with 1, 2, 4 and 5 as files and 3 as a folder, the
  // next free name is profil6.dat.
  profile->UsunProfil("Ola");
  EXPECT_FALSE(Exists("profil3.dat"));
  EXPECT_EQ(profile->NastepnaDostepnaNazwaPliku(), "profil3.dat");
  ASSERT_EQ(profile->StworzNowyProfil("Jola"), 1);
  EXPECT_EQ(profile->fileName, "profil3.dat");
  // A folder of that name counts as taken too; deleting an unknown name deletes nothing.
  std::filesystem::create_directory(data + "profil3.dat");
  EXPECT_EQ(profile->NastepnaDostepnaNazwaPliku(), "profil6.dat");
  profile->UsunProfil("Nobody");
  EXPECT_TRUE(Exists("profil5.dat"));
}

// Names are matched with case counted, so "ola" is a different player from "Ola" and gets the next
// file.
TEST_F(ProfileFiles, DuplicateNamesAreRefusedButLetterCaseCounts) {
  MakePlayer("Ola");
  EXPECT_EQ(profile->StworzNowyProfil("Ola"), 0);
  EXPECT_EQ(profile->ZnajdzProfil("ola"), "");
  EXPECT_EQ(profile->ZnajdzProfil("OLA"), "");
  EXPECT_EQ(profile->StworzNowyProfil("ola"), 1);
  EXPECT_EQ(profile->fileName, "profil2.dat");
}

TEST_F(ProfileFiles, PlayerListFollowsNaturalFileNameOrder) {
  // Written in an order unlike the names, so that only sorting gives 1..10.
  for (int n : {10, 2, 7, 1, 9, 3, 5, 8, 4, 6})
    Put("profil" + std::to_string(n) + ".dat",
        ScrambleLines({"nazwaGracza=N" + std::to_string(n), "kasa=1"}));
  Put("hiscores.dat", ScrambleLines({"mg=null:0"}));
  Put("options.ini", "fullScreen=1\r\n");
  Put("jajo-duze.ini", "12\r\n14\r\n");
  std::filesystem::create_directory(data + "sub");
  profile->PobierzListeGraczy();
  std::vector<std::string> want;
  for (int n = 1; n <= 10; ++n) want.push_back("N" + std::to_string(n));
  EXPECT_EQ(profile->playerNames, want);
  EXPECT_TRUE(NaturalLess("profil2.dat", "profil10.dat"));
  EXPECT_FALSE(NaturalLess("profil10.dat", "profil2.dat"));
  EXPECT_TRUE(NaturalLess("a", "b"));
  EXPECT_FALSE(NaturalLess("x", "x"));
}

// The first nazwaGracza line decides the player even when it is not the file's first line. A save
// writes that name back as line one, and the later Second line is dropped.
TEST_F(ProfileFiles, OnlyTheFirstNameLineOfAFileCounts) {
  Put("profil1.dat", ScrambleLines({"kasa=5", "nazwaGracza=First", "nazwaGracza=Second"}));
  EXPECT_EQ(profile->ZnajdzProfil("First"), "profil1.dat");
  EXPECT_EQ(profile->ZnajdzProfil("Second"), "");
  profile->PobierzListeGraczy();
  EXPECT_EQ(profile->playerNames, std::vector<std::string>{"First"});
  // Loaded and saved back under the name it is listed by.
  ASSERT_EQ(profile->WczytajProfil("First"), 1);
  EXPECT_EQ(profile->nazwaGracza, "First");
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  EXPECT_EQ(DecodeScrambledFile(Get("profil1.dat"))[0], "nazwaGracza=First");
  EXPECT_EQ(profile->ZnajdzProfil("First"), "profil1.dat");
}

// Unknown keys and malformed keys (kuryP9, kury) are ignored, and a repeated key takes its last
// value (kasa 78). Keys missing from the file get load defaults, which are not a new player's
// values: kury is reset to zeros, not 3, 6, 12, 9.
TEST_F(ProfileFiles, ReorderedAndMissingKeys) {
  Put("profil2.dat", ScrambleLines({"kasa=77", "sila=2.0", "nazwaGracza=Zuza", "kury2=5",
                                    "unknown=1", "kasa=78", "kuryP9=4", "kury=3"}));
  profile->kasa = 1;
  profile->karieraEtap = 13;
  profile->kury = {9, 9, 9, 9};
  ASSERT_EQ(profile->WczytajProfil("Zuza"), 1);
  EXPECT_EQ(profile->fileName, "profil2.dat");
  EXPECT_EQ(profile->kasa, 78);
  EXPECT_EQ(profile->sila, 2.0f);
  EXPECT_EQ(profile->kury, (std::array<int, 4>{0, 0, 5, 0}));
  EXPECT_EQ(profile->karieraEtap, 0);  // missing key: the default

  Put("profil3.dat", ScrambleLines({"nazwaGracza=Kuba", "karieraEtap=4"}));
  ASSERT_EQ(profile->WczytajProfil("Kuba"), 1);
  EXPECT_EQ(profile->kasa, 0);  // nothing of the previous player stays
  EXPECT_EQ(profile->karieraEtap, 4);
}

// Only the first 22 standings lines fill slots, in file order.
TEST_F(ProfileFiles, TwentyFiveStandingsLinesFillTheFirstTwentyTwo) {
  std::vector<std::string> lines = {"nazwaGracza=Ala"};
  for (int i = 0; i < 25; ++i)
    lines.push_back("klasyfikacja=R" + std::to_string(i) + "=" + std::to_string(i % 3) + "=" +
                    std::to_string(100 + i));
  Put("profil1.dat", ScrambleLines(lines));
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(klasyfikacja->standings[i].name, "R" + std::to_string(i));
    EXPECT_EQ(klasyfikacja->standings[i].extra, i % 3);
    EXPECT_EQ(klasyfikacja->standings[i].points, 100 + i);
  }
  // Fewer lines leave the later records fresh; short lines fill what they have.
  klasyfikacja->standings[3].points = 99;
  klasyfikacja->playerIndex = 7;
  Put("profil1.dat", ScrambleLines({"nazwaGracza=Ala", "klasyfikacja=Solo", "klasyfikacja=Duo=4",
                                    "klasyfikacja=Trio=1=x"}));
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  EXPECT_EQ(klasyfikacja->standings[0].name, "Solo");
  EXPECT_EQ(klasyfikacja->standings[0].points, 0);
  EXPECT_EQ(klasyfikacja->standings[1].extra, 4);
  EXPECT_EQ(klasyfikacja->standings[2].points, 0);
  EXPECT_EQ(klasyfikacja->standings[3].name, RivalName(3));
  EXPECT_EQ(klasyfikacja->standings[3].points, 0);
  EXPECT_EQ(klasyfikacja->playerIndex, 2);  // "Trio" carries the mark
}

// Loading replaces the coop list rather than appending to it.
TEST_F(ProfileFiles, CoopListIsReplacedOnReadAndKeptForANewPlayer) {
  Put("profil1.dat",
      ScrambleLines({"nazwaGracza=Ala", "zawartoscKurnika=3", "zawartoscKurnika=8"}));
  profile->zawartoscKurnika = {"1"};
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  EXPECT_EQ(profile->zawartoscKurnika, (std::vector<std::string>{"3", "8"}));
  klasyfikacja->standings[4].points = 33;
  // A player created now keeps the coop list and standings in memory and saves them.
  ASSERT_EQ(profile->StworzNowyProfil("Ela"), 1);
  EXPECT_EQ(profile->zawartoscKurnika, (std::vector<std::string>{"3", "8"}));
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  auto lines = DecodeScrambledFile(Get("profil2.dat"));
  // The 35 fixed lines come first, so the two coop lines are indexes 35 and 36 and standings slot
  // 4 is index 37 + 4.
  EXPECT_EQ(lines[35], "zawartoscKurnika=3");
  EXPECT_EQ(lines[37 + 4], "klasyfikacja=" + RivalName(4) + "=0=33");
  // A file without coop lines leaves the list empty.
  Put("profil3.dat", ScrambleLines({"nazwaGracza=Ula"}));
  ASSERT_EQ(profile->WczytajProfil("Ula"), 1);
  EXPECT_TRUE(profile->zawartoscKurnika.empty());
}

TEST_F(ProfileFiles, RenameToLongerAndShorterNamesKeepsEveryOtherLine) {
  MakePlayer("Ola");
  MakePlayer("Basia");
  const std::string before = Get("profil1.dat");
  const auto beforeLines = DecodeScrambledFile(before);
  for (const char* newName : {"Aleksandra", "O", "Ola"}) {
    // The old name is the decoded first line after the 12 characters of "nazwaGracza=", so each
    // rename starts from whatever the previous step wrote.
    const std::string oldName = DecodeScrambledFile(Get("profil1.dat"))[0].substr(12);
    ASSERT_EQ(profile->ZmienNazwe(oldName, newName), 1) << newName;
    auto lines = DecodeScrambledFile(Get("profil1.dat"));
    ASSERT_EQ(lines.size(), beforeLines.size());
    EXPECT_EQ(lines[0], std::string("nazwaGracza=") + newName);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], beforeLines[i]);
    EXPECT_EQ(profile->ZnajdzProfil(newName), "profil1.dat");
  }
  EXPECT_EQ(Get("profil1.dat"), before);  // back to the first name: byte for byte the same
  EXPECT_EQ(profile->ZmienNazwe("Nobody", "X"), 0);
  EXPECT_EQ(profile->ZnajdzProfil("Basia"), "profil2.dat");
  EXPECT_FALSE(HasTempFiles());
}

// ZmienNazwe changes only the line that holds the player's name. The unscrambled line and the
// later second name line stay byte for byte as they were.
TEST_F(ProfileFiles, RenameChangesTheNameLineWhereverItIs) {
  // Lines the game would not write, one of them not scrambled at all: all kept as they are.
  const std::string tail = "kasa=5\r\n" + ScrambleLines({"nazwaGracza=Second", "sila=1"});
  Put("profil1.dat", ScrambleLines({"kasa=7", "nazwaGracza=Ola"}) + tail);
  ASSERT_EQ(profile->ZmienNazwe("Ola", "Ela"), 1);
  EXPECT_EQ(Get("profil1.dat"), ScrambleLines({"kasa=7", "nazwaGracza=Ela"}) + tail);
  EXPECT_EQ(profile->ZnajdzProfil("Ela"), "profil1.dat");
}

// Names must be 1 to 10 letters. The refused list covers empty text, 11 letters, space, a digit, a
// line break, high bytes, '=', ':' and NUL. A refused name changes neither the object nor the
// existing file.
TEST_F(ProfileFiles, OnlyNamesTheNameBoxTakesAreCreatedOrGiven) {
  const std::string refused[] = {"",      "Abcdefghijk", "a b", "ab1", "x\ny",
                                 "\x80x", "Ol\xc3\xa1",  "a=b", "a:b", std::string("a\0b", 3)};
  MakePlayer("Ola");
  const std::string before = Get("profil1.dat");
  for (const std::string& name : refused) {
    EXPECT_FALSE(IsValidPlayerName(name));
    EXPECT_EQ(profile->StworzNowyProfil(name), 0);
    EXPECT_EQ(profile->loaded, 0);
    EXPECT_EQ(profile->fileName, "");
    EXPECT_EQ(profile->ZmienNazwe("Ola", name), 0);
    EXPECT_EQ(Get("profil1.dat"), before);
  }
  for (const std::string name : {"Q", "Abcdefghij", "mIxEdCaSe"}) {
    EXPECT_TRUE(IsValidPlayerName(name));
    ASSERT_EQ(profile->StworzNowyProfil(name), 1) << name;
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    auto back = TProfile::Konstruktor("data");
    ASSERT_EQ(back->WczytajProfil(name), 1) << name;
    EXPECT_EQ(back->nazwaGracza, name);
  }
  ASSERT_EQ(profile->ZmienNazwe("Ola", "Zz"), 1);
  EXPECT_EQ(profile->ZnajdzProfil("Zz"), "profil1.dat");
}

// Loading Bea must return every saved field to a default TProfile's value except what her file
// sets. The standings must match a fresh TKlasyfikacja, including playerIndex.
TEST_F(ProfileFiles, LoadingAPlayerKeepsNothingOfThePreviousOne) {
  Put("profil1.dat", ScrambleLines({"nazwaGracza=Ala", "kasa=500", "karieraEtap=9", "sila=2.5",
                                    "zawartoscKurnika=4", "klasyfikacja=Ala=1=77"}));
  Put("profil2.dat", ScrambleLines({"nazwaGracza=Bea", "pasza=3"}));
  profile->PobierzListeGraczy();
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  ASSERT_EQ(profile->kasa, 500);
  ASSERT_EQ(klasyfikacja->standings[0].points, 77);
  klasyfikacja->playerIndex = 3;

  ASSERT_EQ(profile->WczytajProfil("Bea"), 1);
  EXPECT_EQ(profile->pasza, 3);
  // The expected profile is a default TProfile with only Bea's name and pasza set.
  ExpectSameSavedFields(*profile, [] {
    TProfile want;
    want.nazwaGracza = "Bea";
    want.pasza = 3;
    return want;
  }());
  const TKlasyfikacja fresh;
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(klasyfikacja->standings[i].name, fresh.standings[i].name);
    EXPECT_EQ(klasyfikacja->standings[i].extra, 0);
    EXPECT_EQ(klasyfikacja->standings[i].points, 0);
  }
  EXPECT_EQ(klasyfikacja->playerIndex, fresh.playerIndex);
  // What the object holds besides the player stays.
  EXPECT_EQ(profile->folder, data);
  EXPECT_EQ(profile->maxFiles, 10);
  EXPECT_EQ(profile->playerNames, (std::vector<std::string>{"Ala", "Bea"}));
  EXPECT_EQ(profile->fileName, "profil2.dat");
  // And the new player's file gets none of the previous player's values.
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  auto lines = DecodeScrambledFile(Get("profil2.dat"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "kasa=0"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "klasyfikacja=Ala=1=77"), lines.end());
}

// With klasyfikacja null, standings lines are skipped on loading. Saving then writes only the 35
// fixed lines, ending with mgPunktowMax.
TEST_F(ProfileFiles, WithoutStandingsTheirLinesAreSkipped) {
  Put("profil1.dat", ScrambleLines({"nazwaGracza=Ala", "klasyfikacja=R=1=2", "kasa=3"}));
  klasyfikacja.reset();
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  EXPECT_EQ(profile->kasa, 3);
  EXPECT_EQ(klasyfikacja, nullptr);
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  auto lines = DecodeScrambledFile(Get("profil1.dat"));
  EXPECT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines.back(), "mgPunktowMax=0");
}

// With three or more fields after the key, the last two are extra and points and everything before
// them is rejoined as the name. For example, "a=b==2=33" gives the name "a=b=". With fewer fields,
// they fill name and then extra, and a non-number reads as 0.
TEST_F(ProfileFiles, AnEqualsSignInAStandingsNameCannotMoveTheNumbers) {
  struct Case {
    const char* line;
    const char* name;
    int extra;
    int points;
  };
  const Case cases[] = {
      {"klasyfikacja=a=b=3=40", "a=b", 3, 40},   {"klasyfikacja=Kazik=0=120", "Kazik", 0, 120},
      {"klasyfikacja==1=2", "", 1, 2},           {"klasyfikacja=x==1=2", "x=", 1, 2},
      {"klasyfikacja=a=b=c=1=2", "a=b=c", 1, 2}, {"klasyfikacja=Solo", "Solo", 0, 0},
      {"klasyfikacja=Duo=4", "Duo", 4, 0},       {"klasyfikacja=Trio=1=x", "Trio", 1, 0},
  };
  for (const auto& c : cases) {
    Put("profil1.dat", ScrambleLines({"nazwaGracza=Ala", c.line}));
    ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
    const TZawodnik& z = klasyfikacja->standings[0];
    EXPECT_EQ(z.name, c.name) << c.line;
    EXPECT_EQ(z.extra, c.extra) << c.line;
    EXPECT_EQ(z.points, c.points) << c.line;
  }
  // Such a name survives a save and a load.
  klasyfikacja->standings[5] = TZawodnik{"a=b=", 2, 33};
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  klasyfikacja->wyzeruj();
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  EXPECT_EQ(klasyfikacja->standings[5].name, "a=b=");
  EXPECT_EQ(klasyfikacja->standings[5].extra, 2);
  EXPECT_EQ(klasyfikacja->standings[5].points, 33);
}

// NaN and both infinities are saved as 0.00000000 at the wspomaganie and sila positions, indexes
// 26 and 29.
TEST_F(ProfileFiles, FloatsThatAreNoNumberAreWrittenAsZero) {
  using Limits = std::numeric_limits<float>;
  const float cases[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()};
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  for (float v : cases) {
    profile->wspomaganie = v;
    profile->sila = v;
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    auto lines = DecodeScrambledFile(Get("profil1.dat"));
    EXPECT_EQ(lines[26], "wspomaganie=0.00000000");
    EXPECT_EQ(lines[29], "sila=0.00000000");
  }
}

// Without a loaded player, ZapiszProfil returns 0 and creates no file, and a failed load leaves
// loaded at 0.
TEST_F(ProfileFiles, SaveWritesNothingWhileNoPlayerIsLoaded) {
  EXPECT_EQ(profile->ZapiszProfil(), 0);
  EXPECT_EQ(profile->WczytajProfil("Nobody"), 0);
  EXPECT_EQ(profile->loaded, 0);
  EXPECT_FALSE(Exists("profil1.dat"));
}

TEST_F(ProfileFiles, WritingKilledHalfwayLeavesTheOldFileReadable) {
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  profile->kasa = 100;
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  const std::string old = Get("profil1.dat");

  profile->kasa = 999;
  // The write fails partway through, so the save returns 0 and prints the failure. The old bytes
  // must remain, with no temporary file, and a fresh object must still load kasa 100.
  FailWritesAfter(200);
  testing::internal::CaptureStderr();
  EXPECT_EQ(profile->ZapiszProfil(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            SaveFailure("profil1.dat", "No space left on device"));
  SetAtomicWriteHook(nullptr);
  EXPECT_EQ(Get("profil1.dat"), old);
  EXPECT_FALSE(HasTempFiles());
  auto back = TProfile::Konstruktor("data");
  ASSERT_EQ(back->WczytajProfil("Ola"), 1);
  EXPECT_EQ(back->kasa, 100);
}

// Saving a profile stored as a link writes into the link's target and keeps the link. After each
// save the target holds exactly one kasa line, and neither folder keeps a temporary file.
TEST_F(ProfileFiles, AProfileKeptAsALinkIsSavedIntoTheLinkedFile) {
  MakePlayer("Ola");
  const std::string away = root + "/away/ola.dat";
  std::filesystem::create_directories(root + "/away");
  std::filesystem::rename(data + "profil1.dat", away);
  std::filesystem::create_symlink(away, data + "profil1.dat");
  ASSERT_EQ(profile->WczytajProfil("Ola"), 1);
  for (int kasa : {100, 200}) {
    profile->kasa = kasa;
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(data + "profil1.dat"));
    std::ifstream in(away, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<std::string> lines = DecodeScrambledFile(bytes.str());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "kasa=" + std::to_string(kasa)), 1);
  }
  EXPECT_FALSE(HasTempFiles());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/away"), {}), 1);  // no temp
  auto back = TProfile::Konstruktor("data");
  ASSERT_EQ(back->WczytajProfil("Ola"), 1);
  EXPECT_EQ(back->kasa, 200);
}

// A player file kept as a link into a folder that is away (a drive not mounted) still holds its
// name: a new player gets the next one, is saved, and is found by the next start; the link stays.
TEST_F(ProfileFiles, ALinkThatLeadsNowhereKeepsItsNameFromANewPlayer) {
  const std::string away = root + "/away/ola.dat";
  std::filesystem::create_symlink(away, data + "profil1.dat");
  EXPECT_EQ(profile->NastepnaDostepnaNazwaPliku(), "profil2.dat");
  MakePlayer("Zoe");
  auto next = TProfile::Konstruktor("data");
  next->PobierzListeGraczy();
  EXPECT_EQ(next->playerNames, std::vector<std::string>{"Zoe"});
  ASSERT_EQ(next->WczytajProfil("Zoe"), 1);
  EXPECT_EQ(next->fileName, "profil2.dat");
  EXPECT_TRUE(std::filesystem::is_symlink(data + "profil1.dat"));
  EXPECT_EQ(std::filesystem::read_symlink(data + "profil1.dat"), away);
  // Saving Zoe did not create the folder the dangling link points to.
  EXPECT_FALSE(std::filesystem::exists(root + "/away"));
}

// Hidden .tmp copies are ignored for the player list, for the name search and for picking a free
// file name, even when they decode to a complete player.
TEST_F(ProfileFiles, AStaleTempFileIsNeverTakenForAPlayer) {
  MakePlayer("Ola");
  // What a crash in the middle of a save leaves: a complete-looking temporary copy.
  Put(".profil2.dat.tmp", ScrambleLines({"nazwaGracza=Ghost"}));
  Put(".profil1.dat.4242.0.tmp", ScrambleLines({"nazwaGracza=Ghost"}));
  profile->PobierzListeGraczy();
  EXPECT_EQ(profile->playerNames, std::vector<std::string>{"Ola"});
  EXPECT_EQ(profile->ZnajdzProfil("Ghost"), "");
  EXPECT_EQ(profile->NastepnaDostepnaNazwaPliku(), "profil2.dat");
}

TEST_F(ProfileFiles, DamagedFilesLoadWhatIsReadableWithoutACrash) {
  // A fixed seed makes the noise the same on every run.
  SeedRnd(5);
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise.push_back(static_cast<char>(Rand(0, 255)));
  const std::string good = ScrambleLines({"nazwaGracza=Ala", "kasa=42", "karieraEtap=9"});
  struct Case {
    std::string bytes;
    bool found;
    int kasa;
  };
  const Case cases[] = {
      {"", false, 7},
      {noise, false, 7},
      {good.substr(0, good.size() - 9), true, 42},                   // truncated in the last line
      {good + noise, true, 42},                                      // garbage after good lines
      {ScrambleLines({"nazwaGracza=Ala"}) + "kasa=5\r\n", true, 0},  // an unscrambled line
      {ScrambleLines({"nazwaGracza=Ala", "kasa=99999999999999999999"}), true, 0},
      {ScrambleLines({"nazwaGracza=Ala", "kasa=-12abc", "sila=x"}), true, -12},
  };
  // When no player is found, kasa keeps the 7 set before the load. Otherwise, lines that decode
  // are applied: an unscrambled line is ignored, an overflowing number gives 0, "-12abc" gives its
  // leading -12, and "sila=x" does not stop loading.
  for (const auto& c : cases) {
    Put("profil1.dat", c.bytes);
    profile->kasa = 7;
    EXPECT_EQ(profile->WczytajProfil("Ala"), c.found ? 1 : 0);
    EXPECT_EQ(profile->kasa, c.kasa);
    profile->PobierzListeGraczy();
  }
  // Noise in other files of the folder does not disturb the search.
  Put("profil1.dat", noise);
  Put("profil2.dat", good);
  EXPECT_EQ(profile->ZnajdzProfil("Ala"), "profil2.dat");
}

TEST_F(ProfileFiles, WithoutAHomeFolderNothingIsFoundOrSaved) {
  // Without a folder, every lookup and creation fails. Even with loaded and fileName forced,
  // ZapiszProfil returns 0.
  auto p = std::make_shared<TProfile>();  // folder "" as Konstruktor gives without a home
  p->maxFiles = 10;
  EXPECT_EQ(p->NastepnaDostepnaNazwaPliku(), "");
  EXPECT_EQ(p->StworzNowyProfil("Ala"), 0);
  EXPECT_EQ(p->ZnajdzProfil("Ala"), "");
  EXPECT_EQ(p->PobierzListeGraczy(), 0);
  EXPECT_TRUE(p->playerNames.empty());
  p->loaded = 1;
  p->fileName = "profil1.dat";
  EXPECT_EQ(p->ZapiszProfil(), 0);
}

namespace {

TEST_F(ProfileFiles, ThePlayersOwnStandingsEntryIsFoundAfterLoadingAndRenaming) {
  // Two seasons' updates put Ala low in the standings, below rivals of every name.
  auto update = [](int levelScore) {
    punkty->levelScore = levelScore;
    klasyfikacja->poZawodach(CompetitionPlace());
  };
  struct Case {
    const char* what;
    bool activeRename;      // renamed through the panel while he is the active player
    bool takesLeadersName;  // the new name is the leader's
    const char* newName;
  };
  const Case cases[] = {
      {"a plain round trip", false, false, nullptr},
      {"renamed while another player is active", false, false, "Ola"},
      {"renamed while active", true, false, "Ola"},
      {"takes the leader's name", false, true, nullptr},
      {"takes the leader's name while active", true, true, nullptr},
  };
  MakePlayer("Bea");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeedRnd(11);
    ASSERT_EQ(profile->StworzNowyProfil("Ala"), 1);
    klasyfikacja->wyzeruj();
    for (int levelScore : {1500, 800, 2600}) update(levelScore);
    const int at = klasyfikacja->playerIndex;
    ASSERT_GT(at, 1);
    const TZawodnik mine = klasyfikacja->standings[at];
    const TZawodnik leader = klasyfikacja->standings[1];
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    const std::string file = profile->fileName;
    // The new name is the leader's, the case's own name, or Ala unchanged for the plain round
    // trip.
    const std::string newName = c.takesLeadersName ? leader.name : c.newName ? c.newName : "Ala";

    // An active rename renames the file, the in-memory name and the standings entry, then saves.
    // The other renames happen while Bea is loaded, so only Ala's file changes.
    if (c.activeRename) {
      ASSERT_EQ(profile->ZmienNazwe("Ala", newName), 1);
      profile->nazwaGracza = newName;
      klasyfikacja->RenamePlayer("Ala", newName);
      EXPECT_EQ(klasyfikacja->standings[at].name, newName);
      ASSERT_EQ(profile->ZapiszProfil(), 1);
    } else if (newName != "Ala") {
      ASSERT_EQ(profile->WczytajProfil("Bea"), 1);
      ASSERT_EQ(profile->ZmienNazwe("Ala", newName), 1);
    }
    // Loading Bea replaces the standings with hers, marked at slot 20, so the next load must
    // locate Ala's entry from her own file.
    ASSERT_EQ(profile->WczytajProfil("Bea"), 1);
    EXPECT_EQ(klasyfikacja->playerIndex, 20);

    ASSERT_EQ(profile->WczytajProfil(newName), 1);
    EXPECT_EQ(profile->fileName, file);
    // The entry is found by its mark and not by its name, so even when Ala took the leader's name,
    // playerIndex returns to her slot and the leader keeps slot 1.
    EXPECT_EQ(klasyfikacja->playerIndex, at);
    EXPECT_EQ(klasyfikacja->standings[at].name, newName);
    EXPECT_EQ(klasyfikacja->standings[at].points, mine.points);
    EXPECT_EQ(klasyfikacja->standings[1].name, leader.name);
    EXPECT_EQ(klasyfikacja->standings[1].points, leader.points);
    // The next update credits and names the player's entry, not the leader's.
    SeedRnd(3);
    const int before = klasyfikacja->standings[at].points;
    punkty->levelScore = 12000;
    klasyfikacja->poZawodach(CompetitionPlace());
    const TZawodnik& now = klasyfikacja->standings[klasyfikacja->playerIndex];
    EXPECT_EQ(now.points, before + 40);
    EXPECT_EQ(now.name, newName);
    // Deleting the player frees Ala's name and file, so the next case starts as the first did.
    profile->UsunProfil(newName);
  }
}

// No standings line has extra 1 here, so loading finds the player by name in slot 13.
TEST_F(ProfileFiles, AFileWithoutThePlayersMarkFindsHimByName) {
  std::vector<std::string> lines = {"nazwaGracza=Ala"};
  for (int i = 0; i < 22; ++i)
    lines.push_back("klasyfikacja=" + std::string(i == 13 ? "Ala" : RivalName(i)) +
                    "=0=" + std::to_string(300 - i));
  Put("profil1.dat", ScrambleLines(lines));
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  EXPECT_EQ(klasyfikacja->playerIndex, 13);
  // Renamed, his line takes the new name and the mark; no other line changes.
  ASSERT_EQ(profile->ZmienNazwe("Ala", "Ola"), 1);
  auto after = DecodeScrambledFile(Get("profil1.dat"));
  ASSERT_EQ(after.size(), lines.size());
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(after[i], i == 14 ? "klasyfikacja=Ola=1=287" : lines[i]) << i;
}

}  // namespace

TEST_F(ProfileFiles, NumbersPlayTakesAreHeldToTheirRangesOnLoading) {
  const std::string intMin = std::to_string(std::numeric_limits<int>::min());
  const std::string intMax = std::to_string(std::numeric_limits<int>::max());
  const std::string top = std::to_string(kMaxPoints);
  const std::string bottom = std::to_string(-kMaxPoints);
  struct Case {
    std::string value;
    int points, flag, standings;
  };
  // Points are kept within the range and are no game's beyond it; standings points are held
  // to theirs; a chick flag is 1 for anything but 0.
  const Case cases[] = {
      {intMin, 0, 1, 0},
      {intMax, 0, 1, kMaxStandingsPoints},
      {"-5", -5, 1, 0},
      {"99999999999999999999", 0, 1, kMaxStandingsPoints},
      {"-99999999999999999999", 0, 1, 0},
      {top, kMaxPoints, 1, kMaxStandingsPoints},
      {bottom, -kMaxPoints, 1, 0},
      {std::to_string(kMaxPoints + 1), 0, 1, kMaxStandingsPoints},
      {"0", 0, 0, 0},
      {"1200", 1200, 1, 1200},
  };
  // Member pointers paired with their keys let one check cover each points field the file stores.
  int TProfile::*const pointFields[] = {&TProfile::klasycznyIloscPunktow,
                                        &TProfile::klasycznyIloscPunktowMax,
                                        &TProfile::karieraIloscPunktow,
                                        &TProfile::karieraIloscPunktowMax,
                                        &TProfile::kasa,
                                        &TProfile::kurnikLocalPoints,
                                        &TProfile::mgPunktowMax};
  const char* const pointKeys[] = {"klasycznyIloscPunktow",
                                   "klasycznyIloscPunktowMax",
                                   "karieraIloscPunktow",
                                   "karieraIloscPunktowMax",
                                   "kasa",
                                   "kurnikLocalPoints",
                                   "mgPunktowMax"};
  for (const Case& c : cases) {
    std::vector<std::string> lines = {"nazwaGracza=Ala"};
    for (const char* key : pointKeys) lines.push_back(std::string(key) + "=" + c.value);
    // Each chick flag line gets the same value; only "0" gives 0 and anything else reads as 1.
    for (int i = 0; i < 4; ++i) lines.push_back("kuryP" + std::to_string(i) + "=" + c.value);
    lines.push_back("klasyfikacja=Ala=1=" + c.value);
    Put("profil1.dat", ScrambleLines(lines));
    ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
    for (size_t i = 0; i < std::size(pointFields); ++i)
      EXPECT_EQ((*profile).*pointFields[i], c.points) << pointKeys[i] << "=" << c.value;
    EXPECT_EQ(profile->kuryP, (std::array<int, 4>{c.flag, c.flag, c.flag, c.flag})) << c.value;
    EXPECT_EQ(klasyfikacja->standings[0].points, c.standings) << c.value;
  }
}

// Only profil1.dat to profil10.dat, with no leading zero and nothing around the name, are opened.
// A Ghost name in any other file is neither listed, found nor loaded.
TEST_F(ProfileFiles, OnlyThePlayersFilesAreOpenedForTheList) {
  for (const char* other : {"profil0.dat", "profil11.dat", "profil01.dat", "profil1.dat.bak",
                            "xprofil2.dat", "hiscores.dat", "notes"})
    Put(other, ScrambleLines({"nazwaGracza=Ghost"}));
  Put("profil7.dat", ScrambleLines({"nazwaGracza=Ola"}));
  profile->PobierzListeGraczy();
  EXPECT_EQ(profile->playerNames, std::vector<std::string>{"Ola"});
  EXPECT_EQ(profile->ZnajdzProfil("Ghost"), "");
  EXPECT_EQ(profile->WczytajProfil("Ghost"), 0);
  EXPECT_EQ(profile->ZnajdzProfil("Ola"), "profil7.dat");
}

TEST_F(ProfileFiles, AFileLargerThanAnyTheGameWritesIsReadAsFarAsItFits) {
  // Good lines, then more junk lines than the file may hold.
  std::vector<std::string> lines = {"nazwaGracza=Ala", "kasa=42"};
  for (int i = 0; i < 30; ++i) lines.push_back("zawartoscKurnika=" + std::to_string(i));
  while (lines.size() < 20000) lines.push_back("junk=" + std::to_string(lines.size()));
  lines.push_back("kasa=7");
  const std::string big = ScrambleLines(lines);
  ASSERT_GT(big.size(), kMaxSaveFileBytes);
  Put("profil1.dat", big);
  // A name line past the part that is read is none.
  Put("profil2.dat", std::string(kMaxSaveFileBytes, '\0') + ScrambleLines({"nazwaGracza=Ola"}));
  profile->PobierzListeGraczy();
  EXPECT_EQ(profile->playerNames, std::vector<std::string>{"Ala"});
  ASSERT_EQ(profile->WczytajProfil("Ala"), 1);
  // The coop list stops at kShelfPlaces entries even though 30 lines are present.
  EXPECT_EQ(profile->kasa, 42);  // the last line lies beyond
  EXPECT_EQ(profile->zawartoscKurnika.size(), static_cast<size_t>(TSklep::kShelfPlaces));
  EXPECT_EQ(profile->zawartoscKurnika.front(), "0");
  EXPECT_EQ(profile->WczytajProfil("Ola"), 0);

  // Renaming keeps no more lines than a player's file has, and the player stays whole.
  ASSERT_EQ(profile->ZmienNazwe("Ala", "Ela"), 1);
  const std::vector<std::string> renamed = DecodeScrambledFile(Get("profil1.dat"));
  EXPECT_EQ(renamed.size(), 35u + TSklep::kShelfPlaces + TKlasyfikacja::kSlots);
  EXPECT_EQ(renamed[0], "nazwaGracza=Ela");
  ASSERT_EQ(profile->WczytajProfil("Ela"), 1);
  EXPECT_EQ(profile->kasa, 42);
}
