#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/fake_platform.h"
#include "text/text_file.h"

namespace quendal::fuzz {

/// A platform whose one density file holds the fuzzer's bytes and whose saves stay in memory.
/// Dialogs and message boxes are the test platform's; decoding and encoding are the real ones.
class MemoryPlatform : public test::FakePlatform {
  public:
    static constexpr std::string_view kInputPath = "input.den.txt";

    MemoryPlatform(std::string_view inputBytes, LocaleSettings locale, bool savesFail)
        : FakePlatform(std::move(locale)), inputBytes_(inputBytes), savesFail_(savesFail) {}

    bool fileExists(const std::string& path) const override { return path == kInputPath; }

    TextList loadText(const std::string& path,
                      std::optional<TextEncoding> encoding) const override {
        if (path != kInputPath) {
            throw std::runtime_error("no such file");
        }
        return splitLines(decodeText(inputBytes_, encoding, locale().charset));
    }

    void saveText(const std::string& path, const TextList& lines) override {
        if (savesFail_) {
            throw std::runtime_error("Cannot write file \"" + path + "\"");
        }
        saved[path] = textFileBytes(lines, locale());
    }

    std::map<std::string, std::string> saved;

  private:
    std::string_view inputBytes_;
    bool savesFail_;
};

}  // namespace quendal::fuzz
