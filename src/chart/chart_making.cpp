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

// A file under the template's name that this program did not write as a template is someone's
// data: refused before anything is drawn.
Result<void> keepForeignFile(const std::string& templatePath) {
    if (!fileExists(templatePath)) {
        return {};
    }
    const Result<std::string> bytes = readFileBytes(templatePath);
    // The system's reason, which writing would meet too; a file too large is no template.
    if (!bytes && bytes.problem().first().style != BoxStyle::Unexpected) {
        return bytes.problem();
    }
    if (!bytes || !isChartTemplateText(*bytes)) {
        return fileProblem(templatePath,
                           std::string("not a chart template, so it is kept and the chart is not "
                                       "made; choose another name for the chart, or move that "
                                       "file"));
    }
    return {};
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

Result<std::string> writeChartFiles(const ChartChoices& choices, std::string_view product) {
    std::string templatePath = templatePathOf(choices.path);
    if (Result<void> pair = checkFilesTogether(choices.path, templatePath); !pair) {
        return pair.problem();
    }
    if (Result<void> kept = keepForeignFile(templatePath); !kept) {
        return kept.problem();
    }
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
    const std::string templateBytes = templateText(*layout);
    // A chart beside the template of another would be measured against the wrong patches.
    if (Result<void> written =
            writeFilesTogether({choices.path, *chartBytes}, {templatePath, templateBytes});
        !written) {
        return written.problem();
    }
    return templatePath;
}

}  // namespace quendal::chart
