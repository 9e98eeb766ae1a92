/*
 * Runs the table rows of each loading step: one checked step, all steps in order, or each step
 * followed by a loader frame.
 */
#include "app/loading_steps.h"

#include "app/game_objects.h"
#include "app/loader.h"

void RunLoadingStep(int step) {
  if (step >= 1 && step <= kLoadingSteps) RunGameObjectRows(step);
}

void RunAllLoadingSteps() {
  for (int step = 1; step <= kLoadingSteps; ++step) RunLoadingStep(step);
}

void RunLoadingScreen() {
  for (int step = 1; step <= kLoadingSteps; ++step) {
    RunLoadingStep(step);
    loader->update();
  }
}
