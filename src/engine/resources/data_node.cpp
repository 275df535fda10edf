/*
 * Reads JSON as nodes that know their file and their path in it, so an error can name the exact
 * place. Load and Parse make the root, and Find, operator[], Items and Members step inwards
 * through Place::Inner, which extends the path. The typed getters check kind and range before they
 * convert, and report through Fail.
 */
#include "engine/resources/data_node.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/data_error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

template <class Number>
std::string RangeText(std::string_view kind, Number min, Number max) {
  // The type's own extremes stand for no limit. A minimum of 1 alone gives "a whole number of at
  // least 1", and 0 with 10 gives "a whole number from 0 to 10".
  const bool hasMin = min != std::numeric_limits<Number>::lowest();
  if (max != std::numeric_limits<Number>::max()) return fmt::format("{} from {} to {}", kind, min, max);
  return hasMin ? fmt::format("{} of at least {}", kind, min) : std::string(kind);
}

}  // namespace

struct DataNode::Place {
  Place Inner(const Json& inner, const std::string& step) const {
    // Names are joined by dots and indices are not: "levels", "[2]" and "name" make
    // "levels[2].name".
    const bool needsDot = !field.empty() && !step.starts_with('[');
    // The pointer aims at the inner value but shares ownership of the root, so a node may outlive
    // the one it came from.
    return {{value, &inner}, file, field + (needsDot ? "." : "") + step};
  }

  std::shared_ptr<const Json> value;  ///< Keeps the whole document alive.
  std::filesystem::path file;
  std::string field;
};

DataNode::DataNode(Place place) : place(std::make_shared<Place>(std::move(place))) {}

DataNode DataNode::Load(const std::filesystem::path& file) {
  return Parse(ReadFile(file), file);
}

DataNode DataNode::Parse(std::string_view text, const std::filesystem::path& file) {
  try {
    return DataNode({std::make_shared<Json>(Json::parse(text)), file, ""});
  } catch (const Json::parse_error& error) {
    throw DataError(file, fmt::format("expected JSON, but it goes wrong at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    throw DataError(file, "holds a number that is too large");
  }
}

DataNode DataNode::operator[](const std::string& key) const {
  if (std::optional<DataNode> member = Find(key)) return *member;
  // This node exists only to put the missing key in the message; its value is the parent's and
  // isn't read. Fail throws, so nothing is returned.
  DataNode(place->Inner(*place->value, key)).Fail("a value, but there is none");
}

std::optional<DataNode> DataNode::Find(const std::string& key) const {
  if (!place->value->is_object()) Fail("an object");
  const auto member = place->value->find(key);
  // A member that holds null is still found; it is the typed getters that refuse it.
  if (member == place->value->end()) return std::nullopt;
  return DataNode(place->Inner(*member, key));
}

std::vector<DataNode> DataNode::Items() const {
  if (!place->value->is_array()) Fail("a list");
  std::vector<DataNode> items;
  // The list's size before the insertion is the index of the item.
  for (const Json& item : *place->value)
    items.push_back(DataNode(place->Inner(item, fmt::format("[{}]", items.size()))));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (!place->value->is_object()) Fail("an object");
  std::vector<std::pair<std::string, DataNode>> members;
  // An ordered_json keeps the members in the order of the file.
  for (const auto& member : place->value->items()) {
    members.emplace_back(member.key(), DataNode(place->Inner(member.value(), member.key())));
  }
  return members;
}

bool DataNode::Bool() const {
  if (!place->value->is_boolean()) Fail("true or false");
  return place->value->get<bool>();
}

int DataNode::Int(int min, int max) const {
  const Json& value = *place->value;
  // Refuses 3.0 as well, which JSON stores as a float. A double holds every int exactly, so
  // 3000000000 is found too large before get could wrap it.
  if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
    Fail(RangeText("a whole number", min, max));
  }
  return value.get<int>();
}

float DataNode::Float(float min, float max) const {
  const Json& value = *place->value;
  // Checked as a double first, since 1e39 is beyond a float. The limits are then compared as
  // floats: 0.1 passes a minimum of 0.1f, though as a double it is slightly less.
  const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
  if (!fits || value.get<float>() < min || value.get<float>() > max) Fail(RangeText("a number", min, max));
  return value.get<float>();
}

std::string DataNode::Text() const {
  if (!place->value->is_string()) Fail("a text");
  return place->value->get<std::string>();
}

Vec3 DataNode::Vector() const {
  const std::vector<DataNode> items = Items();
  if (items.size() != 3) Fail("three numbers");
  // Each item checks itself, so a wrong second number is reported under "[1]".
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color DataNode::HexColor() const {
  const std::string text = Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // Parsing must reach the end, so "#40A0FG" fails at its G. Six hex digits can't overflow 32
  // bits.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    Fail("a colour such as #40A0FF");
  }
  return Color::Hex(rgb);
}

size_t DataNode::OneOf(std::span<const std::string_view> names) const {
  const auto match = std::ranges::find(names, Text());
  if (match == names.end()) Fail(fmt::format("one of {}", fmt::join(names, ", ")));
  // The position in `names`, so their order matters to the caller. The match is exact, including
  // case.
  return match - names.begin();
}

void DataNode::Fail(const std::string& expected) const {
  // Gives, for example, "levels[2].name: expected a text"; at the root, the path and its colon are
  // left out.
  throw DataError(place->file, (place->field.empty() ? "" : place->field + ": ") + "expected " + expected);
}

}  // namespace Engine
