/*
 * Checks what a single property answers about its place in the tree, its type, its methods and its
 * compatibility with others. Most tests look up items by dotted path in a sample tree that is
 * built anew for each test. Each accessor is asked on a property of its own kind and on others,
 * which must give an empty answer and not raise. Items without a property record, such as the
 * elements of a set, are held to the same rule. The last tests cover Assign and the length limit
 * of a full name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

// One path of the sample tree with the kind, type name and number of nested items expected there.
struct KindRow {
  const char16_t* Path;
  TTypeKind Kind;
  const char16_t* TypeName;
  int32_t NestedCount;
};

// Found by GoogleTest through the argument's namespace; it names a failing row by its path and not
// by its raw bytes.
void PrintTo(const KindRow& row, std::ostream* os) { *os << ToUtf8(row.Path); }

class PropertyKind : public ::testing::TestWithParam<KindRow> {
protected:
  SampleTree Tree;
};

TEST_P(PropertyKind, Tree_EachPropertyHasItsKindTypeNameAndNestedItems) {
  const KindRow& row = GetParam();
  const TProperty& p = Tree.At(row.Path);
  EXPECT_EQ(p.TypeKind(), row.Kind);
  EXPECT_EQ(p.TypeName(), StringView(row.TypeName));
  EXPECT_EQ(p.FullName(), StringView(row.Path));
  // Even a property without nested items has a list, so callers may use it without a null check.
  // The assertion ends the test before the next line would follow a null pointer.
  ASSERT_NE(p.Properties(), nullptr);
  EXPECT_EQ(p.Properties()->Count(), row.NestedCount);
}

// The nested count depends on the value and not just the type: Font and TitleFont are both TFont,
// yet only Font, whose list has an object, shows four items. Set properties count one item per
// element, and a Variant has the single item Type. Dates and times are floating-point kinds, and
// Boolean is an enumeration.
INSTANTIATE_TEST_SUITE_P(
    SampleForm, PropertyKind,
    ::testing::Values(KindRow{u"Alarm", tkFloat, u"TTime", 0}, KindRow{u"Alignment", tkEnumeration, u"TAlignment", 0},
                      KindRow{u"AnsiText", tkLString, u"AnsiString", 0}, KindRow{u"Big", tkInt64, u"Int64", 0},
                      KindRow{u"BorderIcons", tkSet, u"TBorderIcons", 4}, KindRow{u"Button", tkClass, u"TButton", 0},
                      KindRow{u"Caption", tkUString, u"string", 0}, KindRow{u"Color", tkInteger, u"TColor", 0},
                      KindRow{u"Created", tkFloat, u"TDateTime", 0}, KindRow{u"Cursor", tkInteger, u"TCursor", 0},
                      KindRow{u"Data", tkVariant, u"Variant", 1}, KindRow{u"Data.Type", tkUnknown, u"", 0},
                      KindRow{u"Day", tkFloat, u"TDate", 0}, KindRow{u"Extended", tkFloat, u"Extended", 0},
                      KindRow{u"Extra", tkClass, u"TPersistent", 0}, KindRow{u"Font", tkClass, u"TFont", 4},
                      KindRow{u"Font.Style", tkSet, u"TFontStyles", 3},
                      KindRow{u"Font.Style.fsItalic", tkEnumeration, u"Boolean", 0},
                      KindRow{u"Greeter", tkInterface, u"IGreeter", 0}, KindRow{u"Height", tkInteger, u"Integer", 0},
                      KindRow{u"Hint", tkString, u"ShortString", 0}, KindRow{u"Letter", tkChar, u"AnsiChar", 0},
                      KindRow{u"ModalResult", tkInteger, u"TModalResult", 0}, KindRow{u"Name", tkUString, u"string", 0},
                      KindRow{u"OnClick", tkMethod, u"TNotifyEvent", 0}, KindRow{u"Ratio", tkFloat, u"Single", 0},
                      KindRow{u"Scale", tkFloat, u"Double", 0}, KindRow{u"ShortCut", tkInteger, u"TShortCut", 0},
                      KindRow{u"Small", tkInteger, u"ShortInt", 0}, KindRow{u"TitleFont", tkClass, u"TFont", 0},
                      KindRow{u"Visible", tkEnumeration, u"Boolean", 0},
                      KindRow{u"WideLetter", tkWChar, u"WideChar", 0},
                      KindRow{u"WideText", tkWString, u"WideString", 0}));

class PropertyTest : public ::testing::Test {
protected:
  SampleTree Tree;
};

// At the top level the root and the instance are the same form; they differ only further down.
TEST_F(PropertyTest, TopLevelProperty_HasNoOwnerPropertyAndItsNameAsFullName) {
  const TProperty& width = Tree.At(u"Width");
  EXPECT_EQ(width.Owner(), &Tree.List);
  EXPECT_EQ(width.OwnerProperty(), nullptr);
  EXPECT_EQ(width.Level(), 0);
  EXPECT_EQ(width.FullName(), u"Width");
  EXPECT_EQ(width.Root(), &Tree.Form);
  EXPECT_EQ(width.Instance(), &Tree.Form);
  EXPECT_FALSE(width.Emulated());
  EXPECT_FALSE(width.Custom());
}

// Levels count from 0, so Font is 0, Font.Style 1 and fsItalic 2. Going down into Font changes the
// instance to the font object, while the root stays the form.
TEST_F(PropertyTest, NestedProperty_KnowsItsOwnerPropertyLevelAndDottedName) {
  const TProperty& font = Tree.At(u"Font");
  const TProperty& italic = Tree.At(u"Font.Style.fsItalic");
  EXPECT_EQ(italic.Level(), 2);
  EXPECT_EQ(italic.OwnerProperty(), &Tree.At(u"Font.Style"));
  EXPECT_EQ(italic.OwnerProperty()->OwnerProperty(), &font);
  EXPECT_EQ(Tree.At(u"Font.Size").Instance(), &Tree.Form.FOwnFont);
  EXPECT_EQ(Tree.At(u"Font.Size").Root(), &Tree.Form);
  EXPECT_EQ(font.Properties()->Owner(), &font);
}

// Items and lists are numbered when first asked; the number finds them until they are freed.
TEST_F(PropertyTest, ItemsAndLists_HaveNumbersThatFindThemWhileTheyLive) {
  TProperty& width = Tree.At(u"Width");
  const int32_t item = width.ObjectNumber();
  const int32_t nested = width.Properties()->ObjectNumber();
  EXPECT_GT(item, 0);
  EXPECT_NE(item, nested);
  // Items and lists draw on the same numbers, so a number alone identifies either.
  EXPECT_NE(item, Tree.List.ObjectNumber());
  EXPECT_EQ(TObject::FindObject(item), &width);
  EXPECT_EQ(TObject::FindObject(nested), width.Properties());
  // Frees the items, so width is a dangling reference from here on; only the numbers copied before
  // may be used.
  Tree.List.SetInstance(nullptr);
  EXPECT_EQ(Tree.List.Count(), 0);
  EXPECT_EQ(TObject::FindObject(item), nullptr);
  EXPECT_EQ(TObject::FindObject(nested), nullptr);
}

// The set's bounds are the first and last element, 0 and 3, and EnumCount is 0 because the set
// itself is not an enumeration. Its items answer as Booleans although they have no property
// record, root, instance or type data.
TEST_F(PropertyTest, SetProperty_HasOneBooleanItemPerElementInElementOrder) {
  const TProperty& icons = Tree.At(u"BorderIcons");
  EXPECT_EQ(icons.MinValue(), 0);
  EXPECT_EQ(icons.MaxValue(), 3);
  EXPECT_EQ(icons.CompType(), TypeInfo<TBorderIcon>());
  EXPECT_EQ(icons.OrdType(), otULong);
  EXPECT_EQ(icons.EnumCount(), 0);
  // In the order of the elements and not by name: sorted, biHelp would come first.
  const char16_t* names[] = {u"biSystemMenu", u"biMinimize", u"biMaximize", u"biHelp"};
  const TPropertyList& items = *icons.Properties();
  ASSERT_EQ(items.Count(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TProperty& item = *items.Properties(i);
    EXPECT_EQ(item.Name(), StringView(names[i]));
    EXPECT_EQ(item.FullName().str(), u"BorderIcons." + String(names[i]));
    EXPECT_EQ(item.Level(), 1);
    EXPECT_TRUE(item.Emulated());
    EXPECT_FALSE(item.Custom());
    EXPECT_EQ(item.TypeKind(), tkEnumeration);
    EXPECT_EQ(item.PropType(), BooleanTypeInfo());
    EXPECT_EQ(item.TypeName(), u"Boolean");
    EXPECT_EQ(item.MinValue(), 0);
    EXPECT_EQ(item.MaxValue(), 1);
    EXPECT_EQ(item.EnumCount(), 2);
    EXPECT_EQ(item.Names(0), u"False");
    EXPECT_EQ(item.Names(1), u"True");
    // Case is ignored when a name is turned into its value.
    EXPECT_EQ(item.Values(u"true"), 1);
    EXPECT_EQ(item.Root(), nullptr);
    EXPECT_EQ(item.Instance(), nullptr);
    EXPECT_EQ(item.TypeData(), nullptr);
    // With no type data to read, this is the fallback answer, the same one that a text property
    // gives.
    EXPECT_EQ(item.OrdType(), otSByte);
    EXPECT_EQ(item.BaseType(), nullptr);
    EXPECT_EQ(item.Properties()->Count(), 0);
  }
}

TEST_F(PropertyTest, VariantTypeItem_IsNamedTypeAndHasNoType) {
  const TPropertyList& items = *Tree.At(u"Data").Properties();
  ASSERT_EQ(items.Count(), 1);
  const TProperty& type = *items.Properties(0);
  EXPECT_EQ(type.Name(), u"Type");
  EXPECT_EQ(type.FullName(), u"Data.Type");
  EXPECT_EQ(type.TypeKind(), tkUnknown);
  EXPECT_EQ(type.PropType(), nullptr);
  EXPECT_EQ(type.TypeName(), u"");
  EXPECT_EQ(type.MinValue(), 0);
  EXPECT_EQ(type.MaxValue(), 0);
  EXPECT_EQ(type.Names(0), u"");
  // Outside enumerations the answer is 0, whereas an enumeration answers -1 for a name it does not
  // have.
  EXPECT_EQ(type.Values(u"False"), 0);
}

TEST_F(PropertyTest, PropertyWithoutOwner_AnswersEmptyValues) {
  // Nothing is passed in, neither owner, objects nor record, so every accessor below has to manage
  // without them.
  auto loose = TProperty::Create(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(loose->Name(), u"");
  EXPECT_EQ(loose->FullName(), u"");
  EXPECT_EQ(loose->TypeKind(), tkUnknown);
  EXPECT_EQ(loose->PropType(), nullptr);
  EXPECT_EQ(loose->TypeName(), u"");
  EXPECT_EQ(loose->Level(), 0);
  EXPECT_EQ(loose->OwnerProperty(), nullptr);
  EXPECT_EQ(loose->MaxValue(), 0);
  EXPECT_EQ(loose->Names(1), u"");
  // The nested list is created even here, though it stays empty.
  ASSERT_NE(loose->Properties(), nullptr);
  EXPECT_EQ(loose->Properties()->Count(), 0);
}

TEST_F(PropertyTest, ObjectProperty_ExpandsPersistentObjectsOnly) {
  EXPECT_EQ(Tree.At(u"Font").Properties()->Instance(), &Tree.Form.FOwnFont);
  EXPECT_EQ(Tree.At(u"TitleFont").Properties()->Instance(), nullptr);
  EXPECT_EQ(Tree.At(u"Extra").Properties()->Instance(), &Tree.Form.FOwnExtra); // no type information
  TButton button(nullptr);
  // TButton is a component, and a component is a reference to something living elsewhere in the
  // tree, so it is not expanded even when the property holds one.
  Tree.Form.FButton = &button;
  // The tree took the old value when it was built; the rebuild makes it read the new one. It also
  // replaces the items, so Button is looked up again.
  Tree.List.Update();
  EXPECT_EQ(Tree.At(u"Button").Properties()->Instance(), nullptr);
  EXPECT_EQ(Tree.At(u"Button").Properties()->Count(), 0);
}

// These accessors hand on what the property record says. Height has no default and answers the
// special value NoDefault, which must not be mistaken for a number to restore.
TEST_F(PropertyTest, PassThroughs_ReadThePropertyInformation) {
  const TProperty& width = Tree.At(u"Width");
  EXPECT_EQ(width.Default(), 640);
  EXPECT_EQ(width.Index(), 0);
  EXPECT_TRUE(width.IsStored());
  EXPECT_EQ(width.GetProc()->Kind, akField);
  EXPECT_EQ(width.SetProc(), width.PropInfo()->SetProc);
  EXPECT_EQ(Tree.At(u"Caption").GetProc()->Kind, akVirtualMethod);
  EXPECT_FALSE(Tree.At(u"Hint").IsStored());
  EXPECT_EQ(Tree.At(u"LeftMargin").Index(), 0);
  EXPECT_EQ(Tree.At(u"TopMargin").Index(), 1);
  EXPECT_EQ(Tree.At(u"Name").NameIndex(), 0);
  EXPECT_EQ(Tree.At(u"Tag").NameIndex(), 1);
  EXPECT_EQ(Tree.At(u"Height").Default(), NoDefault);

  // An element of a set has no record, so the answers are null, False and 0. Its default is 0 and
  // not NoDefault, unlike that of a published property without one.
  const TProperty& item = Tree.At(u"BorderIcons.biHelp");
  EXPECT_EQ(item.GetProc(), nullptr);
  EXPECT_EQ(item.SetProc(), nullptr);
  EXPECT_FALSE(item.IsStored());
  EXPECT_EQ(item.Index(), 0);
  EXPECT_EQ(item.Default(), 0);
  EXPECT_EQ(item.NameIndex(), 0);
}

// Bounds come from the type: a signed byte runs from -128 to 127, an AnsiChar from 0 to 255 and
// three enumeration names from 0 to 2.
TEST_F(PropertyTest, OrdinalAccessors_ReadBoundsOrdTypeAndNames) {
  const TProperty& small = Tree.At(u"Small");
  EXPECT_EQ(small.OrdType(), otSByte);
  EXPECT_EQ(small.MinValue(), -128);
  EXPECT_EQ(small.MaxValue(), 127);
  EXPECT_EQ(small.EnumCount(), 0);
  EXPECT_EQ(small.Names(1), u"");
  // The 0 here means "not an enumeration" but is also a valid ordinal, so check the kind before
  // trusting it.
  EXPECT_EQ(small.Values(u"1"), 0);

  const TProperty& letter = Tree.At(u"Letter");
  EXPECT_EQ(letter.OrdType(), otUByte);
  EXPECT_EQ(letter.MaxValue(), 255);

  const TProperty& wide = Tree.At(u"WideLetter");
  EXPECT_EQ(wide.OrdType(), otUWord);
  EXPECT_EQ(wide.MinValue(), 0);
  // A WideChar has an ordinal type but no bounds: both answer 0.
  EXPECT_EQ(wide.MaxValue(), 0);

  const TProperty& alignment = Tree.At(u"Alignment");
  EXPECT_EQ(alignment.OrdType(), otUByte);
  EXPECT_EQ(alignment.MinValue(), 0);
  EXPECT_EQ(alignment.MaxValue(), 2);
  EXPECT_EQ(alignment.EnumCount(), 3);
  EXPECT_EQ(alignment.BaseType(), TypeInfo<TAlignment>());
  EXPECT_EQ(alignment.Names(1), u"taRightJustify");
  // The last valid ordinal is 2; one past it gives an empty name.
  EXPECT_EQ(alignment.Names(3), u"");
  // Matches taCenter in spite of the case, at position 2; an unknown name gives -1.
  EXPECT_EQ(alignment.Values(u"TACENTER"), 2);
  EXPECT_EQ(alignment.Values(u"nothing"), -1);
  EXPECT_EQ(alignment.CompType(), nullptr);

  EXPECT_EQ(Tree.At(u"Visible").EnumCount(), 2);
  EXPECT_EQ(Tree.At(u"Width").OrdType(), otSLong);
  EXPECT_EQ(Tree.At(u"Caption").OrdType(), otSByte);
  EXPECT_EQ(Tree.At(u"Caption").MaxValue(), 0);
}

// Each accessor reads data that only one kind of type has. For other kinds it gives a fixed answer
// that can look real, so callers need to check TypeKind first.
TEST_F(PropertyTest, TypeDataAccessors_AnswerTheirKindOnly) {
  EXPECT_EQ(Tree.At(u"Ratio").FloatType(), ftSingle);
  EXPECT_EQ(Tree.At(u"Scale").FloatType(), ftDouble);
  EXPECT_EQ(Tree.At(u"Extended").FloatType(), ftExtended);
  EXPECT_EQ(Tree.At(u"Created").FloatType(), ftDouble);
  // An integer answers ftSingle, exactly like the real Single above.
  EXPECT_EQ(Tree.At(u"Width").FloatType(), ftSingle);

  EXPECT_EQ(Tree.At(u"Hint").MaxLength(), 255);
  // The short string has a fixed capacity of 255; 0 for Caption means there is no such limit to
  // report.
  EXPECT_EQ(Tree.At(u"Caption").MaxLength(), 0);

  const TProperty& font = Tree.At(u"Font");
  EXPECT_EQ(font.PropClassType(), TFont::StaticClass());
  EXPECT_EQ(font.ParentInfo(), TPersistent::StaticClass()->ClassInfo());
  EXPECT_EQ(font.UnitName(), u"fixtures");
  EXPECT_EQ(Tree.At(u"Width").PropClassType(), nullptr);
  EXPECT_EQ(Tree.At(u"Width").UnitName(), u"");

  const TProperty& greeter = Tree.At(u"Greeter");
  // The parent of an interface is itself type information, not a class.
  EXPECT_EQ(greeter.IntfParent(), TypeInfo<IInterfacePtr>());
  EXPECT_TRUE(greeter.IntfFlags().Contains(ifHasGuid));
  EXPECT_EQ(greeter.GUID(), IGreeter::IID);
  EXPECT_EQ(greeter.IntfUnit(), u"fixtures");
  // An all-zero GUID is the answer for any property here that is not an interface.
  EXPECT_EQ(Tree.At(u"Font").GUID(), TGUID());
  EXPECT_TRUE(Tree.At(u"Font").IntfFlags().Empty());

  const TProperty& big = Tree.At(u"Big");
  EXPECT_EQ(big.MinInt64Value(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(big.MaxInt64Value(), std::numeric_limits<int64_t>::max());
  // Only 64-bit integers fill these bounds; the 32-bit Width keeps its own in MinValue and
  // MaxValue.
  EXPECT_EQ(Tree.At(u"Width").MaxInt64Value(), 0);
}

struct MethodRow {
  const char16_t* Path;
  TMethodKind Kind;
  int32_t ParamCount;
  const char16_t* ResultType;
  // The whole declaration in Pascal syntax, or an empty text when the property is not a method.
  const char16_t* Declaration;
};

// Names a failing row by its path, as for the kinds.
void PrintTo(const MethodRow& row, std::ostream* os) { *os << ToUtf8(row.Path); }

class MethodDeclaration : public ::testing::TestWithParam<MethodRow> {
protected:
  SampleTree Tree;
};

// Takes the kind, count and result one by one and then the text put together from them, so a
// failure shows whether the data or the wording is wrong.
TEST_P(MethodDeclaration, MethodType_GivesItsDeclarationText) {
  const MethodRow& row = GetParam();
  const TProperty& p = Tree.At(row.Path);
  EXPECT_EQ(p.MethodKind(), row.Kind);
  EXPECT_EQ(p.ParamCount(), row.ParamCount);
  EXPECT_EQ(p.ResultType(), StringView(row.ResultType));
  EXPECT_EQ(p.MethodDeclaration(), row.Declaration);
}

// Parentheses appear only when there are parameters, and a result type comes before "of object".
// Width and the set element answer mkProcedure with 0 parameters, just as the real method OnIdle
// does; only the empty declaration tells them apart.
INSTANTIATE_TEST_SUITE_P(
    SampleForm, MethodDeclaration,
    ::testing::Values(MethodRow{u"OnIdle", mkProcedure, 0, u"", u"procedure of object;"},
                      MethodRow{u"OnClick", mkProcedure, 1, u"", u"procedure (Sender: TObject) of object;"},
                      MethodRow{u"OnCloseQuery", mkProcedure, 2, u"",
                                u"procedure (Sender: TObject; var CanClose: Boolean) of object;"},
                      MethodRow{u"OnMeasure", mkFunction, 2, u"Integer",
                                u"function (Sender: TObject; const Text: string): Integer of object;"},
                      MethodRow{u"Width", mkProcedure, 0, u"", u""},
                      MethodRow{u"BorderIcons.biHelp", mkProcedure, 0, u"", u""}));

// An index outside the records, negative or too large, raises nothing. Name and type are then
// empty, and since Parameters joins them with a colon, index 2 of the two-parameter OnCloseQuery
// gives ": ". A property that is not a method gives an empty text instead.
TEST_F(PropertyTest, Parameters_DescribeEachRecordAndNothingOutsideThem) {
  const TProperty& query = Tree.At(u"OnCloseQuery");
  EXPECT_EQ(query.Parameters(0), u"Sender: TObject");
  EXPECT_EQ(query.Parameters(1), u"var CanClose: Boolean");
  EXPECT_EQ(query.Parameters(2), u": ");
  EXPECT_EQ(query.Parameters(-1), u": ");
  EXPECT_TRUE(query.ParamFlags(1).Contains(pfVar));
  EXPECT_TRUE(query.ParamFlags(0).Empty());
  EXPECT_TRUE(query.ParamFlags(2).Empty());
  EXPECT_EQ(query.ParamNames(1), u"CanClose");
  EXPECT_EQ(query.ParamTypes(1), u"Boolean");
  EXPECT_EQ(query.ParamNames(2), u"");
  EXPECT_EQ(query.ParamTypes(-1), u"");
  EXPECT_EQ(Tree.At(u"OnMeasure").Parameters(1), u"const Text: string");
  EXPECT_EQ(Tree.At(u"Width").Parameters(0), u"");
  EXPECT_EQ(Tree.At(u"Width").ParamNames(0), u"");
}

// Walks from the declared class of the property towards its ancestors, so Button is found to be a
// TComponent and, further up, a TPersistent. Extra is declared TPersistent and is therefore no
// TFont. Null and properties that hold no class answer False.
TEST_F(PropertyTest, IsType_WalksUpFromThePropertysClass) {
  const PTypeInfo component = TComponent::StaticClass()->ClassInfo();
  const PTypeInfo persistent = TPersistent::StaticClass()->ClassInfo();
  EXPECT_TRUE(Tree.At(u"Button").IsType(component));
  EXPECT_TRUE(Tree.At(u"Button").IsType(persistent));
  EXPECT_FALSE(Tree.At(u"Font").IsType(component));
  EXPECT_TRUE(Tree.At(u"Font").IsType(persistent));
  EXPECT_FALSE(Tree.At(u"Extra").IsType(TFont::StaticClass()->ClassInfo()));
  EXPECT_FALSE(Tree.At(u"Width").IsType(component));
  EXPECT_FALSE(Tree.At(u"Font").IsType(nullptr));
}

// The opposite direction to IsType: asks whether a value of the given class may be put into the
// property. A TFont fits into Extra, declared TPersistent, but a plain TPersistent does not fit
// into Font.
TEST_F(PropertyTest, IsCompatibleType_AcceptsThePropertysClassAndItsDescendants) {
  const TProperty& extra = Tree.At(u"Extra"); // declared TPersistent
  const TProperty& font = Tree.At(u"Font");
  EXPECT_TRUE(extra.IsCompatibleType(TFont::StaticClass()->ClassInfo()));
  EXPECT_TRUE(extra.IsCompatibleType(TPersistent::StaticClass()->ClassInfo()));
  EXPECT_TRUE(font.IsCompatibleType(TFont::StaticClass()->ClassInfo()));
  EXPECT_FALSE(font.IsCompatibleType(TPersistent::StaticClass()->ClassInfo()));
  EXPECT_FALSE(font.IsCompatibleType(nullptr));
  // Only class properties can be compatible; an integer is refused even with its own type.
  EXPECT_FALSE(Tree.At(u"Width").IsCompatibleType(TypeInfo<int32_t>()));

  TFont otherFont;
  TOpaque opaque;
  TButton button(nullptr);
  // For an object its actual class decides, so the font and the button both fit a TPersistent
  // property.
  EXPECT_TRUE(extra.IsCompatibleObject(&otherFont));
  EXPECT_TRUE(extra.IsCompatibleObject(&button));
  EXPECT_FALSE(extra.IsCompatibleObject(&opaque)); // no type information: never compatible
  EXPECT_FALSE(font.IsCompatibleObject(&button));
  // Null is no compatible object, so clearing a property needs a check of its own.
  EXPECT_FALSE(font.IsCompatibleObject(nullptr));
}

// Two properties match when they share one type, not merely one kind: Width and Color are both
// integers, but Color has the type TColor.
TEST_F(PropertyTest, IsCompatible_ComparesTypeData) {
  EXPECT_FALSE(Tree.At(u"Width").IsCompatible(nullptr));
  EXPECT_TRUE(Tree.At(u"Width").IsCompatible(&Tree.At(u"Height")));
  EXPECT_FALSE(Tree.At(u"Width").IsCompatible(&Tree.At(u"Caption")));
  EXPECT_FALSE(Tree.At(u"Width").IsCompatible(&Tree.At(u"Color")));
  // Neither item has type data, so the two compare equal although one is a Boolean and the other
  // has no type at all.
  EXPECT_TRUE(Tree.At(u"BorderIcons.biHelp").IsCompatible(&Tree.At(u"Data.Type")));
}

// Takes over root, record and type data from the source, but keeps the owner and the nested list
// object. The position in the tree thus stays while the name and meaning change.
TEST_F(PropertyTest, Assign_CopiesWhereThePropertyLivesButKeepsItsLists) {
  TProperty& font = Tree.At(u"Font");
  const TProperty& width = Tree.At(u"Width");
  TPropertyList* nested = font.Properties();
  TButton other(nullptr);
  // A source with objects but no record: assigning it must clear the record and not skip it.
  auto copy = TProperty::Create(nullptr, &other, &other, nullptr, nullptr);
  font.Assign(copy.get());
  EXPECT_EQ(font.Root(), &other);
  EXPECT_EQ(font.PropInfo(), nullptr);
  font.Assign(&width);
  EXPECT_EQ(font.Name(), u"Width");
  EXPECT_EQ(font.PropInfo(), width.PropInfo());
  EXPECT_EQ(font.TypeData(), width.TypeData());
  EXPECT_EQ(font.Root(), &Tree.Form);
  EXPECT_EQ(font.Owner(), &Tree.List);
  EXPECT_EQ(font.Properties(), nested);
  // The nested items are not rebuilt, so the item now named Width still holds the four items of
  // the font.
  EXPECT_EQ(nested->Count(), 4);
  // Assigning null changes nothing.
  font.Assign(nullptr);
  EXPECT_EQ(font.Name(), u"Width");
}

// A chain of sub-objects with very long property names.
class TLongNames : public TPersistent {
  PLATFORM_CLASS(TLongNames, TPersistent)
public:
  // Points to an object of the same class, so each further link adds one level; null ends the
  // chain.
  TLongNames* FChild = nullptr;
};

// The name is computed when the block runs: 200 letters, so two levels already exceed what a
// ShortString can hold.
PLATFORM_PUBLISH(TLongNames, .Property<&TLongNames::FChild>(String(200, u'L')))

TEST(PropertyFullName, LongPath_IsCutAt255Characters) {
  // Both objects are declared before the list, so they outlive the items that point to them.
  TLongNames inner;
  TLongNames outer;
  outer.FChild = &inner;
  TPropertyList list(nullptr);
  list.SetInstance(&outer);
  // The assertions stop the test before an item that is not there would be used.
  ASSERT_EQ(list.Count(), 1);
  const TPropertyList& nested = *list.Properties(0)->Properties();
  ASSERT_EQ(nested.Count(), 1);
  const ShortString full = nested.Properties(0)->FullName();
  EXPECT_EQ(full.size(), 255u);
  // The full path would have 200 + 1 + 200 = 401 characters. The cut at 255 leaves the first name,
  // the dot and 54 letters of the second. Long paths can thus become equal, so a full name of 255
  // characters does not surely identify one property.
  EXPECT_EQ(full.str(), String(200, u'L') + u"." + String(54, u'L'));
}

} // namespace
