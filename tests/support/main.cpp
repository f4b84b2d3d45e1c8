#include <fnmatch.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "server/database.h"
#include "support/log_watch.h"

namespace {

bool MatchesAny(const std::string& name, const std::string& patterns) {
  return std::ranges::any_of(plumtail::Split(patterns, ':'), [&](const std::string& pattern) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
  });
}

std::vector<std::string> SelectedTests() {
  const auto filter = plumtail::Split(GTEST_FLAG_GET(filter) + "-", '-');
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  std::vector<std::string> names;
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      if ((filter[0].empty() || MatchesAny(name, filter[0])) && !MatchesAny(name, filter[1])) {
        names.push_back(name);
      }
    }
  }
  return names;
}

}  // namespace

#if defined(__SANITIZE_THREAD__)
// The HTTP library's own pool of threads serves only the stand-ins for other servers
// (ScriptedServer); the local server has a pool of its own. Inside the library, which is built
// without the sanitizer, those threads share what a function makes on its first call, behind a
// guard whose quick look the sanitizer cannot see, and it reports the library's reads of it.
extern "C" const char* __tsan_default_suppressions() {
  return "race:httplib::ThreadPool::worker\n";
}
#endif

// The game's state lives for a process, so each test gets a process of its own.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  plumtail::InstallLogWatch();
  // Every test that reaches the local server checks its view of the committed accounts.
  plumtail::server::Database::CheckViewAtEachCommit();
  const std::vector<std::string> tests = SelectedTests();
  if (tests.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  size_t failed = 0;
  for (const std::string& test : tests) {
    std::fflush(stdout);
    if (fork() == 0) {
      GTEST_FLAG_SET(filter, test);
      return RUN_ALL_TESTS();
    }
    int status = 0;
    wait(&status);
    if (status != 0) std::printf("Failure %zu: %s\n", ++failed, test.c_str());
  }
  std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
  return failed == 0 ? 0 : 1;
}
