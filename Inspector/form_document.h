#pragma once
// Form descriptions and JSON documents: making a live form from one, the demo window's own
// description, writing a form back as text, and the files they are kept in.

#include <memory>
#include <string>

#include <QString>

#include "platform/ui/form.h"

namespace inspector {

// Makes a live form from a description: a form of the description's root class when the
// program knows it (the demo window's TfrmMain), a plain TForm otherwise. Raises
// platform::EFormError (with the line) for a description that cannot be read; nothing is
// left behind then.
std::unique_ptr<platform::ui::TForm> MakeForm(const platform::String& ADescription);
// The description the demo window is made from.
platform::String DemoDescription();
// The description of the form and the components it owns. Raises platform::Exception for a
// value that has no text.
platform::String DescribeForm(platform::ui::TForm& AForm);

// Whether a file holds a JSON document rather than a form description: its name ends in
// ".json" (letter case ignored).
bool IsJsonFile(const QString& AFileName);
// Makes a live form from a JSON document of a form and its components (docs/json.md): the
// demo window, made from its own description first, when the document's "$class" is its
// class, a plain TForm otherwise; the components the form already has are found by name, the
// others made by class. Raises platform::Exception (propjson::EJsonError with the line or the
// JSON pointer) for a document that cannot be read; nothing is left behind then.
std::unique_ptr<platform::ui::TForm> MakeFormFromJson(const std::string& AJson);
// The form and the components it owns as a JSON document: the stored values that differ from
// their defaults, as a form description holds them.
std::string FormJson(platform::ui::TForm& AForm);

// The text of a UTF-8 file. Raises platform::Exception naming the file when it cannot be read.
platform::String ReadTextFile(const QString& AFileName);
// Replaces the file with the text in UTF-8, all at once: a failure leaves the old file as it
// was and raises platform::Exception naming the file.
void WriteTextFile(const QString& AFileName, const platform::String& AText);

} // namespace inspector
