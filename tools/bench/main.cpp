/*
 * Hands the command line to RunAndCompare, whose result becomes the exit code.
 */
#include "against.h"

int main(int argc, char** argv) { return plumtail::bench::RunAndCompare(argc, argv); }
