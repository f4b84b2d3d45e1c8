#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/files.h"

namespace plumtail {

struct ProgramStreams {
  // Where its standard error goes; nowhere when empty.
  Path errors;
  // Whether its standard output comes to `Output`.
  bool read_output = false;
};

// Another program, started with these words as its arguments and never through a shell, so that a
// path is one argument whatever it holds. It sees no desktop, so that a game that stops shows no
// message box; it is killed if it still runs when this object goes.
class Program {
 public:
  explicit Program(const std::vector<std::string>& command, const ProgramStreams& streams = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Id() const { return id_; }
  FILE* Output() const { return output_; }
  // Its exit status, or 128 plus the signal that ended it.
  int Wait();

 private:
  pid_t id_ = 0;
  FILE* output_ = nullptr;
  bool ended_ = false;
};

}  // namespace plumtail
