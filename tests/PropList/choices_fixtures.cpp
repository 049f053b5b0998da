#include "PropList/choices_fixtures.h"

#include "platform/strings.h"

namespace choicestest {

using namespace platform;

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

namespace {

template <class C>
C* Own(TComponent* AOwner, const String& AName) {
  auto* component = new C(AOwner);
  if (!AName.empty()) component->SetName(AName);
  return component;
}

} // namespace

TChoicesForm::TChoicesForm() {
  Root.SetName(u"Form1");
  Own<TPanel>(&Root, u"First");
  Own<TLabel>(&Root, u"Caption1");
  Own<TPanel>(&Root, u"");
  auto* second = Own<TToolPanel>(&Root, u"Second");
  Own<TPanel>(second, u"Inner");
  Own<TGreeter>(&Root, u"Hello");
  Own<TGreeter>(&Root, u"");
  Own<TPanel>(&Root, u"Third");
  List.SetRoot(&Root);
  List.SetInstance(&Root);
}

proplist::TProperty& TChoicesForm::Prop(StringView APath) const {
  proplist::TProperty* p = List.FindProperty(APath);
  if (!p) throw Exception(u"no property " + String(APath));
  return *p;
}

std::vector<String> TChoicesForm::Choices(StringView APath) const {
  TStringList values;
  Prop(APath).ValuesList(&values);
  return values.ToVector();
}

} // namespace choicestest
