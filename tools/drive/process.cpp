/*
 * Runs a function in a forked child and turns the way it ended into one number, so the caller
 * outlives a sudden death in there.
 */
#include "drive/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>
#include <thread>

namespace plumtail {

int RunInNewProcess(const std::function<int()>& body,
                    std::optional<std::chrono::milliseconds> kill_after) {
  // Otherwise the child would inherit output still in the buffers, and it could be written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a process");
  if (child == 0) {
    // The child is killed when its parent dies, and does not run on alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Nothing may unwind into the caller's frames, whose objects belong to the parent.
    try {
      std::exit(body());
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      std::exit(1);
    }
  }
  int status = 0;
  if (kill_after) {
    constexpr auto kLook = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + *kill_after;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(child, SIGKILL);
        // Collects the killed child, which also fills in the status.
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(kLook);
    }
  } else {
    waitpid(child, &status, 0);
  }
  // SIGKILL is 9, so a child killed at the deadline answers 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void DieSuddenly() {
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace plumtail
