// The generator's unit of work: one job draws or synthesises one or a few files.
// Each subsystem keeps its assets in its own source file and adds its jobs here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

struct Job {
  std::string name;
  std::function<void(Output&)> run;
  int weight = 1;  // rough cost, so heavy jobs start first
};

// Paths the generator was started with.
struct Inputs {
  std::string fontFile;     // the game font, copied as gfx/comic.ttf
  std::string licenceFile;  // its licence, copied beside it
  std::string assetsDir;    // hand-written data under assets/
};
const Inputs& inputs();

void addFrontendJobs(std::vector<Job>& jobs);
void addEggsJobs(std::vector<Job>& jobs);
void addHeroJobs(std::vector<Job>& jobs);
void addCoopJobs(std::vector<Job>& jobs);
void addCareerJobs(std::vector<Job>& jobs);
void addMinigamesJobs(std::vector<Job>& jobs);
void addCupsJobs(std::vector<Job>& jobs);
void addMapJobs(std::vector<Job>& jobs);
void addShopJobs(std::vector<Job>& jobs);
void addStoryJobs(std::vector<Job>& jobs);
