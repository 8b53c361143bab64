#include "platform/dos_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/name_case.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Characters no DOS file name can hold.  ":" is allowed only after a drive letter.
bool badNameCharacter(unsigned char c) {
  return c < 32 || c == '<' || c == '>' || c == '|' || c == '"' || c == '*' || c == '?' || c == ':';
}

// The entry of `folder` that `name` stands for: itself when it exists as typed, else the entry
// that matches it ignoring case (the first in sorted order, should several), else the name as
// typed.
std::string matchName(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(folder / name, ec))) return name;
  std::string match;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (sameNameIgnoringCase(entry, name) && (match.empty() || entry < match)) match = entry;
  }
  return match.empty() ? name : match;
}

DosError hostError(int hostErrno, const fs::path& path) {
  return DosError(DosFileSystem::errorNumberFor(hostErrno, path), path.string() + ": " + std::strerror(hostErrno));
}

DosError notAFile(const fs::path& path, const struct stat& info) {
  const char* what = S_ISDIR(info.st_mode) ? "a folder" : S_ISFIFO(info.st_mode) ? "a pipe" : "a device";
  return DosError(err::AccessError, path.string() + ": " + what + ", not a file");
}

DosError tooLarge(const fs::path& path, std::size_t maxBytes) {
  return DosError(err::FileTooLarge,
                  path.string() + ": larger than the " + std::to_string(maxBytes) + " bytes its format can need");
}

// Links followed to the file a path names in the end (for a dangling link, the name it points
// to), as the system's open does.
fs::path followLinks(fs::path path) {
  constexpr int MostLinks = 40;
  for (int i = 0; i < MostLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  throw hostError(ELOOP, path);
}

// A free name beside the target that is no longer than the target's own (beyond a few
// characters), so a long but legal name never fails for its temporary file.
fs::path temporaryBeside(const fs::path& target) {
  constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::size_t RandomLetters = 6;
  constexpr int ShortTries = 100;  // then a longer name: all short ones may be taken
  const std::size_t length = target.filename().string().size();
  std::random_device random;
  for (int attempt = 0;; ++attempt) {
    // ".kv" and six letters; as long as the target's own name when that is shorter.
    std::string name = ".kv";
    std::size_t letters = RandomLetters;
    if (length < name.size() + RandomLetters && attempt < ShortTries) {
      name = length > 1 ? "." : "";
      letters = length - name.size();
    }
    for (std::size_t i = 0; i < letters; ++i) name += Letters[random() % Letters.size()];
    const fs::path candidate = target.parent_path() / name;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// The descriptor of a regular host file no larger than maxBytes, and its size.
struct OpenHostFile {
  int descriptor;
  std::size_t size;
};
OpenHostFile openHostFile(const fs::path& hostPath, std::size_t maxBytes) {
  // Only a regular file is data: a FIFO would hang the open and a device never end.  The
  // non-blocking open keeps a FIFO that slipped in after the check from hanging it.
  struct stat info {};
  if (::stat(hostPath.c_str(), &info) != 0) throw hostError(errno, hostPath);
  if (!S_ISREG(info.st_mode)) throw notAFile(hostPath, info);
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw hostError(errno, hostPath);
  auto fail = [&](const DosError& e) {
    ::close(fd);
    return e;
  };
  if (::fstat(fd, &info) != 0) throw fail(hostError(errno, hostPath));
  if (!S_ISREG(info.st_mode)) throw fail(notAFile(hostPath, info));
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw fail(tooLarge(hostPath, maxBytes));
  return {fd, static_cast<std::size_t>(info.st_size)};
}

}  // namespace

std::vector<std::uint8_t> readHostFile(const fs::path& hostPath, std::size_t maxBytes) {
  const auto [fd, size] = openHostFile(hostPath, maxBytes);
  auto fail = [&](const DosError& e) {
    ::close(fd);
    return e;
  };
  // Read straight into place, one byte more than the size to see the end in the same call.
  std::vector<std::uint8_t> bytes(size + 1);
  std::size_t got = 0;
  for (;;) {
    // The file may grow while it is read.
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) throw fail(tooLarge(hostPath, maxBytes));
      bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fail(hostError(errno, hostPath));
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) throw tooLarge(hostPath, maxBytes);
  bytes.resize(got);
  return bytes;
}

DosFileSystem::DosFileSystem(std::map<char, fs::path> drives, fs::path currentDirectory, fs::path resourceDirectory)
    : drives_(std::move(drives)), current_(std::move(currentDirectory)), resources_(std::move(resourceDirectory)) {}

fs::path DosFileSystem::resolveFrom(fs::path base, std::string_view rest) const {
  for (unsigned char c : rest)
    if (badNameCharacter(c)) throw DosError(err::BadFileName, "bad file name: " + std::string(rest));
  fs::path result = base;
  std::size_t depth = 0;  // names below base, so ".." never climbs out of it
  std::size_t at = 0;
  while (at <= rest.size()) {
    const std::size_t stop = std::min(rest.find_first_of("\\/", at), rest.size());
    const std::string name(rest.substr(at, stop - at));
    at = stop + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (depth > 0) {
        result = result.parent_path();
        --depth;
      }
      continue;
    }
    result /= matchName(result, name);
    ++depth;
  }
  return result;
}

fs::path DosFileSystem::resolve(std::string_view dosPath) const {
  if (dosPath.empty()) throw DosError(err::BadFileName, "empty file name");
  if (dosPath.front() == '/') return resolveFrom("/", dosPath.substr(1));
  if (dosPath.starts_with("./")) return resolveFrom(current_, dosPath.substr(2));

  auto driveFolder = [this](char letter) {
    const auto it = drives_.find(upperAscii(letter));
    if (it == drives_.end()) throw DosError(err::DriveNotAvailable, std::string("drive ") + letter + ": not available");
    return it->second;
  };
  if (dosPath.size() >= 2 && dosPath[1] == ':' && std::isalpha(static_cast<unsigned char>(dosPath[0])))
    return resolveFrom(driveFolder(dosPath[0]), dosPath.substr(2));
  if (dosPath.front() == '\\') return resolveFrom(driveFolder('C'), dosPath.substr(1));
  return resolveFrom(current_, dosPath);
}

fs::path DosFileSystem::resolveResource(std::string_view name) const {
  const fs::path here = resolveFrom(current_, name);
  std::error_code ec;
  if (fs::exists(here, ec)) return here;
  const fs::path bundled = resolveFrom(resources_, name);
  return fs::exists(bundled, ec) ? bundled : here;
}

std::unique_ptr<InputFile> DosFileSystem::openInput(std::string_view dosPath, std::size_t maxBytes) const {
  return std::make_unique<InputFile>(readHostFile(resolve(dosPath), maxBytes));
}

std::unique_ptr<SequentialFile> DosFileSystem::openSequential(std::string_view dosPath, std::size_t maxBytes) const {
  const fs::path path = resolve(dosPath);
  const auto [fd, size] = openHostFile(path, maxBytes);
  return std::make_unique<SequentialFile>(fd, size, path);
}

std::unique_ptr<InputFile> DosFileSystem::openResource(std::string_view name, std::size_t maxBytes) const {
  return std::make_unique<InputFile>(readHostFile(resolveResource(name), maxBytes));
}

std::unique_ptr<OutputFile> DosFileSystem::createOutput(std::string_view dosPath) const {
  // Through a symbolic link the file it points to is replaced; the link stays.
  const fs::path target = followLinks(resolve(dosPath));
  int permissions = -1;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) throw notAFile(target, info);
    if (::access(target.c_str(), W_OK) != 0) throw hostError(errno, target);
    permissions = static_cast<int>(info.st_mode & 07777);  // the new file keeps them
  }
  return std::make_unique<OutputFile>(target, temporaryBeside(target), permissions);
}

int DosFileSystem::errorNumberFor(int hostErrno, const fs::path& path) {
  switch (hostErrno) {
    case ENOENT: {
      // A missing file in a folder that exists, or a folder missing on the way.
      std::error_code ec;
      return fs::is_directory(path.parent_path(), ec) ? err::FileNotFound : err::PathNotFound;
    }
    case ENOTDIR:
      return err::PathNotFound;
    case EISDIR:
    case EACCES:
    case EPERM:
      return err::AccessError;
    case EROFS:
      return err::WriteProtected;
    case ENOSPC:
    case EDQUOT:
      return err::DiscFull;
    case ENAMETOOLONG:
      return err::BadFileName;
    case ENOMEDIUM:
      return err::DiscNotReady;
    default:
      return err::DeviceIoError;
  }
}

}  // namespace platform
