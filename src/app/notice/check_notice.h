#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "core/enums.h"
#include "engine/scene/component.h"

namespace plumtail {

// One page of news. It holds every key.
using Notice = std::map<Enums::NoticeData, std::string>;

// Fetches the resource server's notices for this platform, language and moment.
class CheckNotice final : public Component {
 public:
  // Calls back once, unless this component has gone. The list is empty when there is nothing to
  // show, whatever the reason.
  void GetNoticeData(Callback<std::vector<Notice>> resultHandler);

  // The same for a file that is at hand. A notice that cannot be read is left out.
  static std::vector<Notice> ReadNotices(std::string text);

  // "2021/09/01 10:00:00", with or without its separators. Throws FormatError.
  static DateTime ConvertDatetime(std::string text);
};

}  // namespace plumtail
