#include "support/fake_platform.h"

#include "app/messages.h"

namespace quendal::test {
namespace {

// The next queued answer, or a cancelled dialog when none is left.
template <typename Answer>
Answer nextAnswer(std::deque<Answer>& answers) {
    if (answers.empty()) {
        return {};
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

FakePlatform::FakePlatform(LocaleSettings locale) : Platform(std::move(locale)) {}

OpenDialogResult FakePlatform::openDensityFileDialog(const DialogStart& start) {
    starts.push_back(start);
    ++openDialogs;
    return nextAnswer(openAnswers_);
}

SaveDialogResult FakePlatform::saveCalibrationCurvesDialog(const DialogStart& start) {
    starts.push_back(start);
    boxesBeforeSave.push_back(errorBoxes.size());
    ++saveDialogs;
    return nextAnswer(saveAnswers_);
}

void FakePlatform::errorBox(const std::string& message, const std::string& reason) {
    errorBoxes.push_back(message);
    errorReasons.push_back(reason);
}

bool FakePlatform::runInBackground(std::function<void()> work) {
    ++backgroundRuns;
    if (closeDuringBackgroundWork) {
        return false;
    }
    work();
    return true;
}

bool FakePlatform::openAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return addressesOpen;
}

std::optional<bool> FakePlatform::addressAnswers(const std::string& address) {
    askedAddresses.push_back(address);
    return addressesAnswer;
}

std::string FakePlatform::manualPage() {
    return manual;
}

bool FakePlatform::openLocalPage(const std::string& path) {
    openedPages.push_back(path);
    return addressesOpen;
}

OpenDialogResult FakePlatform::openMeasurementFileDialog(const DialogStart& start) {
    starts.push_back(start);
    ++importDialogs;
    return nextAnswer(importAnswers_);
}

SaveDialogResult FakePlatform::saveDensityFileDialog(const DialogStart& start) {
    starts.push_back(start);
    ++densitySaveDialogs;
    return nextAnswer(densitySaveAnswers_);
}

OpenDialogResult FakePlatform::openChartTemplateDialog(const DialogStart& start) {
    starts.push_back(start);
    ++templateDialogs;
    return nextAnswer(templateAnswers_);
}

void FakePlatform::willChooseTemplate(const std::string& path) {
    templateAnswers_.push_back({true, path, 0, {}});
}

ChartDialogResult FakePlatform::targetChartDialog(const chart::ChartChoices& offered) {
    chartOffers.push_back(offered);
    return nextAnswer(chartAnswers_);
}

SaveDialogResult FakePlatform::saveTargetChartDialog(const DialogStart& start) {
    starts.push_back(start);
    ++chartSaveDialogs;
    return nextAnswer(chartSaveAnswers_);
}

void FakePlatform::willChooseChart(const chart::ChartChoices& choices) {
    chartAnswers_.push_back({true, choices});
}

void FakePlatform::willCancelChart() {
    chartAnswers_.push_back({});
}

void FakePlatform::willSaveChart(const std::string& path, std::size_t filterIndex) {
    chartSaveAnswers_.push_back({true, path, filterIndex});
}

void FakePlatform::willImport(const std::string& path) {
    importAnswers_.push_back({true, path, 0, {}});
}

void FakePlatform::willImportPrints(const std::vector<std::string>& paths) {
    importAnswers_.push_back({true, paths.front(), 0, paths});
}

void FakePlatform::willSaveDensity(const std::string& path) {
    densitySaveAnswers_.push_back({true, path});
}

void FakePlatform::willOpen(const std::string& path, int encodingIndex) {
    openAnswers_.push_back({true, path, encodingIndex, {}});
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
