#include "cli/make_chart.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "app/product_info.h"
#include "chart/chart_drawing.h"
#include "chart/chart_template.h"
#include "chart/instruments.h"
#include "chart/layout.h"
#include "chart/paper.h"
#include "cli/chart_writer_loading.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"
#include "cli/locale_paper.h"
#include "text/file_error.h"
#include "text/native_path.h"
#include "text/text_file.h"

namespace quendal::cli {
namespace {

constexpr std::int32_t kDefaultSteps = 33;

std::string lowerExtension(const std::string& path) {
    std::string extension = pathText(nativePath(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return extension;
}

// Today in the local calendar, as the title and template give it.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    local = *std::localtime(&now);  // Windows keeps its result per thread
#else
    localtime_r(&now, &local);
#endif
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A seed from the clock: the microseconds of the current second and the seconds before, short
// enough to read off the page and type again.
std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000000u;
}

chart::ChartRequest requestOf(const ChartOptions& options) {
    chart::ChartRequest request;
    request.steps = options.steps.value_or(kDefaultSteps);
    request.instrument = options.instrument.empty()
                             ? chart::instruments().front()
                             : chart::instrumentNamed(options.instrument).value();
    request.paper =
        chart::paperNamed(options.paper.empty() ? localePaperName() : options.paper).value();
    request.seed = options.seed ? *options.seed : clockSeed();
    request.date = today();
    request.product = product::kName;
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

int makeChart(const ChartOptions& options) {
    std::string chartBytes;
    std::string templateBytes;
    try {
        const chart::ChartLayout layout = chart::layOutChart(requestOf(options));
        const chart::ChartDrawing drawing = chart::drawChart(layout);
        const std::unique_ptr<chart::ChartFileWriter> writer = loadChartFileWriter();
        chartBytes =
            lowerExtension(options.path) == ".pdf" ? writer->pdf(drawing) : writer->tiff(drawing);
        templateBytes = chart::templateText(layout);
    } catch (const std::runtime_error& error) {
        complain({outside(options.path), own(": not written: "), outside(error.what())});
        return kExitSomeFailed;
    }
    // The chart first: a template without its chart would be measured against nothing.
    const std::string templatePath = templatePathOf(options.path);
    for (const auto& [path, bytes] :
         {std::pair<const std::string&, const std::string&>(options.path, chartBytes),
          {templatePath, templateBytes}}) {
        try {
            writeFileReplacing(path, bytes, Blocking::Allowed);
        } catch (const FileError& error) {
            complain({outside(error.what())});
            return kExitSomeFailed;
        }
    }
    return kExitAllWritten;
}

}  // namespace quendal::cli
