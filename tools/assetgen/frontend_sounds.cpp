// The front end's sounds and music.
#include <vector>

#include "jobs.h"
#include "synth.h"

void addFrontendSoundJobs(std::vector<Job>& jobs) { (void)jobs; }
