#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/asset_pack.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "engine/assets/bundle.h"

namespace plumtail {
namespace {

std::string TextTable(int64_t rows, std::string_view words) {
  std::string csv = "id,text\n";
  for (int64_t row = 0; row < rows; ++row) csv += fmt::format("line_{},{} {}\n", row, words, row);
  return csv;
}

// The benchmarks share one process: put back the texts that the game ships with.
void RestoreShippedTexts() {
  std::vector<PackedAsset> tables;
  for (const std::string table : {"text_db", "text_English_db"}) {
    tables.push_back(
        {AssetKind::Table, table, Bundle::BuiltIn().tables.Find("BrimDB/" + table)->text});
  }
  const Bundle shipped("texts", WriteAssetPack(tables));
  Tables().UpdateDB(shipped, "text");
  Tables().UpdateDB(shipped, "text_English");
  Db().PreLoadBrimDatabase();
}

// The whole preload in a translated language, with the text table and its overlay read anew.
void PreloadWithTextRows(benchmark::State& state) {
  const int64_t rows = state.range(0);
  const Bundle bundle(
      "texts",
      WriteAssetPack(
          {{AssetKind::Table, "text_db", TextTable(rows, "햇볕 드는 자리는[/]내 거야")},
           {AssetKind::Table, "text_English_db", TextTable(rows, "The sunny spot[/]is mine")}}));
  MainSystem::Instance().SetLang("English");
  Db().PreLoadBrimDatabase();
  for (auto _ : state) {
    Tables().UpdateDB(bundle, "text");
    Tables().UpdateDB(bundle, "text_English");
    Db().PreLoadBrimDatabase();
  }
  state.SetComplexityN(rows);
  RestoreShippedTexts();
}
// The fit says how far the time is from growing in step with the rows.
BENCHMARK(PreloadWithTextRows)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace plumtail
