#pragma once
// The network file (".kvr"): the title, the author and the whole node table.

#include <string>

#include "core/knowledge_base.h"

namespace kovira {

// Replaces the network with the one in the file; reports through dialogs and
// the history. True when the network was loaded.
bool LoadNetwork(TKnowledgeBase& kb, const std::string& fileName);
// Writes the network to the file; true when it was saved (NetChanged is then false).
bool SaveNetwork(TKnowledgeBase& kb, const std::string& fileName);

}  // namespace kovira
