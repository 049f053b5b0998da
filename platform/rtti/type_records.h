#pragma once
// The stored records of the type-information service: type information and its type data,
// property information with its accessor records, and class records.

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/objects/interface.h"
#include "platform/rtti/method.h"
#include "platform/rtti/type_enums.h"
#include "platform/text/text.h"
#include "platform/values/variant.h"

namespace platform {

class TObject;
class TComponent;
class TClassInfo;
struct TTypeInfo;
struct TTypeData;
struct TPropInfo;
struct TPropertyMetadata;
struct TContainerOps;

using TClass = const TClassInfo*;
using PTypeInfo = const TTypeInfo*;
using PTypeData = const TTypeData*;
using PPropInfo = const TPropInfo*;

// One parameter of a method type: its flags, its name and the name of its type.
struct TParamRecord {
  TParamFlags Flags;
  ShortString ParamName;
  ShortString TypeName;
};

// Whether a type's values may hold nothing, and how: an optional value, a pointer that does
// not own what it points to, or one that does (std::unique_ptr, std::shared_ptr).
enum class THolding : uint8_t { Value, Optional, Pointer, OwnedPointer };

// What the service knows of a type; which fields are meaningful depends on the kind.
struct TTypeData {
  // tkInteger, tkChar, tkWChar, tkEnumeration, tkSet
  TOrdType OrdType = otSByte;
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  // tkEnumeration: the type itself, and the names of its values in ascending order of value.
  // EnumValues is empty when the names stand for MinValue to MaxValue in order; otherwise it
  // holds the value of each name (an enumeration with gaps, or one over 64 bits, whose
  // MinValue and MaxValue are its lowest and highest values held to 32 bits).
  PTypeInfo BaseType = nullptr;
  std::vector<ShortString> EnumNames;
  std::vector<int64_t> EnumValues;
  // tkSet: the element type
  PTypeInfo CompType = nullptr;
  // tkFloat
  TFloatType FloatType = ftSingle;
  // tkString
  uint8_t MaxLength = 0;
  // tkClass (PropCount counts inherited properties too)
  TClass ClassType = nullptr;
  PTypeInfo ParentInfo = nullptr;
  int16_t PropCount = 0;
  ShortString UnitName;
  // tkMethod; Signature identifies the C++ call signature (see SignatureId)
  TMethodKind MethodKind = mkProcedure;
  uint8_t ParamCount = 0;
  std::vector<TParamRecord> Params;
  ShortString ResultType;
  const void* Signature = nullptr;
  // tkInterface
  PTypeInfo IntfParent = nullptr;
  TIntfFlags IntfFlags;
  TGUID Guid;
  ShortString IntfUnit;
  // tkInt64; also an enumeration with a 64-bit OrdType: its lowest and highest value
  int64_t MinInt64Value = 0;
  int64_t MaxInt64Value = 0;
  // A value that may hold nothing: std::optional (of the kind and type data of HeldType), or a
  // pointer to a record (tkPointer, ClassType the record's class record).
  THolding Holding = THolding::Value;
  PTypeInfo HeldType = nullptr;
  // tkDynArray, tkArray of a container: the element type (a map's value type), a map's key
  // type, and the container's operations (platform/rtti/container_ops.h)
  PTypeInfo ElType = nullptr;
  PTypeInfo KeyType = nullptr;
  const TContainerOps* Container = nullptr;
};

// One immutable record per type; its identity is its address.
struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  ShortString Name;
  TTypeData Data;
};

// A property value in the C++ form of its kind: ordinals and sets as int32_t (those of a 64-bit
// OrdType as int64_t), tkInt64 as int64_t, floats as long double, texts as String, objects as
// TObject*, events as TMethod, variants as Variant and interfaces as IInterfacePtr. monostate
// stands for no value.
using TPropValue =
    std::variant<std::monostate, int32_t, int64_t, long double, String, TObject*, TMethod, Variant, IInterfacePtr>;

enum TAccessorKind : uint8_t { akField, akVirtualMethod, akStaticMethod };

// Typed entry points of a record-valued accessor (a record held by value): a field gives the
// record's address inside the instance; a getter copies the record out, a setter writes one in.
struct TRecordAccess {
  void* (*Address)(TObject& instance) = nullptr;
  // Copies the getter's value into Into, or into a new record when Into is null; returns it.
  void* (*Read)(TObject& instance, int32_t index, void* into) = nullptr;
  void (*Write)(TObject& instance, int32_t index, const void* value) = nullptr;
  // Frees a record that Read or Make made.
  void (*Free)(void* record) = nullptr;
  // The record is reached through a pointer the instance holds (Address gives null for none):
  // it is changed in place, and the instance itself does not change.
  bool Pointee = false;
  // A new default-constructed record, which Free frees: what a record made from a form
  // description holds before its statements (a pointer that owns its record), and what the
  // form writer compares a record's fields with; null without a default constructor.
  void* (*New)() = nullptr;
  // An element of a container: its address, the index being the element's position.
  void* (*At)(TObject& instance, int32_t index) = nullptr;
};

// Entry points of a value that may hold nothing (an optional, a pointer to a record): on the
// getter, whether it holds something; on the setter, making a default-constructed value (null
// for a pointer that owns nothing) and clearing it.
struct THoldingAccess {
  bool (*Holds)(TObject& instance, int32_t index) = nullptr;
  void (*Create)(TObject& instance, int32_t index) = nullptr;
  void (*Clear)(TObject& instance, int32_t index) = nullptr;
};

// Typed entry points of an interface-valued accessor, chosen by its kind and index.
struct TInterfaceAccess {
  IInterfacePtr (*FieldLoad)(TObject& instance) = nullptr;
  void (*FieldStore)(TObject& instance, IInterfacePtr value) = nullptr;
  IInterfacePtr (*Get)(TObject& instance) = nullptr;
  IInterfacePtr (*GetIndexed)(TObject& instance, int32_t index) = nullptr;
  void (*Set)(TObject& instance, IInterfacePtr value) = nullptr;
  void (*SetIndexed)(TObject& instance, int32_t index, IInterfacePtr value) = nullptr;
};

// How a property is read or written: a field, a virtual method or a static method, with or
// without an index. Read and Write raise EPropertyError for an instance of another class
// and for a value that the property's C++ type cannot hold.
struct TAccessor {
  TAccessorKind Kind = akField;
  bool Indexed = false;
  TPropValue (*Read)(TObject& instance, int32_t index) = nullptr;
  void (*Write)(TObject& instance, int32_t index, const TPropValue& value) = nullptr;
  const TInterfaceAccess* Interface = nullptr;
  // For a value of an ordinal kind (whole number, character, Boolean, enumeration, set): the
  // same read or write with the value as int32_t, skipping TPropValue; null for other kinds.
  int32_t (*ReadOrdinal)(TObject& instance, int32_t index) = nullptr;
  void (*WriteOrdinal)(TObject& instance, int32_t index, int32_t value) = nullptr;
  // For a record held by value or through a pointer: how to reach it; null for other kinds.
  const TRecordAccess* Record = nullptr;
  // For a value that may hold nothing (THolding): null for other types.
  const THoldingAccess* Holding = nullptr;
};

inline constexpr int32_t NoIndex = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t NoDefault = static_cast<int32_t>(0x80000000u);

// One published property.
struct TPropInfo {
  PTypeInfo PropType = nullptr;
  const TAccessor* GetProc = nullptr;
  const TAccessor* SetProc = nullptr;
  uintptr_t StoredProc = 1; // non-zero: stored
  int32_t Index = NoIndex;
  int32_t Default = NoDefault;
  int16_t NameIndex = 0;
  ShortString Name;
  // What editors show besides the value (platform/rtti/property_metadata.h); null: nothing declared.
  std::shared_ptr<const TPropertyMetadata> Metadata;
};

// A published field: a component reference that a form description fills by name.
struct TFieldEntry {
  ShortString Name;
  TClass FieldClass = nullptr;
  // Stores the object in the field; raises EPropertyError when it is of another class.
  void (*Store)(TObject& instance, TObject* value) = nullptr;
  TObject* (*Load)(TObject& instance) = nullptr;
};

// An interface a class implements, with the cast that gives it for an object.
struct TInterfaceEntry {
  PTypeInfo Interface = nullptr;
  IInterface* (*Cast)(TObject& instance) = nullptr;
};

// The static metadata of a class, or of a record type (kind tkRecord: a class or struct
// published from outside, seen through a TRecordObject). Its identity (name, parent, type
// information) exists from first use; its published members are filled once by the
// registration block.
class TClassInfo {
public:
  TClassInfo(StringView name, TClass parent, bool hasTypeInfo, TClass (*complete)(), TTypeKind kind = tkClass);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  [[nodiscard]] const ShortString& ClassName() const noexcept { return FName; }
  [[nodiscard]] TClass ClassParent() const noexcept { return FParent; }
  // The class's type information, or null for a class declared without it.
  [[nodiscard]] PTypeInfo ClassInfo() const noexcept { return FHasTypeInfo ? &FTypeInfo : nullptr; }
  // True when this class is the given class or derives from it; false for null.
  [[nodiscard]] bool InheritsFrom(TClass ancestor) const noexcept;

  // Published properties, inherited ones included, sorted by name (ordinal order).
  [[nodiscard]] std::span<const PPropInfo> Properties() const;
  // The published property of that name (letter case ignored), or null: the first in name
  // order when several match. A hash look-up of names folded at registration.
  [[nodiscard]] PPropInfo FindProperty(StringView name) const;
  // The code of the published method of that name in this class or an ancestor, or null.
  [[nodiscard]] const void* MethodAddress(StringView name) const;
  // The name of the published method with that code in this class or an ancestor, or empty.
  [[nodiscard]] ShortString MethodName(const void* code) const;
  // The published field of that name (letter case ignored) in this class or an ancestor.
  [[nodiscard]] const TFieldEntry* FindField(StringView name) const;
  // The published methods this class itself registers (not its ancestors'), in order.
  [[nodiscard]] std::span<const TMethodEntry> Methods() const;
  // The interface entry for the GUID in this class or an ancestor, or null.
  [[nodiscard]] const TInterfaceEntry* FindInterface(const TGUID& guid) const;
  // Makes a component of this class, or null when the class cannot be made by name.
  TComponent* CreateComponent(TComponent* owner) const;
  [[nodiscard]] bool CanCreate() const;
  // Makes a component of this class as its constructor leaves it, without AfterConstruction
  // (ConstructComponent), or null when the class cannot be made by name.
  TComponent* ConstructComponent(TComponent* owner) const;

  // Used by the registration block only. Publish raises Exception, and publishes nothing,
  // when two properties, two methods or two fields of the block have the same name without
  // regard to letter case; the block then calls Refuse, and every later use of the members
  // raises Exception with that reason.
  struct Members {
    ShortString UnitName;
    std::vector<TPropInfo> Props;
    std::vector<TMethodEntry> Methods;
    std::vector<TFieldEntry> Fields;
    std::vector<TInterfaceEntry> Interfaces;
    TComponent* (*Create)(TComponent* owner) = nullptr;
    TComponent* (*Construct)(TComponent* owner) = nullptr;
  };
  void Publish(Members members);
  void Refuse(String reason) noexcept;
  // Registers the members if not yet done; raises Exception when the registration was refused.
  void Ready() const;

private:
  ShortString FName;
  TClass FParent;
  bool FHasTypeInfo;
  TClass (*FComplete)();
  TTypeInfo FTypeInfo;
  Members FMembers;
  std::vector<PPropInfo> FAllProps;
  // FAllProps by upper-cased name, for FindProperty: an open-addressing hash array of
  // positions in FFolded (plus one; 0 is empty), holding the first of equal folded names.
  struct FoldedName {
    String Upper;
    uint32_t Hash;
    PPropInfo Prop;
  };
  std::vector<FoldedName> FFolded;
  std::vector<uint32_t> FFoldedSlots;
  String FRefusal;
  bool FRefused = false;
};

} // namespace platform
