/*
 * Answers reads from values held in memory and passes changes on to the database, which takes care
 * of storing them. The database's lock guards those values as well; it is recursive, so a save
 * inside WriteAsOne can take it again. Both stores share one database, and with it the lock and
 * the transactions.
 */
#include "engine/storage/store.h"

#include <charconv>

#include "engine/application.h"
#include "engine/storage/database.h"

namespace Engine {
namespace {

/// Opened on first use, so a start that fails before then leaves the save alone.
struct Stores {
  // Declared first, as both stores take their rows from it when they are made and refer to it
  // until they are gone.
  Database database{Application::Current().GetSettings().dataFolder,
                    {"save", "preferences"},
                    Application::Current().GetSettings().saveTiming};
  Store save{database, "save"};
  Store preferences{database, "preferences"};
};

}  // namespace

Store::Store(Database& database, std::string table)
    : database(database), table(std::move(table)), values(database.TakeRows(this->table)) {}

int Store::LoadInt(const std::string& key, int fallback) const {
  const std::string text = LoadText(key);
  const char* end = text.data() + text.size();
  int value = 0;
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and
  // "99999999999" give `fallback`.
  return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

bool Store::LoadBool(const std::string& key, bool fallback) const {
  const std::string text = LoadText(key);
  return text == "true" || (text != "false" && fallback);
}

std::string Store::LoadText(const std::string& key, const std::string& fallback) const {
  return Find(key).value_or(fallback);
}

void Store::SaveText(const std::string& key, const std::string& value) {
  const auto lock = database.Lock();
  // What a failed write held back is already here, and a pause that stores it again must still write it.
  if (Find(key) == value) return database.TryWaitingAgain();
  values[key] = value;
  database.Put(table, key, value);
}

void Store::Remove(const std::string& key) {
  const auto lock = database.Lock();
  if (values.erase(key) > 0) database.Erase(table, key);
}

void Store::WriteAsOne(const std::function<void()>& writes) {
  const auto lock = database.Lock();
  // Made after the lock and so ended before it is released: the joint write happens under the
  // lock.
  Database::Transaction transaction(database);
  const std::map<std::string, std::string> before = values;
  try {
    writes();
  } catch (...) {
    values = before;
    transaction.Cancel();
    throw;
  }
}

std::optional<std::string> Store::Find(const std::string& key) const {
  const auto lock = database.Lock();
  const auto found = values.find(key);
  return found != values.end() ? std::optional(found->second) : std::nullopt;
}

Store& SaveStore() {
  return Shared<Stores>().save;
}

Store& Preferences() {
  return Shared<Stores>().preferences;
}

}  // namespace Engine
