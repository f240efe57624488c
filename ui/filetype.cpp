/*
 * Keeps one process-wide registry of file types, each entry pairing a FileType's address with a
 * snapshot of its fields. Converting a type to text adds its entry once. Every setter and the
 * destructor erase that entry first, so a type that has changed or been destroyed leaves no stale
 * record behind.
 */
#include "ui/filetype.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

struct Entry {
  const FileType* type;
  FileTypeRegistration record;
};

// Never destroyed: the program's types are globals that go at exit, possibly after it.
std::vector<Entry>& Registry() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

std::function<void(const FileTypeRegistration&)>& RegistrationHook() {
  static std::function<void(const FileTypeRegistration&)> hook;
  return hook;
}

}  // namespace

FileType::~FileType() { Withdraw(); }

void FileType::Imported(bool value) {
  Withdraw();
  imported_ = value;
}

void FileType::Change(std::string& field, std::string_view value) {
  Withdraw();
  field = value;
}

void FileType::Withdraw() {
  std::erase_if(Registry(), [this](const Entry& entry) { return entry.type == this; });
}

bool FileType::IsRegistered() const {
  return std::ranges::any_of(Registry(), [this](const Entry& entry) { return entry.type == this; });
}

std::string FileType::Operator_Convert() {
  if (!IsRegistered()) {
    // MIME type, ConformsTo and Imported are not part of the record.
    FileTypeRegistration record{name_, mac_creator_, mac_type_, extensions_, uti_};
    // The hook runs before the push, so an exception from it leaves the type unregistered, and a
    // later conversion tries again.
    if (RegistrationHook()) RegistrationHook()(record);
    Registry().push_back({this, std::move(record)});
  }
  return name_;
}

std::vector<FileTypeRegistration> RegisteredFileTypes() {
  std::vector<FileTypeRegistration> records;
  for (const Entry& entry : Registry()) records.push_back(entry.record);
  return records;
}

namespace seams {
void SetFileTypeRegistrationHook(std::function<void(const FileTypeRegistration&)> hook) {
  RegistrationHook() = std::move(hook);
}
}  // namespace seams

}  // namespace ui
