// std::string as a value type: UTF-8 text whose property text is the same text, read and
// written through the tree and the form description as every other string.
#include <gtest/gtest.h>

#include <string>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace utf8 {

struct Label {
  // The bytes are the UTF-8 form of Grüße. The literal is split before the last letter because a
  // hex escape takes every hex digit that follows, and e is one.
  std::string Text =
      "Gr\xC3\xBC\xC3\x9F"
      "e";
};

class TCaptioned : public platform::TComponent {
  PLATFORM_CLASS(TCaptioned, platform::TComponent)
public:
  using TComponent::TComponent;
  // Label is reached through its field, this title through a getter and setter pair, so the two
  // classes cover both ways to publish a std::string.
  const std::string& GetTitle() const { return FTitle; }
  void SetTitle(const std::string& value) { FTitle = value; }
  std::string FTitle;
};

PLATFORM_PUBLISH(Label, .Property<&Label::Text>(u"Text"))
PLATFORM_PUBLISH(TCaptioned, .Property<&TCaptioned::GetTitle, &TCaptioned::SetTitle>(u"Title"))

} // namespace utf8

namespace {

using namespace platform;
using namespace proplist;

TEST(StdString, TypeInfo_IsALongStringOfItsOwn) {
  const PTypeInfo info = TypeInfo<std::string>();
  EXPECT_EQ(info->Kind, tkLString);
  EXPECT_EQ(info->Name, u"UTF8String");
  EXPECT_NE(info, TypeInfo<AnsiString>());
}

TEST(StdString, Text_IsTheStringAsUtf16BothWays) {
  utf8::Label label;
  const auto instance = InstanceOf(label);
  TPropertyList list(nullptr);
  list.SetInstance(instance.get());
  TProperty* text = list.FindProperty(u"Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->TypeName(), u"UTF8String");
  EXPECT_EQ(text->GetAsString(), u"Grüße");
  text->SetAsString(u"naïve \U0001F600");
  // Lengths differ between the two encodings: the emoji is two UTF-16 units but four UTF-8 bytes,
  // and ï is one unit but two bytes.
  EXPECT_EQ(label.Text, "na\xC3\xAFve \xF0\x9F\x98\x80");
  EXPECT_EQ(GetStrProp(instance.get(), text->PropInfo()), u"naïve \U0001F600");
  text->SetAsString(u"");
  EXPECT_EQ(label.Text, "");
}

TEST(StdString, FormDescription_WritesAndReadsItAsAString) {
  utf8::TCaptioned source(nullptr);
  source.SetName(u"cap");
  // The accented letter and the quote marks have to survive being written into the description and
  // parsed out of it again.
  source.SetTitle("caf\xC3\xA9 'quoted'");
  const String text = WriteForm(source);
  EXPECT_NE(text.find(u"Title = "), String::npos) << ToUtf8(text);
  utf8::TCaptioned copy(nullptr);
  ReadForm(copy, text);
  EXPECT_EQ(copy.GetTitle(), source.GetTitle());
  // Writing the copy must repeat the whole text, not just the title, so the name read into the
  // unnamed copy counts as well.
  EXPECT_EQ(WriteForm(copy), text);
}

} // namespace
