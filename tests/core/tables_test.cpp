/*
 * Replaces the game's tables with small CSV texts and checks what the readers and loaders make of
 * them. Finding rows is lenient and gives an empty list for an unknown table or column, while
 * reading one cell or setting throws an error that names the table, row and column. The loaders
 * turn rows into typed lists and lookups, and a table replaced in a test takes effect there once
 * its loader is called again. Language overlays and weighted draws work on the rows found this
 * way.
 */
#include "core/data/tables.h"

#include "base/asset_pack.h"
#include "base/format.h"
#include "base/languages.h"
#include "core/data/weighted_draw.h"
#include "core/extensions/string_extensions.h"
#include "engine/widgets/label.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using TablesTest = CoreTest;

// Matches a call that throws a DataError whose message contains every one of the given words, in
// any order.
template <typename... Words>
auto FailsNaming(Words... words) {
  return testing::ThrowsMessage<DataError>(AllOf(HasSubstr(words)...));
}

std::vector<std::string> Column(const Rows& rows, std::string_view column) {
  std::vector<std::string> cells;
  for (const Row& row : rows) cells.push_back(row[column]);
  return cells;
}

TEST_F(TablesTest, FiltersKeepTableOrderAndTheFirstRowOfAKeyWins) {
  ReplaceTable("pets", "id,kind,age\na,cat,1\nb,dog,2\na,dog,3\n");
  EXPECT_EQ(Tables().GetDataById("pets", "age", "a"), "1");
  EXPECT_THAT(Column(Tables().FindData("pets", "id", "a"), "age"), ElementsAre("1", "3"));
  // The first pair leaves rows out and the second keeps rows. Without b there are two rows, and of
  // those one is a dog.
  EXPECT_THAT(Column(Tables().FindDataExcept("pets", "id", "b", "kind", "dog"), "age"),
              ElementsAre("3"));
  EXPECT_THAT(Tables().FindDataArrayExcept("pets", "kind", "dog"),
              ElementsAre(ElementsAre("a", "cat", "1")));
  // An unknown column matches nothing. It does not let all rows through, although no row holds the
  // excluded value.
  EXPECT_THAT(Tables().FindDataExcept("pets", "colour", "red"), IsEmpty());
  EXPECT_THAT(Tables().GetIntDataAll("pets", "age"), ElementsAre(1, 2, 3));

  // The cell is changed in the table itself, so the count below finds all three rows.
  Tables().GetDataForEdit("pets", "kind")[0]->Value = "dog";
  EXPECT_EQ(Tables().FindDataCount("pets", "kind", "dog"), 3);
  // A name with a path in it is treated as an unknown table, and its count is -1, not 0.
  EXPECT_EQ(Tables().GetDBDataCount("../BrimDB/cat"), -1);
  EXPECT_THAT(Tables().FindData("birds"), IsEmpty());
}

TEST_F(TablesTest, ErrorsNameWhatIsMissingOrUnreadable) {
  ReplaceTable("pets", "id,age\nrex,1.0\n");
  const Row rex = Tables().GetDataRow("pets", "rex");
  // A whole number must be written without a decimal point, even when the fraction is zero.
  EXPECT_THAT([&] { rex.Int("age"); }, FailsNaming("parse_int_error", "pets", "rex", "age"));
  EXPECT_THAT([&] { rex["size"]; }, FailsNaming("chunk_not_exist", "pets", "rex", "size"));
  EXPECT_THAT([] { Tables().GetDataRow("pets", "tom"); }, FailsNaming("data_not_found", "tom"));
  EXPECT_THAT([] { Tables().GetIntData("pets", "age", 1); }, FailsNaming("out_of_range", "pets"));
  EXPECT_THAT([] { Tables().GetIntDataAll("birds", "age"); }, FailsNaming("birds", "tables"));
  EXPECT_THAT([] { Text("unwritten"); }, FailsNaming("unwritten", "text"));
  EXPECT_THAT([] { SettingInt("unset"); }, FailsNaming("unset", "setting"));
  // A range needs both of its ends.
  SetSetting("wait", "5~");
  EXPECT_THAT([] { SettingRange("wait"); }, FailsNaming("wait", "5~"));
}

TEST_F(TablesTest, ReadsCellsByRowIndexAndWholeColumns) {
  ReplaceTable("pets", "id,weight,tame\nrex,4.5,True\ntom,1.25, false \n");
  EXPECT_EQ(Tables().GetStringData("pets", "id", 1), "tom");
  EXPECT_EQ(Tables().GetFloatData("pets", "weight", 0), 4.5f);
  EXPECT_TRUE(Tables().GetBoolData("pets", "tame", 0));
  EXPECT_THAT(Tables().GetFloatDataAll("pets", "weight"), ElementsAre(4.5f, 1.25f));
  EXPECT_THAT(Tables().GetBoolDataAll("pets", "tame"), ElementsAre(true, false));
  EXPECT_THAT(Tables().GetStringDataAll("pets", "id"), ElementsAre("rex", "tom"));
  // Raw cells keep the spaces around "false", while reading the same cell as a bool ignores them.
  EXPECT_THAT(Tables().FindDataArray("pets"), ElementsAre(ElementsAre("rex", "4.5", "True"),
                                                          ElementsAre("tom", "1.25", " false ")));
  EXPECT_THAT(Tables().FindDataArray("pets", "id", "tom"),
              ElementsAre(ElementsAre("tom", "1.25", " false ")));
  EXPECT_THAT(Tables().FindDataArray("pets", "id", "max"), IsEmpty());
  EXPECT_THAT(Tables().FindDataArray("birds"), IsEmpty());
  EXPECT_THAT(Tables().GetDB("pets")->GetChunkNames(), ElementsAre("id", "weight", "tame"));
  EXPECT_THAT([] { Tables().GetBoolData("pets", "weight", 1); }, FailsNaming("parse_bool_error"));
  EXPECT_THAT([] { Tables().GetFloatData("pets", "weight", 2); }, FailsNaming("out_of_range"));

  ReplaceTable("pets", "id\n");
  // A table with a header and no rows reports no column names.
  EXPECT_THAT(Tables().GetDB("pets")->GetChunkNames(), IsEmpty());
}

TEST(RowTest, IsWrittenCellByCellInOrder) {
  Row row;
  EXPECT_EQ(row.Length(), 0);
  // The size is set first, and AddChunk then fills the cells from the front instead of adding to
  // the length.
  row.SetDataSize(2);
  EXPECT_EQ(row.Length(), 2);
  row.AddChunk("id", "rex");
  row.AddChunk("age", "3");
  EXPECT_THAT(row.ToStringList(), ElementsAre("rex", "3"));
  EXPECT_EQ(row.GetChunk(1).Name, "age");
  EXPECT_EQ(row.Int("age"), 3);
  EXPECT_THROW(row.GetChunk(2), DataError);
  row.SetDataSize(1);
  // Setting the size again discards the old cells, even when the row only gets shorter.
  EXPECT_THAT(row.ToStringList(), ElementsAre(""));
}

TEST(ChunkTest, ReadsNumbersAsASpreadsheetWritesThem) {
  const std::pair<const char*, float> cases[] = {
      {" 1,000.5 ", 1000.5f}, {"(2)", -2}, {"3-", -3}, {"¤4", 4}, {"1e2", 100}};
  for (const auto& [text, value] : cases) EXPECT_EQ((Chunk{"", text}.Float()), value) << text;
  // A sign needs digits, and a comma may stand neither after the decimal point nor in the
  // exponent.
  for (const char* text : {"-", "1.000,5", "1e2,0"}) {
    const Chunk chunk{"", text};
    EXPECT_THAT([&] { (void)chunk.Float(); },
                ThrowsMessage<DataError>(HasSubstr("parse_float_error")))
        << text;
  }
  EXPECT_EQ(ToSingle("1,000.5"), 1000.5f);
  EXPECT_THROW(ToSingle("1.000,5"), FormatError);
  EXPECT_TRUE((Chunk{"", " true "}.Bool()));
  EXPECT_THROW((Chunk{"", "1"}.Bool()), DataError);

  std::set<int32_t> drawn;
  // Both ends of the range can be drawn, and spaces around the tilde are allowed.
  for (int i = 0; i < 100; ++i) drawn.insert(IntRange::Parse("3 ~ 5").Draw());
  EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

TEST_F(TablesTest, AReplacedTableIsEmptiedButReplacingTwiceKeepsTheRows) {
  // Holding the old table keeps it alive, so the test can see that its rows are released.
  const auto old = Tables().GetDB("cat");
  const Bundle bundle("data", WriteAssetPack({{AssetKind::Table, "cat_db", "id\n1\n2\n"}}));
  Tables().UpdateDB(bundle, "cat");
  // The second update must not empty the rows that the first one brought in.
  Tables().UpdateDB(bundle, "cat");
  // The bundle holds no item table, so the existing one has to stay as it is.
  Tables().UpdateDB(bundle, "item");
  EXPECT_THAT(old->ParsedData(), IsEmpty());
  EXPECT_EQ(Tables().GetDBDataCount("cat"), 2);
  EXPECT_GT(Tables().GetDBDataCount("item"), 0);
}

TEST_F(TablesTest, TheOverlayReplacesOnlySharedColumnsOfMatchingRows) {
  ReplaceTable("pets", "id,name,age\n1,base,5\n1,twin,6\n2,alone,7\n");
  ReplaceTable("pets_English", "id,name,extra\n1,first,x\n1,second,y\n");
  ReplaceTable("pets_Korean", "id,name\n1,never\n");
  const Rows english = TranslatedRows("pets");
  // Both rows with id 1 take the name from the first overlay row with that id. Age is not in the
  // overlay and stays, and the overlay's extra column is not added.
  EXPECT_THAT(Column(english, "name"), ElementsAre("first", "first", "alone"));
  EXPECT_THAT(english[1].ToStringList(), ElementsAre("1", "first", "6"));
  // The Korean overlay exists but is not applied, and Japanese has none, so both show the base
  // name.
  for (const char* language : {"Korean", "Japanese"}) {
    main.SetLang(language);
    EXPECT_EQ(TranslatedRows("pets")[0]["name"], "base");
  }
}

TEST_F(TablesTest, TheMerchantSellsOnlyLimitedPricedItemsAndAnUnknownNpcHasNoName) {
  ReplaceTable("item", "id,unlimited,lesser_price\n1,FALSE,30\n2,false,30\n3,FALSE,0\n4,TRUE,9\n");
  Db().LoadItemData();
  // Row 2 drops out because its "false" is in lower case and the match is exact. Row 3 has no
  // price and row 4 is unlimited.
  EXPECT_THAT(Column(Db().DB_LesserItemList, "id"), ElementsAre("1"));

  ReplaceTable("npc_name", "id,name\nmailman,Bram\n");
  Db().LoadNpcName();
  EXPECT_EQ(Db().GetNpcName("mailman"), "Bram");
  EXPECT_EQ(Db().GetNpcName("stranger"), "");
}

TEST_F(TablesTest, TheGamesOwnTablesPreloadInEveryLanguage) {
  const size_t new_items = Db().DB_RoomNewItemByID.size();
  std::set<std::string> days;
  for (const std::string_view language : kLanguages) {
    UseLanguage(language);
    days.insert(Text("time5", 3));
    // Each change of language loads the tables again. An unchanged count shows that the loader
    // starts afresh and does not append.
    EXPECT_EQ(Db().DB_RoomNewItemByID.size(), new_items);
    EXPECT_EQ(Db().DB_RoomWallByID[2001]["category"], "WALL");
    // The save id is the picture's id without its underscores.
    EXPECT_EQ(Db().DB_PictureBySaveID["1001011"]["id"], "1001_01_1");
  }
  // As many different texts as languages means that each switch really changed the text.
  EXPECT_EQ(days.size(), kLanguages.size());
}

TEST_F(TablesTest, PicturesAreFiledByTypeAndCountedByTheirGroupsFirst) {
  ReplaceTable("picture",
               "id,type,group_id,rare,collection_book,reply_db\n"
               "1_1,normal,1,5,TRUE,reply\n1_2,normal,1,2,TRUE,reply\n"
               "2_1,normal,2,5,FALSE,more\n2_2,normal,2,2,TRUE,reply\n"
               "3_1,puzzle,3,2,FALSE,reply\n4_1,extention,4,2,TRUE,reply\n");
  ReplaceTable("more", "s_id\n7\n");
  Db().LoadPictureData();
  EXPECT_THAT(Db().DB_PictureGroupID, ElementsAre("1", "2"));
  // The first picture of a group decides for the whole group. Group 2 starts with FALSE and is not
  // counted, although its second picture says TRUE.
  EXPECT_EQ(Db().PictureCollectionMaxCount, 1);
  EXPECT_EQ(Db().PictureCollectionRareMaxCount, 2);
  EXPECT_THAT(Db().DB_PuzzlePictureList, ElementsAre("3_1"));
  // The puzzle picture is listed by type, but its collection_book is FALSE, so it stays out of the
  // collection.
  EXPECT_THAT(Db().DB_PuzzlePictureCollectionByIndex, IsEmpty());
  EXPECT_THAT(Column(Db().DB_ExtentPictureCollectionByIndex, "save_id"), ElementsAre("41"));
  // The id comes from the second reply table, which just one picture names. The loader gathers the
  // replies of each table that the pictures mention, and an id may occur once.
  EXPECT_TRUE(Db().DB_ReplyBySaveID.Find(7));

  ReplaceTable("more", "s_id\n7\n7\n");
  EXPECT_THAT([] { Db().LoadPictureData(); }, FailsNaming("repeated", "more"));
}

TEST_F(TablesTest, ALoaderStopsAtDataThatItCannotUse) {
  const std::string picture = "id,type,group_id,rare,collection_book,reply_db";
  // The loader works out save_id itself, so a table that already has such a column is refused.
  ReplaceTable("picture", picture + ",save_id\n1_1,normal,1,1,TRUE,reply,11\n");
  EXPECT_THAT([] { Db().LoadPictureData(); }, FailsNaming("picture", "save_id"));
  ReplaceTable("picture", picture + "\n1_1,normal,1,1,TRUE,nowhere\n");
  EXPECT_THAT([] { Db().LoadPictureData(); }, FailsNaming("nowhere"));
  ReplaceTable("picture", picture + "\n1_1,normal,1,1,yes,reply\n");
  EXPECT_THAT([] { Db().LoadPictureData(); }, FailsNaming("parse_bool_error", "collection_book"));

  ReplaceTable("room_item", "id,set_id,new\n1,x,n\n");
  EXPECT_THAT([] { Db().LoadRoomItemData(); }, FailsNaming("room_item", "set_id"));
}

TEST_F(TablesTest, DefaultTextsFallBackToEnglishAndServeLayouts) {
  // The mark [/] in a text becomes a line break.
  ReplaceTable("default_text", "id,language,key,text\n1,English,hi,A[/]B\n2,Korean,hi,K\n");
  Db().InitDefaultText();
  main.SetLang("Japanese");
  // There is no Japanese row, so the English one is used.
  EXPECT_EQ(Db().GetDefaultText("hi"), "A\nB");
  main.SetLang("Korean");
  // The @ makes the layout look the text up by key, here in the current language.
  EXPECT_EQ(Build("<text name='T' text='@hi'/>")->Find<Label>("T")->GetText(), "K");

  main.SetLang("English");
  // With the loaded texts gone, a known key still resolves, while an unknown one throws.
  Db().DB_TextByID.Clear();
  EXPECT_EQ(Layouts::Get().find_text("condition_none"), "Open to everyone");
  EXPECT_THROW(Layouts::Get().find_text("unwritten"), DataError);
}

TEST_F(TablesTest, DrawsFollowTheWeights) {
  ReplaceTable("lots", "id,prob,none\na,0,0\nb,3,0\nc,0,0\nd,1,0\n");
  const Rows rows = Tables().FindData("lots");
  std::map<std::string, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[MainSystem::Get_ProbValue(rows, "id")];
  EXPECT_EQ(drawn.size(), 2u);
  // The weights are 3 and 1, so b should come up in three quarters of 4000 draws. The margin of
  // 120 is more than four standard deviations, which makes a chance failure very rare.
  EXPECT_NEAR(drawn["b"], 3000, 120);
  // The index counts within the list passed in, so d is at 2 although it is row 3 of the table.
  EXPECT_EQ(MainSystem::Get_ProbIndex({rows[0], rows[2], rows[3]}), 2);
  Lookup<Row> by_id("lots");
  for (const Row& row : {rows[0], rows[2], rows[3]}) by_id.Add(row["id"], row);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(MainSystem::Get_ProbValue(by_id, "id"), "d");

  EXPECT_EQ(MainSystem::Get_ProbValue(rows, "id", "none"), "");
  // When all weights are zero there is no index to return, so this throws, where Get_ProbValue
  // gives an empty text.
  EXPECT_THAT([&] { MainSystem::Get_ProbIndex(rows, "none"); }, FailsNaming("lots", "weight"));
  EXPECT_THROW(MainSystem::Get_ProbValue(Rows(), "id"), DataError);
  // The weights add up to one more than a 32-bit integer can hold, and that is refused instead of
  // wrapping around.
  EXPECT_THROW(ProbCalc2({"a", "b"}, {INT32_MAX, 1}), DataError);
}

}  // namespace
}  // namespace plumtail
