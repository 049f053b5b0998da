// The value codec of containers. A container of scalar elements (numbers, characters,
// enumerations, sets, strings, variants, dates) has the element texts as its text, in brackets:
// [1, 2.5, 3], ["a", "b"], and for a map its keys before the element texts: ["hp": 3, "mp": 5].
// A string, and any other text holding a separator, a bracket, a quote or outer blanks, is
// written in double quotes, with \" and \\ inside. Such a text reads back: writing it replaces
// every element (a fixed-size container takes exactly its number of elements). A container of
// records, objects or containers has its count as text, "(3 elements)", and refuses a text.
#include <memory>
#include <optional>

#include "platform/objects/container.h"
#include "platform/text/exception.h"
#include "platform/text/numbers.h"
#include "platform/values/detail/codec_entries.h"

namespace platform::detail {
namespace {

bool IsStringKind(PTypeInfo type) {
  return type->Kind == tkString || type->Kind == tkLString || type->Kind == tkWString || type->Kind == tkUString;
}

// Elements with a text of their own, which a container's text lists.
bool HasScalarElements(const TContainerOps& ops) {
  const TValueCodec& codec = ValueCodec(ops.ElType);
  return codec.Text && codec.SetText && codec.Reference == TValueReference::None;
}

bool NeedsQuotes(StringView text) {
  if (text.empty() || text.front() == u' ' || text.back() == u' ') return true;
  return text.find_first_of(u",;:[]\"\\") != StringView::npos;
}

void AppendItem(String& out, StringView text, bool quote) {
  if (!quote && !NeedsQuotes(text)) {
    out += text;
    return;
  }
  out += u'"';
  for (const char16_t c : text) {
    if (c == u'"' || c == u'\\') out += u'\\';
    out += c;
  }
  out += u'"';
}

// An element item's property information, reused for every position.
TPropInfo ElementSlot(const TContainerOps& ops) {
  TPropInfo info;
  info.PropType = ops.ElType;
  info.GetProc = ops.Element;
  info.SetProc = ops.Element;
  return info;
}

String ContainerText(const TValueSite& s) {
  if (!s.Type || !s.Type->Data.Container) return {};
  const TContainerOps& ops = *s.Type->Data.Container;
  if (!s.Reachable()) return ops.FixedCount > 0 && !HasScalarElements(ops) ? String(u"(0 elements)") : String(u"[]");
  TContainerObject container(s.Type, *s.Instance, s.Prop);
  const std::size_t count = container.Count();
  if (!HasScalarElements(ops))
    return u"(" + IntToStr(static_cast<int64_t>(count)) + (count == 1 ? u" element)" : u" elements)");
  const TValueCodec& codec = ValueCodec(ops.ElType);
  TPropInfo slot = ElementSlot(ops);
  const TValueSite element{ops.ElType, &container, &slot, s.Root};
  const bool quoteElements = IsStringKind(ops.ElType);
  const bool quoteKeys = ops.KeyType && IsStringKind(ops.KeyType);
  String out = u"[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += u", ";
    slot.Index = static_cast<int32_t>(i);
    if (ops.IsMap) {
      AppendItem(out, container.KeyAt(slot.Index), quoteKeys);
      out += u": ";
    }
    AppendItem(out, codec.Text(element), quoteElements);
  }
  out += u']';
  return out;
}

[[noreturn]] void Malformed(StringView text, const char16_t* why) {
  throw EConvertError(QuotedExcerpt(text) + u" is no list of elements: " + why);
}

// Reads "[a, "b", c]" (or "[k: v, ...]" when Keyed) into its items.
struct TItem {
  String Key;
  String Value;
};

class TListReader {
public:
  TListReader(StringView text, bool keyed) : FText(text), FKeyed(keyed) {}

  std::vector<TItem> Read() {
    std::vector<TItem> items;
    SkipBlanks();
    if (!Take(u'[')) Malformed(FText, u"it must begin with [");
    SkipBlanks();
    if (Take(u']')) return Finish(items);
    for (;;) {
      TItem item;
      if (FKeyed) {
        item.Key = Word(u':');
        if (!Take(u':')) Malformed(FText, u"each element needs a key and a colon");
      }
      item.Value = Word(u',');
      items.push_back(std::move(item));
      if (Take(u']')) return Finish(items);
      if (!Take(u',')) Malformed(FText, u"elements are separated by commas");
    }
  }

private:
  std::vector<TItem> Finish(std::vector<TItem>& items) {
    SkipBlanks();
    if (FPos != FText.size()) Malformed(FText, u"nothing may follow the closing ]");
    return std::move(items);
  }
  void SkipBlanks() {
    while (FPos < FText.size() && FText[FPos] == u' ') ++FPos;
  }
  bool Take(char16_t c) {
    SkipBlanks();
    if (FPos < FText.size() && FText[FPos] == c) {
      ++FPos;
      SkipBlanks();
      return true;
    }
    return false;
  }
  // A quoted text, or the bare text up to the separator or the closing bracket, blanks cut.
  String Word(char16_t separator) {
    SkipBlanks();
    String word;
    if (FPos < FText.size() && FText[FPos] == u'"') {
      for (++FPos;; ++FPos) {
        if (FPos >= FText.size()) Malformed(FText, u"a quoted text is not closed");
        char16_t c = FText[FPos];
        if (c == u'"') break;
        if (c == u'\\') {
          if (++FPos >= FText.size()) Malformed(FText, u"a quoted text is not closed");
          c = FText[FPos];
        }
        word += c;
      }
      ++FPos;
      return word;
    }
    // A bare text may hold brackets of its own (a set's text), nested in pairs.
    int depth = 0;
    for (; FPos < FText.size(); ++FPos) {
      const char16_t c = FText[FPos];
      if (depth == 0 && (c == separator || c == u']' || c == u',')) break;
      if (c == u'[') ++depth;
      else if (c == u']') --depth;
      word += c;
    }
    while (!word.empty() && word.back() == u' ') word.pop_back();
    return word;
  }

  StringView FText;
  bool FKeyed;
  std::size_t FPos = 0;
};

void SetContainerText(const TValueSite& s, StringView text) {
  if (!s.Type || !s.Type->Data.Container) return;
  const TContainerOps& ops = *s.Type->Data.Container;
  if (!HasScalarElements(ops)) {
    const String name = s.Prop ? s.Prop->Name.str() : String(u"container");
    throw EPropertyError(u"Property " + name +
                         u" holds elements that have no text and cannot be set as text: set its elements");
  }
  const std::vector<TItem> items = TListReader(text, ops.IsMap).Read();
  if (!s.Reachable()) return;
  if (!ops.Resizable() && static_cast<int32_t>(items.size()) != ops.FixedCount)
    throw EConvertError(QuotedExcerpt(text) + u" has " + IntToStr(static_cast<int64_t>(items.size())) + u" elements; " +
                        s.Type->Name.str() + u" holds " + IntToStr(ops.FixedCount));
  // The elements are written to a copy, which replaces the container only once all are taken.
  TContainerObject target(s.Type, *s.Instance, s.Prop);
  const std::unique_ptr<void, void (*)(void*)> copy(ops.Clone(target.Load()), ops.Free);
  TContainerObject scratch(s.Type, copy.get());
  TPropInfo slot = ElementSlot(ops);
  const TValueSite element{ops.ElType, &scratch, &slot, s.Root};
  const TValueCodec& codec = ValueCodec(ops.ElType);
  if (ops.IsMap) {
    ops.Clear(copy.get());
    for (const TItem& item : items) ops.AddKey(copy.get(), item.Key);
    scratch.RefreshKeys();
    for (const TItem& item : items) {
      slot.Index = scratch.PositionOf(u"[" + ops.KeyText(item.Key) + u"]");
      codec.SetText(element, item.Value);
    }
  } else {
    if (ops.Resizable()) {
      ops.Clear(copy.get());
      for (std::size_t i = 0; i < items.size(); ++i) ops.Insert(copy.get(), i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      slot.Index = static_cast<int32_t>(i);
      codec.SetText(element, items[i].Value);
    }
  }
  ops.Assign(target.Load(), copy.get());
  target.Commit();
}

// (a, b, c), {key: value, ...}, nested for container elements; each element's literal is
// written even where a property of its type would leave its value out.
bool WriteContainerLiteral(const TValueSite& s, String& out) {
  if (!s.Type || !s.Type->Data.Container || !s.Reachable()) return false;
  const TContainerOps& ops = *s.Type->Data.Container;
  const TValueCodec& codec = ValueCodec(ops.ElType);
  if (!codec.WriteLiteral || codec.Reference == TValueReference::Record || codec.Reference == TValueReference::Object ||
      codec.Reference == TValueReference::Method)
    throw ENoLiteral(u"its elements of type " + ops.ElType->Name.str() + u" have no literal in a list");
  TContainerObject container(s.Type, *s.Instance, s.Prop);
  const std::size_t count = container.Count();
  if (count == 0 && !s.WriteDefault) return false;
  TPropInfo slot = ElementSlot(ops);
  TValueSite element{ops.ElType, &container, &slot, s.Root};
  element.WriteDefault = true;
  out += ops.IsMap ? u'{' : u'(';
  String piece;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += u", ";
    slot.Index = static_cast<int32_t>(i);
    if (ops.IsMap) {
      AppendKeyLiteral(out, ops.KeyType->Kind, container.KeyAt(slot.Index));
      out += u": ";
    }
    piece.clear();
    if (!codec.WriteLiteral(element, piece))
      throw ENoLiteral(u"its element " + container.ElementName(slot.Index) + u" has no literal");
    out += piece;
  }
  out += ops.IsMap ? u'}' : u')';
  return true;
}

// A form description's reader takes a container's elements itself, as they come.
void ReadContainerLiteral(const TValueSite& s, const TFormLiteral&) {
  const TContainerOps* ops = s.Type ? s.Type->Data.Container : nullptr;
  throw ELiteralExpected(ops && ops->IsMap ? u"elements such as {key: value}" : u"elements such as (a, b)");
}

} // namespace

const TValueCodec ContainerCodec{
    &ContainerText, &SetContainerText,         nullptr, &WriteContainerLiteral, &ReadContainerLiteral,
    nullptr,        TValueReference::Container};

} // namespace platform::detail
