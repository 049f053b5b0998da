/*
 * Publishes a form with a wide range of properties, two event handlers and three component fields,
 * along with the TSpan and TLimits types. Writes to a limit's Clamp pass through a setter that can
 * refuse them by throwing. The widget classes reach the class registry only through
 * RegisterFormClasses, whose list does not include the form itself.
 */
#include "form_fixture.h"

#include "platform/objects/class_registry.h"

namespace fuzzform {

using namespace platform;

// Takes the whole span at once, so both ends are judged together. Equal ends pass: 3 to 3 is
// stored, 5 to 3 throws.
void TLimits::SetClamp(const TSpan& value) {
  // Tested before the assignment, so a refused span leaves FClamp as it was.
  if (value.Low > value.High) throw platform::Exception(u"The clamp's low end lies above its high end");
  FClamp = value;
}

// SetClamp compares Low and High alone; Steps and Shade are stored as given. Range is published by
// its member, so writing it does not run that check.
PLATFORM_PUBLISH(TSpan,
  .Property<&TSpan::Low>(u"Low")
  .Property<&TSpan::High>(u"High")
  .Property<&TSpan::Steps>(u"Steps")
  .Property<&TSpan::Shade>(u"Shade"))

PLATFORM_PUBLISH(TLimits,
  .Property<&TLimits::Range>(u"Range")
  .Property<&TLimits::GetClamp, &TLimits::SetClamp>(u"Clamp"))

PLATFORM_PUBLISH(TFuzzForm,
  .Property<&TFuzzForm::FCaption>(u"Caption")
  .Property<&TFuzzForm::FHint>(u"Hint")
  .Property<&TFuzzForm::FAnsi>(u"Ansi")
  .Property<&TFuzzForm::FWide>(u"Wide")
  .Property<&TFuzzForm::FTiny>(u"Tiny")
  .Property<&TFuzzForm::FSmall>(u"Small")
  .Property<&TFuzzForm::FShort>(u"Short")
  .Property<&TFuzzForm::FWord>(u"Word")
  .Property<&TFuzzForm::FInt>(u"Int")
  .Property<&TFuzzForm::FCardinal>(u"Cardinal")
  .Property<&TFuzzForm::FBig>(u"Big")
  .Property<&TFuzzForm::FLetter>(u"Letter")
  .Property<&TFuzzForm::FWideLetter>(u"WideLetter")
  .Property<&TFuzzForm::FSingle>(u"Single")
  .Property<&TFuzzForm::FRatio>(u"Ratio")
  .Property<&TFuzzForm::FExtended>(u"Extended")
  .Property<&TFuzzForm::FWhen>(u"When")
  .Property<&TFuzzForm::FDay>(u"Day")
  .Property<&TFuzzForm::FClock>(u"Clock")
  .Property<&TFuzzForm::FEnabled>(u"Enabled")
  .Property<&TFuzzForm::FShade>(u"Shade")
  .Property<&TFuzzForm::FOptions>(u"Options")
  .Property<&TFuzzForm::FSize>(u"Size")
  .Property<&TFuzzForm::FLimits>(u"Limits")
  .Property<&TFuzzForm::FFocus>(u"Focus")
  .Property<&TFuzzForm::FDefault>(u"Default")
  .Property<&TFuzzForm::FTagValue>(u"TagValue")
  .Property<&TFuzzForm::FBackground>(u"Background")
  .Property<&TFuzzForm::FPointer>(u"Pointer")
  .Property<&TFuzzForm::FResult>(u"Result")
  .Property<&TFuzzForm::FKey>(u"Key")
  .Property<&TFuzzForm::FOnActivate>(u"OnActivate")
  .Property<&TFuzzForm::FOnCloseQuery>(u"OnCloseQuery")
  .Property<&TFuzzForm::FNumbers>(u"Numbers")
  .Property<&TFuzzForm::FWords>(u"Words")
  .Property<&TFuzzForm::FWeights>(u"Weights")
  .Property<&TFuzzForm::FGrid>(u"Grid")
  .Property<&TFuzzForm::FShades>(u"Shades")
  .Method<&TFuzzForm::Clicked>(u"Clicked")
  .Method<&TFuzzForm::Query>(u"Query")
  .Field<&TFuzzForm::wgtOther>(u"wgtOther")
  .Field<&TFuzzForm::wgtFirst>(u"wgtFirst")
  .Field<&TFuzzForm::wgtSecond>(u"wgtSecond"))

void RegisterFormClasses() {
  // A local static is initialised once, even with several threads calling, so repeated calls
  // register nothing more. If registration throws, the next call tries again.
  static const bool registered = [] {
    RegisterClasses({TWidget::StaticClass(), TOtherWidget::StaticClass(), TFaultyWidget::StaticClass()});
    return true;
  }();
  (void)registered;
}

} // namespace fuzzform
