// The readers stand without the screen and the session: no reader source includes anything of
// the program but the engine, the file layer, the text forms and the plain forecast records.
// (What they link is checked when the build is configured, see layering/layering.cmake.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/project_includes.h"

namespace {

TEST(ReadersAlone, IncludeOnlyTheEngineAndTheFileLayer) {
  const std::set<std::string> folders = {"portdata", "engine", "forecast", "text"};
  const std::set<std::string> fileLayer = {"platform/dos_file_system.h", "platform/dos_error.h",
                                           "platform/print_channel.h"};
  const int sources = testing_support::checkProjectIncludes("portdata", [&](const std::string& header) {
    return folders.count(header.substr(0, header.find('/'))) || fileLayer.count(header);
  });
  EXPECT_GT(sources, 10);
}

}  // namespace
