/*
 * Wraps POSIX calls for whole-file reads and replacements, closing the descriptor on the failure
 * paths. A read checks type and size on the open descriptor before it allocates. A write fills a
 * temporary file beside the target and renames it only after a flush. The temporary name depends
 * on the path alone, so writes to the same path must not overlap.
 */
#include "platform/services/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rd {
namespace {

// Reads errno, so it must be called before close() or unlink(), which may overwrite it.
std::string errnoText(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
  // "a.json" gives ".", "/a.json" gives "/" and "save/a.json" gives "save".
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take fewer bytes than offered: if it accepts 6 of 10, the loop goes round again
    // with the last 4.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& error) {
  out.clear();
  // Non-blocking, so a pipe put in the file's place fails the regular-file check below instead of
  // waiting for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is an ordinary result for the caller to handle, so `error` is left as it was.
    if (errno == ENOENT) return ReadResult::Missing;
    error = errnoText("cannot open", path);
    return ReadResult::Failed;
  }
  struct stat st {};
  // The descriptor is examined, not the path, so the file that is checked is the one that gets
  // read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "\"" + path + "\" is not a regular file";
    ::close(fd);
    return ReadResult::Failed;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = "\"" + path + "\" is " + std::to_string(st.st_size) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    ::close(fd);
    return ReadResult::Failed;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errnoText("cannot read", path);
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;  // the file shrank while we read it
    got += static_cast<std::size_t>(n);
  }
  // Cuts off the unread tail if the file shrank; bytes added after fstat() are not read.
  out.resize(got);
  ::close(fd);
  return ReadResult::Ok;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errnoText("cannot create", temp);
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the final name on
  // incomplete contents.
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
    error = errnoText("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    error = errnoText("cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = errnoText("cannot rename onto", path);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is only durable once the folder's entry is on disk.
  const std::string folder = folderOf(path);
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = errnoText("cannot open folder", folder);
    return false;
  }
  bool synced = ::fsync(dirFd) == 0;
  if (!synced) error = errnoText("cannot flush folder", folder);
  ::close(dirFd);
  return synced;
}

}  // namespace rd
