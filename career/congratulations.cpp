/*
 * TPongString::Create builds a waving text line with its own timer, and Draw renders it one
 * character at a time at the wave height for the current tick. Gratulacje loads the picture,
 * jingle and fonts, fades the scene in and redraws it each frame until a left click. It then draws
 * one black frame and stops the jingle.
 */
#include "career/congratulations.h"

#include <algorithm>

#include "common/options.h"
#include "common/screen_frame.h"
#include "platform/mathdeg.h"
#include "platform/platform.h"

std::shared_ptr<TPongString> TPongString::Create(const std::string& text, int x, int y, int height,
                                                 int hz, int phaseStep, float shadowOffset) {
  auto line = std::make_shared<TPongString>();
  line->text = text;
  line->x = x;
  line->y = y;
  // A height of 20 gives a wave 10 pixels above and below y.
  line->amplitude = height / 2;
  line->timer = CreateTimer(hz);
  line->length = static_cast<int>(text.size());
  line->phaseStep = phaseStep;
  line->shadowOffset = shadowOffset;
  return line;
}

void TPongString::Draw(int r, int g, int b) {
  const int t = TimerTicks(timer);
  // The phase is in degrees and is passed to Sin from the degree maths header.
  auto waveY = [&](int phase) { return static_cast<int>(y + Sin(phase) * amplitude); };
  int pen = 0;
  for (int i = 0; i < length; ++i) {
    const std::string c(1, text[static_cast<size_t>(i)]);
    const float cx = static_cast<float>(x + pen);
    SetColor(0, 0, 0);
    SetAlpha(0.1f);
    // The faint copies trail the character by 30 and 15 ticks, at alpha 0.1 and 0.3.
    DrawText(c, cx, static_cast<float>(waveY(t - 30 + phaseStep * i)));
    SetAlpha(0.3f);
    DrawText(c, cx, static_cast<float>(waveY(t - 15 + phaseStep * i)));
    SetAlpha(1.0f);
    const int yy = waveY(t + phaseStep * i);
    // Two black shadows offset diagonally in opposite directions give an outline before the
    // coloured character is drawn.
    DrawText(c, cx + shadowOffset, yy + shadowOffset);
    DrawText(c, cx - shadowOffset, yy - shadowOffset);
    SetColor(r, g, b);
    DrawText(c, cx, static_cast<float>(yy));
    // The pen advances by each character's own width, so a proportional font keeps its spacing.
    pen += TextWidth(c);
    SetColor(255, 255, 255);
  }
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
}

namespace {

struct Reason {
  const char* text;
  int x;
};

Reason ReasonOf(int rodzaj) {
  switch (rodzaj) {
    case 1: return {"You are in first place!", 360};
    case 2: return {"First season is completed!", 345};
    case 3: return {"You've finished the game!", 330};
    // An unknown kind gives empty text, and a line of length 0 draws nothing.
    default: return {"", 0};
  }
}

}  // namespace

void Gratulacje(int rodzaj) {
  FlushKeys();
  FlushMouse();
  float a = 0.0f;
  const TImage picture = LoadImage("gfx/inne/gratulacje.jpg", -1);
  const TSound jingle = LoadSound("sfx/inne/godfin.ogg", 0);
  const TChannel channel = PlaySound(jingle);
  const auto heading = TPongString::Create("Congratulations", 330, 130, 20, 250, 20, 1.0f);
  const Reason reason = ReasonOf(rodzaj);
  const auto reasonLine = TPongString::Create(reason.text, reason.x, 200, 15, 250, 15, 0.8f);
  const TImageFont font44 = LoadImageFont("gfx/comic.ttf", 44, SMOOTHFONT);
  const TImageFont font26 = LoadImageFont("gfx/comic.ttf", 26, SMOOTHFONT);
  SetChannelVolume(channel, musicVol);
  SetClsColor(0, 0, 0);
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
  for (;;) {
    // Alpha rises by 0.1 per frame and is full after 10 frames.
    a = std::min(a + 0.1f, 1.0f);
    SetAlpha(a);
    Cls();
    DrawImage(picture, 0, 0);
    SetImageFont(font44);
    heading->Draw(255, 255, 255);
    SetImageFont(font26);
    reasonLine->Draw(255, 255, 255);
    EndFrame();
    // Only a left click leaves the screen.
    if (MouseHit(1)) break;
  }
  // A last black frame: the picture at alpha 0 over the black clear colour.
  SetAlpha(0);
  Cls();
  DrawImage(picture, 0, 0);
  EndFrame();
  StopChannel(channel);
  FlushKeys();
  FlushMouse();
}
