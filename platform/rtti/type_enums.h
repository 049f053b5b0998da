#pragma once
// Enumerations of the type-information service, the small bit-set type and GUIDs.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/text/text.h"

namespace platform {

enum TTypeKind : uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
  tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64,
  tkDynArray, tkUString, tkClassRef, tkPointer, tkProcedure
};
inline constexpr int TypeKindCount = tkProcedure + 1;

// Whether values of the kind are ordinal: integers, characters, enumerations and sets. An
// object reference (tkClass) is not ordinal, though GetOrdProp reads it as an object number.
constexpr bool IsOrdinalKind(TTypeKind kind) noexcept {
  return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet || kind == tkWChar;
}

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TMethodKind : uint8_t {
  mkProcedure, mkFunction, mkConstructor, mkDestructor, mkClassProcedure, mkClassFunction,
  mkClassConstructor, mkClassDestructor, mkOperatorOverload, mkSafeProcedure, mkSafeFunction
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
  static constexpr TSet FromBits(uint32_t bits) noexcept {
    TSet s;
    s.FBits = bits;
    return s;
  }

  constexpr uint32_t Bits() const noexcept { return FBits; }
  // False for an element outside 0 to 31.
  constexpr bool Contains(E e) const noexcept { return InRange(e) && (FBits >> Bit(e)) & 1u; }
  // Elements outside 0 to 31 are ignored.
  constexpr TSet& Include(E e) noexcept {
    if (InRange(e)) FBits |= 1u << Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) noexcept {
    if (InRange(e)) FBits &= ~(1u << Bit(e));
    return *this;
  }
  constexpr bool Empty() const noexcept { return FBits == 0; }

  friend constexpr bool operator==(TSet a, TSet b) noexcept { return a.FBits == b.FBits; }
  friend constexpr TSet operator|(TSet a, TSet b) noexcept { return FromBits(a.FBits | b.FBits); }
  friend constexpr TSet operator&(TSet a, TSet b) noexcept { return FromBits(a.FBits & b.FBits); }
  friend constexpr TSet operator-(TSet a, TSet b) noexcept { return FromBits(a.FBits & ~b.FBits); }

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

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; in a constant expression a bad text
  // does not compile, at run time it gives the all-zero GUID.
  static constexpr TGUID Parse(const char* text) noexcept {
    TGUID g;
    int pos = 0;
    auto hex = [&](int digits, bool& ok) {
      uint32_t v = 0;
      for (int i = 0; i < digits; ++i) {
        const char c = text[pos++];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) ok = false;
        v = v * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
      }
      return v;
    };
    auto expect = [&](char c, bool& ok) {
      if (text[pos++] != c) ok = false;
    };
    bool ok = true;
    expect('{', ok);
    if (ok) g.D1 = hex(8, ok);
    if (ok) expect('-', ok);
    if (ok) g.D2 = static_cast<uint16_t>(hex(4, ok));
    if (ok) expect('-', ok);
    if (ok) g.D3 = static_cast<uint16_t>(hex(4, ok));
    if (ok) expect('-', ok);
    for (int i = 0; ok && i < 8; ++i) {
      if (i == 2) expect('-', ok);
      if (ok) g.D4[static_cast<std::size_t>(i)] = static_cast<uint8_t>(hex(2, ok));
    }
    if (ok) expect('}', ok);
    return ok ? g : TGUID{};
  }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
  String ToString() const;
};

} // namespace platform
