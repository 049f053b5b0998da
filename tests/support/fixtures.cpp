/*
 * Wires up the sample objects and registers the names under which their members are published.
 * Look-ups see the names in the registration blocks, not those of the C++ fields.
 */
#include "support/fixtures.h"

namespace fixtures {

TLinkPair::TLinkPair(platform::TComponent* AOwner) : TComponent(AOwner) {
  // Following Partner goes round from First to Second to First without end. The pointers refer to
  // members of this pair, so they hold only while it stays in place.
  FFirstLink.FPartner = &FSecondLink;
  FSecondLink.FPartner = &FFirstLink;
  // Different weights tell the two links apart.
  FFirstLink.FWeight = 1;
  FSecondLink.FWeight = 2;
}

TSampleForm::TSampleForm(platform::TComponent* AOwner) : TComponent(AOwner) {
  FGreeter = platform::TIntfPtr<IGreeter>(new TGreeter);
}

SampleTree::SampleTree() {
  // Form is declared before List, so it exists before the list is pointed at it and is destroyed
  // after the list.
  List.SetRoot(&Form);
  List.SetInstance(&Form);
}

// In the blocks from here on, a Default repeats the initial value of its field (FSize 10, FWidth
// 640, FVisible true as 1), so the two have to change together. LeftMargin and TopMargin share one
// getter and setter; their indices 0 and 1 select FMargins[0] and FMargins[1], which start as 1
// and 2. Button is registered on the form both as a property and as a field.
PLATFORM_PUBLISH(TCounter, .Implements<ICounter>())

PLATFORM_PUBLISH(TGreeter, .Implements<IGreeter>())

PLATFORM_PUBLISH(TFont,
  .Property<&TFont::FColor>(u"Color")
  .Property<&TFont::FName>(u"Name")
  .Property<&TFont::FSize>(u"Size").Default(10)
  .Property<&TFont::FStyle>(u"Style"))

PLATFORM_PUBLISH(TButton,
  .Property<&TButton::FCaption>(u"Caption")
  .Property<&TButton::FOnClick>(u"OnClick")
  .Method<&TButton::Click>(u"Click"))

PLATFORM_PUBLISH(TLink,
  .Property<&TLink::FPartner>(u"Partner")
  .Property<&TLink::FWeight>(u"Weight"))

PLATFORM_PUBLISH(TLinkPair,
  .Property<&TLinkPair::FFirst>(u"First")
  .Property<&TLinkPair::FSecond>(u"Second"))

PLATFORM_PUBLISH(TSampleForm,
  .Property<&TSampleForm::FBorderIcons>(u"BorderIcons")
  .Property<&TSampleForm::FAlignment>(u"Alignment")
  .Property<&TSampleForm::FVisible>(u"Visible").Default(1)
  .Property<&TSampleForm::GetCaption, &TSampleForm::SetCaption>(u"Caption")
  .Property<&TSampleForm::FHint>(u"Hint").Stored(false)
  .Property<&TSampleForm::FAnsiText>(u"AnsiText")
  .Property<&TSampleForm::FWideText>(u"WideText")
  .Property<&TSampleForm::FBig>(u"Big")
  .Property<&TSampleForm::FSmall>(u"Small")
  .Property<&TSampleForm::FWidth>(u"Width").Default(640)
  .Property<&TSampleForm::GetHeight, &TSampleForm::SetHeight>(u"Height")
  .Indexed<&TSampleForm::GetMargin, &TSampleForm::SetMargin>(u"LeftMargin", 0)
  .Indexed<&TSampleForm::GetMargin, &TSampleForm::SetMargin>(u"TopMargin", 1)
  .Property<&TSampleForm::FLetter>(u"Letter")
  .Property<&TSampleForm::FWideLetter>(u"WideLetter")
  .Property<&TSampleForm::FRatio>(u"Ratio")
  .Property<&TSampleForm::FScale>(u"Scale")
  .Property<&TSampleForm::FExtended>(u"Extended")
  .Property<&TSampleForm::FCreated>(u"Created")
  .Property<&TSampleForm::FDay>(u"Day")
  .Property<&TSampleForm::FAlarm>(u"Alarm")
  .Property<&TSampleForm::FColor>(u"Color")
  .Property<&TSampleForm::FCursor>(u"Cursor")
  .Property<&TSampleForm::FModalResult>(u"ModalResult")
  .Property<&TSampleForm::FShortCut>(u"ShortCut")
  .Property<&TSampleForm::FData>(u"Data")
  .Property<&TSampleForm::FGreeter>(u"Greeter")
  .Property<&TSampleForm::FFont>(u"Font")
  .Property<&TSampleForm::FTitleFont>(u"TitleFont")
  .Property<&TSampleForm::FExtra>(u"Extra")
  .Property<&TSampleForm::FButton>(u"Button")
  .Property<&TSampleForm::FOnIdle>(u"OnIdle")
  .Property<&TSampleForm::FOnClick>(u"OnClick")
  .Property<&TSampleForm::FOnCloseQuery>(u"OnCloseQuery")
  .Property<&TSampleForm::FOnMeasure>(u"OnMeasure")
  .Method<&TSampleForm::Clicked>(u"Clicked")
  .Method<&TSampleForm::CloseQuery>(u"CloseQuery")
  .Field<&TSampleForm::FButton>(u"Button"))

} // namespace fixtures
