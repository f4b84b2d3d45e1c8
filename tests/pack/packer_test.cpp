#include "pack/packer.h"

#include <cmath>
#include <cstring>

#include "base/text.h"
#include "pack/synthesiser.h"

namespace plumtail::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A small, sound content folder with one of everything.
const std::map<std::string, std::string> kFiles = {
    {"tables/setting.csv", "id,value\ncontentVersion,7\nfirst_cat,1\nnap_minutes,8~15\n"},
    {"tables/cat.csv",
     "id,icon,figure,skin,move,voice,lines,gift_type,gift\n"
     "1,\"dot_red, dot_blue\",cat,default,nap,purr,text,cat,2\n"
     "2,-,cat,party,nap,-,text,heart,99\n"},
    {"tables/text/a.csv",
     "id,text,text@Chinese,text@Japanese,text@English\nhi,안녕 {0} {1},你好{0}{1},やあ{0}{1},{1} "
     "Hi {0}\n"},
    {"tables/text/b.csv",
     "id,text,text@Chinese,text@Japanese,text@English\nme,나 [name],我[name],私[name],I'm "
     "[name]\n"},
    {"tables/default_text.csv",
     "id,language,key,text\n1,Korean,size,크기 {0}\n2,Chinese,size,大小{0}\n"
     "3,Japanese,size,サイズ{0}\n4,English,size,Size {0}\n"},
    {"art/parts/dot.svg", R"x(<svg><style>.red { --ink: red; } .blue { --ink: blue; }</style>
       <defs><circle id="dot" r="4" fill="var(--ink)"/></defs></svg>)x"},
    {"art/pets/dots.svg", R"(<svg>
       <svg id="dot_{}" data-each="red blue" width="20" height="10" viewBox="-5 -4 10 5">
         <use href="#dot"/></svg></svg>)"},
    {"skeletons/pets/cat.xml", R"(<skeletons>
       <rig name="body"><bone name="root"/><slot name="fur" bone="root" sprite="dot_{coat}"/></rig>
       <skeleton name="cat"><use rig="body" coat="red"/><skin name="party"/>
         <animation name="nap" length="1"/></skeleton></skeletons>)"},
    {"sounds/instruments.xml",
     R"(<all><instrument name="pure" partials="1:1" release="0.2"/></all>)"},
    {"sounds/effects/purr.xml",
     R"(<sound tempo="120" peak="0.5"><voice instrument="pure">A4:0.6 - A#5</voice></sound>)"},
    {"sounds/music/hum.xml", R"(<sound loop="1"><voice instrument="pure">C3:0.5</voice></sound>)"},
    {"server/version.txt", "v{content_version}"},
    {"references.xml", R"(<references>
       <game><row name="{first_cat}" table="cat"/></game>
       <types name="gift"><type is="heart"/><type is="cat" table="cat"/></types>
       <rows of="cat">
         <sprite name="{icon}" bundle="pets"/>
         <skeleton name="{figure}" bundle="pets" skin="{skin}" animation="{move}"/>
         <sound name="effects/{voice}" if="{id}" is="1"/>
         <table name="{lines}"/>
         <row name="{gift}" type="{gift_type}" as="gift"/>
       </rows>
       <columns of="cat"><whole name="gift"/><word name="move" is="nap sit"/></columns>
       <settings><decimal name="first_cat, contentVersion"/><range name="nap_minutes"/></settings>
       </references>)"},
};

class PackerTest : public testing::Test {
 protected:
  PackerTest() {
    for (const auto& [name, text] : kFiles) WriteFile(source_ / name, text);
  }

  void Edit(const std::string& file, std::string_view from, std::string_view to) {
    WriteFile(source_ / file, Replace(kFiles.at(file), from, to));
  }

  Content Packed() { return Pack(source_.Location(), output_.Location()); }

  std::string Refusal() {
    try {
      Packed();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "accepted";
  }

  std::vector<int16_t> Samples(const std::string& sound) {
    constexpr size_t kHeaderSize = 44;
    const std::string wav = Packed().Find(kBuiltIn, AssetKind::Sound, sound)->bytes;
    std::vector<int16_t> samples((wav.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderSize, samples.size() * 2);
    return samples;
  }

  TemporaryFolder source_;
  TemporaryFolder output_;
  const Path bundles_ = output_ / "server/resources/Android/current";
};

TEST_F(PackerTest, PacksTablesArtAndSkeletonsIntoBundles) {
  const Content content = Packed();
  EXPECT_THAT(content.Find("data", AssetKind::Table, "text_English_db")->bytes,
              AllOf(HasSubstr("hi,{1} Hi {0}"), HasSubstr("me,I'm [name]"), Not(HasSubstr("@"))));
  EXPECT_THAT(content.Find("data", AssetKind::Table, "db_v3_db")->bytes,
              AllOf(HasSubstr("text_Chinese"), Not(HasSubstr("cat_Chinese"))));
  EXPECT_EQ(ReadFile(output_ / "server/version.txt"), "v7");

  const std::vector<PackedAsset> pets = ReadAssetPack(ReadFile(bundles_ / "pets.vireo3d").value());
  ASSERT_EQ(pets.size(), 3u);
  EXPECT_EQ(pets[0].name, "dot_red");
  EXPECT_EQ(pets[0].shape.origin_x, 10);
  EXPECT_EQ(pets[0].shape.origin_y, 8);
  EXPECT_NE(pets[0].bytes, pets[1].bytes);
  EXPECT_THAT(pets[2].bytes, HasSubstr("sprite=\"dot_red\""));
}

TEST_F(PackerTest, ARepackFollowsEditsToWhatIsShared) {
  Packed();
  const auto list = ReadFile(bundles_ / "update.cfg");
  const auto hum = Samples("Sounds/music/hum");
  EXPECT_EQ(ReadFile(bundles_ / "update.cfg"), list);

  Edit("art/parts/dot.svg", "r=\"4\"", "r=\"2\"");
  Edit("sounds/instruments.xml", "1:1", "2:1");
  std::filesystem::remove(source_ / "server/version.txt");
  EXPECT_NE(Samples("Sounds/music/hum"), hum);
  EXPECT_NE(ReadFile(bundles_ / "update.cfg"), list);
  EXPECT_FALSE(ReadFile(output_ / "server/version.txt"));
}

TEST_F(PackerTest, NotesSoundAtTheirPitchTimeAndLevel) {
  const std::vector<int16_t> purr = Samples("Sounds/effects/purr");
  const auto cycles = [&](double from, double to) {
    int count = 0;
    for (int i = from * kSampleRate; i < to * kSampleRate; ++i)
      count += purr[i] < 0 && purr[i + 1] >= 0;
    return count;
  };
  ASSERT_NEAR(purr.size(), 1.5 * kSampleRate, 2);
  EXPECT_NEAR(cycles(0, 0.25), 440 / 4, 1);
  EXPECT_EQ(cycles(0.55, 0.75), 0);
  EXPECT_NEAR(cycles(0.85, 1.1), 932 / 4, 1);
  EXPECT_NEAR(std::ranges::max(purr), INT16_MAX / 2, 20);
  EXPECT_EQ(purr.front(), 0);
  EXPECT_EQ(purr.back(), 0);
}

TEST_F(PackerTest, MusicLoopsWithoutASeam) {
  const std::vector<int16_t> hum = Samples("Sounds/music/hum");
  ASSERT_EQ(hum.size(), size_t{kSampleRate});
  // The voice plays twice, so the seam must sound as the middle does.
  for (int i = 0; i < kSampleRate / 2; ++i) ASSERT_NEAR(hum[i], hum[i + kSampleRate / 2], 1) << i;
}

TEST_F(PackerTest, RefusesFaultyContentAndSaysWhere) {
  const struct {
    std::string file, from, to, line, problem;
  } kCases[] = {
      {"tables/cat.csv", "dot_blue", "dot_pink", "2", "no sprite \"dot_pink\""},
      {"tables/cat.csv", "-,cat,", "-,dog,", "3", "no skeleton \"dog_SkeletonData\""},
      {"tables/cat.csv", "party", "work", "3", "no skin \"work\""},
      {"tables/cat.csv", "nap,purr", "run,purr", "2", "no animation \"run\""},
      {"tables/cat.csv", "purr", "bark", "2", "no sound \"Sounds/effects/bark\""},
      {"tables/cat.csv", "text,heart", "talk,heart", "3", "no table \"talk\""},
      {"tables/cat.csv", "cat,2", "cat,3", "2",
       "column \"gift\": cat has no row whose id is \"3\""},
      {"tables/cat.csv", "heart,99", "hart,-", "3", "\"hart\" is no type of gift"},
      {"tables/cat.csv", "heart", "하트", "1", "\"gift_type@English\" is missing"},
      {"tables/setting.csv", "first_cat,1", "first_cat,9", "3",
       "setting \"first_cat\": cat has no row whose id is \"9\""},
      {"tables/text/b.csv", "me,", "hi,", "2", "the key \"hi\" is taken"},
      {"tables/text/a.csv", "你好{0}{1}", "", "2", "not translated into Chinese"},
      {"tables/text/a.csv", "やあ", "안녕", "2", "not translated into Japanese"},
      {"tables/text/a.csv", "{1} Hi", "{2} Hi", "2", "placeholders of \"text\" differ in English"},
      {"tables/text/b.csv", "我[name]", "我", "2", "placeholders of \"text\" differ in Chinese"},
      {"tables/default_text.csv", "Size {0}", "Size", "5", "differ in English"},
      {"tables/default_text.csv", "English,size", "English,sise", "3",
       "not translated into English"},
      {"tables/default_text.csv", "4,English", "4,Chinese", "5", "repeated in this language"},
      {"art/pets/dots.svg", "#dot", "#spot", "2", "no part #spot"},
      {"skeletons/pets/cat.xml", "\"red\"", "\"pink\"", "3", "no sprite \"dot_pink\""},
      {"sounds/effects/purr.xml", "A#5", "H5", "1", "\"H5\" is not a note"},
      {"sounds/music/hum.xml", "0.5", "0.4", "1", "does not fill the loop"},
      {"references.xml", "{icon}", "{ikon}", "5", "no column or setting \"ikon\""},
      {"tables/cat.csv", "heart,99", "heart,99x", "3", "column \"gift\": \"99x\" is not a whole"},
      {"tables/cat.csv", "heart,99", "heart,99999999999999999999", "3",
       "column \"gift\": \"99999999999999999999\" is not a whole number from"},
      {"tables/cat.csv", "heart,99", "heart,-2147483649", "3", "is not a whole number from"},
      {"tables/setting.csv", "8~15", "15~8", "4",
       "setting \"nap_minutes\": \"15~8\" is not a whole number, or a range"},
      {"tables/setting.csv", "8~15", "8~2147483648", "4", "\"8~2147483648\" is not"},
      {"tables/setting.csv", "8~15", "-2~2147483647", "4", "\"-2~2147483647\" is not"},
      {"tables/cat.csv", "party,nap", "party,run", "3", "column \"move\": \"run\" is not one of"},
      {"tables/setting.csv", "first_cat,1", "first_cat,1..5", "3",
       "setting \"first_cat\": \"1..5\" is not a number"},
      {"references.xml", "name=\"gift\"", "name=\"gifts\"", "11", "no column \"gifts\""},
      {"references.xml", "<whole", "<hole", "11", "no kind <hole>"},
  };
  for (const auto& [file, from, to, line, problem] : kCases) {
    Edit(file, from, to);
    EXPECT_THAT(Refusal(), AllOf(HasSubstr(file + ":" + line + ":"), HasSubstr(problem)));
    WriteFile(source_ / file, kFiles.at(file));
  }
  EXPECT_FALSE(ReadFile(output_ / "builtin.pack"));
}

TEST_F(PackerTest, TakesEveryNumberThatTheGameCanRead) {
  Edit("tables/cat.csv", "heart,99", "heart,2147483647");
  Edit("tables/setting.csv", "8~15", "-1073741823~1073741823");
  EXPECT_EQ(Refusal(), "accepted");
  Edit("tables/setting.csv", "8~15", "5~5");
  EXPECT_EQ(Refusal(), "accepted");
}

}  // namespace
}  // namespace plumtail::pack
