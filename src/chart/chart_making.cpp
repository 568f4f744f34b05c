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

ChartRequest requestOf(const ChartChoices& choices, std::string_view product) {
    ChartRequest request;
    request.steps = choices.steps.value_or(kDefaultChartSteps);
    request.instrument = choices.instrument.empty() ? instruments().front()
                                                    : instrumentNamed(choices.instrument).value();
    request.paper = paperNamed(choices.paper.empty() ? localePaperName() : choices.paper).value();
    request.seed = choices.seed ? *choices.seed : clockSeed();
    request.date = todaysDate();
    request.product = std::string(product);
    return request;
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

std::string writeChartFiles(const ChartChoices& choices, std::string_view product,
                            Blocking blocking) {
    const ChartLayout layout = layOutChart(requestOf(choices, product));
    const ChartDrawing drawing = drawChart(layout);
    const std::unique_ptr<ChartFileWriter> writer = loadChartFileWriter();
    const std::string chartBytes =
        lowerExtension(choices.path) == ".pdf" ? writer->pdf(drawing) : writer->tiff(drawing);
    const std::string templateBytes = templateText(layout);
    // The chart first: a template without its chart would be measured against nothing.
    writeFileReplacing(choices.path, chartBytes, blocking);
    std::string templatePath = templatePathOf(choices.path);
    writeFileReplacing(templatePath, templateBytes, blocking);
    return templatePath;
}

}  // namespace quendal::chart
