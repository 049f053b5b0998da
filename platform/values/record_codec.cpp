// The value codec of records held by value. A record has no text of its own: its text names
// its type, a text written to it is refused, and its fields are reached as nested properties.
#include "platform/text/exception.h"
#include "platform/values/detail/codec_entries.h"

namespace platform::detail {
namespace {

String RecordText(const TValueSite& s) { return s.Type ? u"(" + s.Type->Name.str() + u")" : String(); }

void SetRecordText(const TValueSite& s, StringView) {
  const String name = s.Prop ? s.Prop->Name.str() : String(u"record");
  throw EPropertyError(u"Property " + name + u" is a record and cannot be set as text: set its fields");
}

} // namespace

const TValueCodec RecordCodec{&RecordText, &SetRecordText, nullptr, nullptr, nullptr, nullptr, TValueReference::Record};

} // namespace platform::detail
