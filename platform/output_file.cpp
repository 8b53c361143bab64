#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos_file_system.h"

namespace platform {

OutputFile::OutputFile(std::filesystem::path target, std::filesystem::path temporary, int permissions)
    : target_(std::move(target)),
      temporary_(std::move(temporary)),
      channel_([this](std::string_view bytes) {
        if (failErrno_ != 0) return;
        if (!file_)
          failErrno_ = EBADF;  // written after commit
        else if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
          failErrno_ = errno ? errno : EIO;
      }) {
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw DosError(DosFileSystem::errorNumberFor(errno, temporary_), target_.string());
  if (permissions >= 0) ::fchmod(fd, static_cast<mode_t>(permissions));
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    const int e = errno;
    ::close(fd);
    throw DosError(DosFileSystem::errorNumberFor(e, temporary_), target_.string());
  }
}

OutputFile::~OutputFile() {
  if (file_) std::fclose(file_);
  if (!committed_) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

void OutputFile::commit() {
  if (committed_) return;
  if (file_) {
    // fsync so that a full disc or a failing device is reported now, not lost at close.
    if (failErrno_ == 0 && (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0)) failErrno_ = errno;
    if (std::fclose(file_) != 0 && failErrno_ == 0) failErrno_ = errno;
    file_ = nullptr;
  }
  if (failErrno_ == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) failErrno_ = errno;
  if (failErrno_ != 0) throw DosError(DosFileSystem::errorNumberFor(failErrno_, target_), target_.string());
  committed_ = true;
}

}  // namespace platform
