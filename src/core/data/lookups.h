#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/format.h"
#include "core/data/row.h"

namespace plumtail {

class BrimDataAssetDB;

// The tables made ready for the game: in the player's language, by id and by group. A preload
// rebuilds them all, so keep a copy of a row rather than a reference to it.
class BrimDB_Manager {
 public:
  static BrimDB_Manager& Instance();

  BrimDB_Manager(const BrimDB_Manager&) = delete;
  BrimDB_Manager& operator=(const BrimDB_Manager&) = delete;

  // Read these through Text and the Setting functions below.
  Lookup<std::string> DB_DefaultText{"default_text"};
  Lookup<std::string> DB_SettingID{"setting"};
  Lookup<std::string> DB_TextByID{"text"};
  Lookup<std::string> DB_NpcName{"npc_name"};

  Rows DB_CatByIndex;
  Lookup<Row> DB_CatByID{"cat"};
  Rows DB_TicketByIndex;
  Lookup<Row> DB_TicketByID{"ticket"};
  Lookup<Row> DB_TutoTicketByID{"tutorial_ticket"};
  Rows DB_PuzzlePieceByIndex;
  Lookup<Row> DB_PuzzlePieceByID{"puzzle_piece"};
  Rows DB_TownFrameByIndex;
  Lookup<Row> DB_TownFrameByID{"town_frame"};
  Rows DB_CollectionRewardByIndex;
  Lookup<Row> DB_CollectionRewardByID{"collection_reward"};
  Rows DB_ExtentionPictureByIndex;
  Lookup<Row> DB_ExtentionPictureByID{"extention_pic"};
  Rows DB_RoomItemSetByIndex;
  Lookup<Row> DB_RoomItemSetByID{"room_item_set"};

  // Picture rows have one more column, "save_id": the id without its underscores.
  Rows DB_PictureByIndex;
  Lookup<Row> DB_PictureByID{"picture"};
  Lookup<Row> DB_PictureBySaveID{"picture"};
  // The normal pictures of the collection book.
  Rows DB_PictureCollectionByIndex;
  std::vector<std::string> DB_PictureGroupID;
  Lookup<Rows> DB_PictureByGroupID{"picture groups"};
  int32_t PictureCollectionMaxCount = 0;      // Groups, without those of events.
  int32_t PictureCollectionRareMaxCount = 0;  // Pictures.
  // The ids of all pictures of a type, and the rows of those that the book shows.
  std::vector<std::string> DB_PuzzlePictureList;
  Rows DB_PuzzlePictureCollectionByIndex;
  std::vector<std::string> DB_ExtentPictureList;
  Rows DB_ExtentPictureCollectionByIndex;
  Lookup<Row> DB_ReplyBySaveID{"replies"};

  Rows DB_ItemByIndex;
  Lookup<Row> DB_ItemByID{"item"};
  // What the wandering merchant may offer.
  Rows DB_LesserItemList;

  // Room rows have one more column, "category": "ITEM", "WALL" or "FLOOR".
  Rows DB_RoomItemByIndex;
  Lookup<Row> DB_RoomItemByID{"room_item"};
  Rows DB_RoomWallByIndex;
  Lookup<Row> DB_RoomWallByID{"room_wall"};
  Rows DB_RoomFloorByIndex;
  Lookup<Row> DB_RoomFloorByID{"room_floor"};
  Lookup<Rows> DB_RoomBySetID{"room sets"};
  Rows DB_RoomNewItemByID;
  Rows DB_RoomItemPointByIndex;
  Lookup<Row> DB_RoomItemPointByID{"room_item_point"};
  Lookup<Rows> DB_RoomItemPointByItemID{"room_item_point"};

  Lookup<Row> DB_EventByID{"event"};
  Lookup<Rows> DB_EventListByCatID{"events by cat"};

  // The few texts that are shown before the download.
  void InitDefaultText();
  // In the player's language, else in English.
  std::string GetDefaultText(std::string_view id) const;
  // Empty for an unknown id.
  std::string GetNpcName(std::string_view id) const;

  // Builds every lookup but the default texts and the events. Bad data is a DataError.
  void PreLoadBrimDatabase();
  void LoadSettingData();
  void LoadTextData();
  void LoadNpcName();
  void LoadPictureData();
  void LoadReplyData(const std::vector<std::string>& tables);
  void LoadItemData();
  void LoadRoomItemData();
  void LoadRoomItemPointData();
  void LoadEventData();

  // The rows of a table's translation into the player's language, by the column that pairs them
  // with the table's own. Empty in the base language, or when there is no translation.
  class Overlay {
   public:
    Overlay(std::string_view table, std::string_view column);
    // Null when the row has no translation.
    const Row* Of(const Row& row) const;
    // The translated cell, when the row has that column and its translation too.
    const Chunk* Cell(const Row& row, std::string_view column) const;

   private:
    std::string column_;
    std::shared_ptr<BrimDataAssetDB> rows_;
    std::unordered_map<std::string_view, const Row*> by_key_;
  };

  // Rows of that table in the player's language. `column` pairs them with their translations.
  static Rows SetLanguage(Rows rows, std::string_view table, std::string_view column = "id");
  // By "id", of which the first row counts. `table` is for errors.
  static Lookup<Row> SetLoadBrimDatabase(const Rows& rows, std::string table);

 private:
  BrimDB_Manager() = default;

  void FilePicture(const Row& picture);
  void LoadRoomTable(const std::string& table, const std::string& category, Rows& by_index,
                     Lookup<Row>& by_id);
};

inline BrimDB_Manager& Db() { return BrimDB_Manager::Instance(); }

// All rows of a table that has no lookup, or those whose `column` is `value`, in the player's
// language.
Rows TranslatedRows(std::string_view table);
Rows TranslatedRows(std::string_view table, std::string_view column, std::string_view value);
// For tables whose translations replace whole rows, such as the pages of a story: the matching rows
// of the player's language or, when it has none, the base table's.
Rows RowsInLanguage(std::string_view table, std::string_view column, std::string_view value);

// Names a row of the text table:  constexpr TextId kRequestFailed{"request_2"};
struct TextId {
  std::string_view name;
};

// The text in the player's language, its placeholders filled. With no arguments it is left as
// written. An unknown id is a DataError.
template <typename... Arguments>
std::string Text(std::string_view id, const Arguments&... arguments) {
  if constexpr (sizeof...(arguments) == 0) {
    return Db().DB_TextByID[id];
  } else {
    return Format(Db().DB_TextByID[id], arguments...);
  }
}
template <typename... Arguments>
std::string Text(TextId id, const Arguments&... arguments) {
  return Text(id.name, arguments...);
}

// Names a row of the setting table:  constexpr SettingId kStayTime{"lesser_stay_time"};
struct SettingId {
  constexpr SettingId(const char* key) : name(key) {}
  constexpr SettingId(std::string_view key) : name(key) {}
  SettingId(const std::string& key) : name(key) {}

  std::string_view name;
};

// A missing or unreadable setting is a DataError that names it.
std::string SettingText(SettingId id);
int32_t SettingInt(SettingId id);
float SettingFloat(SettingId id);
bool SettingBool(SettingId id);
IntRange SettingRange(SettingId id);

}  // namespace plumtail
