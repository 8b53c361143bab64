// DOS paths to host files, the error numbers of file failures, and the files themselves.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/dos_file_system.h"
#include "support/temp_folder.h"

using testing_support::TempFolder;
using platform::DosError;
using platform::DosFileSystem;
namespace err = platform::err;
namespace fs = std::filesystem;

namespace {

int errorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const DosError& e) {
    return e.number;
  }
  return 0;
}

struct DosFiles : ::testing::Test {
  DosFiles() {
    tmp.write("c/TIDEDATA/XD.DAT", "constituents");
    tmp.write("c/TIDEDATA/Sub/a.txt", "a");
    tmp.write("d/cc.dat", "countries");
    tmp.write("work/MOXI.HLP", "help here");
    tmp.write("res/MOXI.HLP", "bundled help");
    tmp.write("res/INSIGNE.GRH", "emblem");
  }
  TempFolder tmp;
  DosFileSystem files{{{'C', tmp.path / "c"}, {'D', tmp.path / "d"}}, tmp.path / "work", tmp.path / "res"};
};

}  // namespace

TEST_F(DosFiles, PathsResolveNameByNameIgnoringCase) {
  const fs::path xd = tmp.path / "c/TIDEDATA/XD.DAT";
  for (const char* path : {"C:\\TIDEDATA\\XD.DAT", "c:\\tidedata\\xd.dat", "C:\\\\TIDEDATA\\\\XD.DAT",
                           "\\TIDEDATA\\XD.DAT", "C:/TideData/Xd.Dat", "C:TIDEDATA\\XD.DAT",
                           "C:\\TIDEDATA\\.\\SUB\\..\\XD.DAT", "C:\\..\\TIDEDATA\\XD.DAT"})
    EXPECT_EQ(files.resolve(path), xd) << path;
  EXPECT_EQ(files.resolve("d:\\CC.DAT"), tmp.path / "d/cc.dat");
  // Of several names that differ only in case, the exact one, else the first in sorted order.
  tmp.write("d/Cc.dat", "other");
  EXPECT_EQ(files.resolve("D:\\cc.dat"), tmp.path / "d/cc.dat");
  EXPECT_EQ(files.resolve("D:\\CC.DAT"), tmp.path / "d/Cc.dat");
  // A name that matches nothing is kept as typed, so a new file gets that name.
  EXPECT_EQ(files.resolve("C:\\TIDEDATA\\KV12.OUT"), tmp.path / "c/TIDEDATA/KV12.OUT");
  EXPECT_EQ(files.resolve("C:\\NEW\\X.OUT"), tmp.path / "c/NEW/X.OUT");
  // Without a drive: the current directory.  Host paths are taken as they are.
  EXPECT_EQ(files.resolve("moxi.hlp"), tmp.path / "work/MOXI.HLP");
  EXPECT_EQ(files.resolve("./moxi.hlp"), tmp.path / "work/MOXI.HLP");
  EXPECT_EQ(files.resolve((tmp.path / "c/tidedata").string() + "\\xd.dat"), xd);
}

TEST_F(DosFiles, ResourcesComeFromTheCurrentDirectoryFirst) {
  EXPECT_EQ(files.openResource("MOXI.HLP")->readBytes(9), "help here");
  EXPECT_EQ(files.openResource("insigne.grh")->readBytes(6), "emblem");
  EXPECT_EQ(errorOf([&] { files.openResource("NONE.DAT"); }), err::FileNotFound);
}

TEST_F(DosFiles, FailuresGiveTheirErrorNumbers) {
  fs::create_directories(tmp.path / "c/EMPTY");
  tmp.write("c/PLAIN", "x");
  struct Case {
    const char* path;
    int number;
  } cases[] = {
      {"C:\\TIDEDATA\\X*.DAT", err::BadFileName}, {"C:\\TIDE?", err::BadFileName},
      {"C:\\A<B", err::BadFileName},              {"C:\\A|B\"", err::BadFileName},
      {"C:\\A\x01", err::BadFileName},           {"C:\\A:B", err::BadFileName},
      {"", err::BadFileName},                     {"Q:\\XD.DAT", err::DriveNotAvailable},
      {"C:\\TIDEDATA\\CC.DAT", err::FileNotFound}, {"C:\\NOPE\\CC.DAT", err::PathNotFound},
      {"C:\\PLAIN\\CC.DAT", err::PathNotFound},   {"C:\\EMPTY", err::AccessError},
      {"C:\\TIDEDATA\\", err::AccessError},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf([&] { files.openInput(c.path); }), c.number) << c.path;
  EXPECT_EQ(errorOf([&] { files.createOutput("C:\\NOPE\\KV1.OUT"); }), err::PathNotFound);
  EXPECT_EQ(errorOf([&] { files.createOutput("C:\\EMPTY"); }), err::AccessError);
  EXPECT_EQ(errorOf([&] { files.createOutput("Z:\\KV1.OUT"); }), err::DriveNotAvailable);
}

// Run in a child that is not root (root passes every permission check).
TEST_F(DosFiles, NoPermissionIsAnAccessError) {
  fs::permissions(tmp.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  ::chmod((tmp.path / "c/TIDEDATA/XD.DAT").c_str(), 0);
  ::chmod((tmp.path / "d").c_str(), 0555);
  auto asNobody = [](const std::function<void()>& step) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(1);
    std::_Exit(errorOf(step));
  };
  EXPECT_EXIT(asNobody([&] { files.openInput("C:\\TIDEDATA\\XD.DAT"); }), ::testing::ExitedWithCode(err::AccessError), "");
  EXPECT_EXIT(asNobody([&] { files.createOutput("D:\\KV1.OUT"); }), ::testing::ExitedWithCode(err::AccessError), "");
}

// A read-only tmpfs mounted in a private mount namespace of a child, where the system allows.
TEST_F(DosFiles, ReadOnlyFileSystemIsWriteProtected) {
  const fs::path ro = tmp.path / "ro";
  fs::create_directory(ro);
  const DosFileSystem roFiles{{{'A', ro}}, ro, ro};
  const pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", ro.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
      std::_Exit(200);
    std::_Exit(errorOf([&] { roFiles.createOutput("A:\\KV1.OUT"); }));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 200) GTEST_SKIP() << "no read-only mount possible here; the errno mapping is tested below";
  EXPECT_EQ(WEXITSTATUS(status), err::WriteProtected);
}

// A FIFO hung the open, a link to /dev/zero was read until memory ran out.
TEST_F(DosFiles, OnlyRegularFilesOfTheirFormatsSizeAreRead) {
  ASSERT_EQ(::mkfifo((tmp.path / "c/TIDEDATA/HC.DAT").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", tmp.path / "c/TIDEDATA/PD.DAT");
  fs::create_directory(tmp.path / "c/TIDEDATA/CC.DAT");
  for (const char* path : {"C:\\TIDEDATA\\HC.DAT", "C:\\TIDEDATA\\PD.DAT", "C:\\TIDEDATA\\CC.DAT"})
    EXPECT_EQ(errorOf([&] { files.openInput(path); }), err::AccessError) << path;
  EXPECT_EQ(errorOf([&] { files.openResource("MOXI.HLP", 8); }), err::FileTooLarge);
  EXPECT_EQ(files.openResource("MOXI.HLP", 9)->size(), 9u);
  EXPECT_EQ(errorOf([&] { files.openInput("C:\\TIDEDATA\\XD.DAT", 11); }), err::FileTooLarge);
}

TEST(DosErrorNumbers, HostErrorsMapToDosNumbers) {
  TempFolder tmp;
  struct Case {
    int hostErrno;
    int number;
  } cases[] = {
      {EACCES, err::AccessError}, {EPERM, err::AccessError},    {EISDIR, err::AccessError},
      {EROFS, err::WriteProtected}, {ENOSPC, err::DiscFull},    {EDQUOT, err::DiscFull},
      {ENOTDIR, err::PathNotFound}, {ENAMETOOLONG, err::BadFileName}, {ENOMEDIUM, err::DiscNotReady},
      {EIO, err::DeviceIoError},
  };
  for (const Case& c : cases) EXPECT_EQ(DosFileSystem::errorNumberFor(c.hostErrno, tmp.path / "f"), c.number) << c.hostErrno;
  EXPECT_EQ(DosFileSystem::errorNumberFor(ENOENT, tmp.path / "f"), err::FileNotFound);
  EXPECT_EQ(DosFileSystem::errorNumberFor(ENOENT, tmp.path / "missing/f"), err::PathNotFound);
}

TEST(InputFileReading, BytesNumbersAndRecords) {
  platform::InputFile file({1, 0, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 'x'});
  EXPECT_EQ(file.readBytes(4), std::string("\x01\x00\xFE\xFF", 4));
  EXPECT_EQ(file.readDouble(), 1.0);
  EXPECT_EQ(file.peek(), 'x');
  EXPECT_EQ(file.readByte(), 'x');
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(errorOf([&] { file.readByte(); }), err::InputPastEnd);

  platform::InputFile records({'a', 'b', 'c', 'd', 'e', 'f', 'g'});
  EXPECT_EQ(errorOf([&] { records.readBytes(8); }), err::InputPastEnd);
  EXPECT_EQ(records.position(), 0u);  // a failed read takes nothing
  EXPECT_EQ(records.readRecord(1, 3), "abc");
  EXPECT_EQ(records.readRecord(2, 3), "def");
  EXPECT_EQ(errorOf([&] { records.readRecord(3, 3); }), err::InputPastEnd);  // only "g" is there
  EXPECT_EQ(errorOf([&] { records.readRecord(0, 3); }), err::IllegalArgument);
}

// Read through a buffer of 64 kB: numbers and texts across its end, a text longer than it, a
// skip far past it, the end, and a file cut short after it was opened.
TEST_F(DosFiles, SequentialFilesReadAcrossTheirBuffer) {
  std::string bytes(300000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  const double one = 1.0;
  std::memcpy(bytes.data() + 65530, &one, 8);
  tmp.write("c/BIG.DAT", bytes);
  auto file = files.openSequential("C:\\big.dat");
  EXPECT_EQ(file->size(), bytes.size());
  EXPECT_EQ(file->readBytes(10), bytes.substr(0, 10));
  file->skip(65520);
  EXPECT_EQ(file->readDouble(), 1.0);
  EXPECT_EQ(file->readBytes(100000), bytes.substr(65538, 100000));
  file->skip(100000);
  EXPECT_EQ(file->position(), 265538u);
  EXPECT_EQ(file->readBytes(4), bytes.substr(265538, 4));
  EXPECT_EQ(errorOf([&] { file->readBytes(bytes.size()); }), err::InputPastEnd);
  EXPECT_EQ(errorOf([&] { file->skip(bytes.size()); }), err::InputPastEnd);
  EXPECT_EQ(file->position(), 265542u);  // a failed read takes nothing
  file->skip(bytes.size() - 265542 - 8);
  EXPECT_NO_THROW(file->readDouble());
  EXPECT_TRUE(file->atEnd());
  EXPECT_EQ(errorOf([&] { file->readDouble(); }), err::InputPastEnd);

  auto cut = files.openSequential("C:\\BIG.DAT");
  fs::resize_file(tmp.path / "c/BIG.DAT", 1000);
  EXPECT_EQ(cut->readBytes(8), bytes.substr(0, 8));
  cut->skip(5000);
  EXPECT_EQ(errorOf([&] { cut->readDouble(); }), err::InputPastEnd);

  // The same errors as openInput.
  EXPECT_EQ(errorOf([&] { files.openSequential("C:\\MISSING.DAT"); }), err::FileNotFound);
  EXPECT_EQ(errorOf([&] { files.openSequential("C:\\TIDEDATA"); }), err::AccessError);
  EXPECT_EQ(errorOf([&] { files.openSequential("C:\\BIG.DAT", 999); }), err::FileTooLarge);
}

TEST_F(DosFiles, OutputReplacesTheTargetOnlyOnCommit) {
  const fs::path target = tmp.write("c/TIDEDATA/KV1.OUT", "old");
  const fs::path folder = tmp.path / "c/TIDEDATA";
  const auto entries = [&] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
  const auto before = entries();
  {
    auto out = files.createOutput("C:\\tidedata\\kv1.out");
    out->channel().text("new");
    out->channel().lineEnd();
    EXPECT_EQ(entries(), before + 1);  // the temporary file beside it
    EXPECT_EQ(TempFolder::read(target), "old");
    out->commit();
  }
  EXPECT_EQ(TempFolder::read(target), "new\r\n");
  EXPECT_EQ(entries(), before);

  {
    auto out = files.createOutput("C:\\TIDEDATA\\KV1.OUT");
    out->channel().text("abandoned");
  }  // no commit: the target keeps what it had
  EXPECT_EQ(TempFolder::read(target), "new\r\n");
  EXPECT_EQ(entries(), before);
}

TEST_F(DosFiles, OutputTargetsThatAreNoFileAreAccessErrors) {
  ASSERT_EQ(::mkfifo((tmp.path / "c/PIPE").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", tmp.path / "c/DEVICE");
  fs::create_directory(tmp.path / "c/FOLDER");
  for (const char* path : {"C:\\PIPE", "C:\\DEVICE", "C:\\FOLDER"})
    EXPECT_EQ(errorOf([&] { files.createOutput(path); }), err::AccessError) << path;
  EXPECT_TRUE(fs::is_fifo(tmp.path / "c/PIPE"));
  EXPECT_TRUE(fs::is_symlink(tmp.path / "c/DEVICE"));
}

TEST_F(DosFiles, OutputKeepsLinksPermissionsAndLongNames) {
  auto write = [&](const std::string& path, const std::string& text) {
    auto out = files.createOutput(path);
    out->channel().text(text);
    out->commit();
  };
  // A link: the file it points to is replaced, the link stays (also a link to a link).
  const fs::path real = tmp.write("d/REAL.OUT", "old");
  fs::create_symlink("../d/REAL.OUT", tmp.path / "c/LINK.OUT");
  fs::create_symlink(tmp.path / "c/LINK.OUT", tmp.path / "c/LINK2.OUT");
  write("C:\\LINK2.OUT", "through the links");
  EXPECT_TRUE(fs::is_symlink(tmp.path / "c/LINK.OUT"));
  EXPECT_TRUE(fs::is_symlink(tmp.path / "c/LINK2.OUT"));
  EXPECT_EQ(TempFolder::read(real), "through the links");

  // An existing file keeps its permission bits; a new one gets the usual ones.
  const fs::path shared = tmp.write("c/SHARED.OUT", "old");
  ::chmod(shared.c_str(), 0664);
  write("C:\\SHARED.OUT", "new");
  struct stat info {};
  ASSERT_EQ(::stat(shared.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  write("C:\\FRESH.OUT", "new");
  ASSERT_EQ(::stat((tmp.path / "c/FRESH.OUT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);

  // The longest name a folder can hold, and the shortest.
  const std::string longName(255, 'K');
  write("C:\\" + longName, "long");
  EXPECT_EQ(TempFolder::read(tmp.path / "c" / longName), "long");
  write("C:\\K", "short");
  EXPECT_EQ(TempFolder::read(tmp.path / "c/K"), "short");
}

TEST(OutputFileFailure, AFullDiscSurfacesAtCommitAndKeepsTheTarget) {
  TempFolder tmp;
  const fs::path target = tmp.write("KV1.OUT", "old");
  // The temporary file is a link to /dev/full: every write fails with "no space left".
  fs::create_symlink("/dev/full", tmp.path / "full");
  {
    platform::OutputFile out(target, tmp.path / "full");
    out.channel().text(std::string(100000, 'x'));
    EXPECT_EQ(errorOf([&] { out.commit(); }), err::DiscFull);
  }
  EXPECT_EQ(TempFolder::read(target), "old");
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device itself was written over";
}
