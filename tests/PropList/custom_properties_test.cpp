/*
 * Checks how custom property records are registered, found by class and name, and turned into
 * items of a property tree. The tests fill one shared registry through the fixture, then either
 * query it directly or build a SampleTree and look at the items the records produced. Order
 * matters: a record has to be registered before the tree is built, or the list has to be updated
 * afterwards. Registry lookups ignore letter case, while a search in the built list needs the
 * exact spelling, and several tests rest on that difference.
 */
#include <gtest/gtest.h>

#include "PropList/custom_properties.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

// Puts the item's own name into the result, so a test can tell which item the routine was called
// with: for the item Secret it gives "secret of Secret".
String ReadSecret(TObject*, TProperty* Prop) { return u"secret of " + String(Prop->Name()); }
// Does nothing, but has to exist because registration refuses a record without a write routine.
void WriteSecret(TObject*, TProperty*, const String&) {}

// The value of a custom set property, kept as its text.
String StoredIcons;
// Ignores the instance and the item: the value lives in one variable shared by the whole program,
// which a test must set before it reads.
String ReadIcons(TObject*, TProperty*) { return StoredIcons; }
void WriteIcons(TObject*, TProperty*, const String& Value) { StoredIcons = Value; }

// A is TComponent, B derives from it (TSampleForm), and TFont is unrelated to both.
class CustomProperties : public ::testing::Test {
protected:
  // The registry outlives a single test. Records left in it would upset the counts and the
  // empty-registry checks of the next test, and a repeated name would be refused.
  void TearDown() override { UnregisterCustomProperties(); }

  // The returned record stays owned by the registry, so the pointer is for use only until the
  // registry is emptied.
  static TCustomPropData* Register(TClass cls, StringView name, bool descendants, PTypeInfo type = TypeInfo<String>()) {
    return RegisterCustomProperty(cls, ShortString(name), type, descendants, &ReadSecret, &WriteSecret);
  }
  // Appends without the registering operation's checks, for records it would refuse.
  static TCustomPropData* Append(TClass cls, StringView name, bool descendants) {
    auto record = std::make_unique<TCustomPropData>(cls, ShortString(name), TypeInfo<String>(), descendants,
                                                    &ReadSecret, &WriteSecret);
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
    TCustomPropData* result = record.get();
    Registry().Add(std::move(record));
    return result;
  }
  static proplist::detail::TCustomPropertiesList& Registry() { return proplist::detail::CustomProperties(); }

  const TClass A = TComponent::StaticClass();
  const TClass B = TSampleForm::StaticClass();
};

TEST_F(CustomProperties, Create_TakesItsSixArgumentsInOrder) {
  // Built directly, without the registry. The type and the descendants flag differ from what the
  // other tests mostly pass, so a swapped or dropped argument shows.
  const TCustomPropData record(A, u"Caption", TypeInfo<int32_t>(), true, &ReadSecret, &WriteSecret);
  EXPECT_EQ(record.InstanceType, A);
  EXPECT_EQ(record.PropName, u"Caption");
  EXPECT_EQ(record.PropType, TypeInfo<int32_t>());
  EXPECT_TRUE(record.Descendants);
  EXPECT_EQ(record.GetProc, &ReadSecret);
  EXPECT_EQ(record.SetProc, &WriteSecret);
}

TEST_F(CustomProperties, GetPropertyData_AppliesToDerivedClassesOnlyWithDescendants) {
  TCustomPropData* own = Register(A, u"Caption", false);
  EXPECT_EQ(Registry().GetPropertyData(A, u"Caption"), own);
  EXPECT_EQ(Registry().GetPropertyData(B, u"Caption"), nullptr);
  // The same class and name can't be registered twice, so the first record has to go before the
  // variant with descendants is added.
  UnregisterCustomProperties();
  TCustomPropData* inherited = Register(A, u"Caption", true);
  EXPECT_EQ(Registry().GetPropertyData(B, u"Caption"), inherited);
  // The descendants flag reaches derived classes only; TFont doesn't derive from A.
  EXPECT_EQ(Registry().GetPropertyData(TFont::StaticClass(), u"Caption"), nullptr);
}

TEST_F(CustomProperties, GetPropertyData_NearestClassWinsOverLowerPosition) {
  // This record lies at position 0 and also applies to B through its descendants flag. A search
  // that took the first match by position would return it instead of the one registered for B
  // itself.
  Register(A, u"Caption", true);
  TCustomPropData* nearer = Register(B, u"Caption", false);
  EXPECT_EQ(Registry().GetPropertyData(B, u"Caption"), nearer);
}

TEST_F(CustomProperties, SameClassAndName_LowerPositionIsFoundByBothLookups) {
  // Append is needed here because Register refuses a second name that differs only in case. Both
  // records match B equally well, so position decides: 0 wins over 1.
  TCustomPropData* first = Append(B, u"Caption", false);
  Append(B, u"CAPTION", true);
  EXPECT_EQ(Registry().GetPropertyData(B, u"Caption"), first);
  EXPECT_EQ(Registry().FindProperty(B, u"caption"), first);
}

TEST_F(CustomProperties, Lookups_IgnoreLetterCaseAndCutNamesAt255) {
  TCustomPropData* record = Register(B, u"Caption", false);
  for (StringView name :
       {StringView(u"Caption"), StringView(u"CAPTION"), StringView(u"caption"), StringView(u"cAPTIOn")}) {
    EXPECT_EQ(Registry().GetPropertyData(B, name), record) << ToUtf8(name);
    EXPECT_EQ(Registry().FindProperty(B, name), record) << ToUtf8(name);
  }
  EXPECT_EQ(Registry().GetPropertyData(B, u"Captio"), nullptr);
  // 255 characters is the longest name a ShortString holds. The lookups below pass 300 and 256
  // characters, which match only once they are cut to that length.
  TCustomPropData* longName = Register(B, String(255, u'x'), false);
  EXPECT_EQ(Registry().GetPropertyData(B, String(300, u'X')), longName);
  EXPECT_EQ(Registry().FindProperty(B, String(256, u'x')), longName);
}

TEST_F(CustomProperties, FindProperty_NeverLooksAtAncestors) {
  // Even the descendants flag doesn't help: FindProperty wants a record of exactly the given
  // class, whereas GetPropertyData would find this one for B.
  Register(A, u"Caption", true);
  EXPECT_EQ(Registry().FindProperty(B, u"Caption"), nullptr);
  EXPECT_NE(Registry().FindProperty(A, u"Caption"), nullptr);
}

TEST_F(CustomProperties, Lookups_WithNoClassOrOnAnEmptyRegistryGiveNull) {
  EXPECT_EQ(Registry().GetPropertyData(B, u"Caption"), nullptr);
  EXPECT_EQ(Registry().FindProperty(B, u"Caption"), nullptr);
  Register(B, u"Caption", true);
  EXPECT_EQ(Registry().GetPropertyData(nullptr, u"Caption"), nullptr);
  EXPECT_EQ(Registry().FindProperty(nullptr, u"Caption"), nullptr);
  // With one record only position 0 exists; a position on either side of it gives null rather than
  // an exception.
  EXPECT_EQ(Registry().Items(-1), nullptr);
  EXPECT_EQ(Registry().Items(1), nullptr);
}

TEST_F(CustomProperties, Unregister_EmptiesTheRegistryWhichTakesRecordsAgain) {
  Register(A, u"Caption", true);
  Register(B, u"Secret", false);
  UnregisterCustomProperties();
  EXPECT_EQ(Registry().Count(), 0);
  // Emptying an empty registry is allowed and changes nothing.
  UnregisterCustomProperties();
  EXPECT_EQ(Registry().Count(), 0);
  Register(B, u"Secret", false);
  EXPECT_EQ(Registry().Count(), 1);
}

TEST_F(CustomProperties, Register_RefusesIncompleteRecordsAndASecondOfTheSameName) {
  Register(B, u"Secret", false);
  // Each call below spoils one argument and leaves the rest valid, so the exception can only come
  // from that argument.
  auto refuse = [](TClass cls, StringView name, PTypeInfo type, TGetPropertyValue get, TSetPropertyValue set) {
    EXPECT_THROW(RegisterCustomProperty(cls, ShortString(name), type, false, get, set), Exception) << ToUtf8(name);
  };
  refuse(nullptr, u"Caption", TypeInfo<String>(), &ReadSecret, &WriteSecret);
  refuse(B, u"", TypeInfo<String>(), &ReadSecret, &WriteSecret);
  refuse(B, u"Caption", nullptr, &ReadSecret, &WriteSecret);
  refuse(B, u"Caption", TypeInfo<String>(), nullptr, &WriteSecret);
  refuse(B, u"Caption", TypeInfo<String>(), &ReadSecret, nullptr);
  // Complete in itself, but its name equals the registered "Secret" when case is ignored.
  refuse(B, u"SECRET", TypeInfo<String>(), &ReadSecret, &WriteSecret);
  // Still the one record from the start: a refused call leaves nothing behind.
  EXPECT_EQ(Registry().Count(), 1);
  EXPECT_NE(Register(A, u"Secret", false), nullptr); // another class may have the name
}

TEST_F(CustomProperties, TopLevelList_ReplacesPublishedPropertiesAndAddsNewOnes) {
  TCustomPropData* caption = Register(B, u"CAPTION", false);
  TCustomPropData* secret = Register(A, u"Secret", true);
  SampleTree tree;
  const int32_t published = GetTypeData(B->ClassInfo())->PropCount;
  // CAPTION takes the place of a published property and adds no item, while Secret is new, hence
  // one more than the published count.
  EXPECT_EQ(tree.List.Count(), published + 1);

  // The item now carries the record's spelling, and the list search is case-sensitive, so the
  // published spelling no longer finds it.
  EXPECT_EQ(tree.List.FindProperty(u"Caption"), nullptr);
  TProperty& replaced = tree.At(u"CAPTION");
  EXPECT_TRUE(replaced.Custom());
  EXPECT_TRUE(replaced.Emulated());
  EXPECT_EQ(replaced.PropData(), caption);
  EXPECT_EQ(replaced.PropInfo(), nullptr);
  EXPECT_EQ(replaced.TypeKind(), tkUString);
  EXPECT_EQ(replaced.TypeData(), GetTypeData(TypeInfo<String>()));

  TProperty& added = tree.At(u"Secret");
  EXPECT_EQ(added.PropData(), secret);
  EXPECT_EQ(added.Instance(), &tree.Form);
  EXPECT_EQ(added.PropData()->GetProc(added.Instance(), &added), u"secret of Secret");
  EXPECT_EQ(tree.List.IndexOf(&added), tree.List.IndexOfName(u"Secret"));
  // The item just before Secret must sort lower, which shows the new item was put in name order
  // and not appended.
  EXPECT_LT(CompareStr(tree.List.Properties(tree.List.IndexOf(&added) - 1)->Name(), u"Secret"), 0);
}

TEST_F(CustomProperties, CustomEnumerationProperty_AnswersAsItsTypeWould) {
  Register(B, u"Align", false, TypeInfo<TAlignment>());
  SampleTree tree;
  const TProperty& align = tree.At(u"Align");
  // ReadSecret would return "secret of Align", which is no alignment, so these answers have to
  // come from the record's type and not from its value.
  EXPECT_EQ(align.MinValue(), 0);
  EXPECT_EQ(align.MaxValue(), 2);
  EXPECT_EQ(align.EnumCount(), 3);
  EXPECT_EQ(align.Names(2), u"taCenter");
  EXPECT_EQ(align.TypeName(), u"TAlignment");
}

TEST_F(CustomProperties, CustomSetProperty_HasOneItemPerElement) {
  Register(B, u"Icons", false, TypeInfo<TBorderIcons>());
  SampleTree tree;
  EXPECT_EQ(tree.At(u"Icons").Properties()->Count(), 4);
  EXPECT_EQ(tree.At(u"Icons.biHelp").FullName(), u"Icons.biHelp");
}

TEST_F(CustomProperties, CustomSetElementItems_ReadAndWriteTheSetThroughItsRoutines) {
  RegisterCustomProperty(B, ShortString(u"Icons"), TypeInfo<TBorderIcons>(), false, &ReadIcons, &WriteIcons);
  // Set explicitly because TearDown empties the registry but not this variable.
  StoredIcons = u"[biHelp]";
  SampleTree tree;
  EXPECT_EQ(tree.At(u"Icons.biHelp").GetStringValue(), String(u"True"));
  EXPECT_EQ(tree.At(u"Icons.biMinimize").GetStringValue(), String(u"False"));
  // The item reads the whole set, adds its element and writes the set back. "[biHelp]" becomes
  // "[biMinimize,biHelp]", in element order and not in the order of writing.
  tree.At(u"Icons.biMinimize").SetStringValue(u"True");
  EXPECT_EQ(StoredIcons, String(u"[biMinimize,biHelp]"));
  tree.At(u"Icons.biHelp").SetAsBoolean(false);
  EXPECT_EQ(StoredIcons, String(u"[biMinimize]"));
  EXPECT_TRUE(tree.At(u"Icons.biMinimize").GetAsBoolean());
}

TEST_F(CustomProperties, RecordsOfRelatedClassesDifferingInCase_GiveOneItemPerName) {
  // "Which" is published by no class; "Caption" is, and the nearer record replaces it.
  for (const char16_t* name : {u"Which", u"Caption"}) {
    SCOPED_TRACE(ToUtf8(name));
    TCustomPropData* nearer = Register(B, name, false);
    Register(A, AnsiUpperCase(name), true);
    {
      // The inner block ends the tree, whose items point at the records, before the registry is
      // emptied.
      SampleTree tree;
      int32_t items = 0;
      // SameText ignores case, so an item under either spelling is counted and a leftover
      // duplicate would give 2.
      for (int32_t i = 0; i < tree.List.Count(); ++i) items += SameText(tree.List.Properties(i)->Name(), name) ? 1 : 0;
      EXPECT_EQ(items, 1);
      EXPECT_EQ(tree.At(name).PropData(), nearer);
    }
    UnregisterCustomProperties();
  }
}

TEST_F(CustomProperties, NestedLists_NeverConsultTheRegistry) {
  // Size is published by the font and Weight is not, so both ways a record could show are covered:
  // replacing an item and adding one.
  Register(TFont::StaticClass(), u"Size", false);
  Register(TFont::StaticClass(), u"Weight", false);
  SampleTree tree;
  EXPECT_FALSE(tree.At(u"Font.Size").Custom());
  EXPECT_EQ(tree.List.FindProperty(u"Font.Weight"), nullptr);
}

TEST_F(CustomProperties, RecordAddedLater_ShowsAfterTheNextUpdate) {
  SampleTree tree;
  Register(B, u"Secret", false);
  EXPECT_EQ(tree.List.FindProperty(u"Secret"), nullptr);
  // The list was built from the registry as it stood when the tree was made; Update builds it
  // again with the new record.
  tree.List.Update();
  EXPECT_NE(tree.List.FindProperty(u"Secret"), nullptr);
}

// A replacement's name may sort elsewhere than the published one it replaces (ordering is by
// code unit, "caption" after every capital): the list still comes out in name order.
TEST_F(CustomProperties, TopLevelList_SortsAReplacementWhoseLetterCaseMovesIt) {
  for (StringView name : {StringView(u"caption"), StringView(u"CAPTION")}) {
    Register(B, name, false);
    SampleTree tree;
    ASSERT_NE(tree.List.FindProperty(name), nullptr) << ToUtf8(name);
    // Strictly less, so two items of the same name would fail as well as two in the wrong order.
    for (int32_t i = 1; i < tree.List.Count(); ++i)
      EXPECT_LT(CompareStr(tree.List.Properties(i - 1)->Name(), tree.List.Properties(i)->Name()), 0)
          << ToUtf8(name) << " at " << i;
    UnregisterCustomProperties();
  }
}

TEST_F(CustomProperties, AncestorRecord_IsReplacedByTheNearerOneOfAnotherCase) {
  Register(A, u"extra2", true);
  TCustomPropData* nearer = Register(B, u"Extra2", false);
  SampleTree tree;
  EXPECT_EQ(tree.At(u"Extra2").PropData(), nearer);
  // The ancestor's spelling must be gone altogether; the exact search would find it if both
  // records had produced items.
  EXPECT_EQ(tree.List.FindProperty(u"extra2"), nullptr);
}

} // namespace
