#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

/// A value in a JSON file that knows where it stands. Asking it for what it doesn't hold throws a DataError
/// with the file, the field and what was expected.
class DataNode {
 public:
  static DataNode Load(const std::filesystem::path& file);
  /// `file` only names the text in errors.
  static DataNode Parse(std::string_view text, const std::filesystem::path& file);

  /// A member that must be there.
  DataNode operator[](const std::string& key) const;
  std::optional<DataNode> Find(const std::string& key) const;

  std::vector<DataNode> Items() const;
  /// In the file's order.
  std::vector<std::pair<std::string, DataNode>> Members() const;

  bool Bool() const;
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  float Float(float min = std::numeric_limits<float>::lowest(),
              float max = std::numeric_limits<float>::max()) const;
  std::string Text() const;
  /// Written [x, y, z].
  Vec3 Vector() const;
  /// Written "#RRGGBB".
  Color HexColor() const;
  /// The index of the name that this text is.
  size_t OneOf(std::span<const std::string_view> names) const;

  /// Refuses the value: "<file>: <field>: expected <expected>".
  [[noreturn]] void Fail(const std::string& expected) const;

 private:
  struct Place;

  explicit DataNode(Place place);

  std::shared_ptr<const Place> place;
};

}  // namespace Engine
