#pragma once
// The every-kind host with a value other than the default in each property, and the texts of
// all its properties, for the JSON tests.

#include <map>
#include <memory>

#include "support/kinds_host.h"

namespace jsontest {

// Every property's text by its full name, but for sub-objects that are no component, whose
// text is an object number that differs from host to host.
inline std::map<platform::String, platform::String> Texts(const texttest::TTextWorld& world) {
  std::map<platform::String, platform::String> out;
  for (proplist::TProperty* p : texttest::AllProperties(*world.List)) {
    const bool subObject = p->TypeKind() == platform::tkClass &&
                           !p->PropType()->Data.ClassType->InheritsFrom(platform::TComponent::StaticClass());
    if (!subObject) out[p->FullName().str()] = p->GetStringValue();
  }
  return out;
}

// A host whose values all differ from a new one's, 64-bit extremes and awkward floats included.
inline std::unique_ptr<texttest::TTextWorld> ChangedWorld() {
  auto world = std::make_unique<texttest::TTextWorld>();
  texttest::TTextHost& h = *world->Host;
  h.FTiny = -128;
  h.FByte = 255;
  h.FSmall = -32768;
  h.FWord = 65535;
  h.FInt = -2147483647 - 1;
  h.FCardinal = 4294967295u;
  h.FBig = INT64_MIN;
  h.FColor = platform::TColor(0x00FF0000);
  h.FCursor = platform::TCursor{-21};
  h.FDouble = 0.1;
  h.FSingle = 1.1f;
  h.FExtended = 1.0L / 3;
  h.FStamp = platform::TDateTime{45000.25};
  h.FDay = platform::TDate{45000};
  h.FClock = platform::TTime{0.75};
  h.FWide = u'\u00E9';
  h.FAnsi = 'z';
  h.FFlag = true;
  h.FAlign = texttest::alClient;
  h.FBorderIcons = {};
  h.FCaption = u"quote \" slash / back \\ tab\t \u4E2D";
  h.FShort = u"x";
  h.FValue = platform::Variant::FromText(u"text");
  h.FPaddingObject.FLeft = -2.5e-300;
  h.FPaddingObject.FSide = texttest::alBottom;
  h.FPaddingObject.FEdges = {texttest::biSystemMenu, texttest::biMaximize};
  h.FLink = world->Counter1;
  world->At(u"OnClick").SetStringValue(u"Clicked");
  return world;
}

} // namespace jsontest
