// A registration error shows at the first use of the class through every entry point as
// platform::Exception, and again at every later use: never as the end of the process.
#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "support/string_printer.h"

namespace registrationerrors {

using namespace platform;
using namespace proplist;

// 33 elements: one more than a set holds.
PLATFORM_DEFINE_ENUM(TWide, uint8_t, w00, w01, w02, w03, w04, w05, w06, w07, w08, w09, w10, w11, w12, w13, w14, w15,
                     w16, w17, w18, w19, w20, w21, w22, w23, w24, w25, w26, w27, w28, w29, w30, w31, w32)
PLATFORM_SET(TWideSet, TWide)

class TCaseTwinForm : public TComponent {
  PLATFORM_CLASS(TCaseTwinForm, TComponent)
public:
  TCaseTwinForm() : TComponent(nullptr) {}
  int32_t FWidth = 0;
};
PLATFORM_PUBLISH(TCaseTwinForm,
  .Property<&TCaseTwinForm::FWidth>(u"Width")
  .Property<&TCaseTwinForm::FWidth>(u"wIDTH"))

class TWideSetForm : public TComponent {
  PLATFORM_CLASS(TWideSetForm, TComponent)
public:
  TWideSetForm() : TComponent(nullptr) {}
  TWideSet FWide;
};
PLATFORM_PUBLISH(TWideSetForm, .Property<&TWideSetForm::FWide>(u"Wide"))

template <class TForm>
class RegistrationErrors : public ::testing::Test {};
using TFaultyForms = ::testing::Types<TCaseTwinForm, TWideSetForm>;
TYPED_TEST_SUITE(RegistrationErrors, TFaultyForms);

TYPED_TEST(RegistrationErrors, EveryEntryPoint_RaisesExceptionEachTime) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    TypeParam form;
    EXPECT_EQ(form.ClassName().str(), String(TypeParam::StaticClassName)); // the record itself is there
    TPropertyList list(nullptr);
    EXPECT_THROW(list.SetInstance(&form), Exception);
    EXPECT_THROW(ReadForm(form, u"object f: " + String(TypeParam::StaticClassName) + u"\n Tag = 1\nend\n"), Exception);
    EXPECT_THROW(WriteForm(form), Exception);
    EXPECT_THROW(static_cast<void>(GetPropInfo(&form, u"Width")), Exception);
  }
}

} // namespace registrationerrors
