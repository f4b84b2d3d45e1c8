#include "ui/nickname.h"

#include <optional>

#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/render/text_layout.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kNicknameTitle{"79"};
constexpr TextId kNicknameMessage{"52"};
constexpr TextId kNicknameHint{"80"};
constexpr TextId kNicknameEmpty{"53"};
constexpr TextId kNicknameHasSpace{"54"};
constexpr TextId kNicknameTooLong{"55"};

constexpr size_t kLongestNickname = 10;

std::optional<TextId> NicknameProblem(std::string_view nickname) {
  if (nickname.empty()) return kNicknameEmpty;
  if (Contains(nickname, " ")) return kNicknameHasSpace;
  if (Utf16Length(nickname) > kLongestNickname) return kNicknameTooLong;
  return std::nullopt;
}

}  // namespace

void AskForNickname(Callback<bool, std::string> done) {
  Ui().OpenInputText(Text(kNicknameTitle), Text(kNicknameMessage), Text(kNicknameHint),
                     std::move(done));
}

bool AcceptNicknameOrTell(std::string_view nickname) {
  const std::optional<TextId> problem = NicknameProblem(nickname);
  if (problem) Ui().OpenDialogue(Text(*problem));
  return !problem;
}

std::string ShownNickname() { return EscapeMarkup(MainSystem::Instance().User.NickName); }

}  // namespace plumtail
