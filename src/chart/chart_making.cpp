#include "chart/chart_making.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>

#include "chart/chart_drawing.h"
#include "chart/chart_template.h"
#include "chart/chart_writer_loading.h"
#include "chart/instruments.h"
#include "chart/layout.h"
#include "chart/locale_paper.h"
#include "chart/paper.h"
#include "text/file_error.h"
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

// A file under the template's name that this program did not write as a template is someone's
// data: refused before anything is drawn.
void keepForeignFile(const std::string& templatePath) {
    if (!fileExists(templatePath)) {
        return;
    }
    std::string bytes;
    try {
        bytes = readFileBytes(templatePath);
    } catch (const FileError&) {
        throw;  // the system's reason, which writing would meet too
    } catch (const std::runtime_error&) {
        bytes.clear();  // too large to be a template
    }
    if (!isChartTemplateText(bytes)) {
        throw FileError(templatePath,
                        "not a chart template, so it is kept and the chart is not made; choose "
                        "another name for the chart, or move that file");
    }
}

}  // namespace

std::string templatePathOf(const std::string& chartPath) {
    return chartPath + ".cgats";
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

std::string writeChartFiles(const ChartChoices& choices, std::string_view product) {
    std::string templatePath = templatePathOf(choices.path);
    checkFilesTogether(choices.path, templatePath);
    keepForeignFile(templatePath);
    const ChartLayout layout = layOutChart(requestOf(choices, product));
    const ChartDrawing drawing = drawChart(layout);
    const std::unique_ptr<ChartFileWriter> writer = loadChartFileWriter();
    const std::string chartBytes =
        lowerExtension(choices.path) == ".pdf" ? writer->pdf(drawing) : writer->tiff(drawing);
    const std::string templateBytes = templateText(layout);
    // A chart beside the template of another would be measured against the wrong patches.
    writeFilesTogether({choices.path, chartBytes}, {templatePath, templateBytes});
    return templatePath;
}

}  // namespace quendal::chart
