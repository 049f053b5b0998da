// Prints the property tree of a sample window object, a plain struct among its properties:
// every property's dotted name, type kind, type name and value, indented by its level.
#include <array>
#include <charconv>
#include <iomanip>
#include <iostream>
#include <string>

#include "PropList/property_list.h"
#include "platform/objects/declared_defaults.h"
#include "platform/rtti/registration.h"

namespace sample {

using namespace platform;

// The macro declares the enumeration itself, so it has to come before the set type built over it
// on the next line.
PLATFORM_DEFINE_ENUM(TBorderIcon, uint8_t, biSystemMenu, biMinimize, biMaximize, biHelp)
PLATFORM_SET(TBorderIcons, TBorderIcon)

PLATFORM_DEFINE_ENUM(TFontStyle, uint8_t, fsBold, fsItalic, fsUnderline)
PLATFORM_SET(TFontStyles, TFontStyle)

PLATFORM_EVENT(TNotifyEvent, void(TObject* Sender))

// A plain struct held by value, published from outside: listed in the window's tree under
// "Font" as a sub-object would be.
struct Font {
  std::string Name = "Sans";
  int32_t Size = 11;
  TFontStyles Style{fsBold};
};

// A sub-object with float edges.
class TPadding : public TPersistent {
  PLATFORM_CLASS(TPadding, TPersistent)
public:
  float FLeft = 4;
  float FTop = 4;
  float FRight = 8;
  float FBottom = 8;
};

// The sample object: a component that publishes a window's usual properties.
class TSampleWindow : public TComponent {
  PLATFORM_CLASS(TSampleWindow, TComponent)
public:
  using TComponent::TComponent;

  String GetCaption() const { return FCaption; }
  // The argument arrives by value and is moved into the field, so a caller's temporary string need
  // not be copied again.
  void SetCaption(String Value) { FCaption = std::move(Value); }
  void Clicked(TObject*) {}

  String FCaption = u"Property tree";
  int32_t FWidth = 640;
  int32_t FHeight = 480;
  bool FVisible = true;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TColor FColor{0xF0F0F0};
  TDateTime FCreated{45658.5};
  Variant FData = Variant::FromInteger(7);
  Font FFont;
  TPadding FOwnPadding;
  TPadding* FPadding = &FOwnPadding;
  TNotifyEvent FOnClick;
};

PLATFORM_PUBLISH(Font,
  .Property<&Font::Name>(u"Name")
  .Property<&Font::Size>(u"Size")
  .Property<&Font::Style>(u"Style"))

PLATFORM_PUBLISH(TPadding,
  .Property<&TPadding::FLeft>(u"Left")
  .Property<&TPadding::FTop>(u"Top")
  .Property<&TPadding::FRight>(u"Right")
  .Property<&TPadding::FBottom>(u"Bottom"))

PLATFORM_PUBLISH(TSampleWindow,
  .Property<&TSampleWindow::GetCaption, &TSampleWindow::SetCaption>(u"Caption")
  .Property<&TSampleWindow::FWidth>(u"Width").Default(640)
  .Property<&TSampleWindow::FHeight>(u"Height").Default(480)
  .Property<&TSampleWindow::FVisible>(u"Visible")
  .Property<&TSampleWindow::FBorderIcons>(u"BorderIcons")
  .Property<&TSampleWindow::FColor>(u"Color")
  .Property<&TSampleWindow::FCreated>(u"Created")
  .Property<&TSampleWindow::FData>(u"Data")
  .Property<&TSampleWindow::FFont>(u"Font")
  .Property<&TSampleWindow::FPadding>(u"Padding")
  .Property<&TSampleWindow::FOnClick>(u"OnClick")
  .Method<&TSampleWindow::Clicked>(u"Clicked"))

} // namespace sample

namespace {

using namespace platform;
using proplist::TProperty;
using proplist::TPropertyList;

// Indexed directly by a property's type kind, so the order must follow the kind values. A name too
// many fails to compile, but one too few would leave a null pointer at the end.
constexpr std::array<const char*, TypeKindCount> KindNames = {
    "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",   "tkSet",    "tkClass",
    "tkMethod",  "tkWChar",    "tkLString", "tkWString",     "tkVariant", "tkArray",    "tkRecord", "tkInterface",
    "tkInt64",   "tkDynArray", "tkUString", "tkClassRef",    "tkPointer", "tkProcedure"};

// Narrows to double first, then writes the shortest digits that read back to that same double,
// whatever the locale: 4.0 gives "4" and 20.5 gives "20.5".
std::string Number(long double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value));
  // to_chars writes no terminating NUL, so the string is built from the range up to end.
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// The value as text where the property has a text form, otherwise as a number where its
// kind is one.
std::string ValueOf(const TProperty& p) {
  const String text = p.GetAsString();
  // Empty text counts as having no text form. An empty string property therefore also reaches the
  // switch, where its kind falls to the default and prints nothing.
  if (!text.empty()) return ToUtf8(text);
  switch (p.TypeKind()) {
  case tkInteger:
  case tkChar:
  case tkWChar:
  case tkEnumeration:
  case tkSet:
    return std::to_string(p.GetAsInteger());
  case tkFloat:
    return Number(p.GetAsFloat());
  default:
    return {};
  }
}

// Prints each property before the list beneath it, so children follow their parent. The recursion
// ends only at lists with no entries, and a leaf must still return a list because the result is
// dereferenced untested.
void Print(const TPropertyList& list) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TProperty& p = *list.Properties(i);
    const std::string name = std::string(2 * static_cast<std::size_t>(p.Level()), ' ') + ToUtf8(p.FullName());
    // setw holds for one output only and is repeated per column, while left stays in force. Widths
    // are minimums: a longer name shifts its row instead of being cut.
    std::cout << std::left << std::setw(32) << name << std::setw(15) << KindNames[p.TypeKind()] << std::setw(14)
              << ToUtf8(p.TypeName()) << ValueOf(p) << '\n';
    Print(*p.Properties());
  }
}

} // namespace

int main() {
  // Each .Default above must be what a new object holds, or a form description that leaves the
  // value out reads back wrong; the check raises naming any that is not (a test would run it).
  CheckDeclaredDefaults<sample::TSampleWindow>();

  sample::TSampleWindow window(nullptr);
  window.SetName(u"Window");

  TPropertyList tree(nullptr);
  tree.SetRoot(&window);
  tree.SetInstance(&window);

  std::cout << "Property tree of " << window.ClassName() << " \"" << ToUtf8(window.Name()) << "\"\n\n";
  Print(tree);
  return 0;
}
