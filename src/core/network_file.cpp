/*
 * Each call reports an error naming the given file through kb and returns false to its caller.
 */
#include "core/network_file.h"

namespace kovira {

bool LoadNetwork(TKnowledgeBase& kb, const std::string& fileName) {
  kb.ShowError("ERROR : " + fileName + " file not found!");
  return false;
}

bool SaveNetwork(TKnowledgeBase& kb, const std::string& fileName) {
  kb.ShowError("ERROR : cannot save " + fileName + " yet!");
  return false;
}

}  // namespace kovira
