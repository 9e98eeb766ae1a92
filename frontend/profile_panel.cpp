#include "frontend/profile_panel.h"

#include <algorithm>

#include "common/standings.h"
#include "common/main_menu.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// Names typed and the selected row are drawn in this green.
constexpr int kGreenR = 113;
constexpr int kGreenG = 248;
constexpr int kGreenB = 104;

// The text with a black copy one pixel down-right and one up-left, then itself in (r, g, b).
void DrawOutlined(const std::string& text, int x, int y, int r = 255, int g = 255, int b = 255) {
  SetColor(0, 0, 0);
  DrawText(text, static_cast<float>(x + 1), static_cast<float>(y + 1));
  DrawText(text, static_cast<float>(x - 1), static_cast<float>(y - 1));
  SetColor(r, g, b);
  DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

void DrawOutlinedCentred(const std::string& text, int centre, int y, int r = 255, int g = 255,
                         int b = 255) {
  DrawOutlined(text, centre - TextWidth(text) / 2, y, r, g, b);
}

void LockMenu() {
  if (mainMenu) mainMenu->Lock();
}

void UnlockMenu() {
  if (mainMenu) mainMenu->Unlock();
}

}  // namespace

std::shared_ptr<TProfileLoader> TProfileLoader::Konstruktor(std::shared_ptr<TProfile> profile) {
  auto p = std::make_shared<TProfileLoader>();
  p->bubbleImage = LoadImage("gfx/start/dymek.png", MASKEDIMAGE);
  p->changePlayerImage = LoadImage("gfx/start/changeplayer.png", MASKEDIMAGE);
  p->rowImage = LoadImage("gfx/start/gracz_tlo.png", MASKEDIMAGE);
  p->rowHeight = ImageHeight(p->rowImage) + p->rowGap;
  p->rowWidth = ImageWidth(p->rowImage);
  p->buttonImage = LoadImage("gfx/start/bt.png", MASKEDIMAGE);
  p->buttonHoverImage = LoadImage("gfx/start/bt2.png", MASKEDIMAGE);
  p->wideButtonImage = LoadImage("gfx/start/2bt.png", MASKEDIMAGE);
  p->wideButtonHoverImage = LoadImage("gfx/start/2bt2.png", MASKEDIMAGE);
  p->font = fontComic16;
  p->profile = std::move(profile);

  const TImage& n = p->buttonImage;
  const TImage& nh = p->buttonHoverImage;
  const TImage& w = p->wideButtonImage;
  const TImage& wh = p->wideButtonHoverImage;
  const int bx = p->boxX;
  const int by = p->boxY;
  p->buttons[kListCancel] = LabelButton::Create(n, nh, "Cancel", 413, 515, 35, 7);
  p->buttons[kNewPlayer] = LabelButton::Create(w, wh, "New player", 290, 425, 25, 7);
  p->buttons[kLoad] = LabelButton::Create(n, nh, "Load", 413, 470, 40, 7);
  p->buttons[kRename] = LabelButton::Create(w, wh, "Rename", 290, 470, 38, 7);
  p->buttons[kDelete] = LabelButton::Create(w, wh, "Delete", 290, 515, 40, 7);
  p->buttons[kBoxCancel] = LabelButton::Create(n, nh, "Cancel", bx + 17, by + 40, 30, 7);
  p->buttons[kBoxOk] = LabelButton::Create(n, nh, "OK", bx + 127, by + 40, 45, 7);
  return p;
}

bool TProfileLoader::Pressed(int i) {
  // The hover test comes first so that every button checked shows its hover picture.
  return buttons[static_cast<size_t>(i)]->mouseCollide() == 1 && MouseDown(1);
}

int TProfileLoader::CheckState() {
  if (inactive != 0) return 1;
  if (mouseLatch == 1 && !MouseDown(1)) mouseLatch = 0;
  switch (state) {
    case kResting: CheckNormalBox(); break;
    case kPlayerList: CheckSelectPlayerBox(); break;
    case kNewPlayerBox:
    case kRenameBox: CheckNewPlayerBox(); break;
    case kDeleteQuestion: CheckDeleteBox(); break;
    default: break;
  }
  return 0;
}

int TProfileLoader::CheckNormalBox() {
  changePlayerHover = 0;
  const int mx = MouseX();
  const int my = MouseY();
  if (bubbleX + 55 < mx && mx < bubbleX + 195 && bubbleY + 105 < my && my < bubbleY + 130) {
    changePlayerHover = 1;
    if (MouseDown(1) && mouseLatch == 0) {
      state = kPlayerList;
      selectedName.clear();
      profile->PobierzListeGraczy();
      LockMenu();
      changePlayerHover = 0;
    }
  }
  return 0;
}

int TProfileLoader::CheckSelectPlayerBox() {
  // Every check runs even when an earlier one changed the state; the FlushMouse of an action
  // leaves the button up for the checks after it.
  if (KeyDown(KEY_ESCAPE)) {
    state = kResting;
    FlushKeys();
    FlushMouse();
    UnlockMenu();
  }
  if (Pressed(kListCancel)) {
    state = kResting;
    FlushMouse();
    UnlockMenu();
  }
  if (Pressed(kNewPlayer) && profile->playerNames.size() < kMaxPlayers) {
    typedName.clear();
    FlushKeys();
    FlushMouse();
    state = kNewPlayerBox;
    duplicateName = 0;
  }
  if (Pressed(kLoad) && !selectedName.empty()) {
    profile->WczytajProfil(selectedName);
    state = kResting;
    FlushMouse();
    UnlockMenu();
  }
  if (Pressed(kRename) && !selectedName.empty()) {
    typedName.clear();
    FlushKeys();
    FlushMouse();
    state = kRenameBox;
    duplicateName = 0;
  }
  if (Pressed(kDelete) && profile->playerNames.size() > 1 && !selectedName.empty()) {
    FlushMouse();
    state = kDeleteQuestion;
  }
  if (MouseDown(1) && mouseLatch == 0) {
    const int mx = MouseX();
    const int my = MouseY();
    // Reading a player rebuilds the whole profile, its list included: walk a copy.
    const std::vector<std::string> names = profile->playerNames;
    for (size_t i = 0; i < names.size(); ++i) {
      const int top = listY + rowHeight * static_cast<int>(i);
      if (!(listX + 20 < mx && mx < listX + rowWidth - 5 && top + 1 < my &&
            my < top + rowHeight - rowGap - 3))
        continue;
      if (names[i] == selectedName) {
        // A second, separate press on the selected row loads that player.
        profile->WczytajProfil(names[i]);
        state = kResting;
        FlushMouse();
        UnlockMenu();
      } else {
        mouseLatch = 1;
        selectedName = names[i];
      }
      break;
    }
  }
  return 0;
}

void TProfileLoader::RecomputeDuplicate() {
  const auto& names = profile->playerNames;
  duplicateName = std::find(names.begin(), names.end(), typedName) != names.end() ? 1 : 0;
}

void TProfileLoader::LeaveNameBox(bool flushKeys) {
  noRoom = 0;
  if (startProfileNotLoaded == 1) {
    state = kResting;
    FlushMouse();
    FlushKeys();
    UnlockMenu();
    startProfileNotLoaded = 0;
  } else {
    state = kPlayerList;
    FlushMouse();
    if (flushKeys) FlushKeys();
  }
}

void TProfileLoader::ConfirmName() {
  if (state == kNewPlayerBox) {
    if (profile->StworzNowyProfil(typedName) != 1) {
      // Every player file is taken (the box that Start opens does not count the players), or
      // the list was out of date and the name is taken after all: the box stays open and says
      // which.
      profile->PobierzListeGraczy();
      RecomputeDuplicate();
      noRoom = duplicateName == 0 ? 1 : 0;
      FlushMouse();
      FlushKeys();
      return;
    }
    profile->ZapiszProfil();
    noRoom = 0;
    state = kResting;
    FlushMouse();
    FlushKeys();
    UnlockMenu();
    if (startProfileNotLoaded == 1) startProfileNotLoaded = 2;
    return;
  }
  // Renaming. Only a name the file really took goes to the active player, so the bubble and the
  // next save never carry a name that no file holds.
  if (profile->ZmienNazwe(selectedName, typedName) == 1 && profile->nazwaGracza == selectedName) {
    profile->nazwaGracza = typedName;
    if (klasyfikacja) klasyfikacja->RenamePlayer(selectedName, typedName);
  }
  profile->PobierzListeGraczy();
  state = kPlayerList;
  FlushMouse();
  FlushKeys();
}

int TProfileLoader::CheckNewPlayerBox() {
  const int c = GetChar();
  if (c == KEY_ESCAPE) {
    LeaveNameBox(true);
    return 0;
  }
  if (c == KEY_ENTER && !typedName.empty()) {
    if (duplicateName == 0) ConfirmName();
    return 0;
  }
  if (c == KEY_BACKSPACE) {
    if (!typedName.empty()) {
      typedName.pop_back();
      RecomputeDuplicate();
      noRoom = 0;
    }
  } else if (c > 0 && c < 128) {
    // Letters only, at most ten of them: every name made here can be found again by its file.
    const std::string longer = typedName + static_cast<char>(c);
    if (IsValidPlayerName(longer)) {
      typedName = longer;
      RecomputeDuplicate();
      noRoom = 0;
    }
  }
  if (Pressed(kBoxCancel)) LeaveNameBox(false);
  if (Pressed(kBoxOk) && duplicateName == 0 && !typedName.empty()) ConfirmName();
  return 0;
}

void TProfileLoader::ReplaceDeletedActivePlayer() {
  const auto& names = profile->playerNames;
  if (!names.empty() && profile->WczytajProfil(names.front()) == 1) return;
  // Nobody left to take over: no player is active, so no save can bring the deleted file back
  // and Start asks for a new name.
  profile->loaded = 0;
  profile->nazwaGracza.clear();
  profile->fileName.clear();
}

int TProfileLoader::CheckDeleteBox() {
  if (KeyDown(KEY_ENTER) || Pressed(kBoxOk)) {
    profile->UsunProfil(selectedName);
    profile->PobierzListeGraczy();
    if (selectedName == profile->nazwaGracza) ReplaceDeletedActivePlayer();
    state = kPlayerList;
    FlushKeys();
    FlushMouse();
  }
  if (KeyDown(KEY_ESCAPE) || Pressed(kBoxCancel)) {
    state = kPlayerList;
    FlushKeys();
    FlushMouse();
  }
  return 0;
}

int TProfileLoader::Paint() {
  SetImageFont(font);
  DrawImage(bubbleImage, static_cast<float>(bubbleX), static_cast<float>(bubbleY), 0);
  if (changePlayerHover == 1)
    DrawImage(changePlayerImage, static_cast<float>(bubbleX + 58),
              static_cast<float>(bubbleY + 109), 0);
  DrawOutlinedCentred(profile->nazwaGracza, bubbleX + 124, bubbleY + 80);

  if (state == kPlayerList) {
    const auto& names = profile->playerNames;
    for (size_t i = 0; i < names.size(); ++i) {
      const int top = listY + rowHeight * static_cast<int>(i);
      // The row's picture in its own colours, whatever colour the name above it left set.
      SetColor(255, 255, 255);
      DrawImage(rowImage, static_cast<float>(listX), static_cast<float>(top), 0);
      if (names[i] == selectedName)
        DrawOutlinedCentred(names[i], listX + 120, top, kGreenR, kGreenG, kGreenB);
      else
        DrawOutlinedCentred(names[i], listX + 120, top);
    }
    SetColor(255, 255, 255);
    buttons[kListCancel]->Draw();
    if (names.size() < kMaxPlayers) buttons[kNewPlayer]->Draw();
    buttons[kLoad]->Draw();
    buttons[kRename]->Draw();
    buttons[kDelete]->Draw();
  }
  SetColor(255, 255, 255);

  if (state == kNewPlayerBox || state == kRenameBox) {
    DrawImage(rowImage, static_cast<float>(boxX), static_cast<float>(boxY), 0);
    DrawOutlined(kEnterNameText, boxX + 30, boxY - 20);
    DrawOutlined(typedName, boxX + 60, boxY, kGreenR, kGreenG, kGreenB);
    SetColor(255, 255, 255);
    if (duplicateName == 1)
      DrawOutlined(kDuplicateNameText, boxX + 30, boxY + 100);
    else if (noRoom == 1)
      DrawOutlined(kNoRoomText, boxX + 30, boxY + 100);
    buttons[kBoxCancel]->Draw();
    buttons[kBoxOk]->Draw();
  }
  if (state == kDeleteQuestion) {
    DrawOutlined("Do you realy want delete", boxX + 30, boxY - 20);
    DrawOutlined("profile " + selectedName + " ?", boxX + 30, boxY + 5);
    buttons[kBoxCancel]->Draw();
    buttons[kBoxOk]->Draw();
  }
  return 0;
}
