#include "shell/drive_seeding.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/bundled_files.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr const char* ListName = "BUNDLED.VER";
constexpr const char* WorldIndexName = "PORTS.TXT";
constexpr const char* DataDirectoryMark = "PD.DAT";
// Temporary copies start with this; any left by an interrupted start are removed.
constexpr std::string_view TemporaryPrefix = ".seeding-";
constexpr const char* LockName = ".seeding.lock";

bool hidden(const fs::path& p) { return p.filename().string().starts_with('.'); }

// The bundled data directories of the resources, by name.
std::vector<std::string> bundledDirectories(const fs::path& resources) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec))
    if (!hidden(it->path()) && fs::is_regular_file(it->path() / DataDirectoryMark, ec))
      names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The regular files of a bundled directory, by name.
std::vector<std::string> filesOf(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!hidden(it->path()) && it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Copies `from` to the new file `to`, written through to the disc and read back; the reason
// when that fails.
std::optional<std::string> copyVerified(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return "cannot read " + from.string();
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return to.string() + ": " + std::strerror(errno);
  auto failed = [&](int e) -> std::optional<std::string> {
    ::close(fd);
    return to.string() + ": " + std::strerror(e);
  };
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize done = 0; done < in.gcount();) {
      const ssize_t n = ::write(fd, buffer + done, static_cast<std::size_t>(in.gcount() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return failed(n < 0 ? errno : ENOSPC);
      done += n;
    }
  }
  if (in.bad()) return failed(EIO);
  if (::fsync(fd) != 0) return failed(errno);
  if (::close(fd) != 0) return to.string() + ": " + std::strerror(errno);
  if (digestOfFile(to) != digestOfFile(from)) return to.string() + ": the copy differs from " + from.string();
  return std::nullopt;
}

// A free hidden name in `folder` for a temporary copy of `name`.
fs::path temporaryFor(const fs::path& folder, const std::string& name) {
  std::string pattern = (folder / (std::string(TemporaryPrefix) + name + "-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd >= 0) {
    ::close(fd);
    ::unlink(pattern.c_str());
  }
  return pattern;
}

void removeLeftovers(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with(TemporaryPrefix)) stale.push_back(it->path());
  for (const fs::path& p : stale) fs::remove_all(p, ec);
}

class Seeder {
 public:
  Seeder(const fs::path& resources, const fs::path& driveC, std::ostream& problems)
      : resources_(resources), driveC_(driveC), problems_(problems), earlier_(readBundledList(driveC / ListName)) {}

  void run() {
    removeLeftovers(driveC_);
    for (const std::string& name : bundledDirectories(resources_)) {
      removeLeftovers(driveC_ / name);
      seedDirectory(name);
    }
    std::error_code ec;
    if (fs::is_regular_file(resources_ / WorldIndexName, ec)) seedFile(WorldIndexName);
    if (!writeBundledList(driveC_ / ListName, now_))
      problems_ << "korvanel: cannot write " << (driveC_ / ListName).string() << "\n";
  }

 private:
  // Whether the file at `onDrive` may be replaced by the bundled one: it is missing, already
  // the bundled one, or one the program put there.
  bool isOurs(const std::string& path, const fs::path& onDrive, FileDigest bundled) const {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(onDrive, ec))) return true;
    if (!fs::is_regular_file(fs::symlink_status(onDrive, ec))) return false;
    const FileDigest digest = digestOfFile(onDrive);
    if (digest == bundled) return true;
    const auto listed = earlier_.ours.find(path);
    return (listed != earlier_.ours.end() && listed->second == digest) || earlierBundledFile(path, digest);
  }

  // Puts the bundled file at `path` on the drive when it is not there as it is bundled.
  void bringFile(const std::string& path) {
    const fs::path from = resources_ / path, to = driveC_ / path;
    if (digestOfFile(to) == digestOfFile(from)) return;
    const fs::path temporary = temporaryFor(to.parent_path(), to.filename().string());
    std::error_code ec;
    if (auto failure = copyVerified(from, temporary)) {
      fs::remove(temporary, ec);
      problems_ << "korvanel: cannot put the bundled file " << path << " on drive C: (" << *failure
                << "); a later start tries again\n";
      return;
    }
    fs::rename(temporary, to, ec);
    if (ec) {
      fs::remove(temporary, ec);
      problems_ << "korvanel: cannot put the bundled file " << path << " on drive C: (" << to.string() << ": "
                << ec.message() << ")\n";
    }
  }

  void seedFile(const std::string& path) {
    if (!isOurs(path, driveC_ / path, digestOfFile(resources_ / path))) {
      tellLeft(path, digestOfFile(resources_ / path), path);
      return;
    }
    bringFile(path);
    keepOurs(path);
  }

  // Once for each newer bundled file or directory (`bundled`: its digest) left out.
  void tellLeft(const std::string& path, FileDigest bundled, const std::string& changed) {
    now_.told[path] = bundled;
    const auto told = earlier_.told.find(path);
    if (told != earlier_.told.end() && told->second == bundled) return;
    if (changed == path)
      problems_ << "korvanel: " << (driveC_ / path).string() << " is as you changed it, so the newer bundled "
                << (resources_ / path).string() << " was not put there\n";
    else
      problems_ << "korvanel: " << (driveC_ / path).string() << " holds " << changed
                << " as you changed it, so the newer bundled data in " << (resources_ / path).string()
                << " were not put there\n";
  }

  void seedDirectory(const std::string& name) {
    const fs::path from = resources_ / name, to = driveC_ / name;
    const std::vector<std::string> files = filesOf(from);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(to, ec))) {
      copyWholeDirectory(name, files);
      return;
    }
    std::vector<std::string> users;
    for (const std::string& f : files)
      if (!isOurs(name + "/" + f, to / f, digestOfFile(from / f))) users.push_back(f);
    if (!users.empty()) {
      bool behind = false;
      FileDigest bundled = 0;  // the newer set as a whole, to tell of it once
      for (const std::string& f : files) {
        const FileDigest digest = digestOfFile(from / f);
        if (digestOfFile(to / f) != digest) behind = true;
        bundled = bundled * 31 + digest;
        if (std::find(users.begin(), users.end(), f) == users.end()) keepOurs(name + "/" + f);
      }
      if (behind) tellLeft(name, bundled, users.size() > 1 ? users.front() + " and other files" : users.front());
      return;
    }
    updateDirectory(name, files);
  }

  // Copies `files` of the bundled directory `name` into a new hidden folder in `where`, each
  // checked; the folder, or nothing (the failure told) when the copy falls short.
  std::optional<fs::path> stage(const std::string& name, const std::vector<std::string>& files,
                                const fs::path& where) {
    const fs::path to = driveC_ / name;
    std::string pattern = (where / (std::string(TemporaryPrefix) + name + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    std::optional<std::string> failure;
    if (!made) {
      failure = pattern + ": " + std::strerror(errno);
    } else {
      const mode_t mask = ::umask(0);  // mkdtemp makes the folder private; give it the usual bits
      ::umask(mask);
      ::chmod(made, 0777 & ~mask);
      for (const std::string& f : files)
        if ((failure = copyVerified(resources_ / name / f, fs::path(made) / f))) break;
    }
    if (!failure) return fs::path(made);
    std::error_code ignored;
    if (made) fs::remove_all(made, ignored);
    problems_ << "korvanel: cannot put the bundled data directory " << name << " on drive C: as " << to.string()
              << " (" << *failure << "); a later start tries again\n";
    return std::nullopt;
  }

  // The whole directory is copied beside its place and renamed into it only when every file
  // is there and checked.
  void copyWholeDirectory(const std::string& name, const std::vector<std::string>& files) {
    const auto staged = stage(name, files, driveC_);
    if (!staged) return;
    std::error_code ec;
    fs::rename(*staged, driveC_ / name, ec);
    if (ec) {
      fs::remove_all(*staged, ec);
      problems_ << "korvanel: cannot put the bundled data directory " << name << " on drive C: as "
                << (driveC_ / name).string() << " (" << ec.message() << ")\n";
      return;
    }
    for (const std::string& f : files) record(name + "/" + f);
  }

  // The newer files are all copied into the directory's own hidden folder first, so that a
  // full disc leaves the older set whole rather than half old and half new; then each is
  // renamed over its older copy.
  void updateDirectory(const std::string& name, const std::vector<std::string>& files) {
    const fs::path from = resources_ / name, to = driveC_ / name;
    std::vector<std::string> newer;
    for (const std::string& f : files)
      if (digestOfFile(to / f) != digestOfFile(from / f)) newer.push_back(f);
    if (!newer.empty()) {
      if (const auto staged = stage(name, newer, to)) {
        std::error_code ec;
        for (const std::string& f : newer) {
          fs::rename(*staged / f, to / f, ec);
          if (ec) {
            problems_ << "korvanel: cannot put the bundled file " << name << "/" << f << " on drive C: ("
                      << (to / f).string() << ": " << ec.message() << "); a later start tries again\n";
            break;
          }
        }
        fs::remove_all(*staged, ec);
      }
    }
    for (const std::string& f : files) keepOurs(name + "/" + f);
  }

  void record(const std::string& path) { now_.ours[path] = digestOfFile(driveC_ / path); }
  // A bundled file on the drive that is the program's (put there now or before) stays listed.
  void keepOurs(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(driveC_ / path, ec))) record(path);
  }

  const fs::path& resources_;
  const fs::path& driveC_;
  std::ostream& problems_;
  const BundledList earlier_;
  BundledList now_;
};

}  // namespace

void seedBundledData(const fs::path& resources, const fs::path& driveC, std::ostream& problems) {
  // Two starts at once (a server and a script) would remove each other's hidden copies and each
  // record only what it put in place itself: one seeds at a time, and the next finds it done.
  const int lock = ::open((driveC / LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock >= 0)
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  Seeder(resources, driveC, problems).run();
  if (lock >= 0) ::close(lock);
}

}  // namespace shell
