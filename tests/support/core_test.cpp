/*
 * Fills the game's singletons directly so that a test starts from known tables, assets and
 * records. The constructor goes from texts to language tables, then bundles, then the player, and
 * this order matters: LoadBundles walks the cat table and MakeBlankPlayer the item table, so both
 * need the preload that UseLanguage does. The helpers change that shared state afterwards, and a
 * table put in by ReplaceTable needs another UseLanguage before lookups see it.
 */
#include "support/core_test.h"

#include "base/asset_pack.h"
#include "base/languages.h"
#include "core/data/tables.h"
#include "core/player/tuto_manager.h"

namespace plumtail {
namespace {

LinearDataStorageWithEnable EmptyIdSet(std::string tag) {
  constexpr size_t kChunks = 100;
  // The vector holds 100 zeroed chunks, so the set has its full size from the start with no id
  // enabled in it.
  return {std::move(tag), std::vector<int64_t>(kChunks), kIdsPerChunk};
}

}  // namespace

CoreTest::CoreTest(Options options) : PlayTest(std::move(options)) {
  Db().InitDefaultText();
  UseLanguage(Engine::Get().GetSettings().start_language);
  LoadBundles();
  MakeBlankPlayer();
}

void CoreTest::UseLanguage(std::string_view language) {
  main.SetLang(language);
  Db().PreLoadBrimDatabase();
  Db().LoadEventData();
}

void CoreTest::ReplaceTable(const std::string& table, std::string csv) {
  // The CSV is packed as a table asset in a bundle made in memory, because UpdateDB takes its rows
  // from a bundle. The asset's name is the table's name plus "_db".
  const Bundle bundle("test", WriteAssetPack({{AssetKind::Table, table + "_db", std::move(csv)}}));
  Tables().UpdateDB(bundle, table);
  // The old translations would overwrite the new rows.
  for (const std::string_view language : kLanguages) {
    // A table may have no overlay in some language; the lookup then gives null and that language
    // is skipped.
    if (const auto overlay = Tables().GetDB(table + "_" + std::string(language))) overlay->Clear();
  }
}

void CoreTest::SetSetting(const std::string& key, std::string value) {
  Db().DB_SettingID.Entry(key) = std::move(value);
}

void CoreTest::FinishTutorials() {
  // One run of ids, from the first reward of the first tutorial to the last of the room tutorial,
  // both included. It relies on the reward lists being in ascending order, and also enables
  // whatever id lies between them.
  for (int32_t reward = Tuto_Manager::CollectionRewardIDTutorial1.front();
       reward <= Tuto_Manager::CollectionRewardIDTutorialMyRoom.back(); ++reward) {
    main.CollectionRewardList.SetEnable(reward);
  }
  Tuto_Manager::Instance().InitTutorial();
  main.ResetTicketListData();
}

BundlePtr CoreTest::OpenBundle(const std::string& name) {
  const Path file = InstallFolder() / "server/resources/Android/current" / (name + ".vireo3d");
  const BundlePtr bundle = Bundle::Open(file);
  // LoadBundles uses the result without a check, so a bundle that cannot be opened has to stop the
  // test here, with its name in the message.
  if (!bundle) throw std::runtime_error("there is no bundle " + name);
  return bundle;
}

void CoreTest::LoadBundles() {
  main.ImageIcons = OpenBundle("image_icon")->sprites;
  main.ImageCats = OpenBundle("image_cats")->sprites;
  // Takes just the first sprite, so this bundle must hold at least one.
  main.ImageTitle = *OpenBundle("image_title")->sprites.begin();
  main.DownloadAssetPictureSprite = OpenBundle("image_picture")->sprites;
  main.DownloadAssetTownFrameSprite = OpenBundle("image_townframe")->sprites;
  main.DownloadAssetRoomSprite = OpenBundle("image_room_sprite")->sprites;
  main.DownloadAssetRoomSpine = OpenBundle("image_room_spine")->skeletons;
  main.HideAndSeekCatSpine = OpenBundle("cat_hide")->skeletons;
  const BundlePtr room_cats = OpenBundle("cat_room");
  for (const Row& cat : Db().DB_CatByIndex) {
    const std::string& name = cat["home_sprite"];
    // The skeleton's asset name has a suffix that the key leaves out: a home_sprite of "x" is
    // looked up as "x_SkeletonData" and stored under "x".
    main.RoomCatSpine.Add(name, room_cats->skeletons.Find(name + "_SkeletonData"));
  }
}

void CoreTest::MakeBlankPlayer() {
  main.LoadUserInfo();
  // Replaces the whole record after LoadUserInfo, so a field not named here gets its default and
  // not a loaded value.
  main.User = {.NickName = "Mochi", .SNSCount = kBaseFeedSlots, .TownFrameID = "1"};
  // Gives each item in the table an entry of zero, so the inventory knows the item though the
  // player has none.
  for (const Row& item : Db().DB_ItemByIndex) main.ItemInven[item.Int("id")] = 0;
  main.EventInven = EmptyIdSet("events");
  main.CollectionRewardList = EmptyIdSet("collection rewards");
  main.PuzzlePictureList = EmptyIdSet("puzzle pictures");
  main.PuzzlePieceList = EmptyIdSet("puzzle pieces");
  main.ResetTravelingData();
  Tuto_Manager::Instance().InitTutorial();
  main.LoadLesserShop();
  main.LoadAutoDeleteContent();
  main.LoadTicketListData();
  main.LoadRateMyApp();
  main.LoadCarpenterShop();
}

}  // namespace plumtail
