#pragma once
// Replacing a file without ever destroying it: the new content goes to a temporary file in
// the target's folder, is flushed to the disk, and only then renamed over the target. At any
// moment, even if the process dies, the target holds either its old or its new content.
// A failed save removes its temporary file; temporary files left by saves that died are
// removed by the next successful save of the same target.
#include <string>
#include <string_view>

// True when the target now holds exactly `bytes`; false leaves the target as it was.
// An existing target keeps its permission bits; a symbolic link is kept and the file it
// points to is replaced, or created when it does not exist yet.
bool SaveFileSafely(const std::string& path, std::string_view bytes);

// The prefix and suffix of the temporary files of a target, so that tests and the clean-up
// can recognise them: "." + file name + ".lexi-" ... ".tmp".
std::string SafeSaveTempPrefix(const std::string& fileName);
inline constexpr std::string_view kSafeSaveTempSuffix = ".tmp";
