#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/locale_settings.h"
#include "text/native_file.h"
#include "text/text_list.h"

namespace quendal::cli {

/// So many outputs wait for one flush, at most: a batch of a thousand files waits on the disk
/// once instead of twice a file, and a run broken off keeps every group committed before it.
inline constexpr std::size_t kOutputsPerFlush = 1000;

/// The converter's outputs, saved as one batch (SaveBatch, text/native_file.h): each is staged as
/// it is made and put in place, on disk, when its group is committed.
class OutputBatch {
  public:
    explicit OutputBatch(const LocaleSettings& locale) : locale_(locale) {}

    /// Saves `lines` as a text file to `path` (standard output for "-", written at once). False,
    /// said under `input` with `failure` and the reason, when it cannot.
    bool save(const std::string& input, const std::string& path, const TextList& lines,
              std::string_view failure);
    /// Commits once kOutputsPerFlush outputs wait; false when any of them failed.
    bool commitWhenFull();
    /// Puts every staged output in place; each that cannot be is said under its input, as save()
    /// says a failure, and makes the answer false.
    bool commit();

  private:
    struct Staged {
        std::string input;
        std::string_view failure;
    };
    const LocaleSettings& locale_;
    SaveBatch saves_{Blocking::Allowed};  // a converter may wait on a pipe, as cat does
    std::vector<Staged> staged_;
};

}  // namespace quendal::cli
