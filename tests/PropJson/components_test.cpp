// A component written with the components it owns: each listed with its class and name,
// made by class on reading (or found among those the root owns), stored in the root's field
// of its name, with references between them resolved wherever they stand in the list; a
// failed read frees what it made and leaves the root as it was.

#include <gtest/gtest.h>

#include "PropJson/json_error.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"
#include "support/string_printer.h"

namespace {

using namespace propjson;
using platform::TComponent;

// A component to be listed under a board. Its buddy is typed as TComponent, so that it can refer
// to another part or to the board itself.
class TPart : public TComponent {
  PLATFORM_CLASS(TPart, TComponent)
public:
  using TComponent::TComponent;
  // The count tells a part the read made, which is loaded once, from one it found on the root,
  // which is not loaded at all.
  void Loaded() override { ++LoadedCalls; }

  int32_t FSize = 0;
  TComponent* FBuddy = nullptr;
  int32_t LoadedCalls = 0;
};

class TBoard : public TComponent {
  PLATFORM_CLASS(TBoard, TComponent)
public:
  TBoard() : TComponent(nullptr) {}
  void Clicked(platform::TObject*) {}

  // Published as a field under the same text the first part has as its Name; the match of the two
  // is what lets a read fill it.
  TPart* prtFirst = nullptr;
  TComponent* FFocus = nullptr;
};

PLATFORM_PUBLISH(TPart, .Property<&TPart::FSize>(u"Size").Property<&TPart::FBuddy>(u"Buddy"))
PLATFORM_PUBLISH(TBoard, .Property<&TBoard::FFocus>(u"Focus").Field<&TBoard::prtFirst>(u"prtFirst"))

// TPart registered for the reader, while the tests of a suite run.
class TBoardTest : public ::testing::Test {
protected:
  // The reader makes a part from the class name in the JSON, so the class has to be registered
  // before a document lists one. TBoard needs no registration here, since the tests construct each
  // board themselves.
  static void SetUpTestSuite() { platform::RegisterClass(TPart::StaticClass()); }
  static void TearDownTestSuite() { platform::UnregisterClass(TPart::StaticClass()); }

  // A board of three parts: the first in the board's field, each part's buddy the next one
  // (a reference forward in the list) and the last one's the board; the focus on the last.
  static void Build(TBoard& board) {
    // The board needs a name too: the last part's buddy is the board, and the JSON writes a
    // reference as a name.
    board.SetName(u"brdMain");
    TPart* parts[3];
    for (int32_t i = 0; i < 3; ++i) {
      parts[i] = platform::NewComponent<TPart>(&board);
      // The names come out as prtFirst, prt1 and prt2, and the sizes as 10, 20 and 30.
      parts[i]->SetName(i == 0 ? platform::String(u"prtFirst") : u"prt" + platform::IntToStr(i));
      parts[i]->FSize = 10 * (i + 1);
    }
    // Set after the loop, because the first two buddies are parts that do not exist yet when their
    // referrer is made. The reader meets the same problem in the list: prtFirst names prt1 before
    // prt1 has been read.
    parts[0]->FBuddy = parts[1];
    parts[1]->FBuddy = parts[2];
    parts[2]->FBuddy = &board;
    board.prtFirst = parts[0];
    board.FFocus = parts[2];
  }
};

// The parameter is the writer's ChangedOnly option, so each test runs on the full and on the
// shortened document.
class JsonComponents : public TBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JsonComponents, ReadBackMakesEachComponentAndResolvesItsReferences) {
  const TJsonOptions options{.ChangedOnly = GetParam()};
  TBoard source;
  Build(source);
  const std::string json = WriteJson(source, options);
  TBoard fresh;
  ReadJson(fresh, json, options);
  ASSERT_EQ(fresh.ComponentCount(), 3) << json;
  auto* first = dynamic_cast<TPart*>(fresh.Components(0));
  auto* last = dynamic_cast<TPart*>(fresh.Components(2));
  // Both casts give null for a component of another class, and the checks below dereference the
  // results, so the test stops here in that case.
  ASSERT_TRUE(first && last);
  EXPECT_EQ(fresh.Name(), u"brdMain");
  EXPECT_EQ(fresh.prtFirst, first);
  EXPECT_EQ(first->FBuddy, fresh.Components(1));
  // The reference must lead to the board that was read into, not to the source board, although
  // both are alive and bear the same name.
  EXPECT_EQ(last->FBuddy, &fresh);
  EXPECT_EQ(last->FSize, 30);
  EXPECT_EQ(fresh.FFocus, last);
  EXPECT_EQ(first->LoadedCalls, 1);
  // Writing the copy again must give the same bytes, which catches differences the checks above do
  // not look at, such as the order of the list or the middle part's size.
  EXPECT_EQ(WriteJson(fresh, options), json);
}

TEST_P(JsonComponents, ComponentsTheRootOwnsAreFoundByName) {
  TBoard source;
  Build(source);
  const std::string json = WriteJson(source, {.ChangedOnly = GetParam()});
  TBoard target;
  Build(target);
  // A value the source does not have, so that the 20 expected below can only come from the read.
  static_cast<TPart*>(target.Components(1))->FSize = 99;
  // Read with default options whichever way the document was written. The target already owns
  // parts of the same three names, so they are filled in place: the count stays 3 and does not
  // become 6.
  ReadJson(target, json);
  EXPECT_EQ(target.ComponentCount(), 3);
  EXPECT_EQ(static_cast<TPart*>(target.Components(1))->FSize, 20);
  EXPECT_EQ(static_cast<TPart*>(target.Components(1))->LoadedCalls, 0) << "only what the read made is loaded";
}

INSTANTIATE_TEST_SUITE_P(Values, JsonComponents, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ChangedOnly" : "Every"; });

TEST_F(TBoardTest, ListsEachComponentWithItsClassAndNameFirst) {
  TBoard board;
  Build(board);
  const std::string json = WriteJson(board, {.ChangedOnly = true});
  // Searching backwards from position 0 can only match at the start, so this checks what the text
  // begins with.
  EXPECT_EQ(json.rfind("{\n  \"$class\": \"TBoard\",\n", 0), 0u) << json;
  EXPECT_EQ(JsonClassName(json), "TBoard");
  // A document without a class gives an empty name rather than an error.
  EXPECT_EQ(JsonClassName(R"({"Size": 1})"), "");
  // Buddy stands before Size although Size is published first, so this text also pins the order of
  // the keys. The reference is written as the buddy's bare name.
  EXPECT_NE(json.find(R"(
  "$components": [
    {
      "$class": "TPart",
      "Name": "prtFirst",
      "Buddy": "prt1",
      "Size": 10
    },)"),
            std::string::npos)
      << json;
}

struct TComponentFault {
  const char* Json;
  const char* Pointer;
  const char* Reason;
};

class JsonComponentFaults : public TBoardTest, public ::testing::WithParamInterface<TComponentFault> {};

// The board starts empty, so "as it was" means no components and null pointers. It is declared
// outside the try block to be looked at after the read has thrown.
TEST_P(JsonComponentFaults, NamesThePointerAndLeavesTheBoardAsItWas) {
  TBoard board;
  try {
    ReadJson(board, GetParam().Json);
    ADD_FAILURE() << "read: " << GetParam().Json;
  } catch (const EJsonError& e) {
    EXPECT_EQ(platform::ToUtf8(e.Pointer()), GetParam().Pointer);
    EXPECT_NE(platform::ToUtf8(e.Message()).find(GetParam().Reason), std::string::npos)
        << platform::ToUtf8(e.Message());
  }
  EXPECT_EQ(board.ComponentCount(), 0);
  EXPECT_EQ(board.prtFirst, nullptr);
  EXPECT_EQ(board.FFocus, nullptr);
}

// List positions count from 0. "a" and "A" clash, so names are compared without regard to case. In
// the case of the size "big" the first part is good and bears the name of the board's field, and
// Focus names the second; the count, the field and the focus must all be back at nothing
// afterwards. "$components" inside a part is refused like any unknown key, so the list belongs to
// the root alone.
INSTANTIATE_TEST_SUITE_P(
    Errors, JsonComponentFaults,
    ::testing::Values(
        TComponentFault{R"({"$components": [{"$class": "TNope", "Name": "a"}]})", "/$components/0", "not registered"},
        TComponentFault{R"({"$components": [{"$class": "TPart"}]})", "/$components/0", "needs \"Name\""},
        TComponentFault{R"({"$components": [{"Name": "a"}]})", "/$components/0", "needs \"$class\""},
        TComponentFault{R"({"$components": [{"$class": "TPart", "Name": "a"}, {"$class": "TPart", "Name": "A"}]})",
                        "/$components/1", "listed twice"},
        TComponentFault{R"({"$components": [{"$class": "TPart", "Name": "1a"}]})", "/$components/0", "1a"},
        TComponentFault{R"({"$components": [{"$class": "TPart", "Name": "prtFirst", "Size": 1},
                                            {"$class": "TPart", "Name": "b", "Size": "big"}], "Focus": "b"})",
                        "/$components/1/Size", "cannot take"},
        TComponentFault{R"({"$components": [{"$class": "TPart", "Name": "a", "Buddy": "nobody"}]})",
                        "/$components/0/Buddy", "not the name of a component"},
        TComponentFault{R"({"$components": [{"$class": "TPart", "Name": "a", "$components": []}]})",
                        "/$components/0/$components", "no property"},
        TComponentFault{R"({"$class": "TPart"})", "/$class", "the document is of a TPart, but the object is a TBoard"},
        TComponentFault{R"({"Focus": {"$class": "TBoard"}})", "/Focus", "expected a component name"},
        TComponentFault{R"({"$components": {"a": 1}})", "/$components", "expected an array"}));

} // namespace
