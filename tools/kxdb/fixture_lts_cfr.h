// The letter-to-sound tree sets of the French fixture: one small tree per
// letter of each alphabet (a leaf, or one question about a neighbour),
// giving known classes for the test words.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kxdb/container.h"

namespace kxdb {

// "atmt.cfr.tree3" (47 French trees) and "atmt.eur.us.tree3" (49 English
// trees), named `folder` + file name.
bool FixtureCfrLtsTreeFiles(const std::string& folder, std::vector<ContainerEntry>* entries, std::string* error);

}  // namespace kxdb
