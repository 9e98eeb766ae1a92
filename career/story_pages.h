// The story book's built-in tables, read item by item in sequence when the book is made.
#pragma once

#include <cstddef>

// One item of a table: a number, or a text when text is not null.
struct StoryTableItem {
  int number = 0;
  const char* text = nullptr;
};

// The chapter count, then each chapter's first and last page.
extern const StoryTableItem kStoryChapterTable[];
extern const size_t kStoryChapterTableSize;  // its items

// The page count, then per page: its number, its picture's file name under "gfx/story/" ("" for
// none), the picture's x and y, the line count n, then n pairs of line y and line text.
extern const StoryTableItem kStoryPageTable[];
extern const size_t kStoryPageTableSize;  // its items

// Reads a table's items in order; past the end it gives 0 and "".
class StoryTableReader {
 public:
  StoryTableReader(const StoryTableItem* items, size_t size) : items_(items), size_(size) {}
  int Int() { return next_ < size_ ? items_[next_++].number : 0; }
  const char* Text() {
    if (next_ >= size_) return "";
    const char* text = items_[next_++].text;
    return text != nullptr ? text : "";
  }

 private:
  const StoryTableItem* items_;
  size_t size_;
  size_t next_ = 0;
};
