/*
 * Turns the raw tables into the lookups that the game reads: a table is fetched, its cells are
 * replaced by the player's language where a translation exists, and the rows are then indexed by
 * id or grouped. The lookups hold copies, so added columns and translations must be in a row
 * before it is filed. The loaders that append clear their targets first, which lets a preload run
 * again. The language must be set before loading, because it is read while the rows are built. The
 * setting functions at the end read the finished lookup.
 */
#include "core/data/lookups.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "base/format.h"
#include "base/languages.h"
#include "core/data/tables.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/collection.h"

namespace plumtail {
namespace {

std::shared_ptr<BrimDataAssetDB> RequireTable(std::string_view table) {
  std::shared_ptr<BrimDataAssetDB> db = Tables().GetDB(table);
  if (!db || db->ParsedData().empty()) {
    throw DataError(fmt::format("the table \"{}\" is missing or empty", table));
  }
  return db;
}

Rows RequireRows(std::string_view table) { return RequireTable(table)->ParsedData(); }

Rows RequireTranslated(std::string_view table, std::string_view column = "id") {
  return BrimDB_Manager::SetLanguage(RequireRows(table), table, column);
}

void LoadTable(const std::string& table, Rows& by_index, Lookup<Row>& by_id) {
  by_index = RequireTranslated(table);
  by_id = BrimDB_Manager::SetLoadBrimDatabase(by_index, table);
}

template <typename Value>
void AddOnce(Lookup<Value>& lookup, const Row& row, std::string_view key_column, Value value) {
  // A repeated key stops the load here, whereas SetLoadBrimDatabase keeps the first row and passes
  // over the later ones.
  if (!lookup.Add(row[key_column], std::move(value))) row.Fail(key_column, "the key is repeated");
}

void AddColumn(Row& row, std::string_view column, std::string value) {
  // Without this check a column of the same name in the table would be overwritten unnoticed.
  if (row.Has(column)) row.Fail(column, "the game adds this column itself");
  row.Set(column, std::move(value));
}

void AppendOnce(std::vector<std::string>& list, const std::string& entry) {
  if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

// As a row, so that it is read, and its faults are named, like any other cell.
Row SettingRow(SettingId id) {
  return Row("setting", {{"id", std::string(id.name)}, {"value", SettingText(id)}});
}

}  // namespace

BrimDB_Manager& BrimDB_Manager::Instance() {
  static BrimDB_Manager instance;
  return instance;
}

void BrimDB_Manager::InitDefaultText() {
  DB_DefaultText.Clear();
  for (const Row& row : RequireRows("default_text")) {
    // Language and key are joined into one key: "English" and "23" are filed as "English_23", the
    // form in which GetDefaultText asks for them.
    if (!DB_DefaultText.Add(row["language"] + "_" + row["key"], row.Lines("text"))) {
      row.Fail("key", "the key is repeated");
    }
  }
}

std::string BrimDB_Manager::GetDefaultText(std::string_view id) const {
  const auto* text = DB_DefaultText.Find(fmt::format("{}_{}", MainSystem::Instance().Lang, id));
  // English is the last resort, so an id that is missing there as well is an error.
  return text ? *text : DB_DefaultText[fmt::format("English_{}", id)];
}

std::string BrimDB_Manager::GetNpcName(std::string_view id) const {
  const std::string* name = DB_NpcName.Find(id);
  return name ? *name : "";
}

void BrimDB_Manager::PreLoadBrimDatabase() {
  LoadSettingData();
  LoadTable("cat", DB_CatByIndex, DB_CatByID);
  LoadTable("ticket", DB_TicketByIndex, DB_TicketByID);
  DB_TutoTicketByID = SetLoadBrimDatabase(RequireTranslated("tutorial_ticket"), "tutorial_ticket");
  LoadTable("puzzle_piece", DB_PuzzlePieceByIndex, DB_PuzzlePieceByID);
  LoadTable("town_frame", DB_TownFrameByIndex, DB_TownFrameByID);
  LoadTable("collection_reward", DB_CollectionRewardByIndex, DB_CollectionRewardByID);
  LoadTable("extention_pic", DB_ExtentionPictureByIndex, DB_ExtentionPictureByID);
  LoadTable("room_item_set", DB_RoomItemSetByIndex, DB_RoomItemSetByID);
  LoadNpcName();
  LoadPictureData();
  LoadItemData();
  LoadRoomItemData();
  LoadRoomItemPointData();

  LoadTextData();
}

void BrimDB_Manager::LoadTextData() {
  // The largest table, and only one of its columns is kept: read it where it lies, not a copy.
  DB_TextByID.Clear();
  // The pointer is held for the whole loop, because the loop walks the table's own rows.
  const auto table = RequireTable("text");
  const Overlay overlay("text", "id");
  for (const Row& row : table->ParsedData()) {
    const Chunk* translated = overlay.Cell(row, "text");
    AddOnce(DB_TextByID, row, "id",
            translated ? ToReplaceNewline(translated->Value) : row.Lines("text"));
  }
}

void BrimDB_Manager::LoadSettingData() {
  DB_SettingID.Clear();
  for (const Row& row : RequireRows("setting")) AddOnce(DB_SettingID, row, "id", row["value"]);
}

void BrimDB_Manager::LoadNpcName() {
  DB_NpcName.Clear();
  for (const Row& row : RequireTranslated("npc_name")) AddOnce(DB_NpcName, row, "id", row["name"]);
}

void BrimDB_Manager::LoadPictureData() {
  DB_PictureByIndex = RequireTranslated("picture");
  // FilePicture only appends and counts up, so all that it fills has to start empty. Otherwise a
  // second preload would double the lists and the maximum counts.
  DB_PictureBySaveID.Clear();
  DB_PictureCollectionByIndex.clear();
  DB_PictureGroupID.clear();
  DB_PictureByGroupID.Clear();
  DB_PuzzlePictureList.clear();
  DB_PuzzlePictureCollectionByIndex.clear();
  DB_ExtentPictureList.clear();
  DB_ExtentPictureCollectionByIndex.clear();
  PictureCollectionMaxCount = 0;
  PictureCollectionRareMaxCount = 0;

  std::vector<std::string> reply_tables;
  for (Row& picture : DB_PictureByIndex) {
    // This comes before the filing, because every list and lookup takes its own copy of the row.
    // DB_PictureByID is built after the loop for the same reason.
    AddColumn(picture, "save_id", PictureSaveId(picture["id"]));
    FilePicture(picture);
    DB_PictureBySaveID.Add(picture["save_id"], picture);
    // Pictures can share a reply table. Loading one twice would repeat its keys and fail, so each
    // name is kept once.
    AppendOnce(reply_tables, picture["reply_db"]);
  }
  DB_PictureByID = SetLoadBrimDatabase(DB_PictureByIndex, "picture");
  LoadReplyData(reply_tables);
}

// Puzzle and extention pictures always enter their id list, and enter the row list only if the
// book shows them. Normal pictures that the book leaves out are not filed here at all.
void BrimDB_Manager::FilePicture(const Row& picture) {
  const std::string& type = picture["type"];
  if (type == "puzzle") {
    DB_PuzzlePictureList.push_back(picture["id"]);
    if (picture.Bool("collection_book")) DB_PuzzlePictureCollectionByIndex.push_back(picture);
  } else if (type == "extention") {
    DB_ExtentPictureList.push_back(picture["id"]);
    if (picture.Bool("collection_book")) DB_ExtentPictureCollectionByIndex.push_back(picture);
  } else if (type == "normal" && picture.Bool("collection_book")) {
    DB_PictureCollectionByIndex.push_back(picture);
    Rows& group = DB_PictureByGroupID.Entry(picture["group_id"]);
    // The first picture of a group registers it and alone decides whether the group counts. Three
    // pictures of one group, the first normal and one of the others rare, add 1 to the group count
    // and 1 to the rare count.
    if (group.empty()) {
      DB_PictureGroupID.push_back(picture["group_id"]);
      if (picture["rare"] != kEventPicture) ++PictureCollectionMaxCount;
    }
    group.push_back(picture);
    if (picture["rare"] == kRarePicture) ++PictureCollectionRareMaxCount;
  }
}

void BrimDB_Manager::LoadReplyData(const std::vector<std::string>& tables) {
  // All reply tables go into this one lookup, so an "s_id" has to be unique across all of them and
  // not just within its own table.
  DB_ReplyBySaveID.Clear();
  for (const std::string& table : tables) {
    for (const Row& row : RequireTranslated(table, "s_id")) {
      AddOnce(DB_ReplyBySaveID, row, "s_id", row);
    }
  }
}

void BrimDB_Manager::LoadItemData() {
  LoadTable("item", DB_ItemByIndex, DB_ItemByID);
  DB_LesserItemList.clear();
  for (const Row& item : DB_ItemByIndex) {
    // The cells are compared as text, so the item is kept only if "unlimited" is spelled exactly
    // "FALSE".
    if (item["unlimited"] == "FALSE" && item["lesser_price"] != "0") {
      DB_LesserItemList.push_back(item);
    }
  }
}

void BrimDB_Manager::LoadRoomItemData() {
  // Cleared here and not in LoadRoomTable, because items, walls and floors add to the same two
  // containers. Clearing for each table would leave only the floors.
  DB_RoomBySetID.Clear();
  DB_RoomNewItemByID.clear();
  LoadRoomTable("room_item", "ITEM", DB_RoomItemByIndex, DB_RoomItemByID);
  LoadRoomTable("room_wall", "WALL", DB_RoomWallByIndex, DB_RoomWallByID);
  LoadRoomTable("room_floor", "FLOOR", DB_RoomFloorByIndex, DB_RoomFloorByID);
}

void BrimDB_Manager::LoadRoomTable(const std::string& table, const std::string& category,
                                   Rows& by_index, Lookup<Row>& by_id) {
  by_index = RequireTranslated(table);
  for (Row& row : by_index) {
    AddColumn(row, "category", category);
    // Reading the id as a number and writing it back gives every accepted spelling of it the same
    // key.
    DB_RoomBySetID.Entry(std::to_string(row.Int("set_id"))).push_back(row);
    if (row["new"] == "y") DB_RoomNewItemByID.push_back(row);
  }
  by_id = SetLoadBrimDatabase(by_index, table);
}

void BrimDB_Manager::LoadRoomItemPointData() {
  LoadTable("room_item_point", DB_RoomItemPointByIndex, DB_RoomItemPointByID);
  DB_RoomItemPointByItemID.Clear();
  // Walks the lookup, not the list, so a row with a repeated id is filed only once.
  for (const auto& [id, point] : DB_RoomItemPointByID) {
    DB_RoomItemPointByItemID.Entry(std::to_string(point.Int("item_id"))).push_back(point);
  }
}

// Not part of the preload, so it has to be called separately before events are looked up. It does
// not go through RequireTable as the other loaders do, so having no event rows just leaves both
// lookups empty.
void BrimDB_Manager::LoadEventData() {
  DB_EventByID.Clear();
  DB_EventListByCatID.Clear();
  for (const Row& event : TranslatedRows("event")) {
    AddOnce(DB_EventByID, event, "id", event);
    DB_EventListByCatID.Entry(event["cat_id"]).push_back(event);
  }
}

BrimDB_Manager::Overlay::Overlay(std::string_view table, std::string_view column)
    : column_(column) {
  const std::string& language = MainSystem::Instance().Lang;
  if (language == kBaseLanguage) return;
  rows_ = Tables().GetDB(fmt::format("{}_{}", table, language));
  if (!rows_) return;
  by_key_.reserve(rows_->ParsedData().size());
  for (const Row& row : rows_->ParsedData()) {
    // The keys and row pointers refer into the translated table, which rows_ keeps alive. For a
    // repeated key emplace keeps the first row. Rows without the key column are left out.
    if (const Chunk* key = row.Find(column)) by_key_.emplace(key->Value, &row);
  }
}

const Row* BrimDB_Manager::Overlay::Of(const Row& row) const {
  // With no translation to search, the row's key cell is not read.
  if (by_key_.empty()) return nullptr;
  const auto found = by_key_.find(row[column_]);
  return found == by_key_.end() ? nullptr : found->second;
}

const Chunk* BrimDB_Manager::Overlay::Cell(const Row& row, std::string_view column) const {
  const Row* translation = Of(row);
  return translation && row.Has(column) ? translation->Find(column) : nullptr;
}

Rows BrimDB_Manager::SetLanguage(Rows rows, std::string_view table, std::string_view column) {
  if (rows.empty()) return rows;
  const Overlay overlay(table, column);
  for (Row& row : rows) {
    const Row* translation = overlay.Of(row);
    if (!translation) continue;
    for (const Chunk& translated : *translation) {
      // Only columns that the base row has are replaced, and the rest of the row stays. A row with
      // id 4, name "Sea" and price 10, whose translation holds id 4 and name "Meer", ends up as 4,
      // "Meer", 10.
      if (Chunk* chunk = row.Find(translated.Name)) chunk->Value = translated.Value;
    }
  }
  return rows;
}

Lookup<Row> BrimDB_Manager::SetLoadBrimDatabase(const Rows& rows, std::string table) {
  Lookup<Row> by_id(std::move(table));
  for (const Row& row : rows) by_id.Add(row["id"], row);
  return by_id;
}

Rows TranslatedRows(std::string_view table) {
  return BrimDB_Manager::SetLanguage(Tables().FindData(table), table);
}

// The filter runs on the base table before translation, so the value must be given as the base
// table spells it.
Rows TranslatedRows(std::string_view table, std::string_view column, std::string_view value) {
  return BrimDB_Manager::SetLanguage(Tables().FindData(table, column, value), table);
}

Rows RowsInLanguage(std::string_view table, std::string_view column, std::string_view value) {
  const std::string& language = MainSystem::Instance().Lang;
  if (language != kBaseLanguage) {
    // Here the translated table itself is searched, such as "story_French" for the table "story".
    // Its matches are returned alone, never mixed with base rows, so the number of rows may differ
    // between languages.
    Rows rows = Tables().FindData(Format("{0}_{1}", table, language), column, value);
    if (!rows.empty()) return rows;
  }
  return Tables().FindData(table, column, value);
}

// Read from the lookup on every call, so new values count as soon as the settings are loaded
// again.
std::string SettingText(SettingId id) { return Db().DB_SettingID[id.name]; }
int32_t SettingInt(SettingId id) { return SettingRow(id).Int("value"); }
float SettingFloat(SettingId id) { return SettingRow(id).Float("value"); }
bool SettingBool(SettingId id) { return SettingRow(id).Bool("value"); }
IntRange SettingRange(SettingId id) { return SettingRow(id).Range("value"); }

}  // namespace plumtail
