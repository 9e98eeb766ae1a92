/*
 * Keeps six score tables and one best "mg" result. ZaladujWyniki reads per-user lines of the form
 * key=name:score and appends them to the table for that key. ZapiszWyniki writes each table's top
 * ten, sorted, plus the "mg" line. DodajWynik adds an entry to the table for a mode and level, and
 * reports its place.
 */
#include "frontend/hiscores.h"

#include <algorithm>

#include "frontend/homedir.h"
#include "frontend/save_lines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// The keys follow the index order of TableByIndex, so key i loads into table i.
const char* const kTableKeys[6] = {"klasyczny1", "klasyczny2", "klasyczny3",
                                   "kariera1",   "kariera2",   "kariera3"};

const std::vector<TWynik>* TableByIndex(const THiscores& h, int index) {
  switch (index) {
    case 0: return &h.classicEasy;
    case 1: return &h.classicMedium;
    case 2: return &h.classicHard;
    case 3: return &h.careerEasy;
    case 4: return &h.careerMedium;
    case 5: return &h.careerHard;
    default: return nullptr;
  }
}

// The non-const overload reuses the const one and removes const from its result.
std::vector<TWynik>* TableByIndex(THiscores& h, int index) {
  return const_cast<std::vector<TWynik>*>(TableByIndex(static_cast<const THiscores&>(h), index));
}

}  // namespace

// The result is negative when this entry scores more, so sorting by it puts the highest scores
// first.
int TWynik::Compare(const TWynik& other) const {
  // As a difference this could overflow for extreme scores; the sign is what matters.
  return other.score > score ? 1 : (other.score < score ? -1 : 0);
}

// The sort is stable, so entries with equal scores keep the order they were added in.
void SortTable(std::vector<TWynik>& table) {
  std::stable_sort(table.begin(), table.end(),
                   [](const TWynik& a, const TWynik& b) { return a.Compare(b) < 0; });
}

std::vector<TWynik>* THiscores::Table(int tryb, int poziom) {
  // Example: tryb 2 and poziom 3 give index 5, the last table.
  if ((tryb != 1 && tryb != 2) || poziom < 1 || poziom > 3) return nullptr;
  return TableByIndex(*this, (tryb - 1) * 3 + (poziom - 1));
}

// Returns 0 with the tables unchanged when the file cannot be read. Loading does not clear the
// tables first, so loading twice duplicates every entry.
int THiscores::ZaladujWyniki(const std::string& file) {
  std::vector<std::string> lines;
  if (!ReadScrambledLines(PerUserPath(file), lines)) return 0;
  for (const std::string& line : lines) {
    const std::string key = FirstString(line, "=");
    const std::string rest = SecondString(line, "=");
    // The score follows the last ':', so a ':' in the name cannot move it.
    const size_t colon = rest.find_last_of(':');
    // A line with no ':' uses the whole text after '=' as the name, with a score of 0.
    const std::string name = rest.substr(0, colon);
    const int score = colon == std::string::npos ? 0 : TextToInt(rest.substr(colon + 1));
    // If the file has more than one "mg" line, the last one wins.
    if (key == "mg") {
      mgBestScore = score;
      mgBestName = name;
      continue;
    }
    // A line whose key matches neither "mg" nor a table key is skipped.
    for (int i = 0; i < 6; ++i)
      if (key == kTableKeys[i]) TableByIndex(*this, i)->push_back(TWynik::Dodaj(name, score));
  }
  return 1;
}

std::vector<std::string> HiscoreFileLines(const THiscores& h) {
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) {
    // Only a sorted copy is cut to ten entries; the table in memory keeps all of its entries.
    std::vector<TWynik> table = *TableByIndex(h, i);
    SortTable(table);
    for (size_t k = 0; k < table.size() && k < 10; ++k)
      lines.push_back(std::string(kTableKeys[i]) + "=" + table[k].name + ":" + IntToText(table[k].score));
  }
  lines.push_back("mg=" + h.mgBestName + ":" + IntToText(h.mgBestScore));
  return lines;
}

int THiscores::ZapiszWyniki(const std::string& file) {
  return WriteScrambledLines(PerUserPath(file), HiscoreFileLines(*this)) ? 1 : 0;
}

int THiscores::DodajWynik(const std::string& name, int score, int tryb, int poziom) {
  std::vector<TWynik>* table = Table(tryb, poziom);
  if (!table) return -1;
  // After a stable sort the new entry stands below every entry scoring as much or more.
  int place = 1 + static_cast<int>(std::count_if(table->begin(), table->end(),
                                                 [&](const TWynik& w) { return w.score >= score; }));
  table->push_back(TWynik::Dodaj(name, score));
  SortTable(*table);
  // Past tenth place the entry is still added, but the call returns -1.
  return place <= 10 ? place : -1;
}
