#include "cli/failed_allocation_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

bool names(const std::string& line, const std::string& input) {
    return line.starts_with("quendal-convert: " + input + ": ");
}

bool namedIn(const Lines& lines, const std::string& input) {
    return std::any_of(lines.begin(), lines.end(),
                       [&input](const std::string& line) { return names(line, input); });
}

bool anyWritten(const ConverterBatch& batch) {
    return std::any_of(batch.outputs.begin(), batch.outputs.end(),
                       [](const fs::path& output) { return fs::exists(output); });
}

}  // namespace

void checkFailedAllocationRun(int status, const Lines& lines, const ConverterBatch& batch) {
    ASSERT_TRUE(status == 0 || status == 1) << status;
    EXPECT_EQ(status == 0, lines.empty());
    // Said as memory running out, in our words or as the system's reason (C locale), never as
    // a fault of the file.
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with("quendal-convert: ")) << line;
        EXPECT_TRUE(line.ends_with("Out of memory.") || line.ends_with("Cannot allocate memory)"))
            << line;
    }
    // Out of memory before any input was taken up: one line, nothing written.
    if (lines.size() == 1 && lines[0] == "quendal-convert: Out of memory.") {
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(anyWritten(batch));
        return;
    }
    for (std::size_t i = 0; i < batch.inputs.size(); ++i) {
        SCOPED_TRACE(batch.inputs[i]);
        if (fs::exists(batch.outputs[i])) {
            EXPECT_EQ(readBytes(batch.outputs[i]), batch.wanted[i]);  // never partial
        } else {
            EXPECT_TRUE(namedIn(lines, batch.inputs[i])) << "not written, and no message says so";
        }
    }
    // One allocation fails, so one input at most is hurt: the others run to their end. Only the
    // output guard, which comes before every input, may name them all.
    const bool allNamed = !lines.empty() && std::all_of(batch.inputs.begin(), batch.inputs.end(),
                                                        [&lines](const std::string& in) {
                                                            return namedIn(lines, in);
                                                        });
    const bool guardFailed = lines.size() == batch.inputs.size() &&
                             std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
                                 return line.ends_with(": Out of memory.");
                             });
    EXPECT_TRUE(!allNamed || guardFailed) << lines.size();
}

}  // namespace quendal::test
