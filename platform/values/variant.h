#pragma once
// Variant: a value with a 16-bit type code, holding a plain value, a text or an interface.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/objects/interface.h"
#include "platform/text/text.h"

namespace platform {

using TVarType = uint16_t;

inline constexpr TVarType varEmpty = 0x0000;
inline constexpr TVarType varNull = 0x0001;
inline constexpr TVarType varSmallint = 0x0002;
inline constexpr TVarType varInteger = 0x0003;
inline constexpr TVarType varSingle = 0x0004;
inline constexpr TVarType varDouble = 0x0005;
inline constexpr TVarType varCurrency = 0x0006;
inline constexpr TVarType varDate = 0x0007;
inline constexpr TVarType varOleStr = 0x0008;
inline constexpr TVarType varDispatch = 0x0009;
inline constexpr TVarType varError = 0x000A;
inline constexpr TVarType varBoolean = 0x000B;
inline constexpr TVarType varVariant = 0x000C;
inline constexpr TVarType varUnknown = 0x000D;
inline constexpr TVarType varShortInt = 0x0010;
inline constexpr TVarType varByte = 0x0011;
inline constexpr TVarType varWord = 0x0012;
inline constexpr TVarType varLongWord = 0x0013;
inline constexpr TVarType varInt64 = 0x0014;
inline constexpr TVarType varUInt64 = 0x0015;
inline constexpr TVarType varString = 0x0100;
inline constexpr TVarType varUString = 0x0102;

// True for the codes whose payload is a text (varOleStr, varString, varUString).
[[nodiscard]] constexpr bool VarIsTextType(TVarType t) noexcept {
  return t == varOleStr || t == varString || t == varUString;
}
// True for the codes whose payload is an interface (varUnknown, varDispatch).
[[nodiscard]] constexpr bool VarIsInterfaceType(TVarType t) noexcept { return t == varUnknown || t == varDispatch; }

// A tagged value. Plain codes keep their payload as 8 raw bytes, so retagging between plain
// codes keeps the bytes; text and interface codes hold a String or an IInterface.
class Variant {
public:
  Variant() = default;
  [[nodiscard]] static Variant Null();
  [[nodiscard]] static Variant FromSmallint(int16_t v);
  [[nodiscard]] static Variant FromInteger(int32_t v);
  [[nodiscard]] static Variant FromSingle(float v);
  [[nodiscard]] static Variant FromDouble(double v);
  [[nodiscard]] static Variant FromCurrency(int64_t scaledBy10000);
  [[nodiscard]] static Variant FromDate(double v);
  [[nodiscard]] static Variant FromBoolean(bool v);
  [[nodiscard]] static Variant FromByte(uint8_t v);
  [[nodiscard]] static Variant FromShortInt(int8_t v);
  [[nodiscard]] static Variant FromWord(uint16_t v);
  [[nodiscard]] static Variant FromLongWord(uint32_t v);
  [[nodiscard]] static Variant FromInt64(int64_t v);
  [[nodiscard]] static Variant FromUInt64(uint64_t v);
  // A text variant; the code must be varOleStr, varString or varUString.
  [[nodiscard]] static Variant FromText(String text, TVarType type = varUString);
  [[nodiscard]] static Variant FromInterface(IInterfacePtr intf, TVarType type = varUnknown);

  [[nodiscard]] TVarType VType() const noexcept { return FVType; }
  // Replaces the type code and keeps the raw payload; only plain codes keep a meaning.
  // Raises EVariantError when the old or the new code carries a text or an interface.
  void SetPlainVType(TVarType type);

  // The raw payload read as the given C type (for plain codes).
  template <class T>
  T Raw() const noexcept {
    static_assert(sizeof(T) <= sizeof(FRaw) && std::is_trivially_copyable_v<T>);
    T v;
    std::memcpy(&v, &FRaw, sizeof(T));
    return v;
  }
  [[nodiscard]] const String& Text() const noexcept { return FText; }
  [[nodiscard]] const IInterfacePtr& Interface() const noexcept { return FIntf; }

  [[nodiscard]] friend bool operator==(const Variant& a, const Variant& b) noexcept {
    return a.FVType == b.FVType && a.FRaw == b.FRaw && a.FText == b.FText && a.FIntf == b.FIntf;
  }

private:
  template <class T>
  [[nodiscard]] static Variant Plain(TVarType type, T v) noexcept {
    Variant r;
    r.FVType = type;
    std::memcpy(&r.FRaw, &v, sizeof(T));
    return r;
  }

  TVarType FVType = varEmpty;
  uint64_t FRaw = 0;
  String FText;
  IInterfacePtr FIntf;
};

} // namespace platform
