#pragma once
// Containers as property types: std::vector, std::array and std::deque are sequences,
// std::map and std::unordered_map with string, whole-number or enumeration keys are maps, of
// any element type with type information (nested containers included). A sequence of a
// program's own joins in one line:
//
//   template <class T>
//   inline constexpr bool platform::IsSequenceContainer<QList<T>> = true;
//
// The type information of a container (kind tkDynArray, tkArray for a fixed-size one) holds
// the element type and a table of the container's operations (container_ops.h).

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/objects/container.h"
#include "platform/rtti/detail/value_traits.h"
#include "platform/rtti/enum_types.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"

namespace platform {

// True for a type reached by position: it has value_type, size(), begin() and end(); when it
// also has insert(iterator, value), erase(iterator) and clear() it changes size, otherwise its
// size is fixed (std::tuple_size gives it). std::vector<bool> is no sequence: its elements have
// no address.
template <class C>
inline constexpr bool IsSequenceContainer = false;
template <class T, class A>
inline constexpr bool IsSequenceContainer<std::vector<T, A>> = !std::is_same_v<T, bool>;
template <class T, std::size_t N>
inline constexpr bool IsSequenceContainer<std::array<T, N>> = true;
template <class T, class A>
inline constexpr bool IsSequenceContainer<std::deque<T, A>> = true;

// True for a type reached by key: key_type, mapped_type, size(), begin(), end(), find, emplace,
// erase(key) and clear(), as std::map has them.
template <class C>
inline constexpr bool IsMapContainer = false;
template <class K, class V, class Less, class A>
inline constexpr bool IsMapContainer<std::map<K, V, Less, A>> = true;
template <class K, class V, class Hash, class Eq, class A>
inline constexpr bool IsMapContainer<std::unordered_map<K, V, Hash, Eq, A>> = true;

// The name a container type's template goes by in its type name ("vector<Single>"); a
// container of one's own may give its own ("QList"), else it is named sequence or map.
template <class C>
inline constexpr const char16_t* ContainerTemplateName = nullptr;
template <class T, class A>
inline constexpr const char16_t* ContainerTemplateName<std::vector<T, A>> = u"vector";
template <class T, std::size_t N>
inline constexpr const char16_t* ContainerTemplateName<std::array<T, N>> = u"array";
template <class T, class A>
inline constexpr const char16_t* ContainerTemplateName<std::deque<T, A>> = u"deque";
template <class K, class V, class Less, class A>
inline constexpr const char16_t* ContainerTemplateName<std::map<K, V, Less, A>> = u"map";
template <class K, class V, class Hash, class Eq, class A>
inline constexpr const char16_t* ContainerTemplateName<std::unordered_map<K, V, Hash, Eq, A>> = u"unordered_map";

template <class C>
concept SequenceContainer = IsSequenceContainer<std::remove_cv_t<C>>;
template <class C>
concept MapContainer = IsMapContainer<std::remove_cv_t<C>>;
template <class C>
concept ContainerType = SequenceContainer<C> || MapContainer<C>;

namespace detail {

[[noreturn]] void ThrowNotAContainer(PTypeInfo type, const TObject& object);
[[noreturn]] void ThrowKeyExists(PTypeInfo type, StringView key);
[[noreturn]] void ThrowNoKey(PTypeInfo type, StringView key);
[[noreturn]] void ThrowNotAKey(PTypeInfo keyType, StringView text);
ShortString ContainerName(const char16_t* templateName, bool isMap, PTypeInfo key, PTypeInfo element,
                          int32_t fixedCount);

// A value held by value whose fields or elements a property list reaches through an object
// standing for it: a published record or a container.
template <class V>
concept HeldByValue = PublishedRecord<V> || ContainerType<V>;

template <class C>
struct ElementOfT {
  using Type = typename C::value_type;
};
template <class C>
  requires MapContainer<C>
struct ElementOfT<C> {
  using Type = typename C::mapped_type;
};
template <class C>
using ElementOf = typename ElementOfT<C>::Type;

// Keys: texts as themselves, whole numbers in decimal, enumerations by name.
template <class K>
struct KeyTraits {
  static_assert(AlwaysFalse<K>, "map<K, V>: the key must be a string, a whole number or an enumeration");
};
template <>
struct KeyTraits<std::string> {
  static String Text(const std::string& k) { return FromUtf8(k); }
  static std::string From(StringView text) { return ToUtf8(text); }
};
template <>
struct KeyTraits<String> {
  static String Text(const String& k) { return k; }
  static String From(StringView text) { return String(text); }
};
template <class K>
  requires std::is_integral_v<K> && (!std::is_same_v<K, bool>) && (!std::is_same_v<K, char>)
struct KeyTraits<K> {
  static String Text(K k) {
    if constexpr (std::is_unsigned_v<K>) return UIntToStr(k);
    else return IntToStr(k);
  }
  static K From(StringView text) {
    if constexpr (std::is_unsigned_v<K>) {
      uint64_t v = 0;
      if (!TryStrToUInt64(text, v) || v > std::numeric_limits<K>::max()) ThrowNotAKey(TypeInfo<K>(), text);
      return static_cast<K>(v);
    } else {
      int64_t v = 0;
      if (!TryStrToInt64(text, v) || v < std::numeric_limits<K>::min() || v > std::numeric_limits<K>::max())
        ThrowNotAKey(TypeInfo<K>(), text);
      return static_cast<K>(v);
    }
  }
};
template <class K>
  requires std::is_enum_v<K>
struct KeyTraits<K> {
  using U = std::underlying_type_t<K>;
  static String Text(K k) { return EnumeratorName(TypeInfo<K>(), static_cast<int64_t>(static_cast<U>(k))); }
  static K From(StringView text) {
    const std::optional<int64_t> value = FindEnumerator(TypeInfo<K>(), text);
    if (!value) ThrowNotAKey(TypeInfo<K>(), text);
    return static_cast<K>(static_cast<U>(*value));
  }
};

template <class C>
C& ContainerAt(void* c) {
  return *static_cast<C*>(c);
}

template <class C>
struct SequenceOps {
  using E = typename C::value_type;
  static constexpr bool Resizable = requires(C& c, E e) {
    c.insert(c.begin(), std::move(e));
    c.erase(c.begin());
    c.clear();
  };
  static constexpr int32_t FixedCount() {
    if constexpr (Resizable) return -1;
    else return static_cast<int32_t>(std::tuple_size_v<C>);
  }
  static std::size_t Size(const void* c) { return static_cast<const C*>(c)->size(); }
  static auto Iter(void* c, std::size_t i) {
    return std::next(ContainerAt<C>(c).begin(), static_cast<std::ptrdiff_t>(i));
  }
  static void* At(void* c, std::size_t i) { return static_cast<void*>(std::addressof(*Iter(c, i))); }
  static void Insert(void* c, std::size_t i) {
    if constexpr (Resizable) ContainerAt<C>(c).insert(Iter(c, i), E{});
  }
  static void Remove(void* c, std::size_t i) {
    if constexpr (Resizable) ContainerAt<C>(c).erase(Iter(c, i));
  }
  static void Move(void* c, std::size_t from, std::size_t to) {
    if (from < to) std::rotate(Iter(c, from), Iter(c, from + 1), Iter(c, to + 1));
    else std::rotate(Iter(c, to), Iter(c, from), Iter(c, from + 1));
  }
  static void Clear(void* c) {
    if constexpr (Resizable) ContainerAt<C>(c).clear();
  }
};

template <class C>
struct MapOps {
  using K = typename C::key_type;
  using E = typename C::mapped_type;
  using Keys = KeyTraits<K>;
  static std::size_t Size(const void* c) { return static_cast<const C*>(c)->size(); }
  static std::vector<String> KeyTexts(const void* c) {
    std::vector<String> keys;
    keys.reserve(Size(c));
    for (const auto& entry : *static_cast<const C*>(c)) keys.push_back(Keys::Text(entry.first));
    std::sort(keys.begin(), keys.end(), [](const String& a, const String& b) { return CompareStr(a, b) < 0; });
    return keys;
  }
  static void* Find(void* c, StringView key) {
    C& map = ContainerAt<C>(c);
    const auto it = map.find(Keys::From(key));
    return it == map.end() ? nullptr : static_cast<void*>(std::addressof(it->second));
  }
  static void AddKey(void* c, StringView key) {
    C& map = ContainerAt<C>(c);
    K k = Keys::From(key);
    if (map.find(k) != map.end()) ThrowKeyExists(TypeInfo<C>(), key);
    map.emplace(std::move(k), E{});
  }
  static void RemoveKey(void* c, StringView key) {
    C& map = ContainerAt<C>(c);
    const auto it = map.find(Keys::From(key));
    if (it == map.end()) ThrowNoKey(TypeInfo<C>(), key);
    map.erase(it);
  }
  static void RenameKey(void* c, StringView from, StringView to) {
    C& map = ContainerAt<C>(c);
    const K f = Keys::From(from);
    K t = Keys::From(to);
    const auto it = map.find(f);
    if (it == map.end()) ThrowNoKey(TypeInfo<C>(), from);
    if (f == t) return;
    if (map.find(t) != map.end()) ThrowKeyExists(TypeInfo<C>(), to);
    if constexpr (requires { map.extract(it); }) {
      auto node = map.extract(it);
      node.key() = std::move(t);
      map.insert(std::move(node));
    } else {
      E value = std::move(it->second);
      map.erase(it);
      map.emplace(std::move(t), std::move(value));
    }
  }
  static String KeyText(StringView key) { return Keys::Text(Keys::From(key)); }
  static void Clear(void* c) { ContainerAt<C>(c).clear(); }
};

// How an element item reaches its element: the instance is the TContainerObject standing for a
// container of type C, the index the element's position.
template <class C>
struct ElementAccess {
  using E = ElementOf<C>;
  static TContainerObject& Object(TObject& object) {
    if (object.ClassType() != TContainerObject::ContainerClass() ||
        static_cast<TContainerObject&>(object).Type() != TypeInfo<C>())
      ThrowNotAContainer(TypeInfo<C>(), object);
    return static_cast<TContainerObject&>(object);
  }
  static E& Element(TObject& object, int32_t index) { return *static_cast<E*>(Object(object).ElementAddress(index)); }
  static TPropValue Read(TObject& object, int32_t index) { return ValueTraits<E>::To(Element(object, index)); }
  static void Write(TObject& object, int32_t index, const TPropValue& value) {
    E& element = Element(object, index);
    element = ValueTraits<E>::From(value);
    Object(object).Commit();
  }
  static int32_t ReadOrdinal(TObject& object, int32_t index) {
    return ValueTraits<E>::ToOrdinal(Element(object, index));
  }
  static void WriteOrdinal(TObject& object, int32_t index, int32_t value) {
    E& element = Element(object, index);
    element = ValueTraits<E>::FromOrdinal(value);
    Object(object).Commit();
  }
  static void* At(TObject& object, int32_t index) { return static_cast<void*>(std::addressof(Element(object, index))); }
  static void Free(void* element) { delete static_cast<E*>(element); }

  static const TAccessor* Accessor() {
    static const TRecordAccess record = [] {
      TRecordAccess a;
      a.At = &At;
      a.Free = &Free;
      return a;
    }();
    static const TAccessor accessor = [] {
      TAccessor a;
      a.Kind = akField;
      a.Indexed = true;
      a.Read = &Read;
      a.Write = &Write;
      if constexpr (requires(E e) { ValueTraits<E>::ToOrdinal(e); }) {
        a.ReadOrdinal = &ReadOrdinal;
        a.WriteOrdinal = &WriteOrdinal;
      }
      if constexpr (HeldByValue<E>) a.Record = &record;
      return a;
    }();
    return &accessor;
  }
};

template <class C>
const TContainerOps& ContainerOpsOf() {
  static const TContainerOps ops = [] {
    TContainerOps o;
    o.ElType = TypeInfo<ElementOf<C>>();
    o.Clone = [](const void* c) -> void* { return new C(*static_cast<const C*>(c)); };
    o.Assign = [](void* c, const void* from) { ContainerAt<C>(c) = *static_cast<const C*>(from); };
    o.Free = [](void* c) { delete static_cast<C*>(c); };
    o.Element = ElementAccess<C>::Accessor();
    o.NewElement = []() -> void* { return new ElementOf<C>{}; };
    o.FreeElement = [](void* e) { delete static_cast<ElementOf<C>*>(e); };
    if constexpr (MapContainer<C>) {
      using M = MapOps<C>;
      o.IsMap = true;
      o.KeyType = TypeInfo<typename C::key_type>();
      o.Size = &M::Size;
      o.Keys = &M::KeyTexts;
      o.Find = &M::Find;
      o.AddKey = &M::AddKey;
      o.RemoveKey = &M::RemoveKey;
      o.RenameKey = &M::RenameKey;
      o.KeyText = &M::KeyText;
      o.Clear = &M::Clear;
    } else {
      using S = SequenceOps<C>;
      o.FixedCount = S::FixedCount();
      o.Size = &S::Size;
      o.At = &S::At;
      o.Move = &S::Move;
      if constexpr (S::Resizable) {
        o.Insert = &S::Insert;
        o.Remove = &S::Remove;
        o.Clear = &S::Clear;
      }
    }
    return o;
  }();
  return ops;
}

template <class C>
  requires ContainerType<C>
struct TypeInfoOf<C> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      const TContainerOps& ops = ContainerOpsOf<C>();
      TTypeInfo t;
      t.Kind = ops.Resizable() || ops.IsMap ? tkDynArray : tkArray;
      t.Name = ContainerName(ContainerTemplateName<C>, ops.IsMap, ops.KeyType, ops.ElType, ops.FixedCount);
      t.Data.ElType = ops.ElType;
      t.Data.KeyType = ops.KeyType;
      t.Data.Container = &ops;
      return t;
    }();
    return &info;
  }
};

template <class A>
struct TypeInfoOf<std::vector<bool, A>> {
  static PTypeInfo Get() {
    static_assert(AlwaysFalse<A>,
                  "TypeInfo<std::vector<bool>>: its elements have no address; publish a "
                  "std::deque<bool> or a std::vector<uint8_t>");
    return nullptr;
  }
};

// A container has no value form of its own: a property list reaches its elements through a
// TContainerObject. It reads as no value and refuses writes.
template <class V>
  requires ContainerType<V>
struct ValueTraits<V> {
  static TPropValue To(const V&) { return std::monostate{}; }
  static V From(const TPropValue&) { ThrowValueKind(TypeInfo<V>()); }
};

} // namespace detail

} // namespace platform
