// Files, streams and folders. Text lines are 8-bit: one byte per character.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class TStream;
using StreamPtr = std::shared_ptr<TStream>;

// Opening: null when the file cannot be opened. ReadFile/ReadStream read ("rb"), WriteFile
// writes, creating or truncating ("wb"); OpenFile with both flags reads and writes an
// existing file ("r+b"). Only regular files open: a folder, pipe, device or socket gives null
// at once, never a blocked open or read.
StreamPtr ReadFile(const std::string& path);
// As ReadFile, but the stream ends after the first `maxBytes` bytes of the file: a longer file
// reads as its first part, so a reader of a small file never takes in more than that.
StreamPtr ReadFile(const std::string& path, size_t maxBytes);
StreamPtr ReadStream(const std::string& path);
StreamPtr WriteFile(const std::string& path);
StreamPtr OpenFile(const std::string& path, bool readable = true, bool writeable = true);
void CloseFile(const StreamPtr& stream);
void CloseStream(const StreamPtr& stream);

// A line ends at LF, at a 0 byte or at the end of the stream; the terminator is consumed and
// every CR byte is dropped. A null or closed stream reads "".
std::string ReadLine(const StreamPtr& stream);
// Writes the low 8 bits of each character, then CR LF. Returns false when the write failed.
bool WriteLine(const StreamPtr& stream, const std::string& line);
// Writes the bytes as they are.
bool WriteBytes(const StreamPtr& stream, const std::string& bytes);
// True at the end of the stream, and for a null or closed stream.
bool Eof(const StreamPtr& stream);

// Creates an empty file (or empties an existing one); false when it cannot.
bool CreateFile(const std::string& path);
bool DeleteFile(const std::string& path);
// 0 nothing of that name, 1 a file, 2 a folder.
int FileType(const std::string& path);
// A plain file that can be opened without blocking (no device, pipe or socket).
bool IsRegularFile(const std::string& path);
// True when anything has that name, a symbolic link that leads nowhere included (FileType
// follows links and sees nothing there), and when that cannot be told (a folder on the way
// cannot be searched).
bool NameTaken(const std::string& path);

// Folder listing in the file system's order, "." and ".." included; NextFile gives "" at the end.
class TDir;
using DirPtr = std::shared_ptr<TDir>;
DirPtr ReadDir(const std::string& path);
std::string NextFile(const DirPtr& dir);
void CloseDir(const DirPtr& dir);

// With recurse, every missing parent folder is made too. True when the folder exists after it.
bool CreateDir(const std::string& path, bool recurse = false);
// Copies every file and sub-folder of source into destination (made when missing).
bool CopyDir(const std::string& source, const std::string& destination);
bool ChangeDir(const std::string& path);
std::string CurrentDir();
// The home folder the password database gives the account running the program, as it stands
// there; "" when it has none.
std::string AccountHomeFolder();

// Today's local date as "%d %b %Y" with English month names, e.g. "05 Mar 2026". On the
// virtual clock, the date of 1 Jan 2000 plus the clock's time.
std::string CurrentDate();
// One line to standard output.
void Print(const std::string& line);

// Replaces a whole file with new content so that the old file survives any failure: the
// content goes to a temporary file of its own in the same folder (created exclusively, so
// that concurrent saves never share one), is synced, then renamed over the old file and the
// folder is synced. The new file takes the owner and group of the regular file it replaces
// where the saver may set them (root always; another saver only a group of their own), and
// that file's permission bits, less the group's bits when it could not keep the group;
// setuid, setgid and sticky bits are not copied. Where the owner cannot be kept (another
// account's file) the saver becomes the owner and may read and write it; nobody else gains a
// right by the save. A new file gets 0644 less the umask. The temporary file is made open to its
// maker alone and has its final owner and mode before it holds any content. On failure the
// temporary file is removed, the old file is left untouched, errno tells why and false comes back.
// A symbolic link (or a chain of them, a relative one read from the folder of the link that
// holds it) stays: the regular file it leads to is replaced that way, its temporary file in
// its own folder; a missing file it leads to in a folder that is there is made so, also one
// that goes while the link is followed. When the folder it leads into is missing, is no
// folder, or cannot be searched or written, the save fails and nothing changes. A link to a
// device, a pipe or a loop of links is replaced by a plain file; a folder, or a link to one,
// is refused (EISDIR).
bool ReplaceFileAtomically(const std::string& path, const std::string& content);
// The temporary name of this process's `n`th save of `path`, in the same folder:
// "." + file name + "." + process id + "." + n + ".tmp".
std::string AtomicTempPath(const std::string& path, unsigned long n);
// True for a temporary name of ReplaceFileAtomically, also the older ".name.tmp" form.
bool IsAtomicTempName(const std::string& fileName);
// A temporary file older than this is left over even when a process of its writer's id runs.
constexpr long kStaleTempSeconds = 10 * 60;
// Removes temporary files that no running save is writing (the writer's process is gone, the
// file is older than kStaleTempSeconds, or the name carries no process id); returns how many.
int RemoveStaleTempFiles(const std::string& folder);
// When `path` is a symbolic link that ReplaceFileAtomically saves through, removes from the
// folder of the file it leads to the temporary files of that file's own name (AtomicTempPath's
// ".<name>.<pid>.<n>.tmp") that no running save is writing, by RemoveStaleTempFiles' rule, and
// nothing else there; returns how many (0 for a plain file or anything else at `path`).
int RemoveStaleTempFilesBesideLink(const std::string& path);
