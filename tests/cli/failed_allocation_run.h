#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::test {

/// A batch of inputs given to one converter run, and what each one's output holds once written.
struct ConverterBatch {
    std::vector<std::string> inputs;             // as named on the command line
    std::vector<std::filesystem::path> outputs;  // input i writes outputs[i]
    std::vector<std::string> wanted;             // the bytes outputs[i] holds when written
};

/// Checks a run of `batch` in which one allocation failed, from its exit status and the lines it
/// wrote on standard error: it ends in 0 or 1, each output is absent or whole, each input not
/// written is named in a message that says memory ran out, and the failure hurts one input at
/// most.
void checkFailedAllocationRun(int status, const std::vector<std::string>& lines,
                              const ConverterBatch& batch);

}  // namespace quendal::test
