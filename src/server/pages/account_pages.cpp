/*
 * Serves the requests that create, find, link, delete and log in to accounts. Identities and links
 * are kept in the store behind visit.Stored(), while name, profile and balances belong to
 * visit.player. LinkOf brings a provider's id or token into one stored form, so that a link saved
 * by AddLink is found again by RestoreAccount and CheckLink. A handler fills in its response or
 * ends in a refusal, and PageTable turns either one into the body.
 */
#include "base/cipher.h"
#include "base/numbers.h"
#include "base/text.h"
#include "schema/messages/account.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

using Provider = AcccountLinkBenderType;

constexpr size_t kLongestName = 64;
constexpr size_t kUuidBytes = 16;
constexpr size_t kCodeLength = 10;

// Easy to read out and type: no 0, O, 1 or I. There are 32 letters, so each is as likely.
std::string NewCode() {
  constexpr std::string_view kLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code = SecureRandomBytes(kCodeLength);
  // A byte has 256 values and 256 / 32 = 8, so 8 byte values lead to each letter: 40 % 32 = 8
  // gives A, and 255 % 32 = 31 gives Z. With another number of letters the remainders could favour
  // the first ones.
  for (char& letter : code) letter = kLetters[static_cast<uint8_t>(letter) % kLetters.size()];
  return code;
}

// The length counts UTF-16 units, so a character outside the basic plane takes two of the 64. A
// longer name is refused before the old one is touched.
void Rename(Player& player, const std::string& name) {
  Require(Utf16Length(name) <= kLongestName);
  player.name = name;
}

// The link that a request names. The providers are stand-ins, with nobody to ask about a token.
template <typename Request>
Link LinkOf(const Request& request) {
  switch (request.BenderType) {
    case Provider::BRIMLOFT_LOGIN_TICKET:
      // NewCode uses digits and capitals only, so a code typed in small letters or with spaces
      // around it still matches the stored one.
      return {request.BenderType, ToUpper(Trim(request.BenderId))};
    case Provider::FACEBOOK:
      // Only the token is sent, and it must not be stored or listed.
      Require(!request.BenderToken.empty());
      // The same token gives the same digest, which is how a later request finds the link. A
      // different token for the same person does not.
      return {request.BenderType, EncodeHex(Md5(request.BenderToken))};
    case Provider::GOOGLE_PLAY:
    case Provider::APPLE_GAME_CENTER:
      Require(!request.BenderId.empty());
      return {request.BenderType, request.BenderId};
    default:
      throw Refusal(Result::InvalidInput);
  }
}

// A link is free if nobody holds it or if this account does, so registering one's own link again
// is not refused.
void RequireUnclaimed(Visit& visit, const Link& link) {
  const std::optional<Identity> owner = visit.Stored().FindLinkedAccount(link, visit.now);
  Require(!owner || owner->key == visit.account, Result::LinkTaken);
}

template <typename Request>
void AddLink(Visit& visit, const Request& request) {
  Link link = LinkOf(request);
  // For a ticket the server picks the subject: the id that came with the request is replaced by a
  // fresh code with a limited life. The claim check comes after this, so it also covers the fresh
  // code, and one that another account holds is refused.
  if (link.provider == Provider::BRIMLOFT_LOGIN_TICKET) {
    link.subject = NewCode();
    link.expires = visit.now + visit.content.login_code_lifetime;
  }
  RequireUnclaimed(visit, link);
  visit.Stored().SaveLink(visit.account, link);
}

Identity NewAccount(Visit& visit, const AccountCreateRequest& request) {
  Identity identity{.uuid = EncodeHex(SecureRandomBytes(kUuidBytes)), .serial = NewCode()};
  // The new key must be in visit.account before AddLink runs, because the claim check compares
  // with it and the link is saved under it.
  visit.account = identity.key = visit.Stored().AddAccount(identity, visit.fingerprint, visit.now);
  // NONE means an account without a link. LinkOf would refuse it.
  if (request.BenderType != Provider::NONE) AddLink(visit, request);

  Player& player = visit.player;
  Rename(player, request.NickName);
  // The client counts back from these times, which it could not do from the year 1.
  player.last_login = player.next_free_piece = visit.now;
  player.my_cat.next_time = player.friend_cats.next_time = visit.now;
  visit.Grant(visit.content.starting_gifts);
  for (const MailTemplate& mail : visit.content.welcome_mail) visit.SendMail(mail);
  return identity;
}

// A template, because the two responses that carry an identity are separate types with the same
// field names.
template <typename Response>
void Introduce(const Identity& identity, Response& response) {
  response.UserKey = identity.key;
  response.UUID = identity.uuid;
  response.ServiceSerial = identity.serial;
}

void CreateAccount(Visit& visit, const AccountCreateRequest& request,
                   AccountCreateResponse& response) {
  // A client that lost the answer asks again. Within the window it gets the identity made the
  // first time, and NewAccount is skipped, so there is no second account and no second set of
  // starting gifts.
  const std::optional<Identity> retried =
      visit.Stored().FindAccountCreatedBy(visit.fingerprint, visit.now - kCreationRetryWindow);
  Introduce(retried ? *retried : NewAccount(visit, request), response);
  response.BenderType = request.BenderType;
}

void RestoreAccount(Visit& visit, const LoginAccountWithLinkBenderRequest& request,
                    LoginAccountWithLinkBenderResponse& response) {
  const std::optional<Identity> owner =
      visit.Stored().FindLinkedAccount(LinkOf(request), visit.now);
  Require(owner.has_value(), Result::NoSuchAccount);
  Introduce(*owner, response);
}

void DeleteAccount(Visit& visit, const AccountDeleteRequest&, AccountDeleteResponse&) {
  visit.Stored().DeleteAccount(visit.account);
}

void Login(Visit& visit, const LoginRequest&, LoginResponse& response) {
  Player& player = visit.player;
  // A login shows that the client has its identity, so the creation need no longer be remembered
  // for a retry.
  if (visit.creation_kept) visit.Stored().ForgetCreation(visit.account);
  // Read before last_login is overwritten below, or both times would be the same. NewAccount sets
  // last_login, so the first login reports the creation as the previous one. Both go out as spans
  // since the Unix epoch.
  response.PrevLoginTime = player.last_login - DateTime::UnixEpoch();
  response.LoginTime = visit.now - DateTime::UnixEpoch();
  player.last_login = visit.now;

  response.NickName = player.name;
  response.Profile = player.profile;
  response.Heart = player.hearts;
  response.Star = player.stars;
  response.PostMaxCount = player.post_slots;
  response.UserTourBag = player.bag;
  response.AdBlockTime = player.no_ads_until;
  response.PuzzleCoolTime = player.next_free_piece;

  response.PictureAcquireTotalCount = player.totals.pictures;
  response.UseRealMoney = player.totals.money_spent;
  response.LesserADTotalCount = player.totals.video_boxes;
  response.LesserRandomHeartTotalCount = player.totals.heart_boxes;
  response.FilmAdTotalCount = player.totals.video_films;
  response.TabjoyHeartAdTotalCount = player.totals.videos;
  response.TourAdTotalCount = player.totals.video_returns;
  response.GiftCount = player.today.GiftCount;
  response.GiftAdCount = player.today.GiftAdCount;
  response.TabjoyAdCount = player.today.TabjoyAdCount;
}

// Text that is no number is refused rather than read as zero.
int32_t NumberIn(const std::string& text) {
  const std::optional<int32_t> number = TryParseInt(text);
  Require(number.has_value());
  return *number;
}

void UpdateData(Visit& visit, const UserDataUpdateRequest& request,
                UserDataUpdateResponse& response) {
  Player& player = visit.player;
  const std::string& change = request.UserData.ChangeData;
  // The type decides how the text in ChangeData is read: as a number for stars, hearts and the
  // profile, as it stands for the name. The response carries the four values whichever of them
  // changed.
  switch (request.UserData.UserDataType) {
    case UserDataTypes::STAR:
      Change(player.stars, NumberIn(change));
      break;
    case UserDataTypes::HEART:
      Change(player.hearts, NumberIn(change));
      break;
    case UserDataTypes::NICK_NAME:
      Rename(player, change);
      break;
    case UserDataTypes::PROFILE:
      player.profile = NumberIn(change);
      break;
    default:
      throw Refusal(Result::InvalidInput);
  }
  response.Star = player.stars;
  response.Heart = player.hearts;
  response.NickName = player.name;
  response.Profile = player.profile;
}

void CheckLink(Visit& visit, const AccountLinkCheckRequest& request,
               AccountLinkCheckResponse& response) {
  // An unknown link is not an error here: BenderType just keeps its default, and that tells the
  // client that nobody holds it.
  if (visit.Stored().FindLinkedAccount(LinkOf(request), visit.now)) {
    response.BenderType = request.BenderType;
  }
}

void CheckOwnLink(Visit& visit, const UserLinkBenderCheckRequest& request,
                  UserLinkBenderCheckResponse&) {
  // The answer has no fields to fill: success means that the link is free or the caller's own, and
  // LinkTaken that another account has it.
  RequireUnclaimed(visit, LinkOf(request));
}

void RegisterLink(Visit& visit, const AccountLinkBenderRegistRequest& request,
                  AccountLinkBenderRegistResponse&) {
  AddLink(visit, request);
}

void RemoveLink(Visit& visit, const AccountLinkBenderUnRegistRequest& request,
                AccountLinkBenderUnRegistResponse&) {
  // The provider alone names the link, so no token or code is needed to remove it.
  visit.Stored().DeleteLink(visit.account, request.BenderType);
}

void ListLinks(Visit& visit, const UserAccountLinkListRequest&,
               UserAccountLinkListResponse& response) {
  for (const Link& link : visit.Stored().Links(visit.account, visit.now)) {
    // DateTime::Max() stands for a link without an end and is sent as a zero span. A code that
    // expires ten minutes from now is sent as ten minutes.
    const TimeSpan left = link.expires == DateTime::Max() ? TimeSpan() : link.expires - visit.now;
    response.UserAccountLink.push_back({link.provider, left, link.subject});
  }
}

void TellTime(Visit& visit, const ServerTimeRequest&, ServerTimeResponse& response) {
  response.ServerTime = visit.now;
}

// Nothing here depends on the device, so nothing about it is kept.
void AcceptDevice(Visit&, const UserDeviceMiscRegeditRequest&, UserDeviceMiscRegeditResponse&) {}

}  // namespace

// Serve deduces the request type from a handler's second parameter and files the handler under
// that type's PageName. A handler missing from this list cannot be reached.
void ServeAccountPages(PageTable& pages) {
  pages.Serve(CreateAccount, RestoreAccount, DeleteAccount, Login, UpdateData, CheckLink,
              CheckOwnLink, RegisterLink, RemoveLink, ListLinks, TellTime, AcceptDevice);
}

}  // namespace plumtail::server
