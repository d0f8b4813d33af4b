// kxdb: packs, lists and unpacks database containers and writes the
// scrambled wrapping. The work is done by the library so the tests can drive
// the same command line.
#include <iostream>
#include <string>
#include <vector>

#include "kxdb/container.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return kxdb::RunCommand(args, std::cout, std::cerr);
}
