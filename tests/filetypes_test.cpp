// File types: converting a type to text registers it once, with its record in the registry's
// order; changing a registered type withdraws it; and the program's two types.

#include "app/FileTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/filetype_printer.h"
#include "ui/exceptions.h"
#include "ui/filetype.h"

namespace {

using Registrations = std::vector<ui::FileTypeRegistration>;

// Sample builds a type that is not yet registered, with every property set to a distinct non-empty
// value, so a test can tell which values reach the registry record and which stay on the object.
// Each call returns a new object owned by the caller.
std::unique_ptr<ui::FileType> Sample() {
  auto type = std::make_unique<ui::FileType>();
  type->Name("table");
  type->Extensions("tsv");
  type->MacType("TABL");
  type->MacCreator("Dlvn");
  type->MimeType("text/tab-separated-values");
  type->Imported(true);
  type->ConformsTo("public.text");
  type->UTI("org.dolvane.table");
  return type;
}

TEST(FileType, ConversionRegistersOnceAndYieldsTheName) {
  auto type = Sample();
  EXPECT_FALSE(type->IsRegistered());
  // The first conversion registers the type and returns its Name. The next line converts again
  // through the implicit conversion operator, and the registry check below shows that this second
  // conversion adds no second record.
  EXPECT_EQ(type->Operator_Convert(), "table");
  const std::string again = *type;
  EXPECT_EQ(again, "table");
  // Name, creator code, type code, extensions, UTI; the MIME type, imported flag and
  // conforms-to text stay on the object.
  EXPECT_EQ(ui::RegisteredFileTypes(),
            (Registrations{{"table", "Dlvn", "TABL", "tsv", "org.dolvane.table"}}));
}

// Pairs a printable label with one setter call, so a single parameterized test covers each of the
// eight properties one at a time.
struct PropertyChange {
  const char* name;
  std::function<void(ui::FileType&)> change;
};

// Lets gtest print a failing parameter as its label instead of as raw bytes.
void PrintTo(const PropertyChange& change, std::ostream* out) { *out << change.name; }

class FileTypeChange : public ::testing::TestWithParam<PropertyChange> {};

// Each case changes a value away from Sample's value, including the three that never appear in the
// record (MimeType, Imported and ConformsTo), and each of them still withdraws the registration.
TEST_P(FileTypeChange, WithdrawsTheRegistrationUntilTheNextConversion) {
  auto type = Sample();
  (void)type->Operator_Convert();
  GetParam().change(*type);
  EXPECT_FALSE(type->IsRegistered());
  EXPECT_TRUE(ui::RegisteredFileTypes().empty());

  (void)type->Operator_Convert();
  // The new record is built from the current getters, so after the Name case it holds "grid"
  // instead of "table".
  ASSERT_EQ(ui::RegisteredFileTypes().size(), 1u);
  EXPECT_EQ(ui::RegisteredFileTypes()[0],
            (ui::FileTypeRegistration{type->Name(), type->MacCreator(), type->MacType(),
                                      type->Extensions(), type->UTI()}));
}

// The generator turns each label into the instance name, for example
// Properties/FileTypeChange.WithdrawsTheRegistrationUntilTheNextConversion/Name.
INSTANTIATE_TEST_SUITE_P(
    Properties, FileTypeChange,
    ::testing::Values(PropertyChange{"Name", [](ui::FileType& t) { t.Name("grid"); }},
                      PropertyChange{"Extensions", [](ui::FileType& t) { t.Extensions("txt"); }},
                      PropertyChange{"MacType", [](ui::FileType& t) { t.MacType("TEXT"); }},
                      PropertyChange{"MacCreator", [](ui::FileType& t) { t.MacCreator("R*ch"); }},
                      PropertyChange{"MimeType", [](ui::FileType& t) { t.MimeType("text/plain"); }},
                      PropertyChange{"Imported", [](ui::FileType& t) { t.Imported(false); }},
                      PropertyChange{"ConformsTo", [](ui::FileType& t) { t.ConformsTo(""); }},
                      PropertyChange{"UTI", [](ui::FileType& t) { t.UTI("public.data"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// second is a default-constructed type whose fields are all empty. Converting it before first
// shows that records follow conversion order rather than creation order, and that an all-empty
// type is registered like any other.
TEST(FileType, RegistryKeepsConversionOrderAndForgetsATypeThatGoes) {
  auto first = Sample();
  auto second = std::make_unique<ui::FileType>();
  (void)second->Operator_Convert();
  (void)first->Operator_Convert();
  EXPECT_EQ(
      ui::RegisteredFileTypes(),
      (Registrations{{"", "", "", "", ""}, {"table", "Dlvn", "TABL", "tsv", "org.dolvane.table"}}));
  // Destroying a registered type removes its record and leaves the other records in order.
  second.reset();
  EXPECT_EQ(ui::RegisteredFileTypes(),
            (Registrations{{"table", "Dlvn", "TABL", "tsv", "org.dolvane.table"}}));
}

// Both hooks reset the module's two globals, so each test starts with Text and UntitledType null.
// TearDown clears the registration hook before that reset, so a refusing hook set by one test
// cannot reach the next.
class FileTypesModule : public ::testing::Test {
 protected:
  void SetUp() override {
    dolvane::FileTypes::InitPText();
    dolvane::FileTypes::InitPUntitledType();
  }
  void TearDown() override {
    ui::seams::SetFileTypeRegistrationHook({});
    dolvane::FileTypes::InitPText();
    dolvane::FileTypes::InitPUntitledType();
  }
};

TEST_F(FileTypesModule, NilBeforeInitializeThenBothRegisteredTextFirst) {
  EXPECT_FALSE(dolvane::FileTypes::Text());
  EXPECT_FALSE(dolvane::FileTypes::UntitledType());

  // _Initialize fills Text first and UntitledType second. The expected vector shows Text's record
  // first and the untitled type's all-empty record second. The MIME type and the imported flag
  // remain readable on the objects.
  dolvane::FileTypes::_Initialize();
  ASSERT_TRUE(dolvane::FileTypes::Text());
  ASSERT_TRUE(dolvane::FileTypes::UntitledType());
  EXPECT_EQ(dolvane::FileTypes::Text()->MimeType(), "");
  EXPECT_TRUE(dolvane::FileTypes::UntitledType()->Imported());
  EXPECT_EQ(ui::RegisteredFileTypes(),
            (Registrations{{"text", "R*ch", "TEXT", "", ""}, {"", "", "", "", ""}}));
}

TEST_F(FileTypesModule, FailedRegistrationStopsInitializeWithTheRestUndone) {
  // The untitled type's record has an empty name, so Text registers successfully and the second
  // registration throws out of _Initialize. UntitledType is therefore already assigned when its
  // registration fails.
  ui::seams::SetFileTypeRegistrationHook([](const ui::FileTypeRegistration& record) {
    if (record.name.empty()) throw ui::RuntimeException("refused");
  });
  EXPECT_THROW(dolvane::FileTypes::_Initialize(), ui::RuntimeException);
  EXPECT_TRUE(dolvane::FileTypes::Text()->IsRegistered());
  ASSERT_TRUE(dolvane::FileTypes::UntitledType());
  EXPECT_FALSE(dolvane::FileTypes::UntitledType()->IsRegistered());
  EXPECT_EQ(ui::RegisteredFileTypes(), (Registrations{{"text", "R*ch", "TEXT", "", ""}}));
}

}  // namespace
