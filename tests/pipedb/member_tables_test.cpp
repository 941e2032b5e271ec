// The member tables both ways: for every class of every family, each member
// set from an altered copy of its shown value shows that value, so that
// every member can be read back from a document, by the right setter, with
// nothing cut or rounded (but the members shown only, which a document's
// value leaves as they are); and the values a member cannot take are
// refused with the place below the member.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "common/type_names.h"
#include "document/member_tables.h"
#include "library_model.h"
#include "store/model_state.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb::test {
namespace {

using namespace TarvexPipeDb;

// An object of the class, with its defaults, owned by `inventory`.
CPipeObject* MakeObject(CObjectInventory& inventory, TarvexPipeTypes type) {
  for (auto it = inventory.Begin(type); it != inventory.End(type); ++it)
    if ((*it)->GetType() == type) return *it;
  bool isSubtype = false;
  for (const TypeName& subtype : ElementSubtypeNames()) isSubtype |= subtype.type == type;
  if (!isSubtype) {
    if (type == PipeViewSettings) {
      auto* made = new CPipeViewSettings();
      made->SetId(kViewSettingsId);
      inventory.AddObject(made);
      return made;
    }
    return inventory.CreateNewObject(type, 1, static_cast<TarvexPipeTypes>(0));
  }
  if (type == PipeHarmonic && inventory.GetCountByType(PipeHarmonicUser) == 0)
    inventory.CreateNewObject(PipeHarmonicUser, kHarmonicUserId, static_cast<TarvexPipeTypes>(0));
  return inventory.CreateNewObject(PipeExtraData, 0, type);
}

// Every value changed into another that the member can hold: integers
// moved by one, floats doubled (null becomes 2), flags flipped, texts replaced, images with a new
// first byte, arrays element by element.
DocumentJson Altered(const DocumentJson& value) {
  if (value.is_null()) return 2;
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number_integer()) return value.get<long long>() + 1;
  if (value.is_number()) return value.get<double>() == 0 ? 1.5 : value.get<double>() * 2;  // exact in a float
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() == 160) return "ab" + text.substr(2);  // an image of 80 bytes
    return text == "x" ? "y" : "x";
  }
  if (value.is_array()) {
    DocumentJson out = DocumentJson::array();
    for (const DocumentJson& element : value) out.push_back(Altered(element));
    return out;
  }
  return value;
}

std::vector<const ClassMembers*> EveryClass() {
  std::vector<const ClassMembers*> classes;
  for (std::span<const ClassMembers> family : {PipingClasses(), ElementDataClasses(), LoadClasses(), SettingsClasses()})
    for (const ClassMembers& dumped : family) classes.push_back(&dumped);
  return classes;
}

// The members without those shown only.
DocumentJson Settable(const ClassMembers& dumped, DocumentJson members) {
  for (auto it = members.begin(); it != members.end();) it = dumped.shownOnly(it.key()) ? members.erase(it) : ++it;
  return members;
}

// A new model in hand, as the library-model tests make it.
class MemberTables : public LibraryModelTest {};

TEST_F(MemberTables, EveryMemberIsSetFromTheValueItShows) {
  for (const ClassMembers* dumped : EveryClass()) {
    SCOPED_TRACE(NameOfType(dumped->type));
    CPipeObject* object = MakeObject(Objects(), dumped->type);
    ASSERT_NE(object, nullptr);
    DocumentJson shown = dumped->members(*object);
    ASSERT_TRUE(shown.is_object());
    for (const auto& [name, value] : shown.items()) {
      SCOPED_TRACE(name);
      if (dumped->shownOnly(name)) {  // passed over
        ASSERT_NO_THROW(dumped->assign(*object, DocumentJson{{name, Altered(value)}}));
        EXPECT_EQ(dumped->members(*object)[name], value);
        continue;
      }
      DocumentJson altered = Altered(value);
      ASSERT_NO_THROW(dumped->assign(*object, DocumentJson{{name, altered}}));
      DocumentJson after = dumped->members(*object);
      EXPECT_EQ(after[name], altered);
      // Only this member changed (but what is shown from it).
      after[name] = value;
      EXPECT_EQ(Settable(*dumped, after), Settable(*dumped, shown));
      dumped->assign(*object, DocumentJson{{name, value}});
      EXPECT_EQ(dumped->members(*object), shown);
    }
  }
}

struct Refused {
  const char* typeName;
  const char* members;  // JSON
  const char* where;
  const char* message;
};

TEST_F(MemberTables, RefusesWhatAMemberCannotHold) {
  const Refused cases[] = {
      {"PipeRow", R"({"defId": "7"})", "/defId", "expected an integer"},
      {"PipeRow", R"({"defId": 2147483648})", "/defId", "out of range"},
      {"PipeRow", R"({"defId": 1.5})", "/defId", "expected an integer"},
      {"PipeRow", R"({"newDef": 1})", "/newDef", "expected true or false"},
      {"PipeRow", R"({"coord1": "123456789"})", "/coord1", "longer than its field: 9 characters where 8 fit"},
      {"PipeRow", R"({"value1": 1e39})", "/value1", "beyond a 32-bit float"},
      {"PipeRow", R"({"value1": "1"})", "/value1", "expected a number"},
      {"PipeRow", R"({"stiffness": 1})", "/stiffness", "no such member; the members are value1, value2"},
      {"PipeRow", R"({"kind": "Fr\u0100m"})", "/kind", "character that model texts (Latin-1) do not have"},
      {"PipeRow", R"({"kind": "F\u0000"})", "/kind", "NUL"},
      {"PipeRow", R"([1])", "", "expected an object of members by name"},
      {"PipeDef", R"({"defValues": [1, 2, 3, 4, 5, 6, 7]})", "/defValues", "at most 6 values"},
      {"PipeDef", R"({"defValues": [1, "x"]})", "/defValues/1", "expected a number"},
      {"PipeMaterial", R"({"tables": [[], [1, 2, true]]})", "/tables/1/2", "expected a number"},
      {"PipeAnchor", R"({"displacements": [[0, 0, 0], [0, 0]], "location": 3})", "/location", "expected a text"},
      {"PipeAnchor", R"({"displacements": [[0, 0, 0, 0]]})", "/displacements/0", "at most 3 values"},
      {"PipeLoadCombo", R"({"groupPositions": [40000]})", "/groupPositions/0", "-32768 to 32767"},
      {"PipeLoadCombo", R"({"factorCells": [["1.0", "12345"]]})", "/factorCells/0/1", "5 characters where 4 fit"},
      {"PipeViewSettings", R"({"settingsD": "00"})", "/settingsD", "expected 160 lower-case hex digits"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(std::string(c.typeName) + " " + c.members);
    TarvexPipeTypes type = static_cast<TarvexPipeTypes>(0);
    for (std::span<const TypeName> names : {ObjectTypeNames(), ElementSubtypeNames()})
      for (const TypeName& known : names)
        if (std::string(known.name) == c.typeName) type = known.type;
    const ClassMembers* dumped = ClassMembersOf(type);
    ASSERT_NE(dumped, nullptr);
    CPipeObject* object = MakeObject(Objects(), type);
    try {
      dumped->assign(*object, DocumentJson::parse(c.members));
      ADD_FAILURE() << "taken";
    } catch (const ValueError& e) {
      EXPECT_EQ(e.Where(), c.where);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Floats come back bit for bit from their shortest decimal; no value,
// infinities and Latin-1 texts as the dump shows them.
TEST_F(MemberTables, ValuesReadBackExactly) {
  for (float value : {0.1f, 1.0e-7f, 3.4028235e38f, -2.5e-38f, 1.0e10f, 0.3f, 123456.79f}) {
    float read = ReadFloat(FloatValue(value));
    EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << value;
  }
  EXPECT_TRUE(std::isnan(ReadFloat(FloatValue(std::numeric_limits<float>::quiet_NaN()))));
  EXPECT_EQ(ReadFloat(FloatValue(-std::numeric_limits<float>::infinity())), -std::numeric_limits<float>::infinity());
  std::string latin1 = "Z\xFCrich 90\xB0";
  EXPECT_EQ(ReadText(TextValue(latin1.c_str(), 16), 15), latin1);
  EXPECT_THROW(ReadText(TextValue(latin1.c_str(), 16), 9), ValueError);
}

}  // namespace
}  // namespace pipedb::test
