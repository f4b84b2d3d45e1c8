#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list of bundles and their versions. The resource server has one, and the data folder another
// for what has arrived.
namespace plumtail {

// Of the lists, on the server and in the data folder.
inline constexpr char kUpdateListName[] = "update.cfg";

struct UpdateItem {
  // The whole element, so that attributes which this client does not know are kept.
  std::string node;
  // Without the spaces around it.
  std::string server_name;
  std::string server_version;
};

using UpdateList = std::vector<UpdateItem>;

// None when the text is not well-formed.
std::optional<UpdateList> ParseUpdateList(std::string text);

std::string UpdateListText(const UpdateList& list);

// The bundle's version in the list kept in the data folder; empty when the list names none.
std::string LocalBundleVersion(std::string_view name);

// Takes the bundle out of the list kept in the data folder, in one write. A list that is missing or
// cannot be read names nothing, and stays as it is.
void ForgetLocalBundle(std::string_view name);

}  // namespace plumtail
