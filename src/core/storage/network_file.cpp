#include "core/storage/network_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/file_names.h"
#include "core/storage/file_system.h"
#include "core/storage/network_format.h"
#include "core/storage/safe_file_write.h"

namespace kovira {

bool LoadNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply) {
  TSystemFileSystem fs;
  return LoadNetwork(kb, path, reply, fs);
}

bool SaveNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply) {
  TSystemFileSystem fs;
  return SaveNetwork(kb, path, reply, fs);
}

bool NetworkFileOpens(const TFilePath& path, TReply& reply) {
  TSystemFileSystem fs;
  return NetworkFileOpens(path, reply, fs);
}

namespace {

// Opens the file for a load, or reports why it does not open.
bool OpenForLoading(const TFilePath& path, TReply& reply, TFileSystem& fs, int& handle) {
  const std::string fileName = DisplayName(path);
  if (const std::string why = WhyUnusable(path); !why.empty()) {
    reply.Error("ERROR : " + fileName + " could not be read!\r" + why);
    return false;
  }
  // Read only: a read-only file loads, and a load can never harm the file.
  if (const int error = fs.OpenForReading(path.System(), handle)) {
    // Reading a FIFO or a device could wait for ever or never end. "Not
    // found" only when it is not there: a file that cannot be opened (no
    // permission, say) names the real reason.
    if (error == kNotARegularFile)
      reply.Error("ERROR : " + fileName + " is not a regular file!");
    else if (error == ENOENT || error == ENOTDIR)
      reply.Error("ERROR : " + fileName + " file not found!");
    else
      reply.Error("ERROR : " + fileName + " could not be read: " + std::strerror(error));
    return false;
  }
  return true;
}

// A save killed while it wrote the file over in place leaves the file's
// earlier content beside it; a file that does not load names that copy.
std::string KeptEarlierContent(const TFilePath& path, TFileSystem& fs) {
  const std::vector<std::string> backups =
      fs.StaleFiles(FolderOf(path.System()), BackupPrefixFor(path.System()));
  std::string note;
  for (const std::string& backup : backups)
    note += "\rIts content before an interrupted save is kept in " +
            DisplayName(TFilePath(backup)) + ".";
  return note;
}

}  // namespace

bool NetworkFileOpens(const TFilePath& path, TReply& reply, TFileSystem& fs) {
  int handle = -1;
  if (!OpenForLoading(path, reply, fs, handle)) return false;
  fs.Close(handle);
  return true;
}

bool LoadNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply, TFileSystem& fs) {
  const std::string fileName = DisplayName(path);
  int handle = -1;
  if (!OpenForLoading(path, reply, fs, handle)) return false;
  std::string bytes;
  // One byte more than the largest sound file is enough to read; the rest is ignored.
  const int readError = fs.ReadAll(handle, kLargestNetworkFile + 1, bytes);
  fs.Close(handle);  // nothing was written, so a failed close loses nothing
  if (readError != 0) {
    reply.Error("ERROR : " + fileName + " could not be read!\r" + std::strerror(readError) + "." +
                KeptEarlierContent(path, fs));
    return false;
  }

  // Everything is checked before anything in memory changes.
  TDecodedNetwork net = DecodeNetwork(bytes);
  switch (net.Status) {
    case TDecodeStatus::ShortHeader:
      reply.Error("ERROR in " + fileName + " file!" + KeptEarlierContent(path, fs));
      return false;
    case TDecodeStatus::BadSignature:
      reply.Error("ERROR : Not a valid KVR file!" + KeptEarlierContent(path, fs));
      return false;
    case TDecodeStatus::Damaged:
      reply.Error("ERROR in " + fileName + " file!\r" + net.Reason + KeptEarlierContent(path, fs));
      return false;
    case TDecodeStatus::Loaded:
      break;
  }
  kb.ReplaceNodeTable(std::move(net.Table));
  kb.StoreTitleAndAuthor(net.Title, net.Author);
  if (net.LCount != net.MaxLink)
    reply.Error("ERROR : MaxLink = " + std::to_string(net.MaxLink) +
                "  <>  LCount = " + std::to_string(net.LCount) + "!");
  reply.Line(std::to_string(net.MaxNode) + " nodes  and  " + std::to_string(net.MaxLink) +
             " links loaded from " + fileName + ".");
  kb.SetNetInUse(true);
  return true;
}

bool SaveNetwork(TKnowledgeBase& kb, const TFilePath& path, TReply& reply, TFileSystem& fs) {
  const std::string fileName = DisplayName(path);
  std::string failure = WhyUnusable(path);
  const TEncodedNetwork file = EncodeNetwork(kb);
  if (failure.empty())
    failure = file.Ok ? WriteFileSafely(fs, path.System(), file.Bytes).Failure : file.Error;
  if (!failure.empty()) {
    reply.Error("ERROR : " + fileName + " could not be saved!\r" + failure);
    return false;
  }
  reply.Line(std::to_string(file.Nodes) + " nodes and " + std::to_string(file.Links) +
             " links saved in " + fileName + ".");
  kb.ClearNetChanged();
  return true;
}

}  // namespace kovira
