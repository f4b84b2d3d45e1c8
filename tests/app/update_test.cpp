/*
 * Checks how the game brings its bundles up to date: it reads config.cfg, compares the server's
 * update.cfg with the local copy, fetches what differs and then opens the bundles. Tests change
 * files on the resource server or damage those in the data folder, start again, and count which
 * bundles were asked for. TakeDownloads empties the request record, so each count covers only the
 * time since the call before it. Two tests use the downloader or the bundle loader directly.
 */
#include "app/start_up_test.h"
#include "app/update/asset_bundle_downloader.h"
#include "app/update/check_config.h"
#include "base/asset_pack.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/files/public_system.h"
#include "core/main_system.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = AssetBundle_Downloader::UPDATE_STATE;

const std::string kFolder = ResourceServer::kBundles;
const std::string kList = kFolder + "update.cfg";
constexpr char kFailed[] = "Download Failed!";

class UpdateTest : public StartUpTest {
 protected:
  std::vector<std::string> TakeDownloads() { return resources.TakeRequests(".vireo3d"); }

  // Changes the bytes and the listed version together, for a client whose local list has the same
  // version does not ask for the file. A version "3" becomes "new3".
  void Publish(const std::string& bundle, std::string bytes) {
    resources.Put(kFolder + bundle, std::move(bytes));
    resources.Edit(kList, bundle + "\" version=\"", bundle + "\" version=\"new");
  }

  // The data bundle, with a piece of text replaced in every table.
  std::string TablesWith(std::string_view from, std::string_view to) {
    // Unpacks, edits and repacks, so that the result is still a bundle that opens.
    std::vector<PackedAsset> tables = ReadAssetPack(resources.File(kFolder + "data.vireo3d"));
    for (PackedAsset& table : tables) table.bytes = Replace(table.bytes, from, to);
    return WriteAssetPack(tables);
  }

  static UpdateList LocalList() {
    return ParseUpdateList(ReadFile(DataFile("update.cfg")).value()).value();
  }
  size_t BundleCount() { return ParseUpdateList(resources.File(kList))->size(); }
  static State LastState() { return AssetBundle_Downloader::instance().current_State(); }
};

TEST(ServerConfigTest, ReadsWhatThisVersionMayDo) {
  // ReadConfig compares the file with this version and build number, and it also sets isReviewMode
  // on the singleton as a side effect.
  MainSystem& main = MainSystem::Instance();
  main.ClientVersionString = "1.2.0";
  main.buildNo = 11;
  const std::string version =
      "<version_1.2.0 path_android='v2' conv_android='7' new_size='9 MB' update_size='1 MB'/>";
  const auto read = [](const std::string& body) {
    return CheckConfig::ReadConfig("<a><b>" + body + "</b></a>");
  };

  // The version element comes twice, with the folder v2 and then with 0. The result has v2 and
  // asks for no upgrade, so the first one counts. Build 11 is ahead of the listed 10, which turns
  // review mode on.
  const ServerConfig open = read(version + Replace(version, "v2", "0") + "<buildNo value='10'/>");
  EXPECT_TRUE(open.ServerStateLive && !open.isUpdateClient && !open.isNoneFile);
  EXPECT_EQ(std::tie(open.ResourceFolder, open.ContentsVertion, open.TotalSize, open.UpdateSize),
            std::make_tuple("v2", "7", "9 MB", "1 MB"));
  EXPECT_TRUE(main.isReviewMode);

  // With no element for 1.2.0 the client must upgrade. Its build equals the listed 11, so review
  // mode goes off again.
  const ServerConfig closed =
      read("<ServerState value='1'>a[/]b</ServerState><buildNo value='11'/>");
  EXPECT_FALSE(closed.ServerStateLive);
  EXPECT_EQ(closed.ServerStateString, "a\nb");
  EXPECT_TRUE(closed.isUpdateClient);
  EXPECT_FALSE(main.isReviewMode);
  EXPECT_TRUE(read(Replace(version, "v2", "0")).isUpdateClient);

  // A broken tag, a missing value, a build number that is no number and a version without its
  // other attributes all count as having no file.
  for (const char* bad :
       {"<open", "<ServerState/>", "<buildNo value='x'/>", "<version_1.2.0 path_android='v2'/>"}) {
    EXPECT_TRUE(read(bad).isNoneFile) << bad;
  }
}

TEST_F(UpdateTest, WaitsForAMissingOrClosedServer) {
  const std::string config = resources.File("config.cfg");
  resources.Put("config.cfg", std::nullopt);
  player.Start();
  player.Until("TextDialogue", "Config file not found on server.");
  resources.Put("config.cfg",
                Replace(config, "ServerState value=\"0\"", "ServerState value=\"1\""));
  player.Tap("Button0");
  // The retry meets a server that now answers but says it is closed. Confirming asks once more and
  // brings the same dialog back, without one bundle requested.
  Confirm("The cats are having a nap.\nPlease");
  player.Until("TextDialogue", "nap");
  EXPECT_THAT(TakeDownloads(), IsEmpty());

  resources.Put("config.cfg", config);
  player.Tap("Button0");
  player.GoToTitle();
}

TEST_F(UpdateTest, AForcedUpgradeLeadsOnlyToTheStore) {
  resources.Edit("config.cfg", "path_android=\"current\"", "path_android=\"0\"");
  player.Start();
  Confirm("A new version is out.");
  // Leaves time for the start to go on by mistake. It must stay in the Update scene and not even
  // ask for the bundle list.
  player.Wait(2);
  EXPECT_EQ(LastLink(), Engine::Get().GetSettings().store_android);
  EXPECT_EQ(Stage::Get().SceneName(), "Update");
  EXPECT_THAT(resources.TakeRequests("update.cfg"), IsEmpty());
}

TEST_F(UpdateTest, DownloadsOnlyWhatChanged) {
  // Blanks around a listed name must not keep the bundle from being found, and the extra size
  // attribute must survive into the local list.
  resources.Edit(kList, "\"npc_mailman.vireo3d\"", "\" npc_mailman.vireo3d \" size=\"3\"");
  Launch();
  EXPECT_EQ(TakeDownloads().size(), BundleCount());
  EXPECT_THAT(ReadFile(DataFile("update.cfg")).value(), testing::HasSubstr("size=\"3\""));
  EXPECT_EQ(MainSystem::Instance().ImageTitle->Name(), "title_English");
  EXPECT_TRUE(MainSystem::Instance().RoomCatSpine.Find(Db().DB_CatByIndex[0]["home_sprite"]));
  Restart();
  EXPECT_THAT(TakeDownloads(), IsEmpty());

  Publish("data.vireo3d", TablesWith("Load game", "Carry on"));
  resources.Edit("config.cfg", "conv_android=\"", "conv_android=\"9");
  // The marked text shows which size the dialog quotes: with bundles already installed it is the
  // update size, not the total.
  resources.Edit("config.cfg", "update_size=\"", "update_size=\"just ");
  MainSystem::Instance().LoadScene("Update");
  Confirm("Size: just ");
  player.GoToTitle();
  // Only the bundle with a new version is fetched, yet the local list still names every one
  // afterwards.
  EXPECT_THAT(TakeDownloads(), ElementsAre("data.vireo3d"));
  EXPECT_EQ(Text("title_load_game"), "Carry on");
  EXPECT_EQ(LocalList().size(), BundleCount());
}

TEST_F(UpdateTest, AnInterruptedDownloadResumesFromTheLastSavedList) {
  const UpdateList all = ParseUpdateList(resources.File(kList)).value();
  // Stalls the eighth bundle. Seven are through by then, but the saved list holds six, so the
  // download resumes at the seventh and fetches that one again.
  resources.Stall(kFolder + all[7].server_name);
  player.patience = std::chrono::milliseconds(1500);
  player.Start();
  Confirm("Size:");
  player.Until("TextDialogue", kFailed);
  EXPECT_EQ(LastState(), State::Network_unstable);
  EXPECT_EQ(LocalList().size(), 6u);

  resources.Stall("");
  player.patience = std::chrono::seconds(30);
  // Throws away the requests of the first attempt, so that the count below covers the resumed part
  // alone.
  TakeDownloads();
  player.Tap("Button0");
  player.GoToTitle();
  const std::vector<std::string> resumed = TakeDownloads();
  ASSERT_EQ(resumed.size(), all.size() - 6);
  EXPECT_EQ(resumed.front(), all[6].server_name);
}

TEST_F(UpdateTest, TheDownloaderStopsOnlyWhileBusyAndRetriesOnlyAfterAFailure) {
  AssetBundle_Downloader& downloader = AssetBundle_Downloader::instance();
  // Takes the slash off the end of the folder, since the downloader is given the path without one.
  downloader.Set_Paths(resources.Address() + "/" + kFolder.substr(0, kFolder.size() - 1),
                       "update.cfg");
  const auto reaches = [&](State state) {
    player.Until([&] { return downloader.current_State() == state; }, "the downloader's state");
  };
  EXPECT_FALSE(downloader.Set_TimeOut_Value(0));
  EXPECT_TRUE(downloader.Set_TimeOut_Value(5));
  // Both must answer false, as there is nothing to stop and no failure to retry.
  EXPECT_FALSE(downloader.Stop_Update() || downloader.Refresh_Update()) << "idle";

  const std::string list = resources.File(kList);
  resources.Put(kList, std::nullopt);
  downloader.Start_Update();
  EXPECT_FALSE(downloader.Refresh_Update()) << "busy";
  reaches(State::Server_Connect_Fail);
  resources.Put(kList, list);
  EXPECT_TRUE(downloader.Refresh_Update());
  reaches(State::Updating);
  // Stopping lets at most the request under way finish and leaves the state at Updating, so the
  // state alone does not tell a stopped download from a running one.
  EXPECT_TRUE(downloader.Stop_Update());
  player.Wait(1);
  EXPECT_LE(TakeDownloads().size(), 1u);
  EXPECT_EQ(downloader.current_State(), State::Updating);

  // After a stop the downloader starts over: the count below is the full number of bundles.
  downloader.Start_Update();
  reaches(State::Updating_Complete);
  EXPECT_EQ(TakeDownloads().size(), BundleCount());
  EXPECT_FALSE(downloader.Stop_Update() || downloader.Refresh_Update()) << "complete";
  EXPECT_TRUE(downloader.Delete_Local_UpdateList());
  // The first call removed the list, so a second one has nothing to delete and says so.
  EXPECT_FALSE(downloader.Delete_Local_UpdateList());
}

TEST_F(UpdateTest, ABadServerListWritesNothing) {
  const std::string good = resources.File(kList);
  const auto naming = [&](const std::string& name) {
    // The bad entry goes in last, behind all the good ones. That no bundle is requested shows that
    // the whole list is checked before the first download.
    return Replace(good, "</updatelist>", "<file name='" + name + "' version='1'/></updatelist>");
  };
  // The names lead out of the data folder, start at the root, belong to a file that is not a
  // bundle, or are empty. Broken XML and a missing list each end in a state of their own.
  const std::pair<std::optional<std::string>, State> cases[] = {
      {naming("../outside.vireo3d"), State::File_Exception},
      {naming("/outside.vireo3d"), State::File_Exception},
      {naming("preferences.json"), State::File_Exception},
      {naming(""), State::File_Exception},
      {"<updatelist>", State::XmlException},
      {std::nullopt, State::Server_Connect_Fail}};
  Launch();
  TakeDownloads();
  const auto saved = ReadFile(DataFile("update.cfg"));
  for (const auto& [list, state] : cases) {
    resources.Put(kList, list);
    MainSystem::Instance().LoadScene("Update");
    // Each case ends on the same dialog, so the scene gets a step to change before the wait, which
    // could otherwise find the dialog of the case before.
    player.Step();
    player.Until("TextDialogue", kFailed);
    EXPECT_EQ(LastState(), state) << list.value_or("missing");
  }
  EXPECT_THAT(TakeDownloads(), IsEmpty());
  EXPECT_EQ(ReadFile(DataFile("update.cfg")), saved);
}

TEST_F(UpdateTest, DamagedLocalFilesAreFetchedAgain) {
  Launch();
  TakeDownloads();
  // A list cut off in the middle counts as no list, so everything is fetched again.
  WriteFile(DataFile("update.cfg"), "<updatelist><file name=");
  Restart();
  EXPECT_EQ(TakeDownloads().size(), BundleCount());

  // Here the list is intact and the versions agree, so the damage only shows when the bundle is
  // opened. The retry button then has to fetch it again.
  WriteFile(DataFile("data.vireo3d"), "not a bundle");
  MainSystem::Instance().LoadScene("Update");
  Confirm(kFailed);
  player.GoToTitle();
  EXPECT_THAT(TakeDownloads(), testing::Contains("data.vireo3d"));
}

TEST_F(UpdateTest, ADisplayBundleThatFailsAtLoadIsFetchedAtTheNextStart) {
  Launch();
  TakeDownloads();
  const std::string title = ReadFile(DataFile("image_title_language.vireo3d")).value();
  // Three kinds of damage: a file cut in half, one that is gone and one with another bundle's
  // contents. None of them changes the local list, so the versions still agree.
  WriteFile(DataFile("image_title_language.vireo3d"), title.substr(0, title.size() / 2));
  std::filesystem::remove(DataFile("cat_room.vireo3d"));
  // Another bundle in its place, which opens well but holds none of its pictures.
  std::filesystem::copy_file(DataFile("image_cats.vireo3d"), DataFile("image_townframe.vireo3d"),
                             std::filesystem::copy_options::overwrite_existing);
  Restart();
  EXPECT_THAT(TakeDownloads(), IsEmpty());
  // The start goes through without these three and strikes them from the local list; that is what
  // makes the next start fetch them and nothing else.
  EXPECT_EQ(LocalList().size(), BundleCount() - 3);

  Restart();
  EXPECT_THAT(TakeDownloads(),
              testing::UnorderedElementsAre("image_title_language.vireo3d", "cat_room.vireo3d",
                                            "image_townframe.vireo3d"));
  EXPECT_TRUE(MainSystem::Instance().DownloadAssetTownFrameSprite.Find(
      ReadAssetPack(resources.File(kFolder + "image_townframe.vireo3d")).at(0).name));
  EXPECT_EQ(MainSystem::Instance().ImageTitle->Name(), "title_English");
  EXPECT_EQ(LocalList().size(), BundleCount());
}

TEST_F(UpdateTest, MissingPicturesDoNotStopTheStart) {
  // This time the server's own copies are bad, so fetching again would not help. One does not
  // open, the other opens but is empty, and the title must come up in spite of both.
  Publish("image_title_language.vireo3d", "damaged");
  Publish("cat_room.vireo3d", WriteAssetPack({}));
  Launch();
  EXPECT_FALSE(MainSystem::Instance().ImageTitle);
  EXPECT_FALSE(MainSystem::Instance().RoomCatSpine.Find(Db().DB_CatByIndex[0]["home_sprite"]));
  EXPECT_TRUE(MainSystem::Instance().SpriteIcons("cash"));
  Shot("title-without-picture");
}

TEST_F(UpdateTest, TheLoaderOpensOnlyBundlesOfTheDataFolder) {
  Launch();
  // A path that leaves the data folder and comes straight back. It leads to a file that exists, so
  // the null bundle is due to the form of the name.
  const std::string roundabout = "../" + DataFile("").parent_path().filename().string();
  std::vector<bool> opened;
  PublicSystem::Instance().theAssetBundle->GetAssetBundles(
      {" npc_ mailman.vireo3d", "missing.vireo3d", roundabout + "/npc_mailman.vireo3d"},
      [&](const std::vector<BundlePtr>& bundles) {
        // The callback gets one entry for each name, in the order asked, with null for a bundle
        // that was not opened.
        for (const BundlePtr& bundle : bundles) opened.push_back(bundle != nullptr);
      });
  player.Wait(0.1);
  EXPECT_THAT(opened, ElementsAre(true, false, false));
}

TEST_F(UpdateTest, ComingBackDuringARestartLeavesNoCoverOnTheTitle) {
  player.StartAtHome("settled");
  // A reference, so it follows the list while the restart fills it again; the size is copied
  // beforehand to know when only one bundle is left to load.
  const std::vector<BundlePtr>& loaded = MainSystem::Instance().AB_List;
  const size_t all = loaded.size();
  RestartClient();
  // So late that the clock's request is still under way when the gateway starts afresh.
  player.Until([&] { return loaded.size() == all - 1; }, "the last bundle but one");
  player.Skip(1);
  player.GoToTitle();
  EXPECT_FALSE(Ui().isShowLoading());
}

}  // namespace
}  // namespace plumtail
