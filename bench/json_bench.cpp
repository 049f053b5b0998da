// Saving and loading the model of 1 000 components (bench/component_model.h) as JSON, in MB/s
// of the JSON text, beside nlohmann/json's own parse and dump of the same document and beside
// the form writer and reader of the same model (MB/s of their UTF-16 text).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "component_model.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"

namespace {

using benchmodel::TBenchForm;

constexpr int64_t Parts = 1000;

// The model's JSON text, written once.
const std::string& ModelJson() {
  static const std::string json = [] {
    TBenchForm form;
    benchmodel::BuildBenchForm(form, Parts);
    return propjson::WriteJson(form);
  }();
  return json;
}

void Bytes(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_WriteJson(benchmark::State& state) {
  TBenchForm form;
  benchmodel::BuildBenchForm(form, Parts);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string json = propjson::WriteJson(form);
    size = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  Bytes(state, size);
}

// Into a new form each time, making every part by its class as the form reader does.
void BM_ReadJson(benchmark::State& state) {
  const std::string& json = ModelJson();
  for (auto _ : state) {
    TBenchForm form;
    propjson::ReadJson(form, json);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  Bytes(state, json.size());
}

void BM_NlohmannParse(benchmark::State& state) {
  const std::string& json = ModelJson();
  for (auto _ : state) {
    const nlohmann::json document = nlohmann::json::parse(json);
    benchmark::DoNotOptimize(document.size());
  }
  Bytes(state, json.size());
}

// Indented as WriteJson indents, so that both write the same number of bytes.
void BM_NlohmannDump(benchmark::State& state) {
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(ModelJson());
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string json = document.dump(2);
    size = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  Bytes(state, size);
}

void BM_WriteForm(benchmark::State& state) {
  TBenchForm form;
  benchmodel::BuildBenchForm(form, Parts);
  std::size_t size = 0;
  for (auto _ : state) {
    const platform::String text = platform::WriteForm(form);
    size = text.size() * sizeof(char16_t);
    benchmark::DoNotOptimize(text.data());
  }
  Bytes(state, size);
}

void BM_ReadForm(benchmark::State& state) {
  TBenchForm source;
  benchmodel::BuildBenchForm(source, Parts);
  const platform::String text = platform::WriteForm(source);
  for (auto _ : state) {
    TBenchForm form;
    platform::ReadForm(form, text);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  Bytes(state, text.size() * sizeof(char16_t));
}

BENCHMARK(BM_WriteJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForm)->Unit(benchmark::kMillisecond);

} // namespace
