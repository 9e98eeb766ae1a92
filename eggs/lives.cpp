#include "eggs/lives.h"

#include "eggs/level_state.h"
#include "platform/draw.h"

void TZycia::wczytaj() { icon = LoadImage("gfx/inne/zycie.png", -1); }

void TZycia::ustaw(int n) {
  count = n;
  shown = 1;
  for (int i = 1; i <= n; ++i) AddIcon(760 - 32 * (i - 1));
}

void TZycia::dodaj() {
  count += 1;
  AddIcon(760 - 34 * (count - 1));
}

void TZycia::odejmij() {
  if (!Active()) return;
  if (count > 0) {
    // From the leftmost icon rightwards, the first one not yet fading; when every icon fades
    // already the walk ends at the first one instead of running off the list.
    for (auto it = icons.rbegin(); it != icons.rend(); ++it) {
      if ((*it)->dying == 0) {
        (*it)->dying = 1;
        break;
      }
    }
  }
  count -= 1;
}

void TZycia::usun(const std::shared_ptr<TZycie>& life) { icons.remove(life); }

void TZycia::rysuj() {
  if (!Active()) return;
  for (auto it = icons.begin(); it != icons.end();) {
    std::shared_ptr<TZycie> life = *it++;  // usun may take this one out of the list
    if (life->dying != 0) life->alpha -= 0.05f;
    if (life->alpha > 0.0f) {
      SetTransform(0, 1, 1);
      SetBlend(ALPHABLEND);
      SetAlpha(life->alpha);
      DrawImage(icon, static_cast<float>(life->x), static_cast<float>(life->y), 0);
    } else {
      usun(life);
    }
  }
}

int TZycia::gameOver() { return count < 0 ? 1 : 0; }

bool TZycia::Active() const { return shown == 1 || (poziomAdv && poziomAdv->level >= 2); }

void TZycia::AddIcon(int x) {
  auto life = std::make_shared<TZycie>();
  life->x = x;
  life->y = 555;
  life->alpha = 1.0f;
  icons.push_back(life);
}
