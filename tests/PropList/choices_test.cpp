/*
 * Tests which texts ValuesList offers for each kind of property. A fixture builds a fresh sample
 * form for each test, and the tests compare the offered texts with literals or with the conversion
 * routines of the type. Short cuts get their texts from the current menu service, so those tests
 * put a recording service, or none, in its place for the length of a scope. The last suite writes
 * the choices back to their properties and reads them again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PropList/choices_fixtures.h"
#include "PropList/custom_property_data.h"
#include "PropList/menu_service_scope.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "support/string_printer.h"

namespace choicestest {

using namespace platform;
using fixtures::TMenuServiceScope;
using proplist::TProperty;
using Texts = std::vector<String>;

// A menu service that gives the default texts and records every call and every fetch.
class TCountingMenuService : public TInterfacedObject, public IMenuService {
  PLATFORM_CLASS_NO_TYPEINFO(TCountingMenuService, TInterfacedObject)
public:
  // Each reference taken is counted here, so a fetch shows even if it is released at once; the
  // inherited method does the real counting.
  int32_t _AddRef() noexcept override {
    ++AddRefs;
    return TInterfacedObject::_AddRef();
  }
  int32_t _Release() noexcept override { return TInterfacedObject::_Release(); }
  String ShortCutToText(TShortCut shortCut) override {
    // Recorded before the call is forwarded, so Codes holds the codes in the order they were asked
    // for.
    Codes.push_back(static_cast<uint16_t>(shortCut));
    return Default->ShortCutToText(shortCut);
  }
  TShortCut TextToShortCut(StringView text) override { return Default->TextToShortCut(text); }

  // Tests ask this object directly for expected texts, which leaves Codes untouched.
  TIntfPtr<IMenuService> Default = CreateDefaultMenuService();
  int32_t AddRefs = 0;
  std::vector<uint16_t> Codes;
};

class ValuesListTest : public ::testing::Test {
protected:
  TChoicesForm Form;
};

TEST_F(ValuesListTest, ValuesList_NullListDoesNothing) {
  // Covers properties that have choices as well as Caption, which has none, so the null check is
  // tried on different branches.
  for (StringView path : {u"Color", u"ShortCut", u"Align", u"Panel", u"Greeter", u"Value.Type", u"Caption"})
    EXPECT_NO_THROW(Form.Prop(path).ValuesList(nullptr)) << ToUtf8(path);
}

class ValuesListNoChoicesTest : public ValuesListTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(ValuesListNoChoicesTest, ValuesList_ClearsEarlierItemsAndOffersNothing) {
  TStringList values;
  // Items put in beforehand show that the list is cleared even when there is nothing to offer.
  values.Add(u"stale");
  values.Add(u"older");
  Form.Prop(GetParam()).ValuesList(&values);
  EXPECT_EQ(values.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(KindsWithoutChoices, ValuesListNoChoicesTest,
                         ::testing::Values(u"Caption", u"Float", u"Big", u"Wide", u"Sides", u"Value", u"OnClick",
                                           u"Int", u"Byte"),
                         [](const auto& info) { return ToUtf8(info.param); });

TEST_F(ValuesListTest, ValuesList_ListThatHeldItemsHoldsOnlyTheNewChoices) {
  TStringList values;
  values.Add(u"stale");
  Form.Prop(u"Visible").ValuesList(&values);
  EXPECT_EQ(values.ToVector(), (Texts{u"False", u"True"}));
}

TEST_F(ValuesListTest, ValuesList_CursorGoesDownFromCodeZeroSkippingUnnamedCodes) {
  const Texts choices = Form.Choices(u"Cursor");
  Texts named;
  String name;
  // Walks down from 0 to -32 and keeps the codes that have a name, which gives the expected list
  // without spelling it out.
  for (int32_t code = 0; code >= -32; --code)
    if (CursorToIdent(TCursor(static_cast<int16_t>(code)), name)) named.push_back(name);
  ASSERT_FALSE(choices.empty());
  EXPECT_EQ(choices.front(), CursorToString(TCursor(0)));
  EXPECT_EQ(choices, named);
  // Each text is turned back into its code; strictly falling codes also rule out duplicates.
  for (std::size_t i = 1; i < choices.size(); ++i)
    EXPECT_LT(static_cast<int16_t>(StringToCursor(choices[i])), static_cast<int16_t>(StringToCursor(choices[i - 1])));
}

TEST_F(ValuesListTest, ValuesList_ColorOffersBasicColoursThenNamedSystemColoursAscending) {
  static constexpr int32_t Basic[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  const Texts choices = Form.Choices(u"Color");
  ASSERT_GT(choices.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(choices[i], ColorToString(TColor(Basic[i]))) << i;

  int32_t namedSystem = 0;
  String name;
  // The range holds 33 codes, 0x80000000 to 0x80000020. Those without a name are left out of the
  // expected count, as they are left out of the choices.
  for (uint32_t i = 0; i <= 32; ++i)
    if (ColorToIdent(TColor(static_cast<int32_t>(0x80000000u + i)), name)) ++namedSystem;
  EXPECT_EQ(choices.size(), 16u + static_cast<std::size_t>(namedSystem));
  // The codes are compared unsigned: as signed numbers they would be negative, and the first could
  // not be greater than this start value of 0.
  uint32_t previous = 0;
  for (std::size_t i = 16; i < choices.size(); ++i) {
    const auto code = static_cast<uint32_t>(StringToColor(choices[i]));
    EXPECT_GE(code, 0x80000000u) << ToUtf8(choices[i]);
    EXPECT_LE(code, 0x80000020u) << ToUtf8(choices[i]);
    EXPECT_GT(code, previous) << ToUtf8(choices[i]);
    previous = code;
  }
}

TEST_F(ValuesListTest, ValuesList_ShortCutOffersNoneAndEightyTwoTextsInRowOrder) {
  TIntfPtr<TCountingMenuService> counting(new TCountingMenuService);
  // Makes the recording service current until the test ends.
  TMenuServiceScope scope(counting);
  const Texts choices = Form.Choices(u"ShortCut");

  // One "(None)" and 82 texts from the service: 26 for the first run, four runs of 12, and 8
  // single rows.
  ASSERT_EQ(choices.size(), 83u);
  EXPECT_EQ(choices.front(), u"(None)");
  EXPECT_EQ(choices[1], counting->Default->ShortCutToText(TShortCut(0x4000 + 'A')));
  EXPECT_EQ(choices.back(), counting->Default->ShortCutToText(TShortCut(0x2000 + 0x8000 + 8)));

  // The code passed for the first row of each run, and for the single rows.
  struct Row {
    std::size_t Index;
    uint16_t Code;
  };
  // Rows are numbered from 1, and row 1 is "(None)", which needs no call. Row n is therefore
  // Codes[n - 2]: row 2 is Codes[0], and row 83 is Codes[81], the last of the 82. The first run
  // has 26 codes, 0x4041 to 0x405A, in rows 2 to 27.
  static constexpr Row Rows[] = {
      {2, 0x4041}, {27, 0x405A}, {28, 112},    {39, 123}, {40, 0x4070}, {52, 0x2070}, {64, 0x6070}, {75, 0x607B},
      {76, 45},    {77, 0x202D}, {78, 0x402D}, {79, 46},  {80, 0x202E}, {81, 0x402E}, {82, 0x8008}, {83, 0xA008},
  };
  ASSERT_EQ(counting->Codes.size(), 82u);
  for (const Row& row : Rows) EXPECT_EQ(counting->Codes[row.Index - 2], row.Code) << "row " << row.Index;
  for (std::size_t i = 1; i < choices.size(); ++i) EXPECT_FALSE(choices[i].empty()) << "row " << i + 1;
}

TEST_F(ValuesListTest, ValuesList_ModalResultOffersFifteenNamesInCodeOrder) {
  EXPECT_EQ(Form.Choices(u"ModalResult"),
            (Texts{u"mrNone", u"mrOk", u"mrCancel", u"mrAbort", u"mrRetry", u"mrIgnore", u"mrYes", u"mrNo", u"mrClose",
                   u"mrHelp", u"mrTryAgain", u"mrContinue", u"mrAll", u"mrNoToAll", u"mrYesToAll"}));
}

TEST_F(ValuesListTest, ValuesList_OtherIntegerTypesFetchAndReleaseTheMenuServiceWithoutACall) {
  TIntfPtr<TCountingMenuService> counting(new TCountingMenuService);
  TMenuServiceScope scope(counting);
  for (StringView path : {u"Int", u"Byte", u"ModalResult"}) {
    counting->AddRefs = 0;
    // The test and the scope may hold references of their own, so the count is compared with its
    // earlier value and not with a fixed number.
    const int32_t before = counting->RefCount();
    Form.Choices(path);
    // The service was fetched, and the equal count below shows that the reference was given back.
    EXPECT_GT(counting->AddRefs, 0) << ToUtf8(path);
    EXPECT_EQ(counting->RefCount(), before) << ToUtf8(path);
  }
  counting->AddRefs = 0;
  Form.Choices(u"Color");
  Form.Choices(u"Cursor");
  // Colours and cursors are answered without fetching the service at all. The empty Codes also
  // covers the three paths above, which fetched it but asked for no text.
  EXPECT_EQ(counting->AddRefs, 0);
  EXPECT_TRUE(counting->Codes.empty());
}

TEST_F(ValuesListTest, ValuesList_WithoutMenuServiceOffersOnlyNoneForShortCuts) {
  TMenuServiceScope scope(nullptr);
  EXPECT_EQ(Form.Choices(u"ShortCut"), Texts{u"(None)"});
  // Starts from a value other than 0, so that writing "(None)" has a visible effect.
  Form.Root.FShortCut = TShortCut(0x4041);
  Form.Prop(u"ShortCut").SetStringValue(u"(None)");
  EXPECT_EQ(Form.Prop(u"ShortCut").GetStringValue(), u"(None)");
  EXPECT_EQ(Form.Root.FShortCut, TShortCut(0));
  EXPECT_EQ(Form.Choices(u"ModalResult").size(), 15u);
  EXPECT_TRUE(Form.Choices(u"Int").empty());
}

TEST_F(ValuesListTest, ValuesList_VariantTypeItemOffersTheThirteenTypeNames) {
  // The variant property has no choices itself; its nested item Type has them.
  EXPECT_EQ(Form.Choices(u"Value.Type"),
            (Texts{u"Unassigned", u"Null", u"Smallint", u"Integer", u"Single", u"Double", u"Currency", u"Date",
                   u"OleStr", u"Boolean", u"Unknown", u"Byte", u"String"}));
}

TEST_F(ValuesListTest, ValuesList_EnumerationsOfferEveryNameFromMinToMax) {
  EXPECT_EQ(Form.Choices(u"Align"), (Texts{u"alNone", u"alTop", u"alBottom", u"alLeft", u"alRight", u"alClient"}));
  EXPECT_EQ(Form.Choices(u"Visible"), (Texts{u"False", u"True"}));
  // An element of a set is offered as a Boolean: in the set or not.
  EXPECT_EQ(Form.Choices(u"Sides.sdTop"), (Texts{u"False", u"True"}));
}

TEST_F(ValuesListTest, ValuesList_ClassKindOffersNamedCompatibleComponentsOfTheRootInOrder) {
  // Skipped: label "Caption1" (no panel), the unnamed panel, "Inner" (owned by "Second"), the root.
  EXPECT_EQ(Form.Choices(u"Panel"), (Texts{u"First", u"Second", u"Third"}));
}

TEST_F(ValuesListTest, ValuesList_InterfaceKindOffersNamedComponentsThatGiveTheInterface) {
  // The second greeter has no name and could not be referred to by text, so it is skipped.
  EXPECT_EQ(Form.Choices(u"Greeter"), Texts{u"Hello"});
}

TEST_F(ValuesListTest, ValuesList_ClassAndInterfaceKindsWithoutRootOfferNothing) {
  for (StringView name : {u"Panel", u"Greeter"}) {
    // Built directly, with null in place of the root that the tree's items have. Without a root
    // there are no components to search, but the old items must still be cleared.
    auto p = TProperty::Create(&Form.List, nullptr, &Form.Root, GetPropInfo(&Form.Root, name), nullptr);
    TStringList values;
    values.Add(u"stale");
    p->ValuesList(&values);
    EXPECT_EQ(values.Count(), 0) << ToUtf8(name);
  }
}

TEST_F(ValuesListTest, ValuesList_CustomPropertyFollowsItsRegisteredType) {
  const auto get = [](TObject*, TProperty*) { return String(); };
  const auto set = [](TObject*, TProperty*, const String&) {};
  // The record is a local passed straight to Create, so the registry is not involved. It is
  // declared before the property that refers to it, and so outlives it.
  proplist::TCustomPropData modal(TChoicesHost::StaticClass(), ShortString(u"Result"), TypeInfo<TModalResult>(), false,
                                  get, set);
  // With no published property information, the type can come only from the record.
  auto p = TProperty::Create(&Form.List, &Form.Root, &Form.Root, nullptr, &modal);
  TStringList values;
  p->ValuesList(&values);
  EXPECT_EQ(values.Count(), 15);
}

class ValuesListAgreementTest : public ValuesListTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(ValuesListAgreementTest, ValuesList_EveryChoiceIsAcceptedAndReadsBackTheSame) {
  TProperty& p = Form.Prop(GetParam());
  const Texts choices = Form.Choices(GetParam());
  ASSERT_FALSE(choices.empty());
  for (const String& choice : choices) {
    // Writing a choice must be accepted and reading must give the identical text, so what a user
    // picks from the list is also what is shown afterwards.
    EXPECT_NO_THROW(p.SetStringValue(choice)) << ToUtf8(choice);
    EXPECT_EQ(p.GetStringValue(), choice);
  }
}

INSTANTIATE_TEST_SUITE_P(TypesWithChoices, ValuesListAgreementTest,
                         ::testing::Values(u"Color", u"Cursor", u"ShortCut", u"ModalResult", u"Align", u"Visible",
                                           u"Sides.sdTop", u"Panel"),
                         [](const auto& info) {
                           // Test names may not contain a dot, so "Sides.sdTop" becomes
                           // "Sides_sdTop".
                           std::string name = ToUtf8(info.param);
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

} // namespace choicestest
