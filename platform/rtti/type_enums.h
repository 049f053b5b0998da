#pragma once
// Enumerations of the type-information service, the small bit-set type and GUIDs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/text/text.h"

namespace platform {

enum TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};
inline constexpr int TypeKindCount = tkProcedure + 1;

// Whether values of the kind are ordinal: integers, characters, enumerations and sets. An
// object reference (tkClass) is not ordinal, though GetOrdProp reads it as an object number.
constexpr bool IsOrdinalKind(TTypeKind kind) noexcept {
  return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet || kind == tkWChar;
}

// The representation of an ordinal type's values. otSQWord and otUQWord (64 bits) serve
// enumerations and flag sets over a 64-bit C++ type, whose values travel as int64_t.
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong, otSQWord, otUQWord };

// Whether values of the ordinal type travel as int64_t rather than int32_t.
constexpr bool IsWideOrdType(TOrdType ordType) noexcept { return ordType == otSQWord || ordType == otUQWord; }

// The value a 32-bit ordinal stands for: its bits read as unsigned for a 32-bit unsigned type
// (otULong) and for the unsigned 64-bit type (otUQWord), as signed otherwise.
constexpr int64_t WidenOrdinal(TOrdType ordType, int32_t value) noexcept {
  return ordType == otULong || ordType == otUQWord ? int64_t{static_cast<uint32_t>(value)} : int64_t{value};
}
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TMethodKind : uint8_t {
  mkProcedure,
  mkFunction,
  mkConstructor,
  mkDestructor,
  mkClassProcedure,
  mkClassFunction,
  mkClassConstructor,
  mkClassDestructor,
  mkOperatorOverload,
  mkSafeProcedure,
  mkSafeFunction
};
enum TParamFlag : uint8_t { pfVar, pfConst, pfArray, pfAddress, pfReference, pfOut, pfResult };
enum TIntfFlag : uint8_t { ifHasGuid, ifDispInterface, ifDispatch };

// A set over an enumeration of at most 32 elements; the element of value v is bit v.
template <class E>
class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }
  [[nodiscard]] static constexpr TSet FromBits(uint32_t bits) noexcept {
    TSet s;
    s.FBits = bits;
    return s;
  }

  [[nodiscard]] constexpr uint32_t Bits() const noexcept { return FBits; }
  // False for an element outside 0 to 31.
  [[nodiscard]] constexpr bool Contains(E e) const noexcept { return InRange(e) && (FBits >> Bit(e)) & 1u; }
  // Elements outside 0 to 31 are ignored.
  constexpr TSet& Include(E e) noexcept {
    if (InRange(e)) FBits |= 1u << Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) noexcept {
    if (InRange(e)) FBits &= ~(1u << Bit(e));
    return *this;
  }
  [[nodiscard]] constexpr bool Empty() const noexcept { return FBits == 0; }

  [[nodiscard]] friend constexpr bool operator==(TSet a, TSet b) noexcept { return a.FBits == b.FBits; }
  [[nodiscard]] friend constexpr TSet operator|(TSet a, TSet b) noexcept { return FromBits(a.FBits | b.FBits); }
  [[nodiscard]] friend constexpr TSet operator&(TSet a, TSet b) noexcept { return FromBits(a.FBits & b.FBits); }
  [[nodiscard]] friend constexpr TSet operator-(TSet a, TSet b) noexcept { return FromBits(a.FBits & ~b.FBits); }

private:
  static constexpr int64_t Bit(E e) noexcept { return static_cast<int64_t>(e); }
  static constexpr bool InRange(E e) noexcept { return Bit(e) >= 0 && Bit(e) < 32; }
  uint32_t FBits = 0;
};

using TParamFlags = TSet<TParamFlag>;
using TIntfFlags = TSet<TIntfFlag>;
using TTypeKinds = TSet<TTypeKind>;

// Every one of the 22 type kinds.
inline constexpr TTypeKinds tkAny = TTypeKinds::FromBits((1u << TypeKindCount) - 1);

// A 128-bit interface identifier, stored as the usual four fields.
struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  [[nodiscard]] friend constexpr bool operator==(const TGUID&, const TGUID&) = default;

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
  [[nodiscard]] String ToString() const;
};

namespace detail {

// The text of a GUID given as a template argument, read when the program is compiled.
struct TGuidText {
  static constexpr std::size_t Length = 38; // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
  template <std::size_t N>
  consteval TGuidText(const char (&text)[N]) : Size(N - 1) {
    for (std::size_t i = 0; i < Length && i < N - 1; ++i) Text[i] = text[i];
  }
  // True when the text is a GUID: braces, 32 hexadecimal digits (either case), hyphens
  // after the 8th, 12th, 16th and 20th digit, nothing else.
  [[nodiscard]] constexpr bool Valid() const noexcept {
    if (Size != Length || Text[0] != '{' || Text[Length - 1] != '}') return false;
    for (std::size_t i = 1; i < Length - 1; ++i) {
      const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
      if (hyphen ? Text[i] != '-' : Digit(Text[i]) < 0) return false;
    }
    return true;
  }
  // The GUID of a valid text.
  [[nodiscard]] constexpr TGUID Value() const noexcept {
    TGUID g;
    std::size_t pos = 1;
    auto hex = [&](int digits) {
      uint32_t v = 0;
      for (int i = 0; i < digits; ++i, ++pos) {
        if (Text[pos] == '-') ++pos;
        v = v * 16 + static_cast<uint32_t>(Digit(Text[pos]));
      }
      return v;
    };
    g.D1 = hex(8);
    g.D2 = static_cast<uint16_t>(hex(4));
    g.D3 = static_cast<uint16_t>(hex(4));
    for (uint8_t& byte : g.D4) byte = static_cast<uint8_t>(hex(2));
    return g;
  }
  static constexpr int Digit(char c) noexcept {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : -1;
  }

  char Text[Length]{};
  std::size_t Size;
};

} // namespace detail

// The GUID written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; any other text does not compile.
template <detail::TGuidText Text>
[[nodiscard]] consteval TGUID GuidOf() {
  static_assert(Text.Valid(),
                "GuidOf<Text> / PLATFORM_INTERFACE: write the GUID as {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} "
                "with hexadecimal digits");
  return Text.Value();
}

} // namespace platform
