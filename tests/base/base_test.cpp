/*
 * Checks the small base helpers through their public calls, each test comparing results with
 * literal values. The pure ones (dates, formatting, numbers, text, ciphers, CSV, ZIP) run in
 * memory, while the file and settings tests work in a TemporaryFolder of their own. The settings
 * tests start from the shipped default file and spoil one place at a time, so they depend on that
 * file's exact wording. The log test redirects the standard error of the whole process, which
 * makes its order of steps matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "base/cipher.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/format.h"
#include "base/formats/csv.h"
#include "base/formats/zip.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/settings.h"
#include "base/text.h"
#include "support/log_watch.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;

TEST(DateTimeTest, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // Ticks are 100 ns long: 737,059 days of 864,000,000,000 ticks each lie between the two dates.
  EXPECT_EQ(DateTime(2019, 1, 1).Ticks(), 636'818'976'000'000'000);
  EXPECT_EQ(DateTime::Max().ToString("yyyyMMddHHmmssfff"), "99991231235959999");
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddHours(1.5).ToString(), "2024-02-29 00:30:00");
  EXPECT_THROW(DateTime().AddMinutes(-1), std::out_of_range);
  EXPECT_THROW(DateTime::Max().AddDays(1e12), std::out_of_range);

  // The difference is minus 1 day 3:04:05. Each part carries the sign itself; nothing is borrowed
  // from the days to make the hours positive.
  const TimeSpan back = DateTime(2020, 1, 1) - DateTime(2020, 1, 2, 3, 4, 5);
  EXPECT_THAT((std::array{back.Days(), back.Hours(), back.Minutes(), back.Seconds()}),
              ElementsAre(-1, -3, -4, -5));
}

TEST(DateTimeTest, ParsesOnlyTheExactPattern) {
  EXPECT_EQ(DateTime::ParseExact("20190101000000200", "yyyyMMddHHmmssfff"),
            DateTime(2019, 1, 1, 0, 0, 0, 200));
  // 2023 has no 29 February, and there is no year 0. "2023-+2-01" has the right length, so only a
  // check that each place holds a digit refuses it.
  for (const char* bad : {"2023-02-29", "2023-2-1", "2023/02/01", "0000-01-01", "2023-+2-01", ""}) {
    EXPECT_FALSE(DateTime::TryParseExact(bad, "yyyy-MM-dd")) << bad;
  }
}

TEST(FormatTest, FillsPlaceholders) {
  // Doubled braces stand for one literal brace, so the last part reads as brace, placeholder 0,
  // brace.
  EXPECT_EQ(Format("{1} x{0} {{{0}}}", 3, "fish"), "fish x3 {3}");
  // D2 sets a least number of digits: 123 stays whole, and the minus sign of -07 is not counted.
  EXPECT_EQ(Format("{0:D2}:{1:d2}:{2:D2}", 5, 123, -7), "05:123:-07");
  // A # place shows no needless zero, so 0 becomes an empty text here and 0.5 becomes .5 in the
  // next check.
  EXPECT_EQ(Format("{0:#,##}|{1:#,##}|{2:#,##}", 1234567, 0, -1000), "1,234,567||-1,000");
  EXPECT_EQ(Format("{0:#,##.0}|{1:#,##.0}|{2:0.##}", 1234.56, 0.5, 2.5), "1,234.6|.5|2.5");
  EXPECT_EQ(Format("{0} {1}", 0.1f, true), "0.1 True");
  // The two words after the bars are chosen by the number: 1 takes the first, 2 the second. Giving
  // a single word is an error.
  EXPECT_EQ(Format("{0} {0|day|days}, {1} {1|film|films}", 1, 2), "1 day, 2 films");
  EXPECT_THROW(Format("{0|day}", 1), FormatError);
  EXPECT_THROW(Format("{1}", 1), FormatError);
  EXPECT_THROW(Format("{0", 1), FormatError);
}

TEST(NumbersTest, ParsesStrictlyAndRoundsHalvesToEven) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
  EXPECT_TRUE(ParseBool("TRUE"));
  // 2147483648 is one more than an int32 holds, so it must be refused and not wrap to a negative
  // number.
  for (const char* bad : {"", "1.5", "12a", "2147483648", "+-1", "1,000"}) {
    EXPECT_FALSE(TryParseInt(bad)) << bad;
  }
  EXPECT_FALSE(TryParseFloat("nan"));
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2. A value out of range, such as
  // 1e20, stops at the int32 limit.
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e20)}),
              ElementsAre(0, 2, -2, INT32_MAX));
}

TEST(TextTest, MeasuresCharactersNotBytes) {
  // The cat lies outside the 16-bit range, so it is one character but two UTF-16 units: 1 + 1 + 2
  // = 4.
  EXPECT_EQ(CharacterCount("a고🐈"), 3u);
  EXPECT_EQ(Utf16Length("a고🐈"), 4u);
  EXPECT_EQ(FirstCharacters("고양이", 2), "고양");
  // A three-byte letter cut after two bytes gives one replacement character for each stray byte,
  // not one for the pair.
  EXPECT_EQ(DecodeUtf8("a\xE3\x81"), U"a\uFFFD\uFFFD");
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughErasing) {
  OrderedMap<int, char> map{{9, 'a'}, {2, 'b'}, {5, 'c'}};
  map.erase(9);
  // An erased key that comes back goes to the end, whereas writing to the existing key 2 leaves it
  // in its place.
  map[9] = 'd';
  map[2] = 'e';
  EXPECT_THAT(map, ElementsAre(Pair(2, 'e'), Pair(5, 'c'), Pair(9, 'd')));
  EXPECT_EQ(map.at(5), 'c');
  EXPECT_THROW(map.at(1), std::out_of_range);
}

TEST(CipherTest, MatchesPublishedVectors) {
  const std::string key = *DecodeHex("2b7e151628aed2a6abf7158809cf4f3c");
  const std::string vector = *DecodeHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = *DecodeHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string sealed = EncryptAes(plain, key, vector);
  EXPECT_EQ(EncodeHex(sealed.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(DecryptAes(sealed, key, vector), plain);
  // Without its first byte the input is no longer a whole number of 16-byte blocks; that gives an
  // empty result, not an exception.
  EXPECT_FALSE(DecryptAes(sealed.substr(1), key, vector));
  EXPECT_EQ(EncodeHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // Two arguments hash as if they were joined: "a" and "bc" give the digest of "abc".
  EXPECT_EQ(EncodeHex(Md5("a", "bc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5("", ""), Md5(""));
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(EncodeBase64("foob"), "Zm9vYg==");
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYmE="), "fooba");
  // In turn: a group of three, padding before the end, a group of nothing but padding, a foreign
  // character, and the dash of the URL alphabet. Line breaks, as shown above, are skipped.
  for (const char* bad : {"Zm9", "Z=9v", "Zm9v====", "Zm!v", "Zm9v----"}) {
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
  }
}

TEST(FilesTest, NamesCannotLeaveTheirFolder) {
  EXPECT_EQ(PathInside("/data", "a/b.png"), Path("/data/a/b.png"));
  // Refused are the empty name, steps upward, absolute paths, backslashes and empty parts.
  // "a/../../b" shows that a harmless first part does not excuse what follows.
  for (const char* bad : {"", "..", "a/../../b", "/etc/passwd", "a\\b", "a//b"}) {
    EXPECT_FALSE(PathInside("/data", bad)) << bad;
  }
}

TEST(FilesTest, AFailedWriteKeepsTheOldBytes) {
  const TemporaryFolder folder;
  WriteFile(folder / "new/file", "old");
  // A directory that occupies the name file.part makes the next write fail, and the failure must
  // come before the old file is touched.
  std::filesystem::create_directory(folder / "new/file.part");
  EXPECT_THROW(WriteFile(folder / "new/file", "new"), std::system_error);
  EXPECT_EQ(ReadFile(folder / "new/file"), "old");
  EXPECT_FALSE(ReadFile(folder / "new"));
}

TEST(CsvTest, ReadsQuotesAndNamesTheBadLine) {
  const auto rows = ParseCsv("id,text\r\n\n1,\"a,\"\"b\"\"\nc\"\n2,", "t.csv");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[1].cells, ElementsAre("1", "a,\"b\"\nc"));
  EXPECT_EQ(rows[2].line, 5);
  EXPECT_EQ(WriteCsvRow(rows[1].cells), "1,\"a,\"\"b\"\"\nc\"\n");
  // One cell under a header of two is an error, reported with file name and line.
  EXPECT_THAT([] { ParseCsv("a,b\n1\n", "t.csv"); },
              ThrowsMessage<FormatError>(HasSubstr("t.csv:2")));
}

TEST(ZipTest, KeepsOrderAndRefusesDamage) {
  std::string archive = WriteZip({{"b", "second letter"}, {"a", ""}});
  const auto entries = ReadZip(archive);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].bytes, "second letter");
  EXPECT_THROW(ReadZip(archive.substr(0, archive.size() / 2)), FormatError);
  // One byte changes while all lengths stay the same, so only a check of the contents can notice.
  // This needs the text to stand in the archive unpacked; otherwise find would return npos.
  archive[archive.find("letter")] = 'b';
  EXPECT_THROW(ReadZip(archive), FormatError);
}

TEST(SettingsTest, NamesTheBadSetting) {
  const std::string shipped = ReadFile(Settings::DefaultFile()).value();
  const TemporaryFolder folder;
  // Each case replaces `from` with `to` in the shipped file, so `from` must occur there character
  // for character. 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits before the
  // range check; 9223372036854775808 is one more than an int64 holds.
  const struct {
    std::string from, to, problem;
  } kCases[] = {
      {"to_server\": \"", "to_server\": \"00", "\"packet_key_to_server\" must be 32"},
      {"\"client_version\": \"1.0.0\",", "", "\"client_version\" is missing"},
      {"\"mode\"", "\"modus\": 1, \"mode\"", "there is no setting \"modus\""},
      {"\"build_number\": 1,", "\"build_number\": 1, \"shared_aes_key\": 1,",
       "\"shared_aes_key\" must be a text"},
      {"\"largest_answer_bytes\": 2097152", "\"largest_answer_bytes\": 9223372036854775808",
       "\"largest_answer_bytes\" must be a whole number from 1 to 2147483647"},
      {"\"largest_answer_bytes\": 2097152", "\"largest_answer_bytes\": 0",
       "\"largest_answer_bytes\" must be a whole number from 1 to 2147483647"},
      {"\"build_number\": 1,", "\"build_number\": 4294967297,",
       "\"build_number\" must be a whole number from -2147483648 to 2147483647"},
      {"\"mode\"", "\"build_number\": 2, \"mode\"", "\"build_number\" is given twice"},
  };
  for (const auto& [from, to, problem] : kCases) {
    WriteFile(folder / "s.json", Replace(shipped, from, to));
    EXPECT_THAT([&] { Settings::Load(folder / "s.json"); },
                ThrowsMessage<SetupError>(HasSubstr(problem)));
  }
  WriteFile(folder / "s.json",
            Replace(shipped, "\"mode\"", "\"shared_key_text\": \"k\", \"mode\""));
  EXPECT_EQ(Settings::Load(folder / "s.json").shared_key_text, "k");
}

// The column counts characters: the Korean and Japanese letters take three bytes each.
TEST(SettingsTest, ASyntaxErrorSaysWhatIsWrongAndWhere) {
  const std::string shipped = ReadFile(Settings::DefaultFile()).value();
  // Counts the line breaks before the closing brace, so the expected line follows the shipped file
  // as it grows.
  const auto last_line = std::ranges::count(shipped.substr(0, shipped.rfind('}')), '\n') + 1;
  const TemporaryFolder folder;
  // In the second Korean and Japanese sample the stray brace is character 14 but byte 22, as four
  // letters take two extra bytes each. For a misplaced token the column is that of its last
  // character: "build_number" covers 12 to 25, hence 25.
  const struct {
    std::string text, place, problem;
  } kCases[] = {
      {Replace(shipped, "\n}", ",\n}"), fmt::format("line {}, column 1", last_line),
       "unexpected '}'; expected string literal"},
      {"{\"mode\": 1,}", "line 1, column 12", "unexpected '}'"},
      {"{\"이름\": \"ミキ\", }", "line 1, column 14", "unexpected '}'"},
      {"{\"mode\": 1\n", "line 2, column 1", "unexpected end of input; expected '}'"},
      {"{\"mode\": 1 \"build_number\": 2}", "line 1, column 25",
       "unexpected string literal; expected '}'"},
      {"{\n  \"이름\": \"a\\qb\"}", "line 2, column 12", "forbidden character after backslash"},
      {"{\"name\": \"ミ\nキ\"}", "line 1, column 12", "control character U+000A (LF)"},
      {"{\"mode\": ture}", "line 1, column 11", "invalid literal"},
      {"", "line 1, column 1", "unexpected end of input"},
      {"\n\n", "line 3, column 1", "unexpected end of input"},
  };
  for (const auto& [text, place, problem] : kCases) {
    WriteFile(folder / "s.json", text);
    // Keeps the message as a text so that several checks can read it; "nothing" makes a missing
    // exception show up in their output.
    const std::string said = [&] {
      try {
        Settings::Load(folder / "s.json");
      } catch (const SetupError& error) {
        return std::string(error.what());
      }
      return std::string("nothing");
    }();
    EXPECT_THAT(said, HasSubstr((folder / "s.json").string() + ", " + place + ": ")) << text;
    EXPECT_THAT(said, HasSubstr(problem)) << text;
    // The message stays on one line even where the offending character is itself a line break.
    EXPECT_THAT(said, Not(HasSubstr("\n")));
  }
  WriteFile(folder / "s.json", "[1, 2]");
  EXPECT_THAT([&] { Settings::Load(folder / "s.json"); },
              ThrowsMessage<SetupError>(HasSubstr("s.json is not a JSON object")));
}

TEST(LogTest, KeepsWhatOthersWriteToStandardErrorInTheLog) {
  // Declared before the listener and so destroyed after it, since the callback uses both. The lock
  // is there because lines may arrive on another thread.
  std::mutex lock;
  std::vector<std::string> heard;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    const std::lock_guard hold(lock);
    if (level == LogLevel::Info && line.starts_with("stderr: ")) heard.emplace_back(line);
  });
  const auto count = [&] {
    const std::lock_guard hold(lock);
    return heard.size();
  };
  // The capture must begin before the redirection, so that what is passed on to the terminal lands
  // in it and the stream is handed back to it at the end of the block.
  testing::internal::CaptureStderr();
  {
    const StandardErrorToLog chatter;
    std::fputs("a library's line\n", stderr);
    std::fflush(stderr);
    // A child process inherits the descriptor and knows nothing of our C stream, so this line is
    // heard only if the descriptor itself is redirected.
    ASSERT_EQ(std::system("echo \"a program's line\" >&2"), 0);
    LogWarning("the game's own warning");
    ExpectLoggedError("the game's own error");
    LogError("the game's own error");
  }
  // The lines may still be under way, so this waits up to 500 times 10 ms, five seconds, for both.
  for (int tries = 0; count() < 2 && tries < 500; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_THAT(heard, ElementsAre("stderr: a library's line", "stderr: a program's line"));
  // Warnings are kept in the file alone: the price table's, say, comes at every start.
  EXPECT_EQ(terminal, "error: the game's own error\n");
}

}  // namespace
}  // namespace plumtail
