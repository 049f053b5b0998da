/*
 * Pairs TBox's height getter with a setter for TOther under PROPTREE_MISTAKE, otherwise with
 * TBox's own.
 */
#include "snippet.h"

namespace snippet {
inline void SetDepth(TOther& other, int32_t value) { other.FDepth = value; }
#if PROPTREE_MISTAKE
PLATFORM_PUBLISH(TBox, .Property<&TBox::GetHeight, &SetDepth>(u"Height"))
#else
PLATFORM_PUBLISH(TBox, .Property<&TBox::GetHeight, &TBox::SetHeight>(u"Height"))
#endif
} // namespace snippet
