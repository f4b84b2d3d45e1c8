/*
 * Reads a script from the file named in the options, or else from standard input, and plays it;
 * the driver's result becomes the exit status, and a setup error gives 2.
 */
#include <iostream>
#include <iterator>

#include "drive/driver.h"

int main(int argc, char** argv) {
  using namespace plumtail;
  try {
    const auto options = Options::Parse(Options::Program::Driver, argc, argv);
    if (!options) return 0;
    const auto script = options->script.empty()
                            ? ParseScript({std::istreambuf_iterator(std::cin), {}}, "input")
                            : ParseScript(ReadFile(options->script).value_or(""), options->script);
    return Drive(script, *options, ".");
  } catch (const SetupError& error) {
    std::cerr << "plumtail-drive: " << error.what() << '\n';
    return 2;
  }
}
