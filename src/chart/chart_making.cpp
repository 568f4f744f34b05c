#include "chart/chart_making.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "chart/chart_drawing.h"
#include "chart/chart_template.h"
#include "chart/chart_writer_loading.h"
#include "chart/instruments.h"
#include "chart/layout.h"
#include "chart/locale_paper.h"
#include "chart/paper.h"
#include "text/native_path.h"
#include "text/text_file.h"
#include "text/todays_date.h"

namespace quendal::chart {
namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = pathText(nativePath(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return extension;
}

Result<ChartRequest> requestOf(const ChartChoices& choices, std::string_view product) {
    ChartRequest request;
    request.steps = choices.steps.value_or(kDefaultChartSteps);
    const std::optional<Instrument> instrument =
        choices.instrument.empty() ? instruments().front() : instrumentNamed(choices.instrument);
    if (!instrument) {
        return failureOf("no instrument is called \"" + choices.instrument + "\"");
    }
    request.instrument = *instrument;
    const std::string paperName =
        choices.paper.empty() ? std::string(localePaperName()) : choices.paper;
    const std::optional<Paper> paper = paperNamed(paperName);
    if (!paper) {
        return failureOf("no paper is called \"" + paperName + "\"");
    }
    request.paper = *paper;
    request.seed = choices.seed ? *choices.seed : clockSeed();
    request.date = todaysDate();
    request.product = std::string(product);
    return request;
}

// A chart that cannot be made names no file: its caller says which chart was not written.
Problem notMade(Problem problem) {
    for (ProblemBox& box : problem.boxes) {
        box.namesItsFile = false;
    }
    return problem;
}

}  // namespace

std::string templatePathOf(const std::string& chartPath) {
    return pathText(nativePath(chartPath).replace_extension(".cgats"));
}

bool chartFormatKnown(const std::string& chartPath) {
    const std::string extension = lowerExtension(chartPath);
    return extension == ".tif" || extension == ".tiff" || extension == ".pdf";
}

// The microseconds of the current second and the seconds before.
std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000000u;
}

Result<std::string> writeChartFiles(const ChartChoices& choices, std::string_view product,
                                    Blocking blocking) {
    const Result<ChartRequest> request = requestOf(choices, product);
    if (!request) {
        return notMade(request.problem());
    }
    const Result<ChartLayout> layout = layOutChart(*request);
    if (!layout) {
        return notMade(layout.problem());
    }
    const ChartDrawing drawing = drawChart(*layout);
    const Result<std::unique_ptr<ChartFileWriter>> writer = loadChartFileWriter();
    if (!writer) {
        return notMade(writer.problem());
    }
    const Result<std::string> chartBytes =
        lowerExtension(choices.path) == ".pdf" ? (*writer)->pdf(drawing) : (*writer)->tiff(drawing);
    if (!chartBytes) {
        return notMade(chartBytes.problem());
    }
    // The chart first: a template without its chart would be measured against nothing.
    if (Result<void> saved = writeFileReplacing(choices.path, *chartBytes, blocking); !saved) {
        return saved.problem();
    }
    std::string templatePath = templatePathOf(choices.path);
    if (Result<void> saved = writeFileReplacing(templatePath, templateText(*layout), blocking);
        !saved) {
        return saved.problem();
    }
    return templatePath;
}

}  // namespace quendal::chart
