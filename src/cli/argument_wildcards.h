#pragma once

#include <string>
#include <vector>

namespace quendal::cli {

/// Windows' shells hand wildcards on as they are, so a Windows program expands them itself: each
/// input whose file name part (after the last \, / or drive colon) holds * or ? becomes the files
/// it matches, sorted as the file system compares names, each with the input's folder part as it
/// was written. Folders are not matched; a pattern that matches no file stays as it is, so that
/// it is reported as a missing file. Inputs without a wildcard are kept as they are, and so is
/// every input elsewhere, where the shell has already expanded what it meant to.
std::vector<std::string> expandWildcards(const std::vector<std::string>& inputs);

}  // namespace quendal::cli
