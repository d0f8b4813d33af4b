#include "kxdb/commands.h"

namespace kxdb {

const ExtraCommand* ExtraCommands() {
  static const ExtraCommand kTable[] = {
      {nullptr, nullptr, nullptr},
  };
  return kTable;
}

}  // namespace kxdb
