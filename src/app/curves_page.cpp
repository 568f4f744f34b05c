#include "app/curves_page.h"

#include "app/product_info.h"
#include "output/ramp_report_text.h"

namespace quendal {

TextList curvesReportLines(const BuiltCurves& curves, const EarlierRun* earlier,
                           const RealFormatter& formatReal) {
    TextList lines = rampReportLines(curves, formatReal);
    if (earlier != nullptr) {
        lines.emplace_back();
        const Result<RunComparison> comparison = compareWithEarlier(curves, *earlier);
        if (!comparison) {
            // Builds always compare; should one not, the report says why in place of its table.
            lines.push_back("Not compared with " + earlier->name + ": " +
                            comparison.problem().reason());
            return lines;
        }
        const TextList table = comparisonLines(*comparison, earlierRunTitle(*earlier), formatReal);
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

CurvesPage curvesPage(const std::string& inputName, const std::string& date,
                      const BuiltCurves& curves, const EarlierRun* earlier,
                      const std::string& decimalSeparator) {
    CurvesPage page;
    page.heading = {
        product::versionLine(),
        "Density file: " + inputName,
        "Date: " + date,
        curves.autoCorrected ? "Auto-correction ran: the ramps are drawn as written, any "
                               "measured ramp it moved dashed beside them"
                             : "Auto-correction did not run: the ramps are drawn as measured",
    };
    if (curves.smoothed) {
        page.heading.push_back(
            "Smoothed: first and last readings kept, the measured ramps dashed beside them");
    }
    if (earlier != nullptr) {
        page.heading.push_back("Compared with: " + earlierRunTitle(*earlier) +
                               ", its ramps dashed and paler");
        page.earlier = *earlier;
    }
    page.curves = curves;
    page.report = curvesReportLines(curves, earlier, realFormatter(decimalSeparator));
    page.decimalSeparator = decimalSeparator;
    return page;
}

}  // namespace quendal
