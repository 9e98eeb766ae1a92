#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/testing.h"
#include "tests/child_process.h"
#include "tests/scoped_umask.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qfilesXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    SetAtomicWriteHook(nullptr);
    SetLinkResolvedHook(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The names in the folder (or in its sub-folder `sub`) that are temporary files of a save.
  std::vector<std::string> TempNames(const std::string& sub = "") const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(sub.empty() ? dir : Path(sub))) {
      const std::string name = e.path().filename().string();
      if (IsAtomicTempName(name)) out.push_back(name);
    }
    return out;
  }
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> out;
    StreamPtr s = ReadFile(Path(name));
    while (!Eof(s)) out.push_back(ReadLine(s));
    CloseFile(s);
    return out;
  }
  // The permission bits of a file under the test folder.
  mode_t ModeOf(const std::string& name) const {
    struct stat st;
    return ::stat(Path(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  std::string dir;
};

}  // namespace

TEST_F(FilesTest, ReadLineSplitsAtLfAndZeroAndDropsEveryCr) {
  Put("a", std::string("one\r\ntw\ro\r\n\nthree\0four\nlast", 27));
  EXPECT_EQ(Lines("a"), (std::vector<std::string>{"one", "two", "", "three", "four", "last"}));
  Put("b", "x\r\n");
  EXPECT_EQ(Lines("b"), std::vector<std::string>{"x"});  // no extra empty line at the end
  Put("c", "");
  EXPECT_TRUE(Lines("c").empty());
}

TEST_F(FilesTest, AStreamWithALimitEndsThereInTheMiddleOfALine) {
  Put("a", "one\r\ntwo\r\nthree\r\n");
  auto linesOf = [](const StreamPtr& s) {
    std::vector<std::string> out;
    while (!Eof(s)) out.push_back(ReadLine(s));
    return out;
  };
  EXPECT_EQ(linesOf(ReadFile(Path("a"), 7)), (std::vector<std::string>{"one", "tw"}));
  EXPECT_EQ(linesOf(ReadFile(Path("a"), 5)), std::vector<std::string>{"one"});
  EXPECT_TRUE(linesOf(ReadFile(Path("a"), 0)).empty());
  EXPECT_EQ(linesOf(ReadFile(Path("a"), 1000)), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(ReadFile(Path("missing"), 10), nullptr);
}

TEST_F(FilesTest, EightBitTextRoundTripsThroughWriteLine) {
  std::string all;
  for (int c = 1; c < 256; ++c)
    if (c != '\n' && c != '\r') all.push_back(static_cast<char>(c));
  StreamPtr w = WriteFile(Path("t"));
  ASSERT_TRUE(w);
  EXPECT_TRUE(WriteLine(w, all));
  EXPECT_TRUE(WriteLine(w, ""));
  CloseFile(w);
  EXPECT_EQ(Get("t"), all + "\r\n\r\n");
  EXPECT_EQ(Lines("t"), (std::vector<std::string>{all, ""}));
}

TEST_F(FilesTest, OpenModes) {
  EXPECT_EQ(ReadFile(Path("missing")), nullptr);
  EXPECT_EQ(OpenFile(Path("missing"), true, true), nullptr);  // r+b does not create
  Put("f", "hello\r\n");
  StreamPtr rw = OpenFile(Path("f"), true, true);
  ASSERT_TRUE(rw);
  EXPECT_EQ(ReadLine(rw), "hello");
  CloseFile(rw);
  StreamPtr w = OpenFile(Path("f"), false, true);  // wb truncates
  ASSERT_TRUE(w);
  CloseFile(w);
  EXPECT_EQ(Get("f"), "");
  EXPECT_EQ(ReadLine(nullptr), "");
  EXPECT_TRUE(Eof(nullptr));
  EXPECT_EQ(ReadFile(dir), nullptr);  // a folder is not a readable file
}

TEST_F(FilesTest, PipesAndDevicesNeverOpenAndNeverBlock) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // In a child, so that an open that blocks fails the test instead of hanging it.
  EXPECT_EQ(RunInChild([&] {
              EXPECT_EQ(ReadFile(fifo), nullptr);
              EXPECT_EQ(ReadStream(fifo), nullptr);
              EXPECT_EQ(OpenFile(fifo, true, false), nullptr);
              EXPECT_EQ(OpenFile(fifo, true, true), nullptr);
              EXPECT_EQ(WriteFile(fifo), nullptr);  // no reader
              int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
              EXPECT_GE(reader, 0);
              EXPECT_EQ(WriteFile(fifo), nullptr);  // a reader waiting
              EXPECT_FALSE(CreateFile(fifo));
              ::close(reader);
              EXPECT_EQ(ReadFile("/dev/zero"), nullptr);
              EXPECT_EQ(OpenFile("/dev/zero", true, true), nullptr);
              EXPECT_EQ(WriteFile("/dev/null"), nullptr);
            }),
            0);
  struct stat st;
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // left as it was
}

TEST_F(FilesTest, FileTypeFoldersAndListing) {
  EXPECT_EQ(FileType(Path("none")), 0);
  EXPECT_TRUE(CreateFile(Path("file")));
  EXPECT_EQ(FileType(Path("file")), 1);
  EXPECT_TRUE(CreateDir(Path("x/y/z"), true));
  EXPECT_EQ(FileType(Path("x/y/z")), 2);
  EXPECT_FALSE(CreateDir(Path("p/q"), false));

  std::vector<std::string> names;
  DirPtr d = ReadDir(dir);
  ASSERT_TRUE(d);
  for (std::string n = NextFile(d); !n.empty(); n = NextFile(d)) names.push_back(n);
  CloseDir(d);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "file", "x"}));
  EXPECT_EQ(ReadDir(Path("none")), nullptr);

  EXPECT_TRUE(DeleteFile(Path("file")));
  EXPECT_EQ(FileType(Path("file")), 0);
  EXPECT_FALSE(DeleteFile(Path("file")));
}

TEST_F(FilesTest, CopyDirCopiesFilesAndSubfolders) {
  CreateDir(Path("src/sub"), true);
  Put("src/a.ini", "A");
  Put("src/sub/b.ini", "B");
  EXPECT_TRUE(CopyDir(Path("src"), Path("dst/deep")));
  EXPECT_EQ(Get("dst/deep/a.ini"), "A");
  EXPECT_EQ(Get("dst/deep/sub/b.ini"), "B");
  EXPECT_FALSE(CopyDir(Path("nosuch"), Path("dst2")));
}

TEST_F(FilesTest, ChangeDirAndCurrentDir) {
  std::string before = CurrentDir();
  ASSERT_TRUE(ChangeDir(dir));
  EXPECT_EQ(fs::path(CurrentDir()), fs::canonical(dir));
  EXPECT_FALSE(ChangeDir(Path("none")));
  ASSERT_TRUE(ChangeDir(before));
}

TEST(Files, CurrentDateHasEnglishMonthWhateverTheLocale) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  std::string d = CurrentDate();
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(std::regex_match(
      d, std::regex("[0-3][0-9] (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4}")))
      << d;
}

TEST_F(FilesTest, AtomicReplaceWritesNewContentAndLeavesNoTemp) {
  Put("save.dat", "old");
  ASSERT_TRUE(ReplaceFileAtomically(Path("save.dat"), "new content"));
  EXPECT_EQ(Get("save.dat"), "new content");
  ASSERT_TRUE(ReplaceFileAtomically(Path("fresh.dat"), "x"));  // no old file
  EXPECT_EQ(Get("fresh.dat"), "x");
  EXPECT_TRUE(TempNames().empty());
  const std::string pid = std::to_string(getpid());
  EXPECT_EQ(AtomicTempPath(Path("save.dat"), 3), Path(".save.dat." + pid + ".3.tmp"));
  EXPECT_EQ(AtomicTempPath("save.dat", 0), ".save.dat." + pid + ".0.tmp");
  EXPECT_TRUE(IsAtomicTempName(".save.dat." + pid + ".3.tmp"));
  EXPECT_TRUE(IsAtomicTempName(".save.dat.tmp"));  // the older form
  EXPECT_FALSE(IsAtomicTempName("profil1.dat"));
  EXPECT_FALSE(IsAtomicTempName("."));
  EXPECT_FALSE(IsAtomicTempName(".."));
}

TEST_F(FilesTest, AtomicReplaceFailingHalfwayKeepsTheOldFile) {
  const std::string old = std::string(1000, 'o');
  Put("save.dat", old);
  // The write dies after 100 bytes, as on a full disk or a killed process.
  size_t written = 0;
  SetAtomicWriteHook([&](int fd, const char* data, size_t size) -> long {
    if (written >= 100) {
      errno = ENOSPC;
      return -1;
    }
    size_t n = std::min(size, 100 - written);
    long r = static_cast<long>(::write(fd, data, n));
    if (r > 0) written += static_cast<size_t>(r);
    return r;
  });
  EXPECT_FALSE(ReplaceFileAtomically(Path("save.dat"), std::string(5000, 'n')));
  EXPECT_EQ(errno, ENOSPC);  // the reason is kept for the caller's message
  EXPECT_EQ(written, 100u);
  EXPECT_EQ(Get("save.dat"), old);
  EXPECT_TRUE(TempNames().empty());
}

TEST_F(FilesTest, AtomicReplaceIntoAMissingFolderFails) {
  EXPECT_FALSE(ReplaceFileAtomically(Path("nofolder/save.dat"), "x"));
  EXPECT_FALSE(ReplaceFileAtomically("", "x"));
}

TEST_F(FilesTest, AtomicReplaceThroughALinkToAFileWritesThatFileAndKeepsTheLink) {
  // The file the link leads to is there, or missing in a folder that is there: the save makes
  // it then, and the link stays either way.
  struct Case {
    const char* what;
    std::string link;    // what data/save.dat holds
    std::string target;  // the file it leads to, under the test folder
  };
  const Case cases[] = {
      {"absolute", Path("away/a.dat"), "away/a.dat"},
      // Relative to the link's own folder, not to the working folder.
      {"relative", "../away/b.dat", "away/b.dat"},
      {"chain", "../away/hop", "away/sub/c.dat"},  // away/hop -> sub/c.dat
  };
  ASSERT_TRUE(CreateDir(Path("data")));
  ASSERT_TRUE(CreateDir(Path("away/sub"), true));
  ASSERT_EQ(::symlink("sub/c.dat", Path("away/hop").c_str()), 0);
  for (const Case& c : cases) {
    for (const bool there : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (there ? ", file there" : ", file missing"));
      const std::string save = Path("data/save.dat");
      fs::remove(Path(c.target));
      if (there) Put(c.target, "old");
      fs::remove(save);
      ASSERT_EQ(::symlink(c.link.c_str(), save.c_str()), 0);
      for (const char* content : {"first save", "second"}) {
        ASSERT_TRUE(ReplaceFileAtomically(save, content));
        std::error_code notALink;
        EXPECT_EQ(fs::read_symlink(save, notALink).string(), c.link);
        EXPECT_EQ(Get(c.target), content);
      }
      EXPECT_TRUE(fs::is_symlink(Path("away/hop")));
      for (const char* folder : {"data", "away", "away/sub"})
        EXPECT_TRUE(TempNames(folder).empty());
    }
  }
}

TEST_F(FilesTest, AtomicReplaceThroughALinkWhoseFolderIsAwayFailsAndChangesNothing) {
  // The link leads into a drive or share that is not mounted now: the save fails with its
  // reason, and the link stays for the day the folder is back.
  ASSERT_TRUE(CreateDir(Path("data")));
  ASSERT_TRUE(CreateDir(Path("away")));
  Put("away/file", "a file, not a folder");
  ASSERT_EQ(::symlink(Path("unmounted").c_str(), Path("away/mnt").c_str()), 0);
  ASSERT_EQ(::symlink("../gone/b.dat", Path("away/hop").c_str()), 0);
  struct Case {
    const char* what;
    std::string link;  // what data/save.dat holds
    int error;
  };
  const Case cases[] = {
      {"absolute", Path("gone/a.dat"), ENOENT},
      {"relative", "../gone/a.dat", ENOENT},
      {"chain", "../away/hop", ENOENT},  // away/hop -> ../gone/b.dat
      {"through a folder link to nothing", "../away/mnt/c.dat", ENOENT},
      {"under a file", "../away/file/d.dat", ENOTDIR},
  };
  const std::string save = Path("data/save.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(save);
    ASSERT_EQ(::symlink(c.link.c_str(), save.c_str()), 0);
    errno = 0;
    EXPECT_FALSE(ReplaceFileAtomically(save, "new"));
    EXPECT_EQ(errno, c.error);
    std::error_code notALink;
    EXPECT_EQ(fs::read_symlink(save, notALink).string(), c.link);
    EXPECT_TRUE(TempNames("data").empty());
  }
  EXPECT_FALSE(fs::exists(Path("gone")));
  EXPECT_FALSE(fs::exists(Path("unmounted")));
  EXPECT_EQ(Get("away/file"), "a file, not a folder");
  EXPECT_TRUE(TempNames("away").empty());
}

TEST_F(FilesTest, AtomicReplaceOfALinkToAnythingButAFileReplacesTheLink) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_TRUE(CreateDir(Path("folder")));
  ASSERT_EQ(::symlink("loop.dat", Path("save.dat").c_str()), 0);
  struct Case {
    const char* what;
    std::string link;
  };
  const Case cases[] = {
      {"device", "/dev/null"},
      {"pipe", Path("fifo")},
      {"loop", Path("save.dat")},  // loop.dat -> save.dat -> loop.dat
  };
  // In a child, so that a save that opened the pipe would fail the test instead of hanging it.
  EXPECT_EQ(RunInChild([&] {
              for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                const std::string loop = Path("loop.dat");
                fs::remove(loop);
                ASSERT_EQ(::symlink(c.link.c_str(), loop.c_str()), 0);
                EXPECT_TRUE(ReplaceFileAtomically(loop, "new"));
                EXPECT_FALSE(fs::is_symlink(loop));
                EXPECT_EQ(Get("loop.dat"), "new");
              }
            }),
            0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_TRUE(TempNames().empty());

  // A link to a folder is refused, as a folder is.
  ASSERT_EQ(::symlink(Path("folder").c_str(), Path("folder.dat").c_str()), 0);
  EXPECT_FALSE(ReplaceFileAtomically(Path("folder.dat"), "new"));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_TRUE(fs::is_symlink(Path("folder.dat")));
  EXPECT_TRUE(fs::is_empty(Path("folder")));
}

TEST_F(FilesTest, AtomicReplaceThroughALinkKeepsItWhenItsFileGoesAsTheLinkIsFollowed) {
  // The file the link leads to is deleted, or its folder moved away as a drive is unplugged,
  // just after the save has found where the link leads: that is a missing file, made through
  // the link when its folder is there, a failed save when it is not; the link stays. The sweep
  // of temporary files beside the linked file finds that folder the same way.
  const std::string save = Path("data/save.dat");
  const std::string link = "../away/real.dat";
  const std::string stale = ".real.dat.0.7.tmp";  // pid 0 is nobody's
  ASSERT_TRUE(CreateDir(Path("data")));
  auto start = [&] {
    std::error_code ec;
    fs::remove_all(Path("away"), ec);
    fs::remove(save, ec);
    ASSERT_EQ(::symlink(link.c_str(), save.c_str()), 0);
    ASSERT_TRUE(CreateDir(Path("away")));
    Put("away/real.dat", "old");
    Put("away/" + stale, "half");
  };
  auto linkKept = [&] {
    std::error_code notALink;
    return fs::read_symlink(save, notALink).string() == link;
  };
  std::error_code ec;
  {
    SCOPED_TRACE("file deleted, folder there");
    start();
    SetLinkResolvedHook([&](const std::string&) { fs::remove(Path("away/real.dat"), ec); });
    EXPECT_EQ(RemoveStaleTempFilesBesideLink(save), 1);
    EXPECT_FALSE(fs::exists(Path("away/" + stale)));
    EXPECT_TRUE(linkKept());
    Put("away/real.dat", "old");
    EXPECT_TRUE(ReplaceFileAtomically(save, "new"));
    EXPECT_TRUE(linkKept());
    EXPECT_EQ(Get("away/real.dat"), "new");
    EXPECT_TRUE(TempNames("away").empty());
  }
  {
    SCOPED_TRACE("folder moved away");
    start();
    SetLinkResolvedHook(
        [&](const std::string&) { fs::rename(Path("away"), Path("unplugged"), ec); });
    EXPECT_EQ(RemoveStaleTempFilesBesideLink(save), 0);
    EXPECT_TRUE(linkKept());
    fs::rename(Path("unplugged"), Path("away"), ec);
    errno = 0;
    EXPECT_FALSE(ReplaceFileAtomically(save, "new"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(linkKept());
    EXPECT_TRUE(TempNames("data").empty());
    fs::rename(Path("unplugged"), Path("away"), ec);
    EXPECT_EQ(Get("away/real.dat"), "old");
    EXPECT_EQ(TempNames("away"), std::vector<std::string>{stale});
  }
}

TEST_F(FilesTest, AtomicReplaceThroughALinkIntoAFolderThatCannotBeSearchedOrWrittenFails) {
  // The save folder can be written; the folder the link leads into cannot be written, or not
  // even searched (another account's folder), whether the linked file is there or not. The
  // folders are closed to their owner as well, so the saves run as whoever runs the test.
  using fs::perms;
  const perms readOnly = perms::owner_read | perms::owner_exec | perms::group_read |
                         perms::group_exec | perms::others_read | perms::others_exec;
  const perms unsearchable =  // listed, never entered
      perms::owner_read | perms::group_read | perms::others_read;
  struct Case {
    const char* what;
    const char* link;  // what data/save.dat holds
  };
  const Case cases[] = {
      {"cannot write, file there", "../locked/real.dat"},
      {"cannot write, file missing", "../locked/new.dat"},
      {"cannot search, file there", "../hidden/real.dat"},
      {"cannot search, file missing", "../hidden/new.dat"},
  };
  ASSERT_TRUE(CreateDir(Path("data")));
  for (const char* folder : {"locked", "hidden"}) {
    ASSERT_TRUE(CreateDir(Path(folder)));
    Put(std::string(folder) + "/real.dat", "old");
    fs::permissions(Path(folder) + "/real.dat", perms::all);  // the file itself is writable
  }
  fs::permissions(dir, perms::owner_all | perms::group_exec | perms::others_exec);
  fs::permissions(Path("data"), perms::all);
  fs::permissions(Path("locked"), readOnly);
  fs::permissions(Path("hidden"), unsearchable);
  const int status = RunWithoutRootRights([&] {
    // Rights that pass permission checks without being root's (a capability) would too.
    if (::access(Path("hidden").c_str(), X_OK) == 0) _exit(kCannotDropRights);
    const std::string save = Path("data/save.dat");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      ::unlink(save.c_str());
      ASSERT_EQ(::symlink(c.link, save.c_str()), 0);
      errno = 0;
      EXPECT_FALSE(ReplaceFileAtomically(save, "new"));
      EXPECT_EQ(errno, EACCES);
      std::error_code notALink;
      EXPECT_EQ(fs::read_symlink(save, notALink).string(), c.link);
      EXPECT_TRUE(TempNames("data").empty());
    }
  });
  for (const char* folder : {"locked", "hidden"}) {
    fs::permissions(Path(folder), perms::owner_all);
    EXPECT_EQ(Get(std::string(folder) + "/real.dat"), "old");
    EXPECT_FALSE(fs::exists(Path(folder) + "/new.dat"));
    EXPECT_TRUE(TempNames(folder).empty());
  }
  if (status == kCannotDropRights) GTEST_SKIP() << "cannot run without root's rights here";
  EXPECT_EQ(status, 0);
}

namespace {
// A save of a plain file in data/, and one through a relative link into away/.
struct SavedFile {
  const char* what;
  const char* save;
  const char* link;  // "" for a plain file
  const char* file;  // the file the save writes
};
constexpr SavedFile kPlainAndLinked[] = {
    {"plain", "data/a.dat", "", "data/a.dat"},
    {"through a link", "data/b.dat", "../away/b.dat", "away/b.dat"},
};
}  // namespace

TEST_F(FilesTest, AtomicReplaceKeepsThePermissionsOfTheFileItReplaces) {
  // A file the player keeps private stays private, in the save folder or behind a link; a new
  // file gets 0644 less the umask.
  const ScopedUmask umaskForTheTest(022);
  ASSERT_TRUE(CreateDir(Path("data")));
  ASSERT_TRUE(CreateDir(Path("away")));
  for (const SavedFile& c : kPlainAndLinked) {
    SCOPED_TRACE(c.what);
    if (*c.link) {
      ASSERT_EQ(::symlink(c.link, Path(c.save).c_str()), 0);
    }
    for (const mode_t mask : {022, 027}) {
      ::umask(mask);
      fs::remove(Path(c.file));
      ASSERT_TRUE(ReplaceFileAtomically(Path(c.save), "new file"));
      EXPECT_EQ(ModeOf(c.file), 0644 & ~mask) << "umask " << mask;
    }
    ::umask(022);
    // 0664 is more open than the umask lets a new file be: the save sets the bits itself.
    for (const mode_t kept : {0600, 0640, 0444, 0664}) {
      ASSERT_EQ(::chmod(Path(c.file).c_str(), kept), 0);
      for (const char* content : {"first save", "second"}) {
        ASSERT_TRUE(ReplaceFileAtomically(Path(c.save), content));
        EXPECT_EQ(Get(c.file), content);
        EXPECT_EQ(ModeOf(c.file), kept) << std::oct << kept;
        EXPECT_EQ(fs::is_symlink(Path(c.save)), *c.link != 0);
      }
    }
  }
}

TEST_F(FilesTest, AtomicReplaceByRootKeepsTheOwnerGroupAndModeOfAnotherAccountsFile) {
  // The game run as root on a player's folder: the player's private files stay the player's,
  // in the save folder or behind a link, and are never more open while they are written.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
  const ScopedUmask umaskForTheTest(022);
  constexpr uid_t kOwner = 4321;
  constexpr gid_t kGroup = 4322;
  ASSERT_TRUE(CreateDir(Path("data")));
  ASSERT_TRUE(CreateDir(Path("away")));
  mode_t widest = 0;  // every permission bit the file had while content was written into it
  SetAtomicWriteHook([&](int fd, const char* data, size_t size) -> long {
    struct stat st;
    if (::fstat(fd, &st) == 0) widest |= st.st_mode & 07777;
    return static_cast<long>(::write(fd, data, size));
  });
  for (const SavedFile& c : kPlainAndLinked) {
    SCOPED_TRACE(c.what);
    if (*c.link) {
      ASSERT_EQ(::symlink(c.link, Path(c.save).c_str()), 0);
    }
    Put(c.file, "old");
    if (::chown(Path(c.file).c_str(), kOwner, kGroup) != 0)
      GTEST_SKIP() << "cannot give a file to another account here";
    ASSERT_EQ(::chmod(Path(c.file).c_str(), 0600), 0);
    for (const char* content : {"first save", "second"}) {
      widest = 0;
      ASSERT_TRUE(ReplaceFileAtomically(Path(c.save), content));
      EXPECT_EQ(Get(c.file), content);
      struct stat st;
      ASSERT_EQ(::stat(Path(c.file).c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, kOwner);
      EXPECT_EQ(st.st_gid, kGroup);
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      EXPECT_EQ(widest, 0600u) << "0" << std::oct << widest;
      EXPECT_EQ(fs::is_symlink(Path(c.save)), *c.link != 0);
    }
  }
}

TEST_F(FilesTest, AtomicReplaceOfAFileItCannotKeepTheOwnerOfOpensItToNobodyButTheSaver) {
  // A player saves, in a folder they may write, a file whose owner they cannot give the new
  // file. It becomes theirs to read and write; the group keeps its bits where the file stays
  // in its group, and the others keep theirs, so no one else can read it who could not before.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can set up another account's files";
  // A new file's mode under this umask, 0644, is what a save wrongly gave such files.
  const ScopedUmask umaskForTheTest(022);
  const struct passwd* nobody = ::getpwnam("nobody");
  if (!nobody || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged account here";
  const uid_t saver = nobody->pw_uid;
  const gid_t saverGroup = nobody->pw_gid;
  constexpr uid_t kOther = 4321;
  constexpr gid_t kOtherGroup = 4322;   // the saver is not in it
  constexpr gid_t kSharedGroup = 4323;  // the saver is in it, beside its owner
  struct Case {
    const char* what;
    uid_t owner;  // of the file before the save
    gid_t group;
    mode_t mode;
    mode_t after;  // of the saver's file
    gid_t groupAfter;
  };
  const Case cases[] = {
      {"another account's 0660 file of a group the saver is in", kOther, kSharedGroup, 0660, 0660,
       kSharedGroup},
      {"another account's 0640 file of a group the saver is in", kOther, kSharedGroup, 0640, 0640,
       kSharedGroup},
      {"another account's 0044 file of a group the saver is not in", kOther, kOtherGroup, 0044,
       0604, saverGroup},
      {"another account's 0600 file", kOther, kOtherGroup, 0600, 0600, saverGroup},
      {"the saver's 0660 file of a group the saver is not in", saver, kOtherGroup, 0660, 0600,
       saverGroup},
      // The set-id and sticky bits are never carried to the saver's file: not from another
      // account's file, whose owner is not kept, nor from the saver's own, whose owner is.
      {"another account's 06770 file of a group the saver is in", kOther, kSharedGroup, 06770, 0670,
       kSharedGroup},
      {"another account's 01666 file of a group the saver is in", kOther, kSharedGroup, 01666, 0666,
       kSharedGroup},
      {"the saver's 06660 file of a group the saver is in", saver, kSharedGroup, 06660, 0660,
       kSharedGroup},
      {"the saver's 01660 file of a group the saver is in", saver, kSharedGroup, 01660, 0660,
       kSharedGroup},
  };
  // Case n's files are under the folder <n>/, which the saver may write.
  auto at = [](size_t n, const char* path) { return std::to_string(n) + "/" + path; };
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (size_t n = 0; n < std::size(cases); ++n) {
    for (const char* folder : {"", "data", "away"}) {
      ASSERT_TRUE(CreateDir(Path(at(n, folder))));
      fs::permissions(Path(at(n, folder)), fs::perms::all);
      if (::chown(Path(at(n, folder)).c_str(), kOther, kOtherGroup) != 0)
        GTEST_SKIP() << "cannot give a folder to another account here";
    }
    for (const SavedFile& f : kPlainAndLinked) {
      if (*f.link) {
        ASSERT_EQ(::symlink(f.link, Path(at(n, f.save)).c_str()), 0);
      }
      Put(at(n, f.file), "old");
      ASSERT_EQ(::chown(Path(at(n, f.file)).c_str(), cases[n].owner, cases[n].group), 0);
      ASSERT_EQ(::chmod(Path(at(n, f.file)).c_str(), cases[n].mode), 0);
    }
  }
  mode_t widest = 0;  // every permission bit the file had while content was written into it
  SetAtomicWriteHook([&](int fd, const char* data, size_t size) -> long {
    struct stat st;
    if (::fstat(fd, &st) == 0) widest |= st.st_mode & 07777;
    return static_cast<long>(::write(fd, data, size));
  });
  const int status = RunWithoutRootRights(
      [&] {
        for (size_t n = 0; n < std::size(cases); ++n) {
          const Case& c = cases[n];
          for (const SavedFile& f : kPlainAndLinked) {
            SCOPED_TRACE(std::string(c.what) + ", " + f.what);
            for (const char* content : {"first save", "second"}) {
              widest = 0;
              ASSERT_TRUE(ReplaceFileAtomically(Path(at(n, f.save)), content));
              EXPECT_EQ(Get(at(n, f.file)), content);  // read back by the saver
              struct stat st;
              ASSERT_EQ(::stat(Path(at(n, f.file)).c_str(), &st), 0);
              EXPECT_EQ(st.st_uid, saver);
              EXPECT_EQ(st.st_gid, c.groupAfter);
              EXPECT_EQ(st.st_mode & 07777, c.after) << "0" << std::oct << (st.st_mode & 07777);
              EXPECT_EQ(widest, c.after) << "0" << std::oct << widest;
              EXPECT_EQ(fs::is_symlink(Path(at(n, f.save))), *f.link != 0);
            }
          }
        }
      },
      {kSharedGroup});
  if (status == kCannotDropRights) GTEST_SKIP() << "cannot run without root's rights here";
  EXPECT_EQ(status, 0);
}

TEST_F(FilesTest, AChildWithoutRootRightsStillDiesWithTheTest) {
  // A test killed while its child runs takes the child with it, after the child gave up
  // root's rights as before.
  const int status = RunWithoutRootRights([] {
    int signal = 0;
    ASSERT_EQ(::prctl(PR_GET_PDEATHSIG, &signal), 0);
    EXPECT_EQ(signal, SIGKILL);
  });
  if (status == kCannotDropRights) GTEST_SKIP() << "cannot run without root's rights here";
  EXPECT_EQ(status, 0);
}

TEST_F(FilesTest, StaleTempFilesAreRemovedAndNothingElse) {
  Put(".profil1.dat.tmp", "half");
  Put(".hiscores.dat.tmp", "half");
  Put("profil1.dat", "keep");
  Put("notes.tmp", "keep");
  EXPECT_EQ(RemoveStaleTempFiles(dir), 2);
  EXPECT_EQ(FileType(Path(".profil1.dat.tmp")), 0);
  EXPECT_EQ(Get("profil1.dat"), "keep");
  EXPECT_EQ(Get("notes.tmp"), "keep");
}

TEST_F(FilesTest, StaleTempFilesOfARunningWriterSurvive) {
  const pid_t gone = StartChild([] {});
  ASSERT_GT(gone, 0);
  ASSERT_TRUE(EndedWithin(gone, 60));
  const std::string live = ".profil1.dat." + std::to_string(getpid()) + ".0.tmp";
  const std::string liveOld = ".profil2.dat." + std::to_string(getpid()) + ".1.tmp";
  const std::string dead = ".hiscores.dat." + std::to_string(gone) + ".0.tmp";
  for (const auto& name : {live, liveOld, dead}) Put(name, "half");
  Put(".options.ini.0.7.tmp", "half");  // pid 0 is nobody's
  const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleTempSeconds + 60);
  fs::last_write_time(Path(liveOld), old);

  EXPECT_EQ(RemoveStaleTempFiles(dir), 3);
  EXPECT_EQ(TempNames(), std::vector<std::string>{live});
}
