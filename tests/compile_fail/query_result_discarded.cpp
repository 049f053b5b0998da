#include "PropList/property_list.h"
#include "platform/text/numbers.h"

namespace snippet {
// A query whose answer is dropped is a mistake: the build refuses it under -Werror.
bool Probe(const proplist::TPropertyList& list) {
  int32_t value = 0;
#if PROPTREE_MISTAKE
  list.FindProperty(u"Caption");
  platform::TryStrToInt(u"12", value);
  return true;
#else
  return list.FindProperty(u"Caption") != nullptr && platform::TryStrToInt(u"12", value);
#endif
}
} // namespace snippet
