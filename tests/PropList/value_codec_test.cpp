// A value type of the program's own, added with one value-codec entry: the property text, the
// choices, the variant and the form description all follow that entry, and nothing else
// changes. docs/architecture.md walks through this example.
#include <gtest/gtest.h>

#include <memory>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/subrange_types.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"
#include "platform/values/variant_conversions.h"
#include "support/string_printer.h"
#include "support/tree_access.h"

namespace codectest {

// A share from 0 to 100, shown and written as "42%".
PLATFORM_SUBRANGE(TShare, uint8_t, 0, 100)
// A type whose entry the registry refuses to take twice.
PLATFORM_SUBRANGE(TSpare, uint8_t, 0, 9)

class TShareHost : public platform::TComponent {
  PLATFORM_CLASS(TShareHost, platform::TComponent)
public:
  using TComponent::TComponent;
  TShare FShare{50};
  int32_t FPlain = 50;
};

PLATFORM_PUBLISH(TShareHost,
  .Property<&TShareHost::FShare>(u"Share")
  .Property<&TShareHost::FPlain>(u"Plain"))

namespace {

using namespace platform;

String ShareText(int32_t v) { return IntToStr(v) + u"%"; }

// "42%" or "42"; the bounds are checked by the write.
int32_t ShareOf(StringView text) {
  if (!text.empty() && text.back() == u'%') text.remove_suffix(1);
  return StrToInt(text);
}

// The entry: every operation reaches the value through the site it is given.
const TValueCodec ShareCodec{
    .Text = [](const TValueSite& s) { return ShareText(s.Reachable() ? GetOrdProp(s.Instance, s.Prop) : 0); },
    .SetText = [](const TValueSite& s, StringView text) { SetOrdProp(s.Instance, s.Prop, ShareOf(text)); },
    .AddChoices =
        [](const TValueSite&, TStrings& values) {
          for (int32_t v = 0; v <= 100; v += 25) values.Add(ShareText(v));
        },
    .WriteLiteral =
        [](const TValueSite& s, String& out) {
          out = QuotedLiteral(ShareText(GetOrdProp(s.Instance, s.Prop)));
          return true;
        },
    .ReadLiteral =
        [](const TValueSite& s, const TFormLiteral& literal) {
          if (literal.Kind != TFormLiteral::lkText) throw ELiteralExpected(u"a share such as \"42%\"");
          SetOrdProp(s.Instance, s.Prop, ShareOf(literal.Text));
        },
    .ToVariant = [](const TValueSite& s, bool) { return Variant::FromText(ShareText(GetOrdProp(s.Instance, s.Prop))); },
};

class ValueCodecs : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static const bool registered = [] {
      RegisterValueCodec(TypeInfo<TShare>(), ShareCodec);
      RegisterClass(TShareHost::StaticClass());
      return true;
    }();
    (void)registered;
  }

  ValueCodecs() {
    List.SetRoot(&Host);
    List.SetInstance(&Host);
  }
  proplist::TProperty& At(StringView path) { return fixtures::PropertyAt(List, path); }

  TShareHost Host{nullptr};
  proplist::TPropertyList List{nullptr};
};

TEST_F(ValueCodecs, OwnEntryServesTextChoicesAndVariant) {
  EXPECT_EQ(At(u"Share").GetStringValue(), u"50%");
  At(u"Share").SetStringValue(u"75%");
  EXPECT_EQ(static_cast<int>(Host.FShare), 75);

  TStringList choices;
  At(u"Share").ValuesList(&choices);
  ASSERT_EQ(choices.Count(), 5);
  EXPECT_EQ(choices.Get(4), u"100%");

  EXPECT_EQ(VarToWStr(GetPropValue(&Host, u"Share")), u"75%");
  // The plain integer beside it keeps the built-in entry.
  EXPECT_EQ(At(u"Plain").GetStringValue(), u"50");
}

TEST_F(ValueCodecs, OwnEntryFailuresLeaveTheValue) {
  EXPECT_THROW(At(u"Share").SetStringValue(u"half"), proplist::EPropertyException);
  EXPECT_THROW(At(u"Share").SetStringValue(u"101%"), proplist::EPropertyException);
  EXPECT_EQ(static_cast<int>(Host.FShare), 50);
}

TEST_F(ValueCodecs, OwnEntryWritesAndReadsTheFormDescription) {
  Host.SetName(u"host");
  Host.FShare = TShare{30};
  const String text = WriteForm(Host);
  EXPECT_NE(text.find(u"Share = \"30%\""), String::npos);

  TShareHost copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(static_cast<int>(copy.FShare), 30);
  EXPECT_THROW(ReadForm(copy, u"object host: TShareHost\n  Share = 30\nend\n"), EFormError);
}

TEST(ValueCodecRegistry, RefusesNoTypeAndASecondEntry) {
  EXPECT_THROW(RegisterValueCodec(nullptr, ShareCodec), Exception);
  EXPECT_THROW(
      {
        RegisterValueCodec(TypeInfo<TSpare>(), ShareCodec);
        RegisterValueCodec(TypeInfo<TSpare>(), ShareCodec);
      },
      Exception);
}

} // namespace
} // namespace codectest
