#include "app/run_handler.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/calibration_curves_window.h"
#include "app/messages.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

// A front that records what runHandler asked of it, in order; a redraw records what the
// window would show then.
class RecordingFront : public WindowFront {
  public:
    explicit RecordingFront(const WindowState* state = nullptr) : state_(state) {}

    void unexpectedErrorBox(const std::string& message) override {
        events.push_back("box: " + message);
    }
    void showState() override {
        events.push_back(state_ != nullptr ? "show: " + std::string(state_->MemoDensity.at(0))
                                           : "show");
    }

    std::vector<std::string> events;

  private:
    const WindowState* state_;
};

struct HandlerCase {
    const char* name;
    void (*handler)();
    bool returned;
    std::vector<std::string> events;
};

const HandlerCase kCases[] = {
    {"returns", [] {}, true, {"show"}},
    {"throws a runtime error",
     [] { throw std::runtime_error("The disk is full"); },
     false,
     {"show", "box: The disk is full."}},
    {"throws a message with its full stop",
     [] { throw std::logic_error("Broken."); },
     false,
     {"show", "box: Broken."}},
    {"runs out of memory",
     [] { throw std::bad_alloc(); },
     false,
     {"show", "box: " + std::string(messages::kOutOfMemory)}},
};

TEST(RunHandler, RedrawsAfterEveryHandlerAndShowsWhatEscaped) {
    for (const HandlerCase& each : kCases) {
        SCOPED_TRACE(each.name);
        RecordingFront front;
        EXPECT_EQ(runHandler(front, each.handler), each.returned);
        EXPECT_EQ(front.events, each.events);
    }
}

TEST(RunHandler, ShowsTheStateAHandlerLeftWhenItFailedHalfway) {
    test::TempDir dir;
    // Marked as UTF-8 but not UTF-8: the open resets the window, then the load fails.
    const std::string broken = dir.file("marked.den.txt");
    test::writeBytes(broken,
                     "\xEF\xBB\xBF"
                     "CGATS.17\r\n\xC3\x28\xFF\r\n");
    test::FakePlatform platform;
    TfCalibrationCurves handlers(platform);
    handlers.state().MemoDensity = {"lines of an earlier file"};
    RecordingFront front(&handlers.state());

    platform.willOpen(broken);
    EXPECT_FALSE(runHandler(front, [&] { handlers.buttonCGATS_OpenClick(); }));
    ASSERT_EQ(front.events.size(), 2u);
    EXPECT_EQ(front.events[0], "show: " + std::string(kDensityTextInitial));
    EXPECT_EQ(front.events[1].rfind("box: ", 0), 0u);
    EXPECT_TRUE(platform.errorBoxes.empty());
}

}  // namespace
}  // namespace quendal
