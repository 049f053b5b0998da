#pragma once
// The demonstration window: type the name or dotted path of one of the window's own published
// properties and press Find.

#include "PropIntf/property_interface.h"
#include "platform/ui/combo_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"

namespace demo {

class TfrmMain : public platform::ui::TForm {
  PLATFORM_CLASS(TfrmMain, platform::ui::TForm)
public:
  using TForm::TForm;

  // Filled from the form description.
  propintf::TPropertyInterface* cmpPropertyInterface = nullptr;
  platform::ui::TLabel* lblPropertyName = nullptr;
  platform::ui::TEdit* edtName = nullptr;
  platform::ui::TButton* btnFind = nullptr;
  platform::ui::TLabel* lblValue = nullptr;
  platform::ui::TButton* btnValue = nullptr;
  platform::ui::TComboEdit* cmbValue = nullptr;

  // Looks up the name in edtName. A found property fills the value box with its choices and
  // its current value as text; a missing one empties the value box and is reported. The value
  // controls are enabled exactly when a property was found. A form without one of the
  // components Find and Set use reports the first missing one and finds nothing. Raises what
  // filling the box raises.
  void btnFindClick(platform::TObject* Sender);
  // Writes the value box's text to the found property; does nothing before a Find has found
  // one. Any failure shows "Invalid property value" and changes nothing else.
  void btnValueClick(platform::TObject* Sender);

  // The name of the first component Find and Set use that the form lacks (its description
  // made none of that name), or empty.
  platform::String MissingComponent() const;

  // The property the last Find found, or null.
  proplist::TProperty* FoundProperty() const noexcept { return P; }

protected:
  platform::StringView FormDescription() const override;

private:
  proplist::TProperty* P = nullptr;
};

// The one main window, made by the application object.
extern TfrmMain* frmMain;

} // namespace demo
