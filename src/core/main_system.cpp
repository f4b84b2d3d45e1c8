/*
 * Implements the shared game state's basic operations: language and scene changes, balances and
 * counts, picture lookups and image sizes, along with the wording of time spans. Most picture
 * lookups try the downloaded lists first and then the built-in resources. Callers share one
 * instance and also change its fields directly, so these methods work on whatever the fields hold
 * at that moment.
 */
#include "core/main_system.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "engine/engine.h"
#include "engine/os/desktop.h"
#include "engine/render/fonts.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// Built-in resources are found in an index, so no name can lead out of the folder.
SpritePtr DownloadedOrBuiltIn(const AssetList<Sprite>& downloaded, std::string folder,
                              std::string_view name) {
  // The download wins over a built-in picture of the same name. Only the built-in lookup adds the
  // folder: RoomIcon("sofa") looks for "sofa", then for "RoomImages/icons/sofa".
  const SpritePtr sprite = downloaded.Find(name);
  return sprite ? sprite : Bundle::BuiltIn().sprites.Find(folder.append(name));
}

std::string SkeletonAsset(std::string_view name) { return std::string(name) + "_SkeletonData"; }

}  // namespace

MainSystem& MainSystem::Instance() {
  static MainSystem instance;
  return instance;
}

void MainSystem::SetLang(std::string_view language) {
  Lang = language;
  // Before the fonts exist the language is only stored.
  if (Fonts::Exists()) Fonts::Get().SetLanguage(Lang);
}

std::string MainSystem::GetDeviceLanguage() {
  const std::string& device = Desktop::Get().language;
  LogInfo("Language {}", device);
  // The stored value comes from the build's settings, whatever the device reports. Only the answer
  // follows the device, and "English" there answers "Chinese".
  SaveLocal_String("Language", Engine::Get().GetSettings().start_language);
  return device == "Korean" || device == "Japanese" ? device : "Chinese";
}

void MainSystem::LoadScene(std::string name) {
  Stage::Get().LoadScene(name);
  // Moved only after the stage has used it. From here NowSceneName already names the new scene,
  // though it is not built yet.
  NowSceneName = std::move(name);
}

// A balance equal to the price is enough. Any other type answers false, even at price 0. Nothing
// is deducted.
bool MainSystem::CheckPrice(std::string_view type, int32_t price) const {
  return (type == "heart" && User.Heart >= price) || (type == "cash" && User.Cash >= price);
}

int32_t MainSystem::ItemCount(int32_t id) const {
  // Uses find because indexing would add an entry for every item asked about.
  const auto found = ItemInven.find(id);
  return found == ItemInven.end() ? 0 : found->second;
}

void MainSystem::ClearAccountState() {
  PictureCollection.clear();
  CatCollection.clear();
  LastPostIDX = 0;
  isFixedPrice = false;
  FixedPriceIAPID.clear();
  FixedPriceLeftDate = {};
  // The record is blanked before ResetTravelingData runs; the other order would wipe whatever that
  // call sets in it.
  TravelingData = {};
  ResetTravelingData();
}

int32_t MainSystem::GetCatEncount(int32_t catID) const {
  const auto found = CatsData.EnCount.find(std::to_string(catID));
  return found == CatsData.EnCount.end() ? 0 : found->second;
}

void MainSystem::SetCatData(int32_t catID, int32_t encount) {
  // A cat not yet in the map starts at 0, so adding 3 and then 2 leaves 5. The key is the id as
  // decimal text, the same form that GetCatEncount looks up.
  CatsData.EnCount[std::to_string(catID)] += encount;
}

SpritePtr MainSystem::SpritePicture(std::string_view name) const {
  return DownloadedOrBuiltIn(DownloadAssetPictureSprite, "Pictures/", name);
}

SpritePtr MainSystem::SpriteTownFrame(std::string_view frameID) const {
  // The id leads to a table row, and the row's "sprite" cell names the picture.
  const Row* frame = Db().DB_TownFrameByID.Find(frameID);
  if (!frame) return nullptr;
  return DownloadedOrBuiltIn(DownloadAssetTownFrameSprite, "TownFrame/", (*frame)["sprite"]);
}

SpritePtr MainSystem::RoomSprite(std::string_view name) const {
  return DownloadedOrBuiltIn(DownloadAssetRoomSprite, "RoomImages/sprites/", name);
}

SpritePtr MainSystem::RoomIcon(std::string_view name) const {
  return DownloadedOrBuiltIn(DownloadAssetRoomSprite, "RoomImages/icons/", name);
}

SkeletonPtr MainSystem::RoomSpine(std::string_view name) const {
  const std::string asset = SkeletonAsset(name);
  const SkeletonPtr skeleton = DownloadAssetRoomSpine.Find(asset);
  return skeleton ? skeleton : Bundle::BuiltIn().skeletons.Find("RoomImages/spines/" + asset);
}

SkeletonPtr MainSystem::HideAndSeekSkeletonData(std::string_view name) const {
  const SkeletonPtr skeleton = HideAndSeekCatSpine.Find(SkeletonAsset(name));
  return skeleton ? skeleton : HideAndSeekCatSpine.Find(SkeletonAsset("temp"));
}

Vec2 MainSystem::ResizeTexture(const Bitmap& texture, float maxSize) {
  const Vec2 size(texture.width, texture.height);
  const float shorter = std::min(size.x, size.y);
  // With a limit of 500, 2000 x 1000 becomes 1000 x 500, keeping its proportions. Smaller images
  // are never enlarged, and the division is reached only when the shorter side is above 0.
  return maxSize > 0 && shorter > maxSize ? size * maxSize / shorter : size;
}

Vec2 MainSystem::ResizeTexture(const Sprite& sprite, float maxSize) {
  return ResizeTexture(sprite.Pixels(), maxSize);
}

SpritePtr MainSystem::ConvertToSprite(Bitmap texture) {
  return std::make_shared<Sprite>("", std::move(texture));
}

std::string LeftTime(TimeSpan span) {
  const auto in = [](double total, std::string_view id) {
    return Text(id, static_cast<int64_t>(total));
  };
  // The largest unit whose total exceeds 1 is used, cut to a whole number: 36 hours is 1.5 days
  // and gives "time1" with 1, while 2.5 days gives "time5" with 2. Exactly one day fails the test
  // and is told as 24 hours. A zero or negative span falls through to "time4".
  if (const double days = span.TotalDays(); days > 1) return in(days, days > 2 ? "time5" : "time1");
  if (const double hours = span.TotalHours(); hours > 1) {
    return in(hours, hours > 2 ? "time6" : "time2");
  }
  if (const double minutes = span.TotalMinutes(); minutes > 1) {
    return in(minutes, minutes > 2 ? "time7" : "time3");
  }
  const double seconds = span.TotalSeconds();
  return in(seconds, seconds > 1 ? "time8" : "time4");
}

std::string ClockTime(TimeSpan span) {
  constexpr TextId kHoursAndMinutes{"time9"};
  constexpr TextId kMinutesAndSeconds{"time10"};
  // The total picks the form, while Hours() and Minutes() give only the remainders: 25 hours 5
  // minutes takes the hour form and shows 1 and 5. The cast drops fractions, so 59 minutes counts
  // as 0 hours and takes the other form.
  return static_cast<int>(span.TotalHours()) > 0
             ? Text(kHoursAndMinutes, span.Hours(), span.Minutes())
             : Text(kMinutesAndSeconds, span.Minutes(), span.Seconds());
}

}  // namespace plumtail
