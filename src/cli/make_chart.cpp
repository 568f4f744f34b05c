#include "cli/make_chart.h"

#include <stdexcept>

#include "app/product_info.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"
#include "text/file_error.h"

namespace quendal::cli {

int makeChart(const ChartOptions& options) {
    try {
        chart::writeChartFiles(options, product::kName);
    } catch (const FileError& error) {
        complain({outside(error.what())});
        return kExitSomeFailed;
    } catch (const std::runtime_error& error) {
        complain({outside(options.path), own(": not written: "), outside(error.what())});
        return kExitSomeFailed;
    }
    return kExitAllWritten;
}

}  // namespace quendal::cli
