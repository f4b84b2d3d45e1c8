/*
 * Downloads the notice file, reads it as XML and keeps the notices meant for this device at this
 * moment. GetNoticeData passes the body to ReadNotices, and a failed download gives an empty list.
 * Errors are held at two levels: a notice with a format error is logged and skipped, while such an
 * error in the file as a whole is logged and leaves no notices.
 */
#include "app/notice/check_notice.h"

#include "app/update/resource_xml.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "core/main_system.h"
#include "core/time_sys.h"
#include "engine/os/download.h"

namespace plumtail {
namespace {

constexpr char kNoticeFile[] = "Notice/notice.cfg";
constexpr std::string_view kOpenEnded = "-";

// The attributes are read in turn and the first mismatch ends the check, so a bad date in a notice
// for another target or language goes unnoticed.
bool IsCurrent(const XmlFile& file, pugi::xml_node notice) {
  const std::string target = RequiredAttribute(file, notice, "target");
  if (target != "all" && target != "android") return false;
  const std::string language = RequiredAttribute(file, notice, "lang");
  if (language != "all" && language != MainSystem::Instance().Lang) return false;

  const std::string start = RequiredAttribute(file, notice, "start_time");
  // The start belongs to the period and the end does not: a notice from 10:00:00 to 12:00:00 shows
  // at 10:00:00 and no longer at 12:00:00.
  if (start != kOpenEnded && Now() < CheckNotice::ConvertDatetime(start)) return false;
  const std::string end = RequiredAttribute(file, notice, "end_time");
  return end == kOpenEnded || Now() < CheckNotice::ConvertDatetime(end);
}

Notice ReadNotice(const XmlFile& file, pugi::xml_node notice) {
  using enum Enums::NoticeData;
  return {{No, RequiredAttribute(file, notice, "no")},
          {Type, RequiredAttribute(file, notice, "type")},
          {Link, RequiredAttribute(file, notice, "link")},
          {ButtonText, RequiredAttribute(file, notice, "link_name")},
          {NoticeImage, RequiredAttribute(file, notice, "notice_image")},
          {NoticeText, std::string(Trim(InnerText(notice)))}};
}

std::vector<Notice> CurrentNotices(const XmlFile& file) {
  std::vector<Notice> notices;
  for (const pugi::xml_node notice : ElementsNamed(file, "notice")) {
    try {
      if (IsCurrent(file, notice)) notices.push_back(ReadNotice(file, notice));
    } catch (const FormatError& error) {
      LogWarning("A notice is skipped: {}", error.what());
    }
  }
  return notices;
}

}  // namespace

void CheckNotice::GetNoticeData(Callback<std::vector<Notice>> resultHandler) {
  Download(*this, UncachedAddress(MainSystem::Instance().ResourceServerURL, kNoticeFile),
           [resultHandler](HttpResult result) {
             Call(resultHandler,
                  result.Succeeded() ? ReadNotices(std::move(result.body)) : std::vector<Notice>());
           });
}

std::vector<Notice> CheckNotice::ReadNotices(std::string text) {
  try {
    return CurrentNotices(XmlFile(std::move(text), kNoticeFile));
  } catch (const FormatError& error) {
    LogWarning("{}", error.what());
    return {};
  }
}

DateTime CheckNotice::ConvertDatetime(std::string text) {
  // "2021/09/01 10:00:00" becomes "20210901100000", the fourteen digits that the pattern wants.
  std::erase_if(text, [](char c) { return c == ' ' || c == '/' || c == ':'; });
  return DateTime::ParseExact(text, "yyyyMMddHHmmss");
}

}  // namespace plumtail
