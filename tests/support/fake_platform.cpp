#include "support/fake_platform.h"

#include "app/messages.h"

namespace quendal::test {

FakePlatform::FakePlatform(LocaleSettings locale) : Platform(std::move(locale)) {}

OpenDialogResult FakePlatform::openDensityFileDialog() {
    ++openDialogs;
    if (openAnswers_.empty()) {
        return {};
    }
    OpenDialogResult answer = openAnswers_.front();
    openAnswers_.pop_front();
    return answer;
}

SaveDialogResult FakePlatform::saveCalibrationCurvesDialog() {
    ++saveDialogs;
    if (saveAnswers_.empty()) {
        return {};
    }
    SaveDialogResult answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void FakePlatform::errorBox(const std::string& message) {
    errorBoxes.push_back(message);
}

void FakePlatform::openAddress(const std::string& address) {
    openedAddresses.push_back(address);
}

void FakePlatform::willOpen(const std::string& path, int encodingIndex) {
    openAnswers_.push_back({true, path, encodingIndex});
}

void FakePlatform::willSave(const std::string& path) {
    saveAnswers_.push_back({true, path});
}

void FakePlatform::willCancelOpen() {
    openAnswers_.push_back({});
}

void FakePlatform::willCancelSave() {
    saveAnswers_.push_back({});
}

std::vector<std::string> FakePlatform::errorFirstLines() const {
    std::vector<std::string> lines;
    for (const auto& box : errorBoxes) {
        lines.emplace_back(messages::firstLineOf(box));
    }
    return lines;
}

}  // namespace quendal::test
