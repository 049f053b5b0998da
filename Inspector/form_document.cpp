#include "Inspector/form_document.h"

#include <utility>

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "Main/main_form.h"
#include "PropView/property_model.h"
#include "platform/forms/form_writer.h"
#include "platform/text/exception.h"

namespace inspector {

using platform::String;
using platform::StringView;
using platform::ui::TForm;

namespace {

// A form of class Base that reads the description it is given instead of its own.
template <class Base>
class TLoadedForm final : public Base {
public:
  explicit TLoadedForm(String ADescription) : Base(nullptr), FDescription(std::move(ADescription)) {}
  // The description the class itself would read.
  StringView OwnDescription() const { return Base::FormDescription(); }

protected:
  StringView FormDescription() const override { return FDescription; }

private:
  String FDescription;
};

template <class Base>
std::unique_ptr<TForm> Make(const String& ADescription) {
  auto form = std::make_unique<TLoadedForm<Base>>(ADescription);
  form->AfterConstruction();
  return form;
}

// The class named by the description's outermost block ("object frmMain: TfrmMain"), or empty.
QString RootClassName(const String& ADescription) {
  static const QRegularExpression root(QStringLiteral(R"(^[ \t]*object[ \t]+\w+[ \t]*:[ \t]*(\w+))"),
                                       QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  return root.match(propview::ToQString(ADescription)).captured(1);
}

} // namespace

std::unique_ptr<TForm> MakeForm(const String& ADescription) {
  // The reader refuses a description of another class than the form's with a message naming
  // both, so a class the program does not know is reported by the reader itself.
  if (RootClassName(ADescription)
          .compare(propview::ToQString(demo::TfrmMain::StaticClass()->ClassName().view()), Qt::CaseInsensitive) == 0)
    return Make<demo::TfrmMain>(ADescription);
  return Make<TForm>(ADescription);
}

String DemoDescription() { return String(TLoadedForm<demo::TfrmMain>(String()).OwnDescription()); }

String DescribeForm(TForm& AForm) { return platform::WriteForm(AForm); }

bool IsJsonFile(const QString& AFileName) { return AFileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive); }

String ReadTextFile(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly))
    throw platform::Exception(propview::FromQString(QStringLiteral("%1: %2").arg(AFileName, file.errorString())));
  return propview::FromQString(QString::fromUtf8(file.readAll()));
}

void WriteTextFile(const QString& AFileName, const String& AText) {
  QSaveFile file(AFileName);
  const QByteArray bytes = propview::ToQString(AText).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw platform::Exception(propview::FromQString(QStringLiteral("%1: %2").arg(AFileName, file.errorString())));
}

} // namespace inspector
