// The player panel on the main menu: a speech bubble with the active player's name, and behind
// its change-player zone the player list (Cancel, New player, Load, Rename, Delete), the name box
// for a new player or a new name, and the delete question. Every change to the players goes
// through the profile it was made with. It plays no sounds.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "frontend/label_button.h"
#include "common/profile.h"
#include "platform/font.h"
#include "platform/image.h"

class TProfileLoader {
 public:
  // The panel's states.
  static constexpr int kResting = 1;
  static constexpr int kPlayerList = 2;
  static constexpr int kNewPlayerBox = 3;
  static constexpr int kRenameBox = 4;
  static constexpr int kDeleteQuestion = 5;

  // Buttons by index: the list's five, then the two of the name box and the delete question.
  static constexpr int kListCancel = 0;
  static constexpr int kNewPlayer = 1;
  static constexpr int kLoad = 2;
  static constexpr int kRename = 3;
  static constexpr int kDelete = 4;
  static constexpr int kBoxCancel = 5;
  static constexpr int kBoxOk = 6;

  // The list never holds more players than there are file names.
  static constexpr size_t kMaxPlayers = 10;

  virtual ~TProfileLoader() = default;

  // The panel working on that profile (the game-wide one); loads its pictures (masked) and
  // takes fontComic16, so it is made after the fonts.
  static std::shared_ptr<TProfileLoader> Konstruktor(std::shared_ptr<TProfile> profile);
  // Draws the bubble with the active player's name and whatever box is open. Always 0.
  virtual int Paint();
  // The panel's input step, once per frame before the menu's own: 1 when inactive (nothing
  // done), else 0.
  virtual int CheckState();
  virtual int CheckNormalBox();
  virtual int CheckDeleteBox();
  virtual int CheckSelectPlayerBox();
  virtual int CheckNewPlayerBox();

  TImage bubbleImage;
  int bubbleX = 550;
  int bubbleY = 170;
  TImage changePlayerImage;
  TImage rowImage;
  int listX = 280;
  int listY = 130;
  int rowGap = 0;
  int rowHeight = 0;
  int rowWidth = 0;
  int boxX = 280;
  int boxY = 250;
  TImage buttonImage;
  TImage buttonHoverImage;
  TImage wideButtonImage;
  TImage wideButtonHoverImage;
  int mouseLatch = 0;  // 1 after a press selected a row, until the button is seen up
  int state = kResting;
  int duplicateName = 0;  // 1 while the typed name is already listed
  std::string selectedName;
  std::string typedName;
  TImageFont font;
  std::shared_ptr<TProfile> profile;
  std::array<std::shared_ptr<LabelButton>, 7> buttons{};
  int inactive = 0;  // set by the menu's loop while another dialog is open
  int changePlayerHover = 0;
  // 1 while the new-player box shows that every player file is taken (the last confirm
  // failed); cleared when the typed name changes or the box closes.
  int noRoom = 0;

 private:
  // Button i is under the pointer (its hover picture updated) while the left button is held.
  bool Pressed(int i);
  void RecomputeDuplicate();
  // Closes the name box: back to the list, or to rest when Start opened the box.
  void LeaveNameBox(bool flushKeys);
  void ConfirmName();
  // After the active player's file was deleted: the first listed player, or none.
  void ReplaceDeletedActivePlayer();
};

// The player panel on the main menu: its boxes for new, choose, rename and delete.
extern std::shared_ptr<TProfileLoader> profileLoader;

// 1 while the new-player box that Start opened is open, 2 once it created the player (the next
// frame then goes ahead as Start); 0 otherwise.
extern int startProfileNotLoaded;

// The panel's own texts.
inline constexpr const char* kEnterNameText = "Enter your name:";
inline constexpr const char* kDuplicateNameText = "This name already exist";
inline constexpr const char* kNoRoomText = "No room for another player.";
