/*
 * Tests the requester below the game's calls: how it frames, sends, retries and reports a request.
 * Connect builds a requester for one address, Login queues a request whose handlers write to
 * endings, and Pump runs frames until the answers and retries are through. Exceptions that a
 * handler lets out arrive in unhandled instead. The server and both lists outlive a new Connect,
 * so a test can visit several addresses and check the sum. Two small tests at the end cover the
 * frame timer and the reading of keys from the settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/http.h"
#include "base/text.h"
#include "net/client/game_requester.h"
#include "net/client/global_consts.h"
#include "net/library/delta_timer.h"
#include "net/library/logger.h"
#include "schema/messages/account.h"
#include "support/scripted_server.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

class RequesterTest : public testing::Test {
 protected:
  RequesterTest() { Connect(server.Address()); }

  // Replaces the requester, and with it the user's access info, which is therefore set again each
  // time. Settings are read here, so a test that changes them has to connect afterwards.
  void Connect(const std::string& host) {
    const auto note = [this](const std::string& message, auto) { unhandled.push_back(message); };
    requester = PlumHttpGameRequesterCreator::Create(
        host, {note}, ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerRequest()),
        ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerResponse()), 3, settings);
    requester->SetUserAccessInfo(42, "the-uuid");
  }

  // The owner stands for the object that a handler belongs to. Callers pass a temporary, so after
  // this method it lives on only if the requester holds it, which depends on weak.
  void Login(std::shared_ptr<int> owner = nullptr, bool weak = false) {
    const auto respond = [this](LoginResponse& answer, const LoginRequest& sent) {
      // A negative balance plays the part of an answer that can be decoded but not applied.
      if (answer.Heart < 0) throw std::runtime_error("no such balance");
      endings.push_back(fmt::format("{} hearts for {}", answer.Heart, sent.UserKey));
    };
    const auto fail = [this](ResponseState state, const std::string&) {
      if (state == ResponseState::ConnectFailure && throws_on_error) throw std::runtime_error("");
      endings.push_back(fmt::format("state {}", static_cast<int>(state)));
    };
    requester->RequestUser(LoginRequest(), {respond, owner}, {fail, owner}, weak);
  }

  void Pump(int frames = 10) {
    // One frame finishes the transfers under way and lets Update handle them, and a retry needs
    // further frames. The elapsed time is zero, so no timeout can run out however slow the machine
    // is.
    while (frames-- > 0) {
      HttpTransfer::WaitForAll(std::chrono::seconds(30));
      requester->Update(TimeSpan());
    }
  }

  Settings settings = Settings::Load();
  ScriptedServer server;
  std::unique_ptr<PlumHttpGameRequester> requester;
  std::vector<std::string> endings;
  std::vector<std::string> unhandled;
  bool throws_on_error = false;
};

TEST_F(RequesterTest, PostsAStampedFrameToItsPageAndRetriesWithTheSameBytes) {
  // The two retries below still happen, although this default is zero.
  requester->DefaultReTryCount = 0;  // Not for user requests.
  server.Script({{.status = 500}, {.status = 404}, server.ReplyWith(LoginResponse{.Heart = 5})});
  Login();
  Pump();

  EXPECT_THAT(endings, ElementsAre("5 hearts for 42"));
  const auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].page, "Login.aspx");
  EXPECT_EQ(posts[0].content_type, "application/x-www-form-urlencoded; charset=UTF-8");
  // The first and the last attempt must be the same to the byte, or the server could not tell a
  // retry from a second request.
  EXPECT_EQ(posts[0].body, posts[2].body);
  FixedSizeHttpBinaryHeader header;
  const auto sent =
      CreateRequestSerializer(settings).Deserializer<LoginRequest>(posts[0].body, header);
  EXPECT_EQ(std::tuple(sent.UserKey, sent.UserUUID, sent.ServerKey), std::tuple(42, "the-uuid", 0));
  EXPECT_EQ(std::pair(header.LogicVersion, header.ContentsVersion), std::pair(1, 3));
}

TEST_F(RequesterTest, TheSameRequestMadeAgainNeverLooksLikeARetry) {
  // A stamp that repeated only by chance would slip through a few rounds. Only neighbouring posts
  // are compared, so an old stamp may come back later.
  for (int i = 0; i < 1000; ++i) {
    Login();
    Pump(2);
  }
  const auto posts = server.Posts();
  EXPECT_EQ(std::ranges::adjacent_find(posts, {}, &ScriptedServer::Post::body), posts.end());
}

TEST_F(RequesterTest, ReportsTheLastOfThreeFailures) {
  // Counts the lines that reach a writer. Both writers are alike but for their level, so a
  // difference in their counts comes from the level of the lines.
  struct Counter : ILogWriter {
    void Write(LogTypes, std::string_view, std::string_view) override { ++lines; }
    LogTypes EnableLoggingLevel() const override { return level; }
    LogTypes level = LogTypes::WARNING;
    int lines = 0;
  };
  const auto attempts = std::make_shared<Counter>();
  const auto errors = std::make_shared<Counter>();
  errors->level = LogTypes::ERROR;
  Logger::Instance().writerList = {attempts, errors};

  // The last scripted answer is repeated, so all three attempts get the 500.
  server.Script({{.status = 500}});
  // The server speaks plain HTTP, so the TLS handshake with it fails.
  const std::string without_tls = Replace(server.Address(), "http:", "https:");
  for (const std::string& host :
       {std::string(kRefusingAddress), server.Address(), without_tls, UnknownHostAddress()}) {
    Connect(host);
    Login();
    Pump();
  }
  // One ending for each address, though each was tried three times.
  EXPECT_THAT(endings, ElementsAre("state 2", "state 7", "state 10", "state 1"));
  // Only the plain address of the server leads to posts; the other three fail before a request is
  // sent.
  EXPECT_EQ(server.Posts().size(), 3u);
  // Four addresses with three attempts each, logged as warnings and never as errors.
  EXPECT_EQ(attempts->lines, 12);
  EXPECT_EQ(errors->lines, 0);
}

TEST_F(RequesterTest, ReadsAnAnswerBehindAByteOrderMark) {
  const std::string plain = server.ReplyWith(LoginResponse{.Heart = 5}).body;
  // The same text in UTF-16, low byte first: 'A' becomes 41 00. Putting a zero after each byte is
  // right only for ASCII. The braces append both characters, where a C string would end at the
  // zero.
  std::string wide = "\xFF\xFE";
  for (const char letter : plain) wide += {letter, '\0'};
  server.Script({{"\xEF\xBB\xBF" + plain}, {wide}});
  Login();
  Login();
  Pump();
  EXPECT_THAT(endings, ElementsAre("5 hearts for 42", "5 hearts for 42"));
}

TEST_F(RequesterTest, WhatNoHandlerCanTakeIsNotRetried) {
  // The first answer cannot be decoded, and the second makes the handler throw. Sending again
  // would help neither, so each gets a single post.
  server.Script({{"<html>"}, server.ReplyWith(LoginResponse{.Heart = -1})});
  for (int i = 0; i < 2; ++i) {
    Login();
    Pump();
  }
  EXPECT_EQ(server.Posts().size(), 2u);
  Connect(kRefusingAddress);
  // Now the error handler throws as well. That too must end in unhandled and not escape from
  // Update.
  throws_on_error = true;
  Login();
  Pump();

  EXPECT_THAT(endings, IsEmpty());
  EXPECT_THAT(unhandled, ElementsAre("CheckExpire Packet Deserialize Process, unhandled exception",
                                     HasSubstr("NormalHandler.CallResponse<LoginResponse>"),
                                     "CallError, unhandled exception in error handler"));
}

// A short answer of empty records would decode into a hundred times its size.
TEST_F(RequesterTest, AnAnswerLongerThanTheSettingFailsUnreadOnEveryAttempt) {
  const std::string answer = server.ReplyWith(LoginResponse{.Heart = 5}).body;
  server.Script({{answer}});
  // An answer of exactly the permitted size is read, one byte more is too many. The posts add up
  // to 1 + 3.
  for (const size_t largest : {answer.size(), answer.size() - 1}) {
    settings.largest_answer_bytes = static_cast<int>(largest);
    Connect(server.Address());
    Login();
    Pump();
  }
  EXPECT_THAT(endings, ElementsAre("5 hearts for 42", "state 17"));
  EXPECT_EQ(server.Posts().size(), 4u);
  EXPECT_THAT(unhandled, IsEmpty());
}

TEST_F(RequesterTest, OnlyAWeakHandlerLosesItsOwner) {
  // A strong handler keeps its owner alive, so the answer arrives, with the 0 hearts of a server
  // that has no script. The weak ones find the owner gone, once for an answer and once for a
  // failure.
  Login(std::make_shared<int>(), false);
  Login(std::make_shared<int>(), true);
  Pump();
  Connect(kRefusingAddress);
  Login(std::make_shared<int>(), true);
  Pump();

  EXPECT_THAT(endings, ElementsAre("0 hearts for 42"));
  EXPECT_THAT(
      unhandled,
      ElementsAre(
          "broken link, can not found Response Handle callback object, Packet : LoginResponse",
          "broken link, can not found ErrorHandle callback object, Packet : LoginResponse"));
}

TEST_F(RequesterTest, SendsNothingWithoutAccessInfoOrAPage) {
  requester->SetUserAccessInfo(0, "the-uuid");
  // The check runs while the request is being made, so the caller gets the exception and no
  // handler is involved.
  EXPECT_THAT([&] { Login(); }, ThrowsMessage<Plum_Exception>(HasSubstr("(user_key)")));
  requester->SetUserAccessInfo(42, "");
  EXPECT_THAT([&] { Login(); }, ThrowsMessage<Plum_Exception>(HasSubstr("uuid null or empty")));

  // A request type that was never bound to a page.
  struct StrayRequest : IToServerPacketBase {
    using Response = LoginResponse;
  };
  EXPECT_THAT([&] { requester->RequestNormal(StrayRequest(), {}, {}, false); },
              ThrowsMessage<std::logic_error>(
                  testing::StrEq("can not support packet or not bind packet : StrayRequest")));
  // Binding a request to the same page again is allowed; a different page for it is an error.
  EXPECT_NO_THROW(PlumHttpGameRequesterCreator::Regist(*requester));
  EXPECT_THROW(requester->Bind<LoginRequest>("Elsewhere.aspx"), std::logic_error);
  EXPECT_THAT(server.Posts(), IsEmpty());
}

TEST(DeltaTimer, AClockSetBackCountsAsNoTime) {
  DateTime now(2025, 1, 1);
  DeltaTimer timer([&] { return now; });
  now = now.AddHours(-1);
  EXPECT_EQ(timer.GetDeltaTime(), TimeSpan());
  // Had the timer kept its old base, an hour ahead, this would count as no time again. It must
  // measure from the earlier clock: 23:00:00 to 23:00:02.
  now = now.AddSeconds(2);
  EXPECT_EQ(timer.GetDeltaTime(), TimeSpan::FromSeconds(2));
}

TEST(GlobalConsts, KeysComeOnlyFromTheSettings) {
  Settings settings = Settings::Load();
  // Reads the settings anew on each call, so every assignment below is seen by the next check. The
  // key is checked before the vector, which is why the errors come in this order.
  const auto read = [&] { return GlobalConsts::DEFAULT_AESKEY(settings); };
  EXPECT_THAT(read, ThrowsMessage<std::invalid_argument>(StartsWith("AESKey invalid key size")));
  settings.shared_aes_key = EncodeBase64(std::string(32, 'k'));
  EXPECT_THAT(read, ThrowsMessage<std::invalid_argument>(StartsWith("AESKey invalid salt size")));
  settings.shared_aes_vector = EncodeBase64(std::string(16, 'v'));
  EXPECT_EQ(read().m_Key + read().m_IV, std::string(32, 'k') + std::string(16, 'v'));

  EXPECT_THROW(GlobalConsts::encripy_string(settings), std::invalid_argument);
  EXPECT_THROW(GlobalConsts::encriptKey(settings), std::invalid_argument);
  settings.shared_key_byte = "a5";
  // The setting is written in hexadecimal: "a5" is 10 * 16 + 5 = 165.
  EXPECT_EQ(GlobalConsts::encriptKey(settings), 0xA5);
}

}  // namespace
}  // namespace plumtail
