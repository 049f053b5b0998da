// The inspector's JSON documents when the JSON layer is not built: every use says so.
#include "Inspector/form_document.h"

#include "platform/text/exception.h"

namespace inspector {

namespace {

[[noreturn]] void Unavailable() {
  throw platform::Exception(
      u"This inspector was built without the JSON layer (PropJson/), so it cannot read or "
      u"write JSON");
}

} // namespace

std::unique_ptr<platform::ui::TForm> MakeFormFromJson(const std::string&) { Unavailable(); }

std::string FormJson(platform::ui::TForm&) { Unavailable(); }

} // namespace inspector
