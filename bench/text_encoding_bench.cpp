// Decoding and splitting a large text file in each form it can come in.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_inputs.h"
#include "text/text_encoding.h"
#include "text/text_file.h"

namespace quendal {
namespace {

constexpr std::size_t kLargeFileBytes = 4u * 1024u * 1024u;

// Density rows repeated to about kLargeFileBytes, with some non-ASCII names.
std::string largeText() {
    const std::string rows =
        bench::densityFileBytes(241) + "1\tSchwärze Ж\t0.06\t0.07\t0.09\t1.20\r\n";
    std::string text;
    while (text.size() < kLargeFileBytes) {
        text += rows;
    }
    return text;
}

// Each byte becomes one code unit: the few non-ASCII letters change, the amount of work does not.
std::string utf16le(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (const unsigned char c : utf8) {
        bytes.push_back(static_cast<char>(c));
        bytes.push_back('\0');
    }
    return bytes;
}

enum Form { Utf8Marked, Utf8Ansi, Utf16Marked, Latin1Ansi, Utf7Chosen, Windows1252UnderUtf8 };

void BM_DecodeText(benchmark::State& state) {
    const std::string text = largeText();
    std::string bytes;
    std::optional<TextEncoding> chosen;
    const char* charset = "UTF-8";
    switch (state.range(0)) {
        case Utf8Marked:
            bytes = "\xEF\xBB\xBF" + text;
            break;
        case Utf8Ansi:
            bytes = text;
            break;
        case Utf16Marked:
            bytes = utf16le(text);
            break;
        case Latin1Ansi:
            bytes = text;
            charset = "ISO-8859-1";
            break;
        case Utf7Chosen:
            bytes = text;
            chosen = TextEncoding::Utf7;
            break;
        case Windows1252UnderUtf8:
            bytes = "Cy\xE1" + text;  // one byte that is not UTF-8: the whole file is Windows-1252
            break;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeText(bytes, chosen, charset));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeText)
    ->ArgName("form")
    ->DenseRange(Utf8Marked, Windows1252UnderUtf8)
    ->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state) {
    const std::string text = largeText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitLines(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendal
