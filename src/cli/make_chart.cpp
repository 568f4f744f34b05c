#include "cli/make_chart.h"

#include "app/product_info.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"

namespace quendal::cli {

int makeChart(const ChartOptions& options) {
    const Result<std::string> written = chart::writeChartFiles(options, product::kName);
    if (!written) {
        const ProblemBox& why = written.problem().first();
        if (why.namesItsFile) {
            complain({outside(why.where.what)});
        } else {
            complain({outside(options.path), own(": not written: "), outside(why.where.what)});
        }
        return kExitSomeFailed;
    }
    return kExitAllWritten;
}

}  // namespace quendal::cli
