#pragma once
// What a front end keeps of a session between runs besides the network (a
// page across a reload): the history, the command list and the undo history,
// packed with the network they belong to. Functions of their own rather
// than the session's: none of this waits for the user, and the page's build
// instruments for waiting (Asyncify) every function of the session.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/file_path.h"
#include "core/session/session.h"

namespace kovira {

// The steps that fit in budget bytes, and of each list the newest lines that
// fit in a quarter of it.
std::string PackDesktop(const TSession& session, std::size_t budget);

// Puts back what PackDesktop packed once its network stands again
// (TSession::RestoreNetwork): the history and the command list shown as they
// were, the steps there to undo and redo. False when it cannot be read or
// belongs to another network: the history and the list stay, with no step to
// undo.
bool RestoreDesktop(TSession& session, std::string_view packed);
// Whether the steps just put back lead only through sound tables (see the
// source); false puts the network back as packed, with no step.
bool StepsLeadToSoundTables(TSession& session, std::string_view network);
// The same, packed in a file (none when it cannot be read).
bool RestoreDesktop(TSession& session, const TFilePath& file);

}  // namespace kovira
