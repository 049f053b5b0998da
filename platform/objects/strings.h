#pragma once
// TStrings, the abstract list of texts, and TStringList, the one that keeps them in memory.

#include <cstdint>
#include <vector>

#include "platform/objects/object.h"

namespace platform {

class TStrings : public TPersistent {
  PLATFORM_CLASS(TStrings, TPersistent)
public:
  [[nodiscard]] virtual int32_t Count() const = 0;
  // The text at Index; raises ERangeError when Index is out of range.
  [[nodiscard]] virtual String Get(int32_t index) const = 0;
  // Appends a text and returns its position.
  virtual int32_t Add(const String& text) = 0;
  virtual void Clear() = 0;

  // The position of the first text equal to Text (exact match), or -1.
  [[nodiscard]] int32_t IndexOf(StringView text) const;
  // All texts in order.
  [[nodiscard]] std::vector<String> ToVector() const;
  void Assign(TPersistent* source) override;
};

class TStringList : public TStrings {
  PLATFORM_CLASS(TStringList, TStrings)
public:
  [[nodiscard]] int32_t Count() const override { return static_cast<int32_t>(FItems.size()); }
  [[nodiscard]] String Get(int32_t index) const override;
  int32_t Add(const String& text) override;
  void Clear() override { FItems.clear(); }

private:
  std::vector<String> FItems;
};

} // namespace platform
