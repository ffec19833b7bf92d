#pragma once
// The network file (".kvr"): the title, the author and the whole node table.
// A load reads and checks the whole file before anything changes; a save
// never harms the file it replaces (see safe_file_write.h). A name that the
// system cannot be given (see WhyUnusable) is refused: nothing is read or
// written.

#include <string>

#include "core/file_path.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/storage/file_system.h"

namespace kovira {

// Replaces the network with the one in the file; reports in reply (error
// boxes and a history line). True when the network was loaded. A file that cannot be read
// or is damaged is refused with an error dialog, and nothing changes.
bool LoadNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply);
// Writes the network to the file; true when it was saved (NetChanged is then
// false). A failed save says why in an error box and changes nothing.
bool SaveNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply);

// The first step of a load on its own: whether the file opens for reading.
// One that does not (a name the system cannot be given, a file that has gone,
// one that is no regular file) is reported as LoadNetwork reports it; nothing
// is read and nothing changes.
bool NetworkFileOpens(const TFilePath& path, TReply& reply);

// The same through a file layer of the caller's choice.
bool LoadNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply, TFileSystem& fs);
bool NetworkFileOpens(const TFilePath& path, TReply& reply, TFileSystem& fs);
bool SaveNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply, TFileSystem& fs);

}  // namespace kovira
