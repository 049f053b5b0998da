/*
 * Create must refuse a type argument unrelated to TProperty, while TProperty itself is accepted.
 */
#include "PropList/property.h"

namespace snippet {
class TNotAProperty {};
#if PROPTREE_MISTAKE
using TMade = TNotAProperty;
#else
using TMade = proplist::TProperty;
#endif
auto Make() { return proplist::TProperty::Create<TMade>(nullptr, nullptr, nullptr, nullptr, nullptr); }
} // namespace snippet
