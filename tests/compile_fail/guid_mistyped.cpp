/*
 * An interface GUID with the letter O where a hex digit belongs must not compile; with a zero it
 * does.
 */
#include "platform/objects/interface.h"

namespace snippet {
struct IGreeter : virtual platform::IInterface {
#if PROPTREE_MISTAKE
  PLATFORM_INTERFACE(IGreeter, platform::IInterface, "{6A0B4C1E-9D2F-4E38-8B71-3C5D2E9FOA14}")
#else
  PLATFORM_INTERFACE(IGreeter, platform::IInterface, "{6A0B4C1E-9D2F-4E38-8B71-3C5D2E9F0A14}")
#endif
};
} // namespace snippet
