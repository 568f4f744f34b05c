#pragma once

#include <string_view>

namespace quendal {

/// Whether `bytes` look like a measurement file rather than a density file: the data format of
/// their header names device values (CMYK_C, CMYK_M, CMYK_Y, CMYK_K or nCLR_k fields), which a
/// density file never has, or their data rows have no data format (a RIP's export). Read with
/// the import's own reader.
bool looksLikeMeasurementFile(std::string_view bytes);

/// Whether a measurement file names its patches (SAMPLE_ID, SAMPLE_LOC or SAMPLE_NAME) but gives
/// no device values, so that only the chart's template tells what each patch printed.
bool needsChartTemplate(std::string_view bytes);

/// Whether `bytes` look like a measurement file that names its patches but gives no device
/// values: needsChartTemplate, with fields other than a density file's own six columns, which
/// it may share.
bool looksLikePatchNamedMeasurements(std::string_view bytes);

}  // namespace quendal
