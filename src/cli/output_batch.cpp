#include "cli/output_batch.h"

#include <stdexcept>
#include <utility>

#include "cli/console_report.h"
#include "text/text_file.h"

namespace quendal::cli {

bool OutputBatch::save(const std::string& input, const std::string& path, const TextList& lines,
                       std::string_view failure) {
    try {
        if (path == kStandardOutputPath) {
            writeTextOutput(path, lines, locale_);
            return true;
        }
        // Room first: once staged, the output must be known by its input.
        Staged output{input, failure};
        if (staged_.size() == staged_.capacity()) {
            staged_.reserve(2 * staged_.size() + 1);
        }
        if (saves_.add(path, textFileBytes(lines, locale_))) {
            staged_.push_back(std::move(output));
        }
        return true;
    } catch (const std::runtime_error& error) {
        report(input, failure, error.what());
        return false;
    }
}

bool OutputBatch::commitWhenFull() {
    return staged_.size() < kOutputsPerFlush || commit();
}

bool OutputBatch::commit() {
    const std::vector<SaveFailure> failures = saves_.commit();
    for (const SaveFailure& failed : failures) {
        const Staged& output = staged_[failed.staged];
        report(output.input, output.failure, failed.error.what());
    }
    staged_.clear();
    return failures.empty();
}

}  // namespace quendal::cli
