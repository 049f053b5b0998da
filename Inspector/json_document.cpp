// The inspector's JSON documents, through the JSON layer (PropJson/).
#include "Inspector/form_document.h"

#include "Main/main_form.h"
#include "PropJson/json_reader.h"
#include "PropJson/json_writer.h"

namespace inspector {

std::unique_ptr<platform::ui::TForm> MakeFormFromJson(const std::string& AJson) {
  // The document's class only picks the starting form, which is made from a text description; the
  // document's values are then laid over it.
  const platform::String className = platform::FromUtf8(propjson::JsonClassName(AJson));
  std::unique_ptr<platform::ui::TForm> form =
      platform::SameText(className, demo::TfrmMain::StaticClass()->ClassName().view())
          ? MakeForm(DemoDescription())
          : MakeForm(u"object Form1: TForm\nend\n");
  // If this raises, the unique_ptr destroys the partly filled form.
  propjson::ReadJson(*form, AJson);
  return form;
}

std::string FormJson(platform::ui::TForm& AForm) { return propjson::WriteJson(AForm, {.ChangedOnly = true}); }

} // namespace inspector
