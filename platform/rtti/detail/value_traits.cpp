/*
 * Holds the untemplated helpers behind property registration and value conversion: naming a unit,
 * filling a property entry, checking ordinals and raising errors. CheckOrdinalValue picks its test
 * by the kind of type and returns only when the value fits. The Throw functions build their
 * message from the type's published name and do not return.
 */
#include "platform/rtti/detail/value_traits.h"

#include <charconv>

#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"

namespace platform::detail {

// Keeps what lies between the last slash and the first dot after it, so "src/forms/main.form.cpp"
// gives "main".
String UnitNameOf(const char* file) {
  std::string_view path(file);
  if (auto slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (auto dot = path.find('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return FromUtf8(path);
}

void AddProperty(TClassInfo::Members& members, StringView name, int32_t index, PTypeInfo type, const TAccessor* getter,
                 const TAccessor* setter) {
  // The reference points into Props, so it holds only until the next entry is added.
  TPropInfo& info = members.Props.emplace_back();
  info.PropType = type;
  info.GetProc = getter;
  info.SetProc = setter;
  info.Index = index;
  info.Name = name;
}

void WriteInterface(void (*write)(TObject&, int32_t, const TPropValue&), TObject& object, int32_t index,
                    IInterfacePtr value) {
  write(object, index, TPropValue(std::move(value)));
}

String Decimal(int64_t value) {
  // The longest int64_t text has 20 characters, so the conversion cannot run out of room and ec
  // needs no check.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return FromUtf8(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

String DecimalFloat(long double value) {
  char buf[64];
  // Narrowed to double first, so the text is the shortest that reads back as that double; extra
  // long double digits are lost.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value));
  return ec == std::errc() ? FromUtf8(std::string_view(buf, static_cast<std::size_t>(end - buf))) : String(u"?");
}

void ThrowValueKind(PTypeInfo type) {
  throw EPropertyError(u"A value of this kind cannot be stored in a property of type " + type->Name.str());
}

void ThrowOutOfRange(PTypeInfo type, StringView value) {
  throw EPropertyError(String(value) + u" is out of the range of " + type->Name.str());
}

void CheckOrdinalValue(PTypeInfo type, int64_t value) {
  const TTypeData& data = type->Data;
  if (type->Kind == tkSet) {
    // Bits outside the type's elements are refused: with mask 7, the value 10 leaves stray bit 8.
    const uint64_t stray = static_cast<uint64_t>(value) & ~SetElementMask(type);
    if (stray != 0)
      throw EPropertyError(u"The bits " + UIntToStr(stray) + u" of " + UIntToStr(static_cast<uint64_t>(value)) +
                           u" are no elements of " + type->Name.str());
    return;
  }
  // Here a value must have a name, since a range would let gaps between listed values through.
  // Other enumerations fall to the range test below.
  if (type->Kind == tkEnumeration && (!data.EnumValues.empty() || IsWideOrdType(data.OrdType))) {
    if (EnumeratorName(type, value).empty())
      throw EPropertyError(OrdinalDecimal(type, value) + u" is not a value of " + type->Name.str());
    return;
  }
  // Both bounds are widened according to OrdType, so that they compare correctly with the 64-bit
  // value; both ends are allowed.
  if (value < WidenOrdinal(data.OrdType, data.MinValue) || value > WidenOrdinal(data.OrdType, data.MaxValue))
    ThrowOutOfRange(type, Decimal(value));
}

// The object is read for its class name, so it must not be null.
void ThrowWrongClass(PTypeInfo type, const TObject* object) {
  throw EPropertyError(u"An object of class " + object->ClassName().str() +
                       u" cannot be stored in a property of type " + type->Name.str());
}

void ThrowWrongInterface(PTypeInfo type) {
  throw EPropertyError(u"The interface does not support " + type->Name.str());
}

void ThrowWrongSignature(PTypeInfo type, const TMethod& method) {
  throw EPropertyError(u"The method " + method.Entry()->Name.str() + u" does not match the event type " +
                       type->Name.str());
}

void ThrowNotAnInstance(TClass expected, const TObject& object) {
  throw EPropertyError(u"An object of class " + object.ClassName().str() + u" has no property of class " +
                       expected->ClassName().str());
}

void ThrowNoRecord(TClass expected) {
  throw EPropertyError(u"The pointer to " + expected->ClassName().str() + u" holds no record");
}

} // namespace platform::detail
