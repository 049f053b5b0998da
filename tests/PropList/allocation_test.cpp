// The read paths of a built tree allocate nothing: this program counts every allocation
// through its own global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "PropList/fixtures.h"

namespace {
std::atomic<long> Allocations{0};

void* Allocate(std::size_t size) noexcept {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
} // namespace

// Every non-aligned form is replaced, so that each allocation and its release meet.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace platform;
using namespace proplist;
using namespace fixtures;

TEST(Allocation, NamesIndexOfNameAndFindPropertyOfAnExistingPath_AllocateNothing) {
  SampleTree tree;
  const TPropertyList& list = tree.List;
  const TProperty& icons = tree.At(u"BorderIcons");
  const String last(list.Properties(list.Count() - 1)->Name());
  const String path = u"Font.Style.fsItalic";

  const long before = Allocations.load();
  std::size_t letters = 0;
  for (int32_t i = 0; i < list.Count(); ++i) letters += list.Properties(i)->Name().size() + list.Properties(i)->TypeName().size();
  for (int32_t i = 0; i < icons.Properties()->Count(); ++i) letters += icons.Properties()->Properties(i)->Name().size();
  const int32_t index = list.IndexOfName(last);
  const TProperty* found = list.FindProperty(path);
  const TProperty* missing = list.FindProperty(u"Font.Style.fsNothing");
  const long after = Allocations.load();

  EXPECT_EQ(after - before, 0);
  EXPECT_GT(letters, 0u);
  EXPECT_EQ(index, list.Count() - 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name(), u"fsItalic");
  EXPECT_EQ(missing, nullptr);
}

} // namespace
