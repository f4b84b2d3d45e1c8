/*
 * Claims a collection's reward: one RewardItem is sent, credited once the server accepts, and
 * handed to the handler.
 */
#include "net/calls/ajax_collection_item.h"

#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/event.h"

namespace plumtail {

void Ajax_CollectionItem::OpenCollectionReward(int collectionID, RewardTypes type, int itemID,
                                               int itemCount,
                                               Callback<bool, RewardItem> resultHandler) {
  const RewardItem reward{type, itemID, itemCount};
  Send(UserCollectionOpenRequest{.OpenCollectionId = collectionID, .RewardItem = reward},
       WithValue(resultHandler, reward, reward), [=] {
         // Marking and crediting both wait for acceptance, so a refusal leaves the collection
         // unmarked.
         State().CollectionRewardList.SetEnable(collectionID);
         Credit(reward);
       });
}

}  // namespace plumtail
