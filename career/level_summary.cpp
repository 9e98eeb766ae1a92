#include "career/level_summary.h"

#include <algorithm>
#include <memory>
#include <string>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/season_map.h"
#include "common/standings.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

const char* const kBoardPicture = "gfx/inne/tablica.png";
constexpr float kBoardScale = 1.2f;
constexpr float kFadeStep = 0.05f;
// The steps: 0..4 unroll the goal lines by time, 5 waits with them all shown, 6 is the total
// and rank, 7 the competition; the screen ends on reaching 8.
constexpr int kSecondaryStep = 2;
constexpr int kWaitStep = 5;
constexpr int kTotalStep = 6;
constexpr int kCompetitionStep = 7;
constexpr int kEndStep = 8;
// How long each timed step lasts, in ms.
constexpr int kStepTimeMs[kWaitStep] = {1000, 1000, 1000, 500, 1000};
// The first step starts fading once the board is opaque and this much time has passed.
constexpr int kFirstFadeDelayMs = 500;
// Competition levels are 2..41; the second season starts at 22.
constexpr int kFirstCompetition = 2;
constexpr int kSecondSeason = 22;

// The still scene of the level: no eggs, no hens.
void DrawScene() {
  kurnik->rysuj(1.0f);
  gracz->rysuj();
  punkty->wyswietl(0);
  gracz->rysujKoszyk();
  rynny->rysuj();
  zycia->rysuj();
}

// A group of lines is hidden before its step, fades in during it and stays after it.
float GroupAlpha(int group, int step, float fade) {
  if (step < group) return 0.0f;
  if (step > group) return 1.0f;
  return std::min(fade, 1.0f);
}

void White(const std::string& text, int x, int y, const TImageFont& font, int align) {
  DrawShadowedText(text, x, y, font, align, 255, 255, 255);
}

class Summary {
 public:
  explicit Summary(bool scoring) : scoring_(scoring) {}

  void Run() {
    level_ = poziomAdv->level;
    const int d = std::clamp(poziomAdv->difficulty, 0, TCele::kDifficulties - 1);
    const int l = std::clamp(level_, 0, TCele::kLevels - 1);
    goal_ = lvlGoals->goals[static_cast<size_t>(d)][static_cast<size_t>(l)];
    if (!goal_) goal_ = std::make_shared<TCel>();

    board_ = LoadImage(kBoardPicture, FILTEREDIMAGE);
    MidHandleImage(board_);
    FlushKeys();
    FlushMouse();
    screenStart_ = MilliSecs();
    stepStart_ = screenStart_;

    bonus_ = poziomAdv->jakiPrzyznacBonus();
    achieved_ = poziomAdv->czyOsiagnietoPrimary() != 0;
    if (scoring_ && level_ >= kFirstCompetition) klasyfikacja->poZawodach(CompetitionPlace());
    // The rank is the one the total score will hold when the screen is left: with the bonus
    // when it is going to be added, and as it stands when the level was scored before.
    poziomAdv->sprawdzRanking(scoring_ && achieved_ ? bonus_ : 0);
    rank_ = poziomAdv->rank;
    nextRank_ = poziomAdv->nextRankThreshold;
    bonusAdded_ = !scoring_;

    do {
      DrawFrame();
      const bool moved = Page();
      if (!moved && step_ < kWaitStep && MilliSecs() - stepStart_ > kStepTimeMs[step_]) {
        MoveOn();
        fade_ = 0.0f;
        stepStart_ = MilliSecs();
      }
      // No pointer: the board is read, not pointed at.
      SetAlpha(1.0f);
      SetColor(255, 255, 255);
      EndFrame(-1);
    } while (step_ < kEndStep);
  }

 private:
  void DrawFrame() {
    DrawScene();
    boardAlpha_ = std::min(boardAlpha_ + 0.1f, 1.0f);
    SetBlend(ALPHABLEND);
    SetAlpha(boardAlpha_);
    SetTransform(0, kBoardScale, kBoardScale);
    DrawImage(board_, 400, 300);
    SetTransform(0, 1, 1);
    if (step_ < kCompetitionStep) White("Level summary", 400, 160, fontComic24, 1);
    SetImageFont(fontComic16);
    if (step_ < kTotalStep) {
      if (step_ < kWaitStep && (step_ > 0 || FirstStepFades())) fade_ += kFadeStep;
      DrawGoalLines();
    } else if (step_ == kTotalStep) {
      DrawTotal();
    } else {
      DrawCompetition();
    }
  }

  bool FirstStepFades() const {
    return boardAlpha_ >= 1.0f && MilliSecs() - screenStart_ > kFirstFadeDelayMs;
  }

  void DrawGoalLines() {
    auto at = [this](int group) { SetAlpha(GroupAlpha(group, step_, fade_)); };
    SetAlpha(boardAlpha_);
    DrawShadowedText("primary goal:", 200, 200, nullptr, 0, 255, 255, 64);
    White(std::to_string(goal_->primaryPoints) + " points", 600, 200, nullptr, 2);
    at(0);
    White("you scored:", 200, 220, nullptr, 0);
    White(std::to_string(punkty->levelScore) + " points", 600, 220, nullptr, 2);
    if (step_ >= 1) {
      at(1);
      White(achieved_ ? "achieved" : "failed", 400, 240, nullptr, 1);
    }
    if (!achieved_ || step_ < kSecondaryStep) return;

    at(2);
    DrawShadowedText("secondary goal:", 200, 270, nullptr, 0, 192, 192, 255);
    const int y = DrawTextAligned(goal_->secondaryText, fontComic14, 200, 292, 400, 70, 0);
    if (step_ >= 3) {
      at(3);
      White(bonus_ > 0 ? "achieved" : "failed", 400, y + 25, fontComic16, 1);
    }
    if (step_ >= 4) {
      at(4);
      if (bonus_ > 0) {
        DrawShadowedText("BONUS POINTS", 400, y + 55, nullptr, 1, 255, 192, 192);
        DrawShadowedText(std::to_string(bonus_), 400, y + 75, nullptr, 1, 255, 192, 192);
        if (!bonusAdded_) {
          AddPoints(punkty->score, bonus_);
          bonusAdded_ = true;
        }
      } else {
        DrawShadowedText("NO BONUS POINTS", 400, y + 55, nullptr, 1, 255, 192, 192);
      }
    }
  }

  void DrawTotal() {
    SetAlpha(1.0f);
    White("Total score: " + std::to_string(punkty->score), 400, 210, fontComic24, 1);
    White("Your current rank is:", 400, 260, fontComic14, 1);
    White("Next rank at " + std::to_string(nextRank_) + " points", 400, 310, fontComic14, 1);
    White(rank_, 400, 275, fontComic24, 1);
  }

  void DrawCompetition() {
    SetAlpha(1.0f);
    const int v = level_ < kSecondSeason ? level_ - kFirstCompetition : level_ - kSecondSeason;
    const std::string& village =
        mapa->villageNames[static_cast<size_t>(std::clamp(v, 0, TMapa::kVillages - 1))];
    White(village + " competition place: " + std::to_string(poziomAdv->sprawdzMiejsce()), 400, 165,
          fontComic16, 1);
    klasyfikacja->wyswietl();
  }

  // A typed key or a left click moves on by one step. While the goal lines unroll the
  // pending input is then discarded; the fade and the step's start time carry over.
  bool Page() {
    const bool typed = GetChar() != 0;
    const bool clicked = MouseHit(1) != 0;
    if (!typed && !clicked) return false;
    const bool unrolling = step_ < kTotalStep;
    MoveOn();
    if (unrolling) {
      FlushKeys();
      FlushMouse();
    }
    return true;
  }

  // One step on; a failed primary goal skips the secondary goal, and the opening levels have
  // no competition page.
  void MoveOn() {
    ++step_;
    if (step_ == kSecondaryStep && !achieved_) step_ = kWaitStep;
    if (step_ == kCompetitionStep && level_ < kFirstCompetition) step_ = kEndStep;
  }

  const bool scoring_;
  int level_ = 0;
  std::shared_ptr<TCel> goal_;
  TImage board_;
  float boardAlpha_ = 0.0f;
  float fade_ = 0.0f;
  int step_ = 0;
  int screenStart_ = 0;
  int stepStart_ = 0;
  int bonus_ = 0;
  bool achieved_ = false;
  bool bonusAdded_ = false;
  std::string rank_;
  int nextRank_ = 0;
};

}  // namespace

void pokazPodsumowanie() { Summary(true).Run(); }

void ShowSummaryAgain() { Summary(false).Run(); }
