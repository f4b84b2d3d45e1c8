/*
 * Finds the four parts of the room and rebuilds them from the player's current state. Configure
 * has to run before Build, since it fills the references and gives the furniture its grid.
 */
#include "home/room/room_view.h"

#include "engine/layout/layout_element.h"

namespace plumtail {

void RoomView::Configure(const LayoutElement& element) {
  Walls = Find<WallParent>("Walls");
  Floor = Find<plumtail::Floor>("Floor");
  Tiles = Find<TileParent>("Tiles");
  Items = Find<ItemParent>("Items");
  Items->Tiles = Tiles;
  Items->InTown = element.Flag("in-town");
}

void RoomView::Build(const Callback<Item&>& onClickItem) {
  Walls->Init();
  Floor->Init();
  // The grid is indexed before InitMap looks tiles up in it.
  Tiles->Init();
  // The old pieces leave their tiles before the new ones are installed on them.
  Items->GatherItemPool();
  Items->InitMap(onClickItem);
  Items->ToggleItemEvents(bool(onClickItem));
}

void RoomView::BuildForCats(const Callback<Item&>& onClickItem) {
  Build(onClickItem);
  Items->CreateCatPoints();
  Tiles->SortItemsDepth();
}

}  // namespace plumtail
