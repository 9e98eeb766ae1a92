/*
 * Runs the three-cups minigame: career rows set each bet's stakes, multiplier, shuffle speed and
 * swap count, and per-frame steps draw the table, take the bet, shuffle, read the pick and reveal
 * the egg. The steps share state on the object. The bet sets payout, which the win step pays. The
 * shuffle animates the pair swapA, swapB until swapFinished, then zamienNastepne trades their
 * places and picks the next pair. The pick sets selectedCup, which the reveal, banner and payout
 * read. Cups never change index, only places, so the egg follows its cup.
 */
#include "minigames/cups.h"

#include <algorithm>
#include <cmath>

#include "eggs/score.h"
#include "common/effects.h"
#include "common/options.h"
#include "common/save_ranges.h"
#include "common/screen_rect.h"

namespace {

// The career table, each row as stored: first stake, multiplier, rounds, slowest and fastest
// speed, swaps.
constexpr int kCupTable[kCupRows][6] = {
    {0, 0, 3, 6, 10, 10},  {0, 1, 3, 8, 12, 10},  {1, 0, 4, 10, 14, 11}, {1, 1, 4, 10, 17, 11},
    {1, 2, 4, 10, 20, 12}, {1, 2, 5, 10, 20, 12}, {2, 0, 5, 10, 18, 13}, {2, 0, 5, 10, 18, 13},
    {2, 1, 9, 10, 20, 13}, {2, 1, 9, 10, 20, 13}, {2, 1, 9, 11, 20, 14}, {2, 1, 9, 11, 20, 14},
    {3, 1, 9, 11, 20, 14}, {3, 1, 9, 11, 20, 14}, {3, 2, 9, 12, 20, 15}, {3, 2, 9, 12, 20, 15},
    {3, 2, 9, 12, 20, 15}, {3, 2, 9, 12, 20, 15}, {3, 2, 9, 13, 20, 16}, {5, 3, 9, 17, 20, 21},
};

// Free play shows its bet panel 20 pixels lower.
constexpr int kRelaxPanelDrop = 20;
// The bet panel's options: left edge of each hit box, and where each picture is centred.
constexpr int kOptionBoxLeft[kCupOptions] = {250, 350, 450};
constexpr int kOptionBoxTop = 280;
constexpr int kOptionPictureX[kCupOptions] = {310, 410, 510};
constexpr int kOptionPictureY = 302;
// The play-again answers, centred on these points; their pictures are their hit boxes.
constexpr int kNoX = 318, kYesX = 478, kAnswerY = 322;

bool InsideCentred(int x, int y, int cx, int cy, const TImage& picture) {
  const int w = ImageWidth(picture), h = ImageHeight(picture);
  return InsideRect(x, y, cx - w / 2, cy - h / 2, w, h, Edges::Excluded);
}

}  // namespace

// Two levels per row, starting at level 4: level 9 gives row 2, levels below 6 give row 0, and
// high levels stop at the last row.
int CupRowForLevel(int level) { return std::clamp(level / 2 - 2, 0, kCupRows - 1); }

TTrzyKubki::TTrzyKubki() {
  // Rows are built first because wyzerujKubki(0) reads the current row.
  wczytajDaneRozgrywek();
  row = 0;
  wyzerujKubki(0);
}

void TTrzyKubki::wczytajDzwieki() {
  musicSound = LoadSound("sfx/3kubki/muzyczka.ogg", 1);
  shuffleSound = LoadSound("sfx/3kubki/szuranie.ogg", 0);
  winSound = LoadSound("sfx/3kubki/dobrze.ogg", 0);
  lossSound = LoadSound("sfx/3kubki/wtopa.ogg", 0);
}

void TTrzyKubki::przygotujKanaly() {}

void TTrzyKubki::zagrajMuzyczke() { musicChannel = PlayAtMusicVolume(musicSound, 0.3f); }

void TTrzyKubki::szurajKubkiem() {
  // A shuffle sound that is still playing is not started again, so quick swaps do not pile up.
  if (shuffleChannel && ChannelPlaying(shuffleChannel)) return;
  shuffleChannel = PlayEffect(shuffleSound, 0.3f);
  SetChannelRate(shuffleChannel, 2.0f);
}

void TTrzyKubki::zagrajWygrana(int win) {
  resultChannel = PlayEffect(win != 0 ? winSound : lossSound, 0.5f);
  SetChannelRate(resultChannel, 1.0f);
}

void TTrzyKubki::wylaczDzwieki() {
  // Channels that were never started are skipped.
  for (const TChannel& channel : {musicChannel, shuffleChannel, resultChannel})
    if (channel) StopChannel(channel);
}

void TTrzyKubki::wczytajDaneRozgrywek() {
  for (int r = 0; r < kCupRows; ++r) {
    auto data = std::make_shared<TDaneDoKubkow>();
    const int* item = kCupTable[r];
    data->firstStakeIndex = item[0];
    data->multiplierIndex = item[1];
    data->rounds = item[2];
    data->speedMin = item[3];
    data->speedMax = item[4];
    data->swapsBase = item[5];
    rows[r] = data;
  }
}

const TDaneDoKubkow& TTrzyKubki::currentRow() const {
  // An out-of-range row reads the nearest end of the table.
  return *rows[std::clamp(row, 0, kCupRows - 1)];
}

void TTrzyKubki::wyzerujKubki(int relax) {
  swapFinished = 0;
  swapDir = 1;
  swapProgress = 0;
  for (TKubek& cup : cups) cup.offsetX = cup.offsetY = cup.scaleOffset = 0.0f;
  // Free play keeps whatever swap count and speed are already set. A career reset draws them from
  // the row: row 0 gives 10 to 13 swaps at speed 6 to 10.
  if (relax == 0) {
    const TDaneDoKubkow& r = currentRow();
    swapsLeft = r.swapsBase + Rand(0, 3);
    swapSpeed = Rand(r.speedMin, r.speedMax);
  }
  for (int i = 0; i < 3; ++i) {
    // Places are restored by index, since shuffling trades x values between cups.
    cups[i].x = static_cast<float>(kCupRestX[i]);
    cups[i].y = static_cast<float>(kCupRestY);
    cups[i].baseScale = 1;
    cups[i].liftAngle = 0;
  }
  cupChosen = 0;
  selectedCup = -1;
  liftFinished = 0;
}

void TTrzyKubki::wczytajObrazki() {
  tableImage = LoadImage("gfx/3kubki/stol.jpg", -1);
  cupShadowImage = LoadImage("gfx/3kubki/cien-kubek.png", FILTEREDIMAGE);
  cupImage = LoadImage("gfx/3kubki/kubek4.png", FILTEREDIMAGE);
  eggImage = LoadImage("gfx/3kubki/jajo.png", -1);
  missedImage = LoadImage("gfx/3kubki/you-missed.png", FILTEREDIMAGE);
  MidHandleImage(missedImage);
  jackpotImage = LoadImage("gfx/3kubki/jackpot.png", FILTEREDIMAGE);
  MidHandleImage(jackpotImage);
  pickAPotImage = LoadImage("gfx/3kubki/pickapot.png", -1);
  questionImage = LoadImage("gfx/3kubki/pytajnik.png", -1);
  cursorImage = LoadImage("gfx/3kubki/kursor.png", -1);
  // This pixel of the cursor lands on the pointer.
  SetImageHandle(cursorImage, 21, 4);
  frameImage = LoadImage("gfx/3kubki/ramka.png", -1);
  yesImage = LoadImage("gfx/3kubki/yes big.png", -1);
  MidHandleImage(yesImage);
  noImage = LoadImage("gfx/3kubki/no big.png", -1);
  MidHandleImage(noImage);
  playAgainImage = LoadImage("gfx/3kubki/do you want.png", -1);
  MidHandleImage(playAgainImage);
  placeBetImage = LoadImage("gfx/3kubki/place your.png", -1);
  MidHandleImage(placeBetImage);
  static const char* const kStakeFiles[kCupStakes] = {
      "gfx/3kubki/50d.png",  "gfx/3kubki/100d.png",  "gfx/3kubki/250d.png", "gfx/3kubki/500d.png",
      "gfx/3kubki/750d.png", "gfx/3kubki/1000d.png", "gfx/3kubki/2500d.png"};
  // Only the stake pictures are centred. Switching back keeps the later ones anchored at their
  // top-left corner, where the bet panel draws them.
  AutoMidHandle(true);
  for (int i = 0; i < kCupStakes; ++i)
    stakeImages[i] = LoadImage(kStakeFiles[i], MASKEDIMAGE | FILTEREDIMAGE);
  AutoMidHandle(false);
  moreImage = LoadImage("gfx/3kubki/more.png", -1);
  winImage = LoadImage("gfx/3kubki/win.png", -1);
  static const char* const kMultiplierFiles[kCupMultipliers] = {
      "gfx/3kubki/2x.png", "gfx/3kubki/3x.png", "gfx/3kubki/4x.png", "gfx/3kubki/5x.png"};
  for (int i = 0; i < kCupMultipliers; ++i)
    multiplierImages[i] = LoadImage(kMultiplierFiles[i], -1);
}

void TTrzyKubki::zwolnijPamiec() {
  for (TImage* picture :
       {&tableImage, &cupImage, &cupShadowImage, &eggImage, &missedImage, &jackpotImage,
        &pickAPotImage, &questionImage, &cursorImage, &frameImage, &yesImage, &noImage,
        &placeBetImage, &playAgainImage, &winImage, &moreImage})
    picture->reset();
  for (TImage& picture : stakeImages) picture.reset();
  for (TImage& picture : multiplierImages) picture.reset();
}

void TTrzyKubki::wylosujKubek() {
  for (TKubek& cup : cups) cup.hasEgg = 0;
  // Exactly one cup gets the egg.
  cups[Rand(0, 2)].hasEgg = 1;
}

// Only x is traded: each cup keeps its index and egg, and the two change places.
void TTrzyKubki::zamienKubki(int a, int b) { std::swap(cups[a].x, cups[b].x); }

void TTrzyKubki::rysujTlo() {
  SetBlend(SOLIDBLEND);
  SetTransform(0, 1, 1);
  SetAlpha(1.0f);
  DrawImage(tableImage, 0, 0);
}

void TTrzyKubki::rysujJajko() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  for (const TKubek& cup : cups) {
    if (cup.hasEgg == 0) continue;
    // The egg follows its cup's current x, including a swap in progress, at a fixed height.
    DrawImage(eggImage, cup.x + std::trunc(cup.offsetX) + 19, 317);
    break;
  }
}

// Each call moves one degree. The egg cup (cup < 0) goes to 180: its lift is the sine of the
// angle, so at 90 it is fully up and at 180 back down. A picked cup stops at 90, fully raised.
// liftFinished is set on the call after the limit is reached.
void TTrzyKubki::podniesKubek(int cup) {
  if (cup < 0) {
    for (TKubek& c : cups) {
      if (c.hasEgg == 0) continue;
      if (c.liftAngle < 180)
        c.liftAngle += 1;
      else
        liftFinished = 1;
      return;
    }
    return;
  }
  if (cup > 2) return;
  if (cups[cup].liftAngle < 90)
    cups[cup].liftAngle += 1;
  else
    liftFinished = 1;
}

int TTrzyKubki::czyWszystkiePodniesione() {
  for (const TKubek& cup : cups)
    if (cup.liftAngle < 90) return 0;
  return 1;
}

void TTrzyKubki::rysujKubki() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  // Cups lower on the screen are drawn last, over the others. The stable sort keeps index order at
  // rest, where all y are equal.
  int order[3] = {0, 1, 2};
  std::stable_sort(order, order + 3, [this](int a, int b) {
    return cups[a].y + cups[a].offsetY < cups[b].y + cups[b].offsetY;
  });
  for (int i : order) {
    const TKubek& cup = cups[i];
    const float s = static_cast<float>(cup.baseScale) + cup.scaleOffset;
    const double lift = Sin(cup.liftAngle);
    SetTransform(0, s, s);
    SetColor(255, 255, 255);
    // For a full lift of 1, the shadow slides 28 pixels right and 28 up as the cup rises.
    DrawImage(cupShadowImage, static_cast<float>(cup.x + cup.offsetX + 2 + 28 * lift),
              static_cast<float>(cup.y + cup.offsetY - 15 - 28 * lift));
    // The hovered cup is dimmed.
    if (i == selectedCup)
      SetColor(200, 200, 200);
    else
      SetColor(255, 255, 255);
    DrawImage(cupImage, cup.x + cup.offsetX,
              static_cast<float>(cup.y + cup.offsetY - kCupLift * lift));
  }
  SetColor(255, 255, 255);
}

void TTrzyKubki::ruszKubki() {
  // Progress climbs by swapSpeed until it reaches 180 or more, so a speed of 10 takes 18 calls;
  // then swapFinished is set. With no swaps left, swapsLeft drops to -1, and from then on progress
  // stops changing.
  if (swapProgress < 180 && swapsLeft >= 0) {
    swapProgress += swapSpeed;
  } else if (swapsLeft > 0) {
    swapFinished = 1;
  } else if (swapsLeft == 0) {
    swapFinished = 1;
    swapsLeft = -1;
  }
  // t runs from 0 to 1, carrying cup A the whole distance to B along swapDir while B mirrors it.
  // The sine arc peaks at progress 90: with swapDir 1, A is 40 pixels lower and 5% larger while B
  // is higher and smaller, so the pair pass each other.
  const double t = swapProgress / 180.0;
  const double d = std::fabs(cups[swapB].x - cups[swapA].x);
  const double wave = Sin(swapProgress);
  TKubek& a = cups[swapA];
  TKubek& b = cups[swapB];
  a.offsetX = static_cast<float>(t * d * swapDir);
  a.offsetY = static_cast<float>(wave * 40 * swapDir);
  a.scaleOffset = static_cast<float>(wave * 0.05 * swapDir);
  b.offsetX = -a.offsetX;
  b.offsetY = -a.offsetY;
  b.scaleOffset = -a.scaleOffset;
}

void TTrzyKubki::zamienNastepne() {
  // Waits for ruszKubki to finish the swap.
  if (swapFinished == 0) return;
  for (int i : {swapA, swapB}) cups[i].offsetX = cups[i].offsetY = cups[i].scaleOffset = 0.0f;
  // Offsets are dropped and x values traded in the same call, so the cups stay where the animation
  // left them.
  zamienKubki(swapA, swapB);
  swapProgress = 0;
  swapFinished = 0;
  if (swapsLeft > 0) {
    swapA = Rand(0, 2);
    // The pair is two indexes in cyclic order, not neighbouring places: swapA 2 gives swapB 0.
    // swapDir is -1 when A stands right of B, so A moves left.
    swapB = (swapA + 1) % 3;
    swapDir = cups[swapA].x > cups[swapB].x ? -1 : 1;
    swapsLeft -= 1;
    szurajKubkiem();
  }
}

void TTrzyKubki::pokazPickAPot() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  DrawImage(pickAPotImage, 280, 100);
  // The pulse advances one degree per call. The 30 degrees between cups stagger them, and the
  // alpha swings from 0.4 to 1.0.
  questionPulse += 1;
  for (int i = 0; i < 3; ++i) {
    if (i == selectedCup)
      SetColor(255, 225, 0);
    else
      SetColor(255, 255, 255);
    SetAlpha(static_cast<float>(0.7 + 0.3 * Sin(questionPulse + 30 * i)));
    DrawImage(questionImage, cups[i].x + 25, 200);
  }
  SetColor(255, 255, 255);
}

void TTrzyKubki::ustawPytajniki() {
  questionPulse = 0;
  selectedCup = -1;
  cupChosen = 0;
}

void TTrzyKubki::pokazGryzonia() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage(cursorImage, static_cast<float>(MouseX()), static_cast<float>(MouseY()));
}

// Indexes sorted by x give places from left to right: with cup x values 500, 200 and 350, place 0
// is cup 1 and place 2 is cup 0.
int TTrzyKubki::cupStandingAt(int place) const {
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [this](int a, int b) { return cups[a].x < cups[b].x; });
  return order[std::clamp(place, 0, 2)];
}

void TTrzyKubki::sprawdzWybor() {
  selectedCup = -1;
  const int mx = MouseX(), my = MouseY();
  for (int i = 0; i < 3; ++i) {
    // Hit boxes sit at each cup's resting x, y, not at its animated offsets.
    if (!InsideRect(mx, my, static_cast<int>(cups[i].x), static_cast<int>(cups[i].y),
                    ImageWidth(cupImage), ImageHeight(cupImage), Edges::Excluded))
      continue;
    selectedCup = i;
    // The click is read only while the pointer is over a cup.
    if (MouseHit(1) != 0) cupChosen = 1;
  }
  // The keys name places, as the player sees them: the cup standing left, middle or right now.
  const int keys[3] = {KEY_1, KEY_2, KEY_3};
  for (int place = 0; place < 3; ++place) {
    if (KeyHit(keys[place]) == 0) continue;
    selectedCup = cupStandingAt(place);
    cupChosen = 1;
  }
  // Clears a click made beside the cups, so it cannot pick a cup on a later frame.
  MouseHit(1);
}

void TTrzyKubki::przygotujNapis() {
  // The banner starts at quarter size and invisible; its echo starts at half size and 0.6 alpha.
  bannerAlpha = 0.0f;
  echoAlpha = 0.6f;
  bannerScale = 0.25f;
  echoScale = 0.5f;
}

void TTrzyKubki::pokazWygrana() {
  SetBlend(ALPHABLEND);
  // A pick is a win only if it names a cup holding the egg.
  const bool won = selectedCup >= 0 && selectedCup < 3 && cups[selectedCup].hasEgg != 0;
  const TImage& banner = won ? jackpotImage : missedImage;
  const float x = won ? 425.0f : 415.0f;
  if (echoAlpha > 0) {
    SetAlpha(echoAlpha);
    // The echo is squashed to half height.
    SetTransform(0, echoScale, echoScale / 2);
    DrawImage(banner, x, 120);
  }
  SetAlpha(bannerAlpha);
  SetTransform(0, bannerScale, bannerScale);
  DrawImage(banner, x, 120);
  // The banner reaches full size after 30 calls and full alpha after 80; the echo grows while it
  // fades out over 30 calls.
  bannerScale += 0.025f;
  echoScale += 0.03f;
  bannerAlpha += 0.0125f;
  echoAlpha -= 0.02f;
  bannerAlpha = std::min(bannerAlpha, 1.0f);
  echoAlpha = std::max(echoAlpha, 0.0f);
  bannerScale = std::min(bannerScale, 1.0f);
}

void TTrzyKubki::pokazRamke() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage(frameImage, 136, 188);
}

void TTrzyKubki::nastepnyZaklad() {
  // -1 means no answer this frame, 1 means no, 2 means yes.
  panelChoice = -1;
  pokazRamke();
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage(playAgainImage, 400, 255);
  const int mx = MouseX(), my = MouseY();
  SetTransform(0, 1, 1);
  // Hovering an answer tints and enlarges it, and a click there gives it.
  if (InsideCentred(mx, my, kNoX, kAnswerY, noImage)) {
    SetColor(255, 50, 50);
    SetTransform(0, 1.2f, 1.2f);
    if (MouseHit(1) != 0) panelChoice = 1;
  }
  DrawImage(noImage, kNoX, kAnswerY);
  SetTransform(0, 1, 1);
  SetColor(255, 255, 255);
  if (InsideCentred(mx, my, kYesX, kAnswerY, yesImage)) {
    SetColor(150, 255, 150);
    SetTransform(0, 1.2f, 1.2f);
    if (MouseHit(1) != 0) panelChoice = 2;
  }
  DrawImage(yesImage, kYesX, kAnswerY);
  // Both key reads happen every frame, so neither answer is left pending for later.
  const bool no = (KeyHit(KEY_N) != 0) | (KeyHit(KEY_1) != 0);
  const bool yes = (KeyHit(KEY_Y) != 0) | (KeyHit(KEY_2) != 0);
  if (no) panelChoice = 1;
  // Yes is checked last, so it wins when both come in one frame, over the mouse too.
  if (yes) panelChoice = 2;
  SetColor(255, 255, 255);
  // Clears a click made off the answers.
  MouseHit(1);
}

void TTrzyKubki::dodajWygrana() {
  // The payout was fixed and the stake taken when the bet was placed. A win adds the payout to
  // score and money, so stake s at multiplier m nets s * (m - 1), while a loss costs s.
  if (selectedCup >= 0 && selectedCup < 3 && cups[selectedCup].hasEgg != 0) {
    AddPoints(punkty->score, payout);
    AddPoints(punkty->money, payout);
    winningsPaid += payout;
    zagrajWygrana(1);
  } else {
    zagrajWygrana(0);
  }
}

// Free play pays only score, twice the stake, and sounds only a win; money is untouched.
void TTrzyKubki::dodajWygranaRelax(int stake) {
  if (selectedCup >= 0 && selectedCup < 3 && cups[selectedCup].hasEgg != 0) {
    AddPoints(punkty->score, 2 * stake);
    zagrajWygrana(1);
  }
}

int TTrzyKubki::firstOfferedStake(int relax) const {
  // Free play always offers the first stakes.
  if (relax != 0) return 0;
  // Clamped so that all kCupOptions options from this index on stay inside the stake list; row 6,
  // for example, offers stakes 2, 3 and 4.
  return std::clamp(currentRow().firstStakeIndex, 0, kCupStakes - kCupOptions);
}

bool TTrzyKubki::optionAvailable(int relax, int k) const {
  if (relax != 0) return true;
  // k counts from 1. A career option is offered only when the player's money covers its stake.
  return stakes[firstOfferedStake(relax) + k - 1] <= punkty->money;
}

int TTrzyKubki::obstawZaklad(int relax) {
  panelChoice = -1;
  const int first = firstOfferedStake(relax);
  // The free-play panel and its hit boxes sit 20 pixels lower.
  const int dy = relax == 0 ? 0 : kRelaxPanelDrop;
  const int multiplierIndex = std::clamp(currentRow().multiplierIndex, 0, kCupMultipliers - 1);
  pokazRamke();
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage(placeBetImage, 400, static_cast<float>(250 + dy));
  const int mx = MouseX(), my = MouseY();
  for (int k = 1; k <= kCupOptions; ++k) {
    const TImage& picture = stakeImages[first + k - 1];
    SetTransform(0, 1, 1);
    SetColor(255, 255, 255);
    if (optionAvailable(relax, k) &&
        InsideRect(mx, my, kOptionBoxLeft[k - 1], kOptionBoxTop + dy, ImageWidth(picture),
                   ImageHeight(picture), Edges::Excluded)) {
      SetColor(150, 255, 150);
      SetTransform(0, 1.2f, 1.2f);
      if (MouseHit(1) != 0) panelChoice = k;
    }
    DrawImage(picture, kOptionPictureX[k - 1], static_cast<float>(kOptionPictureY + dy));
  }
  SetColor(255, 255, 255);
  SetTransform(0, 1, 1);
  if (relax == 0) {
    DrawImage(winImage, 310, 320);
    DrawImage(multiplierImages[multiplierIndex], 360, 320);
    DrawImage(moreImage, 415, 320);
  }
  const int keys[kCupOptions] = {KEY_1, KEY_2, KEY_3};
  for (int k = 1; k <= kCupOptions; ++k)
    if (KeyHit(keys[k - 1]) != 0 && optionAvailable(relax, k)) panelChoice = k;
  int stake = 0;
  // When nothing is chosen, the call returns 0 and changes nothing.
  if (panelChoice != -1) {
    stake = stakes[first + panelChoice - 1];
    if (relax == 0) {
      // Career only: the stake leaves money at once, and its payout is queued in pointsToGain.
      payout = stake * multipliers[multiplierIndex];
      AddPoints(punkty->money, -stake);
      punkty->pointsToGain += payout;
    }
  }
  // Clears a click that chose nothing.
  MouseHit(1);
  return stake;
}

void TTrzyKubki::pokazKase() {
  punkty->wyswietl(1);
  punkty->wyswietlKase();
}
