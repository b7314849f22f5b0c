// Loading language files, guard included, as the device tools do at start-up.
//
// FiveMegabyteLanguage: one language file of about 5 MB (terms shaped as the shipped ones, with
//   UTF-8 texts); counters: terms loaded, megabytes. Target: well under 0.5 s.
// FiveMegabyteGuardOnly: the guard's reading of the same text alone.
// AttributesAtTheLimit: about 5 MB of elements that each carry as many attributes as the guard
//   lets through: the most the parser is asked to look up.
// CountlessAttributes: one element of about 5 MB of attributes, refused by the guard.

#include <benchmark/benchmark.h>

#include <string>

#include "common_logic/language_manager.h"
#include "common_logic/markup_extent.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::size_t five_megabytes = 5 * 1000 * 1000;

std::string five_megabyte_language() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TermListe>\n  <ID>1</ID>\n";
    for (int i = 0; text.size() < five_megabytes; ++i) {
        const std::string name = "term_" + std::to_string(i);
        text += "  <Term>\n    <InternalName>" + name +
                "</InternalName>\n    <Label>Gr\xC3\xBC\xC3\x9F" + "e %dn " + name +
                "</Label>\n    <DescriptionShort>" + name +
                "</DescriptionShort>\n    <DescriptionLong>Die Verbindung zu %dn (%da) wird "
                "gepr\xC3\xBC"
                "ft.%nl&amp; weiter</DescriptionLong>\n  </Term>\n";
    }
    return text + "</TermListe>\n";
}

std::string attributes(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += " a" + std::to_string(i) + "='x'";
    }
    return text;
}

void load(benchmark::State& state, const std::string& text) {
    TempFolder folder;
    folder.write("lang/terms.xml", text);
    std::size_t terms = 0;
    for (auto _ : state) {
        Language::Manager catalogue;
        catalogue.load_language_files(folder.path() / "lang");
        terms = catalogue.locations.empty() ? 0 : catalogue.locations.front()->items.size();
        benchmark::DoNotOptimize(terms);
    }
    state.counters["terms"] = static_cast<double>(terms);
    state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void FiveMegabyteLanguage(benchmark::State& state) {
    load(state, five_megabyte_language());
}

void FiveMegabyteGuardOnly(benchmark::State& state) {
    const std::string text = five_megabyte_language();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::markup_extent(text, {1000, 16}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void AttributesAtTheLimit(benchmark::State& state) {
    std::string text = "<TermListe><ID>1</ID>";
    const std::string element = "<Term" + attributes(16) + "/>";
    while (text.size() < five_megabytes) {
        text += element;
    }
    load(state, text + "</TermListe>");
}

void CountlessAttributes(benchmark::State& state) {
    std::string text = "<TermListe";
    for (int i = 0; text.size() < five_megabytes; ++i) {
        text += " a" + std::to_string(i) + "='x'";
    }
    load(state, text + "><ID>1</ID></TermListe>");
}

}  // namespace

BENCHMARK(FiveMegabyteLanguage)->Unit(benchmark::kMillisecond);
BENCHMARK(FiveMegabyteGuardOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(AttributesAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(CountlessAttributes)->Unit(benchmark::kMillisecond);
