// The player panel on the main menu, driven frame by frame as the menu's loop drives it: the
// first player made from Start's box, typing rules and duplicate names, choosing, loading,
// renaming and deleting players, Esc in each box, and a full set of player files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/standings.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "common/profile.h"
#include "frontend/profile_panel.h"
#include "common/shadowed_text.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// Points inside the hot zones.
constexpr Place kZone{675, 287};  // the bubble's change-player zone
constexpr Place kNew{350, 440};
constexpr Place kLoad{463, 485};
constexpr Place kRename{350, 485};
constexpr Place kDelete{350, 530};
constexpr Place kOk{457, 305};
constexpr int kRowX = 400;
int RowY(int i) { return 144 + 28 * i; }

class ProfilePanelTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
  }

  // Player files as the panel writes them; the active player is left alone.
  static void MakePlayers(const std::vector<std::string>& names) {
    auto maker = TProfile::Konstruktor("data");
    for (const std::string& name : names) {
      ASSERT_EQ(maker->StworzNowyProfil(name), 1) << name;
      ASSERT_EQ(maker->ZapiszProfil(), 1) << name;
    }
  }
  // The file holding the player, as a fresh look at the folder finds it.
  static std::string FileOf(const std::string& name) {
    return TProfile::Konstruktor("data")->ZnajdzProfil(name);
  }

  // What the menu's loop does with the panel each frame.
  void RunPanel(int frames) {
    Run(
        [] {
          for (;;) {
            profileLoader->CheckState();
            mainMenu->Rysuj(1);
            profileLoader->Paint();
            myszka->rysuj(1, 1);
            Flip(-1);
          }
        },
        frames);
  }
  // What Start does without an active player.
  static void OpenBoxAsStart() {
    profileLoader->state = TProfileLoader::kNewPlayerBox;
    profileLoader->typedName = "";
    profileLoader->duplicateName = 0;
    profile->PobierzListeGraczy();
    mainMenu->Lock();
    startProfileNotLoaded = 1;
  }

  // The last copy of text drawn in frame n (the white or green one over its outline), or null.
  const DrawRecord* TextIn(int n, const std::string& text) const {
    const DrawRecord* found = nullptr;
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == text) found = &r;
    return found;
  }
  bool Shows(int n, const std::string& text) const { return TextIn(n, text) != nullptr; }
  bool ShowsGreen(int n, const std::string& text) const {
    const DrawRecord* r = TextIn(n, text);
    return r != nullptr && r->state.r == 113 && r->state.g == 248 && r->state.b == 104;
  }
  // The active player's name in the bubble, white and centred on x = 674 at y = 250.
  void ExpectBubbleName(int n, const std::string& name) const {
    SetImageFont(fontComic16);
    const float x = static_cast<float>(674 - TextWidth(name) / 2);
    bool found = false;
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == name && r.x == x && r.y == 250.0f &&
          r.state.r == 255 && r.state.g == 255 && r.state.b == 255)
        found = true;
    EXPECT_TRUE(found) << name << " in frame " << n;
  }
};

TEST_F(ProfilePanelTest, StartsBoxEscClosesItAndAConfirmedNameMakesAndSavesThePlayer) {
  OpenBoxAsStart();
  Script(Type(0, "Ann\x1b"));
  RunPanel(6);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(startProfileNotLoaded, 0);
  EXPECT_EQ(mainMenu->zablokowany, 0);
  EXPECT_EQ(profile->loaded, 0);
  EXPECT_EQ(FileOf("Ann"), "");

  OpenBoxAsStart();
  Script(Type(0, "Ann\r"));
  RunPanel(6);
  EXPECT_TRUE(ShowsGreen(3, "Ann"));
  EXPECT_TRUE(Shows(3, kEnterNameText));
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(startProfileNotLoaded, 2);  // the menu's loop goes ahead as Start
  EXPECT_EQ(mainMenu->zablokowany, 0);
  EXPECT_EQ(profile->loaded, 1);
  EXPECT_EQ(profile->nazwaGracza, "Ann");
  EXPECT_EQ(FileOf("Ann"), "profil1.dat");
  ExpectBubbleName(6, "Ann");
}

TEST_F(ProfilePanelTest, TheBoxTakesOnlyLettersAndAtMostTen) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {std::string("Ab1 c-D_\xe9!"), "AbcD"},
      {"ABCDEFGHIJKL", "ABCDEFGHIJ"},
      {"\b\bXy\bz", "Xz"},
      {"\r", ""},  // Enter on an empty name does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    OpenBoxAsStart();
    Script(Type(0, c.typed));
    RunPanel(static_cast<int>(c.typed.size()) + 2);
    EXPECT_EQ(profileLoader->state, TProfileLoader::kNewPlayerBox);
    EXPECT_EQ(profileLoader->typedName, c.shown);
    if (!c.shown.empty()) {
      EXPECT_TRUE(ShowsGreen(Frames(), c.shown));
    }
  }
  EXPECT_EQ(profile->loaded, 0);
  Script(Type(0, "ABCDEFGHIJK\r"));
  RunPanel(14);
  EXPECT_EQ(profile->nazwaGracza, "ABCDEFGHIJ");
  EXPECT_EQ(FileOf("ABCDEFGHIJ"), "profil1.dat");
}

TEST_F(ProfilePanelTest, AListedNameIsRefusedUntilItDiffersEvenOnlyInLetterCase) {
  MakePlayers({"Ann", "Bob"});
  ASSERT_EQ(profile->WczytajProfil("Ann"), 1);
  Script(Click(0, kZone, 0) + Click(2, kNew, 0) + Type(4, "Bob"));
  Script("8 char 13\n10 char 8\n12 char 66\n14 char 13\n");
  RunPanel(16);
  EXPECT_FALSE(Shows(6, kDuplicateNameText));  // "Bo"
  EXPECT_TRUE(Shows(7, kDuplicateNameText));   // "Bob", at once
  EXPECT_EQ(TextIn(7, kDuplicateNameText)->x, 310.0f);
  EXPECT_EQ(TextIn(7, kDuplicateNameText)->y, 350.0f);
  EXPECT_TRUE(Shows(9, kDuplicateNameText));  // Enter did nothing
  EXPECT_TRUE(ShowsGreen(9, "Bob"));
  EXPECT_FALSE(Shows(11, kDuplicateNameText));  // Backspace
  EXPECT_TRUE(ShowsGreen(13, "BoB"));
  EXPECT_FALSE(Shows(13, kDuplicateNameText));

  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(profile->nazwaGracza, "BoB");
  EXPECT_EQ(FileOf("BoB"), "profil3.dat");
  EXPECT_EQ(startProfileNotLoaded, 0);  // made from the list: no game starts
  EXPECT_EQ(mainMenu->zablokowany, 0);
}

TEST_F(ProfilePanelTest, APressSelectsARowAndASeparatePressOnItLoadsThePlayer) {
  MakePlayers({"Ann", "Bob", "Cid"});
  ASSERT_EQ(profile->WczytajProfil("Ann"), 1);
  // While another dialog is open the panel ignores the pointer but is still drawn.
  profileLoader->inactive = 1;
  Script(Click(0, kZone, 0));
  RunPanel(3);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  ExpectBubbleName(3, "Ann");
  profileLoader->inactive = 0;

  Script(Click(0, kZone, 0) + Click(2, {kRowX, RowY(1)}, 0, 5) + Click(9, {kRowX, RowY(1)}, 0));
  int lockedWhileOpen = 0;
  OnFrame([&](int n) {
    if (n == 5) lockedWhileOpen = mainMenu->zablokowany;
  });
  RunPanel(11);
  EXPECT_EQ(lockedWhileOpen, 1);
  EXPECT_TRUE(Shows(2, "Ann"));
  EXPECT_TRUE(Shows(2, "Cid"));
  EXPECT_TRUE(Shows(2, "New player"));
  for (int n = 3; n <= 9; ++n) EXPECT_TRUE(ShowsGreen(n, "Bob")) << "frame " << n;
  // The green of the selected name stays on its text: every row's picture keeps its colours.
  for (const DrawRecord& r : Frame(5)) {
    if (r.kind == DrawRecord::Image && r.image == profileLoader->rowImage.get()) {
      EXPECT_TRUE(r.state.r == 255 && r.state.g == 255 && r.state.b == 255) << "row at " << r.y;
    }
  }
  EXPECT_FALSE(ShowsGreen(3, "Ann"));
  EXPECT_EQ(profile->nazwaGracza, "Bob");
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(mainMenu->zablokowany, 0);
  ExpectBubbleName(11, "Bob");
}

TEST_F(ProfilePanelTest, RenamingTheActivePlayerRenamesHisFileAndTheBubble) {
  MakePlayers({"Ann", "Bob"});
  ASSERT_EQ(profile->WczytajProfil("Ann"), 1);
  // Ann stands seventh in her career's standings.
  klasyfikacja->standings[7] = TZawodnik{"Ann", TKlasyfikacja::kPlayerMark, 55};
  klasyfikacja->playerIndex = 7;
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  Script(Click(0, kZone, 0) + Click(2, {kRowX, RowY(0)}, 0) + Click(4, kRename, 0) +
         Type(6, "Anna\r"));
  RunPanel(12);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kPlayerList);
  EXPECT_TRUE(Shows(12, "Anna"));
  EXPECT_FALSE(ShowsGreen(12, "Anna"));  // the selection keeps the old name
  EXPECT_EQ(profile->nazwaGracza, "Anna");
  EXPECT_EQ(FileOf("Anna"), "profil1.dat");
  EXPECT_EQ(FileOf("Ann"), "");
  // Her standings entry follows, in memory and in her file.
  EXPECT_EQ(klasyfikacja->standings[7].name, "Anna");
  klasyfikacja->wyzeruj();
  ASSERT_EQ(TProfile::Konstruktor("data")->WczytajProfil("Anna"), 1);
  EXPECT_EQ(klasyfikacja->playerIndex, 7);
  EXPECT_EQ(klasyfikacja->standings[7].name, "Anna");
  EXPECT_EQ(klasyfikacja->standings[7].points, 55);

  // Load with the old name selected closes the list and changes nothing.
  Script(Click(0, kLoad, 0));
  RunPanel(3);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(profile->nazwaGracza, "Anna");
  ExpectBubbleName(3, "Anna");
}

TEST_F(ProfilePanelTest, DeletingTheActivePlayerHandsOverToTheFirstListedOrToNobody) {
  MakePlayers({"Ann", "Bob", "Cid"});
  ASSERT_EQ(profile->WczytajProfil("Bob"), 1);
  Script(Click(0, kZone, 0) + Click(2, {kRowX, RowY(1)}, 0) + Click(4, kDelete, 0) +
         Click(6, kOk, 0));
  RunPanel(8);
  EXPECT_TRUE(Shows(6, "Do you realy want delete"));
  EXPECT_TRUE(Shows(6, "profile Bob ?"));
  EXPECT_EQ(profileLoader->state, TProfileLoader::kPlayerList);
  EXPECT_FALSE(Shows(8, "Bob"));
  EXPECT_EQ(profile->nazwaGracza, "Ann");
  ExpectBubbleName(8, "Ann");
  profile->ZapiszProfil();
  EXPECT_FALSE(std::filesystem::exists(UserData() + "profil2.dat"));
  EXPECT_EQ(FileOf("Ann"), "profil1.dat");

  // Ann is deleted while the last other player's file vanished behind the panel's back:
  // nobody is active then, and nothing brings Ann's file back.
  Script(Click(0, {kRowX, RowY(0)}, 0) + Click(2, kDelete, 0));
  RunPanel(4);
  ASSERT_EQ(profileLoader->state, TProfileLoader::kDeleteQuestion);
  std::filesystem::remove(UserData() + "profil3.dat");
  Script("0 press 13\n");
  RunPanel(2);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kPlayerList);
  EXPECT_EQ(profile->loaded, 0);
  EXPECT_EQ(profile->nazwaGracza, "");
  EXPECT_EQ(profile->ZapiszProfil(), 0);
  EXPECT_FALSE(std::filesystem::exists(UserData() + "profil1.dat"));
}

TEST_F(ProfilePanelTest, EscClosesOnlyTheBoxItIsPressedIn) {
  MakePlayers({"Ann", "Bob"});
  ASSERT_EQ(profile->WczytajProfil("Ann"), 1);
  std::vector<int> states;
  OnFrame([&](int) { states.push_back(profileLoader->state); });
  Script(Click(0, kZone, 0) + Click(2, {kRowX, RowY(1)}, 0) + Click(4, kNew, 0) + Type(6, "\x1b") +
         Click(8, kRename, 0) + Type(10, "\x1b") + Click(12, kDelete, 0) +
         "14 press 27\n16 press 27\n");
  RunPanel(18);
  // The state after each frame's input step.
  const std::vector<int> expected = {2, 2, 2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 5, 5, 2, 2, 1, 1};
  ASSERT_EQ(states.size() + 1, expected.size());
  for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(states[i], expected[i]) << "frame " << i + 1;
  EXPECT_EQ(profileLoader->state, expected.back());
  EXPECT_EQ(profileLoader->selectedName, "Bob");
  EXPECT_EQ(profile->nazwaGracza, "Ann");
  EXPECT_EQ(mainMenu->zablokowany, 0);
  EXPECT_TRUE(std::filesystem::exists(UserData() + "profil2.dat"));
}

TEST_F(ProfilePanelTest, WithEveryPlayerFileTakenTheBoxSaysSoAndStaysOpen) {
  MakePlayers({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"});
  // No active player: Start opens the box, which does not count the players.
  OpenBoxAsStart();
  Script(Type(0, "Zed\r"));
  RunPanel(6);
  EXPECT_TRUE(Shows(6, kNoRoomText));
  EXPECT_EQ(TextIn(6, kNoRoomText)->x, 310.0f);
  EXPECT_EQ(TextIn(6, kNoRoomText)->y, 350.0f);
  EXPECT_EQ(profileLoader->state, TProfileLoader::kNewPlayerBox);
  EXPECT_EQ(startProfileNotLoaded, 1);  // Start does not go ahead
  EXPECT_EQ(profile->loaded, 0);
  EXPECT_EQ(FileOf("Zed"), "");
  EXPECT_EQ(TProfile::Konstruktor("data")->NastepnaDostepnaNazwaPliku(), "");

  // Typing on takes the message away; Esc leaves the box and the menu as they were.
  Script(Type(0, "a\x1b"));
  RunPanel(3);
  EXPECT_FALSE(Shows(1, kNoRoomText));
  EXPECT_EQ(profileLoader->state, TProfileLoader::kResting);
  EXPECT_EQ(startProfileNotLoaded, 0);

  // The list of ten offers no New player, and a press where it would be does nothing.
  Script(Click(0, kZone, 0) + Click(2, kNew, 0));
  RunPanel(4);
  EXPECT_TRUE(Shows(4, "Jon"));
  EXPECT_FALSE(Shows(4, "New player"));
  EXPECT_EQ(profileLoader->state, TProfileLoader::kPlayerList);
}

}  // namespace
