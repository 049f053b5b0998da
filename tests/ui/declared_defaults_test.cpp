// Every published class of the window layer, the demo window and the property-interface
// component declares as its defaults the values a new object holds (its sub-objects too).
#include <gtest/gtest.h>

#include "Main/main_form.h"
#include "PropIntf/property_interface.h"
#include "platform/objects/declared_defaults.h"
#include "platform/ui/combo_edit.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "support/string_printer.h"

namespace declareddefaultstest {

using namespace platform;

class DeclaredDefaults : public ::testing::TestWithParam<TClass> {};

TEST_P(DeclaredDefaults, ANewObjectHoldsEveryDeclaredDefault) {
  try {
    CheckDeclaredDefaults(GetParam());
  } catch (const Exception& e) {
    ADD_FAILURE() << ToUtf8(e.Message());
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, DeclaredDefaults,
                         ::testing::Values(ui::TForm::StaticClass(), ui::TLabel::StaticClass(),
                                           ui::TEdit::StaticClass(), ui::TButton::StaticClass(),
                                           ui::TComboEdit::StaticClass(), demo::TfrmMain::StaticClass(),
                                           propintf::TPropertyInterface::StaticClass()),
                         [](const auto& info) { return ToUtf8(info.param->ClassName().str()); });

} // namespace declareddefaultstest
