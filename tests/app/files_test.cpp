#include "app/start_up_test.h"
#include "core/files/file_manager.h"
#include "core/files/web_image_down_loader.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

class DataFilesTest : public StartUpTest {
 protected:
  // The width of each image that came, or 0 for a failure.
  std::vector<int> widths;
  const Callback<std::optional<Bitmap>> note = [this](const std::optional<Bitmap>& image) {
    widths.push_back(image ? image->width : 0);
  };
};

TEST_F(DataFilesTest, KeepsTextsAndImagesInTheDataFolder) {
  EXPECT_EQ(FileManager::Load_DataFile("diary"), "");
  EXPECT_TRUE(exists(DataFile("diary")));
  FileManager::Save_DataFile("diary", "자두");
  EXPECT_EQ(FileManager::Load_DataFile("diary"), "자두");

  FileManager::Save_ImageFile("large.jpg", Bitmap(128, 64), note, 100);
  FileManager::Save_ImageFile("small.jpg", Bitmap(128, 64), note, 16);
  FileManager::Save_ImageFile("diary/unwritable.jpg", Bitmap(8, 8), note);
  FileManager::Save_ImageFile("none.jpg", SpritePtr(), note);
  FileManager::Delete_File("large.jpg");
  const Ref<FileManager> files = CreateNode("Files")->Add<FileManager>();
  files->Load_ImageFile("small.jpg", note);
  files->Load_ImageFile("large.jpg", note);
  player.Step();
  EXPECT_THAT(widths, ElementsAre(128, 32, 0, 0, 32, 0));
}

TEST_F(DataFilesTest, ACachedImageIsFetchedOnce) {
  resources.Put("cat.png", Bitmap(12, 8).EncodePng());
  const std::string address = resources.Address() + "/cat.png";
  const Ref<WebImageDownLoader> loader = CreateNode("Loader")->Add<WebImageDownLoader>();
  for (int times = 0; times < 2; ++times) {
    loader->Load_ImageFile("file://" + DataFile("cat").string(), address, note);
    player.Wait(0.1);
  }
  EXPECT_EQ(resources.TakeRequests(".png").size(), 1u);

  loader->Load_SaveImageFile("file://" + DataFile("cat/unwritable").string(), address, note);
  player.Wait(0.1);
  EXPECT_THAT(widths, ElementsAre(12, 12, 0));
}

}  // namespace
}  // namespace plumtail
