#include "platform/files.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>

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
  // Bytes the stream may still give; -1 without a limit.
  long long left = -1;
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

// Opens regular files only: a pipe or device would block the open or every read. The open
// itself never blocks (O_NONBLOCK), and the check is made on what was opened, so nothing can
// be swapped in between.
StreamPtr Open(const std::string& path, int flags, const char* mode) {
  if (path.empty()) return nullptr;
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // Truncate only now that the file is known to be regular.
  bool ok = (flags & O_ACCMODE) == O_RDONLY || !(flags & O_CREAT) || ::ftruncate(fd, 0) == 0;
  int fl = ::fcntl(fd, F_GETFL);
  ok = ok && fl >= 0 && ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == 0;
  FILE* f = ok ? ::fdopen(fd, mode) : nullptr;
  if (!f) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<TStream>(f);
}

StreamPtr OpenForReading(const std::string& path) { return Open(path, O_RDONLY, "rb"); }
StreamPtr OpenForWriting(const std::string& path) { return Open(path, O_WRONLY | O_CREAT, "wb"); }

FILE* FileOf(const StreamPtr& stream) { return stream ? stream->file : nullptr; }

// The next byte, or EOF at the end of the file or of the stream's limit.
int NextByte(TStream& stream) {
  if (stream.left == 0) return EOF;
  const int c = std::getc(stream.file);
  if (c != EOF && stream.left > 0) --stream.left;
  return c;
}

AtomicWriteHook& WriteHook() {
  static AtomicWriteHook hook;
  return hook;
}

LinkResolvedHook& ResolvedHook() {
  static LinkResolvedHook hook;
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
    if (n == 0) errno = EIO;  // no progress and no reason given
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

StreamPtr ReadFile(const std::string& path) { return OpenForReading(path); }
StreamPtr ReadFile(const std::string& path, size_t maxBytes) {
  StreamPtr stream = OpenForReading(path);
  const auto most = static_cast<size_t>(std::numeric_limits<long long>::max());
  if (stream && maxBytes <= most) stream->left = static_cast<long long>(maxBytes);
  return stream;
}
StreamPtr ReadStream(const std::string& path) { return OpenForReading(path); }
StreamPtr WriteFile(const std::string& path) { return OpenForWriting(path); }

StreamPtr OpenFile(const std::string& path, bool readable, bool writeable) {
  if (readable && writeable) return Open(path, O_RDWR, "r+b");
  if (writeable) return OpenForWriting(path);
  if (readable) return OpenForReading(path);
  return nullptr;
}

void CloseFile(const StreamPtr& stream) {
  if (stream) stream->Close();
}
void CloseStream(const StreamPtr& stream) { CloseFile(stream); }

std::string ReadLine(const StreamPtr& stream) {
  std::string line;
  if (!FileOf(stream)) return line;
  for (;;) {
    int c = NextByte(*stream);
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
  if (!f || stream->left == 0) return true;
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

bool NameTaken(const std::string& path) {
  struct stat st;
  return !path.empty() && (::lstat(path.c_str(), &st) == 0 || errno != ENOENT);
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
  std::filesystem::copy(
      source, destination,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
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
  std::tm tm{};
  if (VirtualClock()) {
    // On the virtual clock (a replay, a test) the day follows it from 1 Jan 2000, so that a
    // save made in a replayed run is the same on any day and in any time zone.
    const std::time_t day = 946684800 + static_cast<std::time_t>(ClockMs() / 1000.0);
    gmtime_r(&day, &tm);
  } else {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &tm);
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d %s %04d", tm.tm_mday, months[tm.tm_mon % 12],
                tm.tm_year + 1900);
  return buf;
}

void Print(const std::string& line) { std::cout << line << std::endl; }

std::string AtomicTempPath(const std::string& path, unsigned long n) {
  std::string folder = FolderOf(path);
  std::string name =
      "." + NameOf(path) + "." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
  return path.find('/') == std::string::npos ? name : folder + (folder == "/" ? "" : "/") + name;
}

bool IsAtomicTempName(const std::string& fileName) {
  return fileName.size() > 5 && fileName[0] == '.' &&
         fileName.compare(fileName.size() - 4, 4, ".tmp") == 0;
}

namespace {

// Links followed one by one before a chain is taken for a loop, as the kernel does.
constexpr int kMostLinksFollowed = 40;

// The file a save of `path` writes, or "" with errno set when the save must fail. A player may
// keep a save as a symbolic link to a file elsewhere: that file is replaced and the link kept;
// where the link leads to a missing file in a folder that is there, that file is made. Where
// the folder it leads into is not there now or cannot be searched (a drive or share that is
// not mounted, another account's folder), the save fails, so that the link is still there
// when the folder comes back. A link to a device, a pipe or a loop of links is itself
// replaced, as a plain file is.
std::string FileToReplace(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    std::string target(resolved);
    std::free(resolved);
    if (ResolvedHook()) ResolvedHook()(target);
    // A file that went in the meantime (deleted, its folder moved or unmounted) is looked for
    // again below as a missing one: that is never a reason to replace the link itself.
    if (::stat(target.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? target : path;
  } else if (errno == ELOOP) {
    return path;
  } else if (errno != ENOENT) {
    return std::string();
  }
  // Something on the way is missing: follow the chain link by link (a relative link from the
  // folder of the link that holds it) to the name that is missing, whose folder must be there.
  std::string at = path;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) return std::string();
      const std::string name = NameOf(at);
      if (name.empty() || name == "." || name == "..") {
        errno = ENOENT;
        return std::string();
      }
      char* folder = ::realpath(FolderOf(at).c_str(), nullptr);
      if (!folder) return std::string();
      std::string target(folder);
      std::free(folder);
      return target + (target == "/" ? "" : "/") + name;
    }
    if (!S_ISLNK(st.st_mode)) {
      errno = ENOENT;  // the chain changed while it was followed
      return std::string();
    }
    std::string next(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), next.data(), next.size());
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) >= next.size() || n == 0) {
      errno = ENOENT;  // the link changed while it was read
      return std::string();
    }
    next.resize(static_cast<size_t>(n));
    at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
  }
  return path;  // a chain that long is taken for a loop
}

// Gives the temporary file, before it holds anything, the owner and group of the file it
// replaces as far as the saver may set them (root always; an owner may give a file a group of
// their own), and that file's permission bits. The group's bits go only where the group is
// kept (they are not handed to another group). A file whose owner cannot be kept becomes the
// saver's, open to the saver for reading and writing and otherwise no wider than it was: the
// group's bits where the group is kept, the others' bits as they were. Setuid, setgid and
// sticky bits are never copied.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  struct stat now;
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    auto give = [fd](uid_t owner, gid_t group) { return ::fchown(fd, owner, group) == 0; };
    if (!give(old.st_uid, old.st_gid)) give(static_cast<uid_t>(-1), old.st_gid);
    if (::fstat(fd, &now) != 0) return false;  // what was kept
  }
  const mode_t kept = now.st_gid == old.st_gid ? old.st_mode & 0777 : old.st_mode & 0707;
  const mode_t mode = now.st_uid == old.st_uid ? kept : (kept & 0077) | 0600;
  return (now.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& content) {
  if (path.empty() || NameOf(path).empty()) {
    errno = EINVAL;
    return false;
  }
  if (FileType(path) == 2) {
    errno = EISDIR;
    return false;
  }
  // The temporary file goes beside the file it replaces, so that the rename stays within one
  // file system; a folder there that cannot be written fails the save and changes nothing.
  const std::string target = FileToReplace(path);
  if (target.empty()) return false;
  // The new file keeps the owner and mode of the one it replaces where it may (a player's
  // private file stays the player's and private). Its temporary file is made open to its
  // maker alone and takes them on before it holds any content, so that it is never more open
  // than the file it becomes; a new file is made with 0644 less the umask.
  struct stat old;
  const bool replacing = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t mode = replacing ? 0600 : 0644;
  // Each save gets a file of its own, so that two copies of the game saving at once never
  // write into the same temporary file.
  static std::atomic<unsigned long> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = AtomicTempPath(target, counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = (!replacing || TakeOwnerAndMode(fd, old)) && WriteAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  // Make the rename itself durable; the new file is in place whatever this reports.
  int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

namespace {

// The writer's process id in a temporary name of the form ".name.<pid>.<n>.tmp"; 0 for the
// older ".name.tmp" form, which carries none.
long TempWriterPid(const std::string& fileName) {
  std::string rest = fileName.substr(0, fileName.size() - 4);  // without ".tmp"
  size_t dot = rest.find_last_of('.');
  if (dot == std::string::npos || dot + 1 == rest.size() ||
      rest.find_first_not_of("0123456789", dot + 1) != std::string::npos)
    return 0;
  rest.erase(dot);
  dot = rest.find_last_of('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size() || rest.size() - dot > 11 ||
      rest.find_first_not_of("0123456789", dot + 1) != std::string::npos)
    return 0;
  long pid = std::stol(rest.substr(dot + 1));
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid : 0;
}

// A save in progress: its writer is still running and the file is recent. A writer's pid
// may have been reused by another process; the age limit lets such a file go in the end.
bool InUse(const std::string& path, long pid) {
  if (pid == 0) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  return std::time(nullptr) - st.st_mtime < kStaleTempSeconds;
}

// True for ".<name>.<pid>.<n>.tmp", a temporary file of a save of a file called `name`.
bool IsTempFileOf(const std::string& fileName, const std::string& name) {
  const std::string head = "." + name + ".";
  const std::string tail = ".tmp";
  if (name.empty() || fileName.size() <= head.size() + tail.size() ||
      fileName.compare(0, head.size(), head) != 0 ||
      fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string numbers =
      fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
  const size_t dot = numbers.find('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < numbers.size() &&
         numbers.find_first_not_of("0123456789", dot + 1) == std::string::npos &&
         numbers.find_first_not_of("0123456789") == dot;
}

// Removes the temporary files in `folder` whose names `isTemp` takes and that no running save
// is writing; returns how many.
int RemoveStale(const std::string& folder, const std::function<bool(const std::string&)>& isTemp) {
  int removed = 0;
  DirPtr dir = ReadDir(folder);
  if (!dir) return 0;
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  for (std::string name = NextFile(dir); !name.empty(); name = NextFile(dir)) {
    if (!isTemp(name)) continue;
    const std::string path = base + name;
    if (!IsRegularFile(path) || InUse(path, TempWriterPid(name))) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  CloseDir(dir);
  return removed;
}

}  // namespace

int RemoveStaleTempFiles(const std::string& folder) {
  return RemoveStale(folder, IsAtomicTempName);
}

int RemoveStaleTempFilesBesideLink(const std::string& path) {
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
  const std::string target = FileToReplace(path);
  if (target.empty() || target == path) return 0;
  const std::string name = NameOf(target);
  return RemoveStale(FolderOf(target),
                     [&](const std::string& fileName) { return IsTempFileOf(fileName, name); });
}

void SetAtomicWriteHook(AtomicWriteHook hook) { WriteHook() = std::move(hook); }
void SetLinkResolvedHook(LinkResolvedHook hook) { ResolvedHook() = std::move(hook); }

std::string AccountHomeFolder() {
  const struct passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}
