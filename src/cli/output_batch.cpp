#include "cli/output_batch.h"

#include <utility>

#include "cli/console_report.h"
#include "text/text_file.h"

namespace quendal::cli {

bool OutputBatch::save(const std::string& input, const std::string& path, const TextList& lines,
                       std::string_view failure) {
    if (path == kStandardOutputPath) {
        const Result<void> written = writeTextOutput(path, lines, locale_);
        if (!written) {
            report(input, failure, written.problem().reason());
        }
        return written.ok();
    }
    // Room first: once staged, the output must be known by its input.
    Staged output{input, failure};
    if (staged_.size() == staged_.capacity()) {
        staged_.reserve(2 * staged_.size() + 1);
    }
    const Result<bool> waits = saves_.add(path, textFileBytes(lines, locale_));
    if (!waits) {
        report(input, failure, waits.problem().reason());
        return false;
    }
    if (*waits) {
        staged_.push_back(std::move(output));
    }
    return true;
}

bool OutputBatch::commitWhenFull() {
    return staged_.size() < kOutputsPerFlush || commit();
}

bool OutputBatch::commit() {
    const std::vector<SaveFailure> failures = saves_.commit();
    for (const SaveFailure& failed : failures) {
        const Staged& output = staged_[failed.staged];
        report(output.input, output.failure, failed.problem.reason());
    }
    staged_.clear();
    return failures.empty();
}

}  // namespace quendal::cli
