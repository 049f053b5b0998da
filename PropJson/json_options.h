#pragma once
// The choices WriteJson and ReadJson share.

namespace platform {
class TComponent;
}

namespace propjson {

struct TJsonOptions {
  // WriteJson: only the stored values that differ from their declared defaults, as a form
  // description holds them; otherwise every value.
  bool ChangedOnly = false;
  // ReadJson: a key that names no property is skipped; otherwise it is refused.
  bool SkipUnknownKeys = false;
  // Where component and method names are looked up and written from; null: the object itself
  // when it is a component, else no name resolves.
  platform::TComponent* Root = nullptr;
};

} // namespace propjson
