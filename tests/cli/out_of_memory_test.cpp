// Whole runs of the converter in this process, each with one allocation failing, from option
// parsing through the output guard and each input to the ramp report: no run may end by abort,
// every input that was not written is named in a message, and the other input still runs.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/converter_app.h"
#include "cli/converter_process.h"
#include "cli/failed_allocation_run.h"
#include "cli/failing_allocation.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Every allocation of a run, or a spread over them should a run ever make more.
constexpr std::uint64_t kMostRuns = 4000;

const std::string kInputs[] = {"in/a.den.txt", "in/b.den.txt"};
const std::string kOutputs[] = {"out/a_calibrationCurves", "out/b_calibrationCurves"};

std::string expected(const std::string& name) {
    return readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/expected/" + name +
                     "_calibrationCurves");
}

// Standard output and error go to files while it lives; the working folder is `folder`.
class Redirected {
  public:
    explicit Redirected(const fs::path& folder)
        : before_(fs::current_path()), out_(::dup(1)), err_(::dup(2)) {
        fs::current_path(folder);
    }
    ~Redirected() {
        restore();
        fs::current_path(before_);
        ::close(out_);
        ::close(err_);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

    /// Starts a run: fresh files for both streams.
    void start() {
        redirect(1, "stdout");
        redirect(2, "stderr");
    }
    /// Ends a run: the streams back as they were; what the run wrote on standard error.
    std::string finish() {
        restore();
        return readBytes("stderr");
    }

  private:
    static void redirect(int stream, const char* file) {
        std::fflush(nullptr);
        const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, stream);
        ::close(fd);
    }
    void restore() const {
        std::fflush(nullptr);
        ::dup2(out_, 1);
        ::dup2(err_, 2);
    }

    fs::path before_;
    int out_;
    int err_;
};

int runOnce(std::uint64_t failing) {
    std::vector<std::string> args = {"quendal-convert", "--report", "-d", "out"};
    args.insert(args.end(), std::begin(kInputs), std::end(kInputs));
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    for (const std::string& output : kOutputs) {
        fs::remove(output);
    }
    failAllocation(failing);
    const int status = cli::runConverter(static_cast<int>(argv.size()), argv.data(), nullptr);
    stopFailingAllocations();
    return status;
}

TEST(ConverterOutOfMemory, EveryFailedAllocationEndsInAMessageAndTheOtherInputStillRuns) {
    ::setenv("LC_ALL", "C", 1);  // the expected curves are the C locale's
    TempDir work;
    fs::create_directories(work.path() / "in");
    fs::create_directories(work.path() / "out");
    fs::copy_file(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-17.den.txt",
                  work.path() / kInputs[0]);
    fs::copy_file(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-33.den.txt",
                  work.path() / kInputs[1]);
    const ConverterBatch batch{{std::begin(kInputs), std::end(kInputs)},
                               {std::begin(kOutputs), std::end(kOutputs)},
                               {expected("ramps-17"), expected("ramps-33")}};
    Redirected streams(work.path());

    streams.start();
    countAllocationsFromHere();
    const int clean = runOnce(0);
    const std::uint64_t total = allocationsCounted();
    const std::string cleanErrors = streams.finish();
    ASSERT_EQ(clean, 0) << cleanErrors;
    ASSERT_GT(total, 0u);

    const std::uint64_t stride = (total + kMostRuns - 1) / kMostRuns;
    for (std::uint64_t nth = 1; nth <= total; nth += stride) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(total));
        streams.start();
        const int status = runOnce(nth);
        const Lines lines = linesOf(streams.finish());
        checkFailedAllocationRun(status, lines, batch);
        if (::testing::Test::HasFailure()) {
            break;  // the first is enough to read
        }
    }
}

}  // namespace
}  // namespace quendal::test
