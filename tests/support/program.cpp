/*
 * Starts a child process with its streams redirected, and collects its exit status. The
 * constructor prepares arguments, environment and streams before the spawn; Wait reaps the child,
 * and the destructor does so if nobody has, so no zombie is left behind.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

extern char** environ;

namespace plumtail {

Program::Program(const std::vector<std::string>& command, const ProgramStreams& streams) {
  std::vector<char*> words;
  // The spawn call wants pointers to non-const characters. They point into `command`, which
  // outlives the call.
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  std::vector<char*> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable(*entry);
    if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")) {
      environment.push_back(*entry);
    }
  }
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const char* errors = streams.errors.empty() ? "/dev/null" : streams.errors.c_str();
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  int pipe_ends[2] = {-1, -1};
  if (streams.read_output) {
    // Close-on-exec keeps both original pipe ends out of the child. The copy that dup2 makes as
    // standard output does not inherit the flag, so that one stays open.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
      throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    }
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  }
  const int error =
      posix_spawn(&id_, words[0], &actions, nullptr, words.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (streams.read_output) {
    // While the parent held a write end, a reader of `Output` would not see the end of the stream
    // after the child had gone.
    close(pipe_ends[1]);
    output_ = fdopen(pipe_ends[0], "r");
  }
  if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
}

Program::~Program() {
  // After a Wait the system may give the same id to another process, so the kill must be skipped
  // then.
  if (!ended_) {
    kill(id_, SIGKILL);
    Wait();
  }
  if (output_) std::fclose(output_);
}

int Program::Wait() {
  int status = 0;
  waitpid(id_, &status, 0);
  ended_ = true;
  // An exit with 3 gives 3; a child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace plumtail
