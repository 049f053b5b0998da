/*
 * Publishes the model's fields as named properties and fills a form with parts whose values follow
 * from their index. BuildBenchForm hands each new part to Fill with the component before it, which
 * chains the buddies, and with one handler bound to the form.
 */
#include "component_model.h"

#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"

namespace benchmodel {

using namespace platform;

// Expects i from 0 up, since a negative i makes the remainders negative, and small enough for i *
// 2 to fit int32_t.
void TBenchPart::Fill(int32_t i, TComponent* buddy, const TMethod& handler) {
  SetTag(i);
  FLeft = i;
  FTop = i * 2;
  FWidth = 100 + i;
  FHeight = 20 + i % 7;
  FCaption = u"Part number " + IntToStr(i);
  FHint = u"A \"hint\" with \u00e9 for " + IntToStr(i);
  FScale = 1.0 / (i + 3);
  FRatio = 0.25f * static_cast<float>(i % 9);
  // The shift binds before the OR, so part 5 gets 2^40 + 5, which needs more than 32 bits.
  FBig = int64_t{1} << 40 | i;
  FKind = static_cast<TBenchKind>(i % 3);
  FKinds = TBenchKinds::FromBits(static_cast<uint32_t>(i % 8));
  FVisible = i % 2 == 0;
  FColor = TColor(0x102030 + i);
  FCursor = TCursor(-(i % 22));
  FLetter = static_cast<char16_t>(u'A' + i % 26);
  FBuddy = buddy;
  FOnClick = TBenchEvent(handler);
  // The published Margins reaches these through FMargins; adding 1 keeps both off their declared
  // default of 0.
  FOwnMargins.FLeft = i % 5 + 1;
  FOwnMargins.FTop = i % 3 + 1;
}

PLATFORM_PUBLISH(TBenchMargins,
  .Property<&TBenchMargins::FLeft>(u"Left").Default(0)
  .Property<&TBenchMargins::FTop>(u"Top").Default(0))
PLATFORM_PUBLISH(TBenchPart,
  .Property<&TBenchPart::FLeft>(u"Left").Default(0)
  .Property<&TBenchPart::FTop>(u"Top").Default(0)
  .Property<&TBenchPart::FWidth>(u"Width").Default(0)
  .Property<&TBenchPart::FHeight>(u"Height").Default(0)
  .Property<&TBenchPart::FCaption>(u"Caption")
  .Property<&TBenchPart::FHint>(u"Hint")
  .Property<&TBenchPart::FScale>(u"Scale")
  .Property<&TBenchPart::FRatio>(u"Ratio")
  .Property<&TBenchPart::FBig>(u"Big")
  .Property<&TBenchPart::FKind>(u"Kind")
  .Property<&TBenchPart::FKinds>(u"Kinds")
  .Property<&TBenchPart::FVisible>(u"Visible")
  .Property<&TBenchPart::FColor>(u"Color")
  .Property<&TBenchPart::FCursor>(u"Cursor")
  .Property<&TBenchPart::FLetter>(u"Letter")
  .Property<&TBenchPart::FBuddy>(u"Buddy")
  .Property<&TBenchPart::FOnClick>(u"OnClick")
  .Property<&TBenchPart::FMargins>(u"Margins"))
PLATFORM_PUBLISH(TBenchForm, .Method<&TBenchForm::Clicked>(u"Clicked"))

void BuildBenchForm(TBenchForm& form, int64_t count) {
  // The check lets a second form be built without registering the class again.
  if (!FindClass(u"TBenchPart")) RegisterClass(TBenchPart::StaticClass());
  form.SetName(u"frmBench");
  const TMethod handler{form.MethodAddress(u"Clicked"), &form};
  TComponent* previous = &form;
  for (int64_t i = 0; i < count; ++i) {
    auto* part = NewComponent<TBenchPart>(&form);
    part->SetName(u"prt" + IntToStr(i));
    part->Fill(static_cast<int32_t>(i), previous, handler);
    previous = part;
  }
}

} // namespace benchmodel
