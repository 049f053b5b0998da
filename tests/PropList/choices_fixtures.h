#pragma once
// Small published classes for the value choice tests: a root component with a property of
// every kind, component classes for class- and interface-kind properties, and a property
// tree built over the root. The interface and event types are those of fixtures.h.

#include <memory>
#include <vector>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/fixtures.h"
#include "support/tree_access.h"

namespace choicestest {

using fixtures::IGreeter;
using fixtures::TNotifyEvent;

PLATFORM_DEFINE_ENUM(TAlign, uint8_t, alNone, alTop, alBottom, alLeft, alRight, alClient)
PLATFORM_DEFINE_ENUM(TSide, uint8_t, sdLeft, sdTop, sdRight)
PLATFORM_SET(TSides, TSide)

// A component that class-kind properties of type TPanel accept.
class TPanel : public platform::TComponent {
  PLATFORM_CLASS(TPanel, platform::TComponent)
public:
  using TComponent::TComponent;
};

// A TPanel descendant, also accepted.
class TToolPanel : public TPanel {
  PLATFORM_CLASS(TToolPanel, TPanel)
public:
  using TPanel::TPanel;
};

// A component that is no panel.
class TLabel : public platform::TComponent {
  PLATFORM_CLASS(TLabel, platform::TComponent)
public:
  using TComponent::TComponent;
};

// A component that gives IGreeter.
class TGreeter : public platform::TComponent, public IGreeter {
  PLATFORM_CLASS(TGreeter, platform::TComponent)
public:
  using TComponent::TComponent;
  platform::String Greet() override { return u"hello"; }
};

// The root and instance of the tests, with one published property per case.
class TChoicesHost : public platform::TComponent {
  PLATFORM_CLASS(TChoicesHost, platform::TComponent)
public:
  using TComponent::TComponent;

  platform::TColor FColor{};
  platform::TCursor FCursor{};
  platform::TShortCut FShortCut{};
  platform::TModalResult FModalResult{};
  int32_t FInt = 0;
  uint8_t FByte = 0;
  int64_t FBig = 0;
  double FFloat = 0;
  platform::String FCaption;
  char16_t FWide = 0;
  bool FVisible = false;
  TAlign FAlign = alNone;
  TSides FSides;
  platform::Variant FValue;
  TNotifyEvent FOnClick;
  TPanel* FPanel = nullptr;
  platform::TIntfPtr<IGreeter> FGreeter;
};

// A root that owns, in this order: panel "First", label "Caption1", an unnamed panel,
// tool panel "Second" (which owns panel "Inner"), greeter "Hello", an unnamed greeter,
// panel "Third". Its property tree is built over itself.
struct TChoicesForm {
  TChoicesForm();

  TChoicesHost Root{nullptr};
  proplist::TPropertyList List{nullptr};

  // The property at a name or dotted path; raises when the tree has none (see PropertyAt).
  proplist::TProperty& Prop(platform::StringView APath) const { return fixtures::PropertyAt(List, APath); }
  // The choices of the property at APath.
  std::vector<platform::String> Choices(platform::StringView APath) const;
};

} // namespace choicestest
