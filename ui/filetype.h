#pragma once
// Document file types. Converting a type to text registers it with the framework, the first
// time only; changing a property of a registered type withdraws its registration.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// What the framework's registry holds for one type, in this order.
struct FileTypeRegistration {
  std::string name;
  std::string creator_code;
  std::string type_code;
  std::string extensions;
  std::string uti;
  friend bool operator==(const FileTypeRegistration&, const FileTypeRegistration&) = default;
};

class FileType {
 public:
  FileType() = default;
  // A type that goes away takes its registration with it.
  ~FileType();
  FileType(const FileType&) = delete;
  FileType& operator=(const FileType&) = delete;

  const std::string& Name() const { return name_; }
  void Name(std::string_view value) { Change(name_, value); }
  const std::string& Extensions() const { return extensions_; }
  void Extensions(std::string_view value) { Change(extensions_, value); }
  const std::string& MacType() const { return mac_type_; }
  void MacType(std::string_view value) { Change(mac_type_, value); }
  const std::string& MacCreator() const { return mac_creator_; }
  void MacCreator(std::string_view value) { Change(mac_creator_, value); }
  const std::string& MimeType() const { return mime_type_; }
  void MimeType(std::string_view value) { Change(mime_type_, value); }
  bool Imported() const { return imported_; }
  void Imported(bool value);
  const std::string& ConformsTo() const { return conforms_to_; }
  void ConformsTo(std::string_view value) { Change(conforms_to_, value); }
  const std::string& UTI() const { return uti_; }
  void UTI(std::string_view value) { Change(uti_, value); }

  // Registers the type unless it is registered already, and yields its Name.
  std::string Operator_Convert();
  operator std::string() { return Operator_Convert(); }

  bool IsRegistered() const;

 private:
  void Change(std::string& field, std::string_view value);
  void Withdraw();

  std::string name_, extensions_, mac_type_, mac_creator_, mime_type_, conforms_to_, uti_;
  bool imported_ = false;
};

// The registered types, in the order they were registered.
std::vector<FileTypeRegistration> RegisteredFileTypes();

namespace seams {
// Called with each record just before it is registered; an exception it raises makes that
// registration fail. An empty function removes it.
void SetFileTypeRegistrationHook(std::function<void(const FileTypeRegistration&)> hook);
}  // namespace seams

}  // namespace ui
