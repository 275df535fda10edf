/*
 * Turns a sheet's edit address into its export address, loads the CSV and splits it into rows and
 * fields. Quotes, commas and line breaks inside quoted fields are first swapped for markers, so
 * that plain splitting at line breaks and commas is enough. GetColumns turns the markers back
 * after its own split, so a row has to come from GetLines.
 */
#include "framework/tools/get_text_csv.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/app_settings.h"

namespace Brokkel {
namespace {

constexpr float kLimitSeconds = 30;
constexpr size_t kDocumentIdLength = 44;
constexpr size_t kNowhere = std::string_view::npos;

struct Mask {
  std::string_view plain;
  std::string_view marker;
};

constexpr Mask kQuote{"\"", "[_quote_]"};
constexpr Mask kComma{",", "[_comma_]"};
constexpr Mask kNewline{"\n", "[_newline_]"};

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text. Otherwise a replacement that contains `from`, as
  // in SpacePunctuation, would be found again without end.
  for (size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
  // empty view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

/// What follows the first `marker`; empty if there is none.
std::string_view After(std::string_view text, std::string_view marker) {
  const size_t at = text.find(marker);
  return at != kNowhere ? text.substr(at + marker.size()) : std::string_view();
}

/// The first quote after `opening` that isn't doubled.
size_t ClosingQuote(std::string_view text, size_t opening) {
  // In "a""b" the search from 1 meets the pair at 2 and 3, goes on from 4 and ends at 5.
  size_t at = text.find('"', opening + 1);
  while (at != kNowhere && text.substr(at).starts_with("\"\"")) at = text.find('"', at + 2);
  return at;
}

std::string MaskField(std::string_view content) {
  std::string masked = Replaced(std::string(content), "\"\"", kQuote.marker);
  for (const Mask& mask : {kComma, kNewline}) masked = Replaced(std::move(masked), mask.plain, mask.marker);
  return masked;
}

// Drops the quotes around a field and masks what they enclose: "a,b",c becomes a[_comma_]b,c. A
// quote that is never closed stays as an ordinary character.
std::string MaskQuotedFields(std::string_view text) {
  std::string masked;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t closing = text[at] == '"' ? ClosingQuote(text, at) : kNowhere;
    if (closing == kNowhere) {
      masked += text[at];
      continue;
    }
    // Two quotes are an empty field where a field starts, and one quote anywhere else.
    const bool startsField = at == 0 || text[at - 1] == ',' || text[at - 1] == '\n';
    const std::string_view content = text.substr(at + 1, closing - at - 1);
    masked += content.empty() && !startsField ? std::string(kQuote.marker) : MaskField(content);
    at = closing;
  }
  return masked;
}

std::string SpacePunctuation(std::string text) {
  for (const std::string_view mark : {"。", "、", "：", "！", "）"})
    text = Replaced(std::move(text), mark, fmt::format("{} ", mark));
  return Replaced(std::move(text), "（", " （");
}

}  // namespace

std::string GetTextCSV::FixUrlV2(std::string_view url) {
  const std::string_view document = After(url, "/spreadsheets/d/").substr(0, kDocumentIdLength);
  const std::string_view sheet = After(url, "#gid=");
  // An id of 40 characters before "/edit" would be filled up to 44 with "/edi", so a separator
  // among them means that the id is too short.
  if (document.size() < kDocumentIdLength || document.find_first_of("/?#&") != kNowhere || sheet.empty()) {
    throw std::invalid_argument(
        fmt::format("A sheet's address needs a document id of {} characters after \"/spreadsheets/d/\", and "
                    "a sheet id after \"#gid=\"",
                    kDocumentIdLength));
  }
  return fmt::format("https://{}/spreadsheets/export?format=csv&id={}&gid={}",
                     AppSettings::Get().spreadsheetHost, document, sheet);
}

Routine GetTextCSV::LoadCSVByUrlTask_IE(std::string uri) {
  const auto request = Platform::Get<Platform::Web>().Get(FixUrlV2(uri), kLimitSeconds);
  // Stored before the wait, so a caller can watch the request while it runs. The local copy keeps
  // this request alive if another load replaces `result`.
  result = request;
  co_await *request;
}

std::vector<std::string> GetTextCSV::GetLines(std::string text) {
  // The order matters: masking recognises "\n" alone as a line break, and has to be done before
  // the text is split into rows.
  const std::string masked = SpacePunctuation(MaskQuotedFields(Replaced(std::move(text), "\r\n", "\n")));
  std::vector<std::string> lines = Split(Trimmed(masked), '\n');
  std::erase(lines, "");
  return lines;
}

std::vector<std::string> GetTextCSV::GetColumns(std::string_view line) {
  std::vector<std::string> columns = Split(line, ',');
  for (std::string& column : columns) {
    // Trimming comes before unmasking, so a quoted line break at the edge of a field survives.
    column = std::string(Trimmed(column));
    for (const Mask& mask : {kQuote, kComma, kNewline})
      column = Replaced(std::move(column), mask.marker, mask.plain);
  }
  return columns;
}

}  // namespace Brokkel
