/*
 * Publishes the component classes of the value choice tests and builds their sample form: the
 * owned components are created first, then the property tree over the root.
 */
#include "PropList/choices_fixtures.h"

#include "platform/objects/strings.h"

namespace choicestest {

using namespace platform;
using fixtures::OwnNamed;

// The published names, and not the field names, are what paths such as "Value.Type" begin with.
PLATFORM_PUBLISH(TPanel)
PLATFORM_PUBLISH(TToolPanel)
PLATFORM_PUBLISH(TLabel)
PLATFORM_PUBLISH(TGreeter, .Implements<IGreeter>())
PLATFORM_PUBLISH(TChoicesHost,
  .Property<&TChoicesHost::FColor>(u"Color")
  .Property<&TChoicesHost::FCursor>(u"Cursor")
  .Property<&TChoicesHost::FShortCut>(u"ShortCut")
  .Property<&TChoicesHost::FModalResult>(u"ModalResult")
  .Property<&TChoicesHost::FInt>(u"Int")
  .Property<&TChoicesHost::FByte>(u"Byte")
  .Property<&TChoicesHost::FBig>(u"Big")
  .Property<&TChoicesHost::FFloat>(u"Float")
  .Property<&TChoicesHost::FCaption>(u"Caption")
  .Property<&TChoicesHost::FWide>(u"Wide")
  .Property<&TChoicesHost::FVisible>(u"Visible")
  .Property<&TChoicesHost::FAlign>(u"Align")
  .Property<&TChoicesHost::FSides>(u"Sides")
  .Property<&TChoicesHost::FValue>(u"Value")
  .Property<&TChoicesHost::FOnClick>(u"OnClick")
  .Property<&TChoicesHost::FPanel>(u"Panel")
  .Property<&TChoicesHost::FGreeter>(u"Greeter"))

TChoicesForm::TChoicesForm() {
  Root.SetName(u"Form1");
  OwnNamed<TPanel>(&Root, u"First");
  OwnNamed<TLabel>(&Root, u"Caption1");
  OwnNamed<TPanel>(&Root, u"");
  auto* second = OwnNamed<TToolPanel>(&Root, u"Second");
  // Owned by Second and not by the root, so a search of the root's own components doesn't meet it.
  OwnNamed<TPanel>(second, u"Inner");
  OwnNamed<TGreeter>(&Root, u"Hello");
  OwnNamed<TGreeter>(&Root, u"");
  OwnNamed<TPanel>(&Root, u"Third");
  List.SetRoot(&Root);
  List.SetInstance(&Root);
}

std::vector<String> TChoicesForm::Choices(StringView APath) const {
  // A new list for each call keeps the results apart, and the vector made from it can be compared
  // with == in a test.
  TStringList values;
  Prop(APath).ValuesList(&values);
  return values.ToVector();
}

} // namespace choicestest
