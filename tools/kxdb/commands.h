// Commands of kxdb beyond the container ones. Each writer module defines its
// command function; commands.cpp lists them.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kxdb {

// operands: the command line after the command name. Returns the exit
// status (0 ok, 1 failed, 2 bad arguments); a failure writes one line
// "kxdb: ..." to err.
using CommandFn = int (*)(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

struct ExtraCommand {
  const char* name;
  const char* synopsis;  // one line for the help text
  CommandFn run;
};

// The table of further commands, ended by an entry with a null name.
const ExtraCommand* ExtraCommands();

}  // namespace kxdb
