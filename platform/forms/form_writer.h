#pragma once
// The form-description writer: renders a root component, with the components it owns, as the
// text that ReadForm reads back. The format is described in docs/form_descriptions.md.

#include <span>

#include "platform/objects/component.h"
#include "platform/text/exception.h"

namespace platform {

// A property whose value cannot be written as form-description text. The message begins with
// "Property " and the dotted path.
class EFormWriteError : public Exception {
public:
  EFormWriteError(String APath, StringView ADetail);
  // The dotted path of the property: the name of the component whose block holds it, then the
  // property names ("frmMain.FormFactor.Width", "btnFind.OnClick").
  const String& Path() const noexcept { return FPath; }

private:
  String FPath;
};

// The form description of ARoot: its object block with its stored properties, then one nested
// block per component it owns, in component order. Raises EFormWriteError for a value that has
// no text (a reference to a component outside ARoot's ownership, an event handler that is no
// published method of ARoot, a NaN, an interface) and for a component whose name or class
// cannot be read back; nothing is returned then.
String WriteForm(TComponent& ARoot);

// Where the statements of one instance stand in a description.
struct TWriteScope {
  // The dotted path from the block's component to the instance ("FormFactor."), or empty.
  StringView Prefix;
  // The block's nesting: each statement is indented by two blanks per level.
  int32_t Level = 0;
  // The name that starts the dotted paths that errors name (the block's component), or empty.
  StringView PathName;
  // The objects being expanded around the instance; a sub-object among them is not written
  // again, as the property tree cuts it.
  std::span<const TObject* const> Enclosing;
  // The component whose block holds the instance, and the properties from it down to the
  // instance (sub-objects and records held by value). With a block, the statements are those
  // of the block's description: compared with a new component of its class, as WriteForm does.
  TComponent* Block = nullptr;
  std::span<const PPropInfo> Path = {};
};

// The property statements of AInstance, one per line, as AScope places them; references and
// events are named as in ARoot's description. Raises as WriteForm does.
String WriteProperties(TObject& AInstance, TComponent& ARoot, const TWriteScope& AScope = {});

} // namespace platform
