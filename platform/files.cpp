#include "platform/files.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

class TStream {
 public:
  explicit TStream(FILE* f) : file(f) {}
  ~TStream() { Close(); }
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  void Close() {
    if (file) std::fclose(file);
    file = nullptr;
  }
  FILE* file;
};

class TDir {
 public:
  explicit TDir(DIR* d) : dir(d) {}
  ~TDir() { Close(); }
  TDir(const TDir&) = delete;
  TDir& operator=(const TDir&) = delete;
  void Close() {
    if (dir) closedir(dir);
    dir = nullptr;
  }
  DIR* dir;
};

namespace {

StreamPtr Open(const std::string& path, const char* mode) {
  if (path.empty()) return nullptr;
  // A folder opens fine with fopen but reads as an error; treat it as not openable.
  if (FileType(path) == 2) return nullptr;
  FILE* f = std::fopen(path.c_str(), mode);
  if (!f) return nullptr;
  return std::make_shared<TStream>(f);
}

FILE* FileOf(const StreamPtr& stream) { return stream ? stream->file : nullptr; }

AtomicWriteHook& WriteHook() {
  static AtomicWriteHook hook;
  return hook;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    long n = WriteHook() ? WriteHook()(fd, p, left) : static_cast<long>(::write(fd, p, left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

StreamPtr ReadFile(const std::string& path) { return Open(path, "rb"); }
StreamPtr ReadStream(const std::string& path) { return Open(path, "rb"); }
StreamPtr WriteFile(const std::string& path) { return Open(path, "wb"); }

StreamPtr OpenFile(const std::string& path, bool readable, bool writeable) {
  if (readable && writeable) return Open(path, "r+b");
  if (writeable) return Open(path, "wb");
  if (readable) return Open(path, "rb");
  return nullptr;
}

void CloseFile(const StreamPtr& stream) {
  if (stream) stream->Close();
}
void CloseStream(const StreamPtr& stream) { CloseFile(stream); }

std::string ReadLine(const StreamPtr& stream) {
  std::string line;
  FILE* f = FileOf(stream);
  if (!f) return line;
  for (;;) {
    int c = std::getc(f);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') continue;
    line.push_back(static_cast<char>(c));
  }
  return line;
}

bool WriteBytes(const StreamPtr& stream, const std::string& bytes) {
  FILE* f = FileOf(stream);
  if (!f) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

bool WriteLine(const StreamPtr& stream, const std::string& line) {
  return WriteBytes(stream, line + "\r\n");
}

bool Eof(const StreamPtr& stream) {
  FILE* f = FileOf(stream);
  if (!f) return true;
  int c = std::getc(f);
  if (c == EOF) return true;
  std::ungetc(c, f);
  return false;
}

bool CreateFile(const std::string& path) {
  StreamPtr s = WriteFile(path);
  return s != nullptr;
}

bool DeleteFile(const std::string& path) {
  if (path.empty() || FileType(path) != 1) return false;
  return ::unlink(path.c_str()) == 0;
}

int FileType(const std::string& path) {
  if (path.empty()) return 0;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

DirPtr ReadDir(const std::string& path) {
  if (path.empty()) return nullptr;
  DIR* d = ::opendir(path.c_str());
  if (!d) return nullptr;
  return std::make_shared<TDir>(d);
}

std::string NextFile(const DirPtr& dir) {
  if (!dir || !dir->dir) return std::string();
  struct dirent* e = ::readdir(dir->dir);
  return e ? std::string(e->d_name) : std::string();
}

void CloseDir(const DirPtr& dir) {
  if (dir) dir->Close();
}

bool CreateDir(const std::string& path, bool recurse) {
  if (path.empty()) return false;
  std::error_code ec;
  if (recurse)
    std::filesystem::create_directories(path, ec);
  else
    std::filesystem::create_directory(path, ec);
  return FileType(path) == 2;
}

bool CopyDir(const std::string& source, const std::string& destination) {
  if (FileType(source) != 2) return false;
  if (!CreateDir(destination, true)) return false;
  std::error_code ec;
  std::filesystem::copy(source, destination,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing,
                        ec);
  return !ec;
}

bool ChangeDir(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

std::string CurrentDir() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

std::string CurrentDate() {
  static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d %s %04d", tm.tm_mday, months[tm.tm_mon % 12],
                tm.tm_year + 1900);
  return buf;
}

void Print(const std::string& line) { std::cout << line << std::endl; }

std::string AtomicTempPath(const std::string& path) {
  std::string folder = FolderOf(path);
  std::string name = "." + NameOf(path) + ".tmp";
  return path.find('/') == std::string::npos ? name : folder + (folder == "/" ? "" : "/") + name;
}

bool IsAtomicTempName(const std::string& fileName) {
  return fileName.size() > 5 && fileName[0] == '.' &&
         fileName.compare(fileName.size() - 4, 4, ".tmp") == 0;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& content) {
  if (path.empty() || NameOf(path).empty()) return false;
  if (FileType(path) == 2) return false;
  const std::string temp = AtomicTempPath(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; the new file is in place whatever this reports.
  int dfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int RemoveStaleTempFiles(const std::string& folder) {
  int removed = 0;
  DirPtr dir = ReadDir(folder);
  if (!dir) return 0;
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  for (std::string name = NextFile(dir); !name.empty(); name = NextFile(dir)) {
    if (!IsAtomicTempName(name)) continue;
    if (IsRegularFile(base + name) && ::unlink((base + name).c_str()) == 0) ++removed;
  }
  CloseDir(dir);
  return removed;
}

void SetAtomicWriteHook(AtomicWriteHook hook) { WriteHook() = std::move(hook); }
