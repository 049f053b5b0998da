/*
 * Defines the demo window as a text description and two button handlers that work as a pair. The
 * names published at the end tie the description's blocks and OnClick entries to the members of
 * TfrmMain. Find keeps its result in P and Set writes through P, so Set has an effect only after a
 * Find that succeeded.
 */
#include "Main/main_form.h"

#include <utility>

#include "platform/rtti/registration.h"
#include "platform/ui/message_service.h"

namespace demo {

using platform::String;

TfrmMain* frmMain = nullptr;

namespace {

// Root and Instance of cmpPropertyInterface name the form itself, so the window looks up its own
// properties. Block names and OnClick values have to match the published names.
constexpr platform::StringView Description =
    uR"(object frmMain: TfrmMain
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = "Property Tree"
  ClientHeight = 104
  ClientWidth = 360
  Position = poScreenCenter
  FormFactor.Width = 320
  FormFactor.Height = 480
  FormFactor.Devices = [dkDesktop, dkiPhone, dkiPad]
  object lblPropertyName: TLabel
    Left = 16
    Top = 8
    Width = 120
    Height = 17
    Text = "Property Name"
  end
  object edtName: TEdit
    Touch.InteractiveGestures = [igLongTap, igDoubleTap]
    TabOrder = 0
    Text = "Cursor"
    Left = 16
    Top = 24
    Width = 241
    Height = 22
    KillFocusByReturn = False
  end
  object btnFind: TButton
    Left = 264
    Top = 24
    Width = 80
    Height = 22
    TabOrder = 1
    Text = "Find"
    OnClick = btnFindClick
  end
  object lblValue: TLabel
    Left = 16
    Top = 48
    Width = 120
    Height = 17
    Text = "Value"
  end
  object btnValue: TButton
    Left = 264
    Top = 64
    Width = 80
    Height = 22
    TabOrder = 2
    Text = "Set"
    OnClick = btnValueClick
  end
  object cmbValue: TComboEdit
    Touch.InteractiveGestures = [igLongTap, igDoubleTap]
    TabOrder = 3
    ItemHeight = 19
    ItemIndex = -1
    Left = 16
    Top = 64
    Width = 241
    Height = 22
    KillFocusByReturn = False
  end
  object cmpPropertyInterface: TPropertyInterface
    Root = frmMain
    Instance = frmMain
  end
end
)";

} // namespace

// The view points at a string literal and so stays valid for the whole run.
platform::StringView TfrmMain::FormDescription() const { return Description; }

platform::String TfrmMain::MissingComponent() const {
  // Checked in this order, so the first null one is reported. lblPropertyName and btnFind are left
  // out because neither handler uses them.
  const std::pair<const platform::TComponent*, const char16_t*> parts[] = {
      {cmpPropertyInterface, u"cmpPropertyInterface"},
      {edtName, u"edtName"},
      {lblValue, u"lblValue"},
      {btnValue, u"btnValue"},
      {cmbValue, u"cmbValue"}};
  for (const auto& [component, name] : parts)
    if (!component) return name;
  return {};
}

void TfrmMain::btnFindClick(platform::TObject*) {
  // Forgotten before anything can return or raise, so that Set cannot write to the property of an
  // earlier search.
  P = nullptr;
  if (const platform::String missing = MissingComponent(); !missing.empty()) {
    platform::ui::ShowMessage(u"The form has no component " + missing);
    return;
  }
  P = cmpPropertyInterface->FindProperty(edtName->Text());
  if (P) {
    P->ValuesList(cmbValue->Items());
    cmbValue->SetText(P->GetAsString());
  } else {
    cmbValue->Items()->Clear();
    cmbValue->SetText(u"");
    platform::ui::ShowMessage(u"Property " + platform::MessageExcerpt(edtName->Text()) + u" not found");
  }
  const bool found = P != nullptr;
  // Finding "Cursor" enables all three; a misspelt "Cursr" disables them, with the box already
  // emptied above.
  lblValue->SetEnabled(found);
  cmbValue->SetEnabled(found);
  btnValue->SetEnabled(found);
}

void TfrmMain::btnValueClick(platform::TObject*) {
  if (!P || !cmbValue) return;
  // Whatever goes wrong, the user sees the one fixed message; the text the user typed and the
  // choices stay in the value box.
  try {
    // P is kept after a failure, so the user can correct the text and press Set again.
    P->SetAsString(cmbValue->Text());
  } catch (...) {
    platform::ui::ShowMessage(u"Invalid property value");
  }
}

// Renaming a member or handler here calls for the same change in the description, which refers to
// them by these strings.
PLATFORM_PUBLISH(TfrmMain,
  .Field<&TfrmMain::cmpPropertyInterface>(u"cmpPropertyInterface")
  .Field<&TfrmMain::lblPropertyName>(u"lblPropertyName")
  .Field<&TfrmMain::edtName>(u"edtName")
  .Field<&TfrmMain::btnFind>(u"btnFind")
  .Field<&TfrmMain::lblValue>(u"lblValue")
  .Field<&TfrmMain::btnValue>(u"btnValue")
  .Field<&TfrmMain::cmbValue>(u"cmbValue")
  .Method<&TfrmMain::btnFindClick>(u"btnFindClick")
  .Method<&TfrmMain::btnValueClick>(u"btnValueClick"))

} // namespace demo
