// A player for the real program to find: "Ala", made in a per-user folder as the program makes a
// player and left as the last player, her profile set as a test needs before it is saved.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "common/homedir.h"
#include "common/last_player.h"
#include "common/profile.h"

// `home` is the folder XDG_DATA_HOME names; `edit` sets the profile.
template <typename Edit>
void SavePlayerAla(const std::string& home, Edit edit) {
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  [&] {
    ASSERT_TRUE(PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data"));
    auto player = TProfile::Konstruktor("data");
    ASSERT_EQ(player->StworzNowyProfil("Ala"), 1);
    player->instrukcja = 0;
    edit(*player);
    ASSERT_EQ(player->ZapiszProfil(), 1);
    SetProfilesFilePath();
    WriteLastProfileName("Ala");
  }();
  unsetenv("XDG_DATA_HOME");
}
